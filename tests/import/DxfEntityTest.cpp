// The DXF entity model: conversion into edges and the moves an insert makes,
// checked against closed-form geometry.

#include "DxfTestSupport.h"

#include "import/DxfGeometry.h"
#include "import/RArcEntity.h"
#include "import/RBlockEntity.h"
#include "import/RCircleEntity.h"
#include "import/REllipseEntity.h"
#include "import/RInsertEntity.h"
#include "import/RLineEntity.h"
#include "import/RPolylineEntity.h"
#include "import/RSplineEntity.h"
#include "import/RTextEntity.h"

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr double Pi = M_PI;

// Distance from the point to the nearest edge of the shape.
double DistanceTo(const TopoDS_Shape &p_shape, const gp_Pnt &p_point)
{
    BRepExtrema_DistShapeShape distance(p_shape, BRepBuilderAPI_MakeVertex(p_point).Vertex());
    return distance.Value();
}

// The entity is taken by non-const reference because conversion may change it: an arc drops its
// mirror flag and a spline sets its degree. Each call uses a fresh sink, so the measures cover
// this entity alone.
EdgeMeasures Convert(REntity &p_entity)
{
    EdgeSink sink;
    p_entity.AddToCompound(sink.builder, sink.compound);
    return sink.Measures();
}

// Same conversion as Convert, but it hands back the shape, for tests that need distances to the
// curve and not just edge count and length.
TopoDS_Compound Edges(REntity &p_entity)
{
    EdgeSink sink;
    p_entity.AddToCompound(sink.builder, sink.compound);
    return sink.compound;
}

} // namespace

TEST(DxfEntity, TypeCodesAndEntitiesWithoutEdges)
{
    RTextEntity text(0, 0, 0, 0, 0, 0, 2.5, 1, 0, 0, 0, "A", "STANDARD", 0);
    RVertexEntity vertex(1, 2, 3, 0.5);
    RBlockEntity block("B", 0, 0, 0);
    const std::vector<std::pair<int, int>> codes = {
        {block.GetType(), 0},
        {RInsertEntity("B", 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0, {}).GetType(), 1},
        {RArcEntity(0, 0, 0, 1, 0, 1).GetType(), 2},
        {RCircleEntity(0, 0, 0, 1).GetType(), 3},
        {REllipseEntity(0, 0, 0, 1, 0, 0, 1, 0, 1).GetType(), 4},
        {RLineEntity(0, 0, 0, 1, 0, 0).GetType(), 6},
        {text.GetType(), 7},
        {RPolylineEntity(0, 0, 0, 0, 0).GetType(), 8},
        {RSplineEntity(3, 0, 0, 0, 0, {}, {}).GetType(), 9},
        {vertex.GetType(), 10}};
    for (const auto &[code, expected] : codes)
        EXPECT_EQ(code, expected);
    // Texts and vertices go through the same call as the drawable entities and must leave the
    // compound without edges.
    EXPECT_EQ(Convert(text).edges, 0);
    EXPECT_EQ(Convert(vertex).edges, 0);
}

