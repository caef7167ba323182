#include "PlanDocumentFixture.h"

#include "Graph/TubeContour.h"
#include "nc/FeedInitWorkPart.h"
#include "nc/FeedTubeWorkPart.h"
#include "nc/NCCutWorkPart.h"
#include "nc/TailAxisChangeWorkPart.h"
#include "nc/TubeCutForwardWorkPart.h"
#include "nc/WorkPlanner.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

namespace {

// The kind of a part and the ids it owns, as the plan is expected to list it.
QString PartText(const IWorkPart &p_part)
{
    const std::pair<int, int> ids = p_part.ItemIdRange();
    QString kind = "?";
    if (dynamic_cast<const FeedInitWorkPart *>(&p_part))
        kind = "FeedInit";
    else if (dynamic_cast<const NCCutWorkPart *>(&p_part))
        kind = "NCCut";
    else if (dynamic_cast<const TubeCutForwardWorkPart *>(&p_part))
        kind = "Forward";
    else if (dynamic_cast<const FeedTubeWorkPart *>(&p_part))
        kind = "Feed";
    else if (dynamic_cast<const TailAxisChangeWorkPart *>(&p_part))
        kind = "Tail";
    return ids.first == ids.second ? QString("%1 %2").arg(kind).arg(ids.first)
                                   : QString("%1 %2-%3").arg(kind).arg(ids.first).arg(ids.second);
}

QStringList PlanText(const WorkPlanner &p_planner)
{
    QStringList text;
    for (const auto &part : p_planner.WorkParts())
        text << PartText(*part);
    return text;
}

// The parts of one kind, in plan order.
template <typename Part>
std::vector<Part *> PartsOf(const WorkPlanner &p_planner)
{
    std::vector<Part *> parts;
    for (const auto &part : p_planner.WorkParts()) {
        if (auto *typed = dynamic_cast<Part *>(part.get()))
            parts.push_back(typed);
    }
    return parts;
}

// The groups whose parent contour a cut part cuts.
std::vector<std::shared_ptr<CContourGroup>> GroupsCutBy(const NCCutWorkPart &p_part,
                                                        const std::vector<std::shared_ptr<CContourGroup>> &p_all)
{
    std::vector<std::shared_ptr<CContourGroup>> cut;
    for (const auto &[id, contours] : p_part.Dispatcher().ItemContourMap()) {
        for (const auto &group : p_all) {
            if (!contours.empty() && contours.front() == group->GetParent())
                cut.push_back(group);
        }
    }
    return cut;
}

class WorkPlanBuilderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetStrokePlanParameters(2);
        document = MakePlanDocument(1300);
    }

    QStringList Messages() { return m_log.Texts(); }

    std::unique_ptr<WorkPlanner> Plan(const std::vector<std::shared_ptr<CContourGroup>> &p_groups)
    {
        auto planner = std::make_unique<WorkPlanner>(document, true);
        planner->SetLaserOffFlag(false);
        planner->SetContourGroups(p_groups);
        return planner;
    }

    ScopedLiveParameters saved;
    std::shared_ptr<CTubeDocument> document;

private:
    PlanMessageLog m_log;
};

} // namespace

TEST_F(WorkPlanBuilderTest, WithoutStepPlanningTheWholeDocumentIsOneCutInSortOrder)
{
    const auto third = AddTopRectangle(*document, 400, 10, 9);
    const auto first = AddTopRectangle(*document, 10, 10, 1);
    const auto second = AddTopRectangle(*document, 900, 10, 4);
    struct Case {
        bool loopFeed;
        int machineType;
    };
    for (const Case &c : {Case{false, 2}, Case{false, 1}, Case{true, 5}, Case{true, 0}}) {
        GetHardPara()->m_enableLoopFeed = c.loopFeed;
        GetHardPara()->m_machineType = c.machineType;
        const auto planner = Plan({third, first, second});
        // Three contours: a jump slot before each and a final one, ids from 0.
        EXPECT_EQ(PlanText(*planner), QStringList({"NCCut 0-6"})) << c.loopFeed << c.machineType;
        const auto cuts = PartsOf<NCCutWorkPart>(*planner);
        ASSERT_EQ(cuts.size(), 1u);
        const auto map = cuts.front()->Dispatcher().ItemContourMap();
        ASSERT_EQ(map.size(), 3u);
        EXPECT_EQ(map.at(1).front(), first->GetParent());
        EXPECT_EQ(map.at(3).front(), second->GetParent());
        EXPECT_EQ(map.at(5).front(), third->GetParent());
        EXPECT_EQ(GroupsCutBy(*cuts.front(), {third, first, second}),
                  std::vector<std::shared_ptr<CContourGroup>>({first, second, third}));
    }
}

