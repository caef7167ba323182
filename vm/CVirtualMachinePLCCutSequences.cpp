// The PLC sequences of a contour: pierce, cut, edge cut, the follower heights
// found on the way, the close of a contour and the end of a work part.  Each
// runs on the kernel thread while the card's FIFO is held at its command,
// decides every optional step while it builds, and ends with the step that
// lets the FIFO run on.

#include "vm/CVirtualMachine.h"

#include "nc/RecoveryItemProperties.h"
#include "params/ParaVocabulary.h"
#include "vm/CurrentLayer.h"
#include "vm/MachineSettingCodes.h"
#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

namespace {

// Above this follow height the follower cannot hold the head itself: it
// follows down to the low height, and the head is lifted from there.
constexpr double HighestHeldHeight = 5.0;
// Heights above the limit are reached from here: 8.0 means following at 1.0 and then lifting by
// 7.0.
constexpr double LowFollowHeight = 1.0;
// Tube types whose contours are cut at one fixed height in a circle cut.
constexpr int CircleTube = 1;
constexpr int RevolutionTube = 259;
// The card's homed word and the bit this machine's middle-chuck release keys on.
constexpr int AxisGoOriginStateIndex = 3;
// A mask, not a bit number: 2 tests bit 1 of the word.
constexpr int MiddleChuckReleaseBit = 2;
constexpr int MiddleChuckReleaseDelayAtZeroTail = 0;
// The edge follow's third value: a machine-block integer that no parameter sets.
constexpr int EdgeFollowValue = 0;
constexpr int ResumeAtOnce = -1;
// The threshold of plcProcessResumeInterp; the other sequences here resume with ResumeAtOnce.
constexpr int ResumeBelowFreeSpace = 4000;

bool IsRoundTube(int p_tubeType)
{
    return p_tubeType == CircleTube || p_tubeType == RevolutionTube;
}

// The property is read as a number and any value but 0 is true; the default is handed over in the
// same form, as 1 or 0.
bool ItemFlag(int p_contour, const char *p_name, bool p_default)
{
    return NCAlgorithm::ReadItemProperty(unsigned(p_contour), p_name, p_default) != 0.0;
}

} // namespace

// The values are copied into the step when the sequence is built, so a parameter changed
// afterwards does not reach a step already appended. Returns the new step's index in the PLC list.
int CVirtualMachine::appendPLCStep(CVMStep::Callback p_callback, std::vector<QVariant> p_arguments,
                                   const QString &p_description)
{
    AddPLCStep(CVMStep{p_callback, std::move(p_arguments), p_description});
    return m_steps.PLCCount() - 1;
}

// The offset changes only the number shown; the contour returned is the one read, so a caller that
// works on the next contour must add 1 itself.
int CVirtualMachine::reportHaltContour(int p_shownOffset)
{
    const int contour = ReadCurrentContourIndex(true);
    ReportLine(tr("curContourID: %1").arg(contour + p_shownOffset), VMSuccessColor());
    return contour;
}

// Has to be the last step of a sequence, because the FIFO stays held until it runs. The builder's
// name goes into the description to tell which sequence let it run on.
void CVirtualMachine::appendResumeFifo(const char *p_builder, int p_threshold)
{
    appendPLCStep(&CVirtualMachine::stepResumeFifo, {p_threshold}, tr("Resume Fifo(%1)").arg(p_builder));
}

