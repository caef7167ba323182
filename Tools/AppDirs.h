#pragma once

#include <QString>

// Working folders beside the executable.  Each getter creates its folder on the
// way so that the caller can write into it at once; a folder that cannot be
// created is not reported (the caller's file operation fails in its own way).

// True when an entry of that path (a folder or a file) exists already or the
// folder was created now.  Only the last level is created.
bool EnsureDirExists(const QString &p_path);

QString GetDumpDir();
QString GetSysLoggerDir();
QString GetResourcesDir();
