// The start, pause and stop of a run: the lists they build per machine type,
// state and setting, and what they do to the state word.  The kernel thread
// only idles, so a built list stays as it was built.

#include "PeerMachine.h"

#include "vm/VMStepAliases.h"

namespace {

using Listed = std::pair<CVMStep::Callback, QString>;
using Listing = std::vector<Listed>;

// Copies the built list into comparable pairs of callback and description, in order. Step
// arguments are left out, so a wrong argument does not fail a comparison of listings; tests that
// care read it with ActionStepAt or LastArgument.
Listing ActionList(CVirtualMachine &p_machine)
{
    Listing listing;
    for (int i = 0; i < p_machine.Steps().ActionCount(); ++i) {
        const CVMStep step = p_machine.Steps().ActionStepAt(i);
        listing.emplace_back(step.callback, step.description);
    }
    return listing;
}

// Reads the first argument of the last step. The list must hold at least one step and that step at
// least one argument, because the index is ActionCount() - 1 and at(0) is not guarded.
QVariant LastArgument(CVirtualMachine &p_machine)
{
    return p_machine.Steps().ActionStepAt(p_machine.Steps().ActionCount() - 1).arguments.at(0);
}

namespace A = StepAlias;
using VM = CVirtualMachine;

// The expected steps shared by the tests. Callback and description must both match, so an entry
// with an empty description, such as MidDelay or GateOn, is told apart by its callback alone, and
// a changed text fails even when the same step runs.
const Listed FollowerSafe{A::stepZFMoveToSafePos, "ZF Move to Safe Position"};
const Listed FollowerSafeDone{A::stepZFWaitMoveDone, "ZF Wait Move Done"};
const Listed FlipLoose{&VM::stepChuckLoose, "Tube Flip Clutch Loose"};
const Listed FlipLooseDone{&VM::stepWaitChuckLoose, "Wait Tube Flip Clutch Loose Done"};
const Listed InterpStart{A::stepSetProcessFrame, "VM Interp Start"};
const Listed MidClamp{&VM::stepChuckClamp, "Middle Chuck Clamp"};
const Listed MidClampDone{&VM::stepWaitChuckClamped, "Wait Middle Chuck Clamp Done"};
const Listed MidDelay{&VM::stepDelay, ""};
const Listed GateOn{&VM::stepLaserGateOn, ""};
const Listed FifoStart{A::stepStartFifoManu, "Start Fifo Manu"};
const Listed FifoDone{&VM::stepWaitFifoDone, "Fifo Manu Done"};
const Listed GateOff{&VM::stepLaserGateOff, "Laser Gate Off"};
const Listed DustOff{&VM::stepSetOutput, "Close DO"};
const Listed ProcessDone{A::stepAllProcessDone, ""};
const Listed Tail{&VM::stepSetState, "All Process Done"};

// Gives each test the same starting settings: a two-chuck machine with the optional parts of a
// start mostly switched off. A test then changes just the settings whose effect on the list it
// checks.
class ProcessProcedures : public PeerMachine
{
protected:
    void BeforeInit() override
    {
        // The base class goes first, so that the values below win over any it sets for the same
        // fields.
        PeerMachine::BeforeInit();
        CHardPara &hard = *GetHardPara();
        CSysPara &sys = *GetRawSysPara();
        hard.m_machineType = MachineTwoChuck;
        hard.m_dustExtractionOutput = PortRecord(6);
        hard.m_offloadMode = 0;
        sys.m_enableSignalCorrection = false;
        sys.m_autoLaserGate = true;
        sys.m_autoClampMidChuckBeforeProcess = true;
        sys.m_shortTailEnable = false;
        sys.m_enableFixedYStartPos = false;
        sys.m_autoSeekTubeHead = false;
        sys.m_finishedReturnPoint = 0;
        sys.m_autoFeedingProcess = 0;
        sys.m_autoCuttingProcess = 0;
        // With 0 of 100 parts made, the planned count does not interfere with a start. The test of
        // the planned count raises the total to 100 to reach it.
        sys.m_plannedProcessNumber = 100;
        sys.m_totalProcessNumber = 0;
        sys.m_planReached = false;
        sys.m_dryCut = false;
        // Layer 0 is made the current one because the tests change the process mode through
        // GetLayerPara(0); with another current layer those changes could miss the list being
        // built.
        sys.m_curProcessLayer = 0;
        GetLayerPara(0)->m_processMode = 0;
    }
};

} // namespace

