// The one-step device commands: each posts its step (two for a few) to the
// immediate queue and returns at once; the kernel thread runs them in posting
// order at the start of its next cycle, with or without the card.

#include "vm/CVirtualMachine.h"

#include "params/ParaLiveValues.h"
#include "vm/VMMetaTypes.h"
#include "vm/VMStepAliases.h"

namespace {

// The explicit-values stage kind of the follower, gas and laser steps.
constexpr int ExplicitValues = 4;
constexpr int CardCommand6Value = -1;

} // namespace

// Each command in the file ends here: callback, argument list and description become one CVMStep
// for the immediate queue. The arguments are positional QVariants, so the compiler does not check
// their order or type against what the step reads; swapping two doubles still builds. Keep each
// braced list in step with the callback it belongs to.
void CVirtualMachine::postImmediate(CVMStep::Callback p_callback, std::vector<QVariant> p_arguments,
                                    const QString &p_description)
{
    // The list was taken by value, so it can be moved into the step without a second copy.
    PostImmediateStep(CVMStep{p_callback, std::move(p_arguments), p_description});
}

void CVirtualMachine::RestartCard() { postImmediate(&CVirtualMachine::stepRestartCard); }
void CVirtualMachine::ClearWarning() { postImmediate(StepAlias::stepClearCardWarning); }

void CVirtualMachine::WriteCardFirmware(const QByteArray &p_image)
{
    // QByteArray shares its data with copy-on-write, so the queued step keeps its own hold on the
    // image. The caller may change or drop its array as soon as this returns.
    postImmediate(&CVirtualMachine::stepWriteCardFirmware, {p_image});
}

void CVirtualMachine::AxisMoveRel(int p_cardAxis, double p_distance, double p_speed, double p_acceleration)
{
    postImmediate(&CVirtualMachine::stepAxisMoveRel, {p_cardAxis, p_distance, p_speed, p_acceleration});
}

// CAxisCoord is not a type QVariant knows by itself, so it has to be wrapped with fromValue; the
// plain numbers beside it convert implicitly.
void CVirtualMachine::AxisMoveTo(const CAxisCoord &p_target, double p_speed, double p_acceleration)
{
    // Shortest-rotation folding off: B and the third axis move by the plain difference.
    postImmediate(StepAlias::stepAxisMoveToCoord, {QVariant::fromValue(p_target), p_speed, p_acceleration, false});
}

void CVirtualMachine::AxisStop(int p_cardAxis, double p_deceleration)
{
    postImmediate(&CVirtualMachine::stepAxisStop, {p_cardAxis, p_deceleration});
}

// The mask goes alone here, while the mode switches post the same step with a second argument,
// false. The step therefore has to accept both lengths of list.
void CVirtualMachine::AxisGoOrigin(int p_axisMask) { postImmediate(StepAlias::stepAxisGoOrigin, {p_axisMask}); }
void CVirtualMachine::ZeroAxisPositions() { postImmediate(StepAlias::stepZeroAxisPositions); }
void CVirtualMachine::SetOutput(int p_port, bool p_on) { postImmediate(&CVirtualMachine::stepSetOutput, {p_port, p_on}); }
void CVirtualMachine::SetDA(int p_channel, double p_volts) { postImmediate(&CVirtualMachine::stepSetDA, {p_channel, p_volts}); }

void CVirtualMachine::SetPWM(int p_frequency, int p_duty)
{
    postImmediate(&CVirtualMachine::stepSetPWM, {p_frequency, p_duty});
}

void CVirtualMachine::EnableSoftLimit() { postImmediate(StepAlias::stepEnableSoftLimit); }
void CVirtualMachine::DisableSoftLimit() { postImmediate(StepAlias::stepDisableSoftLimit); }
// This pair posts the B double-driver steps; the Y1/Y2 pair has separate commands below.
void CVirtualMachine::SetAxisSync() { postImmediate(StepAlias::stepEnableBDoubleDriver); }
void CVirtualMachine::ClearAxisSync() { postImmediate(StepAlias::stepDisableBDoubleDriver); }
void CVirtualMachine::SetY1Y2AxisSync() { postImmediate(StepAlias::stepEnableY1Y2DoubleDriver); }
void CVirtualMachine::ClearY1Y2AxisSync() { postImmediate(StepAlias::stepDisableY1Y2DoubleDriver); }
void CVirtualMachine::SendCardCommand6() { postImmediate(StepAlias::stepCardCommand6, {CardCommand6Value}); }

