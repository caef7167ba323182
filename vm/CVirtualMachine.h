#pragma once

#include <QObject>

// The machine's virtual machine: owns the devices and runs the kernel thread.
//
// Not yet connected: only the operations of the start-up and the shutdown are
// declared; the virtual machine itself is built later, and until then the
// start-up leaves out the steps that call it.
class CVirtualMachine : public QObject
{
public:
    // Reads the kernel settings, registers the actions, creates the devices
    // and starts the kernel thread.
    void Init();

    // Posts the connect step to the kernel thread and returns at once.
    void ConnectDevices();

    // Posts the disconnect step to the kernel thread and returns at once.
    void DisconnectDevices();

    // Waits until the disconnect step has run, at most p_timeoutMs; true when
    // it has.  The shutdown waits for it before the program goes on, so that
    // the devices are released before the process ends.
    bool WaitDevicesDisconnected(int p_timeoutMs);
};

extern CVirtualMachine g_virtualMachine;
