// The start of a cut: the machine is prepared, the card's FIFO runs the plan
// (the PLC sequences of its halts run in between), and the end of the run
// returns, counts and signals.  A resume (state 8) leaves out what only a
// start from idle does.  GUI thread; the kernel runs the list.

#include "vm/CVirtualMachine.h"

#include "params/DeformProbeHeights.h"
#include "vm/CurrentLayer.h"
#include "vm/MachineSettingCodes.h"
#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

#include <QObject>

namespace {

// This 0 is passed to the stepDelay that follows the middle chuck clamp, so the cut goes on as
// soon as the clamped wait is over. Raising it lengthens that pause only.
constexpr int ChuckDelayAfterMidClamp = 0;
// An upper bound for the relative feed move, not a place to reach: stepWaitTubeAtBlock ends the
// feeding and the stop step after it halts the axis.
constexpr double AutoFeedBlockDistance = 100000.0;
constexpr int SlagAxisSettleMs = 100;
// The numbers are compared with the stored setting m_afterPlanCompleted, so they must keep their
// values. A setting outside 0 to 2 falls to the default branch of haltAtPlannedCount and changes
// nothing.
enum AfterPlanCompleted { PlanPause = 0, PlanStop = 1, PlanGoOn = 2 };

// Decides between the standard list and the two auto-feed lists. A type added here is driven
// through the extension card, because the feed axis helpers treat only
// MachineOneChuckThreeAxesAutoFeed as having its feed axes on the card.
bool IsAutoFeedMachine(int p_type)
{
    return p_type == MachineOneChuckThreeAxesAutoFeed || p_type == MachineOneChuckSixAxes;
}

// VMStateBusy counts as a fresh start, since the lists below set it in their "All Process Done"
// step, after the FIFO has run. In any other state, such as paused, the steps that belong only to
// a new part are left out.
bool IsFromIdle(int p_state)
{
    return p_state == VMStateIdle || p_state == VMStateBusy;
}

} // namespace

// Runs before the new list is built, on a fresh start and on a resume alike.
void CVirtualMachine::resetRunValues(bool p_fromIdle)
{
    // The interpolation's probe flag stays: the planner, started before,
    // may already wait at its first probe.
    SetZeroTailModeStarted(false);
    SetFeedInitRunning(false);
    CSysPara &sys = *GetRawSysPara();
    sys.m_fedLength = 0.0;
    sys.m_followPositionQueue.clear();
    sys.m_curGas = -1;
    // A resume keeps the drill points and the tail axis flag of the interrupted run, because the
    // rest of the cut still belongs to them.
    if (p_fromIdle) {
        m_tailAxisChanged.store(false);
        SetDrillPoints({});
    }
}

// Returns true when the caller must not go on. With 10 parts planned, a total of 9 returns false
// at once, while a total of 10 goes on to the switch.
bool CVirtualMachine::haltAtPlannedCount(bool p_pause)
{
    CSysPara &sys = *GetRawSysPara();
    // m_planReached lets the pause happen once: while it is set, further calls return false and
    // the operator can start again beyond the plan. Only the pause case sets it here.
    if (sys.m_totalProcessNumber < sys.m_plannedProcessNumber || sys.m_planReached)
        return false;
    switch (sys.m_afterPlanCompleted) {
    case PlanPause:
        sys.m_planReached = true;
        // StartProcess passes false, so at a start the pause setting ends in StopProcess instead
        // of pauseRunItself.
        if (p_pause) {
            ReportLine(tr("The planned number of parts has been completed,the system is paused!"), VMAlarmColor());
            pauseRunItself();
        } else {
            ReportLine(tr("The planned number of parts has been completed,the system is stop!"), VMAlarmColor());
            StopProcess();
        }
        return true;
    // The flag stays unset here, so another call with the count still at the plan stops again.
    case PlanStop:
        ReportLine(tr("The planned number of parts has been completed,the system is stop!"), VMAlarmColor());
        StopProcess();
        return true;
    case PlanGoOn:
        ReportLine(tr("The planned number of parts has been completed,continue processing!"), VMAlarmColor());
        return false;
    default:
        return false;
    }
}

