/*
 * Checks how BuildCutPath turns a contour into a cut path with its lead-in, craft events and
 * velocity bounds. The fixture supplies a closed square whose cut starts at 30 along its edges,
 * and the tests change one contour or layer setting, rebuild and compare. Two scales meet here:
 * contour positions run from the edge list's own origin, path positions from the start of the cut
 * with the lead-in in front. A forward path position is therefore the lead-in length plus the
 * distance from 30, wrapped at 100. The last test uses a round tube of its own to show that
 * building leaves the document's profiles alone.
 */
#include "DispatchFixture.h"

#include "geometry/TubeCore.h"
#include "nc/ColdPointEvent.h"
#include "nc/CutSectionProfiles.h"
#include "nc/LaserRateEvent.h"
#include "nc/MicroLinkEvent.h"

#include <gtest/gtest.h>

using namespace NCAlgorithm;

namespace {

// A closed square of side 25 (length 100) on the top face.
class CutPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document = MakePlanDocument(200.0);
        group = document->CreateGroupFromEdges(SquareOnTop(-10, 50, 25));
        contour = group->GetParent();
        // The start is away from the edge list's origin, so a path that ignored the start point or
        // failed to wrap would miss the expected points.
        contour->SetStartPointPosition(NaturaPosition(30.0, true, contour->EdgeList().Length()));
    }

    // The contour's own point at arc length p_natura (wrapping at 100).
    gp_Pnt ContourPoint(double p_natura) const
    {
        const double length = contour->EdgeList().Length();
        // Adding one length before fmod keeps the result non-negative for positions down to -100:
        // -10 gives 90, and 130 gives 30.
        return contour->EdgeList().PointAtNatural(std::fmod(p_natura + length, length));
    }

    NCCutPath Build(bool p_forward = true) const
    {
        NCCutPath path;
        NCDispatcherEx::BuildCutPath(&document->GetTubeCore(), contour, p_forward, path);
        return path;
    }

    // Declared first, so it is constructed before the document and the contours and destroyed
    // after them.
    DispatchParameters parameters;
    std::shared_ptr<CTubeDocument> document;
    std::shared_ptr<CContourGroup> group;
    std::shared_ptr<CTubeContour> contour;
};

double EventStart(const NCCutPath &p_path, size_t p_index)
{
    return p_path.craftEvents.at(p_index)->Bound()->start;
}

} // namespace

TEST_F(CutPathTest, LeadInThenTheContourFromItsStartPointAround)
{
    ASSERT_NEAR(contour->EdgeList().Length(), 100.0, 1e-9);
    contour->SetGuideLine(M_PI / 2, 5.0, 0);
    contour->AddColdPoints({NaturaPosition(20.0, true, 100.0)});
    const NCCutPath path = Build();

    EXPECT_FALSE(path.pointOnly);
    EXPECT_NEAR(path.leadInLength, 5.0, 1e-9);
    EXPECT_NEAR(path.path.Length(), 105.0, 1e-9);
    // The samples cross the wrap: 70 along reaches the contour's origin (30 + 70 = 100, so 0), and
    // 100 along is back at the start point.
    for (double along : {0.0, 10.0, 45.0, 70.0, 100.0})
        EXPECT_TRUE(path.path.PointAtNatural(5.0 + along).IsEqual(ContourPoint(30.0 + along), 1e-6)) << along;
    // The cooling point at 20 is 90 after the start at 30.
    ASSERT_EQ(path.craftEvents.size(), 1u);
    EXPECT_NE(dynamic_cast<CColdPointEvent *>(path.craftEvents[0].get()), nullptr);
    EXPECT_NEAR(EventStart(path, 0), 95.0, 1e-9);
    // The head comes to rest there: some bound ends at 95 with speed 0.
    bool stops = false;
    // The number of bounds is left open; one that ends at the cooling point with zero speed is
    // enough.
    for (const VelocityBound &bound : path.velocityBounds)
        stops |= std::abs(bound.end - 95.0) < 1e-9 && bound.endVelocity == 0.0;
    EXPECT_TRUE(stops);
    // The first bound begins with the lead-in and the last one ends with the path.
    EXPECT_NEAR(path.velocityBounds.front().start, 0.0, 1e-12);
    EXPECT_NEAR(path.velocityBounds.back().end, 105.0, 1e-9);

    contour->SetDirectionReverse(true);
    const NCCutPath reversed = Build();
    ASSERT_EQ(reversed.craftEvents.size(), 1u);
    // Run the other way, the cooling point at 20 is 10 after the start at 30, and the lead-in of 5
    // makes it 15.
    EXPECT_NEAR(EventStart(reversed, 0), 15.0, 1e-9);
    EXPECT_TRUE(reversed.path.PointAtNatural(5.0 + 10.0).IsEqual(ContourPoint(30.0 - 10.0), 1e-6));
}

TEST_F(CutPathTest, GapShortensOrOvercuts)
{
    const struct
    {
        double gap;
        double length;
        double endAt;
    } cases[] = {{0.0, 100.0, 30.0}, {2.0, 98.0, 28.0}, {-2.0, 102.0, 32.0}};
    // The gap is taken off the far end: 2 stops the cut at 28, short of the start at 30, while -2
    // runs on to 32 and cuts 2 twice. No guide line is set, so the path length is the cut length.
    for (const auto &c : cases) {
        contour->SetGap(c.gap);
        const NCCutPath path = Build();
        EXPECT_NEAR(path.path.Length(), c.length, 1e-9) << c.gap;
        EXPECT_TRUE(path.path.PointAtNatural(path.path.Length()).IsEqual(ContourPoint(c.endAt), 1e-6)) << c.gap;
        EXPECT_TRUE(path.velocityBounds.empty()) << "neither cooling points nor motion bounds";
    }
}

