/*
 * Trims the log folder to a configured number of files, then opens the file named after today and
 * writes the header. Trimming comes before the opening, so a log first created today is not
 * counted.
 */
#include "SysLogStart.h"

#include "Tools/AppDirs.h"
#include "Tools/SysLogger.h"
#include "params/ParaDirs.h"
#include "params/ParaTextForms.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>

namespace {

const int DefaultMaxLogFileNum = 100;

void deleteOldestLogs(const QString &p_folder, int p_maxLogFileNum)
{
    QStringList names = QDir(p_folder).entryList(QDir::Files, QDir::Unsorted);
    std::sort(names.begin(), names.end()); // by character code: dated names oldest first
    // With 103 files and a limit of 100 the excess is 3, so the first three names go; with 80
    // files it is -20 and the loop below does not run.
    const qint64 excess = qint64(names.size()) - p_maxLogFileNum;
    // A negative limit would ask for more deletions than there are files.
    const qint64 toDelete = std::min<qint64>(excess, names.size());
    for (qint64 i = 0; i < toDelete; ++i) {
        const QString path = p_folder + '/' + names.at(int(i));
        if (QFile::exists(path))
            QFile::remove(path);
    }
}

} // namespace

void StartSysLog()
{
    const QString folder = GetSysLoggerDir();
    const QString fileName = QDate::currentDate().toString("yyyy-MM-dd") + QLatin1String(".log");

    const QSettings settings(GetAppConfigDir() + QLatin1String("/SysConfig.ini"),
                             QSettings::IniFormat);
    deleteOldestLogs(folder, settings.value("MaxLogFileNum", DefaultMaxLogFileNum).toInt());

    CSysLogger::Init(folder, fileName);
    CSysLogger::Write(QString(17, ' '));
    CSysLogger::Write("---------- Start Sys ----------");
    CSysLogger::Write("Software Version: " + GetSoftVersionText());
}

