#pragma once

#include "nc/NCCutPath.h"

#include <gp_XY.hxx>

#include <memory>

class CTubeContour;

namespace NCAlgorithm {

// One entry of a dispatcher's item list: a jump slot (no contour) or a
// contour with the path cut for it.  The list alternates jump slot and
// contour and ends with a jump slot.
struct NCDispatchItem
{
    // Flags: probe the section deformation before this contour.
    static constexpr int ProbeBefore = 1;
    // Flags: take the deformation measured on the contour's section face.
    static constexpr int FaceDeformation = 2;

    bool built = false;
    // Empty for a jump slot.
    std::shared_ptr<CTubeContour> contour;
    NCCutPath cutPath;
    gp_XY deformation{0.0, 0.0};
    int flags = 0;
    double probeY = 0.0;
    double facePointY = 0.0;
    // Section face under the contour's first point, -1 when none.
    int faceIndex = -1;
    bool deformationAssigned = false;
    int id = -1;
    // Zero-tail mode starts at this item.
    bool zeroTail = false;
    // Y of the zero-tail jump when this is a marked jump slot.
    double windowY = 0.0;

    bool IsJumpSlot() const { return !contour; }
};

} // namespace NCAlgorithm
