#pragma once

// Start-up step of the daily system log (Tools/SysLogger.h): deletes the
// oldest files of the log folder beyond "MaxLogFileNum" of the program's
// "Config/SysConfig.ini", opens the day's log and writes its header with the
// program's version.
void StartSysLog();
