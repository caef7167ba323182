/*
 * Carries the follower's register protocol over a UDP link, with a static link and cache that all
 * instances work on, and answers three commands locally.
 */
#include "CLumaZFUDevice.h"

#include "devices/FollowerCache.h"
#include "devices/UdpFollowerLink.h"

namespace {

CUdpFollowerLink &udpFollowerLink()
{
    static CUdpFollowerLink link;
    return link;
}

CFollowerCache &udpFollowerCache()
{
    static CFollowerCache cache;
    return cache;
}

} // namespace

// The cache is built on its first use, so it is ready for the base class whenever the first device
// is constructed.
CLumaZFUDevice::CLumaZFUDevice() : CFollowerRegisterDevice(udpFollowerCache()) {}

int CLumaZFUDevice::Open(const CDeviceSettings &p_settings)
{
    return udpFollowerLink().Open(p_settings);
}

int CLumaZFUDevice::Close()
{
    return udpFollowerLink().Close();
}

int CLumaZFUDevice::IsConnected()
{
    const int connected = udpFollowerLink().IsConnected();
    if (connected == 0)
        markLinkLost();
    return connected;
}

// The link is not consulted, so the result is 1 even while it is closed.
int CLumaZFUDevice::JogDebug(double)
{
    return 1;
}

int CLumaZFUDevice::SetCurveSampling(int, int)
{
    return 1;
}

int CLumaZFUDevice::SetRealTimeMonitor(int)
{
    return 1;
}

int CLumaZFUDevice::exchange(const QList<int> &p_request, QList<int> &p_reply, int p_wait)
{
    return udpFollowerLink().cardTransaction(p_request, p_reply, p_wait);
}
