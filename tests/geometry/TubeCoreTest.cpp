/*
 * Pins down what a tube core answers about its cross-section, and how those answers change with
 * the kind, the section or the body. RectangleCore sets kind, outline and sizes by hand and leaves
 * the body empty, while BuiltBody runs a TubeBuilder and takes the core it filled. The section
 * lies across the tube's Y axis, so a 2d point (x, y) stands for (x, z) in space. Many checks
 * compare curve handles, which are equal when they refer to the same curve object, to show that
 * wire, face data and profiles share their curves.
 */
#include "geometry/TubeCore.h"

#include "geometry/SectionOutlines.h"
#include "import/TubeBuilder.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <gp_Trsf2d.hxx>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Outline and sizes are separate settings: descriptions come from the size fields and face curves
// from the wire, so both are filled here. The outline is centred on the origin, which puts the top
// side of a 60 x 40 rectangle at z = 20 and its right side at x = 30.
CTubeCore RectangleCore(double p_width, double p_height, double p_radius)
{
    CTubeCore core;
    core.SetType(RectangleTube);
    core.SetOuterWire2d(MakeRectangleWire2d(p_width, p_height, p_radius).Normalized());
    core.SetSizeX(p_width);
    core.SetSizeZ(p_height);
    core.SetCornerRadius(p_radius);
    return core;
}

// Returns the core by value, so it outlives the local builder. A failed build is reported with
// EXPECT because ASSERT can't be used in a function that returns a value; the test then runs on
// with whatever core the builder holds.
CTubeCore BuiltBody(const std::function<bool(TubeBuilder &)> &p_build)
{
    TubeBuilder builder;
    EXPECT_TRUE(p_build(builder));
    return builder.m_tubeCore;
}

// The tolerance is an angle in radians, and opposite directions don't match. gp_Dir normalizes its
// arguments, so callers can write (1, 0, 1) for a 45 degree direction.
bool SameDirection(const gp_Dir &p_a, const gp_Dir &p_b)
{
    return p_a.IsEqual(p_b, 1e-9);
}

} // namespace

TEST(TubeCore, DefaultTubeDescribesItselfAsEmpty)
{
    const CTubeCore core;
    EXPECT_EQ(core.Type(), NoneTube);
    EXPECT_TRUE(core.Description().isEmpty());
    EXPECT_TRUE(core.Axis().Direction().IsEqual(gp_Dir(0, 1, 0), 0.0));
}

TEST(TubeCore, DescriptionsPerKind)
{
    CTubeCore core;
    core.SetType(RectangleTube);
    core.SetSizeX(60);
    core.SetSizeZ(40);
    core.SetCornerRadius(2);
    core.SetTubeLength(6000);
    EXPECT_EQ(core.Description(), QString::fromUtf8("  Rectangle Tube   60×40   R2×6000"));
    // The sizes set above stay in the core; the circle's text leaves out 60 and 40 and takes its R
    // from the corner radius.
    core.SetType(CircleTube);
    EXPECT_EQ(core.Description(), QString::fromUtf8("  Circle Tube   R2×6000"));
    core.SetType(HShapeTube);
    EXPECT_EQ(core.Description(), QString::fromUtf8("  H-shape Tube   60×40×6000"));
    core.SetType(PlaneTube);
    // A third has no finite decimal form, so this fixes the rounding to six significant digits.
    // SizeZ is still 40 but doesn't appear in a plane's text.
    core.SetSizeX(1.0 / 3.0);
    EXPECT_EQ(core.Description(), QString::fromUtf8("  Plane   0.333333×6000"));
    // A kind the core doesn't know must give an empty text, not the text of the kind set before.
    core.SetType(12345);
    EXPECT_TRUE(core.Description().isEmpty());
}

