// The mode switches of a three-chuck machine (normal and tail mode) and the
// switch of one card channel to another drive.

#include "vm/CVirtualMachine.h"

#include "params/ParaLiveValues.h"
#include "vm/SwitchableDrives.h"
#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

namespace {

// Homing masks of the switches: the active Y drive alone, and the third
// channel with the active Y and B drives.
constexpr int HomeActiveY = 2;
// Bit n stands for card axis n, as in the moves below, where 0 is X and 1 is Y: 2 is bit 1 alone,
// and 14 = 2 + 4 + 8 is bits 1 to 3. Bit 0 is left out, so X is not homed by these switches.
constexpr int HomeThirdYAndB = 14;
constexpr int TenfoldAcceleration = 10;

// The index is not checked, so pass only valid axis slots. Type 0 counts as normal; for any other
// type the callers leave that drive's steps out.
bool IsNormalAxis(int p_record)
{
    return GetHardPara()->m_axes[p_record].axisType == 0;
}

QString DriveName(int p_record)
{
    switch (p_record) {
    case AxisSlotY1: return "Y1";
    case AxisSlotY2: return "Y2";
    case AxisSlotY3: return "Y3";
    case AxisSlotB1: return "B1";
    case AxisSlotB3: return "B3";
    // A record without a name here shows as its number, so messages stay readable for any value.
    default: return QString::number(p_record);
    }
}

} // namespace

// The opening both switches share: follower up, X out of the way, main and
// tail chucks open.
void CVirtualMachine::appendModeSwitchOpening(std::vector<CVMStep> &p_steps, bool p_tailMode)
{
    const CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    // The starts come first and the waits after them, so follower, X and both chucks move at the
    // same time instead of one after another. All the waits are in the list before the callers add
    // the first drive change.
    p_steps.push_back({StepAlias::stepZFMoveToSafePos, {}, tr("ZF Move To Safe Position")});
    if (hard.m_enableXAvoid)
        p_steps.push_back({StepAlias::stepAxisMoveTo, {0, hard.m_xAvoidPosition, sys.m_jumpSpeed, sys.m_jumpAcc},
                           tr("X Axis Move To Avoid Position")});
    p_steps.push_back({&CVirtualMachine::stepChuckLoose, {ChuckMain}, tr("Main Chuck Loose")});
    p_steps.push_back({&CVirtualMachine::stepChuckLoose, {ChuckTail}, tr("Tail Chuck Loose")});
    p_steps.push_back({StepAlias::stepZFWaitMoveDone, {}, tr("ZF Wait Move Done")});
    // Placed behind the follower's wait so that the correction runs once its move has ended.
    if (sys.m_enableSignalCorrection)
        p_steps.push_back({StepAlias::stepZFCorrectSignal, {}, tr("ZF Correct Signal")});
    // The condition must stay the same as for the move above, so that the wait is listed only when
    // X was sent off. The mode changes nothing but the text.
    if (hard.m_enableXAvoid)
        p_steps.push_back({StepAlias::stepWaitAxisMoveDone, {},
                           p_tailMode ? tr("Wait X1 Axis Move Done") : tr("Wait X Axis Move Done")});
    p_steps.push_back({&CVirtualMachine::stepWaitChuckLoose, {ChuckMain}, tr("Wait Main Chuck Loose Done")});
    p_steps.push_back({&CVirtualMachine::stepWaitChuckLoose, {ChuckTail}, tr("Wait Tail Chuck Loose Done")});
}

// Switches a channel to a drive and waits until the drive watch confirms it.
void CVirtualMachine::appendEnableDrive(std::vector<CVMStep> &p_steps, int p_record)
{
    // Enable and wait belong together, with the record as first argument of both: startModeSwitch
    // looks for the wait step to find out which drives a list needs. A drive enabled without it
    // would escape that check.
    p_steps.push_back({&CVirtualMachine::stepEnableAxis, {p_record}, tr("Enable %1 Axis").arg(DriveName(p_record))});
    p_steps.push_back(
        {&CVirtualMachine::stepWaitAxisEnabled, {p_record}, tr("Wait Enable %1 Axis Done").arg(DriveName(p_record))});
}

