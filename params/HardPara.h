#pragma once

#include "params/IOInfo.h"

#include <QString>

// The settings of one machine axis.  Slots follow AxisNames; slot 10 is the
// axis of the auto-focus head.
struct CAxisPara
{
    int axisType = 0; // 0 normal, 1 disabled
    int axisIndex = 0;
    bool doubleDriver = false;
    bool encoderReversed = false;
    int limitType = 0; // 0 normal on, 1 normal off
    int homeType = 0;
    bool goOriginUseZSignal = false;
    int goOriginSampleSignal = 0; // 0 home, 1 limit, 2 none
    int goOriginDirection = 0;    // 0 negative, 1 positive
    double goOriginFastSpeed = 0.0;
    double goOriginSlowSpeed = 0.0;
    double goOriginOffset = 0.0;
    QString pulseEquivalentText; // linear axes: "pulses, distance"
    double pulsesPerUnit = 0.0;  // derived from the text; rotary axes store it directly
    double maxLength = 0.0;
    double startPosition = 0.0; // derived: 0, or -maxLength when homing positive
    CIOInfo enableLowBitOutput;
    CIOInfo enableHighBitOutput;
    CIOInfo enableCheckInput;
};

enum {
    AxisSlotX = 0,
    AxisSlotY1 = 1,
    AxisSlotB2ZV = 2,
    AxisSlotB1 = 3,
    AxisSlotB3 = 4,
    AxisSlotY2 = 5,
    AxisSlotY3 = 6,
    AxisSlotExtU = 7,
    AxisSlotExtV = 8,
    AxisSlotExtW = 9,
    AxisSlotAutoFocus = 10,
    AxisSlotCount = 11
};

enum { GasSlotCount = 6, ValveCount = 3, ValveOutputCount = 6 };
enum { IndicatorRowCount = 4, CustomListRowCount = 20 };
// Input warnings in InputWarningNames order; the first three have no parameter.
enum { InputWarningCount = 12 };
enum { HolderCount = 4, OffloaderCount = 3, PressCylinderCount = 3 };
enum { LoadTubeOutputCount = 2, LoadTubeSensorCount = 3 };

// Chuck slots in ChuckNames order: the three chucks, then the two clutches.
enum {
    ChuckMain = 0,
    ChuckMiddle = 1,
    ChuckTail = 2,
    ChuckAuxClutch = 3,
    ChuckFlipClutch = 4,
    ChuckCount = 5
};

inline bool IsChuckIndex(int p_chuck)
{
    return p_chuck >= 0 && p_chuck < ChuckCount;
}

inline bool IsHolderIndex(int p_holder)
{
    return p_holder >= 0 && p_holder < HolderCount;
}

// A tube holder: its positions and the outputs and confirmation inputs of
// lifting it up and laying it down.
struct CHolderPara
{
    double autoDownPosition = 0.0;
    double warningPosition = 0.0;
    double autoUpPosition = 0.0;
    double installPosition = 0.0;
    CIOInfo liftUpOutput;
    CIOInfo liftUpDoneInput;
    CIOInfo layDownOutput;
    CIOInfo layDownDoneInput;
};

// One action of a chuck or clutch, clamp or loose: its output, its done input
// and the wait after it (chucks only; the clutches have no such parameter).
struct CChuckAction
{
    CIOInfo output;
    CIOInfo doneInput;
    int delayAfter = 0;
};

struct CChuckPara
{
    CChuckAction clamp;
    CChuckAction loose;
};

// A press tube gas cylinder: its output and the feed axis position beyond
// which it must be closed.
struct CPressCylinder
{
    CIOInfo output;
    double safePosition = 0.0;
};

// Analog output of a proportional valve.
struct CValveOutput
{
    int daIndex = 0;
    double maxPressure = 0.0;
};

// Rows of the five I/O tables, parsed from their table texts.
struct IndicatorRow
{
    int type = -1;
    int port = 0;
    int logic = 0;
    bool alwaysOn = false;
    bool enableTwinkle = false;
    int onTime = 0;
    int offTime = 0;
};

struct CustomDORow
{
    QString description;
    int port = 0;
    int logic = 0;
    bool selfLock = false;
};

struct CustomActionRow
{
    int action = 0;
    int port = 0;
    int logic = 0;
};

struct CustomWarningRow
{
    QString text;
    int port = 0;
    int type = 0;
};

struct CustomInfoRow
{
    QString text;
    int port = 0;
};

// "Machine.Machine Type", in the order of its option names (MachineTypeNames).
enum MachineType : int {
    MachineOneChuck = 0,
    MachineTwoChuck = 1,
    MachineThreeChuckCutterMove = 2,
    MachineOneChuckThreeAxesAutoFeed = 3,
    MachineOneChuckSixAxes = 4,
    MachineTwoChuckMiddleChuckMove = 5,
    MachineThreeChuckMiddleChuckMove = 6,
};