TEST_F(WorkPlanBuilderTest, TailChuckMachineFeedsCutsForwardsAndHandsOver)
{
    const auto near = AddTopRectangle(*document, 10, 10, 1);
    const auto far = AddTopRectangle(*document, 900, 10, 2);
    const auto planner = Plan({near, far});

    // Feed-in 0; the first cut from the next even id, one id per jump slot
    // and contour; forward, feed and hand-over one id each; the tail cut
    // again from an even id.
    EXPECT_EQ(PlanText(*planner),
              QStringList({"FeedInit 0", "NCCut 2-4", "Forward 5", "Feed 6", "Tail 7", "NCCut 8-10"}));

    // Stroke 100..600, dock 1000 + 200: window 1200 - 100 + 10 = 1110 and
    // reach 1110 - (1200 - 600) = 510 take the near group only.  The tube
    // moves forward to the stroke's end, 600, the tube Y under the head to
    // 510; the feed of the stroke, 500, would pass the tube's end (500 +
    // 1110 - 10 > 1200), so it is 10 + 1200 - 1110 = 100 to 500, NextY
    // 500 - 510.  The far group is out of reach (1210 - 600 = 610 < 910):
    // tail stage with R = 100 + 510 = 610, clamp = min(2000, 1210 - 10 -
    // 600 + 600 - 300) = 900, origin 900 - 610.
    const auto forwards = PartsOf<TubeCutForwardWorkPart>(*planner);
    const auto feeds = PartsOf<FeedTubeWorkPart>(*planner);
    const auto tails = PartsOf<TailAxisChangeWorkPart>(*planner);
    ASSERT_EQ(forwards.size(), 1u);
    ASSERT_EQ(feeds.size(), 1u);
    ASSERT_EQ(tails.size(), 1u);
    EXPECT_NEAR(forwards[0]->MovePos(), 600, 1e-9);
    EXPECT_NEAR(feeds[0]->MovePos(), 500, 1e-9);
    EXPECT_NEAR(feeds[0]->NextY(), -10, 1e-9);
    EXPECT_NEAR(tails[0]->Y1Pos(), 600, 1e-9);
    EXPECT_NEAR(tails[0]->Y3Pos(), 900, 1e-9);
    EXPECT_NEAR(tails[0]->NextYPos(), 900, 1e-9);
    EXPECT_NEAR(tails[0]->NextOriginY(), 290, 1e-9);

    const auto cuts = PartsOf<NCCutWorkPart>(*planner);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(GroupsCutBy(*cuts[0], {near, far}), std::vector<std::shared_ptr<CContourGroup>>({near}));
    EXPECT_EQ(GroupsCutBy(*cuts[1], {near, far}), std::vector<std::shared_ptr<CContourGroup>>({far}));
    // The first cut measures the flip side from the feeding chuck's Y.
    EXPECT_NEAR(cuts[0]->Dispatcher().GetFeedOffset(), 100, 1e-9);
    EXPECT_TRUE(Messages().filter("can not").isEmpty()) << Messages().join("\n").toStdString();
}

TEST_F(WorkPlanBuilderTest, TailAxisConfigsAreTheTailChucksAxes)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_accRatio = 4;
    sys.m_axisLimits[AxisLimitX].first = {100, 1000, 0};
    sys.m_axisLimits[AxisLimitY].first = {200, 2000, 0};
    sys.m_axisLimits[AxisLimitZ].first = {300, 3000, 0};
    sys.m_axisLimits[AxisLimitB].second = {180, 360, 0};
    DeriveParaValues();
    CHardPara &hard = *GetHardPara();
    hard.m_axes[AxisSlotX].pulsesPerUnit = 1000;
    hard.m_axes[AxisSlotY1].pulsesPerUnit = 1;
    hard.m_axes[AxisSlotY3].pulsesPerUnit = 500;
    hard.m_axes[AxisSlotB2ZV].pulsesPerUnit = 2000;
    hard.m_axes[AxisSlotB1].pulsesPerUnit = 1;
    hard.m_axes[AxisSlotB3].pulsesPerUnit = 100;
    const auto planner = Plan({AddTopRectangle(*document, 10, 10, 1), AddTopRectangle(*document, 900, 10, 2)});
    const auto tails = PartsOf<TailAxisChangeWorkPart>(*planner);
    ASSERT_EQ(tails.size(), 1u);
    tails[0]->Start();
    const NCAlgorithm::AxisConfigs configs = tails[0]->GetEndAxisConfigs();
    // Jerk = ratio x acceleration; the rotation in radians, 100 pulses per
    // degree are 100 x 180 / pi per radian.
    const double rad = M_PI / 180;
    const double expected[4][4] = {{100, 1000, 4000, 1000},
                                   {200, 2000, 8000, 500},
                                   {300, 3000, 12000, 2000},
                                   {180 * rad, 360 * rad, 1440 * rad, 100 / rad}};
    for (int axis = 0; axis < 4; ++axis) {
        EXPECT_NEAR(configs[axis].maxVelocity, expected[axis][0], 1e-9) << axis;
        EXPECT_NEAR(configs[axis].maxAcceleration, expected[axis][1], 1e-9) << axis;
        EXPECT_NEAR(configs[axis].maxJerk, expected[axis][2], 1e-9) << axis;
        EXPECT_NEAR(configs[axis].pulsesPerUnit, expected[axis][3], 1e-6) << axis;
    }
}