// Y2 homed and parked at its dock position of the mode.
void CVirtualMachine::appendParkY2(std::vector<CVMStep> &p_steps, double p_position, double p_acceleration,
                                   const QString &p_description)
{
    const CSysPara &sys = *GetSysPara();
    // Axis 1 and the Y homing mask act on whichever drive the channel holds, so Y2 has to be
    // enabled before anything else. Homing comes before the absolute move so that the dock
    // position counts from Y2's own origin. The channel is still on Y2 at the end; the callers
    // move it on.
    appendEnableDrive(p_steps, AxisSlotY2);
    p_steps.push_back({StepAlias::stepAxisGoOrigin, {HomeActiveY, false}, tr("Y2 Axis Go Origin")});
    p_steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, tr("Wait Y2 Axis Go Origin Done")});
    p_steps.push_back({StepAlias::stepAxisMoveTo, {1, p_position, sys.m_jumpSpeed, p_acceleration}, p_description});
    p_steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, tr("Wait Y2 Axis Move Done")});
}

// The channels' pair of B drives homed with the third channel; the double
// drive is off while they search their switches.
void CVirtualMachine::appendHomeBPair(std::vector<CVMStep> &p_steps, bool p_tailMode)
{
    // Read once for both ends, so the double driver is switched on again exactly when it was
    // switched off.
    const bool doubleDriver = SwitchesDrives(GetHardPara()->m_machineType);
    if (doubleDriver)
        p_steps.push_back({StepAlias::stepDisableBDoubleDriver, {},
                           p_tailMode ? tr("B2/B3 double driver disabled") : tr("B1/B2 double driver disabled")});
    // The mask is the same in both modes; which drives it homes depends on those the caller
    // enabled just before, so only the texts differ.
    p_steps.push_back({StepAlias::stepAxisGoOrigin, {HomeThirdYAndB, false},
                       p_tailMode ? tr("B2, B3, Y3 Axis Go Origin") : tr("B1, B2, Y1 Axis Go Origin")});
    p_steps.push_back({StepAlias::stepWaitAxisMoveDone, {},
                       p_tailMode ? tr("Wait B2, B3, Y3 Axis Go Origin Done") : tr("Wait B1, B2, Y1 Axis Go Origin Done")});
    if (doubleDriver)
        p_steps.push_back({StepAlias::stepEnableBDoubleDriver, {},
                           p_tailMode ? tr("B2/B3 double driver enabled") : tr("B1/B2 double driver enabled")});
}

void CVirtualMachine::appendXToCutPosition(std::vector<CVMStep> &p_steps, double p_acceleration)
{
    const CHardPara &hard = *GetHardPara();
    // The counterpart of the opening: without the avoid option X was never moved away and needs no
    // way back.
    if (!hard.m_enableXAvoid)
        return;
    p_steps.push_back({StepAlias::stepAxisMoveTo, {0, hard.m_xCutPosition, GetSysPara()->m_jumpSpeed, p_acceleration},
                       tr("X Axis Move To Cut Position")});
    p_steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, tr("Wait X Axis Move Done")});
}

void CVirtualMachine::SwitchTailMode()
{
    // The busy test comes before any step is built. From here on the method only fills a local
    // list, with the parameters as they are now; nothing moves until startModeSwitch accepts the
    // list.
    if (RefuseProcedureWhileBusy(tr("Switch to tail mode")))
        return;
    const CHardPara &hard = *GetHardPara();
    // The acceleration of tail mode is derived from the jump speed, not from the jump
    // acceleration: a jump speed of 500 gives 5000. Normal mode uses m_jumpAcc instead.
    const double tenfoldJump = TenfoldAcceleration * GetSysPara()->m_jumpSpeed;
    std::vector<CVMStep> steps;
    appendModeSwitchOpening(steps, true);
    if (IsNormalAxis(AxisSlotY2))
        appendParkY2(steps, hard.m_y2TailModeDockPosition, tenfoldJump, tr("Y2 Axis Move To Tail Mode Position"));
    // Y3 takes over the channel only after Y2 is parked, since the two share it and Y2 can be
    // moved only while it holds the channel.
    if (IsNormalAxis(AxisSlotY3))
        appendEnableDrive(steps, AxisSlotY3);
    appendEnableDrive(steps, AxisSlotB3);
    appendHomeBPair(steps, true);
    appendXToCutPosition(steps, tenfoldJump);
    steps.push_back(restoreStateStep(tr("Switch To Tail Mode Done")));
    steps.push_back({StepAlias::stepAfterSwitchTailModeDone, {}, QString()});
    startModeSwitch(steps);
}

