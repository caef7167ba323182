#pragma once

#include "geometry/ContourOffset.h"
#include "geometry/TubeEdgeList.h"

// What a contour's kerf offset comes to, computed before the contour changes
// (CTubeContour::ComputeOffset) and set on it afterwards
// (CTubeContour::ApplyOffset), so that many contours can compute theirs side
// by side and still change one after the other.
struct KerfOffsetPath
{
    enum Outcome {
        // The contour takes no offset (revolution tube, replaced, open).
        Refused,
        // The offset is not a number.
        NotANumber,
        // The offset is too small to cut: it is cleared.
        Cleared,
        // No path to cut: the previous offset stays.
        NoPath,
        // The path is in `path`, running like the contour.
        Found,
    };

    double offset = 0.0;
    Outcome outcome = Refused;
    CTubeEdgeList path;
    // Where the offset's pieces did not meet, for the operator.
    OffsetFailure failure;
};
