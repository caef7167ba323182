// The gas and laser steps.

#include "vm/CVirtualMachine.h"

#include "devices/ILaserDevice.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/CurrentLayer.h"
#include "vm/MachineSettingCodes.h"
#include "vm/StepWait.h"
#include "vm/VMColors.h"

namespace {

// Compared with m_curGas in openGas: while no gas has been opened yet, there is no earlier valve
// to switch off and the initial delay applies.
constexpr int NoGas = -1;

// In a dry cut the layer stages of gas, peak current and laser finish as done without touching an
// output. ExplicitStage calls are handled before this test and still act.
bool IsDryCut()
{
    return GetSysPara()->m_dryCut;
}

} // namespace

// With connect type 0 the laser, gate, peak current and red light steps finish as done and write
// nothing.
bool CVirtualMachine::laserControlled() const
{
    return GetHardPara()->m_laserConnectType != 0;
}

// Reached once ExplicitStage has been ruled out, so the kind is neither explicit nor a stage of
// the layer.
int CVirtualMachine::reportNoStage(int p_kind)
{
    ReportLine(tr("Stage %1 is no stage of a layer; the step failed.").arg(p_kind), VMAlarmColor());
    return StepFailed;
}

// Argument 0 is the kind. ExplicitStage takes the gas from argument 1 and the pressure from
// argument 2 and does not wait; a layer stage takes both from the current layer and waits for the
// gas to settle.
int CVirtualMachine::stepGasOn(std::vector<QVariant> &p_arguments)
{
    const int kind = p_arguments.at(0).toInt();
    if (kind == ExplicitStage)
        return openGas(p_arguments.at(1).toInt(), p_arguments.at(2).toDouble(), false);
    if (!IsLayerStage(kind))
        return reportNoStage(kind);
    if (IsDryCut())
        return StepDone;
    const CLayerStage &stage = CurrentLayerStage(kind);
    return openGas(stage.gasType, stage.gasPressure, true);
}

// Opens the gas's valve, switches a proportional valve from the gas that was
// open to this one and sets its pressure; then lets the gas settle.
int CVirtualMachine::openGas(int p_gas, double p_pressure, bool p_wait)
{
    // Must come first: the port lookups below and the recorded m_curGas rely on an index in range.
    if (p_gas < 0 || p_gas >= GasSlotCount) {
        ReportLine(tr("Gas type %1 does not exist; no gas was opened.").arg(p_gas), VMAlarmColor());
        return StepFailed;
    }
    CSysPara &sys = *GetRawSysPara();
    const CMachinePorts machinePorts = ports();
    const int previous = sys.m_curGas;
    machinePorts.WriteOutput(GetGasDOPort(p_gas), true);
    // The old valve's power goes off only for a change of gas, and only if the old gas has a
    // proportional valve with a port above 0. Reopening the same gas leaves its valve powered.
    if (previous != NoGas && previous != p_gas && previous < ValveCount && GetValvePowerDOPort(previous) > 0)
        machinePorts.WriteOutput(GetValvePowerDOPort(previous), false);
    int result = StepDone;
    // Gases from ValveCount upwards have no proportional valve: they get the digital output alone,
    // and their pressure is not used.
    if (p_gas < ValveCount) {
        machinePorts.WriteOutput(GetValvePowerDOPort(p_gas), true);
        result = m_card ? m_card->SetDA(GetValveDAIndex(p_gas), AnalogVoltageFromValue(p_gas, p_pressure)) : StepFailed;
    }
    if (p_wait) {
        // The wait depends on what was open before. Gas 1 as the first gas waits
        // m_initialGasDelay, gas 1 again waits m_gasDelay, and gas 2 after it waits
        // m_switchGasDelay.
        if (previous == NoGas)
            StepWait(sys.m_initialGasDelay);
        else if (previous == p_gas)
            StepWait(sys.m_gasDelay);
        else
            StepWait(sys.m_switchGasDelay);
    }
    // Recorded for explicit openings too, so the next layer stage chooses its delay and the valve
    // to switch off from them.
    sys.m_curGas = p_gas;
    return commandResult(tr("Gas On"), result);
}

// The gas last opened stays recorded: opening it again waits the short delay.
int CVirtualMachine::stepAllGasOff(std::vector<QVariant> &)
{
    const CHardPara &hard = *GetHardPara();
    const CMachinePorts machinePorts = ports();
    int result = StepDone;
    for (const CIOInfo &gas : hard.m_gasOutputs)
        if (gas.port > 0)
            result = machinePorts.WriteOutput(gas.port, false);
    // Closing the outputs does not change the set pressure, so the analog outputs go to 0 V
    // separately. Valves with an index of 0 or less are passed over.
    for (int valve = 0; valve < ValveCount; ++valve)
        if (GetValveDAIndex(valve) > 0 && m_card)
            result = m_card->SetDA(GetValveDAIndex(valve), 0.0);
    return commandResult(tr("Gas Off"), result);
}

int CVirtualMachine::stepSideProtectGasOn(std::vector<QVariant> &)
{
    return commandResult(tr("Side Protect Gas On"), ports().WriteOutput(GetHardPara()->m_sideProtectGasOutput.port, true));
}

int CVirtualMachine::stepSideProtectGasOff(std::vector<QVariant> &)
{
    return commandResult(tr("Side Protect Gas Off"),
                         ports().WriteOutput(GetHardPara()->m_sideProtectGasOutput.port, false));
}

