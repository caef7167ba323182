/*
 * Checks the calculations that find where a tube's section really sits, and about which point it
 * turns, from heights touched by a probing head. The probe planners are built from a known section
 * and a nominal axis position, give targets, take the measured heights in the same order, and only
 * then yield a centre or a shift. MeasureHeight plays the machine for a section with a known
 * shift, so the tests can demand that shift back. Refused calculations must leave their output
 * arguments as they were. In axis positions, indices 0, 1, 2 and 4 are X, Y, Z and B, with B in
 * radians.
 */
#include "geometry/CenterSeekSection.h"
#include "geometry/DeformProbePlan.h"
#include "geometry/FaceProbe.h"
#include "geometry/RotateCenterSolver.h"
#include "geometry/SeekCenterPlanner.h"

#include "geometry/SectionOutlines.h"
#include "geometry/TubeCore.h"

#include <Geom2d_Line.hxx>
#include <gp_Trsf2d.hxx>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

CTubeCore Tube(int p_type, const CWire2d &p_section, double p_width, double p_height,
               double p_radius)
{
    CTubeCore core;
    core.SetType(p_type);
    core.SetOuterWire2d(p_section);
    core.SetSizeX(p_width);
    core.SetSizeZ(p_height);
    core.SetCornerRadius(p_radius);
    return core;
}

CTubeCore Rectangle(double p_width, double p_height, double p_radius)
{
    return Tube(RectangleTube, MakeRectangleWire2d(p_width, p_height, p_radius).Normalized(),
                p_width, p_height, p_radius);
}

CTubeCore RoundTube(double p_radius)
{
    return Tube(CircleTube, MakeCircleWire2d(p_radius).Normalized(), 2 * p_radius, 2 * p_radius,
                p_radius);
}

CAxisCoord Origin()
{
    // The values differ and B is not zero, so an X taken for a Z, or an absolute B taken for a
    // turn, shows up in the results.
    CAxisCoord origin;
    origin.values = {400, 1000, -50, 3, 0.4, 5};
    return origin;
}

// The machine: the B axis turns the tube about the point (centreX, centreZ);
// the tube's section origin sits at `offset` from that point when B equals the
// origin's B.  The head drops along a vertical line and stops on the highest
// point of the real section.  Turning by B about +Y turns the section
// clockwise as seen with X right and Z up.
double MeasureHeight(const CTubeCore &p_core, double p_centreX, double p_centreZ,
                     const gp_XY &p_offset, double p_turn, double p_headX)
{
    gp_Trsf2d place;
    place.SetTranslation(gp_Vec2d(p_centreX + p_offset.X(), p_centreZ + p_offset.Y()));
    gp_Trsf2d turn;
    turn.SetRotation(gp_Pnt2d(p_centreX, p_centreZ), -p_turn);
    // The product applies `place` first and `turn` second, so the shift swings round with the
    // tube. A positive B is clockwise while gp_Trsf2d counts counterclockwise, hence the minus
    // above: a turn of -pi/2 brings the right face to the top.
    const CWire2d real = p_core.Wire2d().TransformedCurves(turn * place);
    const std::vector<gp_Pnt2d> hits =
        real.Intersect(new Geom2d_Line(gp_Pnt2d(p_headX, 0), gp_Dir2d(0, 1)));
    // EXPECT only records a miss; the function still goes on and returns -1e9.
    EXPECT_FALSE(hits.empty());
    double highest = -1e9;
    for (const gp_Pnt2d &hit : hits)
        highest = std::max(highest, hit.Y());
    return highest;
}

} // namespace

