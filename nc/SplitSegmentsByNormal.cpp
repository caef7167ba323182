/*
 * Walks each segment in steps along its curve parameter, compares the normal range at neighbouring
 * samples and cuts the edge where the range switches. The parameter list holds both ends of the
 * segment, so a list of two means no cut and the segment passes through unchanged. Cut pieces are
 * rebuilt from bare edges with the segment's profile and normal, and the lengths are updated once,
 * after the last piece is in.
 */
#include "nc/SplitSegmentsByNormal.h"

#include "geometry/EdgeCurveHelpers.h"
#include "geometry/PathSegment.h"
#include "geometry/TubeEdgeList.h"

#include <TopoDS_Face.hxx>

#include <cmath>
#include <vector>

namespace NCAlgorithm {

namespace {

constexpr double SampleSpacing = 0.1;
constexpr double NormalSwitchTolerance = 1e-12;

// The first and last parameter with the switch parameters found in between.
std::vector<double> CutParameters(const PathSegment &p_segment)
{
    const double first = p_segment.FirstParameter();
    const double last = p_segment.LastParameter();
    // The added 1.0 keeps the count at one or more, so the division by it below is defined. A
    // length of 0.25 gives floor(3.5) = 3 steps.
    const int count = int(std::floor(p_segment.Length() / SampleSpacing + 1.0));
    std::vector<double> params{first};
    const NormalRange *previous = p_segment.NormalRangeAt(first);
    double previousU = first;
    for (int k = 1; k <= count; ++k) {
        const double u = first + (last - first) * k / count;
        const NormalRange *range = p_segment.NormalRangeAt(u);
        // Ranges are compared by address. The two samples bracket the switch, and one step adds
        // one cut at most.
        if (range != previous)
            params.push_back(p_segment.FindNormalRangeSwitch(previousU, u, NormalSwitchTolerance));
        previous = range;
        previousU = u;
    }
    params.push_back(last);
    return params;
}

} // namespace

CTubeEdgeList SplitAtNormalRangeChanges(const PathSegment &p_segment)
{
    CTubeEdgeList pieces;
    if (!p_segment.SectionProfile() || p_segment.Length() == 0.0) {
        pieces.Append(p_segment);
        return pieces;
    }
    const std::vector<double> params = CutParameters(p_segment);
    if (params.size() == 2) {
        pieces.Append(p_segment);
        return pieces;
    }
    // The profile constructor finds each piece's own section curve.
    for (const TopoDS_Edge &edge : SplitEdgeAtParams(p_segment.Edge(), params)) {
        if (!edge.IsNull())
            pieces.Append(PathSegment(edge, TopoDS_Face(), p_segment.SectionProfile(),
                                      p_segment.Normal()));
    }
    return pieces;
}

CTubeEdgeList splitSegmentsByNormal(const CTubeEdgeList &p_path)
{
    CTubeEdgeList result;
    for (const PathSegment &segment : p_path.Segments()) {
        const CTubeEdgeList pieces = SplitAtNormalRangeChanges(segment);
        for (const PathSegment &piece : pieces.Segments())
            result.Append(piece);
    }
    result.UpdateLengths();
    return result;
}

} // namespace NCAlgorithm