// The manual current is set before the gate opens. It goes through ExplicitStage, so a dry cut
// does not suppress it.
int CVirtualMachine::stepLaserGateOn(std::vector<QVariant> &)
{
    if (!laserControlled())
        return StepDone;
    std::vector<QVariant> peakCurrent{ExplicitStage, GetSysPara()->m_manualLaserCurrent};
    stepSetPeakCurrent(peakCurrent);
    const int result = ports().WriteOutput(GetHardPara()->m_laserGateOutput.port, true);
    if (m_laser)
        m_laser->LaserOn();
    return commandResult(tr("Laser Gate On"), result);
}

int CVirtualMachine::stepLaserGateOff(std::vector<QVariant> &)
{
    if (!laserControlled())
        return StepDone;
    // The kind alone is enough here, as stepResetPeakCurrent adds the 0 itself.
    std::vector<QVariant> peakCurrent{ExplicitStage};
    stepResetPeakCurrent(peakCurrent);
    const int result = ports().WriteOutput(GetHardPara()->m_laserGateOutput.port, false);
    if (m_laser)
        m_laser->LaserOff();
    return commandResult(tr("Laser Gate Off"), result);
}

int CVirtualMachine::stepSetPeakCurrent(std::vector<QVariant> &p_arguments)
{
    const int kind = p_arguments.at(0).toInt();
    if (!laserControlled())
        return StepDone;
    if (kind == ExplicitStage)
        return setPeakCurrent(p_arguments.at(1).toInt());
    if (!IsLayerStage(kind))
        return reportNoStage(kind);
    if (IsDryCut())
        return StepDone;
    return setPeakCurrent(CurrentLayerStage(kind).peakCurrent);
}

// The same percentage goes to the card's analog output as a voltage and to the laser device, if
// there is one. The result speaks for the analog output only, and without a card it is StepFailed.
int CVirtualMachine::setPeakCurrent(int p_percent)
{
    const int result =
        m_card ? m_card->SetDA(GetHardPara()->m_daIndex, AnalogVoltageFromPercent(p_percent)) : StepFailed;
    if (m_laser)
        m_laser->SetPower(p_percent);
    return commandResult(tr("Set Peak Current"), result);
}

// With the analog output's default enabled the card keeps its own current.
int CVirtualMachine::stepResetPeakCurrent(std::vector<QVariant> &p_arguments)
{
    const int kind = p_arguments.at(0).toInt();
    if (GetHardPara()->m_daDefaultEnable)
        return StepDone;
    // Rebuilds the argument list that stepSetPeakCurrent expects: for ExplicitStage the 0 is the
    // percentage that gets set.
    std::vector<QVariant> peakCurrent{kind, 0};
    return stepSetPeakCurrent(peakCurrent);
}

// ExplicitStage emits at once with the frequency and duty of arguments 1 and 2. A layer stage puts
// its pre-emission delay before the output and its dwell after the PWM.
int CVirtualMachine::stepLaserOn(std::vector<QVariant> &p_arguments)
{
    const int kind = p_arguments.at(0).toInt();
    if (!laserControlled())
        return StepDone;
    const int laserPort = GetHardPara()->m_laserOutput.port;
    if (kind == ExplicitStage) {
        const int frequency = p_arguments.at(1).toInt();
        const int duty = p_arguments.at(2).toInt();
        ports().WriteOutput(laserPort, true);
        return writePwm(frequency, duty);
    }
    if (!IsLayerStage(kind))
        return reportNoStage(kind);
    if (IsDryCut())
        return StepDone;
    const CLayerStage &stage = CurrentLayerStage(kind);
    StepWait(stage.preEmissionDelay);
    ports().WriteOutput(laserPort, true);
    // A cut that starts moving at once starts at the lowest duty.
    const int duty = kind == LayerStageCut && stage.dwellDelay == 0 ? 1 : stage.pwm;
    // A cut with pwm 80 and no dwell gets duty 1; with a dwell of 100 it gets 80. Other stages use
    // their own pwm whatever the dwell.
    writePwm(stage.frequency, duty);
    StepWait(stage.dwellDelay);
    return StepDone;
}

int CVirtualMachine::stepLaserOff(std::vector<QVariant> &p_arguments)
{
    const int kind = p_arguments.at(0).toInt();
    if (!laserControlled())
        return StepDone;
    const int laserPort = GetHardPara()->m_laserOutput.port;
    if (kind == ExplicitStage) {
        ports().WriteOutput(laserPort, false);
        return writePwm(0, 0);
    }
    if (!IsLayerStage(kind))
        return reportNoStage(kind);
    if (IsDryCut())
        return StepDone;
    const CLayerStage &stage = CurrentLayerStage(kind);
    StepWait(stage.beforeLaserOffDelay);
    // The reverse of stepLaserOn: the PWM falls to 0 before the laser output closes.
    writePwm(0, 0);
    ports().WriteOutput(laserPort, false);
    // Only with the follower inside the card does the peak current drop too, and then only if
    // m_daDefaultEnable is off.
    if (GetHardPara()->m_zfConnectType == FollowerInsideCard) {
        std::vector<QVariant> peakCurrent{ExplicitStage};
        stepResetPeakCurrent(peakCurrent);
    }
    StepWait(stage.afterLaserOffDelay);
    return StepDone;
}

int CVirtualMachine::stepRedLightOn(std::vector<QVariant> &)
{
    // The cast gives both branches of the conditional the type int.
    return laserControlled() ? ports().WriteOutput(GetHardPara()->m_redLightOutput.port, true) : int(StepDone);
}

int CVirtualMachine::stepRedLightOff(std::vector<QVariant> &)
{
    return laserControlled() ? ports().WriteOutput(GetHardPara()->m_redLightOutput.port, false) : int(StepDone);
}
