#pragma once

class QApplication;
class VorlanApplication;

// The whole run between the single-instance check and the end of the process:
// brings the system up on the GUI thread, runs the event loop with the main
// window maximised and takes the system down again.  Returns the event loop's
// result, which is the exit code.
int RunApplication(VorlanApplication &p_app);

// The parameter files, in the order their indexes and values depend on.
void LoadAllParams();

// The black style sheet for theme 0, the white one for any other theme value.
void ApplyStyleSheet(QApplication &p_app);

class TQModbusServer;

// Starts the run's Modbus server when enabled.  A port that cannot be listened
// on is reported to the operator, and the interface is switched off for this
// run only (the parameter files are not written).
void StartModbusServer(TQModbusServer &p_server);

class RepServerThread;

// The remote command server that "Web_Server_Mode" of "SysConfig.ini" names
// ("json" or "text"; "none", the default, starts none), started on its own
// thread with the hub behind it; null when none runs.  The two share one
// socket, so at most one runs.
RepServerThread *StartRemoteCommandServer();
// Its loop stopped and its thread joined (within one bounded receive).
void StopRemoteCommandServer(RepServerThread *p_server);

// Creates the card and the follower, starts the machine's kernel thread and
// makes the machine the queue of every plan's items.
void StartVirtualMachine();

// The machine's part of the shutdown, before static objects go: the disconnect
// step runs on the kernel thread (waited for up to 3 s), then the thread is
// stopped and joined (up to 5 s).  The join time goes to the system log.
void StopVirtualMachine();

// Only the manual parameters are written at exit.
void SaveParamsOnExit();
