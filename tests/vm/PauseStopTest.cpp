// Pause, stop and the manual back and forward: which list each builds in
// which state, the state they leave, and a failing pause step that stops.

#include "PeerMachine.h"

#include "vm/VMStepAliases.h"

namespace {

// Checks the action lists that pause, stop and the manual back and forward build. The fixture
// fixes the parameters the lists depend on, then a test loads a one-step marker list in a chosen
// state and calls the machine. What the call did shows in the step descriptions, the state word
// and the argument of the last step, which is the state the list will end in. Most checks read the
// list without running it; the failure test turns the kernel cycle by hand until the stop list
// appears.
class PauseStop : public PeerMachine
{
protected:
    void BeforeInit() override
    {
        // The base goes first: it sets MachineOneChuck, which would otherwise overwrite the
        // two-chuck type chosen below.
        PeerMachine::BeforeInit();
        CHardPara &hard = *GetHardPara();
        CSysPara &sys = *GetRawSysPara();
        hard.m_machineType = MachineTwoChuck;
        hard.m_dustExtractionOutput = PortRecord(6);
        hard.m_followDoneControlOutput = PortRecord(7);
        // With the gate automatic the lists hold "Laser Gate Off", and without signal correction
        // they hold no "ZF Correct Signal"; a later test flips both.
        sys.m_autoLaserGate = true;
        sys.m_enableSignalCorrection = false;
        sys.m_enableCustomPLC = true;
        sys.m_curProcessLayer = 0;
        GetLayerPara(0)->m_processMode = 0;
    }
    // A list the procedure may replace or must leave alone.
    void PutMarkerList(int p_state)
    {
        // Clearing first leaves the marker as the sole step, so a list that still reads "Marker"
        // was not touched by the call under test.
        machine.ClearActionSteps();
        machine.AddActionStep(TestStep(&TestMachine::stepReturn, {1}, "Marker"));
        machine.SetState(p_state);
    }
    // Needs a list that is not empty and whose last step has an argument. It gives a state only
    // for a list the machine built; on the marker list it would return the marker's own 1.
    int LastStateArgument()
    {
        return machine.Steps().ActionStepAt(machine.Steps().ActionCount() - 1).arguments.at(0).toInt();
    }
};

const QStringList PauseList{"Process Stop",
                            "Laser Off",
                            "Set Peak Current",
                            "Laser Gate Off",
                            "Gas Off",
                            "Close Protect Gas",
                            "Axis Wait Move Done",
                            "ZF Move to Safe Position",
                            "ZF Wait Move Done",
                            "",
                            "Close Follow Done Control DO",
                            "All Pause Done"};
// Unlike the pause, a stop opens the suppression before it waits for the axes, and it has no step
// for the follow done output.
const QStringList StopList{"Process Stop",
                           "Laser Off",
                           "Set Peak Current",
                           "Laser Gate Off",
                           "Gas Off",
                           "Close Protect Gas",
                           "ZF Open Suppression",
                           "Axis Wait Move Done",
                           "ZF Move to Safe Position",
                           "ZF Wait Move Done",
                           "",
                           "All Stop Done"};
// The short stop for states 0 and 9: no wait for the axes and no move to the safe position, but
// "ZF Stop" and "Close DO" instead.
const QStringList IdleStopList{"Process Stop", "Laser Off",           "Set Peak Current", "Laser Gate Off", "Gas Off",
                               "Close Protect Gas", "ZF Open Suppression", "ZF Stop",      "Close DO",
                               "All Stop Done"};

} // namespace

// The state table: what pause and stop build from each state, what they
// return, the state while their list runs and the state it ends in.
TEST_F(PauseStop, EachStateGetsItsOwnListOrNone)
{
    struct Case
    {
        int state;
        bool pause;
        // 0 when a list was built. A refused pause returns the state minus 2: state 0 gives -2,
        // state 7 gives 5, state 9 gives 7.
        int result;
        QStringList list; // empty: the marker list is left alone
        int stateDuring;
        // Compared with the last step's argument, not reached by running the list; rows that keep
        // the marker never read it.
        int finalState;
    };
    const QStringList marker{"Marker"};
    // Stopping from 2 ends in 0, while 3, 5 and 8 end in 1. A stop in state 1 builds one step
    // without a description, which {""} stands for.
    const std::vector<Case> cases = {
        {0, true, -2, marker, 0, 0},          {1, true, -1, marker, 1, 1},
        {2, true, 0, PauseList, 8, 8},        {3, true, 0, PauseList, 8, 8},
        {5, true, 0, PauseList, 8, 8},        {6, true, 0, PauseList, 8, 8},
        {7, true, 5, marker, 7, 7},           {8, true, 6, marker, 8, 8},
        {9, true, 7, marker, 9, 9},           {0, false, 0, IdleStopList, 9, 0},
        {9, false, 0, IdleStopList, 9, 0},    {1, false, 0, {""}, 2, 0},
        {2, false, 0, StopList, 9, 0},        {3, false, 0, StopList, 9, 1},
        {5, false, 0, StopList, 9, 1},        {8, false, 0, StopList, 9, 1},
    };
    for (const Case &c : cases) {
        // Every row starts from a fresh marker and its own state, so the list and state left by
        // the row before have no influence.
        PutMarkerList(c.state);
        const int result = c.pause ? machine.PauseProcess() : machine.StopProcess();
        const QString what = QString("%1 in state %2").arg(c.pause ? "pause" : "stop").arg(c.state);
        EXPECT_EQ(result, c.result) << what.toStdString();
        EXPECT_EQ(ActionDescriptions(machine), c.list) << what.toStdString();
        EXPECT_EQ(machine.State(), c.stateDuring) << what.toStdString();
        // A refused call has no new list to look into: for a pause in state 0 the last argument
        // would be the marker's 1, not the expected 0.
        if (c.list == marker)
            continue;
        EXPECT_EQ(machine.Steps().ActionIndex(), 0) << what.toStdString();
        EXPECT_EQ(LastStateArgument(), c.finalState) << what.toStdString();
    }
}

