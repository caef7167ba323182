// The machine's inputs and outputs as the procedures ask for them: a port
// read or written through the machine's ports, the custom warnings and the
// gas warnings as status text, the tube sensors, press cylinders, gases,
// laser, chucks and holders.

#include "vm/CVirtualMachine.h"

#include "devices/CardRegisterMap.h"
#include "devices/ILaserDevice.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"

#include <QThreadPool>

namespace {

// Gases are numbered 0 to 5. The first three have an entry in m_valveOutputs and share the low gas
// warning; the other three share the high gas warning.
constexpr int GasCount = 6;
constexpr int ValveGasCount = 3;

} // namespace

bool CVirtualMachine::IsInputActive(const CIOInfo &p_input, bool p_default, PortRead p_read)
{
    return ports(p_read).IsInputActive(p_input, p_default);
}

bool CVirtualMachine::IsOutputActive(const CIOInfo &p_output, bool p_default, PortRead p_read)
{
    return ports(p_read).IsOutputActive(p_output, p_default);
}

// The poll is an exchange with the card: only a synchronous caller, which
// waits for the card's write anyway, makes it.
void CVirtualMachine::ActivateOutput(const CIOInfo &p_output, bool p_synchronous)
{
    if (p_synchronous)
        PollMCStatus(true);
    const CMachinePorts machinePorts = ports();
    // A port that cannot be written is passed over without a message, so a caller does not learn
    // from here that nothing was switched.
    if (!machinePorts.IsWritable(p_output.port))
        return;
    // The task keeps its own copies; the devices live as long as the machine.
    if (p_synchronous)
        machinePorts.Activate(p_output);
    else
        QThreadPool::globalInstance()->start([machinePorts, p_output] { machinePorts.Activate(p_output); });
}

void CVirtualMachine::DeactivateOutput(const CIOInfo &p_output, bool p_synchronous)
{
    // Works like ActivateOutput. Without p_synchronous the write is left to a pool thread, and the
    // output may still be on when this returns.
    if (p_synchronous)
        PollMCStatus(true);
    const CMachinePorts machinePorts = ports();
    if (!machinePorts.IsWritable(p_output.port))
        return;
    const int port = p_output.port;
    // Off is the opposite of the output's active level: an output that is active at false is
    // switched off by writing true. It is worked out here, so the task carries just the port and
    // the level.
    const bool off = !CMachinePorts::ActiveSignal(p_output);
    if (p_synchronous)
        machinePorts.WriteOutput(port, off);
    else
        QThreadPool::globalInstance()->start([machinePorts, port, off] { machinePorts.WriteOutput(port, off); });
}

bool CVirtualMachine::GetOutputBit(int p_port)
{
    // Takes a port number alone, so the logic of a CIOInfo plays no part: for an output that is
    // active when low, use IsOutputActive.
    return ports().GetOutputBit(p_port);
}

bool CVirtualMachine::GetCardDI(int p_port)
{
    // Without a card the input reads false.
    return m_card && m_card->GetDI(p_port);
}

QString CVirtualMachine::FormatInputStates(PortRead p_read)
{
    // Gives the row numbers of the active warnings, counted from 0 and each followed by a comma.
    // Rows 0 and 4 give "0,4,", or "0," when the machine is idle and set to warn during a process
    // only. No warning gives an empty text.
    const CHardPara &hard = *GetHardPara();
    const bool idle = State() < VMStateActionList;
    QString text;
    for (int i = 0; i < CustomListRowCount; ++i) {
        const CustomWarningRow &row = hard.m_customWarningRows[i];
        // The first three warnings count always, the others only while a
        // process runs when the machine is set so.
        if ((hard.m_enableOnlyWarnDuringProcess && idle && i > 2) || row.text.isEmpty())
            continue;
        // The row keeps its port and logic separately, so they are put into a CIOInfo for the
        // read.
        CIOInfo input;
        input.port = row.port;
        input.logic = row.type;
        if (IsInputActive(input, false, p_read))
            text += QString("%1,").arg(i);
    }
    return text;
}