TEST(SectionMeasurement, RectangleSeekProbesTurnEachFaceUp)
{
    const CTubeCore core = Rectangle(60, 40, 3);
    const CSeekCenterPlanner planner(Origin(), gp::OY(), &core);
    ASSERT_EQ(planner.Probes().size(), 4u);
    std::vector<double> turns;
    for (const SeekProbe &probe : planner.Probes())
        turns.push_back(probe.target[4] - Origin()[4]);
    // Top, right, bottom, left.
    EXPECT_NEAR(turns[0], 0, 1e-12);
    EXPECT_NEAR(turns[1], -M_PI / 2, 1e-12);
    // Half a turn reaches the same position from either side, so the sign is left open.
    EXPECT_NEAR(std::abs(turns[2]), M_PI, 1e-12);
    EXPECT_NEAR(turns[3], M_PI / 2, 1e-12);
    for (const SeekProbe &probe : planner.Probes()) {
        // The midpoint of each face of a centred rectangle comes to lie straight above the turning
        // centre, so X stays at the origin's value.
        EXPECT_NEAR(probe.target[0], Origin()[0], 1e-9);
        EXPECT_DOUBLE_EQ(probe.target[3], 3);
        EXPECT_DOUBLE_EQ(probe.target[5], 5);
    }
    const std::vector<CAxisCoord> targets = planner.ProbeTargets(1234);
    ASSERT_EQ(targets.size(), 4u);
    // The argument replaces Y as an absolute position here; CDeformProbePlan and CFaceProbe add
    // theirs to the origin's Y instead.
    EXPECT_DOUBLE_EQ(targets[2][1], 1234);
}

TEST(SectionMeasurement, SeekCentreFindsShiftedSection)
{
    const CTubeCore core = Rectangle(60, 40, 3);
    CSeekCenterPlanner planner(Origin(), gp::OY(), &core);
    const gp_XY offset(1.25, -0.8);
    std::vector<double> heights;
    for (const SeekProbe &probe : planner.Probes())
        heights.push_back(MeasureHeight(core, Origin()[0], Origin()[2], offset,
                                        probe.target[4] - Origin()[4], probe.target[0]));
    // The heights are matched to the probes by position. Above the origin's Z of -50 they are 19.2
    // for the top, 31.25 for the right, 20.8 for the bottom and 28.75 for the left face. Half of
    // right minus left is 1.25 and half of top minus bottom is -0.8, which is the shift.
    planner.SetMeasuredZ(heights);

    CAxisCoord origin;
    origin.values = {-1, -1, -1, -1, -1, -1};
    gp_Ax1 rotateAxis;
    ASSERT_TRUE(planner.ComputeCenter(origin, rotateAxis));
    EXPECT_NEAR(origin[0], Origin()[0] + offset.X(), 1e-9);
    EXPECT_NEAR(origin[2], Origin()[2] + offset.Y(), 1e-9);
    EXPECT_DOUBLE_EQ(origin[1], Origin()[1]);
    EXPECT_DOUBLE_EQ(origin[4], Origin()[4]);
    // The seek determines X, Y, Z and B; entry 3 keeps what the caller put in.
    EXPECT_DOUBLE_EQ(origin[3], -1);
    // The axis is given in the section's own coordinates: the section moved by the offset away
    // from the turning centre, so seen from the section the centre lies at the negated offset.
    EXPECT_TRUE(rotateAxis.Location().IsEqual(gp_Pnt(-offset.X(), 0, -offset.Y()), 1e-9));
    EXPECT_TRUE(rotateAxis.Direction().IsEqual(gp_Dir(0, 1, 0), 0.0));
}

// A circle has no faces to choose from, yet probing and solving must give the same result as for
// the rectangle. ComputeCenter puts the negated shift into the axis, while FourProbeCenter returns
// the shift itself.
TEST(SectionMeasurement, RoundSeekCentreFindsShiftedSection)
{
    const CTubeCore core = RoundTube(20);
    CSeekCenterPlanner planner(Origin(), gp::OY(), &core);
    ASSERT_EQ(planner.Probes().size(), 4u);
    const gp_XY offset(1.25, -0.8);
    std::vector<double> heights;
    for (const SeekProbe &probe : planner.Probes())
        heights.push_back(MeasureHeight(core, Origin()[0], Origin()[2], offset,
                                        probe.target[4] - Origin()[4], probe.target[0]));
    planner.SetMeasuredZ(heights);

    CAxisCoord origin;
    gp_Ax1 rotateAxis;
    ASSERT_TRUE(planner.ComputeCenter(origin, rotateAxis));
    EXPECT_NEAR(origin[0], Origin()[0] + offset.X(), 1e-9);
    EXPECT_NEAR(origin[2], Origin()[2] + offset.Y(), 1e-9);
    EXPECT_TRUE(rotateAxis.Location().IsEqual(gp_Pnt(-offset.X(), 0, -offset.Y()), 1e-9));

    // The four-probe shortcut gives the shift of the section, both signs.
    const gp_XY shortcut = planner.FourProbeCenter();
    EXPECT_NEAR(shortcut.X(), offset.X(), 1e-9);
    EXPECT_NEAR(shortcut.Y(), offset.Y(), 1e-9);
}