void CVirtualMachine::plcProcessCut()
{
    // The cut belongs to the contour after the one read: when 4 is read, 5 is reported and the
    // properties of 5 are looked up below.
    const int contour = reportHaltContour(1) + 1;
    // A halt leaves before anything is appended, the resume step included, so this sequence does
    // not let the FIFO run on.
    if (haltAtPlannedCount(true))
        return;
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    const CLayerPara &layer = CurrentLayerPara();
    const bool follower = hard.m_zfConnectType == FollowerOnNetwork;
    if (follower) {
        appendPLCStep(StepAlias::stepZFOpenSuppression, {}, tr("Cut ZF Open Suppression"));
        appendPLCStep(&CVirtualMachine::stepZFFollow, {int(LayerStageCut), sys.m_hvtFollowSpeed}, tr("Cut ZF Follow"));
    }
    // Follow, focus move and gas are started one after the other and waited for only afterwards,
    // so that they overlap. Both waits stand before the laser step; moved behind it, the laser
    // would come on with the head or the focus still on its way.
    appendPLCStep(StepAlias::stepSetCutPeakCurrent, {int(LayerStageCut)}, tr("Cut Set Peak Current"));
    appendPLCStep(StepAlias::stepAFMoveToFocusPos, {int(LayerStageCut), sys.m_afMoveSpeedInProcess},
                  tr("AF Move To Focus Pos"));
    appendPLCStep(StepAlias::stepOpenProtectGas, {}, tr("Open Protect Gas"));
    appendPLCStep(&CVirtualMachine::stepGasOn, {int(LayerStageCut)}, tr("Cut Gas On"));
    appendPLCStep(StepAlias::stepAFWaitFocusPosDone, {}, tr("AF Move To Focus Pos Done"));
    if (follower)
        appendPLCStep(StepAlias::stepZFWaitFollowDone, {int(LayerStageCut)}, tr("Cut ZF Wait Follow Done"));
    // The tube type recorded at the start: the open document belongs to the GUI thread.
    const bool fixedHeight = follower && layer.m_processMode == CircleFixHeightCut &&
                             (IsRoundTube(sys.m_startTubeType) || !ItemFlag(contour, "IsBAxisMove", true));
    // Only in the circle cut with a follower on the network. A round tube qualifies by its type;
    // another tube only when its item says that the B axis does not move, as a missing property is
    // asked for with true.
    if (fixedHeight) {
        const double height = layer.m_stages[LayerStageCut].followHeight;
        // The lift counts from the low follow height: a height of 8.0 gives 7.0, while 5.0 or less
        // gives 0.0, since the follower holds such a height itself.
        const double lift = height > HighestHeldHeight ? height - LowFollowHeight : 0.0;
        appendPLCStep(&CVirtualMachine::actZFMoveUp, {lift});
        appendPLCStep(StepAlias::stepZFWaitMoveDone, {}, tr("Cut Head Fixed Height"));
    }
    appendPLCStep(&CVirtualMachine::stepLaserOn, {int(LayerStageCut)}, tr("Cut Laser On"));
    appendResumeFifo("plcProcessCut", ResumeAtOnce);
}

void CVirtualMachine::plcProcessPierce()
{
    reportHaltContour(0);
    // Read while the sequence is built, before any of its steps has moved the head.
    const CAxisCoord position = GetAxisCoord(true);
    // A negative height means that no stage has been built yet. The member outlives the sequence,
    // so without this reset the first stage would take the last contour's height for its starting
    // point.
    m_pierceHeight = -1.0;
    const CLayerPara &layer = *GetLayerPara(GetRawSysPara()->m_curProcessLayer);
    // The stages run downwards from 3 to 1. A stage that is not enabled adds no steps and leaves
    // m_pierceHeight alone, so the next one starts from the last stage really built.
    for (int stage = LayerStagePierce3; stage >= LayerStagePierce1; --stage)
        if (layer.m_stages[stage].enable)
            AddPierceStageSteps(layer, stage);
    {
        // The lock ends with this block, before the signal is emitted: a directly connected slot
        // that takes the same mutex would otherwise block for ever.
        std::lock_guard<std::mutex> lock(m_drillPointMutex);
        m_drillPoints.append(position);
    }
    emit SignalDrillPtSave(position);
    appendResumeFifo("plcProcessPierce", ResumeAtOnce);
}