TEST(DxfEntity, ShortLinesAndEmptyArcsAddNothing)
{
    struct Case
    {
        const char *what;
        // A factory lets one table hold different entity classes, each made only when its case
        // runs.
        std::function<QSharedPointer<REntity>()> make;
        int edges;
        double length;
    };
    const double r = 3.0;
    // The two lines bracket the shortest length that is drawn. Equal angles mean an empty arc,
    // while 0 to 2 pi is a whole turn. An end angle below the start runs on through +X: 350 to 10
    // degrees sweeps 20 degrees, not 340.
    const std::vector<Case> cases = {
        {"line 5e-9 long", [] { return QSharedPointer<RLineEntity>::create(0, 0, 0, 5e-9, 0, 0); }, 0, 0},
        {"line 2e-8 long", [] { return QSharedPointer<RLineEntity>::create(0, 0, 0, 2e-8, 0, 0); }, 1, 2e-8},
        {"arc of equal angles", [&] { return QSharedPointer<RArcEntity>::create(0, 0, 0, r, 1, 1); }, 0, 0},
        {"arc of a whole turn", [&] { return QSharedPointer<RArcEntity>::create(0, 0, 0, r, 0, 2 * Pi); }, 1, 2 * Pi * r},
        {"arc through +X", [&] {
             return QSharedPointer<RArcEntity>::create(0, 0, 0, r, 350 * Pi / 180, 10 * Pi / 180);
         }, 1, 20 * Pi / 180 * r},
        {"circle", [&] { return QSharedPointer<RCircleEntity>::create(1, 2, 0, r); }, 1, 2 * Pi * r},
        {"full circular ellipse", [&] {
             return QSharedPointer<REllipseEntity>::create(0, 0, 0, 0, r, 0, 1.0, 0, 2 * Pi);
         }, 1, 2 * Pi * r},
        {"ellipse of equal parameters", [&] {
             return QSharedPointer<REllipseEntity>::create(0, 0, 0, r, 0, 0, 0.5, 2, 2);
         }, 0, 0}};
    for (const Case &c : cases) {
        // The temporary pointer lives until the end of the full expression, so the entity stays
        // valid throughout Convert.
        const EdgeMeasures measures = Convert(*c.make());
        EXPECT_EQ(measures.edges, c.edges) << c.what;
        EXPECT_NEAR(measures.length, c.length, 1e-9) << c.what;
    }
    // The 20 degree arc crosses +X at its middle.
    RArcEntity arc(0, 0, 0, r, 350 * Pi / 180, 10 * Pi / 180);
    EXPECT_LT(DistanceTo(Edges(arc), gp_Pnt(r, 0, 0)), 1e-9);
}

TEST(DxfEntity, InvalidRadiiAndRatiosRaiseTheConstructionError)
{
    // The constructors accept these values without complaint; it is the conversion to an edge that
    // throws. For ellipses the ratio may be neither above 1 nor negative.
    RArcEntity arc(0, 0, 0, -1, 0, 1);
    RCircleEntity circle(0, 0, 0, -1);
    REllipseEntity tooRound(0, 0, 0, 2, 0, 0, 1.5, 0, 1);
    REllipseEntity negative(0, 0, 0, 2, 0, 0, -0.1, 0, 1);
    for (REntity *entity : std::vector<REntity *>{&arc, &circle, &tooRound, &negative})
        EXPECT_THROW(Convert(*entity), Standard_ConstructionError) << entity->GetType();
}

TEST(DxfEntity, AMirroredArcIsDrawnAsTheMirrorImage)
{
    // Quarter from 0 to 90 degrees about (2, 1), mirrored in the vertical through its centre.
    RArcEntity arc(2, 1, 0, 1, 0, Pi / 2);
    // Mirroring in the vertical turns an angle a into pi - a, so 0 becomes pi and pi / 2 stays.
    // The arc now runs clockwise from start to end, which the flag records.
    arc.Scale(gp_Pnt(2, 1, 0), -1, 1, 1);
    EXPECT_TRUE(arc.m_mirrored);
    EXPECT_NEAR(arc.m_startAngle, Pi, 1e-12);
    EXPECT_NEAR(arc.m_endAngle, Pi / 2, 1e-12);
    // Conversion clears the flag, so the checks on the scaled state have to come before this call.
    const TopoDS_Compound edges = Edges(arc);
    EXPECT_FALSE(arc.m_mirrored);
    EXPECT_LT(DistanceTo(edges, gp_Pnt(2 - std::cos(Pi / 4), 1 + std::sin(Pi / 4), 0)), 1e-9);
    // Read counter-clockwise without regard to the mirror, pi to pi / 2 would be the other three
    // quarters of the circle, of length 3 pi / 2.
    EXPECT_NEAR(Measure(edges).length, Pi / 2, 1e-9);

    // Both factors negative: a half turn, no mirror left.
    RArcEntity turned(0, 0, 0, 1, 0.2, 1.0);
    turned.Scale(gp_Pnt(0, 0, 0), -1, -1, 1);
    EXPECT_FALSE(turned.m_mirrored);
    EXPECT_NEAR(turned.m_startAngle, 0.2 + Pi, 1e-12);
    EXPECT_NEAR(turned.m_endAngle, 1.0 + Pi, 1e-12);
}