TEST_F(CutPathTest, StartAndEndPowerStretches)
{
    // A reference into the layer's parameters, so the values set here are what the later builds
    // read.
    CLayerPara &layer = *GetLayerPara(contour->GetLayer());
    layer.m_startLength = 3.0;
    layer.m_startPwmPercent = 50;
    layer.m_endLength = 4.0;
    layer.m_endPwmPercent = 20;
    const struct
    {
        double gap;
        size_t events;
    } cases[] = {{0.0, 2}, {2.0, 1}};
    // Without a gap the end stretch is the last 4 of 100, so 96..100. With a gap of 2 the cut does
    // not close, and just the start stretch is expected.
    for (const auto &c : cases) {
        contour->SetGap(c.gap);
        const NCCutPath path = Build();
        ASSERT_EQ(path.craftEvents.size(), c.events) << c.gap;
        const VelocityBound *start = path.craftEvents[0]->Bound();
        EXPECT_NE(dynamic_cast<CLaserRateEvent *>(path.craftEvents[0].get()), nullptr);
        EXPECT_DOUBLE_EQ(start->start, 0.0);
        EXPECT_DOUBLE_EQ(start->end, 3.0);
        if (c.events == 2) {
            EXPECT_NEAR(path.craftEvents[1]->Bound()->start, 96.0, 1e-9);
            EXPECT_NEAR(path.craftEvents[1]->Bound()->end, 100.0, 1e-9);
        }
    }
    // An open contour gets no end stretch.
    auto open = document->CreateGroupFromEdges(
        MakePolyline({gp_Pnt(-10, 120, DispatchTopZ), gp_Pnt(10, 120, DispatchTopZ)}));
    NCCutPath path;
    // Called directly because Build is tied to the fixture's square.
    NCDispatcherEx::BuildCutPath(&document->GetTubeCore(), open->GetParent(), true, path);
    ASSERT_EQ(path.craftEvents.size(), 1u);
    EXPECT_DOUBLE_EQ(path.craftEvents[0]->Bound()->end, 3.0);
}

TEST_F(CutPathTest, MicroJointsBackwardPathsAndPoints)
{
    contour->AddMicroLinks({NaturaRange(NaturaPosition(40.0, true, 100.0), NaturaPosition(42.0, true, 100.0))});
    const NCCutPath path = Build();
    ASSERT_EQ(path.craftEvents.size(), 1u);
    EXPECT_NE(dynamic_cast<CMicroLinkEvent *>(path.craftEvents[0].get()), nullptr);
    // The joint at 40..42 on the contour lies 10..12 after the start at 30; there is no lead-in to
    // add.
    EXPECT_NEAR(path.craftEvents[0]->Bound()->start, 10.0, 1e-9);
    EXPECT_NEAR(path.craftEvents[0]->Bound()->end, 12.0, 1e-9);

    // Stepping backwards: the same path reversed, without events.
    const NCCutPath backward = Build(false);
    EXPECT_TRUE(backward.craftEvents.empty());
    // The forward path ends where it began, so the reversed one also starts at 30, and 10 along it
    // lies at 20.
    EXPECT_TRUE(backward.path.PointAtNatural(0.0).IsEqual(ContourPoint(30.0), 1e-6));
    EXPECT_TRUE(backward.path.PointAtNatural(10.0).IsEqual(ContourPoint(20.0), 1e-6));

    // The micro joint is still set on the contour, yet a contour replaced by a point yields
    // neither a path nor events.
    contour->SetReplacePoint(true, gp_Ax1(gp_Pnt(1, 60, DispatchTopZ), gp_Dir(0, 0, 1)));
    const NCCutPath point = Build();
    EXPECT_TRUE(point.pointOnly);
    EXPECT_TRUE(point.path.IsEmpty());
    EXPECT_TRUE(point.craftEvents.empty());
    EXPECT_TRUE(point.point.point.IsEqual(gp_Pnt(1, 60, DispatchTopZ), 0.0));
}

// Building a path only reads the document's tube: a query on the GUI thread
// builds paths while a plan interpolates others on the same tube.
TEST(CutPathProfiles, BuildingAPathLeavesTheTubesProfilesAsTheyAre)
{
    TubeBuilder builder;
    ASSERT_TRUE(builder.BuildRoundTube(30, 2));
    auto document = std::make_shared<CTubeDocument>();
    document->GetTubeCore() = builder.m_tubeCore;
    CTubeCore &tube = document->GetTubeCore();
    ASSERT_EQ(tube.Type(), CircleTube);
    // Clearing the profile first makes a write visible: if building filled in the tube's own
    // profile, it would be circular again afterwards. The circular profile has to turn up in the
    // path's own section profiles instead.
    tube.CutProfile().Clear();
    const auto group = document->CreateGroupFromEdges(MakePolyline({gp_Pnt(0, 50, 30), gp_Pnt(0, 60, 30)}));

    NCCutPath path;
    NCDispatcherEx::BuildCutPath(&tube, group->GetParent(), true, path);
    EXPECT_FALSE(tube.CutProfile().IsCircular()) << "the document's tube was rewritten";
    ASSERT_TRUE(path.sectionProfiles);
    EXPECT_TRUE(path.sectionProfiles->cut.IsCircular());
}
