// The short positioning procedures around a cut: back to a mark point, the
// dock point or the rotation centre, a cross marked with the laser, and the
// trace of the part's enclosing rectangle.  Each is built on the GUI thread
// with every condition decided then, and run by the kernel thread.

#include "vm/CVirtualMachine.h"

#include "geometry/Angles.h"
#include "params/ParaLiveValues.h"
#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

#include <cmath>

namespace {

// The explicit-values kind of the laser current steps.
constexpr int ExplicitCurrent = 4;
constexpr int MaxLaserPower = 100;
constexpr double BorderAccelerationFactor = 10.0;

// Needed besides the range checks, because an infinite speed or width would pass a test for being
// above 0.
bool AllFinite(std::initializer_list<double> p_values)
{
    for (double value : p_values)
        if (!std::isfinite(value))
            return false;
    return true;
}

// Works on its own copy, so all axes other than X and Y keep the values of the coordinate passed
// in.
CAxisCoord WithXY(CAxisCoord p_coord, double p_x, double p_y)
{
    p_coord[0] = p_x;
    p_coord[1] = p_y;
    return p_coord;
}

} // namespace

// Returns true when the procedure must not start, with the reason already reported, so callers
// simply leave. The test relies on the numeric order of the states: those below VMStateActionList
// are free, and VMStatePaused passes only when the caller allows it.
bool CVirtualMachine::RefuseProcedureWhileBusy(const QString &p_procedure, bool p_allowedWhilePaused)
{
    const int state = State();
    if (state < VMStateActionList || (p_allowedWhilePaused && state == VMStatePaused))
        return false;
    ReportLine(tr("%1 refused: the machine is busy (state %2)").arg(p_procedure).arg(state), VMAlarmColor());
    return true;
}

// The wait belongs to the lift: without it the next axis move could begin while the head is still
// on its way up.
void CVirtualMachine::appendLiftToSafe()
{
    appendStep(StepAlias::stepZFMoveToSafePos);
    appendStep(StepAlias::stepZFWaitMoveDone);
}

// Start and wait are queued as a pair, so consecutive calls give moves that run one after the
// other. The target is stored in the step by value; callers may pass a temporary.
void CVirtualMachine::appendMoveToCoord(CVMStep::Callback p_move, const CAxisCoord &p_target, double p_speed,
                                        double p_acceleration, bool p_shortest)
{
    appendStep(p_move, {QVariant::fromValue(p_target), p_speed, p_acceleration, p_shortest});
    appendStep(StepAlias::stepWaitAxisMoveDone);
}

// The state is read before the list starts and set again by its last step. Called from a paused
// cut, the list therefore ends in the paused state, and the cut can still be resumed.
void CVirtualMachine::startReturnToPoint(CVMStep::Callback p_return, std::vector<QVariant> p_arguments)
{
    const int state = State();
    ClearActionSteps();
    appendLiftToSafe();
    if (GetRawSysPara()->m_enableSignalCorrection)
        appendStep(StepAlias::stepZFCorrectSignal, {}, tr("ZF Correct Signal"));
    appendStep(p_return, std::move(p_arguments));
    appendStep(StepAlias::stepWaitAxisMoveDone);
    appendStep(&CVirtualMachine::stepSetState, {state});
    StartActionSteps();
}

void CVirtualMachine::StartReturnMarkPoint()
{
    // The operator returns to the mark point also from a paused cut.
    if (!RefuseProcedureWhileBusy(tr("Return to the mark point"), true))
        startReturnToPoint(&CVirtualMachine::stepReturnMarkPoint, {GetRawSysPara()->m_markPointIndex});
}

void CVirtualMachine::StartReturnDockPoint()
{
    if (!RefuseProcedureWhileBusy(tr("Return to the dock point")))
        startReturnToPoint(&CVirtualMachine::stepReturnDockPoint, {});
}

