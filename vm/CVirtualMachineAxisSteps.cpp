// The axis move steps, the basic output steps and the work frame.

#include "vm/CVirtualMachine.h"

#include "devices/IMCDevice.h"
#include "geometry/Angles.h"
#include "params/ParaLiveValues.h"
#include "vm/AllAxisDistanceJogInfo.h"
#include "vm/CardPulses.h"
#include "vm/VMColors.h"

#include <cmath>

// Four pulse counts in the card's channel order (X, Y, Z, B) with the move's
// speed and acceleration, all in pulses.
struct CVirtualMachine::PulseMove
{
    // A count of 0 leaves its channel where it is, so a single-axis move fills in just one entry.
    int pulses[4] = {0, 0, 0, 0};
    // Stays 1 when no axis travels far enough to set a rate; commonRate starts from the same
    // value.
    int speed = 1;
    int acceleration = 1;
};

namespace {

constexpr int LogicalAxisCount = 4;
// These numbers index the pulse arrays, the run groups and the coordinates alike, so they must
// stay in the card's channel order.
enum { LogicalX = 0, LogicalY = 1, LogicalZ = 2, LogicalB = 3 };
// A distance below this does not move its axis.
constexpr double MovingDistance = 1e-4;

bool IsLogicalAxis(int p_axis)
{
    // Has to pass before an axis number from a step's arguments is used as an index into the
    // four-entry arrays.
    return p_axis >= 0 && p_axis < LogicalAxisCount;
}

// More than half a turn the other way round is the shorter way.
double ShortestWay(double p_degrees)
{
    // 270 becomes -90 and -200 becomes 160, while exactly 180 stays as it is. Only one full turn
    // is taken off, so the result lies within half a turn only for inputs from -540 to 540.
    if (p_degrees > 180.0)
        return p_degrees - 360.0;
    if (p_degrees < -180.0)
        return p_degrees + 360.0;
    return p_degrees;
}

} // namespace

// Only the value 1 sets the bit; any other value, such as 2 or -1, clears it. The value is handed
// back unchanged, so a call can sit inside a larger expression. With mask 1, value 1 and bit 2,
// the mask becomes 5.
int CVirtualMachine::SetMaskBit(int p_value, int p_bit, int &p_mask)
{
    if (p_value == 1)
        p_mask |= 1 << p_bit;
    else
        p_mask &= ~(1 << p_bit);
    return p_value;
}

CAxisCoord CVirtualMachine::ToMachineCoord(const CAxisCoord &p_coord)
{
    CAxisCoord machine = p_coord;
    // The fourth machine value is the rotation in degrees, taken from the element at A, which
    // holds radians: a quarter turn of about 1.5708 becomes 90. The other elements are copied as
    // they are.
    machine[3] = RadiansToDegrees(p_coord[CAxisCoord::A]);
    return machine;
}

int CVirtualMachine::stepSetState(std::vector<QVariant> &p_arguments)
{
    SetState(p_arguments.at(0).toInt());
    return StepDone;
}

int CVirtualMachine::stepClearWarning(std::vector<QVariant> &)
{
    return m_card ? m_card->ClearWarning() : StepFailed;
}

int CVirtualMachine::stepSetOutput(std::vector<QVariant> &p_arguments)
{
    const int port = p_arguments.at(0).toInt();
    return commandResult(tr("Set DO %1").arg(port), ports().WriteOutput(port, p_arguments.at(1).toBool()));
}

int CVirtualMachine::stepSetDA(std::vector<QVariant> &p_arguments)
{
    const int channel = p_arguments.at(0).toInt();
    const double volts = p_arguments.at(1).toDouble();
    return m_card ? commandResult(tr("Set DA %1").arg(channel), m_card->SetDA(channel, volts)) : StepFailed;
}

int CVirtualMachine::stepSetPWM(std::vector<QVariant> &p_arguments)
{
    return writePwm(p_arguments.at(0).toInt(), p_arguments.at(1).toInt());
}

