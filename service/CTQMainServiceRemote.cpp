// The hand-held remote's keys, its arrivals and removals, and the relative
// jog of the machine axes with its soft limits, which the manual panel's
// buttons, the remote's jog keys and the axis commands share.

#include "service/CTQMainService.h"

#include "Tools/SysMessenger.h"
#include "devices/CSysRemoter.h"
#include "devices/HidKeyTable.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "platform/HidDeviceWatcher.h"
#include "service/HubConsole.h"
#include "service/OriginRules.h"
#include "view/ViewConstants.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <algorithm>
#include <cmath>

namespace {

// Bits 24 and 25 of a key word are the step and fast switches, not keys.
constexpr unsigned HidStepBit = 1u << 24;
constexpr unsigned HidFastBit = 1u << 25;
// The mask is the complement of the two switch bits: they make 0x03 in the top byte, and 0xFF less
// 0x03 is 0xFC. A key therefore looks up the same whichever way the switches stand.
constexpr unsigned HidKeyMask = 0xFCFFFFFFu;
// The first rows whose Fn option is the chuck keys' own.
constexpr int FirstChuckKeyRow = 29;
constexpr int HidModeAxisJog = 1;
constexpr int HidModeWithFn = 4;
const QString RemoterDeviceId = QStringLiteral("VID_1000&PID_2016");

constexpr int RotaryAxis = 3;
constexpr double JogStopDeceleration = 4000.0;
// Acceleration grows with the jog speed, so the ramp lasts the same at every speed: 50 gives 500,
// a tenth of a time unit.
constexpr double JogAccelerationFactor = 10.0;

void PostTrace(const QString &p_text)
{
    PostConsoleLine(p_text, CommandLogColour);
}

} // namespace

// Swaps the remote being listened to. The former one is disconnected first, so its words no longer
// reach this service and connecting the same one again does not double the slot. Null leaves no
// remote. The queued connection runs the slot from this object's event loop, not inside the
// emitter's call.
void CTQMainService::ConnectRemoter(CSysRemoter *p_remoter)
{
    if (m_remoter)
        disconnect(m_remoter, nullptr, this, nullptr);
    m_remoter = p_remoter;
    if (m_remoter)
        connect(m_remoter, QOverload<unsigned>::of(&CSysRemoter::SignalHidValChanged), this,
                &CTQMainService::OnHidValChanged, Qt::QueuedConnection);
}

// Turns the table into a lookup by key word. The Fn options are worked into the keys here, so a
// change of either option takes effect only once the map is built again.
void CTQMainService::BuildHidKeyMap()
{
    const CHardPara &hard = *GetHardPara();
    m_hidKeyMap.clear();
    for (int row = 0; row < HidKeyCount; ++row) {
        const HidKeyEntry &entry = HidKeyTable[row];
        unsigned key = unsigned(entry.keyWord);
        const bool needFn = row < FirstChuckKeyRow ? hard.m_advancedJoystickNeedFn : hard.m_chuckJoystickNeedFn;
        // With its option off, a mode 4 row is entered without the Fn bit, so the bare key
        // triggers it. The word with Fn held then no longer matches this row.
        if (entry.mode == HidModeWithFn && !needFn)
            key &= ~unsigned(HidFunctionKeyBit);
        m_hidKeyMap.emplace(key, &entry); // the first row of a key wins
    }
}

void CTQMainService::OnHidValChanged(unsigned p_value)
{
    // The switches are stored before the lookup, so a word that matches no key still updates them.
    m_hidFast = (p_value & HidFastBit) != 0;
    m_hidStep = (p_value & HidStepBit) != 0;
    const unsigned key = p_value & HidKeyMask;
    const auto found = m_hidKeyMap.find(key);
    if (found == m_hidKeyMap.end())
        return;
    // While a held motion runs only the release word is obeyed.
    if (m_jogKind != 0 && key != 0)
        return;
    const HidKeyEntry &entry = *found->second;
    // The mode must be set before the command runs, because JogDistance and JogSpeed read it to
    // choose between the remote's switches and the panel's settings.
    m_hidMode = entry.mode;
    // The command is found by name at run time, so renaming a slot without changing the table is
    // not caught by the compiler. The direct call finishes before its text is posted.
    QMetaObject::invokeMethod(this, entry.command, Qt::DirectConnection);
    const QString text = entry.Text();
    if (!text.isEmpty())
        PostTrace(text);
}

void CTQMainService::SlotDeviceChanged(int p_eventCode, const QString &p_deviceName)
{
    // The name is expected in at least three parts divided by '#', with the device id second, as
    // in "HID#VID_1000&PID_2016#7". The comparison is case-sensitive, and other devices are
    // ignored.
    const QStringList parts = p_deviceName.split('#');
    if (parts.size() <= 2 || parts.at(1) != RemoterDeviceId || !m_remoter)
        return;
    if (p_eventCode == CHidDeviceWatcher::DeviceArrival) {
        m_remoter->Open();
    } else if (p_eventCode == CHidDeviceWatcher::DeviceRemoveComplete) {
        m_remoter->SetDisconnected();
        PostTrace(tr("Remoter disconnected"));
    }
}

