/*
 * Gives second names to step members of CVirtualMachine, as compile-time pointers of the callback
 * type a CVMStep takes. A builder puts such a constant into its step, and the step then calls the
 * member itself, so an alias holds no state and leaves no trace at run time. Each member must be
 * accessible from outside the class and convert to Step, or the build stops here.
 */
#pragma once

#include "vm/CVirtualMachine.h"

// The names under which the machine procedures and PLC sequences know the
// steps whose members are named otherwise here, each mapped to the one
// member with its behaviour.  A builder names such a step by its alias:
// CVMStep{StepAlias::stepGasOff, {}, tr("Gas Off")}.
//
// Two aliases are also members' names with another behaviour:
// StepAlias::stepAxisMoveTo moves one axis to a position (the member
// stepAxisMoveTo moves to a coordinate, StepAlias::stepAxisMoveToCoord), and
// StepAlias::stepSetPeakCurrent resets the current (the member
// stepSetPeakCurrent sets it, StepAlias::stepSetCutPeakCurrent).
//
// Steps whose names agree (stepAxisMoveRel, stepGasOn, stepChuckClamp, ...)
// have no row: the builders name the member itself.
namespace StepAlias {

using Step = CVMStep::Callback;

// Axes and the card.
inline constexpr Step stepAxisDistanceJog = &CVirtualMachine::stepAxisDistanceJogAll;
inline constexpr Step stepAxisMoveRelByCoord = &CVirtualMachine::stepAxisMoveRelCoord;
// The compiler cannot catch a mix-up of this alias with the member of the same name, since both
// fit Step. Inside a CVirtualMachine member the bare name finds the class's own member first, even
// after a using-directive, so keep the StepAlias:: prefix.
inline constexpr Step stepAxisMoveTo = &CVirtualMachine::stepAxisMoveAbs;
inline constexpr Step stepAxisMoveToCoord = &CVirtualMachine::stepAxisMoveTo;
inline constexpr Step stepAxisMoveToCoordEx = &CVirtualMachine::stepAxisMoveToGroup;
// Leads to a member separate from stepAxisMoveRel, which builders name directly, so a change made
// for one of these relative moves has to be checked against the other.
inline constexpr Step stepSingleAxisMoveRel = &CVirtualMachine::stepAxisMoveRelAlt;
inline constexpr Step stepYAxisStartSeekHead = &CVirtualMachine::stepAxisMoveRelDirect;
inline constexpr Step stepClearCardWarning = &CVirtualMachine::stepClearWarning;
inline constexpr Step stepExtendYAxisDistance = &CVirtualMachine::stepExtendYSoftLimit;

// The work frame.
inline constexpr Step stepSetProcessFrame = &CVirtualMachine::stepComputeProcessFrame;
inline constexpr Step stepSetDeterminationFrame = &CVirtualMachine::stepComputeProcessFrameAt;

// Outputs, chucks, holders, loading and offloading.
inline constexpr Step stepWaitAllHolderLiftUp = &CVirtualMachine::stepWaitAllHolderUp;
inline constexpr Step stepWaitAllHolderLayDown = &CVirtualMachine::stepWaitAllHolderDown;
inline constexpr Step stepOpenAfterLoadTubeOutput = &CVirtualMachine::stepAutoLoadDoneOutputOn;
inline constexpr Step stepCloseAfterLoadTubeOutput = &CVirtualMachine::stepAutoLoadDoneOutputOff;
inline constexpr Step stepOpenClearDust = &CVirtualMachine::stepClearDustOn;
inline constexpr Step stepCloseClearDust = &CVirtualMachine::stepClearDustOff;
// Not a plain on/off pair like the clear-dust rows: the open alias leads to a pulse member, the
// close alias to an off member.
inline constexpr Step stepOpenLoadTubeOutputs = &CVirtualMachine::stepLoadTubeOutputsPulse;
inline constexpr Step stepCloseLoadTubeOutputs = &CVirtualMachine::stepLoadTubeOutputsOff;
inline constexpr Step stepLayDownTubeOffloader = &CVirtualMachine::stepOffloaderDown;
// Easily confused with stepOpenAfterLoadTubeOutput above: that one leads to the auto-load member,
// this one to the basic-load member.
inline constexpr Step stepOpenDOAfterLoadTube = &CVirtualMachine::stepBasicLoadDoneOutput;
inline constexpr Step stepOpenDOAfterSeekHead = &CVirtualMachine::stepSeekTubeDoneOutput;
inline constexpr Step stepReleasePressTubeCylinders = &CVirtualMachine::stepReleasePressCylinders;
inline constexpr Step stepAfterSwitchNormalModeDone = &CVirtualMachine::stepNormalModeDoneOutput;
inline constexpr Step stepAfterSwitchTailModeDone = &CVirtualMachine::stepTailModeDoneOutput;

// Gas and laser.
inline constexpr Step stepGasOff = &CVirtualMachine::stepAllGasOff;
inline constexpr Step stepOpenProtectGas = &CVirtualMachine::stepSideProtectGasOn;
inline constexpr Step stepCloseProtectGas = &CVirtualMachine::stepSideProtectGasOff;
// Keep these two rows crossed as they are: lining the names up would still compile, and steps
// built to reset the current would then set it.
inline constexpr Step stepSetCutPeakCurrent = &CVirtualMachine::stepSetPeakCurrent;
inline constexpr Step stepSetPeakCurrent = &CVirtualMachine::stepResetPeakCurrent;

// The height follower.
inline constexpr Step stepZFPierceFollow = &CVirtualMachine::stepZFMoveRel;
inline constexpr Step stepZFLiftToHeight = &CVirtualMachine::stepZFLiftUp;
inline constexpr Step stepZFGradualMove = &CVirtualMachine::stepZFStageMove;
inline constexpr Step stepZFMoveUp = &CVirtualMachine::stepZFJog;
// The alias reads as a plain stop, yet its member is named for a lift to safe, so check that
// member before using this step where the head has to stay put. It is also not the member behind
// stepZFMoveToSafePos.
inline constexpr Step stepZFStop = &CVirtualMachine::stepZFLiftToSafe;
// From here on some ZF aliases lead to members with a plain Z prefix, so a search of the machine
// class for stepZF misses them.
inline constexpr Step stepZFMoveToSafePos = &CVirtualMachine::stepZMoveToSafePosition;
inline constexpr Step stepZFWaitFollowDone = &CVirtualMachine::stepZFWaitFollow;
inline constexpr Step stepZFWaitMoveDone = &CVirtualMachine::stepZWaitMoveDone;
// Leads to the lift's wait, although stepZFPierceFollow leads to a relative move, so a change to
// stepZWaitLiftDone reaches the steps built from this alias too.
inline constexpr Step stepZFWaitPierceFollowDone = &CVirtualMachine::stepZWaitLiftDone;
inline constexpr Step stepZFWaitGoOriginDone = &CVirtualMachine::stepZWaitOriginDone;
inline constexpr Step stepZFSaveFollowPosition = &CVirtualMachine::stepZFSavePosition;
inline constexpr Step stepStoreFollowerHeight = &CVirtualMachine::stepZFSaveDepth;
inline constexpr Step stepZFSetRealTimeMonitor = &CVirtualMachine::stepZFRealTimeMonitor;
inline constexpr Step stepZFSetCurveSampling = &CVirtualMachine::stepZFCurveSampling;
inline constexpr Step stepZFFollowForSeek = &CVirtualMachine::stepZFEdgeSeek;
inline constexpr Step stepZFOpenSuppression = &CVirtualMachine::stepZFVibrationRestrain;
inline constexpr Step stepZFUpdateStatus = &CVirtualMachine::stepZFRefreshStatus;
inline constexpr Step stepZFUpdateParams = &CVirtualMachine::stepZFRefreshParams;
inline constexpr Step stepZFStartCalibration = &CVirtualMachine::stepZFCalibrate;
inline constexpr Step stepZFWaitCalibrationDone = &CVirtualMachine::stepZFWaitCalibration;
inline constexpr Step stepZFCorrectSignal = &CVirtualMachine::stepZFSignalCorrection;
inline constexpr Step stepZFSetSignalCompensation = &CVirtualMachine::stepZFSignalCompensation;
inline constexpr Step stepWriteZFFirmware = &CVirtualMachine::stepWriteFollowerFirmware;
inline constexpr Step stepZFGoOrigin = &CVirtualMachine::stepZGoOrigin;

// The process flow.
inline constexpr Step stepStartFifoManu = &CVirtualMachine::stepStartFifoRun;
// The alias speaks of FIFO motion, the member of stopping the process, so read the member before
// using this step for motion alone.
inline constexpr Step stepStopFifoMotion = &CVirtualMachine::stepProcessStop;
inline constexpr Step stepStartSeekWeldSeam = &CVirtualMachine::stepStartWeldSeamSeek;
inline constexpr Step stepWaitWeldSeamSeekDone = &CVirtualMachine::stepWaitWeldSeamResult;
inline constexpr Step stepAllProcessDone = &CVirtualMachine::stepEmitAllProcessDone;
inline constexpr Step stepSeekTubeHeadDone = &CVirtualMachine::stepEmitSeekHeadDone;
inline constexpr Step stepWaitTubeAtBlock = &CVirtualMachine::stepWaitFeedStopSensor;

// Centre and tube-head seeking.
inline constexpr Step stepSaveSeekCenterLog = &CVirtualMachine::stepWriteSeekCenterLog;
inline constexpr Step stepYAxisSeekHeadDone = &CVirtualMachine::stepSaveSeekHead;
inline constexpr Step stepYAxisMoveToHeadOffset = &CVirtualMachine::stepMoveToTubeHead;

// Sensors, homing, soft limits, double drives and the card.
inline constexpr Step stepLoadTubeMoveToSensor = &CVirtualMachine::stepMoveUntilSensor;
// The alias says wait, but the member is named for stopping at the sensor, so do not take it for a
// passive wait.
inline constexpr Step stepLoadTubeWaitSensor = &CVirtualMachine::stepStopAtSensor;
inline constexpr Step stepAxisGoOrigin = &CVirtualMachine::stepGoOrigin;
inline constexpr Step stepWaitAxisMoveDone = &CVirtualMachine::stepWaitMotionDone;
inline constexpr Step stepZeroAxisPositions = &CVirtualMachine::stepResetCardAxes;
inline constexpr Step stepEnableSoftLimit = &CVirtualMachine::stepSoftLimitOn;
inline constexpr Step stepDisableSoftLimit = &CVirtualMachine::stepSoftLimitOff;
inline constexpr Step stepWriteSoftLimits = &CVirtualMachine::stepSetSoftLimits;
inline constexpr Step stepEnableY1Y2DoubleDriver = &CVirtualMachine::stepYDoubleDriverOn;
inline constexpr Step stepDisableY1Y2DoubleDriver = &CVirtualMachine::stepYDoubleDriverOff;
inline constexpr Step stepEnableBDoubleDriver = &CVirtualMachine::stepBDoubleDriverOn;
inline constexpr Step stepDisableBDoubleDriver = &CVirtualMachine::stepBDoubleDriverOff;
inline constexpr Step stepCardCommand6 = &CVirtualMachine::stepSendCardCommand6;

// The focus axis.
inline constexpr Step stepAFUpdateParams = &CVirtualMachine::stepAFRefreshParams;
inline constexpr Step stepAFMoveToFocusPos = &CVirtualMachine::stepAFMoveToFocus;
// The focus axis has a move wait of its own; stepZFWaitMoveDone leads to stepZWaitMoveDone
// instead.
inline constexpr Step stepAFWaitFocusPosDone = &CVirtualMachine::stepAFWaitMoveDone;

} // namespace StepAlias
