// The homing procedures: the card's axes with the follower, the focus head
// and the extension axes; the follower alone; one extension axis; and the
// follower's calibration.

#include "vm/CVirtualMachine.h"

#include "params/ParaLiveValues.h"
#include "vm/AllAxisDistanceJogInfo.h"
#include "vm/CardPulses.h"
#include "vm/MachineSettingCodes.h"
#include "vm/VMColors.h"
#include "vm/VMMetaTypes.h"
#include "vm/VMStepAliases.h"

namespace {

// Bits of a homing mask.
constexpr int HomeX = 1 << 0;
constexpr int HomeY = 1 << 1;
constexpr int HomeThird = 1 << 2;
constexpr int HomeB = 1 << 3;
constexpr int HomeExtU = 1 << 4;
constexpr int HomeExtV = 1 << 5;

// An axis resting on its home switch first moves off it by this much.
constexpr double SwitchMoveOff = 15.0;
// An axis recorded beyond half a turn unwinds half a turn before its search.
constexpr double HalfTurn = 180.0;
constexpr int AccelerationPerSpeed = 10;

// The move-off of an axis from its switch: against its search direction.
AllAxisDistanceJogInfo::Axis MoveOffSwitch(const CAxisPara &p_axis)
{
    AllAxisDistanceJogInfo::Axis entry;
    entry.distance = p_axis.goOriginDirection == 1 ? -SwitchMoveOff : SwitchMoveOff;
    entry.speed = p_axis.goOriginFastSpeed;
    entry.acceleration = AccelerationPerSpeed * entry.speed;
    return entry;
}

// Half a turn back towards the search's start: the reverse of the move-off.
AllAxisDistanceJogInfo::Axis HalfTurnBack(const CAxisPara &p_axis)
{
    AllAxisDistanceJogInfo::Axis entry = MoveOffSwitch(p_axis);
    entry.distance = p_axis.goOriginDirection == 1 ? HalfTurn : -HalfTurn;
    return entry;
}

QVariant JogArgument(const AllAxisDistanceJogInfo &p_jog)
{
    return QVariant::fromValue(p_jog);
}

} // namespace

void CVirtualMachine::StartGoOrigin(int p_axisMask)
{
    if (RefuseProcedureWhileBusy(tr("Go origin"), true))
        return;
    const CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    const bool holders = p_axisMask & HomeY;
    const bool doubleDrive = sys.m_allGoOriginDoubleDriveAsyn && GetActiveBAxis() == AxisSlotB1 &&
                             hard.m_axes[AxisSlotB1].doubleDriver && hard.m_axes[AxisSlotB2ZV].doubleDriver &&
                             (p_axisMask & HomeThird);
    std::vector<CVMStep> steps;
    steps.push_back({StepAlias::stepDisableSoftLimit, {}, tr("Axis Disable Soft Limit")});
    steps.push_back({StepAlias::stepZFGoOrigin, {}, tr("All Go Origin Start")});
    if (holders) {
        steps.push_back({&CVirtualMachine::stepAllHolderLayDown, {}, tr("All Holder Lay Down")});
        steps.push_back({StepAlias::stepWaitAllHolderLayDown, {}, tr("Wait All Holder Lay Down")});
    }
    if (hard.m_machineType == MachineOneChuckSixAxes)
        steps.push_back({StepAlias::stepDisableY1Y2DoubleDriver, {}, tr("Y1/Y2 double driver disabled")});
    if (sys.m_allGoOriginTogetherEch && hard.m_afConnectType == FocusOnExtensionCard)
        steps.push_back({&CVirtualMachine::stepAFGoOrigin, {}, tr("AF Wait Go Origin Done")});
    steps.push_back({StepAlias::stepZFWaitGoOriginDone, {}, tr("ZF Wait Go Origin Done")});
    appendSwitchMoveOffs(steps, p_axisMask, doubleDrive);
    steps.push_back({StepAlias::stepAxisGoOrigin, {p_axisMask}, tr("Axis Go Origin")});
    if (p_axisMask & HomeExtU)
        steps.push_back({&CVirtualMachine::actECAxisGoOrigin, {0}, tr("Ext U Axis Go Origin")});
    if (p_axisMask & HomeExtV)
        steps.push_back({&CVirtualMachine::actECAxisGoOrigin, {1}, tr("Ext V Axis Go Origin")});
    if (p_axisMask & HomeExtU)
        steps.push_back({&CVirtualMachine::actECAxisWaitMoveDone, {0}, tr("Ext U Axis Go Origin Done")});
    if (p_axisMask & HomeExtV)
        steps.push_back({&CVirtualMachine::actECAxisWaitMoveDone, {1}, tr("Ext V Axis Go Origin Done")});
    steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, tr("Axis Wait Move Done")});
    steps.push_back({StepAlias::stepWriteSoftLimits, {p_axisMask}, QString()});
    if (sys.m_enableSoftLimit)
        steps.push_back({StepAlias::stepEnableSoftLimit, {}, QString()});
    appendRotateCenterMove(steps, p_axisMask);
    if (holders && sys.m_holderLiftUpAfterGoOrigin) {
        steps.push_back({&CVirtualMachine::stepAllHolderLiftUp, {}, tr("All Holder Lift Up")});
        steps.push_back({StepAlias::stepWaitAllHolderLiftUp, {}, tr("Wait All Holder Lift Up")});
    }
    if (doubleDrive)
        steps.push_back({StepAlias::stepEnableBDoubleDriver, {}, QString()});
    steps.push_back({&CVirtualMachine::stepNoteAxesHomed, {}, QString()});
    steps.push_back(restoreStateStep(tr("All Go Origin Done")));
    startProcedure(steps);
}

