/*
 * Checks the outlines that HoleWireCreator makes, either from a HoleShapeInfo through Create or by
 * direct calls such as CreateRectHole and CreateDxfHole. In each successful case the result is
 * taken from TransformedWire, which applies the stored angle and scale, and is then measured by
 * its bounding box and, for closed-form shapes, by its enclosed area. Refused input is covered
 * too: some calls return false, while others report success and hand out a null outline. The
 * creator keeps its outline, angle and scale between calls, so table-driven tests make a new one
 * for each case.
 */
#include "geometry/SectionOutlines.h"
#include "import/HoleWireCreator.h"
#include "ShapeMeasures.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

QString HoleDrawing(const char *p_name)
{
    return QStringLiteral(PELMORA_TEST_DATA_DIR "/import/") + p_name;
}

gp_XYZ BoxSize(const TopoDS_Shape &p_shape)
{
    const Bnd_Box box = ExactBox(p_shape);
    return box.CornerMax().XYZ() - box.CornerMin().XYZ();
}

// The wire is filled with a planar face whose surface mass is its area, so the outline has to be
// closed and flat. A null outline must be ruled out before calling this.
double EnclosedArea(const TopoDS_Shape &p_wire)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(BRepBuilderAPI_MakeFace(TopoDS::Wire(p_wire), true).Face(), props);
    return props.Mass();
}

struct KindCase
{
    std::string name;
    HoleShapeInfo info;
    double width;  // X extent of the outline
    double height; // Y extent
    double area;   // enclosed area; 0: not checked
};

// Fields that p_set does not touch keep the defaults of HoleShapeInfo, so a case lists just the
// sizes its kind uses.
HoleShapeInfo Shape(int p_kind, std::function<void(HoleShapeInfo &)> p_set)
{
    HoleShapeInfo info;
    info.m_kind = p_kind;
    p_set(info);
    return info;
}

} // namespace

// Every kind is made with the allowance of 0.001 on its sizes, the corner
// radius of the rectangle as given; sizes and areas in closed form.
TEST(HoleWireCreatorTest, KindsMakeTheirOutlinesWithTheAllowance)
{
    // The allowance is added once to a full width or height but also once to a radius, so extents
    // given by radii grow by 2 * a. A circle of radius 0 thus still has an outline, 0.002 across.
    const double a = 0.001;
    const std::vector<KindCase> cases = {
        {"circle of radius 0", Shape(0, [](HoleShapeInfo &i) { i.m_radius = 0.0; }), 2 * a, 2 * a,
         M_PI * a * a},
        {"circle", Shape(0, [](HoleShapeInfo &i) { i.m_radius = 6.0; }), 12 + 2 * a, 12 + 2 * a,
         M_PI * (6 + a) * (6 + a)},
        {"rectangle",
         Shape(1,
               [](HoleShapeInfo &i) {
                   // Each rounded corner loses r * r * (1 - pi / 4) of area, and four of them lose
                   // (4 - pi) * r * r, about 3.43 for radius 2. The radius takes no allowance, so
                   // that term has no a in it.
                   i.m_width = 40;
                   i.m_height = 10;
                   i.m_radius = 2;
               }),
         40 + a, 10 + a, (40 + a) * (10 + a) - (4 - M_PI) * 4},
        {"obround",
         Shape(2,
               [](HoleShapeInfo &i) {
                   // The width is the straight part between the half circles, not the overall
                   // length: 30 plus a diameter of 10 gives 40. Both sizes carry the allowance,
                   // hence 2 * a along X but a single a along Y.
                   i.m_width = 30;
                   i.m_height = 10;
               }),
         40 + 2 * a, 10 + a, (30 + a) * (10 + a) + M_PI * std::pow((10 + a) / 2, 2)},
        // Taller than wide: still a slot, its half circles as wide as it is high.
        {"upright obround",
         Shape(2,
               [](HoleShapeInfo &i) {
                   // The same rule gives 10 + 30 = 40 along X, so the outline is still longer than
                   // it is high.
                   i.m_width = 10;
                   i.m_height = 30;
               }),
         40 + 2 * a, 30 + a, (10 + a) * (30 + a) + M_PI * std::pow((30 + a) / 2, 2)},
        {"ellipse",
         Shape(3,
               [](HoleShapeInfo &i) {
                   i.m_radius = 20;
                   i.m_minorRadius = 5;
               }),
         40 + 2 * a, 10 + 2 * a, M_PI * (20 + a) * (5 + a)},
        {"V-groove",
         Shape(4,
               [](HoleShapeInfo &i) {
                   // The area is half of width times height because the groove is a triangle.
                   i.m_width = 12;
                   i.m_height = 8;
               }),
         12 + a, 8 + a, (12 + a) * (8 + a) / 2},
    };
    for (const KindCase &c : cases) {
        SCOPED_TRACE(c.name);
        HoleWireCreator creator;
        creator.Create(c.info);
        ASSERT_TRUE(creator.HasWire());
        const TopoDS_Shape outline = creator.TransformedWire();
        ASSERT_FALSE(outline.IsNull());
        const gp_XYZ size = BoxSize(outline);
        EXPECT_NEAR(size.X(), c.width, 1e-6);
        EXPECT_NEAR(size.Y(), c.height, 1e-6);
        EXPECT_NEAR(size.Z(), 0.0, 1e-9);
        // The relative part follows the size of the shape, and the small absolute part leaves room
        // for rounding on the tiny circle, whose area is only about 3e-6.
        EXPECT_NEAR(EnclosedArea(outline), c.area, 1e-6 * c.area + 1e-12);
    }
}

