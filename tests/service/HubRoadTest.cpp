// The whole road of a cut in virtual mode: a click on the registered start
// button, the machine's start procedure, the frame computed on the kernel
// thread, the planner, the simulated card's FIFO, the end of the run and the
// console's actual time.

#include "HubFixture.h"

#include "DispatchFixture.h"
#include "SquareRowDocument.h"
#include "VirtualRunParameters.h"
#include "app/StartupSequence.h"
#include "devices/IMCDevice.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

constexpr int RoadPatienceMs = 300000;

class HubRoad : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        SetVirtualRunParameters();
        StartVirtualMachine();
        // As the start-up does: the simulated card opened on the kernel thread.
        g_virtualMachine.ConnectDevices();
        ASSERT_TRUE(WaitFor([] { return g_virtualMachine.Card() && g_virtualMachine.Card()->IsConnected() == 1; },
                            RoadPatienceMs));
        hub = MakeRoadHub(widget.get());
    }
    void TearDown() override
    {
        EndRoadHub(hub);
        StopVirtualMachine();
        ViewTest::TearDown();
    }

    void ShowSquares(int p_count)
    {
        hub->GetGraphService()->SetDocument(MakeSquareRow(p_count, 400.0, 40.0).document);
    }

    // Declared first, gone last: the machine's values outlive its kernel thread.
    DispatchParameters parameters;
    std::unique_ptr<CTQMainService> hub;
};

} // namespace

TEST_F(HubRoad, AClickOnStartCutsThePlanOnTheSimulatedCardAndReportsTheActualTime)
{
    ShowSquares(3);
    QPushButton start;
    hub->RegisterButton("StartBtn", &start, &CTQMainService::Start);
    QTest::mouseClick(&start, Qt::LeftButton);
    ASSERT_TRUE(hub->Planner()) << "the start was refused";
    const bool reported = WaitFor([this] { return !MessagesWith("new file: Actual Time:").empty(); }, RoadPatienceMs);
    if (!reported) {
        for (const CMsgInfo &message : messages)
            ADD_FAILURE() << message.text.toStdString();
    }
    ASSERT_TRUE(reported) << "machine state " << g_virtualMachine.State();
    // The frame came from the hub, through the machine's start step.
    EXPECT_TRUE(hub->Planner()->IsExecuted());
    EXPECT_EQ(MessagesWith("Path plan error").size(), 0u);
    EXPECT_TRUE(WaitFor([] { return g_virtualMachine.State() <= 1; }, RoadPatienceMs));
}
