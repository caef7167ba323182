#pragma once

#include "geometry/AxisCoord.h"
#include "geometry/TubeCoordFunction.h"
#include "nc/AxisConfig.h"
#include "nc/JumpProfiles.h"

#include <gp_XY.hxx>

namespace NCAlgorithm {

class ItemReceiver;

// The working values of one generation run over a dispatcher's items, shared
// by the steps of the run: where the machine stands, the coordinate function
// with the deformation in force, the configurations of the contour now being
// cut, and the cycles of the run's latest jumps.
struct DispatchRunState
{
    ItemReceiver *receiver = nullptr;
    bool simulate = false;
    // The machine position the next jump starts from.
    CAxisCoord machine;
    // The run's copy of the cut coordinate function.
    TubeCoordFunction coord;
    // The section deformation for the contour now being prepared.
    gp_XY deform{0.0, 0.0};
    // The feed offset when the run began.
    double feedOffsetAtStart = 0.0;
    AxisConfigs cutConfigs{};
    AxisConfigs jumpConfigs{};
    JumpProfiles jumpProfiles;
};

} // namespace NCAlgorithm
