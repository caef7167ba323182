#pragma once

#include "devices/CFollowerRegisterDevice.h"

// The height follower on its own controller, over TCP.  One follower link
// and one pair of caches per process, shared by every instance.
class CLumaZFDevice : public CFollowerRegisterDevice
{
public:
    CLumaZFDevice();

    int Open(const CDeviceSettings &p_settings) override;
    int Close() override;
    int IsConnected() override;

protected:
    int exchange(const QList<int> &p_request, QList<int> &p_reply, int p_wait) override;
};
