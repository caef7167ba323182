#pragma once

#include "geometry/NaturaPosition.h"

class CTubeContour;

// A contour's surface-centre correction: whether it has a position, and the
// position.
struct SurfaceCorrectState
{
    bool present = false;
    NaturaPosition position;

    static SurfaceCorrectState Of(const CTubeContour &p_contour);
    // Writes the state into the contour and shows its marker anew.
    void WriteInto(CTubeContour &p_contour) const;
};
