#include "nc/DeformProbeWait.h"

#include "nc/ItemReceiver.h"
#include "params/DeformProbeHeights.h"
#include "params/SysPara.h"

#include <chrono>
#include <thread>

namespace NCAlgorithm {

void CDeformProbeWait::Arm()
{
    g_deformProbeWaiting.store(true);
}

bool CDeformProbeWait::WaitForHeights(const ItemReceiver &p_receiver, QList<double> &p_negatedHeights)
{
    while (g_deformProbeWaiting.load()) {
        if (p_receiver.IsStopped())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    p_negatedHeights.clear();
    // The deformation solvers take the heights with the sign of the section Z,
    // the opposite of what the machine measures.
    for (double height : TakeDeformProbeHeights())
        p_negatedHeights.append(-height);
    return true;
}

} // namespace NCAlgorithm
