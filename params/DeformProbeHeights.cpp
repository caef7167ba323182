/*
 * Passes probe heights between two threads through one shared list and a waiting flag.
 */
#include "params/DeformProbeHeights.h"

#include "params/SysPara.h"

#include <mutex>

namespace {

std::mutex &HeightsMutex()
{
    // Built on first use, which C++ makes thread-safe.
    static std::mutex mutex;
    return mutex;
}

} // namespace

void DeliverDeformProbeHeights(const QList<double> &p_heights)
{
    {
        std::lock_guard<std::mutex> lock(HeightsMutex());
        g_deformProbeHeights.append(p_heights);
    }
    g_deformProbeWaiting.store(false);
}

QList<double> TakeDeformProbeHeights()
{
    std::lock_guard<std::mutex> lock(HeightsMutex());
    QList<double> heights;
    // The swap also empties the shared list, so no height is returned twice.
    heights.swap(g_deformProbeHeights);
    return heights;
}