// State and Y position are read first, because they decide which steps go into the list. Nothing
// appended here moves the machine yet: the steps run only after StartProcessActionSteps, so every
// condition tested while building reflects the moment of the start.
void CVirtualMachine::StartProcess()
{
    const int state = State();
    const bool fromIdle = IsFromIdle(state);
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    const double y = GetAxisCoord(true)[1];
    resetRunValues(fromIdle);
    ClearActionSteps();
    // Returns before a step is appended or the laser process is set, so a start refused by the
    // plan queues no cut.
    if (haltAtPlannedCount(false))
        return;
    appendStartHead();
    m_flipClutchClamped.store(false);
    // The short tail flag needs both the setting and the position: with a trigger of 3000, a Y of
    // 3200 gives true and 2900 gives false. CheckStartConditions is asked only on an auto-feed
    // machine with auto loading enabled. When it holds, the list gets no FIFO run at all, only the
    // loading outputs and the end of the process.
    if (!IsAutoFeedMachine(hard.m_machineType))
        appendStandardStart(fromIdle, sys.m_shortTailEnable && y >= hard.m_shortTailTriggerYPosition);
    else if (hard.m_enableAutoLoadAndFeedTube && CheckStartConditions())
        appendAutoLoadStart(hard.m_machineType);
    else
        appendAutoFeedStart(hard.m_machineType, fromIdle);
    appendStep(&CVirtualMachine::stepSetState, {int(VMStateBusy)}, tr("All Process Done"));
    // A dry cut runs the same list as a real one; only this switch differs.
    SetLaserProcess(!sys.m_dryCut);
    StartProcessActionSteps();
}

// Common to all three kinds of start, and to a resume. The head is lifted and the lift waited for
// before the flip clutch loosens or an axis moves.
void CVirtualMachine::appendStartHead()
{
    const CHardPara &hard = *GetHardPara();
    // CircleFixHeightCut starts without the lift, but the signal correction below does not depend
    // on that mode and is still queued when enabled.
    if (hard.m_zfConnectType == FollowerOnNetwork && CurrentLayerPara().m_processMode != CircleFixHeightCut) {
        appendStep(StepAlias::stepZFMoveToSafePos, {}, tr("ZF Move to Safe Position"));
        appendStep(StepAlias::stepZFWaitMoveDone, {}, tr("ZF Wait Move Done"));
    }
    if (hard.m_zfConnectType == FollowerOnNetwork && GetRawSysPara()->m_enableSignalCorrection)
        appendStep(StepAlias::stepZFCorrectSignal, {}, tr("ZF Correct Signal"));
    appendStep(&CVirtualMachine::stepChuckLoose, {int(ChuckFlipClutch)}, tr("Tube Flip Clutch Loose"));
    appendStep(&CVirtualMachine::stepWaitChuckLoose, {int(ChuckFlipClutch)}, tr("Wait Tube Flip Clutch Loose Done"));
}

// The seek comes after the return to the mechanical centre. Both callers queue this pair before
// stepSetProcessFrame, so the frame is set with the search already finished.
void CVirtualMachine::appendTubeHeadSeek()
{
    AppendReturnMechCenterSteps();
    AppendSeekTubeHeadSteps(true);
}

// Clamped before the cut unless the tail is short or the chuck holds already.
void CVirtualMachine::appendMiddleChuckClamp(bool p_shortTail)
{
    // The chuck's state is read while the list is built, not when the steps run. A chuck found
    // clamped now gets no clamp step later in the list.
    if (!GetRawSysPara()->m_autoClampMidChuckBeforeProcess || p_shortTail || IsChuckClamped(ChuckMiddle, false))
        return;
    appendStep(&CVirtualMachine::stepChuckClamp, {int(ChuckMiddle)}, tr("Middle Chuck Clamp"));
    appendStep(&CVirtualMachine::stepWaitChuckClamped, {int(ChuckMiddle)}, tr("Wait Middle Chuck Clamp Done"));
    appendStep(&CVirtualMachine::stepDelay, {ChuckDelayAfterMidClamp});
}

