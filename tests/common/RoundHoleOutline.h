#pragma once

// A round hole through the top of a round tube along Y: the points where a
// cylinder of the hole's radius, standing on the XY plane at the given Y,
// meets the tube, interpolated into one closed curve.

#include "geometry/TubeEdgeList.h"

#include <GeomAPI_Interpolate.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <cmath>

inline CTubeEdgeList RoundHoleOutline(double p_holeRadius, double p_tubeRadius, double p_centreY, int p_pointCount)
{
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, p_pointCount);
    for (int i = 0; i < p_pointCount; ++i) {
        const double angle = 2 * M_PI * i / p_pointCount;
        const double x = p_holeRadius * std::cos(angle);
        points->SetValue(i + 1, gp_Pnt(x, p_centreY + p_holeRadius * std::sin(angle),
                                       std::sqrt(p_tubeRadius * p_tubeRadius - x * x)));
    }
    GeomAPI_Interpolate interpolate(points, true, 1e-9);
    interpolate.Perform();
    CTubeEdgeList outline;
    outline.Append(PathSegment(interpolate.Curve()));
    outline.UpdateLengths();
    return outline;
}
