// Recognition of tube bodies in IGES parts made by an independent producer
// (tests/data/import/iges/make_iges_parts.tcl): the sizes expected below are
// the ones that script models.

#include "IgesTestSupport.h"

#include "geometry/TubeCore.h"
#include "import/ConvexHull2d.h"
#include "import/IgesShapeExchange.h"
#include "import/IgesTubeRecognizer.h"
#include "import/OutlineTracer.h"
#include "import/TubeSectionRecognition.h"
#include "ShapeMeasures.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <cmath>

using iges_test::PartPath;

namespace {

// One row of the table: the part to read, the two arguments that steer RecognizeTubeCore, and what
// the core must then report. Rows are filled by position, so a field added in the middle shifts
// the values behind it.
struct RecognitionCase
{
    const char *part;
    int direction;
    // Steers the kind that is reported: the rows use 0 for the closed sections and the bar, 1 for
    // the open profiles and 3 for a body that comes back as OthersTube. A hint of 2 is refused, as
    // RefusesWithoutTouchingTheResult shows.
    int hint;
    int type;
    double sizeX;
    double sizeZ;
    double length;
    // Depends on the kind reported, not on the body alone: round_z gives 50 as a CircleTube but 0
    // as an OthersTube. The obround gives half its height, 40 / 2 = 20.
    double radius;
    double wall;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// RecognitionCase. Without it a failing case is printed as raw bytes.
void PrintTo(const RecognitionCase &p_case, std::ostream *p_out)
{
    *p_out << p_case.part << " direction " << p_case.direction << " hint " << p_case.hint;
}

class IgesRecognition : public testing::TestWithParam<RecognitionCase>
{
};

// Every kind of section the script models, with the sizes it gave them.
const RecognitionCase kCases[] = {
    {"round_z", 3, 0, CircleTube, 100, 100, 300, 50, 5},
    {"rect_turned30", 1, 0, RectangleTube, 80, 50, 400, 5, 5},
    {"obround_y", 1, 0, ObroundTube, 100, 40, 250, 20, 4},
    {"angle_l", 1, 1, LShapeTube, 60, 40, 300, 0, 5},
    {"channel_u", 1, 1, UShapeTube, 80, 50, 300, 0, 6},
    // The wall of a profile is its shortest straight side: the flange ends.
    {"beam_h", 1, 1, HShapeTube, 100, 120, 300, 0, 8},
    {"bar_x", 3, 0, CircleTube, 40, 40, 300, 20, 0},
    {"round_z", 2, 3, OthersTube, 100, 100, 300, 0, 5},
};

TEST_P(IgesRecognition, GivesTheModelledKindSizesAndWall)
{
    const RecognitionCase &expected = GetParam();
    const TopoDS_Shape shape = readIgesShape(PartPath(expected.part));
    ASSERT_FALSE(shape.IsNull());
    IgesTubeRecognizer recognizer;
    CTubeCore core;
    // The last argument asks for the wall to be measured; with false the thickness stays 0. A
    // refusal ends the test here, because the sizes of an unfilled core would only add noise.
    ASSERT_TRUE(recognizer.RecognizeTubeCore(shape, expected.direction, expected.hint, core, true));
    EXPECT_EQ(core.Type(), expected.type);
    EXPECT_NEAR(core.SizeX(), expected.sizeX, 0.01);
    EXPECT_NEAR(core.SizeZ(), expected.sizeZ, 0.01);
    EXPECT_NEAR(core.TubeLength(), expected.length, 0.01);
    EXPECT_NEAR(core.CornerRadius(), expected.radius, 0.01);
    EXPECT_NEAR(core.Thickness(), expected.wall, 0.01);

    // The body lies along Y from y = 0 with its section box on the axis, in
    // the same place as the section.
    const Bnd_Box box = ExactBox(core.Shape());
    EXPECT_NEAR(box.CornerMin().Y(), 0, 0.01);
    EXPECT_NEAR(box.CornerMax().Y(), expected.length, 0.01);
    EXPECT_NEAR(box.CornerMax().X() - box.CornerMin().X(), expected.sizeX, 0.01);
    EXPECT_NEAR(box.CornerMax().Z() - box.CornerMin().Z(), expected.sizeZ, 0.01);
    // The 2D section becomes a wire in the XZ plane, so its box compares directly with that of the
    // body. Matching lowest corners catch a section that is shifted sideways or in height against
    // the body.
    const Bnd_Box section = ExactBox(core.Wire2d().ToSectionWire());
    EXPECT_NEAR(section.CornerMin().X(), box.CornerMin().X(), 0.01);
    EXPECT_NEAR(section.CornerMin().Z(), box.CornerMin().Z(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Parts, IgesRecognition, testing::ValuesIn(kCases));

TEST(IgesRecognitionDetails, RoundTubeHasTheInnerCircleOfItsWall)
{
    IgesTubeRecognizer recognizer;
    CTubeCore core;
    ASSERT_TRUE(recognizer.RecognizeTubeCore(readIgesShape(PartPath("round_z")), 3, 0, core, true));
    ASSERT_FALSE(core.InnerWire2d().IsEmpty());
    const Bnd_Box inner = ExactBox(core.InnerWire2d().ToSectionWire());
    // The diameter of 100 less the wall of 5 on both sides leaves 90. The sum of the two X limits
    // is 0 when the circle is centred on the axis.
    EXPECT_NEAR(inner.CornerMax().X() - inner.CornerMin().X(), 90, 0.01);
    EXPECT_NEAR(inner.CornerMax().X() + inner.CornerMin().X(), 0, 0.01);
}

TEST(IgesRecognitionDetails, SolidBarHasNoInnerSection)
{
    IgesTubeRecognizer recognizer;
    CTubeCore core;
    ASSERT_TRUE(recognizer.RecognizeTubeCore(readIgesShape(PartPath("bar_x")), 3, 0, core, true));
    EXPECT_TRUE(core.InnerWire2d().IsEmpty());
}

// The turned rectangle comes back upright: its 80 long face on top, along X.
TEST(IgesRecognitionDetails, TurnedRectangleEndsWithItsLongestFaceOnTop)
{
    IgesTubeRecognizer recognizer;
    CTubeCore core;
    ASSERT_TRUE(
        recognizer.RecognizeTubeCore(readIgesShape(PartPath("rect_turned30")), 3, 0, core, true));
    EXPECT_EQ(core.Type(), RectangleTube);
    int topFaces = 0;
    for (TopExp_Explorer faces(core.Shape(), TopAbs_FACE); faces.More(); faces.Next()) {
        const Bnd_Box box = ExactBox(faces.Current());
        // Both Z limits at 25 pick a flat face in the top plane, 50 / 2 above the axis: a corner
        // arc reaches 25 too but starts lower, and the inner top face lies a wall of 5 below. The
        // flat part is 80 - 2 * 5 = 70 wide, the corner radius being 5. With the short side on top
        // the plane would be at 40 and nothing would be counted.
        if (std::abs(box.CornerMin().Z() - 25) < 0.01 && std::abs(box.CornerMax().Z() - 25) < 0.01)
            topFaces += std::abs(box.CornerMax().X() - box.CornerMin().X() - 70) < 0.01;
    }
    EXPECT_EQ(topFaces, 1);
}

TEST(IgesRecognitionDetails, PreviewRecognitionMeasuresNoWall)
{
    IgesTubeRecognizer recognizer;
    CTubeCore core;
    ASSERT_TRUE(recognizer.RecognizeTubeCore(readIgesShape(PartPath("round_z")), 3, 0, core, false));
    EXPECT_EQ(core.Thickness(), 0);
}

TEST(IgesRecognitionDetails, RefusesWithoutTouchingTheResult)
{
    const TopoDS_Shape tube = readIgesShape(PartPath("round_z"));
    const TopoDS_Shape wires = readIgesShape(PartPath("wire_only"));
    struct Refusal
    {
        const char *what;
        TopoDS_Shape shape;
        int hint;
    } refusals[] = {{"null shape", TopoDS_Shape(), 0},
                    {"revolution hint", tube, 2},
                    {"no surface", wires, 0}};
    for (const Refusal &refusal : refusals) {
        IgesTubeRecognizer recognizer;
        CTubeCore core;
        // The name marks the caller's core: had the recognizer assigned a fresh core before
        // refusing, the name would be lost even though the type still read NoneTube.
        core.SetName(QStringLiteral("kept"));
        EXPECT_FALSE(recognizer.RecognizeTubeCore(refusal.shape, 1, refusal.hint, core, true))
            << refusal.what;
        EXPECT_EQ(core.Name(), QStringLiteral("kept")) << refusal.what;
        EXPECT_EQ(core.Type(), NoneTube) << refusal.what;
    }
}

TEST(StretchDirection, FreeCentreLineOrLongestExtent)
{
    // The result is an axis index counted from 0. It is not the direction argument of
    // RecognizeTubeCore: both parts are recognised with 3 there, yet give 2 and 0 here.
    EXPECT_EQ(DetectStretchDirection(readIgesShape(PartPath("round_z"))), 2);
    EXPECT_EQ(DetectStretchDirection(readIgesShape(PartPath("bar_x"))), 0);
}

TEST(ConvexHull, CounterClockwiseFromTheLowestPointWithoutInnerOrDoublePoints)
{
    // The last point lies 1e-6 from (4, 4) and counts as its double. The tolerance of 1e-9 below
    // also fixes which of the two stays in the hull: (4, 4).
    const std::vector<gp_Pnt2d> points{{2, 2}, {0, 0}, {4, 0}, {4, 4}, {0, 4},
                                       {1, 3}, {2, 0}, {4, 4.000001}};
    std::vector<gp_Pnt2d> hull, removed;
    ConvexHull2d(points, hull, &removed);
    // The hull is left open, without its first point repeated at the end, unlike the outlines of
    // COutlineTracer.
    const std::vector<gp_Pnt2d> expected{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    ASSERT_EQ(hull.size(), expected.size());
    for (size_t i = 0; i < hull.size(); ++i)
        EXPECT_LT(hull[i].Distance(expected[i]), 1e-9) << i;
    // Pushed and dropped again, in scan order: the collinear (2, 0), then the
    // inner (2, 2) and (1, 3).
    const std::vector<gp_Pnt2d> dropped{{2, 0}, {2, 2}, {1, 3}};
    ASSERT_EQ(removed.size(), dropped.size());
    for (size_t i = 0; i < removed.size(); ++i)
        EXPECT_LT(removed[i].Distance(dropped[i]), 1e-9) << i;
}

// An L outline given as loose chords in no particular direction: the tracer
// walks it from its lowest point and keeps the inner corner.
TEST(OutlineTracer, WalksTheConcaveOutlineAndClosesIt)
{
    // The chord from (5, 5) to (60, 5) runs against the walk, so the tracer has to use it from its
    // far end.
    const std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> chords{
        {{0, 0}, {60, 0}},  {{60, 0}, {60, 5}}, {{5, 5}, {60, 5}},
        {{5, 5}, {5, 40}},  {{5, 40}, {0, 40}}, {{0, 40}, {0, 0}}};
    COutlineTracer tracer(chords);
    std::vector<gp_Pnt2d> outer, inner;
    tracer.Trace(outer, inner);
    // Six chords give seven points, because the start is repeated to close the outline. A convex
    // hull would lose (5, 5).
    const std::vector<gp_Pnt2d> expected{{0, 0}, {60, 0}, {60, 5}, {5, 5}, {5, 40}, {0, 40}, {0, 0}};
    ASSERT_EQ(outer.size(), expected.size());
    for (size_t i = 0; i < outer.size(); ++i)
        EXPECT_LT(outer[i].Distance(expected[i]), 1e-9) << i;
    EXPECT_TRUE(inner.empty());
}

} // namespace

namespace {

// A square tube's end seen along its axis: the outer square, and the inner one
// traced from its corner nearest the origin, turning right at every corner.
TEST(OutlineTracer, TracesTheInnerOutlineOfAHollowSection)
{
    const std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> chords{
        {{-50, -50}, {50, -50}}, {{50, -50}, {50, 50}}, {{50, 50}, {-50, 50}}, {{-50, 50}, {-50, -50}},
        {{-40, -40}, {40, -40}}, {{40, -40}, {40, 40}}, {{40, 40}, {-40, 40}}, {{-40, 40}, {-40, -40}}};
    COutlineTracer tracer(chords);
    std::vector<gp_Pnt2d> outer, inner;
    tracer.Trace(outer, inner);
    // Four corners and the repeated start.
    EXPECT_EQ(outer.size(), 5u);
    const std::vector<gp_Pnt2d> expected{{-40, -40}, {-40, 40}, {40, 40}, {40, -40}, {-40, -40}};
    ASSERT_EQ(inner.size(), expected.size());
    for (size_t i = 0; i < inner.size(); ++i)
        EXPECT_LT(inner[i].Distance(expected[i]), 1e-9) << i;
}

} // namespace
