/*
 * Puts the program's log entries on top of the BrennUtil logging library. Init has to run first,
 * since it creates the logger that Write later looks up by name. Both writers convert their text
 * before they take the registry lock, then find the logger and write under it; an entry for an
 * absent logger or one of the binary kind is dropped silently.
 */
#include "SysLogger.h"

#include "Tools/LogRegistry.h"

#include <algorithm>

namespace {

const char *const InfoLogName = "Info";
const char *const SocketLogName = "Socket";

QString s_logFilePath;

std::string toLocal(const QString &p_text)
{
    return p_text.toLocal8Bit().toStdString();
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
    // Held across the lookup and the write, so that no other holder of this lock changes the
    // registry between the two.
    std::lock_guard<std::recursive_mutex> lock(BrennUtil::LogRegistryLock());
    BrennUtil::BaseLog *log = BrennUtil::FindLog(InfoLogName);
    // The text is an argument of "%s", so a percent sign in it is not read as a format.
    if (log && log->Kind() != BrennUtil::BinaryLogKind)
        log->Write(__FILE__, "CSysLogger::Write", __LINE__, "%s", text.constData());
}

void CSysLogger::SocketWrite(const QString &p_title, const QByteArray &p_data, int p_size)
{
    const QByteArray title = p_title.toLocal8Bit();
    // Limits the dump to the bytes present: a p_size of 64 with 10 bytes of data dumps 10.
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

void WriteExitSysLog()
{
    CSysLogger::Write("---------- Exit Sys ----------");
    BrennUtil::ReleaseAllLogs();
}