// One pierce stage: the head to the stage's height (held by the follower, or
// followed down low and lifted, or moved from the last stage's height), the
// stage's focus, gas and current, then the laser for the stage's dwell.
void CVirtualMachine::AddPierceStageSteps(const CLayerPara &p_layer, int p_stage)
{
    // With following disabled the whole stage is dropped, its laser steps too. The range check
    // also guards the stage and name arrays indexed below.
    if (p_layer.m_disableFollow || p_stage < LayerStagePierce1 || p_stage > LayerStagePierce3)
        return;
    const CSysPara &sys = *GetRawSysPara();
    const CLayerStage &stage = p_layer.m_stages[p_stage];
    const double height = stage.followHeight;
    const double speed = sys.m_hvtFollowSpeed;
    const QString name = PierceModeNames[p_stage];
    // Shared by the three ways to the height. Each calls it after the head's first move has been
    // started, so that focus and gas get ready meanwhile, and appends the wait for the focus
    // later.
    const auto focusAndGas = [&] {
        appendPLCStep(StepAlias::stepAFMoveToFocusPos, {p_stage, sys.m_afMoveSpeedInProcess}, tr("AF Move To Focus Pos"));
        appendPLCStep(StepAlias::stepOpenProtectGas, {}, tr("Open Protect Gas"));
        appendPLCStep(&CVirtualMachine::stepGasOn, {p_stage}, tr("%1 Gas On").arg(name));
        appendPLCStep(StepAlias::stepSetCutPeakCurrent, {p_stage}, tr("%1 Set Peak Current").arg(name));
    };
    // A height of exactly 5.0 is still held by the follower and needs no separate lift, whatever
    // stage came before.
    if (height <= HighestHeldHeight) {
        appendPLCStep(StepAlias::stepZFPierceFollow, {speed, height}, tr("%1 ZF Follow").arg(name));
        focusAndGas();
        appendPLCStep(StepAlias::stepAFWaitFocusPosDone, {}, tr("AF Move To Focus Pos Done"));
        appendPLCStep(StepAlias::stepZFWaitPierceFollowDone, {p_stage}, tr("%1 ZF Wait Follow Done").arg(name));
    } else if (m_pierceHeight < 0.0) {
        // The first stage built, and too high to hold: the head follows down to 1.0 to find the
        // surface and is lifted from there.
        appendPLCStep(&CVirtualMachine::stepZFFollow, {ExplicitStage, speed, LowFollowHeight},
                      tr("%1 ZF Follow").arg(name));
        focusAndGas();
        appendPLCStep(StepAlias::stepZFWaitFollowDone, {p_stage}, tr("%1 ZF Wait Follow Done").arg(name));
        // The lift must stand behind the wait for the follow, as its distance counts from the low
        // height. It is negative on the way up: for a height of 8.0 it is 1.0 - 8.0 = -7.0,
        // whereas plcProcessCut gives actZFMoveUp a positive lift.
        appendPLCStep(StepAlias::stepZFMoveUp, {ExplicitStage, speed, LowFollowHeight - height});
        appendPLCStep(StepAlias::stepAFWaitFocusPosDone, {}, tr("AF Move To Focus Pos Done"));
        appendPLCStep(StepAlias::stepZFWaitMoveDone, {0}, tr("ZF Wait Move Done"));
    } else {
        // The surface is known from an earlier stage, so the head goes straight from that height
        // to the new one. From 10.0 to 8.0 the distance is 2.0, from 3.0 to 8.0 it is -5.0, again
        // negative upwards.
        appendPLCStep(StepAlias::stepZFLiftToHeight, {m_pierceHeight - height, speed, height});
        focusAndGas();
        appendPLCStep(StepAlias::stepAFWaitFocusPosDone, {}, tr("AF Move To Focus Pos Done"));
        appendPLCStep(StepAlias::stepZFWaitMoveDone, {0}, tr("ZF Wait Move Done"));
    }
    // The planned height, not a measured one: the next stage is built before any step of this one
    // has run.
    m_pierceHeight = height;
    appendPLCStep(&CVirtualMachine::stepLaserOn, {p_stage}, tr("%1 Laser On").arg(name));
    // The gradual move lies between laser on and laser off, so the head moves while the laser is
    // on. Without a step time both steps are left out and laser off follows at once.
    if (stage.stepTime > 0) {
        appendPLCStep(StepAlias::stepZFGradualMove, {p_stage}, tr("%1 ZF Gradual Move").arg(name));
        appendPLCStep(StepAlias::stepZFWaitMoveDone, {p_stage}, tr("%1 ZF Wait Gradual Move Done").arg(name));
    }
    appendPLCStep(&CVirtualMachine::stepLaserOff, {p_stage});
}

