#include "Graph/WeldJointBuilder.h"

#include "Graph/TubeContour.h"
#include "TubeFixtures.h"
#include "geometry/EdgeCurveHelpers.h"

#include <AIS_InteractiveContext.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drilled at 30 degrees from the vertical, along the tube axis.
const gp_Dir Slanted(0, std::sin(M_PI / 6), -std::cos(M_PI / 6));

Bnd_Box ProjectedBox(const CTubeEdgeList &p_list, const CWire2d &p_section)
{
    Bnd_Box box;
    for (const EdgeSample &sample : p_list.Sample(0.05))
        box.Add(gp_Pnt(p_section.Point2Surface(sample.point.XYZ())));
    return box;
}

// The outside of a hole contour is the hole: the material lies beyond it.
// The contour's side flag is set so that its outside direction N x T points
// into the hole, as the part builders leave it.
void TurnOutsideIntoHole(CTubeContour &p_contour, TubeKind p_kind)
{
    const CTubeEdgeList &edges = p_contour.EdgeList();
    const gp_Pnt point = edges.PointAtNatural(1.0);
    const gp_Vec along(edges.PointAtNatural(1.0 - 1e-4), edges.PointAtNatural(1.0 + 1e-4));
    const gp_Vec normal = p_kind == TubeKind::Round ? gp_Vec(point.X(), 0, point.Z()) : gp_Vec(0, 0, 1);
    const gp_Pnt center = BoxCenter(edges.BoundingBox());
    if (normal.Crossed(along).Dot(gp_Vec(point, center)) < 0)
        p_contour.SetOutSideReverse(true);
}

class WeldJointTest : public ::testing::TestWithParam<TubeKind>
{};

} // namespace

TEST_P(WeldJointTest, SlantedHoleThroughThickWallGivesClosedWeldJoint)
{
    const HoleFixture fixture = MakeHoleFixture(GetParam(), 6.0, 5.0, Slanted);
    CTubeContour contour(fixture.document.get(), fixture.outer);
    TurnOutsideIntoHole(contour, GetParam());
    contour.SetInnerEdgeList(fixture.inner);
    ASSERT_TRUE(contour.HasInnerEdgeList());

    contour.UpdateWeldJoint(true);
    ASSERT_TRUE(contour.HasWeldJoint());
    const CTubeEdgeList &joint = contour.WeldJoint();
    EXPECT_TRUE(joint.IsClosed());
    EXPECT_FALSE(contour.WeldJointShapes().empty());
    EXPECT_EQ(&contour.CutSourceEdges(), &joint);

    if (!contour.IsOutWeldJoint()) {
        // A round tube whose inner outline covers the contour cuts the inner outline.
        EXPECT_TRUE(IsSameEdgeSet(joint, fixture.inner, 1e-6));
        EXPECT_EQ(contour.WeldJointShapes().size(), 1u);
    } else {
        // On the outer surface, the joint reaches round the contour and round
        // the inner outline carried out onto the surface.
        const CWire2d &section = fixture.document->GetTubeCore().Wire2d();
        Bnd_Box reach = ProjectedBox(fixture.inner, section);
        reach.Add(fixture.outer.BoundingBox());
        Bnd_Box jointBox;
        for (const EdgeSample &sample : joint.Sample(0.05)) {
            EXPECT_LT(gp_Pnt(section.Point2Surface(sample.point.XYZ())).Distance(sample.point), 0.01);
            jointBox.Add(sample.point);
        }
        EXPECT_NEAR(jointBox.CornerMin().Y(), reach.CornerMin().Y(), 0.05);
        EXPECT_NEAR(jointBox.CornerMax().Y(), reach.CornerMax().Y(), 0.05);
        EXPECT_GE(joint.Length(), fixture.outer.Length() - 0.01);
    }

    contour.UpdateWeldJoint(false);
    EXPECT_FALSE(contour.HasWeldJoint());
}

TEST(WeldJointBuilder, StraightHoleThroughFlatFaceHasNoWeldJoint)
{
    // The inner outline lies exactly under the contour: nowhere in the material.
    const HoleFixture fixture = MakeHoleFixture(TubeKind::Rectangle, 6.0, 5.0);
    CTubeContour contour(fixture.document.get(), fixture.outer);
    contour.SetInnerEdgeList(fixture.inner);
    contour.UpdateWeldJoint(true);
    EXPECT_FALSE(contour.HasWeldJoint());
}

TEST(WeldJointBuilder, StraightHoleThroughRoundTubeCutsItsInnerOutline)
{
    // Carried out radially, the inner outline of a vertical hole is wider than
    // the contour round the tube: it lies in the material.
    const HoleFixture fixture = MakeHoleFixture(TubeKind::Round, 6.0, 5.0);
    CTubeContour contour(fixture.document.get(), fixture.outer);
    contour.SetInnerEdgeList(fixture.inner);
    contour.UpdateWeldJoint(true);
    ASSERT_TRUE(contour.HasWeldJoint());
    EXPECT_FALSE(contour.IsOutWeldJoint());
    EXPECT_TRUE(IsSameEdgeSet(contour.WeldJoint(), fixture.inner, 1e-6));
}

INSTANTIATE_TEST_SUITE_P(Tubes, WeldJointTest,
                         ::testing::Values(TubeKind::Round, TubeKind::Rectangle),
                         [](const auto &p_info) {
                             return p_info.param == TubeKind::Round ? "Round" : "Rectangle";
                         });

TEST(WeldJointBuilder, ThinWallOrNoInnerOutlineBuildsNothing)
{
    const HoleFixture fixture = MakeHoleFixture(TubeKind::Rectangle, 6.0, 5.0, Slanted);
    CTubeContour contour(fixture.document.get(), fixture.outer);
    EXPECT_FALSE(WeldJointBuilder(&contour, &fixture.document->GetTubeCore(), Handle(AIS_InteractiveContext)()).IsBuilt());
    contour.SetInnerEdgeList(fixture.inner);
    CTubeCore thin = fixture.document->GetTubeCore();
    thin.SetThickness(0.005);
    EXPECT_FALSE(WeldJointBuilder(&contour, &thin, Handle(AIS_InteractiveContext)()).IsBuilt());
}
