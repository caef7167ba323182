#pragma once

#include "Tools/BaseLog.h"
#include "Tools/LogConfig.h"

#include <mutex>
#include <string>

// The registry of named loggers and the start and end of the logging library.
namespace BrennUtil {

// Guards the registry, every logger's configuration and file, the shared line
// buffer and the remote queues.  Re-entrant: a holder may call the operations
// that take it.  The write operations of the loggers expect the caller to
// hold it for the whole call.
std::recursive_mutex &LogRegistryLock();
void EnterLogLock();
void LeaveLogLock();

// Starts the library: the shared line buffer and the background thread that
// runs the remote sender cycle at once and then every 2000 ms.  Nothing
// happens when it is started already.
void InitLogSystem();
// Ends the library: every logger and log file closed, the thread stopped.
// Afterwards the library counts as not started: no logger can be created and
// nothing is written until it is started again.
void ReleaseAllLogs();

// A text logger of that name; false when the library is not started, the
// name is empty or taken.
bool CreateLog(const std::string &p_name);
// These two expect the caller to hold the lock.
bool LogExists(const std::string &p_name);
BaseLog *FindLog(const std::string &p_name);

// Sets the whole configuration record of the logger (caller holds the lock).
void ConfigLog(BaseLog *p_log, const LogConfig &p_config);
// File output only, enabled, no time, source or function in the line, no upload.
void SetPlainFileOutput(const std::string &p_name);
// Folder and file name of the log file; the file is appended to, not flushed
// per line, and not changed at midnight.
void SetLogFile(const std::string &p_name, const std::string &p_folder,
                const std::string &p_fileName);
// Takes the configuration from the file (a bare name lies beside the
// program), now and again at every sender cycle.
void SetLogConfigFile(const std::string &p_name, const std::string &p_path);

} // namespace BrennUtil
