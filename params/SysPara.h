#pragma once

#include "params/HardPara.h"
#include "params/IOInfo.h"
#include "params/PLCDataInfo.h"

#include <QList>
#include <QString>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

// A PLC process point: its step list as stored text and as parsed steps.
struct CPLCSequence
{
    QString text;
    QList<CPLCDataInfo> steps;
};

// Speed and acceleration of one motion limit with the jerk derived from them.
struct CAxisLimit
{
    double speed = 0.0;
    double acc = 0.0;
    double jerk = 0.0;
};

// The motion limits of one axis: the first pair for jumps, the second for
// marking (only the B axis has parameters for it).
struct CAxisLimitRecord
{
    CAxisLimit first;
    CAxisLimit second;
};

// One pass of the centre seeking.
struct SeekCenterResult
{
    double MinX = 0.0;
    double MinZ = 0.0;
    double MaxX = 0.0;
    double MaxZ = 0.0;
    double CenterX = 0.0;
    double CenterY = 0.0;
    double CenterZ = 0.0;
    double CenterB = 0.0;
    double TubeWidth = 0.0;
    double SearchDistance = 0.0;
};

// The centre commands' view of one seek pass: its found centre is the edge
// measurement's origin, the tube width found its result (valid above 0) and
// the search distance its limit.
struct EdgeSeekRecordView
{
    double &originX;
    double &originY;
    double &originZ;
    double &originB; // degrees
    double &seekResult;
    double &seekLimit;
};

inline EdgeSeekRecordView EdgeSeekView(SeekCenterResult &p_pass)
{
    return {p_pass.CenterX,   p_pass.CenterY,   p_pass.CenterZ,
            p_pass.CenterB,   p_pass.TubeWidth, p_pass.SearchDistance};
}

// The flattening of a face: the X jog either side of the centre, the two
// surface points probed there and the angle between them (degrees).
struct FlatteningValues
{
    double jogStep = 0.0;
    double x1 = 0.0;
    double x2 = 0.0;
    double z1 = 0.0;
    double z2 = 0.0;
    double rotateAngle = 0.0;
};

enum { AxisLimitX = 0, AxisLimitY = 1, AxisLimitZ = 2, AxisLimitB = 3, AxisLimitCount = 4 };
enum { PLCProcessPointCount = 4, PortNameCount = 16, SeekCenterResultCount = 4 };
enum { JoystickIdCount = 5, EdgeSeekRecordCount = 2 };

// The tube of one member of the stair railing: its material (circle or
// rectangle tube) and the sizes of both forms; the thickness serves both.
struct CRailingMember
{
    int material = 0;
    double tubeThickness = 0.0;
    double circleRadius = 0.0;
    double rectWidth = 0.0;
    double rectHeight = 0.0;
    double chamferRadius = 0.0;
};

enum {
    RailingCrosspiece = 0,
    RailingColumn = 1,
    RailingMontant = 2,
    RailingSurfacePipe = 3,
    RailingMemberCount = 4
};

// The machine values of the later part of the machine block: software and
// unit choices and the weld seam seek.
struct CSysParaExt
{
    int m_softwareLanguage = 0;
    int m_themeColor = 0;
    double m_contourMoveStepLength = 0.0;
    int m_speedUnit = 0;
    int m_angleSpeedUnit = 0;
    int m_accelerationUnit = 0;
    int m_anglePulseEquivalentUnit = 0;

    bool m_enableSeekWeldSeam = false;
    int m_seekWeldSeamAxisId = 0;
    double m_seekWeldSeamAxisSpeed = 0.0;
    double m_seekWeldSeamAxisAcc = 0.0;
    double m_seekWeldSeamReturnLength = 0.0;
    bool m_seekWeldSeamSecondCheck = false;
    double m_seekWeldSeamSecondCheckSpeed = 0.0;
    int m_seekWeldSeamCheckTimeout = 0;
    int m_seekWeldSeamTimeProcessMode = 0;
    CIOInfo m_weldSeamCheckInput;
    CIOInfo m_afterSeekDoneOutput;
    CIOInfo m_seekErrorOutput;
};

