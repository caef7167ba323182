#include "PlanDocumentFixture.h"

#include "Graph/TubeContour.h"
#include "Tools/SysMessenger.h"
#include "nc/FeedInitWorkPart.h"
#include "nc/FeedTubeWorkPart.h"
#include "nc/NCCutWorkPart.h"
#include "nc/TailAxisChangeWorkPart.h"
#include "nc/TubeCutForwardWorkPart.h"
#include "nc/WorkPlanner.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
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
        m_connection = QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
                                        [this](const CMsgInfo &p_msg) {
                                            QMutexLocker lock(&m_messageMutex);
                                            m_messages << p_msg.text;
                                        });
        CHardPara &hard = *GetHardPara();
        hard.m_enableLoopFeed = true;
        hard.m_enableAdvancedDynamicFeed = false;
        hard.m_zfConnectType = 0;
        hard.m_interpCycle = 250;
        hard.m_y1CutStartPosition = 100;
        hard.m_y1CutEndPosition = 600;
        hard.m_y2NormalModeDockPosition = 1000;
        hard.m_y2TailModeDockPosition = 1000;
        hard.m_y1Y2OriginDistance = 200;
        hard.m_y1Y3OriginDistance = 300;
        hard.m_y3CutStartPosition = 2000;
        hard.m_y3CutEndPosition = 100;
        document = MakePlanDocument(1300);
    }
    void TearDown() override { QObject::disconnect(m_connection); }

    QStringList Messages()
    {
        QMutexLocker lock(&m_messageMutex);
        return m_messages;
    }

    std::unique_ptr<WorkPlanner> Plan(const std::vector<std::shared_ptr<CContourGroup>> &p_groups)
    {
        auto planner = std::make_unique<WorkPlanner>(document, true);
        planner->SetLaserOffFlag(false);
        planner->SetContourGroups(p_groups);
        return planner;
    }

    SavedPlanParameters saved;
    std::shared_ptr<CTubeDocument> document;

private:
    QMetaObject::Connection m_connection;
    QMutex m_messageMutex;
    QStringList m_messages;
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

TEST_F(WorkPlanBuilderTest, EmptyGroupListGivesAnEmptyPlan)
{
    GetHardPara()->m_machineType = 2;
    const auto planner = Plan({});
    EXPECT_TRUE(planner->WorkParts().empty());
    EXPECT_TRUE(planner->IsEmpty());
    // Groups that name nothing to cut are not kept.
    const auto planned = Plan({nullptr, std::make_shared<CContourGroup>()});
    EXPECT_TRUE(planned->WorkParts().empty());
}
