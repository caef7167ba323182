// A whole cut on the simulated card: the start procedure runs the card's
// FIFO, every PLC halt (pierce, cut, close, end, feed, tail change, the
// plan's resume) builds and runs its sequence on the kernel thread, the plan
// runs dry (state 6) and the run ends finished (state 1) with the part
// counted, the fed length and the offload reference of the sequences.

#include "VMTestSupport.h"

#include "service/CRunItemStore.h"

#include <gtest/gtest.h>

namespace {

constexpr int CutPatienceMs = 120000;

class SimulatedCut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        CSysPara &sys = *GetRawSysPara();
        hard.m_enableVirtualMode = true;
        hard.m_machineType = MachineTwoChuck;
        hard.m_zfConnectType = 0;
        hard.m_afConnectType = 0;
        hard.m_offloadMode = 0;
        hard.m_motionCardCurveOutput.port = 0;
        hard.m_auxiliaryClampOffset = 0.0;
        hard.m_y1FeedTubeOffset = 0.0;
        hard.m_enableReturnRotateCenterB = false;
        hard.m_enableTubeFlipClutchAssistFeed = false;
        hard.m_enableXAvoid = false;
        // The tail drives are not fitted: their switches pass at once.
        for (const int record : {int(AxisSlotY2), int(AxisSlotY3), int(AxisSlotB3)})
            hard.m_axes[record].axisType = 1;
        for (CChuckPara &chuck : hard.m_chucks)
            chuck = CChuckPara();
        sys.m_autoLaserGate = false;
        sys.m_autoClampMidChuckBeforeProcess = false;
        sys.m_enableFixedYStartPos = false;
        sys.m_autoSeekTubeHead = false;
        sys.m_finishedReturnPoint = 0;
        sys.m_autoFeedingProcess = 0;
        sys.m_autoCuttingProcess = 0;
        sys.m_enableCustomPLC = false;
        sys.m_plannedProcessNumber = 1000;
        sys.m_totalProcessNumber = 10;
        sys.m_processCountingType = 1;
        sys.m_countAtEnd = false;
        sys.m_planReached = false;
        sys.m_dryCut = false;
        sys.m_curProcessLayer = 0;
        for (CLayerStage &stage : GetLayerPara(0)->m_stages)
            stage = CLayerStage();
        GetLayerPara(0)->m_stages[1].enable = true;
        GetLayerPara(0)->m_stages[1].followHeight = 2.0;
        machine.SetLoopBody([this] {
            machine.RunKernelCycle();
            if (machine.State() == VMStateFifoEnded)
                ranDry = true;
        });
        machine.SetProcessFrameSources([](const CAxisCoord &p_position, bool, double) { return p_position; },
                                       [](const CAxisCoord &p_position) { return p_position; });
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(CDeviceSettings()), 1);
        machine.SetVersionsAccepted(true, false);
        store.OpenInMemory();
    }
    void TearDown() override { machine.Card()->Close(); }

    void Contour(int p_index, int p_moves)
    {
        machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::ItemStart, p_index));
        machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::PlcPierce, 0));
        Moves(p_moves);
        machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::PlcStandardCut, 0));
        Moves(p_moves);
        machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::PlcStandardClose, 0));
    }
    void Moves(int p_count)
    {
        for (int i = 0; i < p_count; ++i)
            machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
    }
    void WorkPart(int p_code) { machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::WorkPartPlc, p_code)); }

    ScopedLiveParameters saved;
    ConsoleRecord console;
    TestMachine machine{console};
    CRunItemStore store;
    std::atomic<bool> ranDry{false};
};

} // namespace

TEST_F(SimulatedCut, ACutWithItsSequencesRunsToThePlansEndAndFinishes)
{
    // What the plan recorded per contour: the first ends a part and feeds to
    // 300, the second keeps 5 mm of Y and hands the tail over.
    CRunItemStore::WriteItemProperty(1, "IsPartsEnd", true);
    CRunItemStore::WriteItemProperty(1, "MovePos", 300.0);
    CRunItemStore::WriteItemProperty(2, "AfterCutYDist", 5.0);
    CRunItemStore::WriteItemProperty(2, "y1Pos", 320.0);
    CRunItemStore::WriteItemProperty(2, "y3Pos", 40.0);
    machine.ResetInterpItems(0, 0);
    Contour(1, 200);
    WorkPart(2); // feed
    Contour(2, 200);
    WorkPart(0); // end of the work part
    WorkPart(4); // tail change
    Moves(200);
    machine.MarkPlanEnd();
    machine.EndPlanning();

    machine.SetState(VMStateIdle);
    machine.StartProcess();
    ASSERT_TRUE(WaitFor([&] { return machine.State() == VMStateBusy; }, CutPatienceMs))
        << console.Lines().join("\n").toStdString();
    EXPECT_TRUE(ranDry.load());
    const CSysPara &sys = *GetRawSysPara();
    EXPECT_EQ(sys.m_totalProcessNumber, 11);
    EXPECT_EQ(sys.m_fedLength, 300.0);
    EXPECT_EQ(sys.m_lastCutY, 295.0);
    EXPECT_TRUE(machine.IsTailAxisChanged());
    EXPECT_EQ(machine.Items().QueuedCount(), 0);
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    const QStringList lines = console.Lines();
    for (const char *line : {"Resume Fifo(plcProcessPierce)", "Resume Fifo(plcProcessCut)",
                             "Resume Fifo(plcProcessStdClose)", "Resume Fifo(plcWorkPartFeedTube)",
                             "Resume Fifo(plcProcessStdEnd)", "Resume Fifo(plcWorkPartTailAxisChange)",
                             "Resume Fifo(plcProcessResumeInterp)", "Fifo Manu Done", "All Process Done"})
        EXPECT_TRUE(lines.contains(line)) << line;
    EXPECT_EQ(lines.count("Resume Fifo(plcProcessPierce)"), 2);
    EXPECT_FALSE(lines.contains("Interp PLC Command Process Failed, RtVal Is -2"));
}
