#pragma once

#include <cstdint>

// Where the remote's input reports come from: the HID stack of the system, or
// a replay in the tests.  Open and Close are called on the GUI thread, Read on
// the remote's reader thread; the caller serialises them.
class IHidReportSource
{
public:
    virtual ~IHidReportSource() = default;

    // Opens the first device with these ids, closing a device opened before;
    // false when none is present or it cannot be opened.
    virtual bool OpenFirst(uint16_t p_vendorId, uint16_t p_productId) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Reads one input report into p_buffer: its size, 0 when none came within
    // p_timeoutMs, -1 on a read error (for example after the device was pulled).
    virtual int Read(uint8_t *p_buffer, int p_size, int p_timeoutMs) = 0;
};
