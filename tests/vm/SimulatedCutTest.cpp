// A whole cut on the simulated card: the start procedure runs the card's
// FIFO, every PLC halt (pierce, cut, close, end, feed, tail change, the
// plan's resume) builds and runs its sequence on the kernel thread, the plan
// runs dry (state 6) and the run ends finished (state 1) with the part
// counted, the fed length and the offload reference of the sequences.  The
// items come from the real planner and dispatcher, started by the start
// procedure's work frame as the command hub does, or are queued by hand.

#include "SimulatedCutMachine.h"

#include "nc/FeedTubeWorkPart.h"
#include "nc/TubeCutForwardWorkPart.h"
#include "service/CoatTask.h"

#include <gtest/gtest.h>

namespace {

class SimulatedCut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimulatedCutMachine::SetParameters();
        SetPlanValues();
        cut.Open();
    }
    void TearDown() override { cut.Close(); }
    virtual void SetPlanValues() {}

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
    SimulatedCutMachine cut;
    ConsoleRecord &console = cut.console;
    CVirtualMachine &machine = cut.machine;
    std::atomic<bool> &ranDry = cut.ranDry;
};

// The cuts of the real planner's plans.
class PlannedCut : public SimulatedCut
{
protected:
    void SetPlanValues() override { SimulatedCutMachine::SetPlanParameters(); }

    // Three rectangles on a 1300 mm tube, the second one ending the part.
    static std::shared_ptr<CTubeDocument> ThreeRectangles()
    {
        auto document = MakePlanDocument(1300);
        const std::vector<std::shared_ptr<CContourGroup>> groups = {
            AddTopRectangle(*document, 10, 10, 1), AddTopRectangle(*document, 40, 10, 2),
            AddTopRectangle(*document, 900, 10, 3)};
        groups[1]->GetParent()->SetPartsEndContour(true);
        document->SetSorted(true);
        return document;
    }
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

// Three rectangles on a tube of the three-chuck stroke machine: the near two
// are cut from the first feed position (the second one ending the part), the
// tube moves forward, is fed on and handed over to the tail chuck, which
// holds it for the far one.
TEST_F(PlannedCut, APlannedDocumentRunsItsSequencesToThePlansEndAndFinishes)
{
    PlanMessageLog planMessages;
    const std::shared_ptr<CTubeDocument> document = ThreeRectangles();
    WorkPlanner planner(document, false);
    planner.SetContourGroups(document->GetContourGroups());
    cut.RunPlanned(planner);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(ranDry.load()) << planMessages.Texts().join("\n").toStdString();
    EXPECT_EQ(machine.Items().QueuedCount(), 0);
    EXPECT_TRUE(machine.IsTailAxisChanged());

    // The feed moved the tube from the forward position to the feed's.
    const TubeCutForwardWorkPart *forward = nullptr;
    const FeedTubeWorkPart *feed = nullptr;
    for (const auto &part : planner.WorkParts()) {
        if (const auto *typed = dynamic_cast<const TubeCutForwardWorkPart *>(part.get()))
            forward = typed;
        if (const auto *typed = dynamic_cast<const FeedTubeWorkPart *>(part.get()))
            feed = typed;
    }
    ASSERT_TRUE(forward && feed);
    const CSysPara &sys = *GetRawSysPara();
    EXPECT_GT(sys.m_fedLength, 0.0);
    EXPECT_DOUBLE_EQ(sys.m_fedLength, std::abs(forward->MovePos() - feed->MovePos()));
    // The part ended once; the last contour, no part end, left the offload
    // reference where Y stood at its end.
    EXPECT_EQ(sys.m_totalProcessNumber, 11);
    EXPECT_DOUBLE_EQ(sys.m_lastCutY, machine.GetAxisCoord(true)[1]);

    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    const QStringList lines = console.Lines();
    const std::pair<const char *, int> sequences[] = {
        {"Resume Fifo(plcWorkPartFeedInit)", 1},       {"Resume Fifo(plcProcessPierce)", 3},
        {"Resume Fifo(plcProcessCut)", 3},             {"Resume Fifo(plcProcessStdClose)", 1},
        {"Resume Fifo(plcProcessStdEnd)", 2},          {"Resume Fifo(plcWorkPartTubeCutForward)", 1},
        {"Resume Fifo(plcWorkPartFeedTube)", 1},       {"Resume Fifo(plcWorkPartTailAxisChange)", 1},
        {"Resume Fifo(plcProcessResumeInterp)", 1},    {"All Process Done", 1}};
    for (const auto &[line, count] : sequences)
        EXPECT_EQ(lines.count(line), count) << line;
    EXPECT_FALSE(lines.contains("Interp PLC Command Process Failed, RtVal Is -2"));
}

// The same part with a drawing wrapped onto it by the program's wrap: the
// rectangle that ended the part still ends it, so the cut of the wrapped
// part counts the finished part as the cut of the part did.
TEST_F(PlannedCut, AWrappedPartIsCountedWhereThePartEnded)
{
    PlanMessageLog planMessages;
    CoatTask wrap(ThreeRectangles(), {QStringLiteral(PELMORA_TEST_DATA_DIR "/import/wrap_orientation.dxf"), 0.0, 70.0},
                  nullptr);
    wrap();
    ASSERT_TRUE(wrap.Failure().isEmpty()) << wrap.Failure().toStdString();
    const std::shared_ptr<CTubeDocument> wrapped = wrap.Result();
    int coated = 0;
    for (const auto &contour : wrapped->GetAllContours())
        coated += contour->IsCoat();
    ASSERT_EQ(coated, 3);
    WorkPlanner planner(wrapped, false);
    planner.SetContourGroups(wrapped->GetContourGroups());
    cut.RunPlanned(planner);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(ranDry.load()) << planMessages.Texts().join("\n").toStdString();
    EXPECT_EQ(machine.Items().QueuedCount(), 0);
    const CSysPara &sys = *GetRawSysPara();
    EXPECT_EQ(sys.m_totalProcessNumber, 11);
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    const QStringList lines = console.Lines();
    EXPECT_EQ(lines.count("Resume Fifo(plcProcessPierce)"), 6);
    EXPECT_EQ(lines.count("All Process Done"), 1);
    EXPECT_FALSE(lines.contains("Interp PLC Command Process Failed, RtVal Is -2"));
}
