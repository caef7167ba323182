// The measuring procedures before a cut: flattening a face, seeking the
// section's centre by edge touches over several turns, and probing heights
// at listed points.  The results go into the machine block's seek records
// and measured-height list, where the command hub reads them when the
// procedure's signal arrives.

#include "vm/CVirtualMachine.h"

#include "params/ParaLiveValues.h"
#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

namespace {

constexpr int SeekTurnSettleMs = 200;
constexpr int HeightSettleMs = 500;
// The explicit-values kind of the follower steps.
constexpr int ExplicitFollow = 4;
constexpr double RotateAccelerationFactor = 10.0;
constexpr double QuarterTurn = 90.0;
constexpr int CardAxisB = 3;

} // namespace

void CVirtualMachine::StartAdjustFlat()
{
    if (RefuseProcedureWhileBusy(tr("Adjust Flat")))
        return;
    const int state = State();
    GetRawSysPara()->m_seekCenterResults[0].CenterX = GetAxisCoord(true)[0];
    ClearActionSteps();
    AppendAdjustFlatSteps(0);
    appendStep(&CVirtualMachine::stepEmitAdjustFlatDone);
    appendStep(&CVirtualMachine::stepSetState, {state});
    StartActionSteps();
}

void CVirtualMachine::StartSeekCenter()
{
    startSeekPasses(tr("Seek Center"), &CVirtualMachine::stepEmitSeekCenterDone);
}

void CVirtualMachine::StartRotateMechCenter()
{
    startSeekPasses(tr("Rotate Mech Center"), &CVirtualMachine::stepEmitSeekRotateMechCenterDone);
}

// One seek per turn of the tube by the seek angle, levelled in the first
// pass; the tube is turned back to its first angle and X to the first centre.
void CVirtualMachine::startSeekPasses(const QString &p_procedure, CVMStep::Callback p_signal)
{
    if (RefuseProcedureWhileBusy(p_procedure))
        return;
    const int state = State();
    CSysPara &sys = *GetRawSysPara();
    const double startX = GetAxisCoord(true)[0];
    const bool fastMode = sys.m_seekCenterFastMode;
    int passes = sys.m_seekEdgeMaxTime;
    // Fast mode writes each pass's centre while building: only the seek
    // records may take them.
    if (fastMode && passes > SeekCenterResultCount) {
        ReportLine(tr("%1: %2 seek passes in fast mode, limited to %3")
                       .arg(p_procedure)
                       .arg(passes)
                       .arg(SeekCenterResultCount),
                   VMWarningColor());
        passes = SeekCenterResultCount;
    }
    const double angle = sys.SeekFaceAngle;
    const double speed = sys.m_seekCenterRotateSpeed;
    const double acceleration = RotateAccelerationFactor * speed;
    ClearActionSteps();
    for (int pass = 0; pass < passes; ++pass) {
        if (fastMode)
            sys.m_seekCenterResults[pass].CenterX = startX;
        else
            AppendSeekCenterSteps(pass);
        if (pass == 0)
            AppendLevelingSteps(0);
        AppendSeekCenterSteps(pass);
        if (pass < passes - 1) {
            appendStep(&CVirtualMachine::stepAxisMoveRel, {CardAxisB, angle, speed, acceleration});
            appendStep(&CVirtualMachine::stepDelay, {SeekTurnSettleMs});
            appendStep(StepAlias::stepWaitAxisMoveDone);
        }
    }
    appendStep(&CVirtualMachine::stepAxisMoveRel, {CardAxisB, (passes - 1) * -angle, speed, acceleration});
    appendStep(StepAlias::stepWaitAxisMoveDone);
    appendStep(&CVirtualMachine::stepMoveToFirstSideCenter);
    appendStep(StepAlias::stepWaitAxisMoveDone);
    appendStep(p_signal);
    appendStep(StepAlias::stepSaveSeekCenterLog);
    appendStep(&CVirtualMachine::stepSetState, {state});
    StartActionSteps();
}

void CVirtualMachine::StartSingleSideSeekCenter()
{
    if (RefuseProcedureWhileBusy(tr("Single Side Seek Center")))
        return;
    const int state = State();
    GetRawSysPara()->m_seekCenterResults[0].CenterX = GetAxisCoord(true)[0];
    ClearActionSteps();
    AppendSeekCenterSteps(0);
    appendStep(&CVirtualMachine::stepEmitSeekCenterDone);
    appendStep(StepAlias::stepSaveSeekCenterLog);
    appendStep(&CVirtualMachine::stepSetState, {state});
    StartActionSteps();
}

