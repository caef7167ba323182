// The steps of the centre-seeking, tube-head and flattening procedures: the
// edges the follower found, the centre and width computed from them, the
// tube's head, the two surface points of a face and the turn that makes it
// flat, and the day's centre-seeking log.

#include "vm/CVirtualMachine.h"

#include "Tools/AppDirs.h"
#include "devices/FollowerRegisters.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/ReportNumber.h"
#include "vm/StepWait.h"
#include "vm/VMColors.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace {

// The card's "Edge Seek Flag": 0 when it latched the axes at the edge.
constexpr int CardEdgeSeekFlagRegister = 1528;
// Pause before the card's flag is read; edgePosition spends it only when an edge input is
// configured and a card is present.
constexpr int EdgeSeekFlagSettleMs = 100;
// Found edges and heads stop their axis hard: the deceleration in units.
constexpr double EdgeStopDeceleration = 4000.0;
// The X jog of a flattening: the tube width less the part near the corners,
// within 1 and 100 mm, 0.6 x 0.2 of it either side.
constexpr double FlatEdgeMargin = 10.0;
constexpr double FlatJogShare = 0.6 * 0.2;
// The configured distance spans both points, so half of it goes to either side: 20 gives a jog of
// 10 each way.
constexpr double FixedFlatJogShare = 0.5;
constexpr int FlatJogSettleMs = 100;
constexpr int FlatPointSettleMs = 500;
// Two flat points closer in X than this cannot give an angle.
constexpr double FlatPointMinDistance = 0.001;
// "Axis B.Rotate Axis Mode" whose flattening turns the card's third channel.
constexpr int RotateOnThirdChannel = 2;
constexpr int SeekRecordCount = 4;

bool IsSeekIndex(int p_index)
{
    return p_index >= 0 && p_index < SeekRecordCount;
}

// Indexes without a check, so a step that takes its index from the arguments must pass IsSeekIndex
// first. The reference is into the live parameters: what one step writes here, the later steps
// read.
SeekCenterResult &SeekRecord(int p_index)
{
    return GetRawSysPara()->m_seekCenterResults[p_index];
}

} // namespace

// Prefers the coordinates the card latched at the edge, which hold no travel made since. Without a
// latch it reads the live position, which includes whatever the axis moved between the edge and
// this call. The caller learns from the third member which of the two it got.
CVirtualMachine::EdgePosition CVirtualMachine::edgePosition(int p_axis)
{
    bool latched = false;
    if (GetRawSysPara()->m_zfEdgeSeekInput > 0 && m_card) {
        // The card latched the axes when the follower's edge input changed.
        StepWait(EdgeSeekFlagSettleMs);
        // Starts as "not latched", so a read that leaves it unchanged falls back to the live
        // position.
        int flag = 1;
        m_card->ReadRegister(CardEdgeSeekFlagRegister, flag);
        latched = flag == 0;
    }
    if (latched)
        return {GetEdgeSeekCoord()[p_axis], ReadZFRegister1062(), true};
    return {GetAxisCoord(true)[p_axis], GetZFPosition(true), false};
}

// Takes the present coordinates and replaces one of them, so the other axes are ordered to where
// they already stand. The value after the speed is ten times the speed: 50 gives 500. The builders
// queue a wait for the motion's end behind the steps that use this.
int CVirtualMachine::moveAxisOfCoord(int p_axis, double p_position, double p_speed)
{
    CAxisCoord target = GetAxisCoord(true);
    target[p_axis] = p_position;
    std::vector<QVariant> arguments{QVariant::fromValue(target), p_speed, p_speed * 10.0, true};
    return stepAxisMoveTo(arguments);
}

// Answers StepNotYet, without a message, while the axes still move, so the calling step is polled
// again; the alarm is written only once they stand still.
int CVirtualMachine::failWhenAxesStopWithoutEdge(const QString &p_message)
{
    if (!cardAxesStill())
        return StepNotYet;
    ReportLine(p_message, VMAlarmColor());
    return StepFailed;
}

