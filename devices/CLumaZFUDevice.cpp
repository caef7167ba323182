#include "CLumaZFUDevice.h"

#include "devices/FollowerCache.h"
#include "devices/UdpFollowerLink.h"

namespace {

CUdpFollowerLink &followerLink()
{
    static CUdpFollowerLink link;
    return link;
}

CFollowerCache &followerCache()
{
    static CFollowerCache cache;
    return cache;
}

} // namespace

CLumaZFUDevice::CLumaZFUDevice() : CFollowerRegisterDevice(followerCache()) {}

int CLumaZFUDevice::Open(const CDeviceSettings &p_settings)
{
    return followerLink().Open(p_settings);
}

int CLumaZFUDevice::Close()
{
    return followerLink().Close();
}

int CLumaZFUDevice::IsConnected()
{
    const int connected = followerLink().IsConnected();
    if (connected == 0)
        markLinkLost();
    return connected;
}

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
    return followerLink().cardTransaction(p_request, p_reply, p_wait);
}
