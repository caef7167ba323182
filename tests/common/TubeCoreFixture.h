#pragma once

#include "geometry/SectionOutlines.h"
#include "geometry/TubeCore.h"

// A round tube body of the given radius, its section normalised.
inline CTubeCore MakeRoundTubeCore(double p_radius)
{
    CTubeCore core;
    core.SetType(CircleTube);
    core.SetOuterWire2d(MakeCircleWire2d(p_radius).Normalized());
    core.SetSizeX(2 * p_radius);
    core.SetSizeZ(2 * p_radius);
    core.SetCornerRadius(p_radius);
    return core;
}