TEST(SectionMeasurement, SeekCentreRefusals)
{
    const CTubeCore core = Rectangle(60, 40, 3);
    CSeekCenterPlanner planner(Origin(), gp::OY(), &core);
    try {
        planner.SetMeasuredZ({1, 2, 3});
        FAIL() << "three heights for four probes";
    } catch (const std::exception &error) {
        EXPECT_STREQ(error.what(), "Fast Origin Seek Z List Error");
    }

    // Sides of 0.8 mm are not probed: only the two parallel long faces remain.
    const CTubeCore thin = Rectangle(60, 1.2, 0.2);
    CSeekCenterPlanner parallel(Origin(), gp::OY(), &thin);
    ASSERT_EQ(parallel.Probes().size(), 2u);
    parallel.SetMeasuredZ({0.6, 0.6});
    CAxisCoord origin;
    origin.values = {7, 7, 7, 7, 7, 7};
    gp_Ax1 axis(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0));
    // Two parallel faces tell how far the section moved across them but nothing about a slide
    // along them, so no centre can be given, and both outputs keep their values.
    EXPECT_FALSE(parallel.ComputeCenter(origin, axis));
    EXPECT_DOUBLE_EQ(origin[0], 7);
    EXPECT_TRUE(axis.Location().IsEqual(gp_Pnt(1, 2, 3), 0.0));
}

TEST(SectionMeasurement, RoundTubeProbesAQuarterTurnApart)
{
    const CTubeCore core = RoundTube(20);
    CSeekCenterPlanner planner(Origin(), gp::OY(), &core);
    ASSERT_EQ(planner.Probes().size(), 4u);
    const double firstTurn = CSeekCenterPlanner(Origin(), gp::OY(), &core).Probes()[0].target[4];
    for (size_t k = 0; k < 4; ++k) {
        const double b = planner.Probes()[k].target[4];
        EXPECT_GE(b, 0.0);
        EXPECT_LT(b, 2 * M_PI);
        // Each probe lies a quarter turn before the last, with B wrapped into the range from 0 up
        // to 2 pi. A first B of 0.4 would be followed by about 5.11, 3.54 and 1.97.
        double expected = firstTurn - k * M_PI / 2;
        while (expected < 0)
            expected += 2 * M_PI;
        EXPECT_NEAR(b, expected, 1e-12);
    }
    // Heights of a section shifted by (x, z), probed every quarter turn, give
    // the shift back through the four-probe centre.
    const gp_XY offset(0.7, -0.3);
    std::vector<double> heights;
    // The head stays above the turning centre and so touches a shifted circle beside its summit:
    // with a sideways shift s the contact lies sqrt(400 - s * s) above the circle's centre, not
    // 20. Opposite probes share that root, and it drops out of their difference.
    for (const SeekProbe &probe : planner.Probes())
        heights.push_back(MeasureHeight(core, 0, 0, offset, probe.target[4] - Origin()[4], 0));
    planner.SetMeasuredZ(heights);
    const gp_XY centre = planner.FourProbeCenter();
    EXPECT_NEAR(std::hypot(centre.X(), centre.Y()), std::hypot(offset.X(), offset.Y()), 0.02);
}