TEST(TubeCore, SymmetriesOfRectangles)
{
    gp_Ax1 axis;
    const CTubeCore square = RectangleCore(40, 40, 2);
    // The number counts the turns that map the section onto itself: 4 means steps of 360 / 4 = 90
    // degrees. The 40 x 20 section below only fits after 180 degrees, hence 2.
    EXPECT_EQ(square.RotationalSymmetry(), 4);
    ASSERT_TRUE(square.SymmetryAxis(axis));
    EXPECT_TRUE(SameDirection(axis.Direction(), gp_Dir(0, 0, 1)));
    const CTubeCore flat = RectangleCore(40, 20, 2);
    EXPECT_EQ(flat.RotationalSymmetry(), 2);
    EXPECT_TRUE(flat.SymmetryAxis(axis));
}

TEST(TubeCore, SymmetriesOfProfiles)
{
    gp_Ax1 axis;
    const CTubeCore equalAngle =
        BuiltBody([](TubeBuilder &b) { return b.BuildLTube(50, 50, 5, 45, 0); });
    ASSERT_TRUE(equalAngle.SymmetryAxis(axis));
    // With equal legs the mirror line is the diagonal between them. Legs of 50 and 40 below break
    // that symmetry, so no axis is found at all.
    EXPECT_TRUE(SameDirection(axis.Direction(), gp_Dir(1, 0, 1)));
    EXPECT_EQ(equalAngle.RotationalSymmetry(), 1);
    const CTubeCore unequalAngle =
        BuiltBody([](TubeBuilder &b) { return b.BuildLTube(50, 40, 5, 35, 0); });
    EXPECT_FALSE(unequalAngle.SymmetryAxis(axis));

    const CTubeCore beam =
        BuiltBody([](TubeBuilder &b) { return b.BuildHBeam(100, 10, 45, 80, 0); });
    ASSERT_TRUE(beam.SymmetryAxis(axis));
    // The mirror axis of a beam has to pass through the section's centre, so its location is
    // checked here and not its direction.
    EXPECT_NEAR(axis.Location().Distance(gp_Pnt(0, 0, 0)), 0, 1e-9);
    EXPECT_EQ(beam.RotationalSymmetry(), 2);

    const CTubeCore channel =
        BuiltBody([](TubeBuilder &b) { return b.BuildUTube(60, 40, 5, 35, 50, 35, 0, 0); });
    ASSERT_TRUE(channel.SymmetryAxis(axis));
    // A mirror line has no preferred sense, so either sign along Z is right. A channel mirrors
    // left to right but not top to bottom, which is why its rotational symmetry stays 1.
    EXPECT_TRUE(SameDirection(axis.Direction(), gp_Dir(0, 0, 1)) ||
                SameDirection(axis.Direction(), gp_Dir(0, 0, -1)));
    EXPECT_EQ(channel.RotationalSymmetry(), 1);

    // The section points of an obround are the ends of its straight sides.
    const CTubeCore obround =
        BuiltBody([](TubeBuilder &b) { return b.BuildObroundTube(120, 50, 4); });
    EXPECT_EQ(obround.RotationalSymmetry(), 2);
}

TEST(TubeCore, EmptyOuterSectionLeavesProfiles)
{
    CTubeCore core = RectangleCore(40, 20, 2);
    // Setting an empty wire clears the section but must not reach the profiles. They keep the
    // eight curves of the rounded rectangle, four sides and four corner arcs.
    core.SetOuterWire2d(CWire2d());
    EXPECT_TRUE(core.Wire2d().IsEmpty());
    EXPECT_EQ(core.OuterProfile().Wire2d().CurveCount(), 8);
    EXPECT_EQ(core.CutProfile().Wire2d().CurveCount(), 8);
}

TEST(TubeCore, RevolutionBodiesCutRadially)
{
    CTubeCore core;
    // No wire is set at all: the kind alone makes the outer and cut profiles circular about the
    // origin, while the inner profile stays as it was.
    core.SetType(RevolutionTube);
    EXPECT_TRUE(core.OuterProfile().IsCircular());
    EXPECT_TRUE(core.CutProfile().IsCircular());
    EXPECT_TRUE(core.OuterProfile().Center().IsEqual(gp_Pnt2d(0, 0), 0.0));
    EXPECT_FALSE(core.InnerProfile().IsCircular());
}

