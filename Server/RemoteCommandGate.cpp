/*
 * Refuses whatever command it is asked about while a modal widget is active, so callers ask on the
 * GUI thread and only for commands to be held back.
 */
#include "Server/RemoteCommandGate.h"

#include "Server/PeerText.h"
#include "Tools/SysLogger.h"

#include <QApplication>

bool RemoteCommandGate::AllowsCommand(const QString &p_server, const QString &p_command)
{
    if (!QApplication::activeModalWidget())
        return true;
    CSysLogger::Write(QApplication::translate("RemoteCommandGate", "%1: command %2 refused while a dialog is open")
                          .arg(p_server, PeerTextForLog(p_command)));
    return false;
}
