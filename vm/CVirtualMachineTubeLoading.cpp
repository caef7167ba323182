// The loading procedures: the search of the tube's head with the follower,
// the basic loading between the chucks, and the weld-seam search the card
// runs on its own.

#include "vm/CVirtualMachine.h"

#include "devices/SeekWeldSeamInfo.h"
#include "params/ParaLiveValues.h"
#include "vm/CardPulses.h"
#include "vm/VMColors.h"
#include "vm/VMMetaTypes.h"
#include "vm/VMStepAliases.h"

namespace {

// A port record of the weld-seam search; the outputs are active when set.
SeekWeldSeamInfo::Port WeldSeamPort(const CIOInfo &p_record, bool p_output)
{
    // An input needs only its active level, an output only its pulse time and restore flag; the
    // fields of the other kind keep the defaults of Port.
    SeekWeldSeamInfo::Port port;
    port.port = p_record.port;
    if (p_output) {
        port.pulse = p_record.pulseTime;
        port.restore = p_record.restore ? 1 : 0;
    } else {
        port.level = p_record.logic;
    }
    return port;
}

// The search record in the card's units: p_perUnit pulses a unit of the
// seek axis.  False when a value does not fit the card's words.
bool WeldSeamRecord(double p_perUnit, SeekWeldSeamInfo &p_record)
{
    const CSysPara &sys = *GetSysPara();
    const CSysParaExt &seek = sys.m_ext;
    // These settings go over as they are; only the speeds, the acceleration, the jerk and the
    // return length depend on the pulse equivalent.
    p_record.axisId = seek.m_seekWeldSeamAxisId;
    p_record.enableSecondCheck = seek.m_seekWeldSeamSecondCheck ? 1 : 0;
    p_record.checkTimeout = seek.m_seekWeldSeamCheckTimeout;
    p_record.timeProcessMode = seek.m_seekWeldSeamTimeProcessMode;
    p_record.checkInput = WeldSeamPort(seek.m_weldSeamCheckInput, false);
    p_record.doneOutput = WeldSeamPort(seek.m_afterSeekDoneOutput, true);
    p_record.errorOutput = WeldSeamPort(seek.m_seekErrorOutput, true);
    // The scaled values are gathered in locals and copied only when all of them fit, so a refused
    // record never holds a mix of new and old pulse values.
    int speed = 0;
    int acceleration = 0;
    int jerk = 0;
    int returnLength = 0;
    int secondCheckSpeed = 0;
    // At 5000 pulses a unit an acceleration of 500,000 would be 2,500,000,000 pulses, above the
    // limit of 2,147,483,647, and the record is refused.
    if (!ToCardPulses(p_perUnit * seek.m_seekWeldSeamAxisSpeed, speed) ||
        !ToCardPulses(p_perUnit * seek.m_seekWeldSeamAxisAcc, acceleration) ||
        !ToCardPulses(p_perUnit * sys.m_seekWeldSeamJerk, jerk) ||
        !ToCardPulses(p_perUnit * seek.m_seekWeldSeamReturnLength, returnLength) ||
        !ToCardPulses(p_perUnit * seek.m_seekWeldSeamSecondCheckSpeed, secondCheckSpeed))
        return false;
    p_record.axisSpeed = speed;
    p_record.axisAcc = acceleration;
    p_record.axisJerk = jerk;
    p_record.returnLength = returnLength;
    p_record.secondCheckSpeed = secondCheckSpeed;
    return true;
}

} // namespace

// Shares its search with AppendSeekTubeHeadSteps, so a change to seekTubeHeadSearchSteps reaches
// both. Only the closing steps differ: this one runs as a procedure of its own and ends by
// restoring the state.
void CVirtualMachine::StartSeekTubeHead()
{
    if (RefuseProcedureWhileBusy(tr("Seek tube head")))
        return;
    std::vector<CVMStep> steps = seekTubeHeadSearchSteps();
    steps.push_back({StepAlias::stepOpenDOAfterSeekHead, {}, tr("After Seek Tube Head, Open DO")});
    steps.push_back({StepAlias::stepSeekTubeHeadDone, {}, tr("Seek Tube Head Done")});
    steps.push_back(restoreStateStep());
    startProcedure(steps);
}