TEST(TubeCore, ResetEmptiesEveryProfile)
{
    CTubeCore core = BuiltBody([](TubeBuilder &b) { return b.BuildRoundTube(20, 2); });
    // Without an inner profile to begin with, the emptiness checks after Reset would pass without
    // proving anything.
    ASSERT_FALSE(core.InnerProfile().Wire2d().IsEmpty());
    // Builds the face data before the reset, so that Reset meets a core that has already derived
    // something from its section.
    core.FaceCurves();
    core.Reset();
    EXPECT_EQ(core.Type(), NoneTube);
    EXPECT_TRUE(core.Shape().IsNull());
    EXPECT_TRUE(core.OuterProfile().Wire2d().IsEmpty());
    EXPECT_TRUE(core.CutProfile().Wire2d().IsEmpty());
    EXPECT_TRUE(core.InnerProfile().Wire2d().IsEmpty());
    EXPECT_TRUE(core.InnerWire2d().IsEmpty());
    EXPECT_DOUBLE_EQ(core.CornerRadius(), 0);
}

TEST(TubeCore, FaceCurvesPerKind)
{
    const CTubeCore rectangle = RectangleCore(40, 20, 2);
    // For a rectangle the corner arcs count as faces too, so the run covers the whole outline
    // without a gap.
    EXPECT_EQ(rectangle.FaceCurveIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(rectangle.FaceCurves().curves.at(3), rectangle.Wire2d().curves.at(3));

    const CTubeCore beam =
        BuiltBody([](TubeBuilder &b) { return b.BuildHBeam(100, 10, 45, 80, 0); });
    ASSERT_EQ(beam.Wire2d().CurveCount(), 12);
    // Going round the H from the top flange face, curve 1 is the flange's end, curve 2 its
    // underside and curve 3 the web; curve 6 is the bottom flange face. The other half of the
    // outline adds no faces.
    EXPECT_EQ(beam.FaceCurveIndices(), (std::vector<int>{0, 3, 6}));

    const CTubeCore filleted =
        BuiltBody([](TubeBuilder &b) { return b.BuildHBeam(100, 10, 45, 80, 5); });
    ASSERT_EQ(filleted.Wire2d().CurveCount(), 16);
    // Each fillet adds a curve, so the web moves from index 3 to 4 and the bottom flange from 6 to
    // 8. The two fillets beside the web, 3 and 5, belong to the faces as well.
    EXPECT_EQ(filleted.FaceCurveIndices(), (std::vector<int>{0, 3, 4, 5, 8}));

    // Angle 50 x 40: the top leg (curve 0) and the right leg (curve 1) are the outer faces.
    const CTubeCore angle =
        BuiltBody([](TubeBuilder &b) { return b.BuildLTube(50, 40, 5, 35, 0); });
    const std::vector<int> angleFaces = angle.FaceCurveIndices();
    ASSERT_EQ(angleFaces.size(), 2u);
    for (int index : angleFaces)
        EXPECT_TRUE(angle.Wire2d().IsOuterFlatFace(index)) << index;

    // Channel: the web on top with the two outer leg faces beside it.
    const CTubeCore channel =
        BuiltBody([](TubeBuilder &b) { return b.BuildUTube(60, 40, 5, 35, 50, 35, 0, 0); });
    const std::vector<int> channelFaces = channel.FaceCurveIndices();
    ASSERT_EQ(channelFaces.size(), 3u);
    const CWire2d &section = channel.Wire2d();
    // The middle entry is the web because the indices follow the outline: leg, web, leg. The web
    // is straight, so its normal can be taken at any parameter.
    const gp_Dir webNormal = section.NormalAt(
        channelFaces[1], section.curves[size_t(channelFaces[1])]->FirstParameter());
    EXPECT_TRUE(SameDirection(webNormal, gp_Dir(0, 0, 1)));
}

TEST(TubeCore, FaceCurvesBuiltOnceAcrossThreads)
{
    const CTubeCore core = RectangleCore(60, 40, 3);
    // Sized before the threads start, so each thread writes its own slot and the vector never
    // reallocates under them. The index is captured by value because the loop goes on changing it.
    std::vector<std::shared_ptr<const CTubeFaceData>> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&core, &seen, i] { seen[i] = core.FaceData(); });
    // The joins come before the results are read; without them the loop below would race with the
    // writers.
    for (std::thread &thread : threads)
        thread.join();
    for (const auto &faces : seen) {
        // Compares the pointers, not the contents: eight equal copies would fail here.
        EXPECT_EQ(faces, seen.front());
        EXPECT_EQ(faces->curves.CurveCount(), 8);
    }
}