// The live machine values other than those of CSysPara: axes, machine type,
// follower, devices, inputs and outputs, gases and valves, the I/O tables,
// holders, chucks and clutches, feeding and loading.
// One global instance (g_hardPara) whose members never move.
struct CHardPara
{
    bool m_enableVirtualMode = false;
    bool m_askGoOriginAtStart = false;
    bool m_enableReconnectAllGoOrigin = false;
    int m_fifoWarnThresholdNum = 30;
    bool m_enableMessageLog = false;
    bool m_enableModbusInterface = false;
    int m_modbusInterfacePort = 9002;
    bool m_advancedJoystickNeedFn = false;
    bool m_chuckJoystickNeedFn = false;
    int m_machineType = MachineOneChuck; // a MachineType
    bool m_enableAdvancedFifoMode = false;
    int m_interpCycle = 0;
    int m_maxPulseNumPerCycle = 0;
    int m_zfConnectType = 0;
    int m_zfModel = 0;
    int m_curveInterpMergeCount = 0;
    CIOInfo m_motionCardCurveOutput;
    CIOInfo m_followDoneControlOutput;
    int m_curveForwardTime = 0;
    int m_curveFollowDelayTime = 0;
    int m_curveFollowMode = 0;
    int m_curveFollowChangeTime = 0;
    int m_edgeFollowSignalTime = 0;
    bool m_enablePRXControl = false;

    CAxisPara m_axes[AxisSlotCount];

    bool m_useDoubleGoOriginMode = false;
    bool m_enableDoubleDriverAlarm = false;
    double m_doubleDriverTolerance = 0.0;
    int m_doubleDriverToleranceTime = 0;
    bool m_enableEncoder4Multiplier = false;
    bool m_markPointEnableX = false;
    bool m_markPointEnableY = false;
    bool m_markPointEnableB = false;
    bool m_returnHomeEnableX = false;
    bool m_returnHomeEnableY = false;
    bool m_returnHomeEnableB = false;
    bool m_xyManualJogChange = false;
    bool m_xManualJogReverse = false;
    bool m_yManualJogReverse = false;
    double m_seekCenterXOffset = 0.0;
    double m_seekCenterZOffset = 0.0;
    int m_zPositiveLimitMapping = 0;
    int m_zNegativeLimitMapping = 0;
    int m_zOriginMapping = 0;
    int m_aPositiveLimitMapping = 0;
    int m_aNegativeLimitMapping = 0;
    bool m_enableShortTail = false;
    double m_shortTailYExtraDistance = 0.0;
    double m_shortTailTriggerYPosition = 0.0;
    double m_shortTailOpenMaxPosition = 0.0;

    int m_straddleChuckAction = 0;
    int m_straddleChuckRestoreAction = 0;

    int m_afConnectType = 0;
    bool m_enableAdvancedAfSerialPort = false;
    bool m_afReverseDirection = false;
    double m_afMinPosition = 0.0;
    double m_afMaxPosition = 0.0;
    double m_afMoveAcc = 0.0;
    int m_extendCardConnectType = 0;
    int m_extendCardModel = 0;
    int m_laserConnectType = 0;
    int m_laserModel = 0;
    CIOInfo m_laserGateOutput;
    CIOInfo m_laserOutput;
    CIOInfo m_redLightOutput;
    int m_daIndex = 0;
    int m_daRange = 0;
    bool m_daDefaultEnable = false;
    int m_serialPort = 0;

    // Gas outputs in GasNames order, then the proportional valves.
    CIOInfo m_gasOutputs[GasSlotCount];
    CIOInfo m_sideProtectGasOutput;
    CIOInfo m_valvePowerOutputs[ValveCount];
    CValveOutput m_valveOutputs[ValveOutputCount];
    int m_valveDaRange = 0;

    CIOInfo m_inputWarnings[InputWarningCount];
    int m_gasWarnDetectionDelay = 0;
    CIOInfo m_selfLubricateOutput;
    int m_selfLubricateInterval = 0;
    CIOInfo m_systemStartAutoOpenOutput;
    CIOInfo m_afterProcessDoneOutput;
    CIOInfo m_afterZfSafePositionOutput;

    CHolderPara m_holders[HolderCount];
    CIOInfo m_holderMainValveOutput;
    bool m_allowHolderAutoLiftUp = false;
    CIOInfo m_allowHolderLiftUpInput;
    CChuckPara m_chucks[ChuckCount];