// The card runs its FIFO to the end, the laser gate open around it when asked.
void CVirtualMachine::appendFifoRun(bool p_gated)
{
    // Both gate steps hang on the same flag, so a gate opened by this list is also closed by it.
    // The closing step stands behind stepWaitFifoDone; placed earlier, it would shut the gate
    // while the card is still cutting.
    if (p_gated)
        appendStep(&CVirtualMachine::stepLaserGateOn);
    appendStep(StepAlias::stepStartFifoManu, {}, tr("Start Fifo Manu"));
    appendStep(&CVirtualMachine::stepWaitFifoDone, {}, tr("Fifo Manu Done"));
    if (p_gated)
        appendStep(&CVirtualMachine::stepLaserGateOff, {}, tr("Laser Gate Off"));
}

// On a resume the whole first block drops out and the list goes from the start head to the clamp
// and the FIFO run. The steps after the cut are the same in both cases.
void CVirtualMachine::appendStandardStart(bool p_fromIdle, bool p_shortTail)
{
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    if (p_fromIdle) {
        if (sys.m_enableFixedYStartPos) {
            // The arguments are axis, position, speed and acceleration; axis 1 is Y. Their values
            // go into the step now, so a parameter changed later does not alter the queued move.
            appendStep(&CVirtualMachine::actAxisMoveAbs, {1, sys.m_yStartPosition, sys.m_jumpSpeed, sys.m_jumpAcc},
                       tr("Move To Fixed Start Y Position"));
            appendStep(StepAlias::stepWaitAxisMoveDone);
        }
        // A value of 0 or less means no PLC group is chosen, and none is queued.
        // m_autoCuttingProcess below follows the same rule.
        if (sys.m_autoFeedingProcess > 0)
            AppendPLCGroupActionSteps(sys.m_autoFeedingProcess, true);
        AppendPLCGroupActionSteps(PLCPointBeforeStart, false);
        if (hard.m_offloadMode != 0)
            appendStep(StepAlias::stepLayDownTubeOffloader, {}, tr("Lay Down Tube Offloader"));
        if (sys.m_autoSeekTubeHead)
            appendTubeHeadSeek();
        // Stands behind the Y move, the PLC groups and the head seek, and ahead of the FIFO run.
        // It is not queued on a resume.
        appendStep(StepAlias::stepSetProcessFrame, {true, 0.0}, tr("VM Interp Start"));
    }
    appendMiddleChuckClamp(p_shortTail);
    appendFifoRun(sys.m_autoLaserGate);
    // The dust output closes only after the return steps, and the PLC groups follow it.
    // stepAllProcessDone comes last here; StartProcess adds the state change behind it.
    AppendFinishReturnSteps();
    appendStep(&CVirtualMachine::stepSetOutput, {hard.m_dustExtractionOutput.port, false}, tr("Close DO"));
    AppendPLCGroupActionSteps(PLCPointAfterProcessDone, false);
    if (sys.m_autoCuttingProcess > 0)
        AppendPLCGroupActionSteps(sys.m_autoCuttingProcess, true);
    appendStep(StepAlias::stepAllProcessDone);
}

// The feed and block axes of the auto-feed machines: card axes on type 3,
// extension-card axes on type 4.
void CVirtualMachine::appendFeedAxisMove(int p_machineType, int p_axis, bool p_absolute, double p_position,
                                         double p_speed, const QString &p_description)
{
    const double acceleration = GetRawSysPara()->m_jumpAcc;
    const bool card = p_machineType == MachineOneChuckThreeAxesAutoFeed;
    // All four callbacks take the same argument list, so the choice of card and of absolute or
    // relative movement is made here and one appendStep serves them all. The step only starts the
    // move; callers queue appendFeedAxisWait where the end matters.
    const CVMStep::Callback move = card ? (p_absolute ? &CVirtualMachine::actAxisMoveAbs : &CVirtualMachine::actAxisMoveRel)
                                        : (p_absolute ? &CVirtualMachine::actECAxisMoveAbs
                                                      : &CVirtualMachine::actECAxisMoveRel);
    appendStep(move, {p_axis, p_position, p_speed, acceleration}, p_description);
}