// Queued directly behind the start of the search move and ahead of the wait for its end, because
// it has to watch the follower while the axis travels. Without a ready follower it finishes at
// once and leaves the record as it was.
int CVirtualMachine::stepSaveSeekEdge(std::vector<QVariant> &p_arguments)
{
    const int index = p_arguments.at(0).toInt();
    const int side = p_arguments.at(1).toInt();
    if (!IsSeekIndex(index))
        return StepFailed;
    if (!isFollowerReady())
        return StepDone;
    int state[2] = {0, 0};
    readFollowerRunState(state);
    // An axis that ends its search without an edge would be waited for ever.
    if (unsigned(state[0]) != FollowerRegisters::EdgeFoundWord)
        return failWhenAxesStopWithoutEdge(
            tr("Seek Index %1: the axis stopped without finding the tube's edge, seek failed").arg(index + 1));
    const EdgePosition edge = edgePosition(0);
    SeekCenterResult &record = SeekRecord(index);
    // Side 0 is the search towards negative X, side 1 the one towards positive X;
    // stepComputeSeekCenter needs both stored.
    if (side == 0) {
        record.MinX = edge.axis;
        record.MinZ = edge.z;
    } else if (side == 1) {
        record.MaxX = edge.axis;
        record.MaxZ = edge.z;
    }
    QString text;
    if (edge.latched)
        text = side == 1 ? tr("Adv Seek Index %1: Seek Center Max X Pos %2, Z Pos %3")
                         : tr("Adv Seek Index %1: Seek Center Min X Pos %2, Z Pos %3");
    else
        text = side == 1 ? tr("Seek Index %1: Seek Center Max X Pos %2, Z Pos %3")
                         : tr("Seek Index %1: Seek Center Min X Pos %2, Z Pos %3");
    ReportLine(text.arg(index + 1).arg(ReportNumber(edge.axis), ReportNumber(edge.z)),
               VMNormalColor());
    // Stops the search move, which would otherwise run on to its full distance. The edge is
    // already recorded, so the braking distance does not enter it. At 1000 pulses a unit the
    // deceleration is 4,000,000 pulses.
    m_card->AxisStop(int(GetAxisPulseEquivalent(0) * EdgeStopDeceleration));
    return StepDone;
}

// Has to run before the first search: stepMoveToSeekStart returns to this X between the sides, so
// both searches set out from the same point.
int CVirtualMachine::stepSaveSeekStart(std::vector<QVariant> &)
{
    CSysPara &sys = *GetRawSysPara();
    sys.SeekStartX = GetAxisCoord(true)[0];
    ReportLine(tr("Seek Center Start Pos %1").arg(ReportNumber(sys.SeekStartX)), VMNormalColor());
    return StepDone;
}

int CVirtualMachine::stepMoveToSeekStart(std::vector<QVariant> &)
{
    const CSysPara &sys = *GetRawSysPara();
    const int result = moveAxisOfCoord(0, sys.SeekStartX, sys.m_seekCenterXFastSpeed);
    ReportLine(tr("actSeekCenterMove2StartPos %1").arg(result), VMNormalColor());
    return result;
}

// Needs both edges of this index. Edges at 100 and 160 with an X offset of 0.5 give a centre of
// 130.5 and a width of 60: the offset shifts the centre but not the width.
int CVirtualMachine::stepComputeSeekCenter(std::vector<QVariant> &p_arguments)
{
    const int index = p_arguments.at(0).toInt();
    if (!IsSeekIndex(index))
        return StepFailed;
    const CHardPara &hard = *GetHardPara();
    SeekCenterResult &record = SeekRecord(index);
    record.CenterX = (record.MinX + record.MaxX) / 2.0 + hard.m_seekCenterXOffset;
    record.TubeWidth = std::abs(record.MaxX - record.MinX);
    record.CenterZ = (record.MinZ + record.MaxZ) / 2.0 + hard.m_seekCenterZOffset;
    ReportLine(tr("Seek Index %1 Center Pos %2, Tube Width %3")
                   .arg(index + 1)
                   .arg(ReportNumber(record.CenterX), ReportNumber(record.TubeWidth)),
               VMNormalColor());
    // Y and B are not computed from edges; they are the position at which the seek was made, read
    // before X leaves for the centre.
    const CAxisCoord current = GetAxisCoord(true);
    record.CenterY = current[1];
    record.CenterB = current[3];
    return moveAxisOfCoord(0, record.CenterX, GetRawSysPara()->m_seekCenterXFastSpeed);
}

// Goes to the centre in record 0, whichever index was sought last, and orders X alone instead of a
// full coordinate.
int CVirtualMachine::stepMoveToFirstSideCenter(std::vector<QVariant> &)
{
    const double centerX = SeekRecord(0).CenterX;
    const double speed = GetRawSysPara()->m_seekCenterXFastSpeed;
    std::vector<QVariant> arguments{0, centerX, speed, speed * 10.0};
    const int result = stepAxisMoveAbs(arguments);
    ReportLine(tr("Move To First Side Center Pos %1").arg(centerX, 0, 'f', 3), VMNormalColor());
    return result;
}