TEST(DxfEntity, AWholeTurnStaysWholeUnderEveryMirror)
{
    // Written from 0 to 360 degrees, from 90 to 450, and backwards from 360 to 0.
    const std::pair<double, double> turns[] = {{0, 2 * Pi}, {Pi / 2, Pi / 2 + 2 * Pi}, {2 * Pi, 0}};
    // Both factors of a pair have the same size, so the arc remains circular and its radius grows
    // by that size: -2 and 2 turn 1.5 into 3.
    const std::pair<double, double> factors[] = {{-1, 1}, {1, -1}, {-1, -1}, {-2, 2}};
    for (const auto &[start, end] : turns) {
        for (const auto &[fx, fy] : factors) {
            RArcEntity arc(1, 2, 0, 1.5, start, end);
            arc.Scale(gp_Pnt(3, 0, 0), fx, fy, 1);
            // Once brought into a single turn, the two ends of a full circle have the same angle,
            // which would read as an empty arc. One edge, no open ends and the full circumference
            // show that the whole turn was kept.
            const EdgeMeasures edges = Convert(arc);
            const std::string which = std::to_string(start) + " " + std::to_string(end) + " by " +
                                      std::to_string(fx) + " " + std::to_string(fy);
            EXPECT_EQ(edges.edges, 1) << which;
            EXPECT_TRUE(edges.openEnds.empty()) << which;
            EXPECT_NEAR(edges.length, 2 * Pi * 1.5 * std::abs(fx), 1e-9) << which;
        }
    }
}

TEST(DxfEntity, ArcRotationNormalisesTheAnglesAndKeepsAWholeTurn)
{
    RArcEntity tiny(0, 0, 0, 1, 0.3, 0.9);
    // A rotation this small is skipped: adding 1e-10 to 0.3 would already fail the exact
    // comparison below.
    tiny.Rotate(gp_Pnt(5, 0, 0), 1e-10);
    EXPECT_DOUBLE_EQ(tiny.m_startAngle, 0.3);
    EXPECT_DOUBLE_EQ(tiny.m_centre.X(), 0.0);

    RArcEntity arc(0, 0, 0, 1, 6.0, 7.0);
    arc.Rotate(gp_Pnt(0, 0, 0), 0.5);
    // 6.0 + 0.5 passes 2 pi, so a turn is taken off and about 0.217 remains; the end moves by the
    // same turn and the sweep of 1 is kept.
    EXPECT_NEAR(arc.m_startAngle, 6.5 - 2 * Pi, 1e-12);
    EXPECT_NEAR(arc.m_endAngle, 7.5 - 2 * Pi, 1e-12);

    RArcEntity whole(0, 0, 0, 2, 0, 2 * Pi);
    whole.Rotate(gp_Pnt(1, 0, 0), 0.5);
    // Radius 2 gives a circumference of 4 pi; a sweep lost in normalising would give no edge at
    // all.
    EXPECT_NEAR(Convert(whole).length, 4 * Pi, 1e-9);
}

TEST(DxfEntity, ArcAnglesOfAnySizeAreBroughtIntoOneTurn)
{
    // Beyond 2^31 whole turns the count of turns fits no int.
    for (const double angle : {1e11, -1e11, 1e300, -1e300, 2.5, -2.5, 4 * Pi}) {
        const double normal = DxfGeometry::NormalizeArcAngle(angle);
        EXPECT_GE(normal, 0.0) << angle;
        EXPECT_LT(normal, 2 * Pi) << angle;
        const double turns = (angle - normal) / (2 * Pi);
        // Angle and result must differ by whole turns. The tolerance grows with the number of
        // turns because the rounding error does too. For 1e300 the quotient is a whole number in
        // any case, so there the range checks above do the work.
        EXPECT_NEAR(turns, std::round(turns), std::abs(turns) * 1e-15 + 1e-12) << angle;
    }
    EXPECT_NEAR(DxfGeometry::NormalizeArcAngle(1e11), std::fmod(1e11, 2 * Pi), 1e-9);
    EXPECT_NEAR(DxfGeometry::NormalizeArcAngle(-2.5), 2 * Pi - 2.5, 1e-15);
    // Infinity has no remainder; the result is NaN, not some angle that looks valid.
    EXPECT_TRUE(std::isnan(DxfGeometry::NormalizeArcAngle(HUGE_VAL)));

    RArcEntity far(0, 0, 0, 1, 1e11, 1e11 + 1);
    far.Rotate(gp_Pnt(0, 0, 0), 0.5);
    // 1e11 + 0.5 is exactly representable as a double, so its fmod is a usable reference for the
    // rotated start.
    EXPECT_NEAR(far.m_startAngle, std::fmod(1e11 + 0.5, 2 * Pi), 1e-6);
}

