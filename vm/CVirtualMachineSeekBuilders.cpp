// The chains of probing moves that the centre-seeking, flattening and
// levelling procedures append to the action list: they add their own opening
// and closing steps and start the list themselves.

#include "vm/CVirtualMachine.h"

#include "params/ParaLiveValues.h"
#include "vm/VMStepAliases.h"

#include <algorithm>

namespace {

// The edge seek's mode in a levelling.
constexpr int LevelSeekMode = 2;
constexpr int SettleAfterFollowMs = 200;
// The follower backs off by these shares of its safe-up height after a touch.
constexpr double FirstSideBackOff = 0.2;
constexpr double FlatBackOff = 0.5;
// The rotate-axis mode whose flattening turns the double-driven B off first.
constexpr int NoRotateAxisMode = 0;
// "General.Seek Direction" 0 searches the tube's head towards negative Y.
constexpr int SeekHeadTowardsNegative = 0;

QVariant RepeatFlag()
{
    return QVariant::fromValue(static_cast<void *>(&GetRawSysPara()->m_flatRepeat));
}

// The eight arguments of the follower's edge seek, from the seek set of
// follower settings, ending with p_mode.
std::vector<QVariant> SeekEdgeArguments(int p_mode)
{
    const CSysPara &sys = *GetRawSysPara();
    return {sys.m_seekCenterHvtDownSpeed,    sys.m_seekCenterHvtFollowHeight, sys.m_edgeSeekUpliftHeight,
            sys.m_seekCenterHvtFollowSpeed,  sys.m_seekCenterHvtMoveOutCheckTime,
            sys.m_seekCenterHvtMoveOutTolerance, sys.m_edgeSeekTargetHeight, p_mode};
}

// The same from the levelling set of a stand-alone flattening.
std::vector<QVariant> FlatEdgeArguments()
{
    const CSysPara &sys = *GetRawSysPara();
    return {sys.m_flattenHvtDownSpeed,    sys.m_flattenHvtFollowHeight, sys.m_edgeSeekUpliftHeight,
            sys.m_flattenHvtFollowSpeed,  sys.m_seekCenterHvtMoveOutCheckTime,
            sys.m_seekCenterHvtMoveOutTolerance, sys.m_edgeSeekTargetHeight, LevelSeekMode};
}

} // namespace

int CVirtualMachine::appendStep(CVMStep::Callback p_callback, std::vector<QVariant> p_arguments,
                                const QString &p_description)
{
    return AddActionStep(CVMStep{p_callback, std::move(p_arguments), p_description});
}

void CVirtualMachine::AppendSeekCenterSteps(int p_seekIndex)
{
    const CSysPara &sys = *GetRawSysPara();
    const bool known = p_seekIndex >= 0 && p_seekIndex < SeekCenterResultCount;
    const double distance = known ? sys.m_seekCenterResults[p_seekIndex].SearchDistance : 0.0;
    const double slow = sys.m_seekCenterXSlowSpeed;
    const double safeUp = sys.m_seekCenterHvtSafeUpHeight;
    const std::vector<QVariant> edgeSeek = SeekEdgeArguments(sys.m_seekMode);
    appendStep(&CVirtualMachine::stepSaveSeekStart);
    // First side: towards negative X until the follower finds the edge.
    appendStep(&CVirtualMachine::stepZFEdgeSeek, edgeSeek);
    appendStep(&CVirtualMachine::stepZFWaitFollow, {4});
    appendStep(&CVirtualMachine::stepDelay, {SettleAfterFollowMs});
    appendStep(&CVirtualMachine::stepAxisMoveRelDirect, {0, -distance, slow, slow * 10.0, 0});
    appendStep(&CVirtualMachine::stepSaveSeekEdge, {p_seekIndex, 0});
    appendStep(&CVirtualMachine::stepWaitMotionDone);
    appendStep(&CVirtualMachine::stepZFJog, {4, sys.m_hvtFollowSpeed, -FirstSideBackOff * safeUp});
    appendStep(&CVirtualMachine::stepZWaitMoveDone);
    appendStep(&CVirtualMachine::stepMoveToSeekStart);
    appendStep(&CVirtualMachine::stepWaitMotionDone);
    // Second side: towards positive X.
    appendStep(&CVirtualMachine::stepZFEdgeSeek, edgeSeek);
    appendStep(&CVirtualMachine::stepZFWaitFollow, {4});
    appendStep(&CVirtualMachine::stepDelay, {SettleAfterFollowMs});
    appendStep(&CVirtualMachine::stepAxisMoveRelDirect, {0, distance, slow, slow * 10.0, 0});
    appendStep(&CVirtualMachine::stepSaveSeekEdge, {p_seekIndex, 1});
    appendStep(&CVirtualMachine::stepWaitMotionDone);
    appendStep(&CVirtualMachine::stepZFJog, {4, sys.m_hvtFollowSpeed, -safeUp});
    appendStep(&CVirtualMachine::stepZWaitMoveDone);
    appendStep(&CVirtualMachine::stepComputeSeekCenter, {p_seekIndex});
    appendStep(&CVirtualMachine::stepWaitMotionDone);
}