// Height comes before width in the section maker's arguments, so swapping the two would change the
// box. The margin of 1e-9 would also expose an allowance of 0.001 added to a size.
TEST(HoleWireCreatorTest, ReleaseVgrooveTakesItsSevenValuesUnchangedHeightFirst)
{
    HoleShapeInfo info;
    info.m_kind = HoleShapeInfo::ReleaseVgroove;
    info.m_height = 30;
    info.m_width = 50;
    info.m_radius = 1;
    info.m_gap = 4;
    info.m_overallWidth = 40;
    info.m_grooveAngle = 60;
    info.m_thickness = 3;
    HoleWireCreator creator;
    creator.Create(info);
    const TopoDS_Shape outline = creator.TransformedWire();
    const TopoDS_Shape direct =
        MakeReleaseVgrooveWire2d(30, 50, 1, 4, 40, 60, 3).ToWire(gp_Pln(gp::XOY()));
    ASSERT_FALSE(outline.IsNull());
    ASSERT_FALSE(direct.IsNull());
    EXPECT_NEAR(BoxSize(outline).X(), BoxSize(direct).X(), 1e-9);
    EXPECT_NEAR(BoxSize(outline).Y(), BoxSize(direct).Y(), 1e-9);
}

// Create returns the rotation in radians, not a success flag: 30 degrees comes back as pi / 6 even
// though no outline was made. Callers have to ask HasWire or check the outline for null.
TEST(HoleWireCreatorTest, UnknownKindStoresTheAngleAndMakesNothing)
{
    HoleShapeInfo info;
    info.m_kind = 7;
    info.m_rotateAngle = 30.0;
    HoleWireCreator creator;
    EXPECT_NEAR(creator.Create(info), M_PI / 6, 1e-15);
    EXPECT_NEAR(creator.GetAngle(), M_PI / 6, 1e-15);
    EXPECT_FALSE(creator.HasWire());
    EXPECT_TRUE(creator.TransformedWire().IsNull());
}

// The angle is set after the outline is made and still takes effect, since TransformedWire applies
// it on the way out. A quarter turn swaps the extents from 40 x 10 to 10 x 40. Calling
// CreateRectHole directly adds no allowance.
TEST(HoleWireCreatorTest, RotatedRectangleIsHandedOutTurned)
{
    HoleWireCreator creator;
    ASSERT_TRUE(creator.CreateRectHole(40, 10, 0));
    creator.SetAngle(M_PI / 2);
    const gp_XYZ size = BoxSize(creator.TransformedWire());
    EXPECT_NEAR(size.X(), 10, 1e-6);
    EXPECT_NEAR(size.Y(), 40, 1e-6);
}

