/*
 * Checks which joints of a straight-legged path get rounded and how far the rounding may reach.
 * Each test lays a path over a two-curve section, runs it through Smoothed, and passes the
 * original and the result to ExpectFaithful before looking at segment counts, lengths or joint
 * angles. The source paths hold only lines, so a segment of another curve type in a result shows
 * that smoothing took place there. One tolerance serves both as the engine's input and as the
 * bound on the measured deviation.
 */
#include "nc/PathSmoothEngine.h"

#include "PathDistance.h"

#include "geometry/Angles.h"
#include "geometry/PathSegment.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"

#include <GCE2d_MakeSegment.hxx>
#include <GC_MakeSegment.hxx>
#include <GeomAbs_CurveType.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using NCAlgorithm::PathSmoothEngine;

namespace {

constexpr double Tolerance = 0.01;

// A section of two straight curves meeting at the origin: curve 0 along -x at
// z = 0, curve 1 going on from the origin bent down by 5 degrees.
CTubeCore FanTube(int p_type)
{
    CWire2d wire;
    wire.curves.push_back(GCE2d_MakeSegment(gp_Pnt2d(-100, 0), gp_Pnt2d(0, 0)).Value());
    wire.curves.push_back(
        GCE2d_MakeSegment(gp_Pnt2d(0, 0), gp_Pnt2d(100, -100 * std::tan(DegreesToRadians(5)))).Value());
    CTubeCore tube;
    // The section wire is the same for each type, so cases that differ only in type show the
    // effect of the type alone.
    tube.SetType(p_type);
    tube.SetOuterWire2d(wire);
    return tube;
}

PathSegment Line(const gp_Pnt &p_a, const gp_Pnt &p_b)
{
    return PathSegment(Handle(Geom_Curve)(GC_MakeSegment(p_a, p_b).Value()));
}

// A polyline path from a start point through legs of (length, heading in the
// XY plane in degrees, slope down in Z in degrees).
struct Leg
{
    double length;
    // Headings are absolute, not turns from the previous leg: headings 0, 3, 6 make two kinks of 3
    // degrees each.
    double heading;
    double slope = 0;
};

CTubeEdgeList Polyline(gp_Pnt p_start, const std::vector<Leg> &p_legs)
{
    CTubeEdgeList path;
    for (const Leg &leg : p_legs) {
        // A unit vector, so a leg's length is its true length in space. A positive slope lowers Z:
        // at heading 0 and slope 5 the leg follows section curve 1 of FanTube.
        const gp_Vec direction(std::cos(DegreesToRadians(leg.heading)) * std::cos(DegreesToRadians(leg.slope)),
                               std::sin(DegreesToRadians(leg.heading)) * std::cos(DegreesToRadians(leg.slope)),
                               -std::sin(DegreesToRadians(leg.slope)));
        const gp_Pnt end = p_start.Translated(direction * leg.length);
        path.Append(Line(p_start, end));
        // The next leg starts at the very point where this one ended, which leaves no gap at the
        // joint.
        p_start = end;
    }
    path.UpdateLengths();
    return path;
}

int FittedSegmentCount(const CTubeEdgeList &p_path)
{
    int count = 0;
    for (const PathSegment &segment : p_path.Segments())
        count += segment.Curve().GetType() != GeomAbs_Line;
    return count;
}

double LargestJointAngleDegrees(const CTubeEdgeList &p_path)
{
    double largest = 0;
    // Compares neighbours within the path only; the seam of a closed path is not measured, and a
    // single segment gives 0.
    for (int i = 1; i < p_path.Count(); ++i) {
        const PathSegment &a = p_path.Segment(i - 1);
        const PathSegment &b = p_path.Segment(i);
        largest = std::max(largest, a.TangentAt(a.LastParameter())
                                            .Angle(b.TangentAt(b.FirstParameter())) *
                                        180 / M_PI);
    }
    return largest;
}

CTubeEdgeList Smoothed(const CTubeEdgeList &p_path, const CTubeCore &p_tube)
{
    PathSmoothEngine engine(p_path, p_tube, false);
    engine.Perform(Tolerance);
    return engine.SmoothPath();
}

// The smoothed path covers the same stretch, stays within the tolerance of the
// original and keeps it wherever nothing was smoothed.
void ExpectFaithful(const CTubeEdgeList &p_original, const CTubeEdgeList &p_smoothed)
{
    // A failure here returns from this helper only; the calling test carries on with its own
    // checks.
    ASSERT_FALSE(p_smoothed.IsEmpty());
    EXPECT_TRUE(p_smoothed.PointAt(p_smoothed.StartParam())
                    .IsEqual(p_original.PointAt(p_original.StartParam()), 1e-9));
    EXPECT_TRUE(p_smoothed.PointAt(p_smoothed.EndParam())
                    .IsEqual(p_original.PointAt(p_original.EndParam()), 1e-9));
    // The smoothed path is sampled with a step value ten times smaller than the original, since
    // its points form the polyline that distances are measured to.
    const std::vector<gp_Pnt> smoothedPoints = DensePoints(p_smoothed, 0.001);
    double worst = 0;
    for (const gp_Pnt &point : DensePoints(p_original, 0.01))
        worst = std::max(worst, DistanceToPolyline(point, smoothedPoints));
    // The small addition makes the bound 0.0101 rather than exactly the tolerance.
    EXPECT_LE(worst, Tolerance + 1e-4);
}

} // namespace