int CVirtualMachine::writePwm(int p_frequency, int p_duty)
{
    if (!m_card)
        return StepFailed;
    // A duty of 0 switches the output off, yet the frequency and duty are still written below.
    m_card->SetPWMOutputEnabled(p_duty != 0);
    // stepAxisMoveRelDirect sets this control to 0 and does not set it back, so it is set to 1
    // here before the PWM values are written.
    m_card->SetPCOutputControl(1);
    return commandResult(tr("Set PWM"), m_card->SetPWM(p_frequency, p_duty));
}

void CVirtualMachine::SetProcessFrameSources(ProcessFrameSource p_frame, ProcessFrameAtSource p_frameAt)
{
    // Until both sources are set, the frame step whose source is still empty fails through
    // reportNoFrameSource.
    m_processFrameSource = std::move(p_frame);
    m_processFrameAtSource = std::move(p_frameAt);
}

CAxisCoord CVirtualMachine::WorkFrame() const
{
    // The frame is copied out under the lock, so the caller gets a whole frame even if
    // setWorkFrame runs at the same moment, and need not hold the mutex while using it.
    std::lock_guard<std::mutex> lock(m_workFrameMutex);
    return m_workFrame;
}

void CVirtualMachine::setWorkFrame(const CAxisCoord &p_frame)
{
    // Held only for the assignment. The frame is computed by the callers beforehand, so a slow
    // computation does not block readers.
    std::lock_guard<std::mutex> lock(m_workFrameMutex);
    m_workFrame = p_frame;
}

int CVirtualMachine::reportNoFrameSource()
{
    ReportLine(tr("No work frame can be computed: the command hub has not registered it; the step failed."),
               VMAlarmColor());
    return StepFailed;
}

int CVirtualMachine::stepComputeProcessFrame(std::vector<QVariant> &p_arguments)
{
    const bool flag = p_arguments.at(0).toBool();
    const double offset = p_arguments.at(1).toDouble();
    if (!m_processFrameSource)
        return reportNoFrameSource();
    // The frame is worked out from the position at the time of this step, so the axes should
    // already stand where the frame is meant to apply.
    const CAxisCoord frame = m_processFrameSource(GetAxisCoord(true), flag, offset);
    setWorkFrame(frame);
    // Where the offloader check measures the processed length from.
    const CHardPara &hard = *GetHardPara();
    // The start position holds for plain loop feed. Without loop feed the frame's Y replaces it;
    // with advanced dynamic feed the reference lies the minimum length before the end position, so
    // an end of 900 and a length of 250 give 650. The advanced setting has no effect while loop
    // feed is off.
    double reference = hard.m_y1CutStartPosition;
    if (!hard.m_enableLoopFeed)
        reference = frame[1];
    else if (hard.m_enableAdvancedDynamicFeed)
        reference = hard.m_y1CutEndPosition - hard.m_advancedDynamicFeedMinLength;
    GetRawSysPara()->m_lastCutY = reference;
    return StepDone;
}

int CVirtualMachine::stepComputeProcessFrameAt(std::vector<QVariant> &)
{
    if (!m_processFrameAtSource)
        return reportNoFrameSource();
    // Replaces the same work frame as stepComputeProcessFrame, but leaves the reference for the
    // processed length untouched.
    setWorkFrame(m_processFrameAtSource(GetAxisCoord(true)));
    return StepDone;
}

int CVirtualMachine::reportNoAxis(int p_axis)
{
    ReportLine(tr("Axis %1 is not an axis of the card; the move failed.").arg(p_axis), VMAlarmColor());
    return StepFailed;
}

int CVirtualMachine::reportPulseRange()
{
    // The callers convert all values before they send, so when this is reported no part of the
    // move has gone to the card.
    ReportLine(tr("The move does not fit the card's pulse range; it failed."), VMAlarmColor());
    return StepFailed;
}

// The card either confirms a move or it may have run it all the same: a move
// is never sent twice, so anything but a confirmation fails the list.
int CVirtualMachine::moveResult(int p_cardResult)
{
    if (p_cardResult == 1)
        return StepDone;
    ReportLine(tr("The card did not confirm the move (result %1); it failed.").arg(p_cardResult), VMAlarmColor());
    return StepFailed;
}