TEST(TubeCore, NewSectionRebuildsTheFaceData)
{
    CTubeCore core = RectangleCore(40, 20, 2);
    // Holding the shared pointer keeps this face data alive after the core has moved on to a new
    // section.
    const std::shared_ptr<const CTubeFaceData> before = core.FaceData();
    ASSERT_EQ(before->curves.CurveCount(), 8);

    // Sharp corners: four sides, four faces.
    core.SetOuterWire2d(MakeRectangleWire2d(40, 20, 0).Normalized());
    EXPECT_EQ(core.FaceCurves().CurveCount(), 4);
    EXPECT_EQ(core.FaceCurveIndices(), (std::vector<int>{0, 1, 2, 3}));
    // What a reader took stays as it was.
    EXPECT_EQ(before->curves.CurveCount(), 8);
    EXPECT_EQ(before->indices.size(), 8u);

    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(5, 0, 3));
    // Taken again after the section change, since the data held in before still describes the
    // rounded outline.
    const std::shared_ptr<const CTubeFaceData> unshifted = core.FaceData();
    const gp_Pnt2d start = unshifted->curves.curves.front()->Value(
        unshifted->curves.curves.front()->FirstParameter());
    core.Transform(shift);
    // The tolerance of zero demands that the held curve hasn't moved at all. Transform must
    // therefore give the core new curves and not shift the existing ones in place, or readers
    // holding older data would see them move.
    EXPECT_TRUE(unshifted->curves.curves.front()
                    ->Value(unshifted->curves.curves.front()->FirstParameter())
                    .IsEqual(start, 0.0));
    EXPECT_EQ(core.FaceCurves().curves.front(), core.Wire2d().curves.front());
}

