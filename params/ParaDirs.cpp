/*
 * Builds the folder paths of the parameter files from a per-user root and a root beside the
 * program, creating folders on the way.
 */
#include "ParaDirs.h"

#include "Tools/AppDirs.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString GetUserConfigDir()
{
    const QStringList locations =
        QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
    return locations.isEmpty() ? QString() : locations.first();
}

QString GetAppConfigDir()
{
    const QString path = QCoreApplication::applicationDirPath() + QLatin1String("/Config");
    EnsureDirExists(path);
    return path;
}

static QString subDir(const QString &root, const char *suffix)
{
    const QString path = root + QLatin1String(suffix);
    EnsureDirExists(path);
    return path;
}

QString GetUserHardDir()
{
    return subDir(GetUserConfigDir(), "/Hard");
}

QString GetAppHardDir()
{
    // GetAppConfigDir() creates the root before subDir() runs, so one level is left to add.
    return subDir(GetAppConfigDir(), "/Hard");
}

QString GetUserLayerDir()
{
    return subDir(GetUserConfigDir(), "/Layer");
}

QString GetAppLayerDir()
{
    return subDir(GetAppConfigDir(), "/Layer");
}
