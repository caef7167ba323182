#include "RingRoundTheAxis.h"
#include "RoundHoleOutline.h"
#include "geometry/ContourOffset.h"
#include "geometry/ContourOffsetPrivate.h"

#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"
#include "PathDistance.h"
#include "PolylineFixture.h"
#include "import/TubeBuilder.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>
#include <string>

namespace {

CTubeCore MakeRectangleTube()
{
    TubeBuilder builder;
    builder.BuildRectTube(60, 40, 4, 2);
    return builder.m_tubeCore;
}

// The outline of a vertical round hole through the top of a round tube of
// radius 30: x = r cos a, y = 50 + r sin a, on the cylinder, as one periodic
// B-spline through points of that parametrisation.
struct RoundHole
{
    CTubeCore tube;
    CTubeEdgeList outline;
};

RoundHole MakeRoundHole(double p_holeRadius, double p_tubeRadius = 30)
{
    TubeBuilder builder;
    builder.BuildRoundTube(p_tubeRadius, 2);
    return {builder.m_tubeCore, RoundHoleOutline(p_holeRadius, p_tubeRadius, 50, 720)};
}

struct Deviation
{
    double distance = 0.0; // largest deviation from the offset distance
    double surface = 0.0;  // largest distance from the tube surface
};

Deviation MeasureOffset(const CTubeEdgeList &p_offset, const CTubeEdgeList &p_original,
                        const CTubeCore &p_tube, double p_distance)
{
    const std::vector<gp_Pnt> reference = DensePoints(p_original);
    Deviation deviation;
    for (const EdgeSample &sample : p_offset.Sample(0.05)) {
        deviation.distance = std::max(
            deviation.distance, std::fabs(DistanceToPolyline(sample.point, reference) - p_distance));
        const gp_Pnt onSurface(p_tube.Wire2d().Point2Surface(sample.point.XYZ()));
        deviation.surface = std::max(deviation.surface, onSurface.Distance(sample.point));
    }
    return deviation;
}

CTubeEdgeList Offset(const CTubeEdgeList &p_path, const CTubeCore &p_tube, double p_distance)
{
    CTubeEdgeList result;
    OffsetAlg(p_path, &p_tube, p_distance, true).Offset(result);
    return result;
}

const double Distances[] = {0.1, 0.5, 1.0, 2.0};
constexpr double DistanceTolerance = 0.005;

// A 30 x 20 rectangle on the top face, counter-clockwise seen from above:
// N x T points into it.
const std::vector<gp_Pnt> Rectangle = {gp_Pnt(-15, 40, 20), gp_Pnt(15, 40, 20), gp_Pnt(15, 60, 20),
                                       gp_Pnt(-15, 60, 20), gp_Pnt(-15, 40, 20)};

} // namespace

TEST(ContourOffset, CorneredContourInsideAndOutside)
{
    const CTubeCore tube = MakeRectangleTube();
    const CTubeEdgeList inward = MakePolyline(Rectangle);
    const CTubeEdgeList outward = inward.Reversed();
    for (double distance : Distances) {
        SCOPED_TRACE("distance " + std::to_string(distance));
        const CTubeEdgeList inside = Offset(inward, tube, distance);
        ASSERT_FALSE(inside.IsEmpty());
        EXPECT_TRUE(inside.IsClosed());
        EXPECT_NEAR(inside.Length(), 100 - 8 * distance, 0.01);
        Deviation deviation = MeasureOffset(inside, inward, tube, distance);
        EXPECT_LT(deviation.distance, DistanceTolerance);
        EXPECT_LT(deviation.surface, 1e-6);
        const Bnd_Box box = inside.BoundingBox();
        EXPECT_NEAR(box.CornerMin().X(), -15 + distance, 1e-3);
        EXPECT_NEAR(box.CornerMax().Y(), 60 - distance, 1e-3);

        const CTubeEdgeList outside = Offset(outward, tube, distance);
        ASSERT_FALSE(outside.IsEmpty());
        EXPECT_TRUE(outside.IsClosed());
        EXPECT_NEAR(outside.Length(), 100 + 2 * M_PI * distance, 0.01);
        deviation = MeasureOffset(outside, outward, tube, distance);
        EXPECT_LT(deviation.distance, DistanceTolerance);
        EXPECT_LT(deviation.surface, 1e-6);
    }
}

