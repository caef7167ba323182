// The forms in which the new-part wizard, the hole dialogs and the new-part
// functions call the builder, the hole maker and the outline maker.

#include "import/HolePositionInfo.h"
#include "import/HoleWireCreator.h"
#include "import/TubeBuilder.h"
#include "import/TubeHoleMaker.h"
#include "ShapeMeasures.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The corners include the box's gap, which carries the edge tolerance, so the extent can come out
// slightly above the true width and needs comparing with a margin.
double XExtent(const TopoDS_Shape &p_shape)
{
    Bnd_Box box;
    BRepBndLib::Add(p_shape, box, true);
    return box.CornerMax().X() - box.CornerMin().X();
}

// The constructor only stores its values, with the signs of the angles kept, and m_inited stays
// false until a tube is built. With both ends cut at an angle the built tube must be longer than
// the nominal 250.
TEST(HoleCallForms, BuilderTakesItsLengthAndEndAnglesWhenMade)
{
    const TubeBuilder plain;
    EXPECT_EQ(plain.m_length, 100.0);
    EXPECT_FALSE(plain.m_inited);
    TubeBuilder builder(250.0, 0.25, -0.5);
    EXPECT_EQ(builder.m_length, 250.0);
    EXPECT_EQ(builder.m_startCutAngle, 0.25);
    EXPECT_EQ(builder.m_endCutAngle, -0.5);
    EXPECT_FALSE(builder.m_inited);
    ASSERT_TRUE(builder.BuildRoundTube(20, 2));
    EXPECT_GT(builder.m_tubeCore.TubeLength(), 250.0);
}

// The maker needs a built tube: constructing it on a builder without one throws. It cuts into the
// builder's own m_tubeCore, which is why the volume is read from the builder before and after
// Setup.
TEST(HoleCallForms, MakerOnABuilderReferenceCutsThePlacedHoles)
{
    TubeBuilder unbuilt(200.0, 0.0, 0.0);
    EXPECT_THROW(TubeHoleMaker maker(unbuilt), std::exception);

    TubeBuilder builder(200.0, 0.0, 0.0);
    ASSERT_TRUE(builder.BuildRoundTube(30, 2));
    const double before = ShapeVolume(builder.m_tubeCore.Shape());
    TubeHoleMaker maker(builder);
    HoleWire &outline = maker.m_holeWireCreator;
    ASSERT_TRUE(outline.CreateRoundHole(4));
    // Radius 4 gives a width of 8, and fitting the width to 10 scales the outline by 1.25.
    outline.FitSize(1, 10);
    const TopoDS_Wire wire = outline.TransformedWire();
    ASSERT_FALSE(wire.IsNull());
    EXPECT_NEAR(XExtent(wire), 10, 1e-6);

    // Straight up: the top of the section, which the setup does not repeat.
    const int curve = maker.AddPositionAtAngle(M_PI / 2);
    EXPECT_GE(curve, 0);
    ASSERT_EQ(maker.Positions().size(), 1u);
    EXPECT_EQ(maker.Positions()[0].m_curveIndex, curve);
    EXPECT_TRUE(maker.HasPositions());

    HolePlacement placement;
    placement.m_tubeType = CircleTube;
    placement.m_yDistance = 100;
    placement.m_throughHole = true;
    placement.m_size = 30;
    placement.m_option = 1;
    placement.m_factor = 1.0;
    maker.Setup(placement);
    // The position added by hand stays and the list grows from 1 to 2, yet only one drilling is
    // removed: two walls of 2 times an area of 25 pi, about 314. The margin of 10 covers treating
    // the curved walls as flat.
    EXPECT_EQ(maker.Positions().size(), 2u);
    // One through hole of diameter 10 through both walls of the tube.
    EXPECT_NEAR(ShapeVolume(builder.m_tubeCore.Shape()), before - 2 * M_PI * 25 * 2, 10.0);
}

TEST(HoleCallForms, PositionOnAFaceIsAddedOnlyWhereTheHoleFits)
{
    TubeBuilder builder(200.0, 0.0, 0.0);
    ASSERT_TRUE(builder.BuildRectTube(60, 40, 4, 2));
    TubeHoleMaker maker(builder);
    ASSERT_TRUE(maker.m_holeWireCreator.CreateRoundHole(3));
    const int sides = builder.m_tubeCore.Wire2d().CurveCount();
    int straight = -1;
    // The loop stops at the first curve that accepts the hole, so exactly one position is added,
    // and refused curves must leave the list as it was.
    for (int i = 0; i < sides && straight < 0; ++i)
        if (maker.AddPositionOnFace(i, 0.0))
            straight = i;
    ASSERT_GE(straight, 0);
    EXPECT_EQ(maker.Positions().size(), 1u);
    EXPECT_EQ(maker.Positions()[0].m_curveIndex, straight);
    EXPECT_FALSE(maker.AddPositionOnFace(straight, 1e4));
    // Valid indices end at sides - 1, so this one is just past the last curve.
    EXPECT_FALSE(maker.AddPositionOnFace(sides, 0.0));
    EXPECT_EQ(maker.Positions().size(), 1u);
}

} // namespace
