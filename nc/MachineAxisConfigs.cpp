/*
 * Builds the four axis configurations from the live system and hardware parameters, taking the
 * linear axes as they are and converting the rotation to radians.
 */
#include "nc/MachineAxisConfigs.h"

#include "geometry/Angles.h"
#include "params/ParaLiveValues.h"

#include <cmath>

namespace {

NCAlgorithm::CAxisConfig LinearAxisConfig(const CAxisLimit &p_limit, const CAxisPara &p_axis)
{
    return {p_limit.speed, p_limit.acc, p_limit.jerk, p_axis.pulsesPerUnit};
}

} // namespace

NCAlgorithm::AxisConfigs MachineAxisConfigs(int p_yAxisSlot, int p_aAxisSlot)
{
    const CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    const CAxisLimit &rotation = sys.m_axisLimits[AxisLimitB].second;
    // Pulses per unit is a reciprocal, so it converts the opposite way: a speed of 180 degrees
    // becomes about 3.14 radians, while 100 pulses per degree become about 5730 per radian.
    return {LinearAxisConfig(sys.m_axisLimits[AxisLimitX].first, hard.m_axes[AxisSlotX]),
            LinearAxisConfig(sys.m_axisLimits[AxisLimitY].first, hard.m_axes[p_yAxisSlot]),
            LinearAxisConfig(sys.m_axisLimits[AxisLimitZ].first, hard.m_axes[AxisSlotB2ZV]),
            NCAlgorithm::CAxisConfig{DegreesToRadians(rotation.speed), DegreesToRadians(rotation.acc),
                                     DegreesToRadians(rotation.jerk),
                                     RadiansToDegrees(hard.m_axes[p_aAxisSlot].pulsesPerUnit)}};
}