// A rectangle on the top face run clockwise seen from above, so that the
// offset goes outside and turns round each corner; its right side at x.
std::vector<gp_Pnt> OutwardRectangle(double p_right)
{
    return {gp_Pnt(-15, 40, 20), gp_Pnt(-15, 60, 20), gp_Pnt(p_right, 60, 20), gp_Pnt(p_right, 40, 20),
            gp_Pnt(-15, 40, 20)};
}

struct RoundJoinCase
{
    const char *name;
    double right;    // x of the rectangle's right side; the flat top ends at 26
    double distance;
    int exactArcs;   // joins whose every point lies on the flat top
};

TEST(ContourOffset, RoundJoinsOnAFlatFaceAreExactArcsAboutTheCorners)
{
    // Where the join lies on the flat face, it is the circle about the corner
    // that its points are on: the offset keeps the distance to the last
    // rounding error.  A join that reaches over the face's edge is carried
    // round the section and fitted, within the fit's tolerance.
    const CTubeCore tube = MakeRectangleTube();
    const RoundJoinCase cases[] = {{"in the middle of the face, 0.2", 15, 0.2, 4},
                                   {"in the middle of the face, 2", 15, 2.0, 4},
                                   {"over the face's edge", 25.7, 0.5, 2}};
    for (const RoundJoinCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<gp_Pnt> corners = OutwardRectangle(c.right);
        const CTubeEdgeList offset = Offset(MakePolyline(corners), tube, c.distance);
        ASSERT_FALSE(offset.IsEmpty());
        EXPECT_TRUE(offset.IsClosed());
        int arcs = 0;
        for (const PathSegment &segment : offset.Segments()) {
            if (segment.Curve().GetType() != GeomAbs_Circle)
                continue;
            ++arcs;
            const gp_Circ circle = segment.Curve().Circle();
            EXPECT_NEAR(circle.Radius(), c.distance, 1e-12);
            EXPECT_LT(DistanceToPolyline(circle.Location(), corners), 1e-12) << "centred on a corner";
        }
        EXPECT_EQ(arcs, c.exactArcs);
        double worst = 0.0;
        for (const EdgeSample &sample : offset.Sample(0.01))
            worst = std::max(worst, std::fabs(DistanceToPolyline(sample.point, corners) - c.distance));
        EXPECT_LT(worst, c.exactArcs == 4 ? 1e-9 : DistanceTolerance);
    }
}

TEST(ContourOffset, RoundContourOnRoundTubeBothSides)
{
    const RoundHole hole = MakeRoundHole(5);
    for (const CTubeEdgeList &path : {hole.outline, hole.outline.Reversed()}) {
        for (double distance : Distances) {
            SCOPED_TRACE("distance " + std::to_string(distance));
            ASSERT_TRUE(path.IsClosed());
            const CTubeEdgeList offset = Offset(path, hole.tube, distance);
            ASSERT_FALSE(offset.IsEmpty());
            EXPECT_TRUE(offset.IsClosed());
            const Deviation deviation = MeasureOffset(offset, path, hole.tube, distance);
            EXPECT_LT(deviation.distance, DistanceTolerance);
            EXPECT_LT(deviation.surface, DistanceTolerance);
        }
    }
}

TEST(ContourOffset, RingRoundARoundTubeMovesAlongTheAxis)
{
    // A ring cut once round the tube at Y = 40, in two halves one way round
    // and as one whole circle the other way: the kerf side N x T is the axis
    // one way or the other, so the offset is the same ring moved by the
    // distance, as long as the ring.
    TubeBuilder builder;
    ASSERT_TRUE(builder.BuildRoundTube(30, 2));
    const CTubeCore &tube = builder.m_tubeCore;
    const gp_Circ ring = RingRoundTheAxis(40, 30);
    const CTubeEdgeList halves = RingInTwoHalves(ring);
    CTubeEdgeList whole;
    whole.Append(PathSegment(BRepBuilderAPI_MakeEdge(ring).Edge()));
    whole.UpdateLengths();
    const double distance = 0.1;
    for (const CTubeEdgeList &path : {halves, whole.Reversed()}) {
        ASSERT_TRUE(path.IsClosed());
        // Seen from +Y the ring turns counter-clockwise or clockwise; the
        // outward normal crossed with the tangent points along -Y or +Y.
        const PathSegment &first = path.Segment(0);
        const gp_Pnt start = first.PointAt(first.FirstParameter());
        const gp_Vec tangent = first.TangentAt(first.FirstParameter());
        const gp_Vec outward(start.X(), 0, start.Z());
        const double side = outward.Crossed(tangent).Y() > 0 ? 1.0 : -1.0;
        SCOPED_TRACE("side " + std::to_string(side) + ", pieces " + std::to_string(path.Count()));

        const CTubeEdgeList offset = Offset(path, tube, distance);
        ASSERT_FALSE(offset.IsEmpty());
        EXPECT_TRUE(offset.IsClosed());
        EXPECT_NEAR(offset.Length(), 2 * M_PI * 30, 0.01);
        const Deviation deviation = MeasureOffset(offset, path, tube, distance);
        EXPECT_LT(deviation.distance, DistanceTolerance);
        EXPECT_LT(deviation.surface, DistanceTolerance);
        for (const EdgeSample &sample : offset.Sample(0.5))
            ASSERT_NEAR(sample.point.Y(), 40 + side * distance, 1e-6);
    }
}