// Y travels to the basic position with both chucks open and goes on to the sensor only after both
// are clamped. The busy check comes first, before a step list is built.
void CVirtualMachine::StartBasicLoadTube()
{
    if (RefuseProcedureWhileBusy(tr("Basic load tube")))
        return;
    const CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    const double jump = sys.m_jumpSpeed;
    const double acceleration = sys.m_jumpAcc;
    const double loadPosition = hard.m_loadTubeYBasicPosition;
    // Both chucks are ordered before either is waited for, so they can work at the same time. The
    // waits must stay ahead of the Y move: without them Y could start while a chuck still grips.
    // The two delays put configured pauses before and after that move.
    std::vector<CVMStep> steps{
        {&CVirtualMachine::stepChuckLoose, {ChuckMain}, tr("Main Chuck Loose")},
        {&CVirtualMachine::stepChuckLoose, {ChuckMiddle}, tr("Middle Chuck Loose")},
        {&CVirtualMachine::stepWaitChuckLoose, {ChuckMain}, tr("Wait Main Chuck Loose Done")},
        {&CVirtualMachine::stepWaitChuckLoose, {ChuckMiddle}, tr("Wait Middle Chuck Loose Done")},
        {&CVirtualMachine::stepDelay, {hard.m_beforeYMoveDelay}, QString()},
        {StepAlias::stepAxisMoveTo, {1, loadPosition, jump, acceleration},
         tr("Y Axis Move To Load Tube Basic Position %1").arg(QString::number(loadPosition, 'f', 3))},
        {StepAlias::stepWaitAxisMoveDone, {}, tr("Wait Y Axis Move Done")},
        {&CVirtualMachine::stepDelay, {hard.m_afterYMoveDelay}, QString()},
        {&CVirtualMachine::stepChuckClamp, {ChuckMain}, tr("Main Chuck Clamp")},
        {&CVirtualMachine::stepChuckClamp, {ChuckMiddle}, tr("Middle Chuck Clamp")},
        {&CVirtualMachine::stepWaitChuckClamped, {ChuckMain}, tr("Wait Main Chuck Clamp Done")},
        {&CVirtualMachine::stepWaitChuckClamped, {ChuckMiddle}, tr("Wait Middle Chuck Clamp Done")}};
    // The sensor is optional: with port 0 or below, loading ends at the basic position. Otherwise
    // Y is sent towards the final position and the next step watches the sensor. Both steps carry
    // their own copy of the sensor's record.
    const CIOInfo &sensor = hard.m_loadTubeCheckSensor;
    if (sensor.port > 0) {
        const QVariant sensorArgument = QVariant::fromValue(sensor);
        steps.push_back({StepAlias::stepLoadTubeMoveToSensor,
                         {1, hard.m_loadTubeYFinalPosition, jump, acceleration, sensorArgument}, QString()});
        steps.push_back({StepAlias::stepLoadTubeWaitSensor, {1, acceleration, sensorArgument}, QString()});
    }
    steps.push_back({StepAlias::stepOpenDOAfterLoadTube, {}, tr("After Basic Load Tube Done, Open DO")});
    steps.push_back(restoreStateStep());
    startProcedure(steps);
}

// All values are converted before a step is queued, so a setting out of range ends in an alarm
// with nothing started. The card does the searching; the procedure hands it the record, waits for
// the result and restores the state.
void CVirtualMachine::StartSeekWeldSeam()
{
    if (RefuseProcedureWhileBusy(tr("Seek weld seam")))
        return;
    SeekWeldSeamInfo record;
    // An axis beyond the card's four turns in the card's own units.
    if (!WeldSeamRecord(GetAxisPulseEquivalent(GetSysPara()->m_ext.m_seekWeldSeamAxisId), record)) {
        ReportLine(tr("The weld seam seek values do not fit the card's pulse range; the seek was not started."),
                   VMAlarmColor());
        return;
    }
    // The record travels by value inside the step, so parameters edited after this point do not
    // change the search.
    startProcedure({{StepAlias::stepStartSeekWeldSeam, {QVariant::fromValue(record)}, tr("Start Seek Weld Seam")},
                    {StepAlias::stepWaitWeldSeamSeekDone, {}, QString()},
                    restoreStateStep()});
}