void CVirtualMachine::StartZFFollow(double p_height, double p_speed)
{
    // The setting is read when the command is called, not when the kernel thread reaches the step,
    // so a later change does not affect what is already queued. The correction is posted first and
    // so runs before the follow starts.
    if (GetSysPara()->m_enableSignalCorrection)
        postImmediate(StepAlias::stepZFCorrectSignal, {}, tr("ZF Correct Signal"));
    // The explicit kind takes the height from the third argument.
    postImmediate(&CVirtualMachine::stepZFFollow, {ExplicitValues, p_speed, p_height});
}

void CVirtualMachine::ZFMoveAbs(double p_position, double p_speed)
{
    // Speed comes first, the reverse of the method's own parameters, and there is no stage kind in
    // front: ZFMoveAbs(10, 50) posts {50, 10}.
    postImmediate(&CVirtualMachine::stepZFMoveAbs, {p_speed, p_position});
}

void CVirtualMachine::ZFJog(double p_distance, double p_speed)
{
    // Unlike the absolute move, this step takes the stage kind first: ZFJog(2, 30) posts {4, 30,
    // 2}. The distance keeps its sign.
    postImmediate(StepAlias::stepZFMoveUp, {ExplicitValues, p_speed, p_distance});
}

void CVirtualMachine::ZFJogDebug(double p_speed) { postImmediate(&CVirtualMachine::stepZFJogDebug, {p_speed}); }
void CVirtualMachine::ZFStop() { postImmediate(StepAlias::stepZFStop); }
void CVirtualMachine::SetZFMode2(int p_value) { postImmediate(&CVirtualMachine::stepZFSetMode2, {p_value}); }

void CVirtualMachine::SetZFRealTimeMonitor(bool p_on)
{
    postImmediate(StepAlias::stepZFSetRealTimeMonitor, {p_on});
}

void CVirtualMachine::SetZFCurveSampling(int p_on, int p_period)
{
    // p_on is an int here, not a bool as in the real-time monitor command, and goes on
    // unconverted, so values other than 0 and 1 reach the step as they are.
    postImmediate(StepAlias::stepZFSetCurveSampling, {p_on, p_period});
}

void CVirtualMachine::RefreshZFStatus() { postImmediate(StepAlias::stepZFUpdateStatus); }
void CVirtualMachine::RefreshZFParams() { postImmediate(StepAlias::stepZFUpdateParams); }

void CVirtualMachine::WriteZFParam(int p_index, int p_value)
{
    postImmediate(&CVirtualMachine::stepZFWriteParam, {p_index, p_value});
}

void CVirtualMachine::SaveZFParams() { postImmediate(&CVirtualMachine::stepZFSaveParams); }
void CVirtualMachine::RestartZF() { postImmediate(&CVirtualMachine::stepZFRestart); }

void CVirtualMachine::SetZFSignalCompensation(bool p_on)
{
    // The save is posted second so that it runs after the compensation has been set; the other way
    // round it would run before the change. WriteZFParam, by contrast, queues no save, so its
    // caller has to ask for one with SaveZFParams.
    postImmediate(StepAlias::stepZFSetSignalCompensation, {p_on}, tr("HVT set signal compensation"));
    postImmediate(&CVirtualMachine::stepZFSaveParams, {}, tr("HVT save parameters"));
}

void CVirtualMachine::StartZFServoCalibration()
{
    postImmediate(&CVirtualMachine::stepZFServoCalibration, {}, tr("HVT start servo calibration"));
}

void CVirtualMachine::ResetZFFactorySettings()
{
    postImmediate(&CVirtualMachine::stepZFFactoryReset, {}, tr("HVT factory reset"));
}