TEST(TubeCore, SectionsTooSmallForTheirKindHaveNoFaces)
{
    // Looking up legs or a web by position would run past the end of such short wires: the sharp
    // rectangle has 4 curves where a plain beam has 12. The answer has to be an empty face list.
    const struct
    {
        int type;
        CWire2d section;
    } cases[] = {
        {LShapeTube, CWire2d()},
        {LShapeTube, MakeCircleWire2d(10)},
        {UShapeTube, CWire2d()},
        {UShapeTube, MakeCircleWire2d(10)},
        {HShapeTube, CWire2d()},
        {HShapeTube, MakeRectangleWire2d(40, 20, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        CTubeCore core;
        core.SetType(c.type);
        core.SetOuterWire2d(c.section);
        EXPECT_TRUE(core.FaceCurveIndices().empty());
        EXPECT_TRUE(core.FaceCurves().IsEmpty());
    }
}

TEST(TubeCore, EmptySectionHasNoRotationalSymmetry)
{
    CTubeCore core;
    core.SetType(OthersTube);
    // With no section the answer is 1, a full turn, and not 0, so it can still be used as a
    // divisor of 360 degrees.
    EXPECT_EQ(core.RotationalSymmetry(), 1);
}

TEST(TubeCore, SquareChamferRules)
{
    CTubeCore round = BuiltBody([](TubeBuilder &b) { return b.BuildRoundTube(20, 2); });
    // A round tube has no corners to chamfer, so the request leaves the value at 0.
    round.SetSquareChamfer(5);
    EXPECT_DOUBLE_EQ(round.SquareChamfer(), 0);

    CTubeCore rectangle = RectangleCore(60, 40, 10);
    rectangle.SetSquareChamfer(0);
    EXPECT_DOUBLE_EQ(rectangle.SquareChamfer(), 0);
    EXPECT_FALSE(rectangle.HasSquareChamfer());

    // The value is stored, but a chamfer no larger than the corner radius of 10 adds nothing
    // beyond the rounding, so the core doesn't count as chamfered.
    rectangle.SetSquareChamfer(10);
    EXPECT_DOUBLE_EQ(rectangle.SquareChamfer(), 10);
    EXPECT_FALSE(rectangle.HasSquareChamfer());

    rectangle.SetSquareChamfer(1);
    // The requested 1 is raised to a minimum. The expected value equals 10 - 10 / sqrt(2) + 0.01 =
    // 2.928932 + 0.01 for the corner radius of 10.
    EXPECT_NEAR(rectangle.SquareChamfer(), 2.938932, 1e-6);
    EXPECT_TRUE(rectangle.HasSquareChamfer());
}

TEST(TubeCore, SquareChamferTurnsNormalAcrossCorners)
{
    CTubeCore rectangle = RectangleCore(60, 40, 2);
    rectangle.SetSquareChamfer(8);
    ASSERT_TRUE(rectangle.HasSquareChamfer());
    const CSectionProfile &cut = rectangle.CutProfile();
    // Flat outside the zones, in between inside them.
    EXPECT_TRUE(SameDirection(cut.NormalAtPoint(gp_Pnt2d(0, 20), -1), gp_Dir(0, 0, 1)));
    // Measured 8 back from the corner at x = 30, the zone begins at x = 22, so 21 still has the
    // top's own normal. The point at 26 lies inside the zone, yet before x = 28, where the corner
    // arc of radius 2 starts.
    EXPECT_TRUE(SameDirection(cut.NormalAtPoint(gp_Pnt2d(21, 20), -1), gp_Dir(0, 0, 1)));
    EXPECT_TRUE(SameDirection(cut.NormalAtPoint(gp_Pnt2d(30, 0), -1), gp_Dir(1, 0, 0)));
    const gp_Dir inZone = cut.NormalAtPoint(gp_Pnt2d(26, 20), -1);
    EXPECT_GT(inZone.X(), 0.05);
    EXPECT_GT(inZone.Z(), 0.05);
    // The outer profile keeps the faces' own normals there.
    EXPECT_TRUE(SameDirection(rectangle.OuterProfile().NormalAtPoint(gp_Pnt2d(26, 20), -1),
                              gp_Dir(0, 0, 1)));
}

TEST(TubeCore, BeamCutProfileTiltsTowardsFlanges)
{
    const CTubeCore beam =
        BuiltBody([](TubeBuilder &b) { return b.BuildHBeam(100, 10, 45, 80, 0); });
    const CSectionProfile &cut = beam.CutProfile();
    const opencascade::handle<Geom2d_Curve> &web = beam.Wire2d().curves.at(3);
    const gp_Pnt2d top = web->Value(web->FirstParameter());
    // Where the web meets the top flange, the cut normal lies halfway between the web's (1, 0, 0)
    // and the flange underside's (0, 0, -1). The lower end mirrors this with (1, 0, 1).
    const gp_Dir atTop = cut.NormalAt(3, web->FirstParameter());
    EXPECT_TRUE(SameDirection(atTop, gp_Dir(1, 0, -1))) << top.X() << " " << top.Y();
    // The middle is 40 mm from either flange, beyond both 20 mm zones, so the web's own normal
    // returns.
    const double middle = (web->FirstParameter() + web->LastParameter()) / 2;
    EXPECT_TRUE(SameDirection(cut.NormalAt(3, middle), beam.Wire2d().NormalAt(3, middle)));
    EXPECT_TRUE(SameDirection(cut.NormalAt(3, web->LastParameter()), gp_Dir(1, 0, 1)));
}

TEST(TubeCore, BeamSectionWithoutRoomForAFlangeZoneIsRefused)
{
    CTubeCore beam = BuiltBody([](TubeBuilder &b) { return b.BuildHBeam(100, 10, 45, 80, 0); });
    // A copy, because the beam's own wire is replaced further down and both factors have to scale
    // the section as built.
    const CWire2d built = beam.Wire2d();
    const auto scaled = [&built](double p_factor) {
        gp_Trsf2d scale;
        scale.SetScale(gp_Pnt2d(0, 0), p_factor);
        return built.TransformedCurves(scale);
    };
    // The web of 80 mm becomes 16 mm, shorter than the 20 mm zone of a flange.
    EXPECT_FALSE(beam.SetOuterWire2d(scaled(0.2)));
    // A refused section must leave wire, face curves and cut profile as they were, so all three
    // are checked against the built web.
    EXPECT_EQ(beam.Wire2d().curves.at(3), built.curves.at(3));
    EXPECT_EQ(beam.FaceCurves().curves.at(1), built.curves.at(3));
    const opencascade::handle<Geom2d_Curve> &web = built.curves.at(3);
    EXPECT_TRUE(
        SameDirection(beam.CutProfile().NormalAt(3, web->FirstParameter()), gp_Dir(1, 0, -1)));
    // A web of 24 mm holds each zone.
    EXPECT_TRUE(beam.SetOuterWire2d(scaled(0.3)));
    EXPECT_NE(beam.Wire2d().curves.at(3), built.curves.at(3));
}

TEST(TubeCore, TransformMovesBodyAndSections)
{
    CTubeCore core = BuiltBody([](TubeBuilder &b) { return b.BuildRectTube(60, 40, 3, 2); });
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(5, 0, 3));
    core.Transform(shift);
    Bnd_Box box;
    // Triangulation and shape tolerances are switched off so that the box fits the exact geometry.
    // The expected corners are -30 + 5 = -25 and 20 + 3 = 23.
    BRepBndLib::AddOptimal(core.Shape(), box, false, false);
    EXPECT_NEAR(box.CornerMin().X(), -25, 1e-6);
    EXPECT_NEAR(box.CornerMax().Z(), 23, 1e-6);
    const opencascade::handle<Geom2d_Curve> &top = core.Wire2d().curves.front();
    const gp_Pnt2d middle = top->Value((top->FirstParameter() + top->LastParameter()) / 2);
    // The middle of the top side moves from (0, 20) to (5, 23): the shift along Z acts on the
    // section's second coordinate.
    EXPECT_TRUE(middle.IsEqual(gp_Pnt2d(5, 23), 1e-9));
    EXPECT_TRUE(core.Wire2d().IsClockwise());
    // Face data and inner profile must refer to the moved curves, not to those from before the
    // transform.
    EXPECT_EQ(core.FaceCurves().curves.front(), top);
    EXPECT_EQ(core.InnerProfile().Wire2d().curves.front(), core.InnerWire2d().curves.front());
    EXPECT_DOUBLE_EQ(core.SizeX(), 60);
}

TEST(TubeCore, CopiesShareFaceData)
{
    const CTubeCore core = RectangleCore(60, 40, 3);
    // Face data is built on first use, so it is asked for here to give the copies something to
    // share.
    core.FaceCurves();
    const CTubeCore copy(core);
    EXPECT_EQ(copy.FaceCurves().curves.front(), core.FaceCurves().curves.front());
    CTubeCore assigned;
    assigned = core;
    EXPECT_EQ(assigned.Type(), RectangleTube);
    EXPECT_EQ(assigned.FaceCurveIndices().size(), 8u);
}