TEST_F(WorkPlanBuilderTest, EveryGroupLongerThanTheStrokeIsLeftOutAndReported)
{
    GetRawSysPara()->m_autoFeedSingleTubeLength = 5000;
    const QString text = "The graph is not in valid single time feed tube length, the process can not start";
    for (int tooLong : {1, 2}) {
        std::vector<std::shared_ptr<CContourGroup>> groups = {AddTopRectangle(*document, 10, 10, 1)};
        for (int k = 0; k < tooLong; ++k)
            groups.push_back(AddTopRectangle(*document, 20 + 10 * k, 501, 2 + k));
        const int before = Messages().count(text);
        const auto planner = Plan(groups);
        // A single group left out is reported as two are.
        EXPECT_EQ(Messages().count(text), before + 1) << tooLong;
        EXPECT_EQ(PlanText(*planner), QStringList({"FeedInit 0", "NCCut 2-4"})) << tooLong;
        EXPECT_EQ(GroupsCutBy(*PartsOf<NCCutWorkPart>(*planner).front(), groups),
                  std::vector<std::shared_ptr<CContourGroup>>({groups.front()}));
    }
}

TEST_F(WorkPlanBuilderTest, FeedStepWithoutGroupInReachOnlyMovesTheTube)
{
    GetHardPara()->m_machineType = 1;
    GetRawSysPara()->m_autoFeedSingleTubeLength = 5000;
    document = MakePlanDocument(2000);
    const auto near = AddTopRectangle(*document, 10, 10, 1);
    const auto far = AddTopRectangle(*document, 1450, 10, 2);
    const auto planner = Plan({near, far});
    // No dock on this machine: window -100 + 10, reach -90 + 600 = 510.
    // After the near cut: forward to 600 (tube Y 510), feed 500 to 100,
    // window 410, NextY 100 - 510.  Reach 1010 holds nothing: forward to 600
    // (tube Y 1010), feed 500 to 100, NextY 100 - 1010, window 910, reach
    // 1510 takes the far group.
    EXPECT_EQ(PlanText(*planner), QStringList({"FeedInit 0", "NCCut 2-4", "Forward 5", "Feed 6",
                                               "Forward 7", "Feed 8", "NCCut 10-12"}));
    const auto forwards = PartsOf<TubeCutForwardWorkPart>(*planner);
    const auto feeds = PartsOf<FeedTubeWorkPart>(*planner);
    ASSERT_EQ(forwards.size(), 2u);
    ASSERT_EQ(feeds.size(), 2u);
    EXPECT_NEAR(forwards[0]->MovePos(), 600, 1e-9);
    EXPECT_NEAR(forwards[1]->MovePos(), 600, 1e-9);
    EXPECT_NEAR(feeds[0]->MovePos(), 100, 1e-9);
    EXPECT_NEAR(feeds[0]->NextY(), -410, 1e-9);
    EXPECT_NEAR(feeds[1]->MovePos(), 100, 1e-9);
    EXPECT_NEAR(feeds[1]->NextY(), -910, 1e-9);
    const auto cuts = PartsOf<NCCutWorkPart>(*planner);
    ASSERT_EQ(cuts.size(), 2u);
    // The second cut's flip side: 100 - (600 - 100).
    EXPECT_NEAR(cuts[1]->Dispatcher().GetFeedOffset(), -400, 1e-9);
}