TEST_F(ProcessProcedures, AStartFromIdleOfAStandardMachineBuildsTheWholeListAndRestsInTheListState)
{
    GetRawSysPara()->m_dryCut = true;
    machine.SetState(VMStateBusy);
    machine.StartProcess();
    EXPECT_EQ(ActionList(machine),
              (Listing{FollowerSafe, FollowerSafeDone, FlipLoose, FlipLooseDone, InterpStart, MidClamp, MidClampDone,
                       MidDelay, GateOn, FifoStart, FifoDone, GateOff, DustOff, ProcessDone, Tail}));
    // The closing stepSetState carries the same state that was set before the start, while the
    // machine itself has already gone over to VMStateActionList. The two are checked apart because
    // the step's value takes effect when the step runs.
    EXPECT_EQ(LastArgument(machine).toInt(), VMStateBusy);
    EXPECT_EQ(machine.State(), VMStateActionList);
    EXPECT_EQ(machine.Steps().ActionIndex(), 0);
    // A dry cut runs without the laser.
    EXPECT_FALSE(machine.IsLaserProcess());
}

TEST_F(ProcessProcedures, AResumeLeavesOutWhatOnlyAStartFromIdleDoes)
{
    CSysPara &sys = *GetRawSysPara();
    // The fixed Y start and the tube-head seek are switched on to show that a resume ignores them:
    // the expected list has no axis move, no seek and no InterpStart, though the seek setting adds
    // steps to a start from idle.
    sys.m_enableFixedYStartPos = true;
    sys.m_autoSeekTubeHead = true;
    GetHardPara()->m_offloadMode = 1;
    GetLayerPara(0)->m_processMode = 1; // no follower to its safe position
    // This takes both GateOn and GateOff out of the expected list; the fifo steps then follow the
    // clamp delay directly.
    sys.m_autoLaserGate = false;
    machine.SetState(VMStatePaused);
    machine.StartProcess();
    EXPECT_EQ(ActionList(machine), (Listing{FlipLoose, FlipLooseDone, MidClamp, MidClampDone, MidDelay, FifoStart,
                                            FifoDone, DustOff, ProcessDone, Tail}));
    // The fixture leaves m_dryCut off, so this start turns the laser process on, the opposite of
    // the dry cut in the test before.
    EXPECT_TRUE(machine.IsLaserProcess());
}

TEST_F(ProcessProcedures, TheMiddleChuckIsClampedOnlyWhenNeitherClampedNorShortTailNorSwitchedOff)
{
    CHardPara &hard = *GetHardPara();
    // The first record is the clamp's output, port 3, and the second its input, port 5. The
    // register bits set further down use the same two ports.
    hard.m_chucks[ChuckMiddle].clamp = {PortRecord(3), PortRecord(5), 0};
    CSysPara &sys = *GetRawSysPara();
    // Builds a new list for the settings and card registers of the moment. The state is set back
    // to paused on each call because a start leaves the machine in another state.
    const auto hasClamp = [&] {
        machine.SetState(VMStatePaused);
        machine.StartProcess();
        const Listing listing = ActionList(machine);
        return std::find(listing.begin(), listing.end(), MidClamp) != listing.end();
    };
    EXPECT_TRUE(hasClamp());
    cardPeer.setRegister(CardInputs, PortBit(5));
    cardPeer.setRegister(CardOutputs, PortBit(3));
    EXPECT_FALSE(hasClamp());
    // Only the input is cleared; output 3 stays on to the end. That the clamp step returns at Y 50
    // shows that the output alone does not count as clamped.
    cardPeer.setRegister(CardInputs, 0);
    sys.m_shortTailEnable = true;
    hard.m_shortTailTriggerYPosition = 100.0;
    // The second value is Y, held against the trigger position of 100: at 150 the tail counts as
    // short and the clamp step is left out, at 50 it is back.
    SetCardPulses(0, 150, 0, 0);
    EXPECT_FALSE(hasClamp());
    SetCardPulses(0, 50, 0, 0);
    EXPECT_TRUE(hasClamp());
    // Nothing else changes after the call that did clamp, so the missing step can come only from
    // this switch.
    sys.m_autoClampMidChuckBeforeProcess = false;
    EXPECT_FALSE(hasClamp());
}

