// The manual panel's axis and device commands: homing, the follower's Z, the
// extension axes, axis coupling, laser, gas and lights, the auto-focus head,
// the quick parameter pages, the remote's custom key, the mark points and
// the queries and moves of the text command server.

#include "service/CTQMainService.h"

#include "Tools/SysMessenger.h"
#include "devices/CAxisPulse.h"
#include "devices/HidKeyTable.h"
#include "devices/IECDevice.h"
#include "devices/IMCDevice.h"
#include "params/FlatConfig.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "service/BusyScope.h"
#include "service/HubConsole.h"
#include "service/OriginRules.h"
#include "ui/AccessLevel.h"
#include "ui/CPwdVerifyDlg.h"
#include "ui/CSoftParamDlg.h"
#include "view/ViewConstants.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FollowerOnCard = 2; // "Hardware.ZF Connect Type": Z is card axis 2
// While m_hidMode has this value, zJog takes fast or slow from m_hidFast instead of the panel's
// m_fastMode.
constexpr int HidModeFollowerJog = 2;
// Sent with a sign: positive for ZSub, negative for ZPlus. It is a travel for the whole jog, which
// ZStop can end earlier.
constexpr double FollowerJogDistance = 1000.0;
constexpr double FollowerDebugJogSpeed = 20.0;
constexpr int ExtAxisStopDeceleration = 4000;
// Outputs are numbered in one run: 1 to 16 are on the card, 17 to 32 on the extension card. SetDO
// and GetDO both split the number here.
constexpr int CardPortCount = 16;
// The card's "Dual Driver Para" (bank 1, index 7).
constexpr int Y1Y2CoupledBits = 0x20 | 0x40;
// The low status byte reaches 0xC0 only when its two top bits, 0x80 and 0x40, are both set, so one
// comparison tests both.
constexpr int BCoupledLowByte = 0xC0;
// Indexes run from 0 to 5; the operator sees them as 1 to 6.
constexpr int MarkPointCount = 6;
// A mark-point key never written reads as this pulse count.
constexpr int UnsetMarkPulse = 1;


// The shown name counts from 1 while the stored key counts from 0: index 0 is "Mark Pt 1" here but
// "MarkPt0_XPulse" in MarkPulseKey.
QString MarkPointName(int p_index)
{
    return QCoreApplication::translate("CTQMainService", "Mark Pt %1").arg(p_index + 1);
}

// SaveMarkPt writes and ReportMarkPoint reads through this one name. Changing the pattern would
// leave points already stored unfound, and they would be reported as not initialized.
QString MarkPulseKey(int p_index, const char *p_axis)
{
    return QString("MarkPt%1_%2Pulse").arg(p_index).arg(QLatin1String(p_axis));
}


// Decides the route of each Z command: true sends jog and stop through card axis 2, and the
// commands that only the separate follower takes are skipped.
bool IsFollowerOnCard()
{
    return GetHardPara()->m_zfConnectType == FollowerOnCard;
}

// A modal page of the Manual table from one parameter to another.
void RunManualPage(const char *p_firstGuid, const char *p_lastGuid)
{
    const int first = GetParaIndex(p_firstGuid);
    const int last = GetParaIndex(p_lastGuid);
    // A negative index for either end opens no dialog. With first at 12 and last at -1 the second
    // test catches it, as it does two ends given in the wrong order.
    if (first < 0 || last < first)
        return;
    CSoftParamDlg dialog(ManualParaTable, first, last);
    dialog.exec();
}

} // namespace

// Homing ------------------------------------------------------------------------

void CTQMainService::AllGoOrigin()
{
    // The mask has one bit per axis: 1 for X, 2 for Y, 8 for B. The usual 11 is 1 + 2 + 8; 15 adds
    // the bit 4, and 63 sets all six bits for the six-axis machine. The machine type is tested
    // first, so the two homing options cannot reduce 63 to 15.
    if (!CanMove())
        return;
    const CSysPara &sys = *GetSysPara();
    const int type = GetHardPara()->m_machineType;
    int mask = 11;
    if (type == MachineOneChuckSixAxes)
        mask = 63;
    else if (type == MachineOneChuckThreeAxesAutoFeed || sys.m_allGoOriginTogetherAsynZ
             || sys.m_allGoOriginDoubleDriveAsyn)
        mask = 15;
    m_machine.StartGoOrigin(mask);
}