void CVirtualMachine::plcProcessEdgeCut()
{
    reportHaltContour(0);
    const CSysPara &sys = *GetRawSysPara();
    // Unlike in plcProcessCut, the focus move is waited for before the follower is started.
    appendPLCStep(StepAlias::stepAFMoveToFocusPos, {int(LayerStageCut), sys.m_afMoveSpeedInProcess},
                  tr("AF Move To Focus Pos"));
    appendPLCStep(StepAlias::stepAFWaitFocusPosDone, {}, tr("AF Move To Focus Pos Done"));
    appendPLCStep(&CVirtualMachine::stepZFEdgeFollow,
                  {int(LayerStageCut), sys.m_hvtFollowSpeed, EdgeFollowValue, GetHardPara()->m_edgeFollowSignalTime},
                  tr("Cut ZF Edge Follow"));
    appendPLCStep(StepAlias::stepSetCutPeakCurrent, {int(LayerStageCut)}, tr("Cut Set Peak Current"));
    appendPLCStep(StepAlias::stepOpenProtectGas, {}, tr("Open Protect Gas"));
    appendPLCStep(&CVirtualMachine::stepGasOn, {int(LayerStageCut)}, tr("Cut Gas On"));
    // The last wait before the laser: the follower was started above, and the gas was opened in
    // the meantime.
    appendPLCStep(&CVirtualMachine::stepZFWaitEdgeFollowStart, {int(LayerStageCut)}, tr("Cut ZF Wait Edge Follow Start"));
    appendPLCStep(&CVirtualMachine::stepLaserOn, {int(LayerStageCut)}, tr("Cut Laser On"));
    appendResumeFifo("plcProcessEdgeCut", ResumeAtOnce);
}

// The bookkeeping of a contour's end: at a part end the offload reference is
// where Y stands and nothing is fed since; otherwise Y less the distance the
// plan gave the contour.  True at a part end.
bool CVirtualMachine::recordContourEnd(int p_contour)
{
    // Runs while the sequence is built, not as a step, so Y is read where the axis stands at that
    // moment. Call it once for each contour end, as it writes the shared parameters and does not
    // only answer.
    CSysPara &sys = *GetRawSysPara();
    const bool partEnd = ItemFlag(p_contour, "IsPartsEnd", false);
    const double y = GetAxisCoord(true)[1];
    if (partEnd) {
        sys.m_fedLength = 0.0;
        sys.m_lastCutY = y;
    } else {
        // With Y at 500 and a distance of 20 the reference becomes 480; without the property
        // nothing is taken off. The fed length is left as it is, since the part goes on.
        sys.m_lastCutY = y - NCAlgorithm::ReadItemProperty(unsigned(p_contour), "AfterCutYDist", 0.0);
    }
    return partEnd;
}

void CVirtualMachine::countFinishedPart()
{
    CSysPara &sys = *GetRawSysPara();
    // A counting type of 0 switches the counting off here, so callers need not ask.
    if (sys.m_processCountingType != 0)
        ++sys.m_totalProcessNumber;
}

void CVirtualMachine::plcProcessStdClose()
{
    const int contour = ReadCurrentContourIndex(true);
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    // Comes first, so that the laser is off before the gas closes and the head rises.
    appendPLCStep(&CVirtualMachine::stepLaserOff, {int(LayerStageCut)}, tr("Laser Off"));
    if (!sys.m_noGasOffInProcess) {
        appendPLCStep(StepAlias::stepGasOff, {0}, tr("Gas Off"));
        appendPLCStep(StepAlias::stepCloseProtectGas, {}, tr("Close Protect Gas"));
    }
    // The no-lift setting holds for round tubes and for contours without a B move. Another tube
    // whose B axis moves is lifted all the same, also when its item lacks the property.
    const bool lift = !sys.m_noLiftInProcess ||
                      (!IsRoundTube(sys.m_startTubeType) && ItemFlag(contour, "IsBAxisMove", true));
    if (hard.m_zfConnectType == FollowerOnNetwork && lift) {
        appendPLCStep(StepAlias::stepZFMoveUp, {int(LayerStageCut), sys.m_hvtFollowSpeed}, tr("ZF Jog"));
        // In the frog style the lift is started but not waited for, so the sequence can reach its
        // resume step with the head still rising.
        if (!sys.m_enableFrogStyleLift)
            appendPLCStep(StepAlias::stepZFWaitMoveDone, {0}, tr("ZF Wait Move Done"));
    }
    // The call also records the reference for the offloader, so it has to be made at every contour
    // end, whether or not a part ends.
    if (recordContourEnd(contour)) {
        if (hard.m_offloadMode != 0)
            appendPLCStep(StepAlias::stepLayDownTubeOffloader, {}, tr("Lay Down Tube Offloader"));
        countFinishedPart();
    }
    appendPLCStep(&CVirtualMachine::stepSetOutput, {hard.m_followDoneControlOutput.port, false},
                  tr("Close Follow Done Control DO"));
    appendResumeFifo("plcProcessStdClose", ResumeAtOnce);
}

