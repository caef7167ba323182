#include "Server/RemoteProjectPath.h"

#include "Server/PeerText.h"
#include "Tools/ControlCharacters.h"
#include "Tools/SysLogger.h"
#include "ui/RemoteProjectFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool isAbsolute(const QString &p_text)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return p_text.startsWith(QLatin1Char('/')) || drive.match(p_text).hasMatch();
}

// The path with its links resolved: of the file itself, or, for a file yet
// to be written, of the folder it would be written into; empty when that
// does not exist.  A link is followed for a write too, since the write goes
// where it leads; a dangling one leads nowhere known and gives empty.
QString resolved(const QString &p_path, RemoteProjectPath::Use p_use)
{
    const QFileInfo file(p_path);
    if (p_use == RemoteProjectPath::Use::Read || file.isSymLink())
        return file.canonicalFilePath();
    const QString folder = QFileInfo(file.path()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + file.fileName();
}

// The cleaned path when the project folder holds it, links resolved.
std::optional<QString> heldPath(const QString &p_path, RemoteProjectPath::Use p_use)
{
    const QString base = RemoteProjectFolder::Base();
    const QString path = QDir::cleanPath(p_path);
    const QString real = resolved(path, p_use);
    // The folder itself may lie behind a link; what lies in it must not.
    const QString realBase = QFileInfo(base).canonicalFilePath();
    const QString inBase = real.startsWith(realBase + QLatin1Char('/')) ? base + real.mid(realBase.size()) : QString();
    if (RemoteProjectFolder::Holds(path) && !inBase.isEmpty() && RemoteProjectFolder::Holds(inBase))
        return inBase;
    return std::nullopt;
}

void logRefusal(const QString &p_command, const QString &p_text)
{
    CSysLogger::Write(QCoreApplication::translate("RemoteProjectPath",
                                                  "JSON command server: %1 refused, \"%2\" is no file of the project "
                                                  "folder %3")
                          .arg(p_command, PeerTextForLog(p_text), RemoteProjectFolder::Base()));
}

} // namespace

std::optional<QString> RemoteProjectPath::ResolveWhole(const QString &p_command, const QString &p_path, Use p_use)
{
    QString path = p_path;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const std::optional<QString> held =
        path.isEmpty() || HoldsControlCharacter(path) ? std::nullopt
                       : heldPath(isAbsolute(path) ? path : RemoteProjectFolder::Base() + QLatin1Char('/') + path, p_use);
    if (!held)
        logRefusal(p_command, p_path);
    return held;
}

std::optional<QString> RemoteProjectPath::Resolve(const QString &p_command, const QString &p_folder,
                                                  const QString &p_name, Use p_use)
{
    QString folder = p_folder;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString name = p_name;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!isAbsolute(folder) && !isAbsolute(name) && !name.isEmpty() && !HoldsControlCharacter(folder)
        && !HoldsControlCharacter(name)) {
        const std::optional<QString> held = heldPath(
            RemoteProjectFolder::Base() + QLatin1Char('/') + folder + QLatin1Char('/') + name, p_use);
        if (held)
            return held;
    }
    logRefusal(p_command, p_folder + QLatin1Char('/') + p_name);
    return std::nullopt;
}
