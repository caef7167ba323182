#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

class CAxisMotionBtn;
class CManualCheckBtn;
class CTQMainService;
class QAbstractButton;
class QAction;
class QObject;

// The window's controls reach the command hub by the command's name, looked
// up in the hub's meta-object when the control is used: the names are the
// contract between the window and the hub (as for the input functions and
// the joystick's custom function), and a name the hub does not offer is a
// click that does nothing, written once to the system log.

// Runs the hub's invokable of that name without arguments, or the plain
// member of that name that a control of the window names (the nest page,
// the part list); false when the hub has neither (or an interceptor took
// the call), or the command threw (reported as RunGuardedCommand does).
bool InvokeHubCommand(QObject *p_hub, const char *p_command);

// Whether the hub has a command of that name (an invokable or a plain member
// a control names): the lookup a click makes.
bool HubOffersCommand(const QObject *p_hub, const char *p_command);

// Every command name connected to a control so far, in the order connected:
// what the window's controls promise the hub offers.
const QList<QByteArray> &ConnectedHubCommandNames();

// Connects a button's click, or an action's trigger, to the named command;
// a null or empty name connects nothing.
void ConnectHubCommand(QAbstractButton *p_button, CTQMainService *p_hub, const char *p_command);
void ConnectHubCommand(QAction *p_action, CTQMainService *p_hub, const char *p_command);

// A press-and-hold button: its press and the end of its hold run the two
// named commands (either may be null).
void ConnectHoldCommands(CAxisMotionBtn *p_button, CTQMainService *p_hub, const char *p_press,
                         const char *p_release);
void ConnectHoldCommands(CManualCheckBtn *p_button, CTQMainService *p_hub, const char *p_press,
                         const char *p_release);

// Sees every command name before it runs; returning true takes the call
// (the command does not run).  For the tests that follow a click to its
// command without running every dialog; an empty function removes it.
void SetHubCommandInterceptor(std::function<bool(const char *)> p_interceptor);
