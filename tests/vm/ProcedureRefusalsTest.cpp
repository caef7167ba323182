// The procedures' builders refuse to start while the machine is busy: the
// list that runs stays as it is and the console says why.  The return to the
// mark point alone also starts from a paused cut.

#include "ProcedureMachine.h"

namespace {

using VM = CVirtualMachine;

// Runs one table of procedure builders through two tests, which share the machine and its single
// action list. In a busy state a builder must leave state and list as they were and write a
// refusal to the console; entries marked for it may start from a paused cut instead. From idle or
// finished it must build a list whose last step puts back the state it found. Each round sets list
// and state anew before the call, because a builder that starts leaves the machine in
// VMStateActionList, where the next one would be refused.
struct Builder
{
    // Used in the trace message, so a failure names the builder and the state of its round.
    const char *name;
    std::function<void(VM &)> build;
    // The words the console uses for the procedure. "Adjust Flat" in state 8 must give "Adjust
    // Flat refused: the machine is busy (state 8)".
    QString procedure;
    // True for the return to the mark point, the three homing procedures and the follower
    // calibration. It concerns VMStatePaused alone; the other busy states refuse these as well.
    bool whilePaused;
};

std::vector<Builder> Builders()
{
    // Locals of this function, so the lambdas that need them capture by value: they are called
    // after it has returned.
    const CAxisCoord centre = ProcedureMachine::Coord(100, 50, 0, 0);
    const std::vector<CAxisCoord> targets{centre};
    return {
        {"StartReturnMarkPoint", [](VM &m) { m.StartReturnMarkPoint(); }, "Return to the mark point", true},
        {"StartReturnDockPoint", [](VM &m) { m.StartReturnDockPoint(); }, "Return to the dock point", false},
        {"StartReturnRotateCenter", [=](VM &m) { m.StartReturnRotateCenter(centre); }, "Return to the rotation centre",
         false},
        {"StartReturnRotateCenterEx", [](VM &m) { m.StartReturnRotateCenterEx(); }, "Return to the mechanical centre",
         false},
        {"MarkCross", [=](VM &m) { m.MarkCross(centre, 10, 12, 60, 0, 0, 0); }, "Mark Cross", false},
        {"StartBorder", [](VM &m) { m.StartBorder(0, 10, 0, 10); }, "Border", false},
        {"StartAdjustFlat", [](VM &m) { m.StartAdjustFlat(); }, "Adjust Flat", false},
        {"StartSeekCenter", [](VM &m) { m.StartSeekCenter(); }, "Seek Center", false},
        {"StartRotateMechCenter", [](VM &m) { m.StartRotateMechCenter(); }, "Rotate Mech Center", false},
        {"StartSingleSideSeekCenter", [](VM &m) { m.StartSingleSideSeekCenter(); }, "Single Side Seek Center", false},
        {"StartMultiPtSeekCenter", [=](VM &m) { m.StartMultiPtSeekCenter(targets, centre); }, "Multi Pt Seek Center",
         false},
        {"StartFourPtSeekCenterEx", [=](VM &m) { m.StartFourPtSeekCenterEx(targets, centre); }, "Four Pt Seek Center",
         false},
        {"StartFivePtSeekCenterEx", [=](VM &m) { m.StartFivePtSeekCenterEx(targets); }, "Five Pt Level Seek Center",
         false},
        // Homing also starts from a paused cut.
        {"StartGoOrigin", [](VM &m) { m.StartGoOrigin(11); }, "Go origin", true},
        {"StartZFGoOrigin", [](VM &m) { m.StartZFGoOrigin(); }, "Follower go origin", true},
        {"StartExtAxisGoOrigin", [](VM &m) { m.StartExtAxisGoOrigin(1); }, "Ext axis go origin", true},
        {"StartZFCalibration", [](VM &m) { m.StartZFCalibration(); }, "Follower calibration", true},
        {"ChangeEnableAxis", [](VM &m) { m.ChangeEnableAxis(AxisSlotY1); }, "Change of the enabled axis", false},
        {"ChuckClamp", [](VM &m) { m.ChuckClamp(ChuckMain); }, "Chuck clamp", false},
        {"ChuckLoose", [](VM &m) { m.ChuckLoose(ChuckTail); }, "Chuck loose", false},
        {"HolderLiftUp", [](VM &m) { m.HolderLiftUp(0); }, "Holder lift up", false},
        {"HolderLayDown", [](VM &m) { m.HolderLayDown(3); }, "Holder lay down", false},
        {"AllHolderLiftUp", [](VM &m) { m.AllHolderLiftUp(); }, "All holders lift up", false},
        {"AllHolderLayDown", [](VM &m) { m.AllHolderLayDown(); }, "All holders lay down", false},
        {"StartSeekTubeHead", [](VM &m) { m.StartSeekTubeHead(); }, "Seek tube head", false},
        {"StartBasicLoadTube", [](VM &m) { m.StartBasicLoadTube(); }, "Basic load tube", false},
        {"StartSeekWeldSeam", [](VM &m) { m.StartSeekWeldSeam(); }, "Seek weld seam", false},
    };
}

// Adds one seek setting to the base's parameters. Neither test runs the lists, so a list can be
// inspected just as its builder left it.
class ProcedureRefusals : public ProcedureMachine
{
protected:
    void BeforeInit() override
    {
        ProcedureMachine::BeforeInit();
        GetRawSysPara()->m_seekEdgeMaxTime = 1;
    }
};

} // namespace