TEST(ContourOffset, ZeroDistanceReturnsThePath)
{
    const CTubeCore tube = MakeRectangleTube();
    const CTubeEdgeList path = MakePolyline(Rectangle);
    const CTubeEdgeList copy = Offset(path, tube, 0.0);
    EXPECT_TRUE(IsSameEdgeSet(copy, path, 1e-12));
    ASSERT_EQ(copy.Count(), path.Count());
    // The copy keeps the path's own head directions, nothing of the offset's.
    for (int i = 0; i < copy.Count(); ++i)
        EXPECT_EQ(copy.Segment(i).SectionProfile(), path.Segment(i).SectionProfile()) << i;
}

TEST(ContourOffset, DistanceBeyondTheSectionGivesNoPath)
{
    // No point of the section lies this far from the path: the walk round the
    // section ends without a point, and the offset reports that no path exists.
    const RoundHole hole = MakeRoundHole(5);
    EXPECT_TRUE(Offset(hole.outline, hole.tube, 100.0).IsEmpty());
}

TEST(ContourOffset, PiecesThatDoNotMeetAreReturnedAsTheFailure)
{
    // A rectangle on the top face whose right side is missing: the offsets of
    // the bottom and the top side end 20 apart, parallel, and no crossing
    // closes the gap.  The offset reports where it opens and draws nothing.
    const CTubeCore tube = MakeRectangleTube();
    CTubeEdgeList path = MakePolyline({gp_Pnt(-10, 40, 20), gp_Pnt(10, 40, 20)});
    const CTubeEdgeList rest =
        MakePolyline({gp_Pnt(10, 60, 20), gp_Pnt(-10, 60, 20), gp_Pnt(-10, 40, 20)});
    for (const PathSegment &segment : rest.Segments())
        path.Append(segment);
    path.UpdateLengths();
    CTubeEdgeList result;
    const OffsetFailure failure = OffsetAlg(path, &tube, 1.0, true).Offset(result);
    EXPECT_TRUE(result.IsEmpty());
    ASSERT_TRUE(failure.piecesDoNotMeet);
    // The bottom side's offset ends at x = 9 or 10, one from the side.
    EXPECT_NEAR(failure.gapStart.Z(), 20, 1e-6);
    EXPECT_NEAR(failure.gapStart.Y(), 41, 1e-6);
    EXPECT_GE(failure.gapStart.X(), 9 - 1e-6);

    // A path with an offset reports no failure.
    const CTubeEdgeList closed = MakePolyline(Rectangle);
    const OffsetFailure none = OffsetAlg(closed, &tube, 1.0, true).Offset(result);
    EXPECT_FALSE(result.IsEmpty());
    EXPECT_FALSE(none.piecesDoNotMeet);
}