TEST(DxfEntity, EllipseScalingMapsEveryPointOfTheCurve)
{
    // The image of an ellipse under a scaling is the set of scaled points;
    // sample the original, scale the samples and find them on the result.
    struct Case
    {
        double mx, my, ratio, start, end, fx, fy;
    };
    // Where stretching along y makes the minor axis the longer one, as in the second case (3
    // against 6), the axes must swap, since a ratio above 1 is refused. On a turned ellipse an
    // uneven scale leaves the images of the old axes no longer at right angles, so new axes and
    // parameters have to be found.
    const std::vector<Case> cases = {
        {3, 0, 1.0, 0, 2 * Pi, 2, 1},      // circle stretched along x
        {3, 0, 1.0, 0, 2 * Pi, 1, 2},      // stretched along y: the major axis turns
        {2, 1, 0.5, 0.2, 2.5, 1, 2.5},     // turned ellipse, uneven
        {2, 1, 0.5, 0.2, 2.5, -1, 1},      // mirrored
        {0, 2, 0.3, 1.0, 5.0, -2, 0.5},    // mirrored and uneven
        {1, 1, 0.6, 4.0, 1.0, -1.5, -1.5}, // through +X, half turn
    };
    const gp_Pnt centre(0.5, -0.25, 0);
    for (const Case &c : cases) {
        REllipseEntity original(1, 2, 0, c.mx, c.my, 0, c.ratio, c.start, c.end);
        // Scaling works in place, so a copy is scaled and the original remains for sampling.
        REllipseEntity scaled = original;
        scaled.Scale(centre, c.fx, c.fy, 1);
        const TopoDS_Compound edges = Edges(scaled);
        double sweep = c.end - c.start;
        // An end at or below the start wraps through +X: 4.0 to 1.0 gives -3 + 2 pi, about 3.28.
        if (sweep <= 0)
            sweep += 2 * Pi;
        for (int i = 0; i <= 16; ++i) {
            gp_Pnt p = original.PointAt(c.start + sweep * i / 16);
            DxfGeometry::ScaleAsLinePoint(p, centre, c.fx, c.fy);
            EXPECT_LT(DistanceTo(edges, p), 1e-7) << c.mx << " " << c.fx << " " << c.fy << " " << i;
        }
        // A point off the arc stays off it: the sweep is not the complement.
        if (sweep < 2 * Pi - 1e-9) {
            // A tenth of the open gap before the start. For the sweep of 2.3 the gap is about
            // 3.98, so the point lies about 0.4 ahead of the arc. Full ellipses have no gap and
            // are left out.
            gp_Pnt outside = original.PointAt(c.start - 0.1 * (2 * Pi - sweep));
            DxfGeometry::ScaleAsLinePoint(outside, centre, c.fx, c.fy);
            EXPECT_GT(DistanceTo(edges, outside), 1e-3) << c.mx << " " << c.fx;
        }
    }
}

TEST(DxfEntity, EllipseParametersSurviveAnEvenScaleAndARotation)
{
    REllipseEntity ellipse(1, 1, 0, 0, 2, 0, 0.5, 0.3, 1.2);
    // Factors of 1 must change nothing, even about a distant centre; the rotation below therefore
    // starts from the original values.
    ellipse.Scale(gp_Pnt(7, 3, 0), 1, 1, 1);
    EXPECT_NEAR(ellipse.m_startParam, 0.3, 1e-12);
    EXPECT_NEAR(ellipse.m_endParam, 1.2, 1e-12);

    ellipse.Rotate(gp_Pnt(0, 0, 0), Pi / 2);
    // Parameters count from the major axis, which turns along with the ellipse, so a rotation
    // leaves them alone. The axis (0, 2) becomes (-2, 0) and the centre (1, 1) becomes (-1, 1).
    EXPECT_NEAR(ellipse.m_startParam, 0.3, 1e-12);
    EXPECT_NEAR(ellipse.m_majorAxis.X(), -2, 1e-12);
    EXPECT_NEAR(ellipse.m_majorAxis.Y(), 0, 1e-12);
    EXPECT_NEAR(ellipse.m_centre.X(), -1, 1e-12);

    // Full ellipse (2, 0) ratio 1 scaled by (2, 1): major (4, 0), ratio 0.5, still full.
    REllipseEntity full(0, 0, 0, 2, 0, 0, 1, 0, 2 * Pi);
    full.Scale(gp_Pnt(3, 3, 0), 2, 1, 1);
    EXPECT_NEAR(full.m_majorAxis.X(), 4, 1e-12);
    EXPECT_NEAR(full.m_ratio, 0.5, 1e-12);
    EXPECT_NEAR(full.m_endParam - full.m_startParam, 2 * Pi, 1e-12);
}