void CVirtualMachine::appendFeedAxisWait(int p_machineType, int p_axis, const QString &p_description)
{
    // The card's wait step is given no axis, while the extension card's step needs one, so p_axis
    // matters only on the second branch.
    if (p_machineType == MachineOneChuckThreeAxesAutoFeed)
        appendStep(StepAlias::stepWaitAxisMoveDone, {}, p_description);
    else
        appendStep(&CVirtualMachine::actECAxisWaitMoveDone, {p_axis}, p_description);
}

// Prepares the loading of a tube and ends the process without cutting. The feed axis is docked
// first when the setting asks for it, and the press cylinders are released only once the dock is
// reached.
void CVirtualMachine::appendAutoLoadStart(int p_machineType)
{
    const CHardPara &hard = *GetHardPara();
    if (hard.m_feedAxisReturnDockBeforeFeed != 0) {
        appendFeedAxisMove(p_machineType, 0, true, hard.m_feedAxisDockPositionBeforeFeed,
                           hard.m_returnDockPositionSpeed, tr("Feed Tube Axis Move to Dock Position"));
        appendFeedAxisWait(p_machineType, 0, tr("Feed Tube Axis Move to Dock Position Done"));
        appendStep(StepAlias::stepReleasePressTubeCylinders, {},
                   tr("Check Press Tube After Feed Tube Axis Return Dock Position"));
    }
    appendStep(StepAlias::stepOpenLoadTubeOutputs, {}, tr("Open Auto Load Tube Output"));
    appendStep(StepAlias::stepOpenAfterLoadTubeOutput, {}, tr("After Auto Load Tube Done Output"));
    AppendPLCGroupActionSteps(PLCPointAfterProcessDone, false);
    appendStep(StepAlias::stepAllProcessDone);
}

// The slag-remove axis leaves the Y1/Y2 pair before it moves on its own.
void CVirtualMachine::appendSlagAxisReturn(double p_position, const QString &p_move, const QString &p_done)
{
    const CHardPara &hard = *GetHardPara();
    // The pair stays uncoupled when these steps end. appendAutoFeedStart queues the enabling step
    // itself before a cut; after the cut the axis goes to its dock and the pair is left apart.
    appendStep(StepAlias::stepDisableY1Y2DoubleDriver, {}, tr("Y1/Y2 double driver disabled"));
    appendStep(&CVirtualMachine::stepDelay, {SlagAxisSettleMs}, tr("Wait Delay"));
    appendStep(&CVirtualMachine::actAxisMoveAbs,
               {2, p_position, hard.m_slagRemoveReturnDockSpeed, GetRawSysPara()->m_jumpAcc}, p_move);
    appendStep(&CVirtualMachine::stepDelay, {SlagAxisSettleMs}, tr("Wait Delay"));
    appendStep(StepAlias::stepWaitAxisMoveDone, {}, p_done);
}

