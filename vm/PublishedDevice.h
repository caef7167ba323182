#pragma once

#include <atomic>

// A device object the connection step creates on first need, on the kernel
// thread, while the GUI thread's queries read the pointer: it goes from null
// to the object once, published whole, and is owned here until the machine
// goes.
template <class Device>
class CPublishedDevice
{
public:
    CPublishedDevice() = default;
    ~CPublishedDevice() { delete m_device.load(); }
    CPublishedDevice(const CPublishedDevice &) = delete;
    CPublishedDevice &operator=(const CPublishedDevice &) = delete;

    Device *get() const { return m_device.load(std::memory_order_acquire); }
    Device *operator->() const { return get(); }
    Device &operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Takes p_device when none is published yet (otherwise drops it).
    void publish(Device *p_device)
    {
        Device *none = nullptr;
        if (!m_device.compare_exchange_strong(none, p_device, std::memory_order_acq_rel))
            delete p_device;
    }

private:
    std::atomic<Device *> m_device{nullptr};
};
