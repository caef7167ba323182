#pragma once

#include "devices/CFollowerRegisterDevice.h"

// The height follower inside the motion-control card, over UDP: the
// registers and commands of the follower on its own controller, one frame
// per datagram.  The card's follower has no debug jog, curve sampling or
// real-time monitor: those succeed without sending.  One link and one pair of
// caches per process, apart from the TCP follower's.
class CLumaZFUDevice : public CFollowerRegisterDevice
{
public:
    CLumaZFUDevice();

    int Open(const CDeviceSettings &p_settings) override;
    int Close() override;
    int IsConnected() override;
    int JogDebug(double p_speed) override;
    int SetCurveSampling(int p_on, int p_period) override;
    int SetRealTimeMonitor(int p_on) override;

protected:
    int exchange(const QList<int> &p_request, QList<int> &p_reply, int p_wait) override;
};