namespace {

// A path on the tube's outer surface round the point where section curve 0
// ends and curve 1 begins (a seam of the section): a circle of radius 5, or a
// square of side 8 whose sides are curves on the surface meeting at corners,
// drawn in the tangent plane there and pressed onto the surface.
CTubeEdgeList PathRoundSeam(const CTubeCore &p_tube, bool p_square)
{
    const CWire2d &wire = p_tube.Wire2d();
    const Handle(Geom2d_Curve) &curve = wire.curves.front();
    gp_Pnt2d seam;
    gp_Vec2d along;
    curve->D1(curve->LastParameter(), seam, along);
    const gp_Vec side = gp_Vec(along.X(), 0, along.Y()).Normalized();
    const gp_Pnt centre(seam.X(), 60, seam.Y());
    const auto onSurface = [&](double p_u, double p_v) {
        const gp_Pnt flat = centre.Translated(p_u * gp_Vec(gp::DY()) + p_v * side);
        return gp_Pnt(wire.Point2Surface(flat.XYZ()));
    };
    const auto interpolate = [](const std::vector<gp_Pnt> &p_points, bool p_periodic) {
        Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, int(p_points.size()));
        for (size_t i = 0; i < p_points.size(); ++i)
            points->SetValue(int(i) + 1, p_points[i]);
        GeomAPI_Interpolate interpolation(points, p_periodic, 1e-9);
        interpolation.Perform();
        return PathSegment(interpolation.Curve());
    };
    CTubeEdgeList path;
    if (!p_square) {
        std::vector<gp_Pnt> points;
        for (int i = 0; i < 180; ++i)
            points.push_back(onSurface(5 * std::cos(2 * M_PI * i / 180), 5 * std::sin(2 * M_PI * i / 180)));
        path.Append(interpolate(points, true));
    } else {
        const double corners[5][2] = {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}, {-4, -4}};
        for (int k = 0; k < 4; ++k) {
            std::vector<gp_Pnt> points;
            for (int i = 0; i <= 40; ++i) {
                const double t = i / 40.0;
                points.push_back(onSurface(corners[k][0] + t * (corners[k + 1][0] - corners[k][0]),
                                           corners[k][1] + t * (corners[k + 1][1] - corners[k][1])));
            }
            path.Append(interpolate(points, false));
        }
    }
    path.UpdateLengths();
    return path;
}

// The largest distance from points of one path every 0.02 to the other path.
double OneSidedDistance(const CTubeEdgeList &p_from, const CTubeEdgeList &p_to)
{
    const std::vector<gp_Pnt> reference = DensePoints(p_to, 0.005);
    double largest = 0.0;
    for (const EdgeSample &sample : p_from.Sample(0.02))
        largest = std::max(largest, DistanceToPolyline(sample.point, reference));
    return largest;
}

} // namespace

TEST(ContourOffset, SparseExactPointsGiveTheDenseCurvesWithinTheFitTolerance)
{
    // The offset fits curves to exact points 0.5 apart, checked halfway
    // between them; the dense fit to points 0.01 apart is the reference.
    // Round, rectangular, obround and L sections, a round and a cornered
    // path across a seam of the section, both sides.
    struct Case
    {
        const char *name;
        std::function<bool(TubeBuilder &)> build;
    };
    const Case cases[] = {
        {"round", [](TubeBuilder &b) { return b.BuildRoundTube(30, 2); }},
        {"rectangle", [](TubeBuilder &b) { return b.BuildRectTube(60, 40, 8, 2); }},
        {"obround", [](TubeBuilder &b) { return b.BuildObroundTube(80, 40, 2); }},
        {"L", [](TubeBuilder &b) { return b.BuildLTube(60, 40, 4, 30, 6); }},
    };
    for (const Case &c : cases) {
        TubeBuilder builder;
        ASSERT_TRUE(c.build(builder)) << c.name;
        const CTubeCore &tube = builder.m_tubeCore;
        for (bool square : {false, true}) {
            const CTubeEdgeList path = PathRoundSeam(tube, square);
            for (bool reversed : {false, true}) {
                const CTubeEdgeList directed = reversed ? path.Reversed() : path;
                SCOPED_TRACE(std::string(c.name) + (square ? " square" : " circle")
                             + (reversed ? " reversed" : ""));
                OffsetAlgPrivate dense(directed, &tube, 1.0, true);
                dense.firstSampleStep = 0.01;
                CTubeEdgeList reference;
                dense.Offset(reference);
                CTubeEdgeList sparse;
                OffsetAlg(directed, &tube, 1.0, true).Offset(sparse);
                ASSERT_FALSE(reference.IsEmpty());
                ASSERT_FALSE(sparse.IsEmpty());
                EXPECT_LT(OneSidedDistance(sparse, reference), 0.001);
                EXPECT_LT(OneSidedDistance(reference, sparse), 0.001);
            }
        }
    }
}