TEST_F(ProcedureRefusals, BuildersRefuseWhileBusyAndLeaveTheRunningListAlone)
{
    for (const Builder &builder : Builders()) {
        for (int state : {int(VMStateActionList), int(VMStateFifoRunning), int(VMStatePlcList), int(VMStatePaused),
                          int(VMStateHalting)}) {
            SCOPED_TRACE(testing::Message() << builder.name << " in state " << state);
            // One known step, so that a count of 1 with the same callback afterwards means the
            // builder neither added to the list nor replaced it.
            machine.ClearActionSteps();
            machine.AddActionStep(TestStep(&TestMachine::stepReturn, {1}));
            machine.SetState(state);
            // Taken before the call, to tell a new refusal from the lines of earlier rounds.
            const int linesBefore = console.Lines().size();
            builder.build(machine);
            // A start from the paused cut is proved by more than one step, which the single test
            // step cannot satisfy. No refusal is written then, so the checks below are skipped.
            if (state == VMStatePaused && builder.whilePaused) {
                EXPECT_EQ(machine.State(), VMStateActionList);
                EXPECT_GT(machine.Steps().ActionCount(), 1);
                continue;
            }
            EXPECT_EQ(machine.State(), state);
            ASSERT_EQ(machine.Steps().ActionCount(), 1);
            EXPECT_TRUE(machine.Steps().ActionStepAt(0).callback == TestStep(&TestMachine::stepReturn).callback);
            const QStringList lines = Lines(linesBefore + 1);
            // Without a new line, the last one would belong to an earlier round or not exist at
            // all. The assertion is fatal and ends the whole test, not just this round.
            ASSERT_GT(lines.size(), linesBefore);
            EXPECT_EQ(lines.back(),
                      QString("%1 refused: the machine is busy (state %2)").arg(builder.procedure).arg(state));
        }
    }
    // The last round leaves VMStateHalting behind; the tear-down gets an idle machine.
    machine.SetState(VMStateIdle);
}

// Idle (0) and finished (1) are the states the command hub builds in.
TEST_F(ProcedureRefusals, BuildersStartTheirListWhenIdleOrFinished)
{
    for (const Builder &builder : Builders()) {
        for (int state : {int(VMStateIdle), int(VMStateBusy)}) {
            SCOPED_TRACE(testing::Message() << builder.name << " in state " << state);
            machine.ClearActionSteps();
            machine.SetState(state);
            builder.build(machine);
            EXPECT_EQ(machine.State(), VMStateActionList);
            const std::vector<CVMStep> list = ActionList();
            // Must hold before the last step is read, as back() on an empty vector is undefined.
            ASSERT_FALSE(list.empty());
            EXPECT_TRUE(list.back().callback == &VM::stepSetState);
            // Comparing the whole vector also proves there is just one argument. A list started in
            // state 1 must carry {1}, so finished does not turn into idle.
            EXPECT_EQ(list.back().arguments, std::vector<QVariant>{state});
        }
    }
    // The last builder left VMStateActionList, since its list was never run to the step that
    // restores the state.
    machine.SetState(VMStateIdle);
}