// On the six-axis machine Y stands for two bits, 2 and 4, so X with Y is 1 + 2 + 4 = 7; elsewhere
// it is 1 + 2 = 3.
void CTQMainService::XYGoOrigin()
{
    if (CanMove())
        m_machine.StartGoOrigin(GetHardPara()->m_machineType == MachineOneChuckSixAxes ? 7 : 3);
}

// 9 is the X bit 1 plus the B bit 8; Y stays where it is.
void CTQMainService::XBGoOrigin()
{
    if (CanMove())
        m_machine.StartGoOrigin(9);
}

void CTQMainService::XGoOrigin()
{
    if (CanMove())
        m_machine.StartGoOrigin(1);
}

// Homes both Y bits together on the six-axis machine, 2 + 4 = 6. Y1GoOrigin and Y2GoOrigin send
// the same bits one at a time.
void CTQMainService::YGoOrigin()
{
    if (CanMove())
        m_machine.StartGoOrigin(GetHardPara()->m_machineType == MachineOneChuckSixAxes ? 6 : 2);
}

void CTQMainService::BGoOrigin()
{
    if (CanMove())
        m_machine.StartGoOrigin(8);
}

void CTQMainService::Y1GoOrigin()
{
    if (CanMove())
        m_machine.StartGoOrigin(2);
}

void CTQMainService::Y2GoOrigin()
{
    if (CanMove())
        m_machine.StartGoOrigin(4);
}

// The follower is homed by its own command and not through the axis mask.
void CTQMainService::HVTGoOrigin()
{
    if (CanMove())
        m_machine.StartZFGoOrigin();
}

// The extension axes are numbered apart from the card's: 0 is U and 1 is V, the same numbers
// extAxisJog and ExtAxisStop take.
void CTQMainService::UGoOrigin()
{
    if (CanMove())
        m_machine.StartExtAxisGoOrigin(0);
}

void CTQMainService::VGoOrigin()
{
    if (CanMove())
        m_machine.StartExtAxisGoOrigin(1);
}

// The follower's Z --------------------------------------------------------------

void CTQMainService::zJog(bool p_sub)
{
    // Cleared before the guard, so a refused jog leaves 0 and not the kind of an earlier one. The
    // value 2 is set only once a command has gone out.
    m_jogKind = 0;
    if (!CanMove())
        return;
    if (IsFollowerOnCard()) {
        JogAxis(2, p_sub);
    } else {
        const CSysPara &sys = *GetSysPara();
        // Only the choice of fast or slow depends on the source. The speed itself is m_hvtJogSpeed
        // in both cases, multiplied by SlowJogFactor when slow.
        const bool fast = m_hidMode == HidModeFollowerJog ? m_hidFast : sys.m_fastMode;
        const double speed = fast ? sys.m_hvtJogSpeed : sys.m_hvtJogSpeed * SlowJogFactor;
        m_machine.ZFJog(p_sub ? FollowerJogDistance : -FollowerJogDistance, speed);
    }
    m_jogKind = 2;
}

void CTQMainService::ZSub()
{
    zJog(true);
}

void CTQMainService::ZPlus()
{
    zJog(false);
}

// Unlike zJog, this sends a signed speed and no distance, and does not look at where the follower
// is connected. Positive is the Sub direction, negative the Plus direction.
void CTQMainService::ZSubDebug()
{
    m_jogKind = 0;
    if (!CanMove())
        return;
    m_machine.ZFJogDebug(FollowerDebugJogSpeed);
    m_jogKind = 2;
}

void CTQMainService::ZPlusDebug()
{
    m_jogKind = 0;
    if (!CanMove())
        return;
    m_machine.ZFJogDebug(-FollowerDebugJogSpeed);
    m_jogKind = 2;
}

// Has no CanMove guard, so the stop is passed on in whatever state the hub is. It must choose the
// same route as zJog, or the stop would go to a device that is not moving Z.
void CTQMainService::ZStop()
{
    if (IsFollowerOnCard())
        StopJogAxis(2);
    else
        m_machine.ZFStop();
}

// Calibration belongs to the separate follower; with Z on the card the command does nothing.
void CTQMainService::ZCalib()
{
    if (CanMove() && !IsFollowerOnCard())
        m_machine.StartZFCalibration();
}