// The follower finds the surface and its position is kept for the planner's
// deformation probe (handed over by the resume-interpolation step) or an
// edge cut.
void CVirtualMachine::appendFindHeight(const CVMStep &p_follow, const char *p_builder)
{
    reportHaltContour(0);
    AddPLCStep(p_follow);
    // The position may be saved only after this wait; saved earlier, it would be that of a
    // follower still on its way to the surface.
    appendPLCStep(StepAlias::stepZFWaitFollowDone, {}, tr("Find Height ZF Follow Done"));
    appendPLCStep(StepAlias::stepZFSaveFollowPosition, {}, tr("Save Current Follow Position"));
    appendResumeFifo(p_builder, ResumeAtOnce);
}

void CVirtualMachine::plcProcessFindFollowPos()
{
    const QString description = tr("Find Height ZF Follow");
    // Only stage and speed are given here: the find uses the cut stage, where
    // plcProcessFindAdjustZPos passes ExplicitStage with a speed and a height of its own.
    appendFindHeight({&CVirtualMachine::stepZFFollow, {int(LayerStageCut), GetRawSysPara()->m_hvtFollowSpeed}, description},
                     "plcProcessFindFollowPos");
}

void CVirtualMachine::plcProcessFindAdjustZPos()
{
    const CSysPara &sys = *GetRawSysPara();
    const QString description = tr("Find Height ZF Follow");
    appendFindHeight({&CVirtualMachine::stepZFFollow,
                      {ExplicitStage, sys.m_seekCenterHvtDownSpeed, sys.m_seekCenterHvtFollowHeight}, description},
                     "plcProcessFindAdjustZPos");
}

void CVirtualMachine::plcProcessZMoveToSafePos()
{
    reportHaltContour(0);
    appendPLCStep(StepAlias::stepZFMoveToSafePos, {}, tr("ZF Move To Safe Pos"));
    // The signal correction below relies on this wait: it is to run with the head at rest in the
    // safe position.
    appendPLCStep(StepAlias::stepZFWaitMoveDone, {}, tr("ZF Wait Move Done"));
    if (GetRawSysPara()->m_enableSignalCorrection)
        appendPLCStep(StepAlias::stepZFCorrectSignal, {}, tr("ZF Correct Signal"));
    appendResumeFifo("plcProcessZMoveToSafePos", ResumeAtOnce);
}

void CVirtualMachine::plcProcessResumeInterp()
{
    reportHaltContour(0);
    appendPLCStep(&CVirtualMachine::stepResumeInterp, {}, tr("Resume Interp"));
    // Resumes with a threshold of 4000 in place of the -1 that the other sequences pass.
    appendResumeFifo("plcProcessResumeInterp", ResumeBelowFreeSpace);
}