// Reaching the planned count: "Processing Pause" stops the first start only,
// "Processing Stop" every start, "Do Nothing" reports and builds the list.
TEST_F(ProcessProcedures, ThePlannedCountStopsTheStartAsItsSettingSays)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_totalProcessNumber = 100;
    const struct Case
    {
        // The value of m_afterPlanCompleted, followed by whether the first and the second start in
        // a row are stopped.
        int setting;
        bool firstStops;
        bool secondStops;
        const char *line;
    } cases[] = {
        {0, true, false, "The planned number of parts has been completed,the system is stop!"},
        {1, true, true, "The planned number of parts has been completed,the system is stop!"},
        {2, false, false, "The planned number of parts has been completed,continue processing!"},
    };
    for (const Case &c : cases) {
        sys.m_afterPlanCompleted = c.setting;
        // The flag outlives a start: setting 0 raises it on the first start, which lets the second
        // one through. Without this reset a case would begin with the flag left by the case
        // before.
        sys.m_planReached = false;
        for (const bool stops : {c.firstStops, c.secondStops}) {
            // Counts the lines already written, so that the search below covers only those of this
            // start. Settings 0 and 1 write the same text, and an older line would otherwise pass
            // for a new one.
            const int lines = int(console.Lines().size());
            machine.SetState(VMStateIdle);
            machine.StartProcess();
            EXPECT_EQ(HoldsStopList(machine), stops) << c.setting;
            EXPECT_EQ(ActionList(machine).back() == Tail, !stops) << c.setting;
            // The second start under setting 0 is let through, and no line is demanded of it.
            if (stops || c.setting == 2) {
                const QStringList written = Lines(lines + 1);
                EXPECT_TRUE(written.mid(lines).contains(c.line)) << c.setting;
            }
        }
        // Only setting 0 remembers that the plan was reached. Setting 1 leaves the flag down,
        // which is why its second start is stopped as well.
        EXPECT_EQ(sys.m_planReached, c.setting == 0);
    }
}

TEST_F(ProcessProcedures, AnAutoFeedMachineWithItsStartConditionsLoadsATubeWhateverItsState)
{
    CHardPara &hard = *GetHardPara();
    hard.m_machineType = MachineOneChuckSixAxes;
    hard.m_enableAutoLoadAndFeedTube = true;
    hard.m_feedAxisReturnDockBeforeFeed = 1;
    // One expected list serves both states, unlike on the two-chuck machine, where a resume drops
    // steps. It loads a tube and holds no interpolation, fifo or laser gate step.
    for (const int state : {int(VMStateIdle), int(VMStatePaused)}) {
        machine.SetState(state);
        machine.StartProcess();
        EXPECT_EQ(ActionList(machine),
                  (Listing{FollowerSafe, FollowerSafeDone, FlipLoose, FlipLooseDone,
                           {&VM::actECAxisMoveAbs, "Feed Tube Axis Move to Dock Position"},
                           {&VM::actECAxisWaitMoveDone, "Feed Tube Axis Move to Dock Position Done"},
                           {A::stepReleasePressTubeCylinders,
                            "Check Press Tube After Feed Tube Axis Return Dock Position"},
                           {A::stepOpenLoadTubeOutputs, "Open Auto Load Tube Output"},
                           {A::stepOpenAfterLoadTubeOutput, "After Auto Load Tube Done Output"}, ProcessDone, Tail}));
    }
}

