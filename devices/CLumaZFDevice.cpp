/*
 * Binds the register protocol to one static link and one static cache, so opening or closing
 * through one instance takes effect for all of them.
 */
#include "CLumaZFDevice.h"

#include "devices/CardLink.h"
#include "devices/FollowerCache.h"

namespace {

CCardLink &followerLink()
{
    static CCardLink link;
    return link;
}

CFollowerCache &followerCache()
{
    static CFollowerCache cache;
    return cache;
}

} // namespace

CLumaZFDevice::CLumaZFDevice() : CFollowerRegisterDevice(followerCache()) {}

int CLumaZFDevice::Open(const CDeviceSettings &p_settings)
{
    return followerLink().Open(p_settings);
}

int CLumaZFDevice::Close()
{
    return followerLink().Close();
}

int CLumaZFDevice::IsConnected()
{
    const int connected = followerLink().IsConnected();
    // Only a result of 0 touches the cache; otherwise the cached state code stays as it was.
    if (connected == 0)
        markLinkLost();
    return connected;
}

int CLumaZFDevice::exchange(const QList<int> &p_request, QList<int> &p_reply, int p_wait)
{
    return followerLink().cardTransaction(p_request, p_reply, p_wait);
}