extern CHardPara g_hardPara;

// The tube-head seek's result when no head was found: the largest double.
constexpr double NoTubeHeadPosition = std::numeric_limits<double>::max();

// The values of the live machine block: the Manual values, the software,
// unit and weld seam values of the machine table, the PLC texts with their
// parsed steps, the derived jerks and the run-time state that other
// subsystems share.  Copyable: a test keeps the whole block and puts it back
// in one assignment.
struct CSysParaValues
{
    // Manual values.
    bool m_fastMode = false;
    bool m_stepMove = false;
    double m_stepLength = 0.0;
    double m_jogSpeed = 0.0;
    double m_rotateStepAngle = 0.0;
    double m_rotateSpeed = 0.0;
    double m_hvtJogSpeed = 0.0;
    double m_hvtFollowSpeed = 0.0;
    double m_manualFollowHeight = 0.0;
    int m_manualLaserPwm = 0;
    int m_manualLaserFreq = 0;
    int m_manualLaserCurrent = 0;
    double m_manualGasPressure = 0.0;
    int m_manualGasType = 0;
    bool m_onlyProcessSelectGraphics = false;
    bool m_autoLaserGate = false;
    int m_finishedReturnPoint = 0;
    double m_forwardBackLength = 0.0;
    double m_forwardBackSpeed = 0.0;
    double m_jumpSpeed = 0.0;
    double m_jumpAcc = 0.0;
    double m_returnJumpSpeed = 0.0;
    double m_returnJumpAcc = 0.0;
    double m_axisBReturnJumpSpeed = 0.0;
    double m_axisBReturnJumpAcc = 0.0;
    double m_cutAcc = 0.0;
    bool m_enableCurveSmooth = false;
    double m_curveSmoothPrecision = 0.0;
    double m_edgeCutGuideLineLength = 0.0;
    int m_rotationLimitTurns = 0;
    int m_autoFeedingProcess = 0;
    int m_autoCuttingProcess = 0;
    int m_contourMoveDirection = 0;
    int m_rotaryMoveDirection = 0;
    double m_contourMoveDistance = 0.0;
    int m_sortType = 0;
    bool m_autoSortBySurface = false;

    // General process settings.
    int m_gasDelay = 0;
    int m_initialGasDelay = 0;
    int m_switchGasDelay = 0;
    int m_coolPointDelay = 0;
    bool m_noGasOffInProcess = false;
    bool m_enableFrogStyleLift = false;
    bool m_noLiftInProcess = false;
    int m_thinPlatesVibrationRestrainFactor = 0;
    double m_safePosition = 0.0;
    bool m_enableSignalCorrection = false;
    int m_signalCorrectionInterval = 0;
    bool m_enableDynamicAdjust = false;
    bool m_dynamicAdjustFromFirstPoint = false;
    double m_dynamicAdjustSpacing = 0.0;
    bool m_enableAutoCutTubeHead = false;
    double m_autoCutTubeHeadStartPosition = 0.0;
    double m_autoCutTubeHeadRotateAngle = 0.0;
    double m_axisBRecordPulse = 0.0;
    bool m_enableGraphSizeCheck = false;

    // Machine process options.
    int m_yAxisCoordinateMode = 0;
    bool m_enableSoftLimit = false;
    bool m_enableRotateSoftLimit = false;
    bool m_autoClampMidChuckBeforeProcess = false;
    bool m_finishedReturnBAbsoluteAngle = false;
    bool m_autoLooseMidChuckAfterProcess = false;
    double m_autoFeedSingleTubeLength = 0.0;
    bool m_continueAndRePuncture = false;
    double m_flyCutOpenLaserCompensate = 0.0;
    double m_flyCutCloseLaserCompensate = 0.0;

