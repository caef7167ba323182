/*
 * Turns an exception thrown by a command into a console message and a false result; one of neither
 * caught kind still passes through to the caller.
 */
#include "view/GuardedCommand.h"

#include "Tools/SysMessenger.h"
#include "view/ViewConstants.h"

#include <Standard_Failure.hxx>

#include <QCoreApplication>

#include <exception>

bool RunGuardedCommand(const std::function<void()> &p_command)
{
    QString fault;
    try {
        p_command();
        return true;
    } catch (const Standard_Failure &failure) {
        // Standard_Failure has its own handler because its text comes from GetMessageString, not
        // what().
        fault = QString::fromUtf8(failure.GetMessageString());
    } catch (const std::exception &error) {
        fault = QString::fromUtf8(error.what());
    }
    CSysMessenger::GetInstance()->OutputMsg(
        QCoreApplication::translate("GuardedCommand", "Command Error: %1").arg(fault), WarningColour, false, true);
    return false;
}