int CVirtualMachine::commandResult(const QString &p_command, int p_deviceResult)
{
    // As with moves, 1 is the only answer that counts as a confirmation; 0 and every other number
    // fail the step and appear in the message.
    if (p_deviceResult == 1)
        return StepDone;
    ReportLine(tr("\"%1\" was not confirmed (answer %2); the step failed.").arg(p_command).arg(p_deviceResult),
               VMAlarmColor());
    return StepFailed;
}

int CVirtualMachine::sendMove(const PulseMove &p_move)
{
    if (!m_card)
        return StepFailed;
    // One speed and one acceleration serve all four channels, so a caller that moves several axes
    // has to find a common rate first, as commonRate does.
    return moveResult(m_card->AxisMoveRel(p_move.pulses[LogicalX], p_move.pulses[LogicalY], p_move.pulses[LogicalZ],
                                          p_move.pulses[LogicalB], p_move.speed, p_move.acceleration));
}

int CVirtualMachine::sendGroupMove(const CAxisRunGroup &p_group)
{
    // Unlike sendMove, each axis brings its own speed and acceleration in its record of the group.
    return m_card ? moveResult(m_card->AxisMoveGroup(p_group)) : StepFailed;
}

// The common end of the single-axis moves that are given in axis units. With 200 pulses per unit,
// a distance of 1.5 at speed 20 and acceleration 200 becomes 300, 4000 and 40000 pulses. The sign
// of the distance carries the direction.
int CVirtualMachine::moveAxisBy(int p_axis, double p_distance, double p_speed, double p_acceleration)
{
    if (!IsLogicalAxis(p_axis))
        return reportNoAxis(p_axis);
    const double pulsesPerUnit = GetAxisPulseEquivalent(p_axis);
    PulseMove move;
    if (!ToCardPulses(pulsesPerUnit * p_distance, move.pulses[p_axis]) ||
        !ToCardPulses(pulsesPerUnit * p_speed, move.speed) ||
        !ToCardPulses(pulsesPerUnit * p_acceleration, move.acceleration))
        return reportPulseRange();
    return sendMove(move);
}

int CVirtualMachine::stepAxisMoveRel(std::vector<QVariant> &p_arguments)
{
    return moveAxisBy(p_arguments.at(0).toInt(), p_arguments.at(1).toDouble(), p_arguments.at(2).toDouble(),
                      p_arguments.at(3).toDouble());
}

int CVirtualMachine::stepAxisMoveRelAlt(std::vector<QVariant> &p_arguments)
{
    return stepAxisMoveRel(p_arguments);
}

int CVirtualMachine::stepAxisMoveRelDirect(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    // The call still has an effect: at() throws when the list has fewer than five arguments, so a
    // short list is stopped before the output control changes.
    p_arguments.at(4); // the port its builders pass is not used
    // moveAxisBy checks the axis as well, but only after the output control has been changed;
    // checking here leaves the card untouched for a bad axis number.
    if (!IsLogicalAxis(axis))
        return reportNoAxis(axis);
    // The card's own outputs must not switch the laser during this move.
    if (m_card)
        m_card->SetPCOutputControl(0);
    return moveAxisBy(axis, p_arguments.at(1).toDouble(), p_arguments.at(2).toDouble(), p_arguments.at(3).toDouble());
}

int CVirtualMachine::stepAxisMoveAbs(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    const double position = p_arguments.at(1).toDouble();
    if (!IsLogicalAxis(axis))
        return reportNoAxis(axis);
    return moveAxisBy(axis, position - GetAxisCoord(true)[axis], p_arguments.at(2).toDouble(),
                      p_arguments.at(3).toDouble());
}

int CVirtualMachine::stepAxisMovePulseAbs(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    const int target = p_arguments.at(1).toInt();
    PulseMove move;
    // Target, speed and acceleration arrive in pulses already, so the pulse equivalent is not
    // applied.
    move.speed = p_arguments.at(2).toInt();
    move.acceleration = p_arguments.at(3).toInt();
    if (!IsLogicalAxis(axis))
        return reportNoAxis(axis);
    // Widened before the subtraction, because two int positions can lie further apart than an int
    // holds: 2000000000 minus -2000000000 is 4000000000. The range check then sees the true
    // distance.
    if (!ToCardPulses(int64_t(target) - GetAxisPulses(true)[axis], move.pulses[axis]))
        return reportPulseRange();
    return sendMove(move);
}