// Three conditions shape the list: a start from idle, auto loading on top of that, and a slag axis
// in use. A resume keeps only the dust steps, the FIFO run and what follows the cut.
void CVirtualMachine::appendAutoFeedStart(int p_machineType, bool p_fromIdle)
{
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    const bool autoLoad = hard.m_enableAutoLoadAndFeedTube;
    const bool loading = p_fromIdle && autoLoad;
    const bool slagAxis = slagRemoveAxisInUse();
    // The feed axis is 0 on both machine types, but the block axis is 2 on the card and 1 on the
    // extension card.
    const int blockAxis = p_machineType == MachineOneChuckThreeAxesAutoFeed ? 2 : 1;
    const double jumpAcc = sys.m_jumpAcc;
    // Read while the list is built: whether the head must be cut first.
    const bool headInPlace = !sys.m_enableAutoCutTubeHead || IsCutHeadCheckActive();
    if (p_fromIdle && sys.m_enableFixedYStartPos) {
        appendStep(&CVirtualMachine::actAxisMoveAbs, {1, sys.m_yStartPosition, sys.m_jumpSpeed, jumpAcc},
                   tr("Move To Fixed Start Y Position"));
        appendStep(StepAlias::stepWaitAxisMoveDone, {}, tr("Move To Fixed Start Y Position Done"));
    }
    if (p_fromIdle)
        AppendPLCGroupActionSteps(PLCPointBeforeStart, false);
    if (loading) {
        appendStep(StepAlias::stepCloseLoadTubeOutputs, {}, tr("Close Auto Load Tube Output"));
        appendStep(StepAlias::stepCloseAfterLoadTubeOutput, {}, tr("Close After Auto Load Tube Done Output"));
        appendFeedAxisMove(p_machineType, blockAxis, true, hard.m_standardBlockTubePosition, hard.m_blockTubeMoveSpeed,
                           tr("Block Tube Axis Move To Block Position"));
        // Queued between the start of the block axis and its wait, so the block move is already
        // under way when this return begins.
        if (slagAxis)
            appendSlagAxisReturn(hard.m_slagRemoveSyncPosition, tr("Slag Remove Axis Return To Dual Servo Sync Position"),
                                 tr("Slag Remove Axis Return To Dual Servo Sync Position Done"));
        appendFeedAxisWait(p_machineType, blockAxis, tr("Block Tube Axis Move To Block Position Done"));
        // The chuck must be open before the feed axis pushes the tube towards the block.
        appendStep(&CVirtualMachine::stepChuckLoose, {int(ChuckMain)}, tr("Main Chuck Loose"));
        appendStep(&CVirtualMachine::stepWaitChuckLoose, {int(ChuckMain)}, tr("Main Chuck Loose Done"));
        appendFeedAxisMove(p_machineType, 0, false, AutoFeedBlockDistance, hard.m_feedTubeSpeed,
                           tr("Feed Tube Axis Move To Block Position"));
        // Stands in for the usual wait, since the long feed move is meant to be broken off. The
        // stop is followed by a normal wait, so the move back starts from rest.
        appendStep(StepAlias::stepWaitTubeAtBlock, {p_machineType}, tr("Feed Tube Axis Move To Block Position Done"));
        if (p_machineType == MachineOneChuckThreeAxesAutoFeed)
            appendStep(&CVirtualMachine::stepAxisStop, {0, jumpAcc}, tr("Feed Tube Axis Stop"));
        else
            appendStep(&CVirtualMachine::stepExtAxisStop, {0, jumpAcc}, tr("Feed Tube Axis Stop"));
        appendFeedAxisWait(p_machineType, 0, tr("Feed Tube Axis Stop Done"));
        // The setting holds the distance as a positive number and the sign turns it round: 5 gives
        // a relative move of -5.
        appendFeedAxisMove(p_machineType, 0, false, -hard.m_afterFeedTubeMoveBackDistance, hard.m_feedTubeSpeed,
                           tr("Feed Tube Axis Move Back"));
        appendFeedAxisWait(p_machineType, 0, tr("Feed Tube Axis Move Back Done"));
    }
    // Queued on each start from idle, with or without loading. After loading it comes before the
    // block axis moves back, so the tube is held by the chuck when the block leaves it.
    if (p_fromIdle) {
        appendStep(&CVirtualMachine::stepChuckClamp, {int(ChuckMain)}, tr("Main Chuck Clamp"));
        appendStep(&CVirtualMachine::stepWaitChuckClamped, {int(ChuckMain)}, tr("Main Chuck Clamp Done"));
    }
    if (loading) {
        appendFeedAxisMove(p_machineType, blockAxis, false, -hard.m_afterBlockTubeMoveBackDistance,
                           hard.m_blockTubeMoveSpeed, tr("Block Tube Axis Move Back"));
        appendFeedAxisWait(p_machineType, blockAxis, tr("Block Tube Axis Move Back Done"));
    }
    if (p_fromIdle && slagAxis) {
        appendStep(StepAlias::stepEnableY1Y2DoubleDriver, {}, tr("Y1/Y2 double driver enabled"));
        appendStep(&CVirtualMachine::stepDelay, {SlagAxisSettleMs}, tr("Wait Delay"));
    }
    if (p_fromIdle) {
        if (hard.m_offloadMode != 0)
            appendStep(StepAlias::stepLayDownTubeOffloader, {}, tr("Lay Down Tube Offloader"));
        if (sys.m_autoSeekTubeHead)
            appendTubeHeadSeek();
        // The standard start passes true and 0.0 here. This list passes the tube head flag read
        // above and the distance from the block to the standard Y position.
        appendStep(StepAlias::stepSetProcessFrame, {headInPlace, hard.m_blockTubeToStandardYDistance},
                   tr("VM Interp Start"));
    }
    appendStep(StepAlias::stepOpenClearDust, {}, tr("Open Clear Dust"));
    appendFifoRun(sys.m_autoLaserGate);
    appendStep(StepAlias::stepCloseClearDust, {}, tr("Close Clear Dust"));
    // The chuck lets go only after the FIFO has finished and the dust step is closed, and before
    // the slag axis and the return steps move.
    appendStep(&CVirtualMachine::stepChuckLoose, {int(ChuckMain)}, tr("Main Chuck Loose"));
    appendStep(&CVirtualMachine::stepWaitChuckLoose, {int(ChuckMain)}, tr("Main Chuck Loose Done"));
    if (slagAxis)
        appendSlagAxisReturn(hard.m_slagRemoveDockPosition, tr("Slag Remove Axis Return To Dock Position"),
                             tr("Slag Remove Axis Return To Dock Position Done"));
    AppendFinishReturnSteps();
    AppendPLCGroupActionSteps(PLCPointAfterProcessDone, false);
    // Stands ahead of the jump target, so a run that jumps there skips it and gets its state from
    // the step StartProcess appends last.
    appendStep(&CVirtualMachine::stepSetState, {int(VMStateBusy)}, tr("All Process Done"));
    // A feed that finds no tube ends the run here, counted as done.
    SetFeedStopJumpTarget(appendStep(StepAlias::stepAllProcessDone));
}

