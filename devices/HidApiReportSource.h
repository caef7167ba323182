#pragma once

#include "devices/IHidReportSource.h"

struct hid_device_;

// Input reports of a plugged-in HID device through hidapi (hidraw back end).
class CHidApiReportSource : public IHidReportSource
{
public:
    CHidApiReportSource() = default;
    ~CHidApiReportSource() override;
    CHidApiReportSource(const CHidApiReportSource &) = delete;
    CHidApiReportSource &operator=(const CHidApiReportSource &) = delete;

    bool OpenFirst(uint16_t p_vendorId, uint16_t p_productId) override;
    void Close() override;
    bool IsOpen() const override;
    int Read(uint8_t *p_buffer, int p_size, int p_timeoutMs) override;

private:
    hid_device_ *m_device = nullptr;
};
