/*
 * Listens to udev for devices of the hid subsystem and turns arrivals and removals into a signal
 * with a Windows-style interface name. Start opens the monitor and ties its descriptor to a
 * notifier, which calls ReadEvents from the event loop; ReadEvents builds the name with
 * DeviceInterfaceName and emits.
 */
#include "HidDeviceWatcher.h"

#include <QSocketNotifier>

#include <libudev.h>

CHidDeviceWatcher::CHidDeviceWatcher(QObject *p_parent)
    : QObject(p_parent)
{}

CHidDeviceWatcher::~CHidDeviceWatcher()
{
    // The notifier goes first, since it watches the descriptor that the monitor closes when
    // released.
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

bool CHidDeviceWatcher::Start()
{
    // The notifier is made last, so its presence means an earlier start succeeded.
    if (m_notifier)
        return true;
    m_udev = udev_new();
    if (!m_udev)
        return false;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor)
        return false;
    if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hid", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0)
        return false;
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &CHidDeviceWatcher::ReadEvents);
    return true;
}

QString CHidDeviceWatcher::DeviceInterfaceName(const QByteArray &p_hidId,
                                               const QByteArray &p_instance)
{
    const QList<QByteArray> fields = p_hidId.split(':');
    if (fields.size() != 3)
        return QString();
    bool vendorOk = false;
    bool productOk = false;
    const uint vendor = fields.at(1).toUInt(&vendorOk, 16);
    const uint product = fields.at(2).toUInt(&productOk, 16);
    if (!vendorOk || !productOk || vendor > 0xFFFF || product > 0xFFFF)
        return QString();
    // Pads to four upper-case digits: "0003:00001A2B:000000C4" gives VID_1A2B and PID_00C4, and
    // the bus field is dropped.
    const auto hex4 = [](uint p_value) {
        return QString::number(p_value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    };
    return QStringLiteral("\\\\?\\HID#VID_%1&PID_%2#%3#{4d1e55b2-f16f-11cf-88cb-001111000030}")
        .arg(hex4(vendor), hex4(product), QString::fromLatin1(p_instance));
}

void CHidDeviceWatcher::ReadEvents()
{
    while (struct udev_device *device = udev_monitor_receive_device(m_monitor)) {
        const QByteArray action = udev_device_get_action(device);
        const QByteArray hidId = udev_device_get_property_value(device, "HID_ID");
        const QString name = DeviceInterfaceName(hidId, udev_device_get_sysname(device));
        // The strings are copies by now, so the device can be released before the branches below.
        udev_device_unref(device);
        if (name.isEmpty())
            continue;
        if (action == "add")
            emit SignalDeviceChanged(DeviceArrival, name);
        else if (action == "remove")
            emit SignalDeviceChanged(DeviceRemoveComplete, name);
    }
}
