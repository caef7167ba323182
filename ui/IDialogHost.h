#pragma once

#include <QString>

class CAxisMotionBtn;
class CGraphService;
class CVirtualMachine;
class QAbstractButton;

// What the dialogs ask of the command hub, which lies above them: the hub
// (service/CTQMainService) implements it and makes the dialogs.  A dialog
// names a command of the hub as the window's controls do, by the name of one
// of the hub's invokable commands; a name the hub does not offer runs
// nothing and is written once to the system log.  Every command runs
// guarded, as a click on the window does.
class IDialogHost
{
public:
    virtual CVirtualMachine &Machine() const = 0;

    // Registers the button under that registry name; its click runs the command.
    virtual void RegisterCommandButton(QString p_name, QAbstractButton *p_button, const char *p_command) = 0;
    // A press-and-hold button: its press and the end of its hold run the
    // two commands (either may be null).
    virtual void RegisterHoldCommandButton(QString p_name, CAxisMotionBtn *p_button, const char *p_press,
                                           const char *p_release) = 0;
    // Runs the command now.
    virtual void RunCommand(const char *p_command) = 0;

    // Asks for a password, which may change the access level; false when
    // the dialog was cancelled.
    virtual bool AskPassword() = 0;

    // The trajectory-error determination on that graph service's view, and
    // its end.
    virtual void StartDetermination(CGraphService *p_graphService) = 0;
    virtual void StopDetermination() = 0;

protected:
    ~IDialogHost() = default;
};