void CTQMainService::ZServoCalib()
{
    if (CanMove() && !IsFollowerOnCard())
        m_machine.StartZFServoCalibration();
}

void CTQMainService::ZFactoryReset()
{
    if (!CanMove())
        return;
    CPwdVerifyDlg password(m_mainWindow);
    if (password.exec() != QDialog::Accepted)
        return;
    // Read after the password dialog is accepted. An accepted password is not enough by itself:
    // level 3 is still refused, level 4 passes.
    if (UserAccessLevel <= 3) {
        ShowWarningBox(tr("The access level of the password is not right"));
        return;
    }
    // The connection is tested after the answer, so with Z on the card the question is still asked
    // but a Yes resets nothing.
    if (RunFramelessBox(QMessageBox::Question,
                        tr("This operation will reset all parameters of the regulator. Do you want to continue?"),
                        QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes
        && !IsFollowerOnCard())
        m_machine.ResetZFFactorySettings();
}

void CTQMainService::ZFollow()
{
    if (!CanMove() || IsFollowerOnCard())
        return;
    const CSysPara &sys = *GetSysPara();
    constexpr int Following = 1;
    // One button toggles: a follower already following is sent to the safe position, in any other
    // state it starts following at the manual height. Both use the follow speed.
    if (m_machine.GetZFRunState() == Following)
        m_machine.ZFMoveAbs(sys.m_safePosition, sys.m_hvtFollowSpeed);
    else
        m_machine.StartZFFollow(sys.m_manualFollowHeight, sys.m_hvtFollowSpeed);
}

// The extension card's axes U and V ---------------------------------------------

void CTQMainService::extAxisJog(int p_axis, bool p_positive)
{
    if (!CanMove())
        return;
    const CSysPara &sys = *GetSysPara();
    // A step jog travels exactly the step length. A continuous one asks for twice the axis length,
    // more than the whole travel from any position, so that the stop command ends it and not the
    // distance; an axis of 500 gets 1000.
    const double distance =
        sys.m_extStepMove ? sys.m_extStepLength : 2.0 * GetHardPara()->m_axes[AxisSlotExtU + p_axis].maxLength;
    // Remembered for UStop and VStop, which must know how the running jog was started even if the
    // step setting is changed meanwhile. U and V share this flag, so it describes the latest jog
    // of either.
    m_stepJog = sys.m_extStepMove;
    const double speed = sys.m_extFastMode ? sys.m_extJogSpeed : sys.m_extJogSpeed * SlowJogFactor;
    m_machine.ExtAxisJog(p_axis, p_positive ? distance : -distance, speed);
}

void CTQMainService::USub()
{
    extAxisJog(0, false);
}

void CTQMainService::UPlus()
{
    extAxisJog(0, true);
}

void CTQMainService::VSub()
{
    extAxisJog(1, false);
}

void CTQMainService::VPlus()
{
    extAxisJog(1, true);
}

// Releasing the button must not cut a step short: after a step jog the stop is ignored and the
// axis runs its full step length.
void CTQMainService::UStop()
{
    if (!m_stepJog && CanMove())
        m_machine.ExtAxisStop(0, ExtAxisStopDeceleration);
}

void CTQMainService::VStop()
{
    if (!m_stepJog && CanMove())
        m_machine.ExtAxisStop(1, ExtAxisStopDeceleration);
}

// Stops both axes without asking for the jog kind or CanMove, so it also ends a step that UStop
// and VStop would let run on.
void CTQMainService::ExtAxisStop()
{
    m_machine.ExtAxisStop(0, ExtAxisStopDeceleration);
    m_machine.ExtAxisStop(1, ExtAxisStopDeceleration);
}

// Axis coupling and switching ------------------------------------------------------

void CTQMainService::Y1Y2AxisSync()
{
    if (!CanMove())
        return;
    // Both bits must be set to count as coupled. A status of 0x60 clears the coupling; 0x20 alone
    // is not equal to the mask, so the coupling is set.
    if ((m_machine.GetCardStatusValue(1, 7) & Y1Y2CoupledBits) == Y1Y2CoupledBits)
        m_machine.ClearY1Y2AxisSync();
    else
        m_machine.SetY1Y2AxisSync();
}

void CTQMainService::B1B2AxisSync()
{
    if (!CanMove())
        return;
    // Only the low byte counts, so the mask comes before the comparison; higher status bits would
    // otherwise make the value look coupled. 0xBF sets the coupling, 0xC0 clears it.
    if ((m_machine.GetCardStatusValue(1, 7) & 0xFF) < BCoupledLowByte)
        m_machine.SetAxisSync();
    else
        m_machine.ClearAxisSync();
}

void CTQMainService::Y1ChangeEnable()
{
    if (IsIdle())
        m_machine.ChangeEnableAxis(AxisSlotY1);
}

void CTQMainService::Y2ChangeEnable()
{
    if (IsIdle())
        m_machine.ChangeEnableAxis(AxisSlotY2);
}

void CTQMainService::Y3ChangeEnable()
{
    if (IsIdle())
        m_machine.ChangeEnableAxis(AxisSlotY3);
}

void CTQMainService::B1ChangeEnable()
{
    if (IsIdle())
        m_machine.ChangeEnableAxis(AxisSlotB1);
}

void CTQMainService::B3ChangeEnable()
{
    if (IsIdle())
        m_machine.ChangeEnableAxis(AxisSlotB3);
}

// Flips the live value only; no command goes to the machine from here.
void CTQMainService::SlagRemoveAxisEnable()
{
    if (IsIdle())
        GetSysPara()->m_enableSlagRemoveAxis = !GetSysPara()->m_enableSlagRemoveAxis;
}

// Laser, gas and lights ------------------------------------------------------------

void CTQMainService::LaserGate()
{
    if (!CanMove())
        return;
    if (m_machine.IsLaserGateOpen())
        m_machine.LaserGateOff();
    else
        m_machine.LaserGateOn();
}

void CTQMainService::RedLight()
{
    if (!CanMove())
        return;
    // The lamp's state is read back from its output and not kept in the hub. A port of 0 or less
    // reads as off in GetDO, so the click then takes the switch-on branch.
    if (GetDO(GetHardPara()->m_redLightOutput.port))
        m_machine.RedLightOff();
    else
        m_machine.RedLightOn();
}

// A manual laser, gas or dock-point click either shows its effect (the
// lamp of the status tick and a console line) or says on the console why
// nothing was switched: a device the machine parameters leave unconnected
// takes the command without a sign.
void CTQMainService::Laser()
{
    if (!CanMove())
        return;
    // Tested before the laser state, so an unconnected laser gets the console line whichever way
    // the click was meant, and m_jogKind keeps its value.
    if (GetHardPara()->m_laserConnectType == 0) {
        PostConsoleLine(tr("The laser is disabled in the machine parameters (Laser Connect Type), no laser was "
                           "switched on"),
                        WarningColour);
        return;
    }
    const CSysPara &sys = *GetSysPara();
    if (m_machine.IsLaserOn()) {
        switchManualLaserOff();
    } else {
        m_machine.StartManualLaser(sys.m_manualLaserCurrent, sys.m_manualLaserPwm, sys.m_manualLaserFreq);
        PostConsoleLine(tr("Laser On: PWM %1 %, %2 Hz").arg(sys.m_manualLaserPwm).arg(sys.m_manualLaserFreq),
                        CommandLogColour);
    }
    // Set after switching off as well as on; only the two early returns leave it alone.
    m_jogKind = 3;
}

// Unlike Laser, this never switches on and stays silent when the laser is not connected. It can be
// repeated without changing the outcome.
void CTQMainService::LaserOff()
{
    if (CanMove() && GetHardPara()->m_laserConnectType != 0)
        switchManualLaserOff();
}

// Shared by Laser and LaserOff so that both switch off with the same command and leave the same
// console line. The callers do the checks.
void CTQMainService::switchManualLaserOff()
{
    m_machine.SetLaserEmission();
    PostConsoleLine(tr("Laser Off"), CommandLogColour);
}

void CTQMainService::Gas()
{
    if (!CanMove())
        return;
    const CSysPara &sys = *GetSysPara();
    const int gas = sys.m_manualGasType;
    // Closing comes before the port check, so an open gas can be closed even if its port has been
    // removed from the parameters.
    if (m_machine.IsGasOpen(gas)) {
        m_machine.GasOff();
        PostConsoleLine(tr("Gas %1 Off").arg(gas), CommandLogColour);
        return;
    }
    // The range test stands first, so a gas number outside the valves is never used to look up a
    // valve port. A gas can be opened with either its own output port or a valve port above 0.
    const bool valve = gas >= 0 && gas < ValveCount && GetValvePowerDOPort(gas) > 0;
    if (GetGasDOPort(gas) <= 0 && !valve) {
        PostConsoleLine(tr("Gas %1 has no output port in the machine parameters, no gas was opened").arg(gas),
                        WarningColour);
        return;
    }
    m_machine.SetGas(gas, sys.m_manualGasPressure);
    PostConsoleLine(tr("Gas %1 On: %2").arg(gas).arg(sys.m_manualGasPressure), CommandLogColour);
}

// The auto-focus head ------------------------------------------------------------

void CTQMainService::AFSub()
{
    // The direction lies in the sign of the step: AFSub sends it positive, AFPlus negative, as
    // with the follower's jog.
    if (CanMove())
        m_machine.AFJog(GetSysPara()->m_afStepLength, GetSysPara()->m_afJogSpeed);
}

void CTQMainService::AFPlus()
{
    if (CanMove())
        m_machine.AFJog(-GetSysPara()->m_afStepLength, GetSysPara()->m_afJogSpeed);
}

void CTQMainService::AFStop()
{
    if (CanMove())
        m_machine.AFStop();
}

void CTQMainService::AFGoOrigin()
{
    if (IsIdle())
        m_machine.AFGoOrigin();
}

void CTQMainService::AFRestart()
{
    if (IsIdle())
        m_machine.RestartAF();
}

// Parameter pages and the custom key ------------------------------------------------

void CTQMainService::QuickStandbyParam()
{
    if (CanMove())
        RunManualPage("{AA397911-EBCC-47AB-BBE9-1C3E828BA441}", "{5AF9C68A-9F2A-4507-A392-905BF82A96F8}");
}

void CTQMainService::QuickWorkDebugParam()
{
    if (CanMove())
        RunManualPage("{B95262BB-00B8-419D-AD3A-F9FEC17D8C37}", "{06142468-E9F7-4080-A30F-C8FF9FFBD63C}");
}

// The parameter names a command; only the choices the remote's function
// dialog offers are run, so an edited settings file cannot start any other
// member of the hub.
void CTQMainService::JoystickCustomFn()
{
    if (!IsIdle())
        return;
    const QString name = GetSysPara()->m_joystickCustomFn;
    if (name.isEmpty())
        return;
    const auto offered = std::find_if(std::begin(JoystickFnTable), std::end(JoystickFnTable),
                                      [&](const JoystickFnEntry &p_entry) { return name == p_entry.command; });
    if (offered == std::end(JoystickFnTable)) {
        PostConsoleLine(tr("Joystick custom function \"%1\" is not one of the offered functions, nothing is done").arg(name),
                 WarningColour);
        return;
    }
    // Invoked by name through Qt's meta-object system, so each command in the table must be a slot
    // or invokable member without parameters. The text passed on is the table's own, not the one
    // from the settings. With AutoConnection the call runs at once when made in the hub's thread
    // and is queued otherwise.
    QMetaObject::invokeMethod(this, offered->command, Qt::AutoConnection);
}

// Mark points ------------------------------------------------------------------

void CTQMainService::SaveMarkPt()
{
    if (!CanMove())
        return;
    if (RunFramelessBox(QMessageBox::Question, tr("Save current position as mark point?"),
                        QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Read only after the question is answered, so the point saved is where the axes stand at the
    // Yes.
    IMCDevice *card = m_machine.Card();
    const CAxisPulse pulses = card ? card->GetAxisPulses(true) : CAxisPulse();
    const CAxisCoord coord = m_machine.GetAxisCoord(true);
    // An index outside 0 to 5 is brought to the nearest end: 9 is saved as point 5, shown as "Mark
    // Pt 6".
    const int index = std::clamp(GetSysPara()->m_markPointIndex, 0, MarkPointCount - 1);
    // Pulses are stored, not lengths; ReportMarkPoint converts them back with the axis parameters
    // valid at that time. B is element 3 of both arrays, and element 2 is no part of a mark point.
    WriteUIConfig(MarkPulseKey(index, "X"), pulses[0]);
    WriteUIConfig(MarkPulseKey(index, "Y"), pulses[1]);
    WriteUIConfig(MarkPulseKey(index, "B"), pulses[3]);
    PostConsoleLine(tr("%1 is X: %2 Y: %3 B: %4")
                 .arg(MarkPointName(index), MeasuredNumber(coord[0]), MeasuredNumber(coord[1]), MeasuredNumber(coord[3])),
             ResultColour);
}

void CTQMainService::ReturnMarkPt()
{
    if (m_busy)
        return;
    // Held through the question box and the start of the move, so a second click while the box is
    // open returns at the top.
    const BusyScope busy(m_busy);
    if (CanMove()) {
        const CHardPara &hard = *GetHardPara();
        // Collects the homed bits this return depends on. An axis counts only if it needs homing
        // and takes part in the mark point; Y and B are judged by the parameters of the axis now
        // active.
        int required = 0;
        if (AxisNeedsHoming(hard.m_axes[AxisSlotX]) && hard.m_markPointEnableX)
            required |= XHomedBit;
        if (AxisNeedsHoming(hard.m_axes[m_machine.GetActiveYAxis()]) && hard.m_markPointEnableY)
            required |= YHomedBit;
        if (AxisNeedsHoming(hard.m_axes[m_machine.GetActiveBAxis()]) && hard.m_markPointEnableB)
            required |= BHomedBit;
        // All collected bits must be set in the card status, otherwise the operator is asked. With
        // nothing required, 0 equals 0 and the move starts without a question.
        if ((m_machine.GetCardStatusValue(0, 3) & required) == required
            || RunFramelessBox(QMessageBox::Question,
                               tr("The axis has not go origin, the axis has the risk of crash, are you sure "
                                  "continue to move?"),
                               QMessageBox::Yes | QMessageBox::No)
                   == QMessageBox::Yes)
            m_machine.StartReturnMarkPoint();
    }
}

void CTQMainService::MarkPtIndexSet()
{
    // The same index serves as first and last, so the dialog shows this single parameter.
    const int index = GetParaIndex("{2E34E105-0806-4C9D-93A7-8482BDBCEF27}");
    if (index < 0)
        return;
    CSoftParamDlg dialog(ManualParaTable, index, index);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Reported only when accepted, so the console names the point just chosen, or says that it
    // still has to be saved.
    if (dialog.exec() == QDialog::Accepted)
        ReportMarkPoint(GetSysPara()->m_markPointIndex);
}

void CTQMainService::ReportMarkPoint(int p_index)
{
    const int index = std::clamp(p_index, 0, MarkPointCount - 1);
    const int x = ReadUIConfig(MarkPulseKey(index, "X"), UnsetMarkPulse).toInt();
    const int y = ReadUIConfig(MarkPulseKey(index, "Y"), UnsetMarkPulse).toInt();
    const int b = ReadUIConfig(MarkPulseKey(index, "B"), UnsetMarkPulse).toInt();
    // All three must hold the default to count as never saved; a point with only one axis at pulse
    // 1 is still a valid one.
    if (x == UnsetMarkPulse && y == UnsetMarkPulse && b == UnsetMarkPulse) {
        PostConsoleLine(tr("Enable %1, the point has not been initialized").arg(MarkPointName(index)), WarningColour);
        return;
    }
    const CHardPara &hard = *GetHardPara();
    // The lower limit of 1 keeps a missing or zero scale from dividing by zero. With 1000 pulses
    // per unit, 20000 pulses give 20; with a scale of 0 they stay 20000.
    const auto perUnit = [&](int p_record) { return std::max(1.0, hard.m_axes[p_record].pulsesPerUnit); };
    PostConsoleLine(tr("Enable %1, the point is X: %2 Y: %3 B: %4")
                 .arg(MarkPointName(index), MeasuredNumber(x / perUnit(AxisSlotX)),
                      MeasuredNumber(y / perUnit(m_machine.GetActiveYAxis())), MeasuredNumber(b / perUnit(m_machine.GetActiveBAxis()))),
             ResultColour);
}

// The text command server ---------------------------------------------------------

double CTQMainService::AxisGetPos(int p_axisID)
{
    // Elements 0, 1 and 3 are X, Y and B. An index outside 0 to 3 answers 0.0, which the caller
    // cannot tell from an axis standing at zero.
    if (p_axisID < 0 || p_axisID > 3)
        return 0.0;
    return m_machine.GetAxisCoord(false)[p_axisID];
}

CAxisCoord CTQMainService::AxisGetCoord()
{
    return m_machine.GetAxisCoord(false);
}

// A remote peer's move: checked as the operator's own jog is bounded, since
// the values come from outside.
void CTQMainService::AxisMoveTo(CAxisCoord p_axisCoord, double p_speed)
{
    if (!CanMove())
        return;
    // Comes before the range tests because comparisons with NaN are false: a NaN speed would pass
    // the test for 0 or less.
    const bool finite = std::all_of(p_axisCoord.values.begin(), p_axisCoord.values.end(),
                                    [](double p_value) { return std::isfinite(p_value); });
    QString refusal;
    // The first failed check gives the message and the later ones are skipped. An empty refusal is
    // what lets the move go ahead.
    if (!finite || !std::isfinite(p_speed))
        refusal = tr("Axis move refused: a value is not a number");
    else if (p_speed <= 0.0)
        refusal = tr("Axis move refused: the speed must be above 0");
    else if (!WithinTravel(0, p_axisCoord[0]))
        refusal = tr("Axis move refused: X %1 is outside the travel").arg(MeasuredNumber(p_axisCoord[0]));
    else if (!WithinTravel(1, p_axisCoord[1]))
        refusal = tr("Axis move refused: Y %1 is outside the travel").arg(MeasuredNumber(p_axisCoord[1]));
    if (!refusal.isEmpty()) {
        PostConsoleLine(refusal, WarningColour);
        return;
    }
    // The third argument follows the speed at five times its value: a speed of 100 sends 500.
    m_machine.AxisMoveTo(p_axisCoord, p_speed, 5.0 * p_speed);
}

int CTQMainService::AxisGetRunState()
{
    IMCDevice *card = m_machine.Card();
    // Without a card the answer is 0, the same value the text server gets if the card itself
    // reports 0.
    return card ? card->GetRunState(true) : 0;
}

void CTQMainService::MarkCross(CAxisCoord p_centerAxisCoord, double p_crossWidth, double p_markSpeed,
                               int p_markLaserPower, double p_camOffsetX, double p_camOffsetY, double p_camOffsetZ)
{
    if (IsIdle())
        m_machine.MarkCross(p_centerAxisCoord, p_crossWidth, p_markSpeed, p_markLaserPower, p_camOffsetX,
                            p_camOffsetY, p_camOffsetZ);
}

void CTQMainService::SetDO(int p_doIndex, bool p_doIsOn)
{
    if (!CanMove())
        return;
    // Ports count from 1, and the device behind the number must be present. Output 16 needs the
    // card, 17 the extension card; 0, 33 or a missing device ends in the console line.
    const bool onCard = p_doIndex >= 1 && p_doIndex <= CardPortCount && m_machine.Card();
    const bool onExtension =
        p_doIndex > CardPortCount && p_doIndex <= 2 * CardPortCount && m_machine.ExtensionCard();
    if (!onCard && !onExtension) {
        PostConsoleLine(tr("Output %1 is not a configured port, it is not switched").arg(p_doIndex), WarningColour);
        return;
    }
    // The number goes on unsplit, counted across both devices; only GetDO subtracts the card's
    // ports itself.
    m_machine.SetOutput(p_doIndex, p_doIsOn);
}

bool CTQMainService::GetDO(int p_doIndex)
{
    // Stands for an output left unassigned in the parameters, which reads as off.
    if (p_doIndex <= 0)
        return false;
    if (p_doIndex <= CardPortCount) {
        IMCDevice *card = m_machine.Card();
        return card && card->GetDO(p_doIndex);
    }
    IECDevice *extension = m_machine.ExtensionCard();
    // The extension card counts its own ports from 1, so output 17 is asked for as 17 - 16 = 1. A
    // missing device reads as off.
    return extension && extension->GetDO(p_doIndex - CardPortCount);
}

// Inputs are read from the card alone, with no split as in GetDO; without a card each input reads
// as off.
bool CTQMainService::GetDI(int p_diIndex)
{
    IMCDevice *card = m_machine.Card();
    return card && card->GetDI(p_diIndex);
}