// Jog -------------------------------------------------------------------------

double CTQMainService::JogDistance(int p_axis)
{
    const CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    const bool step = m_hidMode == HidModeAxisJog ? m_hidStep : sys.m_stepMove;
    // More than a getter: the choice is kept for StopJogAxis, which leaves a step move to run out
    // when the key is released.
    m_stepJog = step;
    switch (p_axis) {
    case 0:
    case 1:
    case 2:
        // Twice the travel: a held key moves until released or limited.
        return step ? sys.m_stepLength : 2.0 * hard.m_axes[p_axis].maxLength;
    case RotaryAxis:
        // Ten full turns stand in for an endless rotation, as twice the travel does for the linear
        // axes.
        return step ? sys.m_rotateStepAngle : 3600.0;
    case AxisSlotExtU:
    case AxisSlotExtV:
    case AxisSlotExtW:
    case AxisSlotAutoFocus:
        // The extension axes have a step setting of their own, which replaces the choice made
        // above, whatever the remote's switch says.
        m_stepJog = sys.m_extStepMove;
        return sys.m_extStepMove ? sys.m_extStepLength : 2.0 * hard.m_axes[p_axis].maxLength;
    default:
        return 0.0;
    }
}

double CTQMainService::JogSpeed(int p_axis)
{
    const CSysPara &sys = *GetSysPara();
    bool fast = m_hidMode == HidModeAxisJog ? m_hidFast : sys.m_fastMode;
    double speed = 1.0;
    switch (p_axis) {
    case 0:
    case 1:
        speed = sys.m_jogSpeed;
        break;
    case 2:
        // The follower's Z on the card always jogs slowly.
        if (GetHardPara()->m_zfConnectType == 2)
            return sys.m_jogSpeed * SlowJogFactor;
        speed = sys.m_jogSpeed;
        break;
    case RotaryAxis:
        speed = sys.m_rotateSpeed;
        break;
    case AxisSlotExtU:
    case AxisSlotExtV:
    case AxisSlotExtW:
    case AxisSlotAutoFocus:
        speed = sys.m_extJogSpeed;
        fast = sys.m_extFastMode;
        break;
    default:
        break;
    }
    return fast ? speed : speed * SlowJogFactor;
}

// Starts a relative move as an absolute one: the current position plus or minus the distance, cut
// back to the soft limits. The jog kind is cleared first, so a refused jog leaves no held motion
// that would block the remote's other keys.
void CTQMainService::JogAxis(int p_axis, bool p_positive)
{
    m_jogKind = 0;
    if (!CanMove() || p_axis < 0 || p_axis > RotaryAxis)
        return;
    const CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    const double distance = JogDistance(p_axis);
    const double speed = JogSpeed(p_axis);
    const CAxisCoord current = m_machine.GetAxisCoord(true);
    const double d = current[p_axis];
    const CAxisPara &record = hard.m_axes[p_axis];
    double extra = 0.0;
    // The longer Y travel counts only while the middle chuck is both commanded loose and reported
    // loose.
    if (p_axis == 1 && hard.m_machineType == MachineTwoChuck && sys.m_shortTailEnable
        && m_machine.IsInputActive(hard.m_chucks[ChuckMiddle].loose.doneInput, true)
        && m_machine.IsOutputActive(hard.m_chucks[ChuckMiddle].loose.output, true))
        extra = hard.m_shortTailYExtraDistance;
    const double lower = record.startPosition;
    // With a start of 0, a travel of 6000 and an extra of 200, the axis may go from 0 to 6200.
    const double upper = lower + record.maxLength + extra;
    CAxisCoord target = current;
    target[p_axis] = p_positive ? d + distance : d - distance;
    const int homed = m_machine.GetCardStatusValue(0, 3);
    const bool linearHomed = (p_axis == 0 && (homed & XHomedBit)) || (p_axis == 1 && (homed & YHomedBit));
    // The linear limits apply only to X and Y, and only once the axis in question is homed.
    if (sys.m_enableSoftLimit && linearHomed) {
        if (p_positive) {
            // An axis at or past a limit is refused only in the outward direction and can still be
            // jogged back. Inside it the target is cut: from 2900 with a distance of 6000, 8900
            // becomes an upper limit of 3000.
            if (d >= upper)
                return;
            target[p_axis] = std::min(target[p_axis], upper);
        } else {
            if (d <= lower)
                return;
            target[p_axis] = std::max(target[p_axis], lower);
        }
    }
    if (sys.m_enableRotateSoftLimit && p_axis == RotaryAxis && (homed & BHomedBit)) {
        IMCDevice *card = m_machine.Card();
        const int count = card ? card->GetAxisPulses(true)[RotaryAxis] : 0;
        // Whole degrees, cut toward zero, so 359.9 still counts as 359 and may turn on. The
        // divisor is at least 1, which rules out a division by zero. Without a card the count is
        // 0, so the angle is 0 too.
        const int angle = int(std::trunc(count / std::max(1.0, m_machine.GetAxisPulseEquivalent(RotaryAxis))));
        if (p_positive) {
            if (angle >= 360)
                return;
            target[RotaryAxis] = std::min(target[RotaryAxis], angle < 0 ? 720.0 : 360.0);
        } else {
            if (angle <= 0)
                return;
            target[RotaryAxis] = std::max(target[RotaryAxis], angle % 360 == 0 ? double(-angle) : 0.0);
        }
    }
    m_machine.AxisMoveTo(target, speed, JogAccelerationFactor * speed);
    // These are set only once the move has been given. Kind 1 makes OnHidValChanged ignore
    // everything but the release word, and sends HidJogStop to the axis branch.
    m_jogActive = 1;
    m_jogKind = 1;
}