    // Drawing and contour tools.
    int m_guideLineType = 0;
    double m_guideLineAngle = 0.0;
    double m_guideLineLength = 0.0;
    bool m_guideLineOnlySelected = false;
    bool m_guideLineOnlyClosed = false;
    double m_microLinkLength = 0.0;
    double m_gapLength = 0.0;
    double m_offsetLength = 0.0;
    int m_offsetType = 0;
    bool m_aloneEdgesCombinedSingleLead = false;
    bool m_onlyMergedKnifePaths = false;
    int m_flyCutStartPosition = 0;
    double m_allowableDeviationDistance = 0.0;
    double m_smoothConnectionMaxDistance = 0.0;
    int m_arrayTotalNumber = 0;
    int m_arrayType = 0;
    double m_arrayOffsetDistance = 0.0;
    bool m_replaceOnlySelected = false;
    int m_replaceGraphType = 0;
    double m_replaceMaxRadius = 0.0;
    double m_yAxisLeftSideDistance = 0.0;
    int m_cutDownRotateAxis = 0;
    double m_cutDownRotateAngle = 0.0;
    double m_filletRadius = 0.0;

    // Opening a part file and the standard tube shapes of a new part; rows of one
    // shape that show the same size share its member.
    int m_stretchDirection = 0;
    int m_profileTubeType = 0;
    // The section of a new standard part (0 round, 1 rectangular, 3 L, 4 U,
    // 5 H, 6 obround), set by the new-part dialog, the part library (0 or 1)
    // and the remote request that creates a project; no catalogue row.
    int m_newPartProfile = 0;
    // The end style of the part chosen in the part library (0 square ends,
    // 1 and 2 oblique, 3 and 4 curved, 5 to 7 a hole, 8 a V-groove), set by
    // that dialog and read by the hub that builds the part; no catalogue row.
    int m_libraryEndStyle = 0;
    // The drawing chosen on the new-part dialog's drawing page; no catalogue row.
    QString m_newPartDxfPath;
    bool m_showRawGraph = false;
    double m_shapeTubeThickness = 0.0;
    double m_shapeCircleRadius = 0.0;
    double m_shapeRectWidth = 0.0;
    double m_shapeRectHeight = 0.0;
    double m_shapeRectChamferRadius = 0.0;
    double m_shapeObroundWidth = 0.0;
    double m_shapeObroundHeight = 0.0;
    double m_profileOneDimensionA = 0.0;
    double m_profileOneDimensionB = 0.0;
    double m_profileOneDimensionC = 0.0;
    double m_profileOneDimensionD = 0.0;
    double m_profileOneChamferRadius = 0.0;
    double m_profileTwoDimensionA = 0.0;
    double m_profileTwoDimensionB = 0.0;
    double m_profileTwoDimensionC = 0.0;
    double m_profileTwoDimensionD = 0.0;
    double m_profileTwoDimensionE = 0.0;
    double m_profileTwoDimensionF = 0.0;
    double m_profileTwoChamferRadius1 = 0.0;
    double m_profileTwoChamferRadius2 = 0.0;
    double m_profileThreeDimensionA = 0.0;
    double m_profileThreeDimensionB = 0.0;
    double m_profileThreeDimensionC = 0.0;
    double m_profileThreeDimensionD = 0.0;
    double m_profileThreeChamferRadius = 0.0;
    double m_sidePartLength = 0.0;
    double m_sideLeftInclination = 0.0;
    double m_sideRightInclination = 0.0;