void CVirtualMachine::AppendAdjustFlatSteps(int p_seekIndex)
{
    const CSysPara &sys = *GetRawSysPara();
    const bool rotateAxisMode = sys.m_rotateAxisMode != NoRotateAxisMode;
    const std::vector<QVariant> backOff{4, sys.m_hvtFollowSpeed, -FlatBackOff * sys.m_flattenHvtSafeUpHeight};
    appendStep(rotateAxisMode ? &CVirtualMachine::stepBDoubleDriverOff : &CVirtualMachine::stepBDoubleDriverOn);
    const int loopStart = appendStep(&CVirtualMachine::stepAdjustFlatInitFixed, {p_seekIndex});
    appendFlatProbes(p_seekIndex, FlatEdgeArguments(), backOff);
    appendStep(&CVirtualMachine::stepFlatJudgeAndRotate, {RepeatFlag(), 0});
    appendStep(&CVirtualMachine::stepWaitMotionDone);
    appendStep(&CVirtualMachine::stepLoopBack, {RepeatFlag(), loopStart, std::max(1, sys.m_flattenMaxRotateTime)});
    appendStep(&CVirtualMachine::stepAdjustFlatXJog, {p_seekIndex, 0.0});
    appendStep(&CVirtualMachine::stepWaitMotionDone);
    appendStep(&CVirtualMachine::stepZMoveToSafePosition, {}, tr("ZF Move to Safe Position"));
    appendStep(&CVirtualMachine::stepZWaitMoveDone, {}, tr("ZF Wait Move Done"));
    if (rotateAxisMode)
        appendStep(&CVirtualMachine::stepBDoubleDriverOn);
}

void CVirtualMachine::AppendLevelingSteps(int p_seekIndex)
{
    const CSysPara &sys = *GetRawSysPara();
    const std::vector<QVariant> backOff{4, sys.m_hvtFollowSpeed, -FlatBackOff * sys.m_seekCenterHvtSafeUpHeight};
    const int loopStart = appendStep(&CVirtualMachine::stepAdjustFlatInit, {p_seekIndex});
    appendFlatProbes(p_seekIndex, SeekEdgeArguments(LevelSeekMode), backOff);
    appendStep(&CVirtualMachine::stepFlatJudgeAndRotate, {RepeatFlag(), 1});
    appendStep(&CVirtualMachine::stepWaitMotionDone);
    appendStep(&CVirtualMachine::stepLoopBack,
               {RepeatFlag(), loopStart, std::max(1, sys.m_seekCenterMaxRotateTime)});
    appendStep(&CVirtualMachine::stepAdjustFlatXJog, {p_seekIndex, 0.0});
    appendStep(&CVirtualMachine::stepWaitMotionDone);
}