// The console's writer appends the line to the day's log.
int CVirtualMachine::stepWriteSeekCenterLog(std::vector<QVariant> &)
{
    if (!m_saveSeekCenterInfo)
        return StepDone;
    const SeekCenterResult &record = SeekRecord(0);
    // The order of the values must match the column header passed below.
    const QString line = QString("%1,%2,%3,%4,%5,%6,%7,%8,%9\n")
                             .arg(ReportNumber(record.MinX), ReportNumber(record.MinZ), ReportNumber(record.MaxX),
                                  ReportNumber(record.MaxZ), ReportNumber(record.CenterX),
                                  ReportNumber(record.CenterY), ReportNumber(record.CenterZ),
                                  ReportNumber(record.CenterB), ReportNumber(record.TubeWidth));
    m_console.PostRecord(CKernelFileRecord::Appended(
        GetSysLoggerDir() + "/" + QDate::currentDate().toString("yyyy-MM-dd") + "-SeekCenterLog.csv",
        "MinX,MinZ,MaxX,MaxZ,CenterX,CenterY,CenterZ,CenterB,TubeWidth\n", line));
    return StepDone;
}

// Only this seek's head counts: until it is found, and in a seek without
// the follower, the result is "none", so the move to the head offset never
// goes to an earlier tube's head.
int CVirtualMachine::stepSaveSeekHead(std::vector<QVariant> &)
{
    double &result = GetRawSysPara()->TubeHeadPosition;
    result = NoTubeHeadPosition;
    if (!isFollowerReady())
        return StepDone;
    int state[2] = {0, 0};
    readFollowerRunState(state);
    if (unsigned(state[0]) != FollowerRegisters::EdgeFoundWord)
        return failWhenAxesStopWithoutEdge(tr("Seek length is larger than max tube head seek length, seek failed"));
    // The same lookup as for a side edge, on Y (axis 1); only the axis position is kept, the
    // follower's Z is not used.
    const EdgePosition head = edgePosition(1);
    result = head.axis;
    ReportLine(tr("Seek Head Y Pos %1").arg(ReportNumber(head.axis)), VMNormalColor());
    m_card->AxisStop(int(GetAxisPulseEquivalent(1) * EdgeStopDeceleration));
    return StepDone;
}

// With no head found the step succeeds without moving. Otherwise the offset is added with its
// sign: a head at 500 and an offset of -20 give a target of 480.
int CVirtualMachine::stepMoveToTubeHead(std::vector<QVariant> &)
{
    const CSysPara &sys = *GetRawSysPara();
    if (sys.TubeHeadPosition == NoTubeHeadPosition)
        return StepDone;
    return moveAxisOfCoord(1, sys.m_seekTubeHeadOffset + sys.TubeHeadPosition, sys.m_seekHeadYMoveSpeed);
}

// Relies on the width an earlier stepComputeSeekCenter stored under this index, and leaves the jog
// for stepAdjustFlatXJog.
int CVirtualMachine::stepAdjustFlatInit(std::vector<QVariant> &p_arguments)
{
    const int index = p_arguments.at(0).toInt();
    if (!IsSeekIndex(index))
        return StepFailed;
    // A width of 60 leaves 50 and a jog of 6. The limits keep the jog between 0.12 and 12, so a
    // tube narrower than the margin still gets two separate points.
    const double width = std::min(std::max(SeekRecord(index).TubeWidth - FlatEdgeMargin, 1.0), 100.0);
    FlatteningValues &flat = GetRawSysPara()->m_flattening;
    flat.jogStep = width * FlatJogShare;
    ReportLine(tr("actAdjustFlatInit %1").arg(ReportNumber(flat.jogStep)), VMNormalColor());
    return StepDone;
}

// Uses no measured width, but the index must still be valid, since the jogs that follow are
// centred on that record's CenterX.
int CVirtualMachine::stepAdjustFlatInitFixed(std::vector<QVariant> &p_arguments)
{
    const int index = p_arguments.at(0).toInt();
    if (!IsSeekIndex(index))
        return StepFailed;
    CSysPara &sys = *GetRawSysPara();
    sys.m_flattening.jogStep = sys.m_adjustFlatXDistance * FixedFlatJogShare;
    ReportLine(tr("actAdjustFlatInit %1").arg(ReportNumber(sys.m_flattening.jogStep)),
               VMNormalColor());
    return StepDone;
}