    // Standard contours added to a tube.
    int m_trajectoryTestShape = 0;
    double m_contourCircleRadius = 0.0;
    double m_contourOriginPosition = 0.0;
    int m_contourTrajectoryDirection = 0;
    double m_contourCircleTubeRadius = 0.0;
    double m_contourRectWidth = 0.0;
    double m_contourRectHeight = 0.0;
    double m_contourRectChamferRadius = 0.0;
    double m_contourRotateAngle = 0.0;
    double m_contourObroundWidth = 0.0;
    double m_contourObroundHeight = 0.0;
    double m_contourEllipseMajorRadius = 0.0;
    double m_contourEllipseMinorRadius = 0.0;
    double m_contourVgrooveWidth = 0.0;
    double m_contourVgrooveHeight = 0.0;
    double m_contourReleaseVgrooveHeight = 0.0;
    double m_contourReleaseVgrooveWidth = 0.0;
    double m_contourReleaseVgrooveChamferRadius = 0.0;
    double m_contourReleaseVgrooveGap = 0.0;
    double m_contourReleaseVgrooveOverallWidth = 0.0;
    double m_contourReleaseVgrooveAngle = 0.0;
    double m_contourReleaseVgrooveThickness = 0.0;
    QString m_contourDxfFilePath;
    int m_contourShapeZoomType = 0;
    double m_contourShapeFixedLength = 0.0;

    // Hole, position, array and wrap of an added contour.
    bool m_contourHoleThrough = false;
    double m_contourHoleDepth = 0.0;
    double m_contourHoleRotateAroundY = 0.0;
    double m_contourHoleRotateAroundX = 0.0;
    double m_contourHoleReverseOffset = 0.0;
    double m_contourYLeftDistance = 0.0;
    double m_contourXRotateAngle = 0.0;
    bool m_enableContourArray = false;
    int m_contourArrayBNumber = 0;
    double m_contourArrayBOffsetAngle = 0.0;
    int m_contourArrayYNumber = 0;
    double m_contourArrayYOffset = 0.0;
    int m_contourAddSideIndex = 0;
    double m_contourXCenterDistance = 0.0;
    int m_contourArrayXNumber = 0;
    double m_contourArrayXOffset = 0.0;
    QString m_contourWrapDxfFilePath;
    double m_contourWrapYLeftDistance = 0.0;
    double m_contourWrapXCenterDistance = 0.0;

    // Tube flattening.
    double m_flattenHvtDownSpeed = 0.0;
    double m_flattenHvtFollowSpeed = 0.0;
    double m_flattenHvtFollowHeight = 0.0;
    double m_flattenHvtSafeUpHeight = 0.0;
    double m_adjustFlatXDistance = 0.0;
    double m_adjustFlatJudgeTolerance = 0.0;
    int m_flattenMaxRotateTime = 0;
    double m_flattenRotateSpeed = 0.0;
    int m_rotateAxisMode = 0;

    // Centre and edge seeking.
    bool m_seekCenterFastMode = false;
    double m_seekCenterHvtDownSpeed = 0.0;
    double m_seekCenterHvtFollowSpeed = 0.0;
    double m_seekCenterHvtFollowHeight = 0.0;
    int m_seekCenterHvtMoveOutCheckTime = 0;
    double m_seekCenterHvtMoveOutTolerance = 0.0;
    double m_seekCenterHvtSafeUpHeight = 0.0;
    double m_seekCenterDeltaX = 0.0;
    double m_seekCenterDeltaZ = 0.0;
    bool m_enableFixedYStartPos = false;
    double m_yStartPosition = 0.0;
    double m_seekCenterXFastSpeed = 0.0;
    double m_seekCenterXSlowSpeed = 0.0;
    int m_seekCenterMaxRotateTime = 0;
    double m_seekCenterRotateSpeed = 0.0;
    int m_seekEdgeMaxTime = 0;
    bool m_enableSingleSidedCenter = false;
    double m_singleSidedCenterDeviationA = 0.0;
    double m_singleSidedCenterDeviationB = 0.0;
    double m_singleSidedCenterDeviationC = 0.0;
    double m_singleSidedCenterDeviationD = 0.0;

