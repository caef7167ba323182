#pragma once

#include <QString>

#include <optional>

// The project path of a remote request: the remote project folder
// (RemoteProjectFolder), the peer's folder text (backslashes as folder
// separators) and its file name.  The peer's text must not lead elsewhere:
// a folder or name holding a control character (HoldsControlCharacter: a NUL
// would cut the name short where the system takes it, a line break would
// split the log) or an absolute one is refused, the path is cleaned, links
// are resolved (of the file, and of its folder when a file is yet to be
// written; a dangling link is refused), and only a path the project folder
// holds is given.  A refusal is logged with the peer's text escaped.
namespace RemoteProjectPath {

enum class Use { Read, Write };

std::optional<QString> Resolve(const QString &p_command, const QString &p_folder, const QString &p_name, Use p_use);
// A whole path of the peer's: absolute, or relative to the project folder;
// the same checks after that.
std::optional<QString> ResolveWhole(const QString &p_command, const QString &p_path, Use p_use);

} // namespace RemoteProjectPath