TEST(SectionMeasurement, DeformationFromShiftedSection)
{
    const CTubeCore core = Rectangle(60, 40, 3);
    CDeformProbePlan plan(&core, Origin(), gp_XY(0, 0));
    ASSERT_EQ(plan.Probes().size(), 4u);
    EXPECT_TRUE(plan.ProbePoints()[0].IsEqual(gp_Pnt(0, 0, 20), 1e-9));

    // Unchanged section: every face where it was planned.
    std::vector<double> planned;
    for (const DeformProbe &probe : plan.Probes())
        planned.push_back(probe.target[2]);
    ASSERT_TRUE(plan.SetMeasured(planned));
    EXPECT_TRUE(SolveDeformation(plan).IsEqual(gp_XY(0, 0), 1e-12));

    const gp_XY deform(0.35, -0.2);
    std::vector<double> measured;
    for (const DeformProbe &probe : plan.Probes())
        measured.push_back(MeasureHeight(core, Origin()[0], Origin()[2], deform,
                                         probe.target[4] - Origin()[4], probe.target[0]));
    // The shift moves the top face from -30 to -30.2 and the right face, once turned up, from -20
    // to -19.65; the deviations from the planned heights carry the deformation.
    ASSERT_TRUE(plan.SetMeasured(measured));
    EXPECT_TRUE(SolveDeformation(plan).IsEqual(deform, 1e-9));

    // One measured face alone fixes nothing.
    std::vector<double> single(4, DeformProbe::NotMeasured);
    single[1] = measured[1];
    ASSERT_TRUE(plan.SetMeasured(single));
    // A single height could fix the shift across the right face only, so the solver returns
    // exactly zero rather than half an answer.
    EXPECT_TRUE(SolveDeformation(plan).IsEqual(gp_XY(0, 0), 0.0));
    // A wrong count is refused with false, where CSeekCenterPlanner throws, and the earlier
    // measurements stay in place.
    EXPECT_FALSE(plan.SetMeasured({1, 2}));
    EXPECT_DOUBLE_EQ(plan.Probes()[1].measured, measured[1]);
}

TEST(SectionMeasurement, DeformationPlanTakesXFromDeformedSection)
{
    const CTubeCore core = Rectangle(60, 40, 3);
    const CDeformProbePlan undeformed(&core, Origin(), gp_XY(0, 0));
    const CDeformProbePlan deformed(&core, Origin(), gp_XY(2, 1));
    // Top face: X shifts by the deformation's x, Z stays as planned.
    EXPECT_NEAR(deformed.Probes()[0].target[0] - undeformed.Probes()[0].target[0], 2, 1e-12);
    EXPECT_NEAR(deformed.Probes()[0].target[2], undeformed.Probes()[0].target[2], 1e-12);
    const std::vector<CAxisCoord> targets = deformed.ProbeTargets(25);
    EXPECT_DOUBLE_EQ(targets[0][1], Origin()[1] + 25);
}

TEST(SectionMeasurement, FourPointDeformationOfRoundTube)
{
    const CTubeCore core = RoundTube(20);
    CDeformProbePlan plan(&core, Origin(), gp_XY(0, 0));
    ASSERT_EQ(plan.Probes().size(), 4u);
    ASSERT_TRUE(plan.SetMeasured({1, 3, 2, 1}));
    EXPECT_TRUE(FourPointDeformation(plan).IsEqual(gp_XY(1, 0.5), 0.0));
}

TEST(SectionMeasurement, FaceProbeFoldsDeviationIntoDeformation)
{
    const CTubeCore core = Rectangle(60, 40, 3);
    CFaceProbe top;
    ASSERT_TRUE(top.Init(&core, Origin(), gp_XY(0.1, 0.2), 0));
    EXPECT_NEAR(top.FaceAngle(), 0, 1e-15);
    CAxisCoord measured = top.Target();
    measured[0] += 0.5;
    measured[2] -= 0.25;
    // The 9s must be overwritten, not added to: the result is the deformation given to Init plus
    // the deviation, 0.1 + 0.5 and 0.2 - 0.25.
    gp_XY deform(9, 9);
    ASSERT_TRUE(top.UpdateDeform(measured, deform));
    EXPECT_TRUE(deform.IsEqual(gp_XY(0.6, -0.05), 1e-12));

    // The right face is probed a quarter turn back: a section shifted along +X
    // shows up as a higher face.
    CFaceProbe right;
    // The last argument is a curve index into the outline, where sides and corner arcs alternate:
    // 0 is the top, 1 a corner and 2 the right side.
    ASSERT_TRUE(right.Init(&core, Origin(), gp_XY(0, 0), 2));
    ASSERT_NEAR(right.FaceAngle(), -M_PI / 2, 1e-12);
    measured = right.Target();
    measured[2] += 0.4;
    ASSERT_TRUE(right.UpdateDeform(measured, deform));
    EXPECT_TRUE(deform.IsEqual(gp_XY(0.4, 0), 1e-12));
    EXPECT_DOUBLE_EQ(right.ProbeTarget(10)[1], Origin()[1] + 10);

    CFaceProbe arc;
    // Init takes a straight curve and refuses the arc at index 1. The outline has eight curves, so
    // the indices end at 7, and 8 and -1 are out of range.
    EXPECT_FALSE(arc.Init(&core, Origin(), gp_XY(0, 0), 1));
    EXPECT_FALSE(arc.Init(&core, Origin(), gp_XY(0, 0), 8));
    EXPECT_FALSE(arc.Init(&core, Origin(), gp_XY(0, 0), -1));
}

