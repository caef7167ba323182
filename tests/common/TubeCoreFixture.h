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

// A rectangular tube body of the given sides and corner radius, its section normalised.
inline CTubeCore MakeRectangleTubeCore(double p_width, double p_height, double p_cornerRadius)
{
    CTubeCore core;
    core.SetType(RectangleTube);
    core.SetOuterWire2d(MakeRectangleWire2d(p_width, p_height, p_cornerRadius).Normalized());
    core.SetSizeX(p_width);
    core.SetSizeZ(p_height);
    core.SetCornerRadius(p_cornerRadius);
    return core;
}
