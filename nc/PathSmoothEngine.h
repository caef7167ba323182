#pragma once

#include <memory>

class CTubeCore;
class CTubeEdgeList;

namespace NCAlgorithm {

struct PathSmoothEnginePrivate;

// Removes small kinks and very short segments from a cut path before it is
// interpolated: 0.2 mm each side of a kink of 0.1 to 10 degrees between two
// segments on the same section curve, and of a segment shorter than 0.02 mm,
// are replaced by a curve fitted through the path with its own end tangents.
// Sharper joints are real corners and stay.  One engine serves one path.
class PathSmoothEngine
{
public:
    // The path must outlive Perform(); p_innerSide says whether the path lies
    // on the tube's inner section rather than its outer one.
    PathSmoothEngine(const CTubeEdgeList &p_path, const CTubeCore &p_tube, bool p_innerSide);
    ~PathSmoothEngine();
    PathSmoothEngine(const PathSmoothEngine &) = delete;
    PathSmoothEngine &operator=(const PathSmoothEngine &) = delete;

    // p_tolerance: the largest distance (mm) a fitted curve may keep from the
    // path's points.  Appends to the result: call once.
    void Perform(double p_tolerance);
    const CTubeEdgeList &SmoothPath() const;

private:
    std::unique_ptr<PathSmoothEnginePrivate> d;
};

} // namespace NCAlgorithm