TEST(DxfEntity, PolylineSegmentsFollowTheBulges)
{
    // Builds a polyline whose declared vertex count matches its list. Each vertex is x, y, z and
    // the bulge of the segment that starts there.
    auto polyline = [](std::vector<RVertexEntity> p_vertices, int p_flags = 0) {
        RPolylineEntity entity(int(p_vertices.size()), 0, 0, p_flags, 0);
        for (const RVertexEntity &vertex : p_vertices)
            entity.m_vertices.append(vertex);
        return entity;
    };
    // Bulge 1: half circle about (5, 0) passing (5, -5); bulge -1: through (5, 5).
    for (const double bulge : {1.0, -1.0}) {
        RPolylineEntity half = polyline({{0, 0, 0, bulge}, {10, 0, 0, 0}});
        const TopoDS_Compound edges = Edges(half);
        // A bulge is the tangent of a quarter of the included angle, so 1 means 180 degrees:
        // radius 5 over a chord of 10. A positive bulge puts the arc to the right of the direction
        // of travel, here below the chord.
        EXPECT_NEAR(Measure(edges).length, 5 * Pi, 1e-9);
        EXPECT_LT(DistanceTo(edges, gp_Pnt(5, -5 * bulge, 0)), 1e-9) << bulge;
    }
    // Bulge 0.5: included angle 4 atan(0.5), chord 10.
    RPolylineEntity bulged = polyline({{0, 0, 0, 0.5}, {10, 0, 0, 0}});
    const double angle = 4 * std::atan(0.5);
    // The radius is half the chord over the sine of half the angle: 5 / 0.8 = 6.25. Times the
    // angle of about 1.855 this gives a length near 11.59.
    EXPECT_NEAR(Convert(bulged).length, 5 / std::sin(angle / 2) * angle, 1e-9);

    struct Case
    {
        const char *what;
        RPolylineEntity entity;
        int edges;
        double length;
    };
    // Flag 1 closes the polyline, and the last vertex's bulge then shapes the closing segment. If
    // the last vertex already lies on the first, the closing segment has no length and adds no
    // edge. Flags 16 and 64 mark meshes, which are not drawn.
    std::vector<Case> cases = {
        {"bulge 1e-6 is straight", polyline({{0, 0, 0, 1e-6}, {10, 0, 0, 0}}), 1, 10},
        {"vertices 5e-6 apart", polyline({{0, 0, 0, 0}, {5e-6, 0, 0, 0}}), 0, 0},
        {"vertices 2e-5 apart", polyline({{0, 0, 0, 0}, {2e-5, 0, 0, 0}}), 1, 2e-5},
        {"closed triangle", polyline({{0, 0, 0, 0}, {3, 0, 0, 0}, {3, 4, 0, 0}}, 1), 3, 12},
        {"closed, last on first", polyline({{0, 0, 0, 0}, {3, 0, 0, 0}, {0, 0, 0, 0}}, 1), 2, 6},
        {"closing half circle", polyline({{0, 0, 0, 0}, {10, 0, 0, 1}}, 1), 2, 10 + 5 * Pi},
        {"3-D mesh", polyline({{0, 0, 0, 0}, {3, 0, 0, 0}}, 16), 0, 0},
        {"polyface mesh", polyline({{0, 0, 0, 0}, {3, 0, 0, 0}}, 64), 0, 0},
        {"one vertex, closed", polyline({{1, 1, 0, 0}}, 1), 0, 0}};
    for (Case &c : cases) {
        const EdgeMeasures measures = Convert(c.entity);
        EXPECT_EQ(measures.edges, c.edges) << c.what;
        EXPECT_NEAR(measures.length, c.length, 1e-9) << c.what;
    }
    // An empty vertex list throws, unlike the single vertex above, which merely adds nothing.
    RPolylineEntity none = polyline({});
    EXPECT_THROW(Convert(none), Standard_RangeError);
    // 1e-5 is an arc, so slightly longer than the chord.
    RPolylineEntity slight = polyline({{0, 0, 0, 1e-5}, {10, 0, 0, 0}});
    const EdgeMeasures measures = Convert(slight);
    // The excess over the chord is only about 7e-10, inside the 1e-9 tolerance used for the table,
    // so a strict comparison is needed to tell arc from line.
    EXPECT_GT(measures.length, 10.0);
}