// The target is counted from the stored centre, not from the present X, so repeated passes do not
// drift. With a centre of 130 and a jog of 6, the factors -1, 1 and 0 give 124, 136 and 130.
int CVirtualMachine::stepAdjustFlatXJog(std::vector<QVariant> &p_arguments)
{
    const int index = p_arguments.at(0).toInt();
    const double factor = p_arguments.at(1).toDouble();
    if (!IsSeekIndex(index))
        return StepFailed;
    const CSysPara &sys = *GetRawSysPara();
    const double targetX = factor * sys.m_flattening.jogStep + SeekRecord(index).CenterX;
    const int result = moveAxisOfCoord(0, targetX, sys.m_seekCenterXFastSpeed);
    ReportLine(tr("actAdjustFlatXJog %1").arg(ReportNumber(targetX)), VMNormalColor());
    StepWait(FlatJogSettleMs);
    return result;
}

int CVirtualMachine::stepSaveFlatPoint(std::vector<QVariant> &p_arguments)
{
    const int point = p_arguments.at(0).toInt();
    if (point < 0 || point > 1)
        return StepFailed;
    // Lets the follower settle on the face before X and height are sampled.
    StepWait(FlatPointSettleMs);
    CSysPara &sys = *GetRawSysPara();
    const double x = GetAxisCoord(true)[0];
    double position = 0.0;
    double signalHeight = 0.0;
    ReadZFRegisters1016(position, signalHeight);
    // Adding the height signal corrects for a follower that hangs off its set height: position 50,
    // signal 1.2 and follow height 1 give 50.2. The subtracted height is the same for both points,
    // so it cancels in the angle.
    const double z = signalHeight + position - sys.m_flattenHvtFollowHeight;
    (point == 0 ? sys.m_flattening.x1 : sys.m_flattening.x2) = x;
    (point == 0 ? sys.m_flattening.z1 : sys.m_flattening.z2) = z;
    ReportLine(
        tr("Rec Step %1: X Pos %2, Z Pos %3").arg(point + 1).arg(ReportNumber(x), ReportNumber(z)),
        VMNormalColor());
    return StepDone;
}

// Needs both points from stepSaveFlatPoint. The repeat flag it sets is the one handed to
// stepLoopBack, which decides whether the probing runs again.
int CVirtualMachine::stepFlatJudgeAndRotate(std::vector<QVariant> &p_arguments)
{
    bool *repeat = static_cast<bool *>(p_arguments.at(0).value<void *>());
    const int caller = p_arguments.at(1).toInt();
    CSysPara &sys = *GetRawSysPara();
    FlatteningValues &flat = sys.m_flattening;
    const double dx = flat.x2 - flat.x1;
    // Written as a negation so that a NaN distance fails here too.
    if (!(std::abs(dx) > FlatPointMinDistance)) {
        ReportLine(tr("X Move Failed, Seek End"), VMAlarmColor());
        return StepFailed;
    }
    // Points 12 apart in X and 0.21 apart in Z give about 1 degree.
    flat.rotateAngle = std::atan((flat.z2 - flat.z1) / dx) * 180.0 / M_PI;
    ReportLine(tr("Rotate Angle is %1").arg(ReportNumber(flat.rotateAngle)), VMNormalColor());
    const bool turn = std::abs(flat.rotateAngle) > sys.m_adjustFlatJudgeTolerance;
    // Written on both outcomes, so a flat face clears the flag a previous pass had set.
    if (repeat)
        *repeat = turn;
    if (!turn || !m_card)
        return StepDone;
    // The builders pass caller 0 for a stand-alone flattening and 1 for a levelling; a levelling
    // turns channel 3 in every mode.
    const int channel = sys.m_rotateAxisMode == RotateOnThirdChannel && caller == 0 ? 2 : 3;
    const double pulses = GetAxisPulseEquivalent(channel);
    int move[4] = {0, 0, 0, 0};
    // The sign is reversed to turn the measured tilt back: 1 degree at 1000 pulses a degree
    // becomes -1000. The other channels keep 0 and stay put.
    move[channel] = int(pulses * -flat.rotateAngle);
    m_card->AxisMoveRel(move[0], move[1], move[2], move[3], int(pulses * sys.m_flattenRotateSpeed),
                        int(pulses * sys.m_flattenRotateSpeed * 10.0));
    return StepDone;
}