// Starts from the present coordinate and replaces only X and slot 3, so the other axes are asked
// to stay where they are. p_bDegrees must already be in degrees.
void CVirtualMachine::startReturnToCentre(const QString &p_procedure, double p_x, double p_bDegrees)
{
    if (RefuseProcedureWhileBusy(p_procedure))
        return;
    const int state = State();
    CAxisCoord target = GetAxisCoord(true);
    target[0] = p_x;
    target[3] = p_bDegrees;
    const CSysPara &sys = *GetRawSysPara();
    ClearActionSteps();
    appendLiftToSafe();
    appendMoveToCoord(StepAlias::stepAxisMoveToCoordEx, target, sys.m_returnJumpSpeed, sys.m_jumpAcc, true);
    appendStep(&CVirtualMachine::stepSetState, {state});
    StartActionSteps();
}

void CVirtualMachine::StartReturnRotateCenter(const CAxisCoord &p_origin)
{
    // The origin holds its angle in radians, so a quarter turn of about 1.5708 reaches the target
    // as 90.
    startReturnToCentre(tr("Return to the rotation centre"), p_origin[0], RadiansToDegrees(p_origin[CAxisCoord::A]));
}

void CVirtualMachine::StartReturnRotateCenterEx()
{
    const CSysPara &sys = *GetRawSysPara();
    // m_levelFaceB goes in unconverted, unlike the angle in StartReturnRotateCenter.
    startReturnToCentre(tr("Return to the mechanical centre"), sys.m_mechCenterX, sys.m_levelFaceB);
}

// An axis whose travel is not set (0) is not checked.
QString CVirtualMachine::travelRefusal(int p_axis, double p_position) const
{
    // Every axis number other than 0 is checked against the active Y axis, so only 0 and 1 make
    // sense here.
    const int record = p_axis == 0 ? AxisSlotX : GetActiveYAxis();
    const CAxisPara &axis = GetHardPara()->m_axes[record];
    if (axis.maxLength <= 0.0)
        return QString();
    const double low = axis.startPosition;
    const double high = axis.startPosition + axis.maxLength;
    // Both ends belong to the travel. With a start of -10 and a length of 500 the range is -10 to
    // 490: 490 is accepted and 490.5 refused. An empty string means accepted.
    if (p_position >= low && p_position <= high)
        return QString();
    return tr("%1 %2 is outside the axis travel %3 to %4")
        .arg(p_axis == 0 ? "X" : "Y")
        .arg(p_position)
        .arg(low)
        .arg(high);
}