// Type 4 with the slag-remove axis, from idle, the tube fed to its block:
// the ends of the list where the feed-stop sensor jumps to.
TEST_F(ProcessProcedures, AnAutoFeedStartFeedsToTheBlockAndMarksTheEndForAMissingTube)
{
    CHardPara &hard = *GetHardPara();
    hard.m_machineType = MachineOneChuckSixAxes;
    hard.m_enableAutoLoadAndFeedTube = true;
    hard.m_noTubeCheckSensorTypes[0] = 1; // a tube must be seen: none is
    hard.m_axes[AxisSlotB2ZV].axisType = 0;
    GetRawSysPara()->m_enableSlagRemoveAxis = true;
    machine.SetState(VMStateIdle);
    machine.StartProcess();
    // Only the texts are compared over this long list; the callbacks and arguments that matter are
    // checked by index afterwards, so a step added in front shifts those indexes.
    QStringList descriptions;
    for (const Listed &step : ActionList(machine))
        descriptions << step.second;
    EXPECT_EQ(descriptions, (QStringList{"ZF Move to Safe Position",
                                         "ZF Wait Move Done",
                                         "Tube Flip Clutch Loose",
                                         "Wait Tube Flip Clutch Loose Done",
                                         "Close Auto Load Tube Output",
                                         "Close After Auto Load Tube Done Output",
                                         "Block Tube Axis Move To Block Position",
                                         "Y1/Y2 double driver disabled",
                                         "Wait Delay",
                                         "Slag Remove Axis Return To Dual Servo Sync Position",
                                         "Wait Delay",
                                         "Slag Remove Axis Return To Dual Servo Sync Position Done",
                                         "Block Tube Axis Move To Block Position Done",
                                         "Main Chuck Loose",
                                         "Main Chuck Loose Done",
                                         "Feed Tube Axis Move To Block Position",
                                         "Feed Tube Axis Move To Block Position Done",
                                         "Feed Tube Axis Stop",
                                         "Feed Tube Axis Stop Done",
                                         "Feed Tube Axis Move Back",
                                         "Feed Tube Axis Move Back Done",
                                         "Main Chuck Clamp",
                                         "Main Chuck Clamp Done",
                                         "Block Tube Axis Move Back",
                                         "Block Tube Axis Move Back Done",
                                         "Y1/Y2 double driver enabled",
                                         "Wait Delay",
                                         "VM Interp Start",
                                         "Open Clear Dust",
                                         "",
                                         "Start Fifo Manu",
                                         "Fifo Manu Done",
                                         "Laser Gate Off",
                                         "Close Clear Dust",
                                         "Main Chuck Loose",
                                         "Main Chuck Loose Done",
                                         "Y1/Y2 double driver disabled",
                                         "Wait Delay",
                                         "Slag Remove Axis Return To Dock Position",
                                         "Wait Delay",
                                         "Slag Remove Axis Return To Dock Position Done",
                                         "All Process Done",
                                         "",
                                         "All Process Done"}));
    const Listing listing = ActionList(machine);
    // The block axis is extension axis 1; the feed goes 100000 forward.
    EXPECT_EQ(machine.Steps().ActionStepAt(6).arguments.at(0).toInt(), 1);
    EXPECT_EQ(machine.Steps().ActionStepAt(15).callback, &VM::actECAxisMoveRel);
    EXPECT_EQ(machine.Steps().ActionStepAt(15).arguments.at(1).toDouble(), 100000.0);
    // The wait step is given the machine type as its first argument. The direct call of
    // stepWaitFeedStopSensor below is handed the same value.
    EXPECT_EQ(machine.Steps().ActionStepAt(16).arguments.at(0).toInt(), MachineOneChuckSixAxes);
    // A missing tube jumps to the done signal before the tail.
    const int done = int(listing.size()) - 2;
    // The list has 44 steps, so the target is index 42. It has to be found by position and
    // callback, since its text is empty and "All Process Done" stands at both 41 and 43.
    EXPECT_EQ(listing[size_t(done)], ProcessDone);
    std::vector<QVariant> arguments{MachineOneChuckSixAxes};
    cardPeer.setRegister(CardInputs, 0);
    GetHardPara()->m_feedTubeStopSensor = PortRecord(4);
    GetHardPara()->m_blockTubeSensor = PortRecord(5);
    // Input 4, the feed stop sensor, is on while input 5, the block sensor, stays off. The step
    // answers with StepJumpBase + 42, a jump target instead of an ordinary result.
    cardPeer.setRegister(CardInputs, PortBit(4));
    EXPECT_EQ(machine.stepWaitFeedStopSensor(arguments), StepJumpBase + done);
}

