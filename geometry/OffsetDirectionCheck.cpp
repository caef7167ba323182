/*
 * Takes a majority vote over points spread along the source, comparing at each the direction of
 * the source with that of the nearest place on the path. A point without a usable side direction
 * or a nearest place abstains.
 */
#include "geometry/OffsetDirectionCheck.h"

#include "geometry/SampleVote.h"
#include "geometry/TubeEdgeList.h"

#include <gp.hxx>

namespace {

constexpr int OffsetDirectionSamples = 16;

} // namespace

bool OffsetRunsAgainstSource(const CTubeEdgeList &p_source, const CTubeEdgeList &p_path, double p_distance)
{
    SampleVote against(OffsetDirectionSamples);
    for (int i = 0; i < OffsetDirectionSamples && !against.IsDecided(); ++i) {
        // Samples sit in the middle of equal stretches, away from the contour's ends: a source of
        // length 160 is sampled at 5, 15 and so on up to 155.
        const CurveParam at = p_source.ParamAtNatural(p_source.Length() * (i + 0.5) / OffsetDirectionSamples);
        const PathSegment &edge = p_source.Segment(at.index);
        gp_Pnt point;
        gp_Vec tangent;
        edge.Curve().D1(at.parameter, point, tangent);
        // A vanishing tangent cannot be normalized, so it yields a zero side vector, which the
        // test below turns into an abstention.
        const gp_Vec side = tangent.Magnitude() <= gp::Resolution()
                                ? gp_Vec()
                                : gp_Vec(edge.NormalAt(at.parameter)).Crossed(tangent.Normalized());
        CurveParam nearest;
        if (side.Magnitude() <= gp::Resolution() ||
            !NearestPointOnEdgeList(p_path, point.Translated(side.Normalized() * p_distance), nearest)) {
            against.Abstain();
            continue;
        }
        gp_Pnt onPath;
        gp_Vec pathTangent;
        p_path.Segment(nearest.index).Curve().D1(nearest.parameter, onPath, pathTangent);
        if (pathTangent.Dot(tangent) < 0.0)
            against.Yes();
        else
            against.No();
    }
    return against.Answer();
}