    // Tube-head seeking.
    bool m_autoSeekTubeHead = false;
    int m_seekTubeHeadDirection = 0;
    double m_seekTubeHeadOffset = 0.0;
    double m_seekHeadHvtDownSpeed = 0.0;
    double m_seekHeadHvtFollowSpeed = 0.0;
    double m_seekHeadHvtFollowHeight = 0.0;
    int m_seekHeadHvtMoveOutCheckTime = 0;
    double m_seekHeadHvtMoveOutTolerance = 0.0;
    double m_seekHeadHvtSafeUpHeight = 0.0;
    double m_seekHeadYMoveSpeed = 0.0;
    double m_seekHeadYMaxLength = 0.0;
    int m_seekHeadDonePort = 0;
    int m_seekHeadDoneOutputDelay = 0;
    bool m_seekHeadDoneAutoClose = false;

    // Rotate centre, mechanical centre and their calibration results.
    bool m_enableStandardRotateCenter = false;
    double m_standardOriginX = 0.0;
    bool m_moveXToStandardCenterAfterGoOrigin = false;
    double m_standardOriginB = 0.0;
    bool m_moveBToStandardCenterAfterGoOrigin = false;
    bool m_enableDynamicOriginB = false;
    bool m_enableTailModeRotateCenter = false;
    double m_tailModeStandardOriginX = 0.0;
    double m_tailModeStandardOriginB = 0.0;
    bool m_tailModeEnableFixedYStartPos = false;
    double m_tailModeYStartPosition = 0.0;
    double m_standardOriginZ = 0.0;
    double m_standardRotateCenterX = 0.0;
    double m_standardRotateCenterZ = 0.0;
    double m_standardRectTubeWidth = 0.0;
    double m_standardRectTubeHeight = 0.0;
    double m_mechCenterX = 0.0;
    double m_levelFaceB = 0.0;
    double m_biasCompensationX = 0.0;
    double m_biasCompensationZ = 0.0;
    double m_faculaDeviationX = 0.0;

    // Go-origin options, custom PLC switch, dock point and chuck logic.
    bool m_allGoOriginTogetherEch = false;
    bool m_allGoOriginTogetherAsynZ = false;
    bool m_allGoOriginDoubleDriveAsyn = false;
    bool m_holderLiftUpAfterGoOrigin = false;
    bool m_enableCustomPLC = false;
    double m_processDockX = 0.0;
    double m_processDockY = 0.0;
    double m_processDockA = 0.0;
    double m_processDockAPulse = 0.0;
    bool m_shortTailEnable = false;
    int m_mainChuckLogic = 0;

    // Rotate centre calibration; the origin point is the centre of seek pass 0.
    double m_rotateCenterX = 0.0;
    double m_rotateCenterZOffset = 0.0;

    // Motion bound, L/U path and manual sorting.
    double m_motionBoundLength = 0.0;
    double m_motionBoundVel = 0.0;
    double m_motionBoundAcc = 0.0;
    double m_motionBoundJerk = 0.0;
    double m_edgeGapLength = 0.0;
    bool m_edgeGapOnlySelected = false;
    int m_selectedContourSortId = 0;

    // Process record.
    int m_processCountingType = 0;
    int m_partsInFile = 0;
    int m_plannedProcessNumber = 0;
    int m_totalProcessNumber = 0;
    int m_afterPlanCompleted = 0;
    bool m_enableCircularProcess = false;
    int m_plannedCycleNumber = 0;
    int m_circularProcessInterval = 0;
    int m_completedCycleNumber = 0;

    // Remote matching.
    int m_joystickIds[JoystickIdCount] = {};
    QString m_joystickCustomFn;

    // Jog panels of the auto-focus head and of the extension-card axes.
    double m_afStepLength = 0.0;
    double m_afJogSpeed = 0.0;
    double m_afMoveSpeedInProcess = 0.0;
    bool m_extFastMode = false;
    bool m_extStepMove = false;
    double m_extStepLength = 0.0;
    double m_extJogSpeed = 0.0;

