// The FIFO feeder of the kernel cycle: the plan's items sent to the card in
// frames, the FIFO started, resumed and ended, a write the card refuses
// counted towards a pause, a halt at a PLC command handed to its sequence's
// builder, and the offloader lifted once enough tube was processed.

#include "vm/CVirtualMachine.h"

#include "devices/CardRegisterMap.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "vm/MachineSettingCodes.h"
#include "vm/PLCCommandTables.h"
#include "vm/RefusedWrites.h"
#include "vm/VMColors.h"

namespace {

// The card's FIFO holds this many items; its run state while it runs.
constexpr int CardFifoCapacity = 8000;
constexpr int CardRunStateRunning = 4;
// Command codes of a halted FIFO: process sequences, then the work-part table.
constexpr int FirstPlcCommand = CInterpItem::PlcStandardCut;
constexpr int WorkPartPlcCommand = CInterpItem::WorkPartPlc;

} // namespace

void CVirtualMachine::FeedFifo()
{
    const int state = State();
    if (!m_card || (state != VMStateFifoRunning && state != VMStatePlcList))
        return;
    IMCDevice &card = *m_card;
    const bool refresh = !IsStatusFresh(PolledCard);
    // A plan waiting for the heights of a deformation probe gets its probe
    // items sent even when they do not fill a frame.
    const bool probeWaiting = g_deformProbeWaiting.load();
    const bool sent = sendNextBatch(probeWaiting);
    // A write the card refused once too often pauses the run, and the pause
    // ends the plan, which reads as its last items: the card is neither
    // started nor sent anything more in this cycle.
    if (State() != state)
        return;
    if (!sent && !m_items.IsPlanning() && m_items.QueuedCount() == 0 &&
        card.GetRunState(refresh) == CardRunStateRunning && card.GetFifoStatus(refresh) == 0) {
        card.StopFifo();
        card.SetPWMOutputEnabled(0);
        PollMCStatus(!refresh);
        card.SetPCOutputControl(1);
        SetState(VMStateFifoEnded);
        return;
    }
    // A card halted at a PLC command may report that no axis moves: started
    // again it would run past the command before its sequence ran.
    bool started = false;
    if (state == VMStateFifoRunning && card.GetRunState(refresh) == 0 && !holdsUndispatchedHalt(refresh)) {
        const int space = card.GetFifoSpace(true);
        const bool lastItems = !m_items.IsPlanning() || m_items.IsPlanEnd() || probeWaiting;
        if (CardFifoCapacity - space >= m_minFifoSize || (space < CardFifoCapacity && lastItems)) {
            m_fifoStartedInRun = true;
            card.StartFifo();
            card.ContinueFifo();
            started = true;
        }
    }
    // Nor is the tube or the follower served once the run paused or stopped
    // (the operator's pause comes from another thread).
    if (State() != VMStateFifoRunning)
        return;
    CheckOffloaderLift();
    if (GetHardPara()->m_zfConnectType != FollowerInsideCard)
        TrackFinishedContourItems();
    // A stretch the follower cannot take pauses the run: no halt's sequence
    // starts then.
    if (State() != VMStateFifoRunning)
        return;
    // A status read before this start shows the FIFO as it was: the halt it
    // names is one the start let go (the paused one, on a resume), and its
    // sequence would run twice.
    dispatchPlcHalt(refresh || started);
}

// The held batch first, else a new one; false when there was nothing to send.
bool CVirtualMachine::sendNextBatch(bool p_sendPartial)
{
    std::vector<CInterpItem> batch;
    int baseFrame = 0;
    if (m_items.TakeUnconfirmed(batch, baseFrame)) {
        sendToFifo(batch, baseFrame);
        return true;
    }
    batch = m_items.TakeForFifo(m_maxFifoItemPerFrame, m_minFifoSize, m_card->GetFifoSpace(true), p_sendPartial);
    if (batch.empty())
        return false;
    sendNewToFifo(batch);
    return true;
}

// A new batch goes under the index of the last frame the card took.  Without
// that index (its read failed) nothing is sent: frames numbered below it
// would be acknowledged and dropped by the card.
void CVirtualMachine::sendNewToFifo(const std::vector<CInterpItem> &p_items)
{
    int baseFrame = 0;
    const int result = m_card->ReadFifoFrameIndex(baseFrame);
    if (result == 1) {
        sendToFifo(p_items, baseFrame);
        return;
    }
    m_items.PutBack(p_items);
    countFifoWriteFailure(result);
}