void CVirtualMachine::WriteZFFirmware(const QByteArray &p_image)
{
    postImmediate(StepAlias::stepWriteZFFirmware, {p_image});
}

void CVirtualMachine::SetGas(int p_gasIndex, double p_pressure)
{
    // Index and pressure keep the method's order behind the stage kind: SetGas(2, 0.8) posts {4,
    // 2, 0.8}.
    postImmediate(&CVirtualMachine::stepGasOn, {ExplicitValues, p_gasIndex, p_pressure});
}

void CVirtualMachine::GasOff() { postImmediate(StepAlias::stepGasOff); }

void CVirtualMachine::StartManualLaser(int p_current, int p_duty, int p_frequency)
{
    // The current is queued before the laser-on step, so it is already set when the laser is
    // switched on. StartManualLaser(80, 50, 5000) posts {4, 80} and then {4, 5000, 50}; duty and
    // frequency are both ints, so a mix-up would go unnoticed by the compiler.
    postImmediate(StepAlias::stepSetCutPeakCurrent, {ExplicitValues, p_current});
    // The explicit laser-on takes the frequency first, as the card's PWM call does.
    postImmediate(&CVirtualMachine::stepLaserOn, {ExplicitValues, p_frequency, p_duty});
}

void CVirtualMachine::SetLaserEmission()
{
    // This is a different step from the cut peak current of StartManualLaser, and it carries only
    // the stage kind, with no current value. The laser-off step runs after it.
    postImmediate(StepAlias::stepSetPeakCurrent, {ExplicitValues});
    postImmediate(&CVirtualMachine::stepLaserOff, {ExplicitValues});
}

void CVirtualMachine::LaserGateOn() { postImmediate(&CVirtualMachine::stepLaserGateOn); }
void CVirtualMachine::LaserGateOff() { postImmediate(&CVirtualMachine::stepLaserGateOff); }
void CVirtualMachine::RedLightOn() { postImmediate(&CVirtualMachine::stepRedLightOn); }
void CVirtualMachine::RedLightOff() { postImmediate(&CVirtualMachine::stepRedLightOff); }

void CVirtualMachine::AFJog(double p_distance, double p_speed)
{
    // The focus steps take the speed first.
    postImmediate(&CVirtualMachine::stepAFJog, {p_speed, p_distance});
}

void CVirtualMachine::AFStop() { postImmediate(&CVirtualMachine::stepAFStop); }
void CVirtualMachine::AFGoOrigin() { postImmediate(&CVirtualMachine::stepAFGoOrigin); }

void CVirtualMachine::WriteAFParam(int p_index, int p_value)
{
    postImmediate(&CVirtualMachine::stepAFWriteParam, {p_index, p_value});
}

void CVirtualMachine::RefreshAFParams() { postImmediate(StepAlias::stepAFUpdateParams); }
void CVirtualMachine::SaveAFParams() { postImmediate(&CVirtualMachine::stepAFSaveParams); }
void CVirtualMachine::RestartAF() { postImmediate(&CVirtualMachine::stepAFRestart); }

void CVirtualMachine::ExtAxisJog(int p_axis, double p_distance, double p_speed)
{
    // An action and a step share one signature, so the process action itself is queued here. A
    // change to its argument order must be made here as well. Distance comes before speed, unlike
    // in AFJog.
    postImmediate(&CVirtualMachine::actECAxisMoveRel, {p_axis, p_distance, p_speed});
}

void CVirtualMachine::ExtAxisMoveTo(int p_axis, double p_position, double p_speed)
{
    postImmediate(&CVirtualMachine::actECAxisMoveAbs, {p_axis, p_position, p_speed});
}

void CVirtualMachine::ExtAxisStop(int p_axis, int p_deceleration)
{
    // The deceleration is an int, while AxisStop takes a double; a fractional value is cut off at
    // the call, so 2.5 arrives as 2.
    postImmediate(&CVirtualMachine::stepExtAxisStop, {p_axis, p_deceleration});
}
