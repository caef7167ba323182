// The steps that frame a run and the procedures around it: the card's FIFO
// started, drained and stopped, the plan-end mark cleared, the weld-seam
// search, the returns to a mark point and to the dock point, and the steps
// that end a procedure by telling the GUI thread.

#include "vm/CVirtualMachine.h"

#include "devices/CardFrame.h"
#include "devices/IMCDevice.h"
#include "devices/SeekWeldSeamInfo.h"
#include "params/DeformProbeHeights.h"
#include "params/FlatConfig.h"
#include "params/ParaLiveValues.h"
#include "params/ParaOwnerThread.h"
#include "params/ParaVocabulary.h"
#include "vm/VMColors.h"

#include <cmath>
#include <limits>

namespace {

// The card's weld-seam result: up to this the search goes on; then found,
// timed out with a warning, timed out with an error, or another end.
constexpr int WeldSeamSearching = 2048;
constexpr int WeldSeamFound = 2049;
constexpr int WeldSeamTimeoutWarning = 2050;
constexpr int WeldSeamTimeoutError = 2051;
// Untaught mark points hold 1 in all three pulse counts.
constexpr int UntaughtPulses = 1;
constexpr int MarkPointCount = 6;
// The feed axis of the end-of-tube check: a card axis or an extension-card axis.
constexpr int FeedAxisOnCard = 3;
constexpr int FeedAxisOnExtensionCard = 4;
// "Process Record.Process Counting Type" that counts a run's parts when it ends.
constexpr int CountPartsAtEnd = 0;

bool IsUnset(double p_value)
{
    return p_value == std::numeric_limits<double>::max();
}

} // namespace

int CVirtualMachine::stepStartFifoRun(std::vector<QVariant> &)
{
    m_dispatchedHalt = DispatchedHalt();
    m_fifoStartedInRun = false;
    SetState(VMStateFifoRunning);
    if (!m_card)
        return StepDone;
    const CHardPara &hard = *GetHardPara();
    m_card->SetDO(hard.m_motionCardCurveOutput.port, false);
    m_card->SetDO(hard.m_followDoneControlOutput.port, false);
    m_card->SetTubeCurveFlag(0);
    m_card->ClearFifo();
    m_card->SetPCOutputControl(0);
    return StepDone;
}

int CVirtualMachine::stepWaitFifoDone(std::vector<QVariant> &)
{
    return State() == VMStateFifoEnded ? StepDone : StepNotYet;
}

int CVirtualMachine::stepProcessStop(std::vector<QVariant> &p_arguments)
{
    const int fifo = p_arguments.empty() ? int(ProcessStopEndsFifo) : p_arguments.at(0).toInt();
    // A card never connected, or closed by a disconnection, runs nothing of
    // the program's.
    const bool cardInUse = m_card && m_card->IsConnected() != -1;
    if (cardInUse) {
        const int halted = haltCardMotion(fifo == ProcessStopPausesFifo);
        if (halted != 1) {
            const int waiting = haltNotTaken(fifo, halted);
            m_pauseAsked.store(false);
            return waiting;
        }
    }
    m_pendingHalt.store(NoPendingHalt);
    m_pauseAsked.store(false);
    GetRawSysPara()->m_dryCut = false;
    return StepDone;
}

int CVirtualMachine::haltCardMotion(bool p_pause)
{
    IMCDevice &card = *m_card;
    const CHardPara &hard = *GetHardPara();
    // A card that has not taken an earlier try's halt may be running on:
    // answering again, it gets the halt before anything else.
    const bool haltFirst = m_pendingHalt.load() != NoPendingHalt;
    int fifo = haltFirst ? haltCardFifo(p_pause) : 0;
    card.SetPWMOutputEnabled(0);
    const int axes = card.AxisStop(int(GetAxisPulseEquivalent(0) * GetRawSysPara()->m_jumpAcc));
    // Whatever the card's axis stop does to its FIFO: one left running
    // would cut on to its next PLC halt while the run shows paused, or
    // hold the rest of a stopped run.
    if (!haltFirst)
        fifo = haltCardFifo(p_pause);
    card.SetPCOutputControl(1);
    card.SetDO(hard.m_motionCardCurveOutput.port, false);
    card.SetDO(hard.m_followDoneControlOutput.port, false);
    return fifo != 1 ? fifo : axes;
}