TEST_F(PauseStop, TheListsFollowTheMachineTypeAndSettings)
{
    CHardPara &hard = *GetHardPara();
    CSysPara &sys = *GetRawSysPara();
    // These change after the fixture's set-up, so the expected lists hold only if the builders
    // read the parameters at each call.
    hard.m_machineType = MachineOneChuckSixAxes;
    hard.m_axes[AxisSlotB2ZV].axisType = 0;
    sys.m_enableSlagRemoveAxis = true;
    sys.m_autoLaserGate = false;
    sys.m_enableSignalCorrection = true;
    GetLayerPara(0)->m_processMode = 1;
    PutMarkerList(VMStateFifoRunning);
    machine.PauseProcess();
    EXPECT_EQ(ActionDescriptions(machine),
              (QStringList{"Process Stop", "Laser Off", "Set Peak Current", "Gas Off", "Close Protect Gas",
                           "Axis Wait Move Done", "ZF Correct Signal", "", "", "", "", "",
                           "Close Follow Done Control DO", "All Pause Done"}));
    // The pause above replaced both list and state; the stop has to start from the running state
    // too.
    PutMarkerList(VMStateFifoRunning);
    machine.StopProcess();
    EXPECT_EQ(ActionDescriptions(machine),
              (QStringList{"Process Stop", "Laser Off", "Set Peak Current", "Gas Off", "Close Protect Gas",
                           "ZF Open Suppression", "Axis Wait Move Done", "ZF Move to Safe Position",
                           "ZF Wait Move Done", "ZF Correct Signal", "", "", "", "", "Y1/Y2 double driver disabled",
                           "", "All Stop Done"}));
    // The extension axes stop at the jump acceleration.
    EXPECT_EQ(machine.Steps().ActionStepAt(12).callback, &CVirtualMachine::stepExtAxisStop);
    // Steps 10 to 13 have no description, so the list comparison cannot tell them apart; they are
    // picked by index, counted from 0.
    EXPECT_EQ(machine.Steps().ActionStepAt(13).arguments.at(0).toInt(), 1);
    EXPECT_EQ(machine.Steps().ActionStepAt(13).arguments.at(1).toDouble(), sys.m_jumpAcc);
}

TEST_F(PauseStop, APauseWhileTheFeedInIsPendingStopsLikeStop)
{
    machine.SetFeedInitRunning(true);
    PutMarkerList(VMStatePlcList);
    // The same 0 as a pause that was accepted, so only the list and the state show that a stop was
    // built.
    EXPECT_EQ(machine.PauseProcess(), 0);
    EXPECT_EQ(ActionDescriptions(machine), StopList);
    EXPECT_EQ(machine.State(), VMStateHalting);
    EXPECT_EQ(LastStateArgument(), VMStateBusy);
}

TEST_F(PauseStop, BackAndForwardRunsTheQueuedMovesAndRestoresTheStateItFound)
{
    // Both flags start true so that the checks at the end prove the call cleared them.
    machine.SetLaserProcess(true);
    machine.SetZeroTailModeStarted(true);
    PutMarkerList(VMStatePaused);
    machine.StartBackForwardManu();
    EXPECT_EQ(ActionDescriptions(machine), (QStringList{"Start Back/Forward Manu", "Back/Forward Manu Done", ""}));
    // The list must end in the state it was started from, here paused, and not in idle.
    EXPECT_EQ(LastStateArgument(), VMStatePaused);
    EXPECT_EQ(machine.State(), VMStateActionList);
    EXPECT_FALSE(machine.IsLaserProcess());
    EXPECT_FALSE(machine.IsZeroTailModeStarted());
}

// The pause list runs in the paused state from its first step, so a failing
// step of it is an ordinary failure: reported, and the machine stopped.
TEST_F(PauseStop, AFailingPauseStepStopsTheMachine)
{
    GetHardPara()->m_zfConnectType = 0;
    const CVMActionInfo *move = machine.GetActionInfo("actAxisMoveAbs");
    ASSERT_NE(move, nullptr);
    // After the pause, a move of a Y drive that is not switched in (Y2).
    CPLCDataInfo entry;
    entry.ActionCmd = move->name;
    const QStringList values{"5", "10", "100", "1000"};
    // Parameters past the four given values get "0": the first gets "5", the fifth "0".
    for (size_t i = 0; i < move->parameterGuids.size(); ++i)
        entry.PLCParaDataList.append({move->parameterGuids[i], values.value(int(i), "0")});
    GetRawSysPara()->m_plcSequences[CVirtualMachine::PLCPointAfterProcessPaused].steps = {entry};
    PutMarkerList(VMStateFifoRunning);
    machine.PauseProcess();
    // One step more than the plain pause list shows that the configured move was built in; without
    // it nothing below would fail.
    ASSERT_EQ(ActionDescriptions(machine).size(), PauseList.size() + 1);
    // The bound turns a machine that never stops into failed expectations instead of a hanging
    // test.
    for (int cycle = 0; cycle < 1000 && !HoldsStopList(machine); ++cycle)
        machine.RunKernelCycle();
    // The failure builds the short list, although StopProcess called in state 8 builds the long
    // one.
    EXPECT_EQ(ActionDescriptions(machine), IdleStopList);
    EXPECT_EQ(machine.State(), VMStateHalting);
    // -2 is the result of a failed step.
    EXPECT_TRUE(Written("Action Command Process Failed, RtVal Is -2"));
}