TEST(DxfEntity, AMirroredPolylineKeepsItsArcsOnTheMirroredSide)
{
    RPolylineEntity half(2, 0, 0, 0, 0);
    half.m_vertices = {RVertexEntity(0, 0, 0, 1), RVertexEntity(10, 0, 0, 0)};
    // The mirror reverses the direction of travel, so the same bulge would now put the arc above
    // the chord, at (-5, 5). To stay below, its sign has to change too.
    half.Scale(gp_Pnt(0, 0, 0), -1, 1, 1);
    EXPECT_NEAR(half.m_vertices[1].m_position.X(), -10, 1e-12);
    // The arc below the chord stays below it.
    EXPECT_LT(DistanceTo(Edges(half), gp_Pnt(-5, -5, 0)), 1e-9);
}

TEST(DxfEntity, SplineDegreeComesFromTheListLengths)
{
    // The degree of 7 given here is not the one used: conversion works it out as knots - control
    // points - 1.
    auto spline = [](std::vector<gp_Pnt> p_poles, std::vector<double> p_knots) {
        RSplineEntity entity(7, int(p_knots.size()), int(p_poles.size()), 0, 2, {}, {});
        for (const gp_Pnt &pole : p_poles) {
            entity.m_controlPoints.append(pole);
            entity.m_weights.append(1.0);
        }
        for (double knot : p_knots)
            entity.m_knots.append(knot);
        return entity;
    };
    // One cubic Bézier: its end points and its middle point B(0.5).
    RSplineEntity bezier = spline({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}},
                                  {0, 0, 0, 0, 1, 1, 1, 1});
    // 8 knots and 4 poles give 8 - 4 - 1 = 3. The middle of the curve is (P0 + 3 P1 + 3 P2 + P3) /
    // 8, so x = 16 / 8 = 2 and y = 12 / 8 = 1.5.
    const TopoDS_Compound bezierEdges = Edges(bezier);
    EXPECT_EQ(bezier.m_degree, 3);
    EXPECT_FALSE(bezier.m_periodic);
    EXPECT_LT(DistanceTo(bezierEdges, gp_Pnt(2, 1.5, 0)), 1e-9);
    EXPECT_LT(DistanceTo(bezierEdges, gp_Pnt(4, 0, 0)), 1e-9);

    RSplineEntity seven = spline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0},
                                  {5, 1, 0}, {6, 0, 0}},
                                 {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2});
    // 11 knots and 7 poles again give degree 3. The inner knot occurs three times, as often as a
    // cubic allows, so the curve stays in one edge.
    EXPECT_EQ(Convert(seven).edges, 1);
    EXPECT_EQ(seven.m_degree, 3);

    // An interior knot of multiplicity 4 on a cubic: removable when the two
    // middle poles coincide (the curve is then only C0 there).
    std::vector<gp_Pnt> poles = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0},
                                 {3, 0, 0}, {4, -1, 0}, {5, -1, 0}, {6, 0, 0}};
    const std::vector<double> knots = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
    RSplineEntity reducible = spline(poles, knots);
    EXPECT_EQ(Convert(reducible).edges, 1);
    // The two middle poles are now 1 apart, so the curve jumps at the inner knot. No curve with
    // one knot less can match it, and the reduction must give up.
    poles[4] = gp_Pnt(3, 1, 0);
    RSplineEntity stuck = spline(poles, knots);
    // Written as try and catch because the message is checked too, which EXPECT_THROW does not do;
    // ADD_FAILURE covers the path where nothing is thrown.
    try {
        Convert(stuck);
        ADD_FAILURE() << "the knot reduction should fail";
    } catch (const std::exception &error) {
        EXPECT_STREQ(error.what(), "Fail to remove knot.");
    }

    // Fit points alone do not make a curve: without control points the conversion throws.
    RSplineEntity fitOnly(3, 0, 0, 3, 0, {}, {});
    fitOnly.m_fitPoints = {gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 0, 0)};
    EXPECT_THROW(Convert(fitOnly), Standard_RangeError);
}