QString CVirtualMachine::FormatOutputStates(PortRead p_read)
{
    // These are both the indexes into m_inputWarnings and the codes written to the text. A gas's
    // own warning is 6 plus its number, so gas 5 uses entry 11.
    enum { TotalGasWarning = 3, LowGasWarning = 4, HighGasWarning = 5, OwnGasWarningFirst = 6 };
    const CHardPara &hard = *GetHardPara();
    const auto warns = [&](int p_warning) {
        // A warning without a port above 0 counts as not set up and is never reported.
        const CIOInfo &input = hard.m_inputWarnings[p_warning];
        return input.port > 0 && IsInputActive(input, false, p_read);
    };
    QString text;
    for (int gas = 0; gas < GasCount; ++gas) {
        // Warnings matter for open gases only. Each adds at most one code, and a shared one may
        // come twice: gases 0 and 1 open with low pressure give "4,4,".
        if (!IsGasOpen(gas))
            continue;
        int code = 0;
        // The most specific warning wins: the gas's own, then that of its group, then the total.
        // For gas 1 this is 7 before 4 before 3.
        if (warns(OwnGasWarningFirst + gas))
            code = OwnGasWarningFirst + gas;
        else if (gas < ValveGasCount && warns(LowGasWarning))
            code = LowGasWarning;
        else if (gas >= ValveGasCount && warns(HighGasWarning))
            code = HighGasWarning;
        else if (warns(TotalGasWarning))
            code = TotalGasWarning;
        if (code != 0)
            text += QString("%1,").arg(code);
    }
    return text;
}

namespace {

// "No Tube Check" and "Process Done Check" value types: 0 off, 1 on, 2 no check.
constexpr int SensorNotChecked = 2;

} // namespace

static bool SensorsMatch(const CMachinePorts &p_ports, const int p_valueTypes[LoadTubeSensorCount])
{
    const CHardPara &hard = *GetHardPara();
    for (int sensor = 0; sensor < LoadTubeSensorCount; ++sensor) {
        const int expected = p_valueTypes[sensor];
        // Values outside 0 and 1 leave the sensor out. With all sensors left out the result is
        // true, so a machine without these checks is not held up.
        if (expected < 0 || expected >= SensorNotChecked)
            continue;
        // The first sensor that differs decides. An expected 0 needs the sensor inactive, an
        // expected 1 needs it active.
        if (int(p_ports.ReadsActive(hard.m_loadTubeSensors[sensor])) != expected)
            return false;
    }
    return true;
}

bool CVirtualMachine::CheckStartConditions()
{
    // The two checks compare the same sensors and differ only in the table of expected values.
    return SensorsMatch(ports(), GetHardPara()->m_noTubeCheckSensorTypes);
}

bool CVirtualMachine::CheckProcessDoneConditions()
{
    return SensorsMatch(ports(), GetHardPara()->m_processDoneCheckSensorTypes);
}

bool CVirtualMachine::IsLoadTubeSensorActive(int p_sensor)
{
    // The range is tested first, so a wrong index reads as inactive and never reaches the array.
    return p_sensor >= 0 && p_sensor < LoadTubeSensorCount &&
           IsInputActive(GetHardPara()->m_loadTubeSensors[p_sensor], false);
}

bool CVirtualMachine::IsBlockTubeSensorActive()
{
    return IsInputActive(GetHardPara()->m_blockTubeSensor, false);
}

bool CVirtualMachine::IsFeedTubeStopSensorActive()
{
    return IsInputActive(GetHardPara()->m_feedTubeStopSensor, false);
}

bool CVirtualMachine::IsCutHeadCheckActive()
{
    return IsInputActive(GetHardPara()->m_cutHeadCheckInput, false);
}

void CVirtualMachine::PressCylinderPress(int p_cylinder)
{
    if (p_cylinder < 0 || p_cylinder >= PressCylinderCount)
        return;
    const CIOInfo &output = GetHardPara()->m_pressCylinders[p_cylinder].output;
    // Written without waiting, and only if the output is not already active. The caller has to ask
    // IsPressCylinderPressed later to see the effect.
    if (!IsOutputActive(output, true))
        ActivateOutput(output, false);
}

void CVirtualMachine::PressCylinderRelease(int p_cylinder, bool p_synchronous, PortRead p_read)
{
    if (p_cylinder < 0 || p_cylinder >= PressCylinderCount)
        return;
    const CIOInfo &output = GetHardPara()->m_pressCylinders[p_cylinder].output;
    // An output that is already off is left alone, which spares the card poll a synchronous write
    // would bring.
    if (IsOutputActive(output, true, p_read))
        DeactivateOutput(output, p_synchronous);
}