void CVirtualMachine::plcProcessZeroTailModeStart()
{
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    const int straddle = hard.m_straddleChuckAction;
    if (straddle > 0) {
        // Taken before the group's steps run, as they may move the axes; the move step below
        // brings them back to it before the FIFO runs on.
        const CAxisCoord position = GetAxisCoord(true);
        AppendPLCGroupCommandSteps(straddle, true);
        appendPLCStep(StepAlias::stepExtendYAxisDistance, {}, tr("Extend Y Axis Distance Length"));
        appendPLCStep(StepAlias::stepAxisMoveToCoord,
                      {QVariant::fromValue(position), sys.m_returnJumpSpeed, sys.m_jumpAcc, true},
                      tr("Return Record Pos"));
        appendPLCStep(StepAlias::stepWaitAxisMoveDone);
    } else if ((GetCardStatusValue(0, AxisGoOriginStateIndex) & MiddleChuckReleaseBit) &&
               !(IsInputActive(hard.m_chucks[ChuckMiddle].loose.doneInput, true) &&
                 IsOutputActive(hard.m_chucks[ChuckMiddle].loose.output, false))) {
        // Reached only without a straddle action, with the release bit set and the chuck not yet
        // loose. It counts as loose when its done input and its loose output are both active; then
        // no chuck step is needed.
        appendPLCStep(&CVirtualMachine::stepChuckLoose, {int(ChuckMiddle)}, tr("Middle Chuck Loose"));
        appendPLCStep(&CVirtualMachine::stepWaitChuckLoose, {int(ChuckMiddle)}, tr("Wait Middle Chuck Loose Done"));
        appendPLCStep(&CVirtualMachine::stepDelay, {MiddleChuckReleaseDelayAtZeroTail});
    }
    // Pulses and flag are set while the sequence is built, before its steps run. The flag is what
    // later makes plcProcessStdEnd append the restore group.
    m_zeroTailPulses = GetAxisPulses(true);
    SetZeroTailModeStarted(true);
    appendResumeFifo("plcProcessZeroTailModeStart", ResumeAtOnce);
}

void CVirtualMachine::plcProcessStdEnd()
{
    const int contour = reportHaltContour(0);
    const CHardPara &hard = *GetHardPara();
    const CSysPara &sys = *GetRawSysPara();
    // One condition for both reasons, so a part end with m_countAtEnd set is still counted once.
    if (ItemFlag(contour, "IsPartsEnd", false) || sys.m_countAtEnd)
        countFinishedPart();
    // Any connected follower counts here, whereas the cut and the contour close ask for the one on
    // the network.
    const bool follower = hard.m_zfConnectType != 0;
    const bool waitForFollower = follower && !sys.m_enableFrogStyleLift;
    appendPLCStep(&CVirtualMachine::stepLaserOff, {int(LayerStageCut)}, tr("Laser Off"));
    appendPLCStep(StepAlias::stepSetPeakCurrent, {ExplicitStage}, tr("Set Peak Current"));
    appendPLCStep(StepAlias::stepGasOff, {}, tr("Gas Off"));
    appendPLCStep(StepAlias::stepCloseProtectGas, {}, tr("Close Protect Gas"));
    appendPLCStep(StepAlias::stepZFOpenSuppression, {0}, tr("ZF Open Suppression"));
    if (follower) {
        appendPLCStep(StepAlias::stepZFMoveToSafePos, {}, tr("ZF Move to Safe Position"));
        appendPLCStep(&CVirtualMachine::stepSetOutput, {hard.m_afterZfSafePositionOutput.port, false}, tr("Close DO"));
    }
    if (waitForFollower) {
        // Wait and signal correction go together, as the correction needs the head at rest; the
        // frog style leaves out both.
        appendPLCStep(StepAlias::stepZFWaitMoveDone, {}, tr("ZF Wait Move Done"));
        if (sys.m_enableSignalCorrection)
            appendPLCStep(StepAlias::stepZFCorrectSignal, {}, tr("ZF Correct Signal"));
    }
    // The chucks are restored only when the zero tail mode was started and a restore group is set;
    // 0 means none.
    if (IsZeroTailModeStarted() && hard.m_straddleChuckRestoreAction > 0)
        AppendPLCGroupCommandSteps(hard.m_straddleChuckRestoreAction, true);
    // recordContourEnd must stay on the left: behind the offload test it would be skipped on a
    // machine without an offloader, and the last cut's Y would not be recorded.
    if (recordContourEnd(contour) && hard.m_offloadMode != 0)
        appendPLCStep(StepAlias::stepLayDownTubeOffloader, {}, tr("Lay Down Tube Offloader"));
    appendPLCStep(&CVirtualMachine::stepSetOutput, {hard.m_followDoneControlOutput.port, false},
                  tr("Close Follow Done Control DO"));
    appendResumeFifo("plcProcessStdEnd", ResumeAtOnce);
}
