// Section deformation, zero tail, resume and stepping of the NC dispatcher
// are being written in their own sources; until each lands its definition
// here throws, and is removed from this file when its source arrives.
#include "nc/NCDispatcherEx.h"

#include "params/ParaLiveValues.h"

#include <stdexcept>

namespace NCAlgorithm {

void NCDispatcherEx::PlanDynamicAdjust()
{
    if (!m_items.empty() && GetSysPara()->m_enableDynamicAdjust)
        throw std::logic_error("not built");
}

void NCDispatcherEx::DetectZeroTail()
{
    if (!m_items.empty() && !m_zeroTailStarted && GetSysPara()->m_shortTailEnable)
        throw std::logic_error("not built");
}

void NCDispatcherEx::RestoreDeformations(const std::map<int, gp_XY> &)
{
    throw std::logic_error("not built");
}

std::pair<int, double> NCDispatcherEx::FindCurrentPosition()
{
    throw std::logic_error("not built");
}

void NCDispatcherEx::ResumeRun()
{
    throw std::logic_error("not built");
}

void NCDispatcherEx::StepForwardRun()
{
    throw std::logic_error("not built");
}

void NCDispatcherEx::StepBackwardRun()
{
    throw std::logic_error("not built");
}

void NCDispatcherEx::RunStep(const std::vector<NCDispatchItem> &)
{
    throw std::logic_error("not built");
}

void NCDispatcherEx::ZeroTailJump(DispatchRunState &, const NCDispatchItem &, const NCDispatchItem &,
                                  const TubeCoord &, int)
{
    throw std::logic_error("not built");
}

bool NCDispatcherEx::ProbeDeformation(DispatchRunState &, const NCDispatchItem &,
                                      const NCDispatchItem &, int)
{
    throw std::logic_error("not built");
}

void NCDispatcherEx::ProbeFace(DispatchRunState &, const NCDispatchItem &, const NCDispatchItem &)
{
    throw std::logic_error("not built");
}

void NCDispatcherEx::ApplySingleSidedCentre(DispatchRunState &, const NCDispatchItem &)
{
    throw std::logic_error("not built");
}

} // namespace NCAlgorithm
