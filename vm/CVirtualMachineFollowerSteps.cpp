// The steps that drive the height follower of the cutting head, and the
// edge-seek data the card and the follower record.

#include "vm/CVirtualMachine.h"

#include "Tools/AppDirs.h"
#include "Tools/CsvExporter.h"
#include "devices/CardRegisterMap.h"
#include "devices/FollowerCodes.h"
#include "devices/FollowerRegisters.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/CurrentLayer.h"
#include "vm/MachineSettingCodes.h"
#include "vm/FirmwareTransfer.h"
#include "vm/ReportNumber.h"
#include "vm/StepWait.h"
#include "vm/VMColors.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace FollowerRegisters;

namespace {

// "Hardware.ZF Connect Type": none, the card's third channel (a follower of its own: FollowerOnNetwork).
constexpr int FollowerOff = 0;
constexpr int FollowerOnCardChannel = 2;
// "Hardware.ZF Model" of the follower inside the card, which the card must
// hand over to for a firmware transfer.
constexpr int FollowerModelInsideCard = 0;
// "General.Process Mode" of circles cut at a fixed height: a cutting height
// above the limit is replaced by the fixed one.
constexpr int CircleFixHeightMode = 1;
constexpr double CircleFixHeightLimit = 5.0;
constexpr double CircleFixHeight = 1.0;
// The retreat on the card's third channel when no target is given.
constexpr double CardChannelRetreat = 10.0;
// Caps the target of stepZFLiftToSafe when that step comes without an argument.
constexpr double DefaultLiftToSafeLimit = 20.0;
// A correction runs only while the head is at most this much above the safe position.
constexpr double SignalCorrectionMargin = 1.01;
// The card's firmware-forwarding register: 2 hands the link to the follower
// inside the card, 3 takes it back; each change wants 200 ms.
constexpr int CardForwardRegister = 140;
constexpr int ForwardToFollower = 2;
constexpr int ForwardBack = 3;
constexpr int ForwardSettleMs = 200;
constexpr int FollowerFirmwareBlockBytes = 1000;

// Stage 0 is the cutting height, stages 1 to 3 the pierce heights.
double StageFollowHeight(int p_stage)
{
    // The stage indexes the array directly, so callers must have made sure that it is 0 to 3.
    return CurrentLayerPara().m_stages[p_stage].followHeight;
}

double CuttingFollowHeight()
{
    const CLayerPara &layer = CurrentLayerPara();
    const double height = layer.m_stages[LayerStageCut].followHeight;
    // The limit itself is still allowed: in this mode a height of 5.0 stays 5.0, while 8.0 becomes
    // 1.0.
    if (layer.m_processMode == CircleFixHeightMode && height > CircleFixHeightLimit)
        return CircleFixHeight;
    return height;
}

// The follow height of a stage: the cutting height for kind 0, the stage's for
// 1 to 3, the explicit value for 4, 1 for any other kind.
double FollowHeightOf(int p_kind, const std::vector<QVariant> &p_arguments, size_t p_explicitIndex)
{
    // The cut must be tested before the general layer-stage test, which would also match it and
    // return the plain height without the fixed-height rule for circles.
    if (p_kind == LayerStageCut)
        return CuttingFollowHeight();
    if (IsLayerStage(p_kind))
        return StageFollowHeight(p_kind);
    // The explicit value is read for this kind only, so the other kinds may come with a shorter
    // argument list. Its place differs by step: index 2 for the follow, 4 for the edge follow.
    if (p_kind == ExplicitStage)
        return p_arguments.at(p_explicitIndex).toDouble();
    return 1.0;
}

} // namespace

// Stricter than isFollowerPresent: the follower must be connected as a device of its own. The
// steps that make the head follow or jog ask for this one, while most refresh, save and wait steps
// accept any connect type but none.
bool CVirtualMachine::isFollowerReady() const
{
    return m_follower && m_follower->IsConnected() == 1 && GetHardPara()->m_zfConnectType == FollowerOnNetwork;
}

bool CVirtualMachine::isFollowerPresent() const
{
    return m_follower && m_follower->IsConnected() == 1 && GetHardPara()->m_zfConnectType != FollowerOff;
}

