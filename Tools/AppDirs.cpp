/*
 * Appends a fixed suffix with its own leading slash to the executable's directory, so /opt/app and
 * /Dump give /opt/app/Dump, and ensures the folder before returning the path.
 */
#include "AppDirs.h"

#include <QCoreApplication>
#include <QDir>

bool EnsureDirExists(const QString &p_path)
{
    QDir current;
    if (current.exists(p_path))
        return true;
    return current.mkdir(p_path);
}

static QString appSubDir(const char *suffix)
{
    const QString path = QCoreApplication::applicationDirPath() + QLatin1String(suffix);
    EnsureDirExists(path);
    return path;
}

QString GetDumpDir()
{
    return appSubDir("/Dump");
}

QString GetSysLoggerDir()
{
    return appSubDir("/SysLogger");
}

QString GetResourcesDir()
{
    return appSubDir("/Resources");
}