// Before the search: the axes resting on their home switches move off them
// (both halves of a double-driven B together), and a B recorded beyond half a
// turn unwinds.  The switches are read from the card's last status.
void CVirtualMachine::appendSwitchMoveOffs(std::vector<CVMStep> &p_steps, int p_axisMask, bool p_doubleDrive)
{
    const CHardPara &hard = *GetHardPara();
    const CAxisPara &b1 = hard.m_axes[AxisSlotB1];
    const bool b1OnSwitch = IsAxisHomeSignalActive(HomeB);
    if (p_doubleDrive) {
        AllAxisDistanceJogInfo jog;
        if (b1OnSwitch)
            jog.axes[3] = MoveOffSwitch(b1);
        if (IsAxisHomeSignalActive(HomeThird))
            jog.axes[2] = MoveOffSwitch(hard.m_axes[AxisSlotB2ZV]);
        p_steps.push_back({StepAlias::stepDisableBDoubleDriver, {}, QString()});
        p_steps.push_back({StepAlias::stepAxisDistanceJog, {JogArgument(jog)}, QString()});
        p_steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, QString()});
        return;
    }
    if (!(p_axisMask & HomeB))
        return;
    if (b1OnSwitch) {
        AllAxisDistanceJogInfo jog;
        jog.axes[3] = MoveOffSwitch(b1);
        p_steps.push_back({StepAlias::stepAxisDistanceJog, {JogArgument(jog)}, QString()});
        p_steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, QString()});
    }
    const CSysPara &sys = *GetSysPara();
    // Only the positive side is tested, as the recorded position is kept.
    if (sys.m_enableRotateSoftLimit && sys.m_axisBRecordPulse / GetAxisPulseEquivalent(3) > HalfTurn) {
        AllAxisDistanceJogInfo jog;
        jog.axes[3] = HalfTurnBack(b1);
        p_steps.push_back({StepAlias::stepAxisDistanceJog, {JogArgument(jog)}, QString()});
        p_steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, QString()});
    }
}

// After the search: X and B to the standard rotate centre, relative to where
// homing left them, when the operator asked for it.
void CVirtualMachine::appendRotateCenterMove(std::vector<CVMStep> &p_steps, int p_axisMask)
{
    const CSysPara &sys = *GetSysPara();
    const bool x = (p_axisMask & HomeX) && sys.m_moveXToStandardCenterAfterGoOrigin;
    const bool b = (p_axisMask & HomeB) && sys.m_moveBToStandardCenterAfterGoOrigin;
    if (!x && !b)
        return;
    CAxisCoord centre;
    if (x)
        centre[0] = sys.m_standardOriginX;
    if (b)
        centre[3] = sys.m_standardOriginB;
    const double speed = GetHardPara()->m_axes[AxisSlotX].goOriginFastSpeed;
    p_steps.push_back({StepAlias::stepAxisMoveRelByCoord,
                       {QVariant::fromValue(centre), speed, AccelerationPerSpeed * speed},
                       tr("Axis Move to Rotate Center")});
    p_steps.push_back({StepAlias::stepWaitAxisMoveDone, {p_axisMask}, tr("Axis Move to Rotate Center Done")});
}

void CVirtualMachine::StartZFGoOrigin()
{
    if (RefuseProcedureWhileBusy(tr("Follower go origin"), true))
        return;
    startProcedure({{StepAlias::stepZFGoOrigin, {}, tr("ZF Go Origin Start")},
                    {StepAlias::stepZFWaitGoOriginDone, {}, tr("ZF Go Origin Done")},
                    restoreStateStep()});
}

void CVirtualMachine::StartExtAxisGoOrigin(int p_extAxis)
{
    if (RefuseProcedureWhileBusy(tr("Ext axis go origin"), true))
        return;
    startProcedure({{StepAlias::stepZFMoveToSafePos, {}, tr("ZF Move To Safe Pos")},
                    {StepAlias::stepZFWaitMoveDone, {}, tr("ZF Wait Move Done")},
                    {&CVirtualMachine::actECAxisGoOrigin, {p_extAxis}, tr("Ext Axis %1 Go Origin").arg(p_extAxis)},
                    {&CVirtualMachine::actECAxisWaitMoveDone, {p_extAxis}, tr("Ext Axis Wait Move Done")},
                    restoreStateStep(tr("All Go Origin Done"))});
}

void CVirtualMachine::StartZFCalibration()
{
    if (RefuseProcedureWhileBusy(tr("Follower calibration"), true))
        return;
    const CSysPara &sys = *GetSysPara();
    // The follower takes micrometres of whole millimetres: 2.7 mm is 2000.
    constexpr int MicrometresPerMillimetre = 1000;
    std::vector<QVariant> position;
    if (sys.m_enableSignalCorrection) {
        int micrometres = 0;
        if (!ToCardPulses(std::trunc(sys.m_safePosition) * MicrometresPerMillimetre, micrometres)) {
            ReportLine(tr("The safe position %1 is beyond the follower's range, the calibration can not start")
                           .arg(sys.m_safePosition),
                       VMAlarmColor());
            return;
        }
        position.push_back(micrometres);
    }
    startProcedure({{StepAlias::stepZFStartCalibration, position, tr("HVT start calibration")},
                    {StepAlias::stepZFWaitCalibrationDone, {}, tr("HVT calibration Done")},
                    {StepAlias::stepZFOpenSuppression, {0}, tr("ZF Open Suppression")},
                    restoreStateStep()});
}
