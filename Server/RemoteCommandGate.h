#pragma once

#include <QString>

// The window's gate for the remote command servers: while one of its modal
// dialogs runs, the operator can reach nothing else, and neither can a peer;
// only the commands that stop or pause the machine act then.  A refusal is
// written to the system log (the command's name escaped).
namespace RemoteCommandGate {

// Whether a command that does not stop or pause may act now.
bool AllowsCommand(const QString &p_server, const QString &p_command);

} // namespace RemoteCommandGate
