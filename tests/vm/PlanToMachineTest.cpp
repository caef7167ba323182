// A plan of the real planner reaches the program's virtual machine through
// the library's item receiver, registered at start-up.

#include "VMTestSupport.h"

#include "DispatchFixture.h"
#include "LogTestSupport.h"
#include "app/StartupSequence.h"
#include "nc/VMItemReceiver.h"
#include "nc/WorkPlanner.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

// A plan takes long on a loaded machine.
constexpr int PlanPatienceMs = 120000;

TEST(PlanToMachine, ThePlannersItemsReachTheMachinesQueueInOrderWithThePlansEnd)
{
    DispatchParameters parameters;
    // The program's machine runs until the shutdown stops it: before the
    // live values are put back under its kernel thread.
    struct MachineShutdown
    {
        ~MachineShutdown() { StopVirtualMachine(); }
    } shutdown;
    SetStrokePlanParameters(1);
    CHardPara &hard = *GetHardPara();
    hard.m_enableVirtualMode = true;
    hard.m_interpCycle = 1000;
    hard.m_zfConnectType = 1;
    hard.m_motionCardCurveOutput.port = 0;

    StartVirtualMachine();
    ASSERT_EQ(g_vmItemReceiver.ItemQueue(), &g_virtualMachine);

    auto document = MakePlanDocument(400.0);
    std::vector<std::shared_ptr<CContourGroup>> groups;
    for (int i = 0; i < 3; ++i) {
        groups.push_back(document->CreateGroupFromEdges(SquareOnTop(-5, 50.0 + 40.0 * i, 10.0)));
        groups.back()->SetSortID(i + 1);
    }
    document->SetSorted(true);
    {
        WorkPlanner planner(document, false);
        ASSERT_EQ(planner.GetItemReceiver(), &g_vmItemReceiver);
        planner.SetLaserOffFlag(false);
        planner.SetAxisConfigs(DispatchAxes());
        planner.SetOrigin(CAxisCoord(), CAxisCoord());
        planner.SetContourGroups(groups);
        std::atomic<bool> failed{false};
        QObject::connect(&planner, &WorkPlanner::SignalWorkPlanError, &planner, [&](QString) { failed = true; },
                         Qt::DirectConnection);
        planner.StartWorkParts();

        // Take the items as the FIFO feeder does, until the plan's end.
        std::vector<CInterpItem> items;
        QElapsedTimer clock;
        clock.start();
        while ((items.empty() || items.back().type != CInterpItem::PlanEnd) && !failed &&
               clock.elapsed() < PlanPatienceMs) {
            for (const CInterpItem &item : g_virtualMachine.Items().TakeForFifo(158, 4096, 8000))
                items.push_back(item);
        }
        ASSERT_FALSE(failed.load());
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.back().type, CInterpItem::PlanEnd);
        std::vector<int> starts;
        for (const CInterpItem &item : items)
            if (item.type == CInterpItem::ItemStart)
                starts.push_back(item.value);
        EXPECT_GE(starts.size(), groups.size());
        EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end()));
        EXPECT_GT(std::count_if(items.begin(), items.end(),
                                [](const CInterpItem &p_item) { return p_item.type == CInterpItem::Motion; }),
                  100);
        ASSERT_TRUE(WaitFor([] { return !g_virtualMachine.IsPlanning(); }, PlanPatienceMs));
        // The receiver's end marked the plan's end on the machine.
        EXPECT_TRUE(g_virtualMachine.IsPlanEnd());
    }
}