QString CVirtualMachine::markCrossRefusal(const CAxisCoord &p_center, double p_width, double p_speed, int p_power,
                                          const CAxisCoord &p_camera, bool p_cameraMove) const
{
    // Comes first so that the comparisons below work on real numbers only.
    if (!AllFinite({p_center[0], p_center[1], p_center[2], p_center[3], p_width, p_speed, p_camera[0], p_camera[1],
                    p_camera[2]}))
        return tr("a value is not a finite number");
    if (p_power < 0 || p_power > MaxLaserPower)
        return tr("laser power %1 is outside 0 to %2").arg(p_power).arg(MaxLaserPower);
    if (!(p_width > 0.0))
        return tr("cross width %1 is not above 0").arg(p_width);
    if (!(p_speed > 0.0))
        return tr("mark speed %1 is not above 0").arg(p_speed);
    const double half = p_width / 2.0;
    // The ends of both strokes are checked, not just the centre: a centre X of 100 and a width of
    // 20 give 90 and 110. A cross near the edge of the travel is refused although its centre lies
    // inside.
    std::vector<std::pair<int, double>> targets{{0, p_center[0] - half}, {0, p_center[0] + half},
                                                {1, p_center[1] - half}, {1, p_center[1] + half}};
    // The camera position counts only when the machine will really go there.
    if (p_cameraMove) {
        targets.emplace_back(0, p_camera[0]);
        targets.emplace_back(1, p_camera[1]);
    }
    for (const auto &target : targets) {
        const QString refusal = travelRefusal(target.first, target.second);
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
}

// The values may come from a remote text request: they reach the moves and
// the laser only once checked.
void CVirtualMachine::MarkCross(const CAxisCoord &p_centerAxisCoord, double p_crossWidth, double p_markSpeed,
                               int p_markLaserPower, double p_camOffsetX, double p_camOffsetY, double p_camOffsetZ)
{
    const QString procedure = tr("Mark Cross");
    if (RefuseProcedureWhileBusy(procedure))
        return;
    const CAxisCoord &c = p_centerAxisCoord;
    // The offset is added to the centre of the cross, not to the present position. A Z offset
    // alone causes no move, but it is included when X or Y has one.
    CAxisCoord camera = c;
    camera[0] += p_camOffsetX;
    camera[1] += p_camOffsetY;
    camera[2] += p_camOffsetZ;
    // The camera move follows the offset in the plane only.
    const bool cameraMove = p_camOffsetX != 0.0 || p_camOffsetY != 0.0;
    const QString refusal = markCrossRefusal(c, p_crossWidth, p_markSpeed, p_markLaserPower, camera, cameraMove);
    if (!refusal.isEmpty()) {
        ReportLine(tr("%1 refused: %2").arg(procedure, refusal), VMAlarmColor());
        return;
    }
    const int state = State();
    const CSysPara &sys = *GetRawSysPara();
    const double half = p_crossWidth / 2.0;
    // The first stroke runs along X, the second along Y. For a centre of (100, 50) and a width of
    // 20 they go from (90, 50) to (110, 50) and from (100, 40) to (100, 60).
    const CAxisCoord strokes[2][2] = {{WithXY(c, c[0] - half, c[1]), WithXY(c, c[0] + half, c[1])},
                                      {WithXY(c, c[0], c[1] - half), WithXY(c, c[0], c[1] + half)}};
    ClearActionSteps();
    // The marking power is set only after the jump to the start of the stroke has finished, and
    // the current is set again once the stroke's end is reached. Moving either step would apply
    // the marking power to a jump.
    for (const auto &stroke : strokes) {
        appendMoveToCoord(StepAlias::stepAxisMoveToCoord, stroke[0], sys.m_jumpSpeed, sys.m_jumpAcc, false);
        appendStep(StepAlias::stepSetCutPeakCurrent, {ExplicitCurrent, p_markLaserPower});
        appendMoveToCoord(StepAlias::stepAxisMoveToCoord, stroke[1], p_markSpeed, sys.m_cutAcc, false);
        appendStep(StepAlias::stepSetPeakCurrent, {ExplicitCurrent});
    }
    if (cameraMove)
        appendMoveToCoord(StepAlias::stepAxisMoveToCoord, camera, sys.m_jumpSpeed, sys.m_jumpAcc, false);
    appendStep(&CVirtualMachine::stepSetState, {state});
    StartActionSteps();
}

void CVirtualMachine::StartBorder(double p_xMin, double p_xMax, double p_yMin, double p_yMax)
{
    if (RefuseProcedureWhileBusy(tr("Border")))
        return;
    const int state = State();
    // Lends its other axes to every corner and is also the last target, so the machine finishes
    // where it began.
    const CAxisCoord start = GetAxisCoord(true);
    const double speed = GetRawSysPara()->m_jumpSpeed;
    // Scales with the jump speed instead of using m_jumpAcc: a speed of 500 gives 5000.
    const double acceleration = BorderAccelerationFactor * speed;
    ClearActionSteps();
    appendLiftToSafe();
    for (const CAxisCoord &corner : {WithXY(start, p_xMin, p_yMin), WithXY(start, p_xMin, p_yMax),
                                     WithXY(start, p_xMax, p_yMax), WithXY(start, p_xMax, p_yMin), start})
        appendMoveToCoord(StepAlias::stepAxisMoveToCoord, corner, speed, acceleration, true);
    appendStep(&CVirtualMachine::stepSetState, {state});
    StartActionSteps();
}