int CVirtualMachine::haltCardFifo(bool p_pause)
{
    if (p_pause)
        return m_card->PauseFifo();
    const int stopped = m_card->StopFifo();
    const int cleared = m_card->ClearFifo();
    return stopped == 1 ? cleared : stopped;
}

// The list waits here and the console says once what the operator faces: a
// machine whose motion is not known, and whether the card is lost or answers
// and refused the halt.  A Stop given while a stop waited ends the run in the
// program, so that the devices can be connected again.
int CVirtualMachine::haltNotTaken(int p_fifo, int p_result)
{
    if (p_fifo == ProcessStopEndsRun) {
        m_pendingHalt.store(NoPendingHalt);
        ReportLine(tr("The run is ended in the program, but the motion card never took the stop: the machine's "
                      "motion is not known. Use the emergency stop. Connecting the devices again stops and clears "
                      "the card's FIFO first."),
                   VMAlarmColor());
        return StepFailed;
    }
    const int pending = p_fifo == ProcessStopPausesFifo ? PendingPause : PendingStop;
    if (m_pendingHalt.exchange(pending) == pending)
        return StepNotYet;
    ReportLine(haltNotTakenText(pending == PendingPause, isDeviceRefusal(p_result), p_result), VMAlarmColor());
    return StepNotYet;
}

QString CVirtualMachine::haltNotTakenText(bool p_pause, bool p_refused, int p_result)
{
    if (p_pause && p_refused)
        return tr("The motion card refused the pause (result %1): the machine's motion is not known. Use the "
                  "emergency stop. The pause goes to the card again until it takes it. Stop replaces it with a "
                  "stop, which also waits until the card takes it; a second Stop ends the run in the program.")
            .arg(p_result);
    if (p_pause)
        return tr("The motion card is lost or does not answer and has not taken the pause: the machine's motion is "
                  "not known. Use the emergency stop. The pause goes to the card as soon as it answers again. Stop "
                  "replaces it with a stop, which also waits until the card takes it; a second Stop ends the run "
                  "in the program.");
    if (p_refused)
        return tr("The motion card refused the stop (result %1): the machine's motion is not known. Use the "
                  "emergency stop. The stop goes to the card again until it takes it; Stop ends the run in the "
                  "program.")
            .arg(p_result);
    return tr("The motion card is lost or does not answer and has not taken the stop: the machine's motion is not "
              "known. Use the emergency stop. The stop goes to the card as soon as it answers again; Stop ends the "
              "run in the program.");
}

// The card reached again gets its FIFO halt here, outside the action step:
// a card that takes the connection and stays silent costs every try of an
// exchange, and the step holds the action list, for which the operator's
// Pause and Stop wait.  Silent, the card counts as lost again and the step
// finds it so at once.
void CVirtualMachine::reachCardForPendingHalt()
{
    const int pending = m_pendingHalt.load();
    if (m_card && pending != NoPendingHalt && m_card->IsConnected() == 0 && m_card->Reopen() == 1)
        haltCardFifo(pending == PendingPause);
}

int CVirtualMachine::stepClearPlanEnd(std::vector<QVariant> &)
{
    m_items.ClearPlanEnd();
    return StepDone;
}

int CVirtualMachine::stepResumeInterp(std::vector<QVariant> &p_arguments)
{
    stepClearPlanEnd(p_arguments);
    // Outside a probe the saved positions belong to the edge cuts still to come.
    if (g_deformProbeWaiting.load()) {
        QList<double> positions;
        positions.swap(GetRawSysPara()->m_followPositionQueue);
        DeliverDeformProbeHeights(positions);
    }
    return StepDone;
}

