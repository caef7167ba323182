#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class VorlanMainWindow;

// The command hub of the operator console: one file-level object.
//
// Not yet connected: only the operations of the start-up are declared; the hub
// itself is built later, and until then the start-up leaves out the steps
// that call it.
class CTQMainService : public QObject, public QAbstractNativeEventFilter
{
public:
    // Installed as the application's native event filter before the main
    // window exists; always lets the event through.
    bool nativeEventFilter(const QByteArray &p_eventType, void *p_message, long *p_result) override;

    // Called once by the main window's constructor, before it builds its bars.
    void Init(VorlanMainWindow *p_window);

    // Arrival (0x8000) or completed removal (0x8004) of a HID device, given by
    // its device interface name; the HID remote is opened or marked
    // disconnected.  The device watcher of the main window reports here.
    void SlotDeviceChanged(int p_eventCode, const QString &p_deviceName);
};

extern CTQMainService g_mainService;
