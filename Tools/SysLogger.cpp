#include "SysLogger.h"

#include "Tools/AppDirs.h"
#include "Tools/LogRegistry.h"
#include "params/ParaDirs.h"
#include "params/ParaTextForms.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>

namespace {

const char *const InfoLogName = "Info";
const char *const SocketLogName = "Socket";
const int DefaultMaxLogFileNum = 100;

QString s_logFilePath;

std::string toLocal(const QString &p_text)
{
    return p_text.toLocal8Bit().toStdString();
}

void deleteOldestLogs(const QString &p_folder, int p_maxLogFileNum)
{
    QStringList names = QDir(p_folder).entryList(QDir::Files, QDir::Unsorted);
    std::sort(names.begin(), names.end()); // by character code: dated names oldest first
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

void CSysLogger::Init(const QString &p_folder, const QString &p_fileName)
{
    BrennUtil::InitLogSystem();
    BrennUtil::CreateLog(InfoLogName);
    BrennUtil::SetPlainFileOutput(InfoLogName);
    BrennUtil::SetLogFile(InfoLogName, toLocal(p_folder), toLocal(p_fileName));
    s_logFilePath = p_folder + QLatin1String("//") + p_fileName;
}

void CSysLogger::Write(const QString &p_text, bool p_enabled)
{
    if (!p_enabled)
        return;
    const QByteArray text = p_text.toLocal8Bit();
    std::lock_guard<std::recursive_mutex> lock(BrennUtil::LogRegistryLock());
    BrennUtil::BaseLog *log = BrennUtil::FindLog(InfoLogName);
    if (log && log->Kind() != BrennUtil::BinaryLogKind)
        log->Write(__FILE__, "CSysLogger::Write", __LINE__, "%s", text.constData());
}

void CSysLogger::SocketWrite(const QString &p_title, const QByteArray &p_data, int p_size)
{
    const QByteArray title = p_title.toLocal8Bit();
    const int size = std::min(p_size, int(p_data.size()));
    std::lock_guard<std::recursive_mutex> lock(BrennUtil::LogRegistryLock());
    BrennUtil::BaseLog *log = BrennUtil::FindLog(SocketLogName);
    if (log && log->Kind() != BrennUtil::BinaryLogKind)
        log->WriteHex(__FILE__, "CSysLogger::SocketWrite", __LINE__, title.constData(),
                      p_data.constData(), size);
}

void CSysLogger::Close()
{
    BrennUtil::ReleaseAllLogs();
}

QString CSysLogger::GetLogFilePath()
{
    return s_logFilePath;
}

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

void WriteExitSysLog()
{
    CSysLogger::Write("---------- Exit Sys ----------");
    BrennUtil::ReleaseAllLogs();
}