TEST(SectionMeasurement, RotationCentreFromTwoMeasurements)
{
    const CTubeCore core = Rectangle(60, 40, 3);
    CRotateCenterSolver solver;
    ASSERT_TRUE(solver.Init(&core));
    // The reference face is the bottom: half a turn from the top.
    EXPECT_NEAR(std::abs(solver.SectionAngle()), M_PI, 1e-12);

    // Measurement 1 touches the top face's midpoint Q1; the tube then turns
    // by -angle about its rotation centre c, and measurement 2 touches Q2.
    const gp_XY q1(0, 20);
    const gp_XY q2(0, -20);
    const gp_XY sectionOrigin(350, -40);
    const gp_XY centre(1.5, -0.7);
    gp_Trsf2d turn;
    turn.SetRotation(gp_Pnt2d(0, 0), -solver.SectionAngle());
    const gp_XY p1 = sectionOrigin + q1;
    // This is where the bottom midpoint lands: relative to the centre it is (-1.5, -19.3), half a
    // turn makes that (1.5, 19.3), and p2 becomes (353, -21.4). With p1 at (350, -20) the contacts
    // differ by (3, -1.4), twice the centre.
    const gp_XY p2 = sectionOrigin + centre + (q2 - centre).Multiplied(turn.VectorialPart());
    CAxisCoord m1;
    m1.values = {p1.X(), 900, p1.Y(), 0, 0.3, 0};
    CAxisCoord m2;
    m2.values = {p2.X(), 900, p2.Y(), 0, 0.3 + M_PI, 0};
    solver.SetMeasurement1(m1, 1);
    solver.SetMeasurement2(m2, 1);

    gp_Ax1 axis;
    ASSERT_TRUE(solver.ComputeRotateCenter(axis));
    EXPECT_TRUE(axis.Location().IsEqual(gp_Pnt(centre.X(), 0, centre.Y()), 1e-9));
    EXPECT_TRUE(axis.Direction().IsEqual(gp_Dir(0, 1, 0), 0.0));

    CAxisCoord origin;
    origin.values = {0, 0, 0, 8, 0, 8};
    solver.ComputeSeekOriginOffset(origin);
    // The first contact lies 20 above the section origin, so Z is -20 - 20 = -40. Y and B are
    // those of the first measurement, and entry 3 is left alone.
    EXPECT_NEAR(origin[0], sectionOrigin.X(), 1e-12);
    EXPECT_NEAR(origin[2], sectionOrigin.Y(), 1e-12);
    EXPECT_DOUBLE_EQ(origin[1], 900);
    EXPECT_DOUBLE_EQ(origin[4], 0.3);
    EXPECT_DOUBLE_EQ(origin[3], 8);
}

TEST(SectionMeasurement, CentreSeekRecordAsTheCommandsFillIt)
{
    // The same turn as above, written into the record by hand: the edge
    // measurements carry X, Y, Z, B in radians and the seek result.
    const CTubeCore core = Rectangle(60, 40, 3);
    CenterSeekSection section;
    ASSERT_TRUE(InitCenterSeekSection(section, &core));
    const gp_XY sectionOrigin(350, -40);
    const gp_XY centre(1.5, -0.7);
    const gp_XY p1 = sectionOrigin + gp_XY(0, 20);
    gp_Trsf2d turn;
    // faceAngle was set by InitCenterSeekSection, so the second contact can only be worked out
    // after that call.
    turn.SetRotation(gp_Pnt2d(0, 0), -section.faceAngle);
    const gp_XY p2 =
        sectionOrigin + centre + (gp_XY(0, -20) - centre).Multiplied(turn.VectorialPart());
    section.measurement1 = {p1.X(), 900, p1.Y(), 0.3, 60};
    section.measurement2 = {p2.X(), 900, p2.Y(), 0.3 + M_PI, 60};

    gp_Ax1 axis;
    ASSERT_TRUE(ComputeRotateCenter(section, axis));
    EXPECT_TRUE(axis.Location().IsEqual(gp_Pnt(centre.X(), 0, centre.Y()), 1e-9));
    CAxisCoord origin;
    origin.values = {0, 0, 0, 8, 0, 8};
    ASSERT_TRUE(ComputeSeekOriginOffset(section, origin));
    EXPECT_NEAR(origin[0], sectionOrigin.X(), 1e-12);
    EXPECT_NEAR(origin[2], sectionOrigin.Y(), 1e-12);
    EXPECT_DOUBLE_EQ(origin[1], 900);
    EXPECT_DOUBLE_EQ(origin[4], 0.3);
}