// Either the layer's switch or a dry cut is enough. Many steps ask this only when their kind is
// not explicit, so a step with its own explicit height still acts during a dry cut.
bool CVirtualMachine::layerSkipsFollow()
{
    return CurrentLayerPara().m_disableFollow || GetRawSysPara()->m_dryCut;
}

// The caller must have checked that the follower exists. The poll comes first so that the state
// copied out is a current one; the wait steps would otherwise judge the state from before their
// command.
void CVirtualMachine::readFollowerRunState(int p_state[2])
{
    PollZFStatus(true);
    m_follower->GetRunState(p_state);
}

bool CVirtualMachine::cardAxesStill()
{
    // Polled before the run state is read, for the same reason as in readFollowerRunState.
    PollMCStatus(true);
    return m_card && m_card->GetStatusValue(0, CardStatus::RunState) == 0;
}

qint64 CVirtualMachine::monotonicNow() const
{
    // A clock set here replaces the system's. It must also count milliseconds and never run
    // backwards, because stepZFSignalCorrection subtracts two of its readings.
    if (m_monotonicClock)
        return m_monotonicClock();
    using namespace std::chrono;
    // Counted from an arbitrary start, so a single reading is not a time of day; only the
    // difference between two readings has a meaning.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void CVirtualMachine::ReadCardEdgeSeekData()
{
    if (m_card)
        m_edgeSeekData.ReadFromCard(*m_card);
}

void CVirtualMachine::ReadFollowerEdgeSeekData()
{
    if (m_follower)
        m_edgeSeekData.ReadFromFollower(*m_follower);
}

void CVirtualMachine::SaveEdgeSeekData()
{
    // The record is made from the data as it is at this moment, so the card's and the follower's
    // parts have to be read before this is called.
    m_console.PostRecord(m_edgeSeekData.Record(GetSysLoggerDir(), QDateTime::currentDateTime()));
}

int CVirtualMachine::stepZFFollow(std::vector<QVariant> &p_arguments)
{
    const int kind = StageKind(p_arguments);
    // Arguments are kind, speed and, for the explicit kind, the height. An explicit follow is sent
    // even when the layer switches following off.
    if (!isFollowerReady() || (kind != ExplicitStage && layerSkipsFollow()))
        return StepDone;
    const double speed = p_arguments.at(1).toDouble();
    return commandResult(tr("ZF Follow"), m_follower->FollowTo(FollowHeightOf(kind, p_arguments, 2), speed));
}

int CVirtualMachine::stepZFWaitFollow(std::vector<QVariant> &)
{
    if (!isFollowerReady())
        return StepDone;
    // The layer's switch counts only while a PLC list runs, whereas a dry cut ends the wait in
    // every state. Without this test the step would wait for a follow that stepZFFollow never
    // sent.
    if ((State() == VMStatePlcList && CurrentLayerPara().m_disableFollow) || GetRawSysPara()->m_dryCut)
        return StepDone;
    int state[2] = {0, 0};
    readFollowerRunState(state);
    // Both words must agree: the low byte of the first has to be the following state, and the
    // second one of two sub-states. Until then the step is called again.
    const bool following = (state[0] & 0xFF) == FollowingState &&
                           (state[1] == FollowingSubState || state[1] == FollowingSubStateAlt);
    return following ? StepDone : StepNotYet;
}

// Turns the change between two stage heights into one timed move. Pierce stage k runs from the
// height of stage k - 1 to its own height, so stage 1 starts from the cutting height.
int CVirtualMachine::stepZFStageMove(std::vector<QVariant> &p_arguments)
{
    const int kind = StageKind(p_arguments);
    if (!isFollowerReady() || (kind != ExplicitStage && layerSkipsFollow()))
        return StepDone;
    double duration = 0.0;
    double distance = 0.0;
    // Also the start height for the explicit kind, which brings only a duration and a distance of
    // its own.
    double startHeight = StageFollowHeight(LayerStageCut);
    if (kind >= LayerStagePierce1 && kind <= LayerStagePierce3) {
        duration = CurrentLayerPara().m_stages[kind].stepTime;
        startHeight = StageFollowHeight(kind - 1);
        distance = StageFollowHeight(kind) - startHeight;
    } else if (kind == ExplicitStage) {
        duration = p_arguments.at(1).toDouble();
        distance = p_arguments.at(2).toDouble();
    }
    // The height changes over the stage's time, never faster than the follow speed.
    double speed = GetRawSysPara()->m_hvtFollowSpeed;
    // The duration is in milliseconds: a change from 10 to 4 in 500 ms gives 6 * 1000 / 500 = 12
    // per second, or the follow speed if that is lower. A duration of 0 would divide by zero, so
    // the distance is set to 0 instead and a jog of no length is sent.
    if (duration != 0.0)
        speed = std::min(std::abs(distance) * 1000.0 / duration, speed);
    else
        distance = 0.0;
    // Only a growing height goes out as a lift, which also needs the height it starts from. A
    // shrinking or unchanged one goes out as a jog.
    if (distance > 0.0)
        return commandResult(tr("ZF Lift Up"), m_follower->LiftUp(distance, speed, startHeight));
    return commandResult(tr("ZF Jog"), m_follower->Jog(distance, speed));
}

int CVirtualMachine::stepZFEdgeFollow(std::vector<QVariant> &p_arguments)
{
    const int kind = StageKind(p_arguments);
    if (!isFollowerReady() || (kind != ExplicitStage && layerSkipsFollow()))
        return StepDone;
    const double speed = p_arguments.at(1).toDouble();
    const int signalTime = p_arguments.at(2).toInt();
    const int direction = p_arguments.at(3).toInt();
    // The pierce stages do not use their own follow height here; they get 1.0, as any unknown kind
    // does.
    const double height = kind == LayerStageCut || kind == ExplicitStage ? FollowHeightOf(kind, p_arguments, 4) : 1.0;
    // The edge follow starts from the last head position the list recorded.
    QList<double> &positions = GetRawSysPara()->m_followPositionQueue;
    // Takes the entry out of the list, so each edge follow uses up one saved position, the newest
    // first. A value below 1 is raised to 1: from 3.0 and 0.4 the start is 1.0 and 3.0 is left for
    // the next call. An empty list also gives 1.0.
    const double start = positions.isEmpty() ? 1.0 : std::max(1.0, positions.takeLast());
    return commandResult(tr("ZF Edge Follow"), m_follower->SendCommand20(speed, start, height, signalTime, direction));
}

int CVirtualMachine::stepZFWaitEdgeFollowStart(std::vector<QVariant> &)
{
    // Tests the layer's switch for every kind, since this step does not look at its arguments.
    if (!isFollowerPresent() || layerSkipsFollow())
        return StepDone;
    int state[2] = {0, 0};
    readFollowerRunState(state);
    return (state[0] & 0xFF) == EdgeFollowState && state[1] == EdgeFollowSubState ? StepDone : StepNotYet;
}

int CVirtualMachine::stepZFJog(std::vector<QVariant> &p_arguments)
{
    const int kind = StageKind(p_arguments);
    if (!isFollowerReady() || (kind != ExplicitStage && layerSkipsFollow()))
        return StepDone;
    const double speed = p_arguments.at(1).toDouble();
    // Stays 0 for the pierce stages, so that for them a jog of no length is sent.
    double distance = 0.0;
    if (kind == LayerStageCut)
        distance = -CurrentLayerPara().m_stages[LayerStageCut].liftHeight;
    else if (kind == ExplicitStage)
        distance = p_arguments.at(2).toDouble();
    return commandResult(tr("ZF Jog"), m_follower->Jog(distance, speed));
}

int CVirtualMachine::stepZFJogDebug(std::vector<QVariant> &p_arguments)
{
    const double value = p_arguments.at(0).toDouble();
    // Asks only that the follower object exists; connect type, dry cut and the layer's switch do
    // not hold this jog back.
    return m_follower ? commandResult(tr("ZF Jog Debug"), m_follower->JogDebug(value)) : StepDone;
}

int CVirtualMachine::stepZFMoveRel(std::vector<QVariant> &p_arguments)
{
    if (!isFollowerReady() || layerSkipsFollow())
        return StepDone;
    return commandResult(tr("ZF Move Rel"), m_follower->MoveRel(p_arguments.at(0).toDouble(), p_arguments.at(1).toDouble()));
}

int CVirtualMachine::stepZFLiftUp(std::vector<QVariant> &p_arguments)
{
    if (!isFollowerReady() || layerSkipsFollow())
        return StepDone;
    return commandResult(tr("ZF Lift Up"), m_follower->LiftUp(p_arguments.at(0).toDouble(), p_arguments.at(1).toDouble(),
                                                             p_arguments.at(2).toDouble()));
}

int CVirtualMachine::stepZFMoveAbs(std::vector<QVariant> &p_arguments)
{
    // No test of the layer's switch or of dry cut: an absolute move is carried out in both cases.
    if (!isFollowerReady())
        return StepDone;
    const double speed = p_arguments.at(0).toDouble();
    // The step names the speed first and the position second, while the call wants the position
    // first.
    return commandResult(tr("ZF Move Abs"), m_follower->MoveAbs(p_arguments.at(1).toDouble(), speed));
}

// Serves both ways of connecting the height axis. On the card's third channel it works out a
// relative move in pulses; on a follower of its own it sends an absolute one. Any other connect
// type returns as done.
int CVirtualMachine::stepZMoveToSafePosition(std::vector<QVariant> &p_arguments)
{
    const CHardPara &hard = *GetHardPara();
    const double safePosition = GetRawSysPara()->m_safePosition;
    if (hard.m_zfConnectType == FollowerOnCardChannel) {
        if (!m_card)
            return StepDone;
        // The card's third channel: up is towards its origin.
        const bool towardsNegative = hard.m_axes[AxisSlotB2ZV].goOriginDirection != 0;
        // Without an argument the target is 10 towards the origin. The safe position caps given
        // and default targets alike: with an origin in the positive direction and a safe position
        // of 6, the default of 10 becomes 6.
        const double target = std::min(
            p_arguments.empty() ? (towardsNegative ? -CardChannelRetreat : CardChannelRetreat)
                                : p_arguments.at(0).toDouble(),
            safePosition);
        const double difference = GetAxisCoord(true)[2] - target;
        if (towardsNegative ? difference >= 0.0 : difference <= 0.0)
            return StepDone;
        const double pulses = GetAxisPulseEquivalent(2);
        const CSysPara &sys = *GetRawSysPara();
        // The move is relative, so the difference is negated to lead from the present coordinate
        // to the target: from 12 to 10 at 1000 pulses per unit gives -2000. The first two axes and
        // the fourth get 0 and stay where they are.
        return moveResult(m_card->AxisMoveRel(0, 0, int(pulses * -difference), 0, int(pulses * sys.m_jumpSpeed),
                                              int(pulses * sys.m_jumpAcc)));
    }
    if (hard.m_zfConnectType != FollowerOnNetwork || !isFollowerPresent())
        return StepDone;
    const double position = GetZFPosition(true);
    // The smaller of the two is sent, so the target is never a larger coordinate than the present
    // one: from 30 with a safe position of 10 the head goes to 10, while from 4 it is told to stay
    // at 4.
    return commandResult(tr("ZF Move Abs"),
                         m_follower->MoveAbs(std::min(position, safePosition), GetRawSysPara()->m_hvtFollowSpeed));
}

int CVirtualMachine::stepZFLiftToSafe(std::vector<QVariant> &p_arguments)
{
    if (!isFollowerReady())
        return StepDone;
    PollZFStatus(true);
    // In any run state but 1 this call sends a stop and nothing else. The move below goes out only
    // on a call that finds state 1.
    if (GetZFRunState() != 1)
        return commandResult(tr("ZF Stop"), m_follower->Stop());
    const double limit = p_arguments.empty() ? DefaultLiftToSafeLimit : p_arguments.at(0).toDouble();
    // The smallest of the three wins. With a limit of 20 and a safe position of 15, a head at 30
    // goes to 15 and a head at 8 keeps its 8.
    const double target = std::min({limit, GetRawSysPara()->m_safePosition, GetZFPosition(true)});
    return commandResult(tr("ZF Move Abs"), m_follower->MoveAbs(target, GetRawSysPara()->m_hvtFollowSpeed));
}

// Shared by the move wait and the lift wait, which differ only in the state they expect. On the
// card's third channel that state is not used; the wait ends when the card reports its axes still.
int CVirtualMachine::waitFollowerState(std::vector<QVariant> &p_arguments, int p_state)
{
    if (GetHardPara()->m_zfConnectType == FollowerOnCardChannel)
        return cardAxesStill() ? StepDone : StepNotYet;
    // The layer's switch ends the wait only for a layer stage, since a step with an explicit value
    // was sent regardless and has to be waited for.
    if (!isFollowerPresent() || (IsLayerStage(StageKind(p_arguments)) && layerSkipsFollow()))
        return StepDone;
    int state[2] = {0, 0};
    readFollowerRunState(state);
    // The second word must be 0 as well, so the expected state with a sub-state still set counts
    // as not finished.
    return (state[0] & 0xFF) == p_state && state[1] == 0 ? StepDone : StepNotYet;
}

int CVirtualMachine::stepZWaitMoveDone(std::vector<QVariant> &p_arguments)
{
    return waitFollowerState(p_arguments, MoveEndedState);
}

int CVirtualMachine::stepZWaitLiftDone(std::vector<QVariant> &p_arguments)
{
    return waitFollowerState(p_arguments, LiftEndedState);
}

int CVirtualMachine::stepZGoOrigin(std::vector<QVariant> &)
{
    if (GetHardPara()->m_zfConnectType == FollowerOnCardChannel) {
        // The braces build a list of two arguments, 4 and true, not four copies of one. It has to
        // be a named variable because a step takes its arguments by non-const reference.
        std::vector<QVariant> homing{4, true}; // the third channel, homed again
        return stepGoOrigin(homing);
    }
    return isFollowerPresent() ? commandResult(tr("ZF Go Origin"), m_follower->GoOrigin()) : StepDone;
}

int CVirtualMachine::stepZWaitOriginDone(std::vector<QVariant> &)
{
    if (GetHardPara()->m_zfConnectType == FollowerOnCardChannel)
        return cardAxesStill() ? StepDone : StepNotYet;
    if (!isFollowerPresent())
        return StepDone;
    int state[2] = {0, 0};
    readFollowerRunState(state);
    // The whole first word has to match here, not just its low byte as in the other waits, and the
    // second word is not looked at.
    return unsigned(state[0]) == HomedWord ? StepDone : StepNotYet;
}

int CVirtualMachine::stepZFSavePosition(std::vector<QVariant> &)
{
    // Without a usable follower 1.0 is saved instead of a measured position, the same value that
    // stepZFEdgeFollow falls back on when the list is empty. The step therefore adds one entry
    // each time it runs.
    const double position = isFollowerPresent() && !layerSkipsFollow() ? GetZFPosition(true) : 1.0;
    GetRawSysPara()->m_followPositionQueue.append(position);
    return StepDone;
}

int CVirtualMachine::stepZFSaveDepth(std::vector<QVariant> &)
{
    if (isFollowerReady())
        GetRawSysPara()->SeekMeasuredZList.push_back(-GetZFPosition(true));
    return StepDone;
}

int CVirtualMachine::stepZFSetMode2(std::vector<QVariant> &p_arguments)
{
    const int value = p_arguments.at(0).toInt();
    // The follower only has to be connected; the connect type is not asked.
    return m_follower && m_follower->IsConnected() == 1 ? commandResult(tr("ZF Set Mode"), m_follower->SetMode2(value))
                                                        : StepDone;
}

int CVirtualMachine::stepZFRealTimeMonitor(std::vector<QVariant> &p_arguments)
{
    const bool on = p_arguments.at(0).toBool();
    return m_follower ? commandResult(tr("ZF Real Time Monitor"), m_follower->SetRealTimeMonitor(on ? 1 : 0)) : StepDone;
}

int CVirtualMachine::stepZFCurveSampling(std::vector<QVariant> &p_arguments)
{
    const int on = p_arguments.at(0).toInt();
    const int period = p_arguments.at(1).toInt();
    if (!m_follower || m_follower->IsConnected() != 1)
        return StepDone;
    return commandResult(tr("ZF Curve Sampling"), m_follower->SetCurveSampling(on, period));
}

int CVirtualMachine::stepZFEdgeSeek(std::vector<QVariant> &p_arguments)
{
    if (!isFollowerPresent())
        return StepDone;
    const auto real = [&](size_t p_index) { return p_arguments.at(p_index).toDouble(); };
    const auto whole = [&](size_t p_index) { return p_arguments.at(p_index).toInt(); };
    // The eight arguments are read in the order the step lists them, and at() throws if one is
    // missing. Reading them all before the clear below means that a short list leaves the earlier
    // seek data in place.
    const double downSpeed = real(0), followHeight = real(1), distance = real(2), followSpeed = real(3);
    const int checkTime = whole(4);
    const double tolerance = real(5), further = real(6);
    const int mode = whole(7);
    // Emptied before the seek starts, so that points of an earlier seek cannot mix with the new
    // ones.
    m_edgeSeekData.Clear();
    // The card latches the axes' positions when this input changes.
    const int edgeInput = GetRawSysPara()->m_zfEdgeSeekInput;
    // Has to go out before the seek command, so that the card is already set to the input when the
    // head begins to move. An input of 0 or less means that none is chosen.
    if (edgeInput > 0 && m_card)
        m_card->SetDateTime(edgeInput);
    return commandResult(tr("ZF Edge Seek"), m_follower->SendCommand17(downSpeed, followHeight, distance, followSpeed,
                                                                      checkTime, tolerance, further, mode));
}

// Sends the restraint only when it changes. The last mode and factor are remembered for the
// comparison, also when an argument forced the default, so a following layer with mode 1 or 2 is
// noticed as a change and sent.
int CVirtualMachine::stepZFVibrationRestrain(std::vector<QVariant> &p_arguments)
{
    if (!isFollowerReady() || GetRawSysPara()->m_dryCut)
        return StepDone;
    const CLayerPara &layer = CurrentLayerPara();
    // Any argument asks for the default restraint whatever the layer says.
    const bool fromLayer = p_arguments.empty();
    const int mode = fromLayer ? layer.m_vibrationRestrainMode : 0;
    const int factor = layer.m_vibrationRestrainFactor;
    // In mode 0 the layer's factor is not sent, so a change of it does not matter: going from 0
    // with 30 to 0 with 50 sends nothing, while going from 1 with 30 to 1 with 50 does. A call
    // with an argument is never skipped.
    if (fromLayer && mode == m_lastVibrationMode && (factor == m_lastVibrationFactor || m_lastVibrationMode == 0))
        return StepDone;
    m_lastVibrationMode = mode;
    m_lastVibrationFactor = factor;
    // The mode decides which of the two registers gets a factor. Mode 1 puts the layer's factor in
    // the first and mode 2 in the second; any other mode puts the general thin-plate factor in the
    // first. The unused one is written as 0, which clears what an earlier mode left there.
    QList<int> pair{GetRawSysPara()->m_thinPlatesVibrationRestrainFactor, 0};
    if (mode == 1)
        pair = {factor, 0};
    else if (mode == 2)
        pair = {0, factor};
    return commandResult(tr("ZF Vibration Restrain"), m_follower->WriteRegisters(VibrationRestrainRegister, pair, 0));
}

int CVirtualMachine::stepZFRefreshStatus(std::vector<QVariant> &)
{
    // Returns the device's own result, without commandResult.
    return isFollowerPresent() ? m_follower->UpdateStatus() : StepDone;
}

int CVirtualMachine::stepZFRefreshParams(std::vector<QVariant> &)
{
    return isFollowerPresent() ? m_follower->UpdateParams() : StepDone;
}

int CVirtualMachine::stepZFWriteParam(std::vector<QVariant> &p_arguments)
{
    const int index = p_arguments.at(0).toInt();
    const int value = p_arguments.at(1).toInt();
    if (!isFollowerReady())
        return StepDone;
    // Parameters lie two registers apart, so index 5 is written at ParamBlock + 10.
    return commandResult(tr("ZF Write Parameter"), m_follower->WriteRegister(ParamBlock + 2 * index, value, 0));
}

int CVirtualMachine::stepZFSaveParams(std::vector<QVariant> &)
{
    if (!isFollowerPresent())
        return StepDone;
    ReportLine(tr("HVT save parameters"), VMNormalColor());
    // The code is fetched at each call and goes to the code register, as for the restart and the
    // factory reset.
    return commandResult(tr("ZF Save Parameters"), m_follower->WriteRegister(CodeRegister, ReadFollowerCodes().save, 0));
}

int CVirtualMachine::stepZFRestart(std::vector<QVariant> &)
{
    if (!isFollowerPresent())
        return StepDone;
    return commandResult(tr("ZF Restart"), m_follower->WriteRegister(CodeRegister, ReadFollowerCodes().restart, 0));
}

int CVirtualMachine::stepZFFactoryReset(std::vector<QVariant> &)
{
    // Asks for a follower of its own, unlike saving and restarting, which any connected follower
    // accepts.
    if (!isFollowerReady())
        return StepDone;
    ReportLine(tr("HVT factory reset"), VMNormalColor());
    return commandResult(tr("ZF Factory Reset"),
                         m_follower->WriteRegister(CodeRegister, ReadFollowerCodes().factoryReset, 0));
}

int CVirtualMachine::stepZFServoCalibration(std::vector<QVariant> &)
{
    if (!isFollowerReady())
        return StepDone;
    ReportLine(tr("HVT start servo calibration"), VMNormalColor());
    // Calibrations are started through the command register like moves, not through the code
    // register.
    return commandResult(tr("ZF Servo Calibration"), m_follower->WriteRegister(CommandRegister, ServoCalibrateCommand, 0));
}

int CVirtualMachine::stepZFCalibrate(std::vector<QVariant> &p_arguments)
{
    if (!isFollowerReady())
        return StepDone;
    // Only exactly one argument is taken as a position; none, or more than one, starts the
    // calibration without it.
    if (p_arguments.size() != 1) {
        ReportLine(tr("ZF calibration without position"), VMNormalColor());
        return commandResult(tr("ZF Calibrate"), m_follower->WriteRegister(CommandRegister, CalibrateCommand, 0));
    }
    const int position = p_arguments.at(0).toInt();
    ReportLine(tr("ZF calibration with position %1 um").arg(position), VMNormalColor());
    // Command and position go out in one write, the position in the register right after the
    // command.
    const int result = m_follower->WriteRegisters(CommandRegister, {CalibrateCommand, position}, 0);
    // Restarts the interval of stepZFSignalCorrection, so that no correction follows until a full
    // interval after this calibration.
    m_signalCorrectionMark.store(monotonicNow());
    return commandResult(tr("ZF Calibrate"), result);
}

// Looks once per call and goes on only when the first word is exactly one of the three result
// words. A bad result ends the wait like a good one and is only reported, so a procedure does not
// stop on it.
int CVirtualMachine::stepZFWaitCalibration(std::vector<QVariant> &)
{
    if (!isFollowerReady())
        return StepDone;
    int state[2] = {0, 0};
    readFollowerRunState(state);
    switch (unsigned(state[0])) {
    case CalibrationExcellentWord:
        ReportLine(tr("HVT calibration done, the result is excellence"), VMNormalColor());
        break;
    case CalibrationGoodWord:
        ReportLine(tr("HVT calibration done, the result is good"), VMNormalColor());
        break;
    case CalibrationBadWord:
        ReportLine(tr("HVT calibration done, the result is bad"), VMNormalColor());
        break;
    default:
        return StepNotYet;
    }
    QList<int> words;
    // The calibration has ended by now, so trouble with the table is reported but does not fail
    // the step. The call must return 1 and also deliver the full number of words.
    const int read = m_follower->ReadRegisters(CalibrationTableRegister, CalibrationTableWords, words);
    if (read != 1 || words.size() != CalibrationTableWords) {
        // A table that did not arrive whole must not replace the last good one.
        ReportLine(tr("The HVT calibration table could not be read (result %1); calib.csv is unchanged.").arg(read),
                   VMAlarmColor());
        return StepDone;
    }
    QList<QStringList> rows;
    // Two words make one row: 1, 2, 3, 4 become the rows 1,2 and 3,4. The test on i + 1 keeps the
    // second index inside the list if the count were odd.
    for (int i = 0; i + 1 < words.size(); i += 2)
        rows << QStringList{QString::number(words[i]), QString::number(words[i + 1])};
    if (!CsvExporter::Export(GetSysLoggerDir(), "calib.csv", rows))
        ReportLine(tr("The HVT calibration table could not be written to calib.csv."), VMAlarmColor());
    return StepDone;
}

int CVirtualMachine::stepZFSignalCorrection(std::vector<QVariant> &)
{
    const CSysPara &sys = *GetRawSysPara();
    if (!sys.m_enableSignalCorrection) {
        ReportLine(tr("SignalCorrection not enabled"), VMNormalColor());
        return StepDone;
    }
    // A monotonic clock: an interval measured in times of day would turn
    // negative after midnight and stop the correction for a day.
    const qint64 now = monotonicNow();
    // The interval is in seconds: with 600, more than 600000 ms must have passed since the last
    // correction or calibration with a position. It is widened before multiplying, because from
    // 2147484 seconds on the product would no longer fit a 32-bit int.
    if (!m_follower || now - m_signalCorrectionMark.load() <= qint64(sys.m_signalCorrectionInterval) * 1000)
        return StepDone;
    const double height = GetZFPosition(true);
    const double safePosition = sys.m_safePosition;
    // With a safe position of 10 the bound is 10.1, so a height of 10.05 is corrected and 10.2 is
    // not. The mark stays as it was in that case, so the next call tries again instead of waiting
    // out another interval.
    if (height > safePosition * SignalCorrectionMargin) {
        ReportLine(tr("SignalCorrection not executed, safePosition: %1, currentHeight: %2")
                       .arg(ReportNumber(safePosition), ReportNumber(height)),
                   VMNormalColor());
        return StepDone;
    }
    const int result = m_follower->WriteRegisters(CommandRegister, {ModeCommand, SignalCorrectionMode}, 0);
    // Uses the time read at the start of the step, so that the test and the mark rest on the same
    // reading.
    m_signalCorrectionMark.store(now);
    ReportLine(tr("SignalCorrection executed, safePosition: %1, currentHeight: %2")
                   .arg(ReportNumber(safePosition), ReportNumber(height)),
               VMNormalColor());
    return commandResult(tr("ZF Signal Correction"), result);
}

int CVirtualMachine::stepZFSignalCompensation(std::vector<QVariant> &p_arguments)
{
    // -2, not -1: the step list would take -1 for "not yet" and call it for ever.
    if (p_arguments.size() != 1)
        return StepFailed;
    const int enable = p_arguments.at(0).toInt();
    if (!m_follower)
        return StepDone;
    // The argument is written as it was given; any value but 0 is reported as enabled.
    const int result = m_follower->WriteRegister(SignalCompensationRegister, enable, 0);
    ReportLine(tr("Signal Compenstation %1").arg(enable ? tr("enabled") : tr("disabled")), VMNormalColor());
    return commandResult(tr("ZF Signal Compensation"), result);
}

int CVirtualMachine::stepWriteFollowerFirmware(std::vector<QVariant> &p_arguments)
{
    const QByteArray image = p_arguments.at(0).toByteArray();
    // A busy machine is refused before the follower is looked at, and the refusal's own result
    // becomes that of the step. A follower that is not ready is refused too, but the step then
    // counts as done.
    if (refuseFirmwareWhileBusy())
        return RefuseFirmwareTransfer();
    if (!isFollowerReady()) {
        // Nothing is written; the update dialog waiting on the transfer ends.
        RefuseFirmwareTransfer();
        return StepDone;
    }
    // Forwarding is needed only for the follower inside the card. For any other model, or without
    // a card, both calls of the helper below do nothing and do not wait.
    const bool throughCard = GetHardPara()->m_zfModel == FollowerModelInsideCard && m_card;
    const auto forward = [&](int p_mode) {
        if (!throughCard)
            return;
        m_card->WriteRegister(CardForwardRegister, p_mode, 0);
        // The wait comes after each change, so neither the first block nor the next use of the
        // card falls into the time the link needs to settle.
        StepWait(ForwardSettleMs);
    };
    forward(ForwardToFollower);
    IZFDevice &follower = *m_follower;
    // The result is kept and not returned at once, because the link still has to be handed back.
    const int result = TransferFirmware(image, FollowerFirmwareBlockBytes, [&follower](int p_offset, const QList<int> &p_bytes) {
        return follower.WriteFirmwareBlock(p_offset, p_bytes);
    });
    // Runs whatever the transfer returned, so a failed one does not leave the card forwarding to
    // the follower.
    forward(ForwardBack);
    return result;
}