TEST(PathSmoothEngine, KinksOnOneSectionCurveBetweenATenthAndTenDegrees)
{
    const CTubeCore tube = FanTube(RectangleTube);
    struct Case
    {
        double kink;
        bool smoothed;
    };
    // The values bracket both limits closely: 0.099 and 0.101 around a tenth of a degree, 9.999
    // and 10.001 around ten.
    for (const Case &c : std::vector<Case>{{0.05, false},
                                           {0.099, false},
                                           {0.101, true},
                                           {5, true},
                                           {9.999, true},
                                           {10.001, false},
                                           {30, false}}) {
        SCOPED_TRACE(c.kink);
        // Both legs stay on x < 0, over section curve 0.
        const CTubeEdgeList path = Polyline(gp_Pnt(-30, 0, 0), {{10, 0}, {5, c.kink}});
        const CTubeEdgeList smoothed = Smoothed(path, tube);
        ExpectFaithful(path, smoothed);
        EXPECT_EQ(FittedSegmentCount(smoothed) > 0, c.smoothed);
        if (c.smoothed) {
            EXPECT_LT(LargestJointAngleDegrees(smoothed), 0.01);
            // Only 0.2 mm each side of the joint is replaced.
            EXPECT_NEAR(smoothed.Segment(0).Length(), 9.8, 1e-9);
        } else {
            // Stops the test before the segment lookup if the two original legs did not come back
            // as two segments.
            ASSERT_EQ(smoothed.Count(), 2);
            EXPECT_NEAR(smoothed.Segment(0).Length(), 10, 1e-9);
        }
    }
}

TEST(PathSmoothEngine, JointAcrossSectionCurvesIsKeptUnlessTheTubeHasNoSection)
{
    // A 5 degree bend exactly where section curve 0 meets curve 1.
    const CTubeEdgeList path = Polyline(gp_Pnt(-10, 0, 0), {{10, 0}, {10, 0, 5}});
    struct Case
    {
        int type;
        bool smoothed;
    };
    // The same 5 degree bend is smoothed on a rectangle tube when it lies over one section curve,
    // so here the change of curve is what keeps it.
    for (const Case &c : std::vector<Case>{{RectangleTube, false},
                                           {PlaneTube, true},
                                           {RevolutionTube, true},
                                           {NoneTube, true}}) {
        SCOPED_TRACE(c.type);
        const CTubeEdgeList smoothed = Smoothed(path, FanTube(c.type));
        ExpectFaithful(path, smoothed);
        EXPECT_EQ(FittedSegmentCount(smoothed) > 0, c.smoothed);
    }
}

TEST(PathSmoothEngine, CloseJointsMergeIntoOneStretch)
{
    const CTubeCore tube = FanTube(PlaneTube);
    // Kinks 0.3 apart: their 0.4 mm stretches overlap.
    const CTubeEdgeList path = Polyline(gp_Pnt(-30, 0, 0), {{10, 0}, {0.3, 3}, {10, 6}});
    const CTubeEdgeList smoothed = Smoothed(path, tube);
    ExpectFaithful(path, smoothed);
    // Only a lower bound, because the number of fitted segments between the two remaining lines is
    // not fixed.
    ASSERT_GE(smoothed.Count(), 3);
    EXPECT_EQ(smoothed.Segment(0).Curve().GetType(), GeomAbs_Line);
    EXPECT_EQ(smoothed.Segment(smoothed.Count() - 1).Curve().GetType(), GeomAbs_Line);
    EXPECT_NEAR(smoothed.Segment(0).Length(), 9.8, 1e-9);
    EXPECT_NEAR(smoothed.Segment(smoothed.Count() - 1).Length(), 9.8, 1e-9);
    EXPECT_LT(LargestJointAngleDegrees(smoothed), 0.01);
}

TEST(PathSmoothEngine, ShortSegmentsAtTheEndsSmoothOnlyUpToThePathEnds)
{
    const CTubeCore tube = FanTube(PlaneTube);
    // Tiny first and last legs bent 40 degrees: too sharp for a kink, but too
    // short to keep.
    const CTubeEdgeList path =
        Polyline(gp_Pnt(-30, 0, 0), {{0.01, 40}, {10, 0}, {0.015, -40}});
    const CTubeEdgeList smoothed = Smoothed(path, tube);
    ExpectFaithful(path, smoothed);
    // A curve as first and as last segment shows that the smoothed stretches reach right to the
    // path's ends, with no remnant of the tiny legs.
    EXPECT_NE(smoothed.Segment(0).Curve().GetType(), GeomAbs_Line);
    EXPECT_NE(smoothed.Segment(smoothed.Count() - 1).Curve().GetType(), GeomAbs_Line);
    EXPECT_NEAR(smoothed.Length(), path.Length(), 2e-3);
}

TEST(PathSmoothEngine, ClosedPathIsNotSmoothedAcrossItsSeam)
{
    const CTubeCore tube = FanTube(PlaneTube);
    // A thin closed triangle whose only gentle joint, 5 degrees, is its seam.
    const gp_Pnt a(0, 0, 0), b(10, 0, 0);
    // Both a-b and c-a are 10 long, so the turns at b and c are 177.5 degrees, far too sharp to
    // smooth, while the path arrives at a 5 degrees off its starting direction.
    const gp_Pnt c(-10 * std::cos(DegreesToRadians(5)), 10 * std::sin(DegreesToRadians(5)), 0);
    CTubeEdgeList path;
    path.Append(Line(a, b));
    path.Append(Line(b, c));
    path.Append(Line(c, a));
    path.UpdateLengths();
    // Without a closed path there would be no seam, and the checks below would prove nothing about
    // it.
    ASSERT_TRUE(path.IsClosed());
    const CTubeEdgeList smoothed = Smoothed(path, tube);
    ExpectFaithful(path, smoothed);
    EXPECT_EQ(FittedSegmentCount(smoothed), 0);
    EXPECT_EQ(smoothed.Count(), 3);
}