    // Path display, contour ordering, slag remove axis and mark point.
    bool m_showPathStart = false;
    bool m_showPathDirection = false;
    bool m_showPathIndex = false;
    bool m_showJumpPath = false;
    // The section outline of the 3D view (its catalogue label repeats "Show Path Direction").
    bool m_showCrossSection = false;
    bool m_enableSlagRemoveAxis = false;
    int m_markPointIndex = 0;

    // Nesting.
    double m_nestTubeLength = 0.0;
    int m_nestMaxTubeCount = 0;
    double m_nestPartGap = 0.0;
    bool m_autoCombineContourAfterNest = false;
    bool m_nestShortPartInFront = false;

    // Marking.
    double m_centerMarkX = 0.0;
    double m_centerMarkY = 0.0;
    double m_centerMarkZ = 0.0;
    double m_centerMarkB = 0.0;
    double m_markRowGap = 0.0;
    double m_markColumnGap = 0.0;
    double m_cameraOffsetX = 0.0;
    double m_cameraOffsetY = 0.0;
    double m_cameraOffsetZ = 0.0;
    double m_markCrossSize = 0.0;
    double m_markCrossSpeed = 0.0;
    int m_markCrossLaserPower = 0;

    // Stair-railing component.
    bool m_enableStairRailingAngle = false;
    double m_stairRailingAngle = 0.0;
    double m_stairWidth = 0.0;
    double m_railingColumnHeight = 0.0;
    double m_railingMontantHeight = 0.0;
    double m_railingSurfacePipeLength = 0.0;
    double m_railingBothEndsDistance = 0.0;
    int m_railingMontantCount = 0;
    CRailingMember m_railingMembers[RailingMemberCount];

    // Height-follower monitor.
    int m_samplingInterval = 0;

    // Machine values of the software section.
    int m_accRatio = 10;
    CSysParaExt m_ext;

    // PLC data.
    bool m_plcInfoValid = false;
    bool m_customPLCInfoValid = false;
    CPLCSequence m_plcSequences[PLCProcessPointCount];
    QString m_customPLCText;
    QList<CPLCGroupInfo> m_customPLCGroups;
    // Names of the card's outputs and inputs, set by the custom PLC configuration.
    QString m_outputPortNames[PortNameCount];
    QString m_inputPortNames[PortNameCount];

    // Motion limits in the order X, Y, Z, B and the jerks derived from them.
    CAxisLimitRecord m_axisLimits[AxisLimitCount];
    int m_axisCount = AxisLimitCount;
    double m_jumpJerk = 0.0;
    double m_cutJerk = 0.0;
    double m_seekWeldSeamJerk = 0.0;

    // Run-time state, not stored in parameter files.
    int m_curProcessLayer = 0;
    // The view modes of the 3D view (contours, shaded tube, wireframe tube)
    // and the select mode of single contours.  The contours are on at start,
    // as if P had been pressed once: a part that opens shows at once.
    bool m_processViewMode = true;
    bool m_p3DViewMode = false;
    bool m_wireViewMode = false;
    bool m_advancedSelect = false;
    // The layer (0 to 5) the layer bar and the 3D view's Ctrl+1 to Ctrl+6
    // chose last, which the layer command gives the selection.
    int m_currentLayer = 0;
    bool m_dryCut = false;
    bool m_planReached = false;
    int m_startTubeType = 0;
    bool m_countAtEnd = false;
    double m_lastCutY = 0.0;
    double m_fedLength = 0.0;
    QList<double> m_followPositionQueue;
    double m_processOriginB = 0.0;
    // The identity words of the last report of the hand-held remote (words 1
    // to 5), read by its reader thread and written on this block's owner's
    // thread.
    uint32_t CurrentJoystickIds[JoystickIdCount] = {};
    // The follower drivers send curve data as one 32-bit word per value
    // (micrometres x 1000) instead of two 16-bit values per word.
    bool m_followerCurveWordPerValue = false;
    SeekCenterResult m_seekCenterResults[SeekCenterResultCount];