TEST_F(WorkPlanBuilderTest, DynamicFeedFeedsOnlyWhatTheNextGroupNeeds)
{
    GetHardPara()->m_machineType = 1;
    GetHardPara()->m_enableAdvancedDynamicFeed = true;
    GetHardPara()->m_advancedDynamicFeedMinLength = 200;
    GetRawSysPara()->m_autoFeedSingleTubeLength = 5000;
    const auto near = AddTopRectangle(*document, 10, 10, 1);
    const auto next = AddTopRectangle(*document, 300, 5, 2);
    const auto planner = Plan({near, next});
    // The minimum length 200 fits the stroke: window 10 + 200 takes the near
    // group, the chuck waits at 600 - 200.  Forward to 600 puts tube Y 210
    // at the head; the next group ends 305 - 210 = 95 beyond the window,
    // less than the stroke, so the feed is 95, to 505, NextY 505 - 210.
    EXPECT_EQ(PlanText(*planner), QStringList({"FeedInit 0", "NCCut 2-4", "Forward 5", "Feed 6", "NCCut 8-10"}));
    const auto forwards = PartsOf<TubeCutForwardWorkPart>(*planner);
    const auto feeds = PartsOf<FeedTubeWorkPart>(*planner);
    ASSERT_EQ(forwards.size(), 1u);
    ASSERT_EQ(feeds.size(), 1u);
    EXPECT_NEAR(forwards[0]->MovePos(), 600, 1e-9);
    EXPECT_NEAR(feeds[0]->MovePos(), 505, 1e-9);
    EXPECT_NEAR(feeds[0]->NextY(), 295, 1e-9);
    EXPECT_NEAR(PartsOf<NCCutWorkPart>(*planner).front()->Dispatcher().GetFeedOffset(), 400, 1e-9);
}

TEST_F(WorkPlanBuilderTest, GroupsBeyondTheTubeAreReportedAndNotCut)
{
    GetRawSysPara()->m_autoFeedSingleTubeLength = 300;
    const QString twoChucks = "Some contours can not be processed in two chuck machine";
    const QString noClamp = "Tail chuck has no valid position to clamp, the tail process can not start";
    const QString tooLong = "The contour is large than tube length, the tail process can not start";
    const QString noMode = "The tail chuck process mode is not valid, the tail process can not start";
    // Without a dock: reach 510 takes the near group; forward to 600, tube Y
    // 510; the feed 500 passes the tube's end (500 - 90 - 10 > 300) and
    // becomes 10 + 300 + 90 = 400: window 310 leaves the far group.  The tail
    // stage: R = (600 - 200) + 510 = 910, clamp = min(2000, 310 - 10 + 600 -
    // 300) = 600; the far end min(2000 - 600 + 910, 310) = 310 is short of
    // the group.
    struct Case {
        int machineType;
        double y2TailDock;
        QStringList messages;
    };
    const std::vector<Case> cases = {
        {1, 1000, {twoChucks}},
        // 600 below 800 + 200 - 300.
        {6, 800, {noClamp}},
        {6, 500, {tooLong, noMode}},
    };
    for (const Case &c : cases) {
        GetHardPara()->m_machineType = c.machineType;
        GetHardPara()->m_y2TailModeDockPosition = c.y2TailDock;
        const auto near = AddTopRectangle(*document, 10, 10, 1);
        const auto far = AddTopRectangle(*document, 950, 10, 2);
        const QStringList before = Messages();
        const auto planner = Plan({near, far});
        const QStringList all = Messages();
        EXPECT_EQ(all.mid(before.size()).filter("can not"), c.messages) << c.machineType << c.y2TailDock;
        EXPECT_EQ(PlanText(*planner), QStringList({"FeedInit 0", "NCCut 2-4", "Forward 5", "Feed 6"}))
            << c.machineType << c.y2TailDock;
        const auto feeds = PartsOf<FeedTubeWorkPart>(*planner);
        ASSERT_EQ(feeds.size(), 1u);
        EXPECT_NEAR(feeds[0]->MovePos(), 200, 1e-9);
    }
}

TEST_F(WorkPlanBuilderTest, PlanningStopsWhenTheTubeCannotMoveOn)
{
    // A stroke of length 0 keeps the flat cut-offs but never feeds: the
    // first is cut where it lies, the second never comes within reach.
    GetHardPara()->m_machineType = 1;
    GetHardPara()->m_y1CutEndPosition = 100;
    GetRawSysPara()->m_autoFeedSingleTubeLength = 5000;
    const auto first = document->AddCutOffGroup(10);
    first->SetSortID(1);
    const auto second = document->AddCutOffGroup(60);
    second->SetSortID(2);
    const auto planner = Plan({first, second});
    EXPECT_EQ(PlanText(*planner), QStringList({"FeedInit 0", "NCCut 2-4", "Forward 5", "Feed 6"}));
    EXPECT_EQ(Messages().filter("can not"),
              QStringList({"The graph is not in valid single time feed tube length, the process can not start"}));
}

TEST_F(WorkPlanBuilderTest, EmptyGroupListGivesAnEmptyPlan)
{
    const auto planner = Plan({});
    EXPECT_TRUE(planner->WorkParts().empty());
    EXPECT_TRUE(planner->IsEmpty());
    // Groups that name nothing to cut are not kept.
    const auto planned = Plan({nullptr, std::make_shared<CContourGroup>()});
    EXPECT_TRUE(planned->WorkParts().empty());
}
