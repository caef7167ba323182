#pragma once

#include <QObject>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Reports arrivals and removals of HID devices, as the window system's device
// notifications do: each event carries the notification code and the device
// interface name "\\?\HID#VID_vvvv&PID_pppp#<instance>#{HID interface class}",
// so that one handler serves both.
class CHidDeviceWatcher : public QObject
{
    Q_OBJECT
public:
    enum EventCode { DeviceArrival = 0x8000, DeviceRemoveComplete = 0x8004 };

    explicit CHidDeviceWatcher(QObject *p_parent = nullptr);
    ~CHidDeviceWatcher() override;

    // Starts listening to the device manager; false when it cannot be reached.
    bool Start();

    // The interface name of a HID device from its HID_ID ("bus:vendor:product"
    // in hexadecimal) and its instance name; empty for a malformed HID_ID.
    static QString DeviceInterfaceName(const QByteArray &p_hidId, const QByteArray &p_instance);

signals:
    void SignalDeviceChanged(int p_eventCode, const QString &p_deviceName);

private:
    void ReadEvents();

    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};
