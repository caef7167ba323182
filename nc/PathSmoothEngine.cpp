/*
 * Passes the path through the private part's smoothing and collects the resulting segments, in
 * order, into the list that callers read back.
 */
#include "nc/PathSmoothEngine.h"

#include "geometry/TubeEdgeList.h"
#include "nc/PathSmoothEnginePrivate.h"

namespace NCAlgorithm {

PathSmoothEngine::PathSmoothEngine(const CTubeEdgeList &p_path, const CTubeCore &p_tube,
                                   bool p_innerSide)
    : d(std::make_unique<PathSmoothEnginePrivate>(p_path, p_tube, p_innerSide))
{
}

PathSmoothEngine::~PathSmoothEngine() = default;

void PathSmoothEngine::Perform(double p_tolerance)
{
    for (const PathSegment &segment : d->Smooth(*d->path, p_tolerance))
        d->result.Append(segment);
    // Runs once, after the last segment is in, so that the lengths cover the whole result.
    d->result.UpdateLengths();
}

const CTubeEdgeList &PathSmoothEngine::SmoothPath() const
{
    return d->result;
}

} // namespace NCAlgorithm