// Two corners of radius 3 need a width of 6, more than the 4 given. Neither the return value nor
// HasWire shows this, so a null check on TransformedWire is what tells the caller.
TEST(HoleWireCreatorTest, SizesTheSectionMakerRefusesLeaveANullOutline)
{
    HoleWireCreator creator;
    EXPECT_TRUE(creator.CreateRectHole(4, 10, 3));
    EXPECT_TRUE(creator.HasWire());
    EXPECT_TRUE(creator.TransformedWire().IsNull());
}

// The drawings come from ezdxf (tests/data/import/make_coat_fixtures.py).
TEST(HoleWireCreatorTest, DrawingGivesItsLargestClosedChainCentred)
{
    HoleWireCreator creator;
    ASSERT_TRUE(creator.CreateDxfHole(HoleDrawing("hole_rect_in_circle.dxf")));
    const Bnd_Box circle = ExactBox(creator.TransformedWire());
    EXPECT_NEAR(circle.CornerMin().X(), -20, 1e-6);
    EXPECT_NEAR(circle.CornerMax().Y(), 20, 1e-6);
    EXPECT_NEAR(EnclosedArea(creator.TransformedWire()), M_PI * 400, 1e-4);

    // Reusing the creator must replace the circle with the new drawing's chain, and the 20 x 40
    // box must come out centred on the origin.
    ASSERT_TRUE(creator.CreateDxfHole(HoleDrawing("hole_box_20x40.dxf")));
    const Bnd_Box box = ExactBox(creator.TransformedWire());
    EXPECT_NEAR(box.CornerMin().X(), -10, 1e-6);
    EXPECT_NEAR(box.CornerMin().Y(), -20, 1e-6);
    EXPECT_NEAR(box.CornerMax().X(), 10, 1e-6);
    EXPECT_NEAR(box.CornerMax().Y(), 20, 1e-6);
}

TEST(HoleWireCreatorTest, DrawingWithoutClosedChainOrFileIsRefused)
{
    HoleWireCreator creator;
    EXPECT_FALSE(creator.CreateDxfHole(HoleDrawing("hole_open_lines.dxf")));
    EXPECT_FALSE(creator.CreateDxfHole(HoleDrawing("no_such_drawing.dxf")));
    EXPECT_FALSE(creator.HasWire());
}

// zoomType selects the side fitted to length, and scale is the factor expected from it.
struct FitCase
{
    int zoomType;
    double length;
    double scale;
};

// The box of the fitted outline includes the edges' tolerance (1e-7 each side).
TEST(HoleWireCreatorTest, CustomDrawingIsFittedToTheGivenWidthOrHeight)
{
    // Type 1 fits the width, 50 / 20 = 2.5, and type 2 the height, 80 / 40 = 2. A length as small
    // as 0.005, or type 0, leaves the scale at 1.
    const std::vector<FitCase> cases = {
        {1, 50.0, 50.0 / 20.0}, {2, 80.0, 80.0 / 40.0}, {1, 0.005, 1.0}, {0, 50.0, 1.0}};
    for (const FitCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.zoomType) + " " + std::to_string(c.length));
        HoleShapeInfo info;
        info.m_kind = HoleShapeInfo::Custom;
        info.m_dxfPath = HoleDrawing("hole_box_20x40.dxf");
        info.m_zoomType = c.zoomType;
        info.m_fixedLength = c.length;
        info.m_rotateAngle = 90.0;
        HoleWireCreator creator;
        EXPECT_NEAR(creator.Create(info), M_PI / 2, 1e-15);
        EXPECT_NEAR(creator.Scale(), c.scale, 1e-5);
        // Fitted unrotated, handed out rotated and scaled.
        const gp_XYZ size = BoxSize(creator.TransformedWire());
        // The quarter turn puts the drawing's height of 40 along X, so a scale of 2.5 gives 100 x
        // 50. Fitting after the turn would have measured 40 as the width and given a scale of
        // 1.25.
        EXPECT_NEAR(size.X(), 40 * c.scale, 1e-3);
        EXPECT_NEAR(size.Y(), 20 * c.scale, 1e-3);
    }
}