void CVirtualMachine::SwitchNormalMode()
{
    if (RefuseProcedureWhileBusy(tr("Switch to normal mode")))
        return;
    const CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    std::vector<CVMStep> steps;
    appendModeSwitchOpening(steps, false);
    if (IsNormalAxis(AxisSlotY2))
        appendParkY2(steps, hard.m_y2NormalModeDockPosition, sys.m_jumpAcc, tr("Y2 Axis Move To Normal Mode Position"));
    // Y1 and B1 are enabled without a test of their axis type, unlike Y2 and Y3. This must come
    // before the homing below, which acts on the drives then active.
    appendEnableDrive(steps, AxisSlotY1);
    appendEnableDrive(steps, AxisSlotB1);
    appendHomeBPair(steps, false);
    appendXToCutPosition(steps, sys.m_jumpAcc);
    // Docking Y3 needs the Y channel for itself, so it waits until the homing with Y1 is over. All
    // three conditions must hold; otherwise Y3 stays where it is.
    if (SwitchesDrives(hard.m_machineType) && IsNormalAxis(AxisSlotY3) && hard.m_enableY3DockInNormalMode) {
        const double dock = hard.m_y3DockPositionInNormalMode;
        appendEnableDrive(steps, AxisSlotY3);
        steps.push_back({StepAlias::stepAxisGoOrigin, {HomeActiveY, false}, tr("Y3 Axis Go Origin")});
        steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, tr("Wait Y3 Axis Go Origin Done")});
        // The text shows the dock position with three decimals, so 12.5 reads 12.500.
        steps.push_back({StepAlias::stepAxisMoveTo, {1, dock, sys.m_jumpSpeed, sys.m_jumpAcc},
                         tr("Y3 Axis Move To Dock Position %1").arg(QString::number(dock, 'f', 3))});
        steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, tr("Wait Y3 Axis Move Done")});
    }
    // The Y channel goes back to Y1 after the Y3 block, and Y1 to its start.
    appendEnableDrive(steps, AxisSlotY1);
    // These steps are listed even when the Y3 block was left out. Y1 is homed again because the
    // channel may have served Y3 in between, and the start position below is an absolute target.
    steps.push_back({StepAlias::stepAxisGoOrigin, {HomeActiveY, false}, tr("Y1 Axis Go Origin")});
    steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, tr("Wait Y1 Axis Go Origin Done")});
    steps.push_back({StepAlias::stepAxisMoveTo, {1, hard.m_y1CutStartPosition, sys.m_jumpSpeed, sys.m_jumpAcc},
                     tr("Y1 Axis Move To Cut StartPosition")});
    steps.push_back({StepAlias::stepWaitAxisMoveDone, {}, tr("Wait Y1 Axis Move Done")});
    steps.push_back(restoreStateStep(tr("Switch To Normal Mode Done")));
    steps.push_back({StepAlias::stepAfterSwitchNormalModeDone, {}, QString()});
    startModeSwitch(steps);
}

void CVirtualMachine::ChangeEnableAxis(int p_drive)
{
    if (RefuseProcedureWhileBusy(tr("Change of the enabled axis")))
        return;
    // The same enable and wait pair as in appendEnableDrive, without texts, so the check in
    // startModeSwitch covers a single change as well.
    startModeSwitch({{&CVirtualMachine::stepEnableAxis, {p_drive}, QString()},
                     {&CVirtualMachine::stepWaitAxisEnabled, {p_drive}, QString()},
                     restoreStateStep()});
}

// On a machine type that does not switch drives, the drive watch never
// confirms another drive: a list that would wait for one is refused.
void CVirtualMachine::startModeSwitch(const std::vector<CVMStep> &p_steps)
{
    const int machineType = GetHardPara()->m_machineType;
    if (!SwitchesDrives(machineType)) {
        // The whole list is checked before the first step starts, so a refused switch leaves
        // follower, chucks and axes untouched instead of stopping halfway.
        for (const CVMStep &step : p_steps) {
            // Wait steps are recognised by their callback alone, and their first argument is read
            // as the record; a new step that waits for a drive in another way has to be added
            // here.
            if (step.callback != &CVirtualMachine::stepWaitAxisEnabled)
                continue;
            const int record = step.arguments.at(0).toInt();
            // The range is tested first, so the two helpers see only valid slots. A drive that is
            // already active passes, because its wait can be met: with Y1 and B1 active, a list
            // that names only those two starts, while one that also names a switchable, inactive
            // Y2 is refused.
            if (record >= 0 && record < AxisSlotCount && isSwitchableDrive(record) && !isActiveDrive(record)) {
                ReportLine(tr("The machine type %1 does not switch to the %2 axis, its switch would be waited for "
                              "without end; set the axis to Disabled or choose a three-chuck machine type")
                               .arg(machineType)
                               .arg(DriveName(record)),
                           VMAlarmColor());
                return;
            }
        }
    }
    startProcedure(p_steps);
}