int CVirtualMachine::stepWaitFeedStopSensor(std::vector<QVariant> &p_arguments)
{
    const int feedAxis = p_arguments.at(0).toInt();
    // The tube reached the block: fed as far as it goes.
    if (IsBlockTubeSensorActive())
        return StepDone;
    if (!IsFeedTubeStopSensorActive())
        return StepNotYet;
    // The tube's end passed the sensor: the run ends here.
    std::vector<QVariant> stop{0, GetRawSysPara()->m_jumpAcc};
    if (feedAxis == FeedAxisOnCard)
        stepAxisStop(stop);
    else if (feedAxis == FeedAxisOnExtensionCard)
        stepExtAxisStop(stop);
    ReportLine(tr("Feed Tube Stop Sensor Triggered"), VMAlarmColor());
    return StepJumpBase + m_feedStopJumpTarget.load();
}

int CVirtualMachine::stepStartWeldSeamSeek(std::vector<QVariant> &p_arguments)
{
    const SeekWeldSeamInfo info = p_arguments.at(0).value<SeekWeldSeamInfo>();
    if (!m_card)
        return StepDone;
    const int result = m_card->SetWeldSeamSeek(info);
    m_weldSeamResult.store(0);
    return result;
}

int CVirtualMachine::stepWaitWeldSeamResult(std::vector<QVariant> &)
{
    if (!m_card)
        return StepDone;
    if (!cardAxesStill())
        return StepNotYet;
    const int result = m_card->GetWeldSeamSeekResult(true);
    m_weldSeamResult.store(result);
    if (result <= WeldSeamSearching)
        return StepNotYet;
    if (result == WeldSeamFound)
        ReportLine(tr("Weld Seam Seek OK"), VMSuccessColor());
    else if (result == WeldSeamTimeoutWarning)
        ReportLine(tr("Weld Seam Seek Timeout Warning"), VMAlarmColor());
    else if (result == WeldSeamTimeoutError)
        ReportLine(tr("Weld Seam Seek Timeout Error"), VMAlarmColor());
    return StepDone;
}

int CVirtualMachine::returnByPulses(const int p_pulses[4])
{
    const CSysPara &sys = *GetRawSysPara();
    CAxisRunGroup group;
    for (int channel = 0; channel < 4; ++channel) {
        const double pulses = GetAxisPulseEquivalent(channel);
        const bool rotary = channel == 3;
        group[size_t(channel)].pulses = p_pulses[channel];
        group[size_t(channel)].speed = int(pulses * (rotary ? sys.m_axisBReturnJumpSpeed : sys.m_returnJumpSpeed));
        group[size_t(channel)].acceleration =
            int(pulses * (rotary ? sys.m_axisBReturnJumpAcc : sys.m_returnJumpAcc));
    }
    return moveResult(m_card->AxisMoveGroup(group));
}

int CVirtualMachine::stepReturnMarkPoint(std::vector<QVariant> &p_arguments)
{
    const int index = p_arguments.at(0).toInt();
    // The index comes from a parameter: one outside the six would read no
    // mark point's keys and move to nothing taught.
    if (index < 0 || index >= MarkPointCount) {
        ReportLine(tr("There is no mark point %1, system can not move").arg(index + 1), VMAlarmColor());
        return StepFailed;
    }
    const int xPulses = ReadUIConfig(QString("MarkPt%1_XPulse").arg(index), UntaughtPulses).toInt();
    const int yPulses = ReadUIConfig(QString("MarkPt%1_YPulse").arg(index), UntaughtPulses).toInt();
    const int bPulses = ReadUIConfig(QString("MarkPt%1_BPulse").arg(index), UntaughtPulses).toInt();
    if (xPulses == UntaughtPulses && yPulses == UntaughtPulses && bPulses == UntaughtPulses) {
        ReportLine(tr("The %1 has not been initialized, system can not move")
                       .arg(QObject::tr(MarkPointNames[index].toUtf8().constData())),
                   VMAlarmColor());
        return StepFailed;
    }
    if (!m_card)
        return StepDone;
    const CHardPara &hard = *GetHardPara();
    const CAxisCoord current = GetAxisCoord(true);
    const double markX = xPulses / GetAxisPulseEquivalent(0);
    const double markY = yPulses / GetAxisPulseEquivalent(1);
    const double markB = std::fmod(bPulses / GetAxisPulseEquivalent(3), 360.0);
    int pulses[4] = {0, 0, 0, 0};
    if (hard.m_markPointEnableX)
        pulses[0] = int((markX - current[0]) * GetAxisPulseEquivalent(0));
    if (hard.m_markPointEnableY)
        pulses[1] = int((markY - current[1]) * GetAxisPulseEquivalent(1));
    if (hard.m_markPointEnableB)
        pulses[3] = GetRawSysPara()->m_finishedReturnBAbsoluteAngle
                        ? bPulses - GetAxisPulses(true)[3]
                        : int((markB - current[3]) * GetAxisPulseEquivalent(3));
    return returnByPulses(pulses);
}