    // Centre seeking: the probed face's angle, the start request, the results
    // of the last edge seek, the heights the multi-point procedures measured
    // and the tube head found (the largest double when none was).
    double SeekFaceAngle = 0.0; // degrees
    int SeekStartFlag = 0;
    double EdgeSeekRotateCenterX = 0.0;
    double EdgeSeekRotateCenterZ = 0.0;
    double SeekOriginX = 0.0;
    double SeekOriginZ = 0.0;
    double SeekOriginBRad = 0.0;
    double SeekRotateCenterX = 0.0;
    double SeekRotateCenterZ = 0.0;
    std::vector<double> SeekMeasuredZList;
    double TubeHeadPosition = NoTubeHeadPosition;
    // The X at which a seek started, the flattening in progress and its
    // repeat flag (cleared once the face is flat), and what the seek
    // procedures hand the follower's edge seek: the uplift and target
    // heights (set by the remote levelling command) and the seek mode.
    double SeekStartX = 0.0;
    FlatteningValues m_flattening;
    bool m_flatRepeat = false;
    double m_edgeSeekUpliftHeight = 0.0;
    double m_edgeSeekTargetHeight = 0.0;
    int m_seekMode = 0;
    // The follower's edge-seek ports on the card (0 for none), which no
    // parameter sets: the output the tube-head seek hands its Y move, and the
    // input at whose change the card latches the axes, loaded by the
    // machine's start from "ZF_EdgeSeekInputPort" of "SysConfig.ini".
    int m_zfEdgeSeekJogOutput = 0;
    int m_zfEdgeSeekInput = 0;
    // Offsets added to the multi-point origin; nothing sets them yet.
    double m_multiPtOffsetX = 0.0;
    double m_multiPtOffsetZ = 0.0;

    // The gas last opened, -1 for none.
    int m_curGas = -1;
    // The follower drivers send curve data as one 32-bit word per value.
    bool m_curveDataAsWords = false;
    // Heights of a section-deformation probe: the machine appends one per
    // target, then clears g_deformProbeWaiting; the NC planner takes them.
    QList<double> m_deformProbeHeights;
};

// The live machine block.  One global instance (g_sysPara) whose members
// never move: views and references into it stay valid, so it is never
// copied (its values are, as CSysParaValues).
//
// Every live machine value is reached through GetSysPara(): the manual values
// and the run-time state directly, the software, unit and weld seam values of
// the machine table through m_ext, the rest of the machine table through m_hard.
struct CSysPara : CSysParaValues
{
    CSysPara() = default;
    CSysPara(const CSysPara &) = delete;
    CSysPara &operator=(const CSysPara &) = delete;

    // The two edge seek passes as the centre commands see them.
    EdgeSeekRecordView EdgeSeekRecord[EdgeSeekRecordCount] = {
        EdgeSeekView(m_seekCenterResults[0]), EdgeSeekView(m_seekCenterResults[1])};

    // A firmware download's progress and continue flag: written by the kernel
    // thread, polled (and the flag cleared to cancel) by the update dialog.
    std::atomic<int> m_firmwareProgress{0};
    std::atomic<bool> m_firmwareContinue{false};

    // The remote's pairing dialog runs (read by the remote's reader thread):
    // the remote then signals only its pairing combination.  One flag under
    // the two names its callers use.
    std::atomic<bool> JoystickMatchActive{false};
    std::atomic<bool> &JoystickMatchFlag = JoystickMatchActive;

    // The rest of the machine table.
    CHardPara &m_hard = g_hardPara;
};

extern CSysPara g_sysPara;
// The hand-shake of a section-deformation probe between the NC planner (which
// sets the flag and waits) and the machine (which fills the heights, then
// clears the flag).
extern std::atomic<bool> g_deformProbeWaiting;
extern QList<double> &g_deformProbeHeights;