void CVirtualMachine::StartMultiPtSeekCenter(const std::vector<CAxisCoord> &p_targets, const CAxisCoord &p_returnPos)
{
    startHeightProbes(tr("Multi Pt Seek Center"), p_targets, p_returnPos,
                      &CVirtualMachine::stepEmitFourPtSeekCenterDone);
}

void CVirtualMachine::StartFourPtSeekCenterEx(const std::vector<CAxisCoord> &p_targets, const CAxisCoord &p_returnPos)
{
    startHeightProbes(tr("Four Pt Seek Center"), p_targets, p_returnPos,
                      &CVirtualMachine::stepEmitFourPtSeekCenterExDone);
}

// The follower follows the surface at the seek's height and its position
// is stored once it has settled.
void CVirtualMachine::appendHeightMeasurement()
{
    const CSysPara &sys = *GetRawSysPara();
    appendStep(&CVirtualMachine::stepZFFollow,
               {ExplicitFollow, sys.m_seekCenterHvtDownSpeed, sys.m_seekCenterHvtFollowHeight});
    appendStep(StepAlias::stepZFWaitFollowDone, {ExplicitFollow});
    appendStep(&CVirtualMachine::stepDelay, {HeightSettleMs});
    appendStep(StepAlias::stepStoreFollowerHeight);
}

// The head visits each target with the follower lifted on the way and
// measures the height there; then it returns.  Z stays where it is: the
// heights come from the follower.
void CVirtualMachine::startHeightProbes(const QString &p_procedure, const std::vector<CAxisCoord> &p_targets,
                                        const CAxisCoord &p_returnPos, CVMStep::Callback p_signal)
{
    if (RefuseProcedureWhileBusy(p_procedure))
        return;
    const int state = State();
    CSysPara &sys = *GetRawSysPara();
    const double speed = sys.m_seekCenterRotateSpeed;
    const double acceleration = RotateAccelerationFactor * speed;
    const auto moveTo = [&](const CAxisCoord &p_target) {
        appendStep(StepAlias::stepAxisMoveToCoord, {QVariant::fromValue(p_target), speed, acceleration, true, true});
        appendStep(StepAlias::stepWaitAxisMoveDone);
    };
    sys.SeekMeasuredZList.clear();
    ReportLine(tr("Four Pt Seek Center Start"), VMNormalColor());
    ClearActionSteps();
    for (const CAxisCoord &target : p_targets) {
        appendLiftToSafe();
        moveTo(ToMachineCoord(target));
        appendHeightMeasurement();
    }
    appendLiftToSafe();
    moveTo(p_returnPos);
    appendStep(p_signal);
    appendStep(&CVirtualMachine::stepSetState, {state});
    StartActionSteps();
}

// Levelled once, then one height per face, a quarter turn after each: the
// targets count the faces.
void CVirtualMachine::StartFivePtSeekCenterEx(const std::vector<CAxisCoord> &p_targets)
{
    if (RefuseProcedureWhileBusy(tr("Five Pt Level Seek Center")))
        return;
    const int state = State();
    CSysPara &sys = *GetRawSysPara();
    const double speed = sys.m_seekCenterRotateSpeed;
    sys.SeekMeasuredZList.clear();
    ReportLine(tr("Five Pt Level Seek Center Start"), VMNormalColor());
    ClearActionSteps();
    for (size_t face = 0; face < p_targets.size(); ++face) {
        if (face == 0)
            AppendLevelingSteps(0);
        appendHeightMeasurement();
        appendLiftToSafe();
        appendStep(StepAlias::stepSingleAxisMoveRel, {CardAxisB, QuarterTurn, speed, RotateAccelerationFactor * speed},
                   tr("Return to Rotate Center B "));
        appendStep(StepAlias::stepWaitAxisMoveDone);
    }
    appendStep(&CVirtualMachine::stepEmitFivePtSeekCenterExDone);
    appendStep(&CVirtualMachine::stepSetState, {state});
    StartActionSteps();
}