// One touch of the face on each side of the centre: jog X, seek the face,
// record the point, back off.
void CVirtualMachine::appendFlatProbes(int p_seekIndex, const std::vector<QVariant> &p_edgeSeek,
                                       const std::vector<QVariant> &p_backOff)
{
    for (int point = 0; point < 2; ++point) {
        appendStep(&CVirtualMachine::stepAdjustFlatXJog, {p_seekIndex, point == 0 ? -1.0 : 1.0});
        appendStep(&CVirtualMachine::stepWaitMotionDone);
        appendStep(&CVirtualMachine::stepZFEdgeSeek, p_edgeSeek);
        appendStep(&CVirtualMachine::stepZFWaitFollow);
        appendStep(&CVirtualMachine::stepSaveFlatPoint, {point});
        appendStep(&CVirtualMachine::stepZFJog, p_backOff);
        appendStep(&CVirtualMachine::stepZWaitMoveDone);
    }
}

// Y drives the tube towards the head while the follower watches for its
// front edge; the edge's Y is the result, Y then stops at the result plus
// the head offset.  The procedures add what follows the search.
std::vector<CVMStep> CVirtualMachine::seekTubeHeadSearchSteps() const
{
    const CSysPara &sys = *GetRawSysPara();
    const double length =
        sys.m_seekTubeHeadDirection == SeekHeadTowardsNegative ? -sys.m_seekHeadYMaxLength : sys.m_seekHeadYMaxLength;
    const double speed = sys.m_seekHeadYMoveSpeed;
    return {{StepAlias::stepZFFollowForSeek,
             {sys.m_seekHeadHvtDownSpeed, sys.m_seekHeadHvtFollowHeight, 0.0, sys.m_seekHeadHvtFollowSpeed,
              sys.m_seekHeadHvtMoveOutCheckTime, sys.m_seekHeadHvtMoveOutTolerance, 0.0, sys.m_seekMode},
             tr("ZF Follow")},
            {StepAlias::stepZFWaitFollowDone, {4}, tr("Wait ZF Follow Done")},
            {&CVirtualMachine::stepDelay, {SettleAfterFollowMs}, QString()},
            {StepAlias::stepYAxisStartSeekHead, {1, length, speed, speed * 10.0, sys.m_zfEdgeSeekJogOutput},
             tr("Y Axis Start Seek Head")},
            {StepAlias::stepYAxisSeekHeadDone, {}, tr("Y Axis Seek Head Done")},
            {StepAlias::stepWaitAxisMoveDone, {}, QString()},
            {StepAlias::stepZFMoveUp, {4, sys.m_hvtFollowSpeed, -sys.m_seekHeadHvtSafeUpHeight}, tr("ZF Move Up")},
            {StepAlias::stepZFWaitMoveDone, {4}, tr("Wait ZF Move Up Done")},
            {StepAlias::stepYAxisMoveToHeadOffset, {}, tr("Y Axis Move To Head Offset Position")},
            {StepAlias::stepWaitAxisMoveDone, {}, tr("Y Axis Move Done")}};
}

// The seek of a list being built (the process start, a PLC group's auxiliary
// function): the search, the done output and signal, as one block in front
// of the list's last step.
int CVirtualMachine::AppendSeekTubeHeadSteps(bool p_actionList)
{
    std::vector<CVMStep> steps = seekTubeHeadSearchSteps();
    steps.push_back({&CVirtualMachine::actDOOpen, {GetRawSysPara()->m_seekHeadDonePort - 1, true},
                     tr("After Seek Tube Head Done, Open DO")});
    steps.push_back({StepAlias::stepSeekTubeHeadDone, {}, tr("Seek Tube Head Done")});
    if (p_actionList)
        InsertActionSteps(steps.cbegin(), steps.cend());
    else
        InsertPLCSteps(steps.cbegin(), steps.cend());
    return StepDone;
}