// The knot reduction wrote past its arrays for a degree of 0 (one knot more
// than control points): the heap corruption behind most drawings that broke
// the reader.  Such splines, and degrees beyond the curve's 25, raise the
// curve's construction error before any knot is touched.
TEST(DxfEntity, SplinesWithoutAUsableDegreeRaiseTheConstructionError)
{
    struct Case
    {
        int poles;
        std::vector<double> knots;
    };
    // By knots - poles - 1 the first three cases have degree 0 and the last has 30 - 2 - 1 = 27.
    // The fourth has degree 1, but all its knots are equal, so the curve has no parameter range.
    const std::vector<Case> cases = {{7, {0, 0, 0, 0, 1, 1, 1, 2}},
                                     {6, {0, 0, 1, 1, 2, 2, 3}},
                                     {8, {0, 0, 0, 1, 1, 1, 1, 1, 2}},
                                     {2, {0, 0, 0, 0}},
                                     {2, std::vector<double>(30, 1.0)}};
    for (const Case &c : cases) {
        RSplineEntity spline(3, int(c.knots.size()), c.poles, 0, 0, {}, {});
        for (int i = 0; i < c.poles; ++i) {
            spline.m_controlPoints.append(gp_Pnt(i, i % 2, 0));
            spline.m_weights.append(1.0);
        }
        for (double knot : c.knots)
            spline.m_knots.append(knot);
        // The sink is kept here instead of calling Convert, so that after the throw the compound
        // can still be checked for stray edges.
        EdgeSink sink;
        EXPECT_THROW(spline.AddToCompound(sink.builder, sink.compound), Standard_ConstructionError)
            << c.poles << " poles, " << c.knots.size() << " knots";
        EXPECT_EQ(sink.Measures().edges, 0);
    }
}

TEST(DxfEntity, RationalSplineWeightsShapeTheCurve)
{
    // The quadratic rational Bézier with weights 1, cos 45°, 1 is a quarter circle.
    RSplineEntity quarter(2, 6, 3, 0, 0, {}, {});
    // The poles span a quarter of radius 2, whose length is 2 * pi / 2 = pi. If the weights were
    // ignored the curve would be a parabola of another length. 6 knots and 3 poles give the degree
    // of 2.
    quarter.m_controlPoints = {gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0), gp_Pnt(0, 2, 0)};
    quarter.m_weights = {1, std::sqrt(0.5), 1};
    quarter.m_knots = {0, 0, 0, 1, 1, 1};
    EXPECT_NEAR(Convert(quarter).length, Pi, 1e-9);
}

TEST(DxfEntity, MovesOfTextsAndClonesAreIndependent)
{
    RTextEntity text(1, 0, 0, 2, 0, 0, 2.5, 1, 0, 0, 0, "A", "STANDARD", 0.25);
    // Both points of the text must turn about the given centre, (1, 0) to (0, 1) and (2, 0) to (0,
    // 2), and the text's own angle grows by the same quarter turn.
    text.Rotate(gp_Pnt(0, 0, 0), Pi / 2);
    EXPECT_NEAR(text.m_insertionPoint.Y(), 1, 1e-12);
    EXPECT_NEAR(text.m_alignmentPoint.Y(), 2, 1e-12);
    EXPECT_NEAR(text.m_angle, 0.25 + Pi / 2, 1e-12);

    RLineEntity line(0, 0, 0, 1, 0, 0);
    // The clone comes back as a base pointer, so the cast below is needed to read its start point.
    // Moving it must leave the original line where it was.
    QSharedPointer<REntity> copy = line.Clone();
    copy->Translate(5, 5, 0);
    EXPECT_DOUBLE_EQ(line.m_start.X(), 0.0);
    EXPECT_DOUBLE_EQ(copy.staticCast<RLineEntity>()->m_start.X(), 5.0);
}