TEST_F(ProcessProcedures, TheDeterminationRunsThePathWithoutLaserAndReturnsToTheDock)
{
    GetRawSysPara()->m_autoClampMidChuckBeforeProcess = false;
    // Switched on beforehand, so that the false found at the end is the work of StartDetermination
    // and not a leftover default.
    machine.SetLaserProcess(true);
    machine.SetState(VMStateIdle);
    machine.StartDetermination();
    // The frame step has the same text as InterpStart but another callback, so only the callback
    // shows that the determination's own frame is used. Flip clutch, laser gate and dust steps are
    // absent.
    EXPECT_EQ(ActionList(machine),
              (Listing{FollowerSafe, FollowerSafeDone, {A::stepSetDeterminationFrame, "VM Interp Start"}, FifoStart,
                       FifoDone, {&VM::stepReturnDockPoint, "Return Dock Point"},
                       {A::stepWaitAxisMoveDone, "Axis Wait Move Done"}, Tail}));
    EXPECT_FALSE(machine.IsLaserProcess());
    EXPECT_EQ(machine.State(), VMStateActionList);
}

// The automatic tube-head seek of a start: the follower up, the move to the
// mechanical rotation centre, the seek, and only then the wait for the axes.
TEST_F(ProcessProcedures, TheAutomaticTubeHeadSeekRunsBetweenTheCentreMoveAndItsWait)
{
    GetRawSysPara()->m_autoSeekTubeHead = true;
    machine.SetState(VMStateIdle);
    machine.StartProcess();
    const Listing listing = ActionList(machine);
    // The centre move has an empty description and is found by its callback; the steps around it
    // are then checked by their distance from it.
    const auto centre = std::find(listing.begin(), listing.end(), Listed{A::stepAxisMoveToCoordEx, ""});
    ASSERT_NE(centre, listing.end());
    const size_t at = size_t(centre - listing.begin());
    // The empty texts tell this follower lift from the FollowerSafe pair, which has the same
    // callbacks but carries descriptions.
    EXPECT_EQ(listing[at - 2], (Listed{A::stepZFMoveToSafePos, ""}));
    EXPECT_EQ(listing[at - 1], (Listed{A::stepZFWaitMoveDone, ""}));
    EXPECT_EQ(listing[at + 1].second, "ZF Follow");
    // The seek takes the twelve places from at + 1 to at + 12. A step added to or removed from the
    // seek moves this index and the two after it.
    EXPECT_EQ(listing[at + 12], (Listed{A::stepSeekTubeHeadDone, "Seek Tube Head Done"}));
    EXPECT_EQ(listing[at + 13], (Listed{A::stepWaitAxisMoveDone, ""}));
    EXPECT_EQ(listing[at + 14], InterpStart);
}