TEST(SectionMeasurement, FailedSetUpComputesNothing)
{
    // A solver never set up, one set up on a default tube and one on a
    // revolution body without a section: nothing to compute, outputs kept.
    CTubeCore revolution;
    revolution.SetType(RevolutionTube);
    const CTubeCore none;
    CRotateCenterSolver never;
    CRotateCenterSolver onNone;
    EXPECT_FALSE(onNone.Init(&none));
    CRotateCenterSolver onRevolution;
    EXPECT_FALSE(onRevolution.Init(&revolution));
    for (CRotateCenterSolver *solver : {&never, &onNone, &onRevolution}) {
        CAxisCoord measured;
        measured.values = {1, 2, 3, 4, 5, 6};
        solver->SetMeasurement1(measured, 1);
        solver->SetMeasurement2(measured, 1);
        gp_Ax1 axis(gp_Pnt(4, 5, 6), gp_Dir(1, 0, 0));
        EXPECT_FALSE(solver->ComputeRotateCenter(axis));
        EXPECT_TRUE(axis.Location().IsEqual(gp_Pnt(4, 5, 6), 0.0));
        CAxisCoord origin;
        origin.values = {9, 9, 9, 9, 9, 9};
        EXPECT_FALSE(solver->ComputeSeekOriginOffset(origin));
        EXPECT_EQ(origin.values, (std::array<double, 6>{9, 9, 9, 9, 9, 9}));
    }

    // The edge-seek origin rule fills the record without choosing a face.
    const CTubeCore rectangle = Rectangle(60, 40, 3);
    CenterSeekSection section;
    section.section = rectangle.Wire2d();
    // The record keeps a plain pointer, so the tube has to outlive it.
    section.core = &rectangle;
    gp_Ax1 axis(gp_Pnt(4, 5, 6), gp_Dir(1, 0, 0));
    EXPECT_FALSE(ComputeRotateCenter(section, axis));
    CAxisCoord origin;
    EXPECT_FALSE(ComputeSeekOriginOffset(section, origin));
    // The first face is enough for the origin, as its height above the centre is known: 30 - 20 =
    // 10. The rotation centre needs more than that and is still refused below.
    section.firstCurve = section.section.curves.front();
    section.measurement1 = {100, 200, 30, 0.5, 1};
    ASSERT_TRUE(ComputeSeekOriginOffset(section, origin));
    EXPECT_NEAR(origin[2], 10, 1e-12); // the top face lies 20 above the centre
    EXPECT_FALSE(ComputeRotateCenter(section, axis));
}

TEST(SectionMeasurement, RotationCentreNeedsATurn)
{
    // A section whose longest outer face beside the first points up: no turn.
    const CTubeCore core =
        Tube(OthersTube, MakeRectangleWire2d(60, 40, 0).Normalized().StartingAt(2), 60, 40, 0);
    CRotateCenterSolver solver;
    // Without a turn the rotation centre cancels out: centre + (q2 - centre) is just q2 wherever
    // the centre lies, so two contacts cannot reveal it.
    EXPECT_FALSE(solver.Init(&core));
    EXPECT_NEAR(solver.SectionAngle(), 0, 1e-12);
    gp_Ax1 axis(gp_Pnt(4, 5, 6), gp_Dir(1, 0, 0));
    EXPECT_FALSE(solver.ComputeRotateCenter(axis));
    EXPECT_TRUE(axis.Location().IsEqual(gp_Pnt(4, 5, 6), 0.0));

    CRotateCenterSolver round;
    const CTubeCore roundCore = RoundTube(20);
    EXPECT_TRUE(round.Init(&roundCore));
    EXPECT_DOUBLE_EQ(round.SectionAngle(), -M_PI / 2);
}