// Finds the one pulse rate at which no moving axis exceeds the requested rate. At rate 50, an axis
// with 100 pulses per unit needs 5000 and one with 400 needs 20000, so 5000 is taken; if only the
// second one moves, 20000 is. It is used for the speed and the acceleration alike.
bool CVirtualMachine::commonRate(const double p_distances[4], double p_rate, int &p_pulseRate) const
{
    p_pulseRate = 1;
    for (int axis = 0; axis < LogicalAxisCount; ++axis) {
        // Written as a negated comparison so that a distance that is not a number is skipped too,
        // since every comparison with it is false.
        if (!(std::fabs(p_distances[axis]) >= MovingDistance))
            continue;
        int candidate = 0;
        if (!ToCardPulses(GetAxisPulseEquivalent(axis) * p_rate, candidate))
            return false;
        // The start value gives way to the first moving axis.
        if (p_pulseRate == 1 || candidate < p_pulseRate)
            p_pulseRate = candidate;
    }
    return true;
}

// Stops at the first distance that does not fit, which can leave the move partly filled; the
// callers drop it then.
bool CVirtualMachine::toPulses(const double p_distances[4], PulseMove &p_move) const
{
    for (int axis = 0; axis < LogicalAxisCount; ++axis)
        if (!ToCardPulses(GetAxisPulseEquivalent(axis) * p_distances[axis], p_move.pulses[axis]))
            return false;
    return true;
}

// The Z distance counts for the speed, but Z itself never moves here.
int CVirtualMachine::stepAxisMoveRelCoord(std::vector<QVariant> &p_arguments)
{
    const CAxisCoord distances = p_arguments.at(0).value<CAxisCoord>();
    const double speed = p_arguments.at(1).toDouble();
    const double acceleration = p_arguments.at(2).toDouble();
    double d[4] = {distances[0], distances[1], distances[2], distances[3]};
    PulseMove move;
    // Must run before Z is set to zero and B is shortened below, as the rates are meant to come
    // from the distances as given.
    if (!commonRate(d, speed, move.speed) || !commonRate(d, acceleration, move.acceleration))
        return reportPulseRange();
    d[LogicalZ] = 0.0;
    // A turn of 350 degrees is run as -10.
    d[LogicalB] = ShortestWay(d[LogicalB]);
    if (!toPulses(d, move))
        return reportPulseRange();
    return sendMove(move);
}

int CVirtualMachine::stepAxisMoveTo(std::vector<QVariant> &p_arguments)
{
    return moveToCoord(p_arguments, false);
}

int CVirtualMachine::stepAxisMoveToGroup(std::vector<QVariant> &p_arguments)
{
    return moveToCoord(p_arguments, true);
}