// Runs the FIFO with the laser process off and without the gate, the PLC groups or
// stepAllProcessDone. The planned count is not checked and the run values are not reset. The
// machine ends at the dock point.
void CVirtualMachine::StartDetermination()
{
    const int state = State();
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    const bool shortTail = sys.m_shortTailEnable && GetAxisCoord(true)[1] >= hard.m_shortTailTriggerYPosition;
    ClearActionSteps();
    if (hard.m_zfConnectType == FollowerOnNetwork) {
        appendStep(StepAlias::stepZFMoveToSafePos, {}, tr("ZF Move to Safe Position"));
        appendStep(StepAlias::stepZFWaitMoveDone, {}, tr("ZF Wait Move Done"));
    }
    // As in StartProcess, a resume gets no frame step.
    if (IsFromIdle(state))
        appendStep(StepAlias::stepSetDeterminationFrame, {}, tr("VM Interp Start"));
    appendMiddleChuckClamp(shortTail);
    appendFifoRun(false);
    appendStep(&CVirtualMachine::stepReturnDockPoint, {}, tr("Return Dock Point"));
    appendStep(StepAlias::stepWaitAxisMoveDone, {}, tr("Axis Wait Move Done"));
    appendStep(&CVirtualMachine::stepSetState, {int(VMStateBusy)}, tr("All Process Done"));
    SetLaserProcess(false);
    StartProcessActionSteps();
}
