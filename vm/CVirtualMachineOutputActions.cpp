// The actions of the groups "DO", "DI", "DA", "Gas" and "Laser".  They take
// their values from their arguments only and never wait.

#include "vm/CVirtualMachine.h"

#include "devices/ILaserDevice.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "params/ParaVocabulary.h"
#include "vm/CurrentLayer.h"
#include "vm/VMColors.h"

namespace {

// "Timeout Process" of an input wait.
enum { TimeoutContinue = 0, TimeoutWarning = 1, TimeoutExit = 2 };
constexpr int DAChannelOptions = 2;

} // namespace

// Gives back StepFailed itself, so that a caller can return the call directly. One arg call fills
// %1 and %2 together, so a marker inside the action's name is not replaced by the option's text.
int CVirtualMachine::reportBadOption(const QString &p_action, const QString &p_option, int p_value)
{
    ReportLine(tr("%1: the %2 %3 does not exist; the action failed.").arg(p_action, p_option).arg(p_value),
               VMAlarmColor());
    return StepFailed;
}

qint64 CVirtualMachine::stepElapsedMs() const
{
    return m_steps.Now() - m_steps.StepStartTime();
}

// The DO, DI and DA actions number the card's ports from 0.
int CVirtualMachine::writeCardOutput(int p_port, bool p_on, const QString &p_message)
{
    // Without a card the action fails and reports nothing, since no output was written.
    if (!m_card)
        return StepFailed;
    const int result = m_card->SetDO(p_port, p_on);
    ReportLine(p_message.arg(p_port), VMNormalColor());
    return result;
}

int CVirtualMachine::writeCardDA(int p_channel, double p_volts, const QString &p_message)
{
    if (!m_card)
        return StepFailed;
    const int result = m_card->SetDA(p_channel, p_volts);
    ReportLine(p_message.arg(p_channel), VMNormalColor());
    return result;
}

int CVirtualMachine::actDOOpen(std::vector<QVariant> &p_arguments)
{
    // The argument counts from 0 and SetDO from 1: argument 0 writes output 1 and is reported as
    // DO 1.
    return writeCardOutput(p_arguments.at(0).toInt() + 1, true, tr("Open DO %1"));
}

int CVirtualMachine::actDOClose(std::vector<QVariant> &p_arguments)
{
    return writeCardOutput(p_arguments.at(0).toInt() + 1, false, tr("Close DO %1"));
}

// Polled until it returns something other than StepNotYet. With a time-out of 500, a poll at 500
// ms still waits; one at 501 ms ends the wait as the handling says: 0 gives StepDone, 1
// StepFailed, 2 StepTimedOut.
int CVirtualMachine::actDIWaitOn(std::vector<QVariant> &p_arguments)
{
    const int input = p_arguments.at(0).toInt() + 1;
    const qint64 timeoutMs = p_arguments.at(1).toInt();
    const int handling = p_arguments.at(2).toInt();
    // Checked before the input is read, so that a bad value fails in the first poll and not only
    // once the time has run out.
    if (handling < TimeoutContinue || handling > TimeoutExit)
        return reportBadOption(tr("Wait DI On"), tr("time-out handling"), handling);
    if (!m_card)
        return StepFailed;
    // The input is read before the clock: an input that is on counts as done even in a poll that
    // comes after the time-out.
    if (m_card->GetDI(input))
        return StepDone;
    // The span in 64 bits: the epoch's milliseconds do not fit 32.
    if (stepElapsedMs() <= timeoutMs)
        return StepNotYet;
    if (handling == TimeoutWarning)
        return StepFailed;
    return handling == TimeoutExit ? int(StepTimedOut) : int(StepDone);
}

int CVirtualMachine::actDAOpen(std::vector<QVariant> &p_arguments)
{
    const int option = p_arguments.at(0).toInt();
    // Options 0 and 1 are the channels 1 and 2. Option 2 is refused and reported as 3, in the
    // numbering of the channels.
    if (option < 0 || option >= DAChannelOptions)
        return reportBadOption(tr("Open DA"), tr("DA channel"), option + 1);
    return writeCardDA(option + 1, p_arguments.at(1).toDouble(), tr("Open DA %1"));
}

int CVirtualMachine::actDAClose(std::vector<QVariant> &p_arguments)
{
    const int option = p_arguments.at(0).toInt();
    if (option < 0 || option >= DAChannelOptions)
        return reportBadOption(tr("Close DA"), tr("DA channel"), option + 1);
    return writeCardDA(option + 1, 0.0, tr("Close DA %1"));
}

int CVirtualMachine::actGasOpen(std::vector<QVariant> &p_arguments)
{
    const int gas = p_arguments.at(0).toInt();
    // Must come before GasNames is indexed below; a value outside the slots would read past the
    // array.
    if (gas < 0 || gas >= GasSlotCount)
        return reportBadOption(tr("Open Gas"), tr("gas type"), gas);
    const int result = openGas(gas, p_arguments.at(1).toDouble(), false);
    // The name is translated at run time in QObject's context. The UTF-8 copy lives until the
    // statement ends, so its pointer holds for the lookup.
    ReportLine(tr("Open %1").arg(QObject::tr(GasNames[gas].toUtf8().constData())), VMNormalColor());
    return result;
}

int CVirtualMachine::actGasClose(std::vector<QVariant> &p_arguments)
{
    return stepAllGasOff(p_arguments);
}

int CVirtualMachine::actLaserGateOpen(std::vector<QVariant> &)
{
    // The step's result is that of the gate output alone; the laser device is told as well when
    // there is one.
    const int result = ports().WriteOutput(GetHardPara()->m_laserGateOutput.port, true);
    if (m_laser)
        m_laser->LaserOn();
    return result;
}

int CVirtualMachine::actLaserGateClose(std::vector<QVariant> &)
{
    const int result = ports().WriteOutput(GetHardPara()->m_laserGateOutput.port, false);
    if (m_laser)
        m_laser->LaserOff();
    return result;
}

int CVirtualMachine::actLaserSetPeakPower(std::vector<QVariant> &p_arguments)
{
    const int percent = p_arguments.at(0).toInt();
    // Without a controlled laser there is nothing to set, and the step counts as done so that the
    // list goes on.
    return laserControlled() ? setPeakCurrent(percent) : int(StepDone);
}

int CVirtualMachine::actLaserEmissionOn(std::vector<QVariant> &p_arguments)
{
    // stepLaserOn gets the two values in the reverse order behind the ExplicitStage mark:
    // arguments {10, 50} are passed as {ExplicitStage, 50, 10}. The list is a new one, so the
    // step's own arguments stay as they are.
    std::vector<QVariant> explicitValues{ExplicitStage, p_arguments.at(1).toInt(), p_arguments.at(0).toInt()};
    return stepLaserOn(explicitValues);
}

int CVirtualMachine::actLaserEmissionOff(std::vector<QVariant> &)
{
    std::vector<QVariant> explicitValues{ExplicitStage};
    return stepLaserOff(explicitValues);
}