    // Offloading and feeding.
    int m_offloadMode = 0;
    double m_offloaderLiftUpYLength = 0.0;
    int m_beforeOffloaderLayDownDelay = 0;
    CIOInfo m_offloaderOutputs[OffloaderCount];
    bool m_enableLoopFeed = false;
    bool m_enableReturnRotateCenterB = false;
    double m_returnRotateCenterBDeviationAngle = 0.0;
    bool m_enableAuxClutchAtProcessStart = false;
    CIOInfo m_dustExtractionOutput;
    bool m_enableAdvancedDynamicFeed = false;
    double m_advancedDynamicFeedMinLength = 0.0;
    bool m_enableEachPullCenter = false;
    double m_auxiliaryClampOffset = 0.0;
    double m_y1FeedTubeOffset = 0.0;
    double m_y1CutStartPosition = 0.0;
    double m_y1CutEndPosition = 0.0;
    double m_y1FeedTubeMaxSpeed = 0.0;
    double m_y1FeedTubeMaxAcc = 0.0;
    double m_y2NormalModeDockPosition = 0.0;
    double m_y2TailModeDockPosition = 0.0;
    double m_y1Y2OriginDistance = 0.0;
    double m_y3CutStartPosition = 0.0;
    double m_y3CutEndPosition = 0.0;
    double m_y1Y3OriginDistance = 0.0;
    bool m_enableY3DockInNormalMode = false;
    double m_y3DockPositionInNormalMode = 0.0;
    bool m_enableXAvoid = false;
    double m_xAvoidPosition = 0.0;
    double m_xCutPosition = 0.0;
    bool m_enableTubeFlipSideAction = false;
    bool m_enableTubeFlipClutchAssistFeed = false;
    bool m_enableCircleTubeFlipSideAction = false;
    double m_tubeFlipClutchDistanceCutHead = 0.0;
    CIOInfo m_afterNormalModeOutput;
    CIOInfo m_afterTailModeOutput;
    // The two rules that close the press tube gas cylinders.
    bool m_closePressTubeGasOnMainChuckClamp = false;
    bool m_closePressTubeGasOutsideSafePosition = false;
    CPressCylinder m_pressCylinders[PressCylinderCount];
    CIOInfo m_clearDustOutput;

    // Loading.
    CIOInfo m_loadTubeOutputs[LoadTubeOutputCount];
    CIOInfo m_loadTubeSensors[LoadTubeSensorCount];
    CIOInfo m_blockTubeSensor;
    CIOInfo m_cutHeadCheckInput;
    bool m_enableAutoLoadAndFeedTube = false;
    CIOInfo m_afterAutoLoadTubeDoneOutput;
    bool m_feedAxisReturnDockBeforeFeed = false;
    double m_feedAxisDockPositionBeforeFeed = 0.0;
    double m_feedTubeSpeed = 0.0;
    double m_returnDockPositionSpeed = 0.0;
    double m_afterFeedTubeMoveBackDistance = 0.0;
    CIOInfo m_feedTubeStopSensor;
    double m_standardBlockTubePosition = 0.0;
    double m_blockTubeToStandardYDistance = 0.0;
    double m_blockTubeMoveSpeed = 0.0;
    double m_afterBlockTubeMoveBackDistance = 0.0;
    int m_noTubeCheckSensorTypes[LoadTubeSensorCount] = {};
    int m_processDoneCheckSensorTypes[LoadTubeSensorCount] = {};
    double m_slagRemoveSyncPosition = 0.0;
    double m_slagRemoveDockPosition = 0.0;
    double m_slagRemoveReturnDockSpeed = 0.0;
    int m_beforeYMoveDelay = 0;
    double m_loadTubeYBasicPosition = 0.0;
    int m_afterYMoveDelay = 0;
    CIOInfo m_afterLoadTubeDoneOutput;
    CIOInfo m_loadTubeCheckSensor;
    double m_loadTubeYFinalPosition = 0.0;

    // The I/O tables as stored text and as parsed rows.
    QString m_indicatorText;
    QString m_customDOText;
    QString m_customActionText;
    QString m_customWarningText;
    QString m_customInfoText;
    IndicatorRow m_indicatorRows[IndicatorRowCount];
    CustomDORow m_customDORows[CustomListRowCount];
    CustomActionRow m_customActionRows[CustomListRowCount];
    CustomWarningRow m_customWarningRows[CustomListRowCount];
    CustomInfoRow m_customInfoRows[CustomListRowCount];
    // The description columns of three tables are option records: their
    // value is an index, kept apart from the rows' description texts.
    int m_warningInfoColumn = 0;
    int m_customDIInfoColumn = 0;
    int m_customDODescColumn = 0;
    bool m_enableOnlyWarnDuringProcess = false;

    // Per-axis values the machine stores while it runs; set to the largest
    // int and to -1 when the index is built.
    int m_axisCheckHigh[AxisSlotCount] = {};
    int m_axisCheckLow[AxisSlotCount] = {};
};