void CTQMainService::StopJogAxis(int p_axis)
{
    // A step move ends by itself.
    if (m_stepJog || m_jogActive != 1)
        return;
    m_machine.AxisStop(p_axis, JogStopDeceleration);
    m_jogActive = 0;
}

// The jog keys: the reverse parameters turn a key's direction, the change
// parameter swaps the X and Y keys' axes.
void CTQMainService::XSub()
{
    // With both parameters off this jogs axis 0 in the negative direction. With the change
    // parameter on it jogs axis 1, and then axis 1's own reverse parameter decides the direction.
    const CHardPara &hard = *GetHardPara();
    if (hard.m_xyManualJogChange)
        JogAxis(1, hard.m_yManualJogReverse);
    else
        JogAxis(0, hard.m_xManualJogReverse);
}

void CTQMainService::XPlus()
{
    const CHardPara &hard = *GetHardPara();
    if (hard.m_xyManualJogChange)
        JogAxis(1, !hard.m_yManualJogReverse);
    else
        JogAxis(0, !hard.m_xManualJogReverse);
}

void CTQMainService::YSub()
{
    const CHardPara &hard = *GetHardPara();
    if (hard.m_xyManualJogChange)
        JogAxis(0, hard.m_xManualJogReverse);
    else
        JogAxis(1, hard.m_yManualJogReverse);
}

void CTQMainService::YPlus()
{
    const CHardPara &hard = *GetHardPara();
    if (hard.m_xyManualJogChange)
        JogAxis(0, !hard.m_xManualJogReverse);
    else
        JogAxis(1, !hard.m_yManualJogReverse);
}

void CTQMainService::Y1Sub()
{
    // Y1 and Y2 name their axis outright, so the X and Y change parameter does not touch them. Y2
    // drives axis 2 but shares Y's reverse parameter.
    JogAxis(1, GetHardPara()->m_yManualJogReverse);
}

void CTQMainService::Y1Plus()
{
    JogAxis(1, !GetHardPara()->m_yManualJogReverse);
}

void CTQMainService::Y2Sub()
{
    JogAxis(2, GetHardPara()->m_yManualJogReverse);
}

void CTQMainService::Y2Plus()
{
    JogAxis(2, !GetHardPara()->m_yManualJogReverse);
}

void CTQMainService::HidJogStop()
{
    switch (m_jogKind) {
    case 1:
        StopJogAxis(0);
        PostTrace(tr("Axis Jog Stop"));
        break;
    case 2:
        ZStop();
        PostTrace(tr("ZF Jog Stop"));
        break;
    case 3:
        if (CanMove())
            m_machine.SetLaserEmission();
        PostTrace(tr("Laser Off"));
        break;
    default:
        break;
    }
    // Cleared for a step move as well, although StopJogAxis lets that one run on, so the next key
    // is obeyed again.
    m_jogKind = 0;
}

// Devices a remote request found disconnected ---------------------------------

bool CTQMainService::askReconnect(const QString &p_text)
{
    if (RunFramelessBox(QMessageBox::Question, p_text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    // The alarm is lowered only after a Yes; a No leaves it standing.
    m_alarmActive = false;
    Reconnect();
    // True means that the operator agreed, not that the devices are back: Reconnect does nothing
    // unless the machine is idle.
    return true;
}

void CTQMainService::OnPRXNotConnected()
{
    askReconnect(tr("PRX is not connected, Do you want to reconnect PRX Device?"));
}

void CTQMainService::OnZFNotConnected()
{
    askReconnect(tr("ZF is not connected, Do you want to reconnect ZF Device?"));
}

void CTQMainService::OnAFNotConnected()
{
    askReconnect(tr("AF is not connected, Do you want to reconnect AF Device?"));
}
