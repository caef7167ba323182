/*
 * Finds the remote project folder from the working directory and tests paths against it as plain
 * text.
 */
#include "ui/RemoteProjectFolder.h"

#include <QFileInfo>
#include <QStringList>

QString RemoteProjectFolder::Base()
{
    // Only the last part falls away: from /a/b/c this gives /a.
    return QFileInfo(QStringLiteral("../../project")).absolutePath();
}

bool RemoteProjectFolder::Holds(const QString &p_path)
{
    const QString base = Base();
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (!p_path.startsWith(prefix) || p_path.endsWith(QLatin1Char('/')) || p_path.contains(QLatin1Char('\\')))
        return false;
    return !p_path.mid(prefix.size()).split(QLatin1Char('/')).contains(QStringLiteral(".."));
}
