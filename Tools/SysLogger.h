#pragma once

#include <QByteArray>
#include <QString>

// The daily system log: one file a day in the folder "SysLogger" beside the
// program, written through the logger "Info".  Every other part of the
// program writes its entries with CSysLogger::Write.
class CSysLogger
{
public:
    CSysLogger() = delete;

    // Starts the logging library and sets up the logger "Info" to append to
    // the file p_fileName in p_folder.
    static void Init(const QString &p_folder, const QString &p_fileName);
    // One line: the text as it is, after the logger's name prefix.  Nothing
    // when p_enabled is false or the log is not open.
    static void Write(const QString &p_text, bool p_enabled = true);
    // A titled hex dump of the first p_size bytes through the logger "Socket".
    static void SocketWrite(const QString &p_title, const QByteArray &p_data, int p_size);
    static void Close();
    // The path of the day's file (empty before Init).
    static QString GetLogFilePath();
};

// The day's log is opened by StartSysLog (app/SysLogStart.h), which needs the
// program's configuration and version.
// Writes the exit line and closes the logging library.
void WriteExitSysLog();