int CVirtualMachine::stepReturnDockPoint(std::vector<QVariant> &)
{
    const CSysPara &sys = *GetRawSysPara();
    if (IsUnset(sys.m_processDockX) || IsUnset(sys.m_processDockY) || IsUnset(sys.m_processDockA) || !m_card)
        return StepDone;
    const CHardPara &hard = *GetHardPara();
    const CAxisCoord current = GetAxisCoord(true);
    int pulses[4] = {0, 0, 0, 0};
    if (hard.m_returnHomeEnableX)
        pulses[0] = int((sys.m_processDockX - current[0]) * GetAxisPulseEquivalent(0));
    if (hard.m_returnHomeEnableY)
        pulses[1] = int((sys.m_processDockY - current[1]) * GetAxisPulseEquivalent(1));
    if (hard.m_returnHomeEnableB)
        pulses[3] = sys.m_finishedReturnBAbsoluteAngle
                        ? int(sys.m_processDockAPulse) - GetAxisPulses(true)[3]
                        : int(GetAxisPulseEquivalent(3) * (std::fmod(sys.m_processDockA, 360.0) - current[3]));
    return returnByPulses(pulses);
}

int CVirtualMachine::stepEmitAllProcessDone(std::vector<QVariant> &)
{
    // The count belongs to the parameters' owner; it is handed over before
    // the signal, so that the receiver sees it counted.
    if (GetRawSysPara()->m_processCountingType == CountPartsAtEnd)
        WriteBackOnParaOwner([] {
            CSysPara &sys = *GetRawSysPara();
            sys.m_totalProcessNumber += sys.m_partsInFile;
        });
    emit SignalAllProcessDone();
    return StepDone;
}

int CVirtualMachine::stepEmitAdjustFlatDone(std::vector<QVariant> &)
{
    emit SignalAdjustFlatDone();
    return StepDone;
}

int CVirtualMachine::stepEmitSeekCenterDone(std::vector<QVariant> &)
{
    emit SignalSeekCenterDone();
    return StepDone;
}

int CVirtualMachine::stepEmitSeekRotateMechCenterDone(std::vector<QVariant> &)
{
    emit SignalSeekRotateMechCenterDone();
    return StepDone;
}

int CVirtualMachine::stepEmitFourPtSeekCenterDone(std::vector<QVariant> &)
{
    emit SignalFourPtSeekCenterDone();
    return StepDone;
}

int CVirtualMachine::stepEmitFourPtSeekCenterExDone(std::vector<QVariant> &)
{
    emit SignalFourPtSeekCenterExDone();
    return StepDone;
}

int CVirtualMachine::stepEmitFivePtSeekCenterExDone(std::vector<QVariant> &)
{
    emit SignalFivePtSeekCenterExDone();
    return StepDone;
}

int CVirtualMachine::stepEmitSeekHeadDone(std::vector<QVariant> &)
{
    emit SignalSeekHeadDone();
    return StepDone;
}

int CVirtualMachine::stepEmitStopManuDone(std::vector<QVariant> &)
{
    emit SignalStopManuDone();
    return StepDone;
}

int CVirtualMachine::stepEmitMoveToBreakPtDone(std::vector<QVariant> &)
{
    emit SignalMoveToBreakPtDone();
    return StepDone;
}