bool CVirtualMachine::IsPressCylinderPressed(int p_cylinder)
{
    // A cylinder past the last one passes both as pressed and as released, so a step that checks
    // it is not held up; a negative index passes as neither. The two functions are therefore not
    // plain opposites.
    if (p_cylinder >= PressCylinderCount)
        return true;
    return p_cylinder >= 0 && IsOutputActive(GetHardPara()->m_pressCylinders[p_cylinder].output, true);
}

bool CVirtualMachine::IsPressCylinderReleased(int p_cylinder)
{
    if (p_cylinder >= PressCylinderCount)
        return true;
    return p_cylinder >= 0 && !IsOutputActive(GetHardPara()->m_pressCylinders[p_cylinder].output, true);
}

bool CVirtualMachine::IsGasOpen(int p_gas)
{
    if (p_gas < 0 || p_gas >= GasCount)
        return false;
    const CHardPara &hard = *GetHardPara();
    // Either sign is enough: the gas's output bit, or a value above 0 on the analog channel. Gases
    // 0 to 2 use the channel of their valve, gases 3 to 5 use channel 0.
    const bool signal = GetOutputBit(hard.m_gasOutputs[p_gas].port);
    const int channel = p_gas < ValveGasCount ? hard.m_valveOutputs[p_gas].daIndex : 0;
    return signal || GetDA(channel) > 0;
}

bool CVirtualMachine::IsLaserGateOpen()
{
    // When there is a laser device its answer decides and the gate output is not looked at.
    if (m_laser)
        return m_laser->IsLaserOn() != 0;
    return GetOutputBit(GetHardPara()->m_laserGateOutput.port);
}

bool CVirtualMachine::IsLaserOn()
{
    // A PWM duty above 0 counts as on even when the laser output is off, and the other way round.
    return GetCardStatusValue(1, CardParameter::PwmDuty) > 0 || GetOutputBit(GetHardPara()->m_laserOutput.port);
}

bool CVirtualMachine::IsRedLightOn()
{
    return GetOutputBit(GetHardPara()->m_redLightOutput.port);
}

bool CVirtualMachine::IsLaserConnected()
{
    // A machine without a laser device counts as connected, so a check of the connection does not
    // block it.
    return !m_laser || m_laser->IsOpen() == 1;
}

bool CVirtualMachine::IsChuckClamped(int p_chuck, bool p_default, PortRead p_read)
{
    return isChuckActionDone(p_chuck, true, p_default, p_read);
}

bool CVirtualMachine::IsChuckLoose(int p_chuck, bool p_default)
{
    return isChuckActionDone(p_chuck, false, p_default);
}

bool CVirtualMachine::isChuckActionDone(int p_chuck, bool p_clamp, bool p_default, PortRead p_read)
{
    if (p_chuck < 0 || p_chuck >= ChuckCount)
        return false;
    // Clamping and loosening have their own output and done input, and both must be active. While
    // a chuck is moving neither action need be done, so "not clamped" must not be read as "loose".
    // p_default reaches the output only; the input uses true.
    const CChuckAction &action = chuckAction(p_chuck, p_clamp);
    return IsInputActive(action.doneInput, true, p_read) && IsOutputActive(action.output, p_default, p_read);
}

bool CVirtualMachine::IsHolderUp(int p_holder)
{
    if (p_holder < 0 || p_holder >= HolderCount)
        return false;
    // Up and down are separate pairs of input and output, as with the chucks, so a holder between
    // its ends can be neither. A wrong index gives false for both.
    const CHolderPara &holder = GetHardPara()->m_holders[p_holder];
    return IsInputActive(holder.liftUpDoneInput, true) && IsOutputActive(holder.liftUpOutput, true);
}

bool CVirtualMachine::IsHolderDown(int p_holder)
{
    if (p_holder < 0 || p_holder >= HolderCount)
        return false;
    const CHolderPara &holder = GetHardPara()->m_holders[p_holder];
    return IsInputActive(holder.layDownDoneInput, true) && IsOutputActive(holder.layDownOutput, true);
}
