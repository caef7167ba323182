// The procedures that interrupt or end a run: the pause keeps the machine
// ready to resume, the stop leaves it idle, and the manual back and forward
// lets the card run the moves the command hub queued while paused.

#include "vm/CVirtualMachine.h"

#include "vm/CurrentLayer.h"
#include "vm/MachineSettingCodes.h"
#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

namespace {

// The stage argument that switches the laser's own current off.
constexpr int LaserOffStage = ExplicitStage;

} // namespace

bool CVirtualMachine::slagRemoveAxisInUse() const
{
    const CHardPara &hard = *GetHardPara();
    return hard.m_machineType == MachineOneChuckSixAxes && hard.m_axes[AxisSlotB2ZV].axisType == 0 &&
           GetRawSysPara()->m_enableSlagRemoveAxis;
}

int CVirtualMachine::PauseProcess()
{
    if (IsFeedInitRunning())
        return StopProcess();
    const int state = State();
    if (state < VMStateActionList || state > VMStateFifoEnded)
        return state - 2;
    SetState(VMStatePausing);
    m_items.Abandon();
    ClearActionSteps();
    appendHaltSteps(state, false);
    AppendPLCGroupActionSteps(PLCPointAfterProcessPaused, false);
    // Before state 8 shows: a resume given before the kernel ran "Process
    // Stop" would replace the pause the card was never told of.
    m_pauseAsked.store(true);
    StartPausedSteps();
    return 0;
}

void CVirtualMachine::pauseRunItself()
{
    if (PauseProcess() == 0)
        emit SignalPausedByMachine();
}

int CVirtualMachine::stopProcess(bool p_byOperator)
{
    // A halt that waits for the card is left to the operator: a waiting stop
    // ended in the program would leave the machine's motion unknown, and a
    // waiting pause made a stop could no longer be resumed.
    if (!p_byOperator && m_pendingHalt.load() != NoPendingHalt &&
        (State() == VMStateHalting || State() == VMStatePaused))
        return 0;
    ClearActionSteps();
    const int state = State();
    if (state >= VMStateActionList && state <= VMStatePaused) {
        m_items.Abandon();
        appendHaltSteps(state, true);
        StartHaltSteps();
    } else if (state == VMStateIdle || state == VMStateHalting) {
        appendHaltSteps(state, true, state == VMStateHalting && m_pendingHalt.load() == PendingStop);
        StartHaltSteps();
    } else if (state == VMStateBusy) {
        appendStep(&CVirtualMachine::stepSetState, {int(VMStateIdle)});
        StartProcessActionSteps();
    } else {
        return state - 2;
    }
    return 0;
}

QString CVirtualMachine::stopDoneText()
{
    return tr("All Stop Done");
}

void CVirtualMachine::ReportStopDone()
{
    ReportLine(stopDoneText(), VMNormalColor());
}

// Lists P (pause), S (stop of a run) and Z (stop of an idle or halting
// machine).  They share their opening; S raises the follower to its safe
// position where Z stops it in place and switches the dust extraction off.
void CVirtualMachine::appendHaltSteps(int p_firstState, bool p_stopList, bool p_endsRun)
{
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    const bool idleStop = p_stopList && (p_firstState == VMStateIdle || p_firstState == VMStateHalting);
    const bool autoFeed = hard.m_machineType == MachineOneChuckThreeAxesAutoFeed || hard.m_machineType == MachineOneChuckSixAxes;
    const ProcessStopFifo fifo = p_endsRun ? ProcessStopEndsRun : p_stopList ? ProcessStopEndsFifo : ProcessStopPausesFifo;
    appendStep(StepAlias::stepStopFifoMotion, {int(fifo)}, tr("Process Stop"));
    appendStep(&CVirtualMachine::stepLaserOff, {LaserOffStage}, tr("Laser Off"));
    appendStep(StepAlias::stepSetPeakCurrent, {LaserOffStage}, tr("Set Peak Current"));
    if (sys.m_autoLaserGate)
        appendStep(&CVirtualMachine::stepLaserGateOff, {}, tr("Laser Gate Off"));
    appendStep(StepAlias::stepGasOff, {}, tr("Gas Off"));
    appendStep(StepAlias::stepCloseProtectGas, {}, tr("Close Protect Gas"));
    if (p_stopList)
        appendStep(StepAlias::stepZFOpenSuppression, {0}, tr("ZF Open Suppression"));
    if (idleStop) {
        appendStep(StepAlias::stepZFStop, {}, tr("ZF Stop"));
        appendStep(&CVirtualMachine::stepSetOutput, {hard.m_dustExtractionOutput.port, false}, tr("Close DO"));
    } else {
        appendStep(StepAlias::stepWaitAxisMoveDone, {}, tr("Axis Wait Move Done"));
        if (p_stopList || CurrentLayerPara().m_processMode != CircleFixHeightCut) {
            appendStep(StepAlias::stepZFMoveToSafePos, {}, tr("ZF Move to Safe Position"));
            appendStep(StepAlias::stepZFWaitMoveDone, {}, tr("ZF Wait Move Done"));
        }
        if (sys.m_enableSignalCorrection)
            appendStep(StepAlias::stepZFCorrectSignal, {}, tr("ZF Correct Signal"));
    }
    if (autoFeed) {
        appendStep(StepAlias::stepCloseClearDust);
        appendStep(StepAlias::stepCloseLoadTubeOutputs);
    }
    if (hard.m_machineType == MachineOneChuckSixAxes) {
        appendStep(&CVirtualMachine::stepExtAxisStop, {0, sys.m_jumpAcc});
        appendStep(&CVirtualMachine::stepExtAxisStop, {1, sys.m_jumpAcc});
    }
    if (idleStop) {
        appendStep(&CVirtualMachine::stepSetState, {int(VMStateIdle)}, stopDoneText());
        return;
    }
    if (p_stopList && slagRemoveAxisInUse())
        appendStep(StepAlias::stepDisableY1Y2DoubleDriver, {}, tr("Y1/Y2 double driver disabled"));
    appendStep(&CVirtualMachine::stepEmitStopManuDone);
    if (p_stopList) {
        const int finalState = p_firstState == VMStateActionList ? VMStateIdle : VMStateBusy;
        appendStep(&CVirtualMachine::stepSetState, {finalState}, stopDoneText());
        return;
    }
    appendStep(&CVirtualMachine::stepSetOutput, {hard.m_followDoneControlOutput.port, false},
               tr("Close Follow Done Control DO"));
    appendStep(&CVirtualMachine::stepSetState, {int(VMStatePaused)}, tr("All Pause Done"));
}

void CVirtualMachine::StartBackForwardManu()
{
    const int state = State();
    ClearActionSteps();
    appendStep(StepAlias::stepStartFifoManu, {}, tr("Start Back/Forward Manu"));
    appendStep(&CVirtualMachine::stepWaitFifoDone, {}, tr("Back/Forward Manu Done"));
    appendStep(&CVirtualMachine::stepSetState, {state});
    SetLaserProcess(false);
    SetZeroTailModeStarted(false);
    StartProcessActionSteps();
}