// To a target coordinate: all four axes with the common speed, or (as a
// group) X, Z and B each with its own, the rotation at its jump limits.
int CVirtualMachine::moveToCoord(std::vector<QVariant> &p_arguments, bool p_group)
{
    const CAxisCoord target = p_arguments.at(0).value<CAxisCoord>();
    const double speed = p_arguments.at(1).toDouble();
    const double acceleration = p_arguments.at(2).toDouble();
    const bool shortest = p_arguments.at(3).toBool();
    // Lists with only four arguments are allowed; Z then moves like the others.
    const bool keepZ = p_arguments.size() > 4 && p_arguments[4].toBool();
    const CAxisCoord current = GetAxisCoord(true);
    double d[4];
    for (int axis = 0; axis < LogicalAxisCount; ++axis)
        d[axis] = target[axis] - current[axis];
    // Done before the common rate is sought, so a Z that stays put does not slow the other axes.
    if (keepZ)
        d[LogicalZ] = 0.0;
    if (p_group)
        d[LogicalY] = 0.0;
    PulseMove move;
    // Skipped for a group, whose axes get their own rates further down. B still counts with its
    // full distance here, because it is shortened only afterwards.
    if (!p_group && (!commonRate(d, speed, move.speed) || !commonRate(d, acceleration, move.acceleration)))
        return reportPulseRange();
    if (shortest) {
        d[LogicalB] = ShortestWay(d[LogicalB]);
        d[LogicalZ] = ShortestWay(d[LogicalZ]);
    }
    if (!toPulses(d, move))
        return reportPulseRange();
    if (p_group) {
        // For a group these two values only appear in the line reported below; the real rates go
        // into its records.
        move.speed = 1;
        move.acceleration = 1;
    }
    // Reported before anything is sent, so the line also shows up for a move that fails
    // afterwards.
    ReportLine(tr("Axis Move Rel Pulse X: %1, Y: %2, Z: %3 A: %4 Speed %5 Acc %6")
                   .arg(move.pulses[LogicalX])
                   .arg(move.pulses[LogicalY])
                   .arg(move.pulses[LogicalZ])
                   .arg(move.pulses[LogicalB])
                   .arg(move.speed)
                   .arg(move.acceleration),
               VMNormalColor());
    if (!p_group)
        return sendMove(move);
    const CAxisLimit &jumpB = GetSysPara()->m_axisLimits[AxisLimitB].first;
    // One row for each channel in card order, speed first and acceleration second. Y has a row as
    // well, although its distance was set to zero above.
    const double rates[4][2] = {
        {speed, acceleration}, {speed, acceleration}, {speed, acceleration}, {jumpB.speed, jumpB.acc}};
    CAxisRunGroup group;
    for (int axis = 0; axis < LogicalAxisCount; ++axis) {
        // Each axis converts the rate with its own pulse equivalent, so at speed 50 an axis with
        // 100 pulses per unit runs at 5000 and one with 400 at 20000. No axis is held back to the
        // slowest, and they may arrive at different times.
        const double pulsesPerUnit = GetAxisPulseEquivalent(axis);
        group[size_t(axis)].pulses = move.pulses[axis];
        if (!ToCardPulses(pulsesPerUnit * rates[axis][0], group[size_t(axis)].speed) ||
            !ToCardPulses(pulsesPerUnit * rates[axis][1], group[size_t(axis)].acceleration))
            return reportPulseRange();
    }
    return sendGroupMove(group);
}

int CVirtualMachine::stepAxisMoveToPulses(std::vector<QVariant> &p_arguments)
{
    const QVariant &targetArgument = p_arguments.at(0);
    const CAxisPulse target =
        targetArgument.canConvert<CAxisPulse>() ? targetArgument.value<CAxisPulse>() : CAxisPulse();
    const int speed = p_arguments.at(1).toInt();
    const int acceleration = p_arguments.at(2).toInt();
    const CAxisPulse current = GetAxisPulses(true);
    CAxisRunGroup group;
    for (int axis = 0; axis < LogicalAxisCount; ++axis) {
        CAxisRunRecord &record = group[size_t(axis)];
        // Widened to 64 bits for the same reason as in stepAxisMovePulseAbs.
        if (!ToCardPulses(int64_t(target[axis]) - current[axis], record.pulses))
            return reportPulseRange();
        // All axes get the same pulse rate as given, so axes with different pulse equivalents
        // travel at different real speeds.
        record.speed = speed;
        record.acceleration = acceleration;
    }
    return sendGroupMove(group);
}

int CVirtualMachine::stepAxisDistanceJogAll(std::vector<QVariant> &p_arguments)
{
    const QVariant &argument = p_arguments.at(0);
    const AllAxisDistanceJogInfo jog =
        argument.canConvert<AllAxisDistanceJogInfo>() ? argument.value<AllAxisDistanceJogInfo>()
                                                      : AllAxisDistanceJogInfo();
    CAxisRunGroup group;
    for (int axis = 0; axis < LogicalAxisCount; ++axis) {
        const AllAxisDistanceJogInfo::Axis &values = jog.axes[axis];
        const double pulsesPerUnit = GetAxisPulseEquivalent(axis);
        CAxisRunRecord &record = group[size_t(axis)];
        // Each axis has its own distance, speed and acceleration. One value out of range ends the
        // step before the group is sent, so the axes that did fit do not start either.
        if (!ToCardPulses(pulsesPerUnit * values.distance, record.pulses) ||
            !ToCardPulses(pulsesPerUnit * values.speed, record.speed) ||
            !ToCardPulses(pulsesPerUnit * values.acceleration, record.acceleration))
            return reportPulseRange();
    }
    return sendGroupMove(group);
}