void CVirtualMachine::sendToFifo(const std::vector<CInterpItem> &p_items, int p_baseFrame)
{
    IMCDevice &card = *m_card;
    const QList<CInterpItem> items(p_items.begin(), p_items.end());
    const CHardPara &hard = *GetHardPara();
    const bool extended = hard.m_enableAdvancedFifoMode || hard.m_zfConnectType == FollowerInsideCard;
    const int result = extended ? card.AddFifoItemsEx(items, p_baseFrame, m_maxFifoItemPerFrame)
                                : card.AddFifoItems(items, p_baseFrame, m_maxFifoItemPerFrame);
    if (result == 1) {
        m_fifoWriteFailures = 0;
        return;
    }
    // Which frames the card took is unknown when its reply or the read of
    // its index was lost: the batch goes again whole, under the same indexes,
    // and the card takes only the frames it does not hold.
    m_items.HoldUnconfirmed(p_items, p_baseFrame);
    countFifoWriteFailure(result);
}

void CVirtualMachine::countFifoWriteFailure(int p_result)
{
    if (++m_fifoWriteFailures < MostRefusedWritesInARow)
        return;
    m_fifoWriteFailures = 0;
    ReportLine(tr("The card refused the motion items %1 times (result %2); the run is paused.")
                   .arg(MostRefusedWritesInARow)
                   .arg(p_result),
               VMAlarmColor());
    pauseRunItself();
}

bool CVirtualMachine::cardHalt(bool p_refresh, DispatchedHalt &p_halt)
{
    IMCDevice &card = *m_card;
    if (!m_fifoStartedInRun || (card.GetFifoStatus(p_refresh) & 1))
        return false;
    const uint32_t command = uint32_t(card.GetFifoLastRunCmd(p_refresh));
    const int code = int(command >> 28);
    if (code < FirstPlcCommand || code > WorkPartPlcCommand)
        return false;
    p_halt = DispatchedHalt{command, GetCardStatusValue(0, CardStatus::CurrentItemIndex)};
    return true;
}

bool CVirtualMachine::holdsUndispatchedHalt(bool p_refresh)
{
    DispatchedHalt halt;
    return cardHalt(p_refresh, halt) && !(halt == m_dispatchedHalt);
}

void CVirtualMachine::dispatchPlcHalt(bool p_refresh)
{
    DispatchedHalt halt;
    if (!cardHalt(p_refresh, halt)) {
        m_unknownHaltReported = false;
        m_dispatchedHalt = DispatchedHalt();
        return;
    }
    if (halt == m_dispatchedHalt)
        return;
    const int code = int(halt.command >> 28);
    const int value = int(halt.command & 0xFFFF);
    const PLCCommandEntry *entry = FindPLCCommand(code, value);
    if (!entry) {
        // No sequence would ever let the FIFO go on.  Once per halt: the
        // card stays halted at it while the pause runs.
        if (!m_unknownHaltReported) {
            m_unknownHaltReported = true;
            ReportLine(tr("The card halted at the unknown work-part command %1; the run is paused.").arg(value),
                       VMAlarmColor());
            pauseRunItself();
        }
        return;
    }
    m_unknownHaltReported = false;
    m_dispatchedHalt = halt;
    m_steps.ClearPLCSteps();
    if (code == CInterpItem::PlcStandardCut || code == CInterpItem::PlcPierce || code == CInterpItem::PlcEdgeCut)
        GetRawSysPara()->m_curProcessLayer = value;
    // The list starts before it is built: a builder that pauses or stops the
    // run instead takes the machine out of the PLC state.
    StartPLCSteps();
    SetState(VMStatePlcList);
    if (m_plcCommandBuilder)
        m_plcCommandBuilder(code, value);
    else
        (this->*entry->builder)();
}

int CVirtualMachine::stepResumeFifo(std::vector<QVariant> &p_arguments)
{
    const int threshold = p_arguments.at(0).toInt();
    m_feedInitRunning.store(false);
    if (!m_card)
        return StepDone;
    m_card->SetPCOutputControl(0);
    if (threshold >= 0 && m_card->GetFifoSpace(true) >= threshold && m_items.IsPlanning())
        return StepNotYet;
    const int result = m_card->ContinueFifo();
    if (result == 1)
        SetState(VMStateFifoRunning);
    return result;
}

void CVirtualMachine::CheckOffloaderLift()
{
    const CHardPara &hard = *GetHardPara();
    if (hard.m_offloadMode != OffloadModeIO)
        return;
    const CSysPara &sys = *GetRawSysPara();
    const double processed = sys.m_fedLength > 0 ? hard.m_y1CutEndPosition - sys.m_lastCutY + sys.m_fedLength
                                                 : GetAxisCoord(true)[1] - sys.m_lastCutY;
    const bool beyond = processed >= hard.m_offloaderLiftUpYLength;
    if (beyond && !m_offloaderLifted)
        AutoLiftTubeOffloader();
    m_offloaderLifted = beyond;
}
