#pragma once

#include "params/IOInfo.h"
#include "params/PLCDataInfo.h"

#include <QList>
#include <QString>
#include <QVector>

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

enum { AxisLimitX = 0, AxisLimitY = 1, AxisLimitZ = 2, AxisLimitB = 3, AxisLimitCount = 4 };
enum { PLCProcessPointCount = 4, PortNameCount = 16, SeekCenterResultCount = 4 };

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

// The live machine block: the Manual values, the software, unit and weld seam
// values of the machine table, the PLC texts with their parsed steps, the
// derived jerks and the run-time state that other subsystems share.  One
// global instance (g_sysPara) whose members never move.
struct CSysPara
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
    bool m_dryCut = false;
    bool m_planReached = false;
    int m_startTubeType = 0;
    bool m_countAtEnd = false;
    double m_lastCutY = 0.0;
    double m_fedLength = 0.0;
    QList<double> m_followPositionQueue;
    double m_processOriginB = 0.0;
    int m_firmwareProgress = 0;
    bool m_firmwareContinue = false;
    SeekCenterResult m_seekCenterResults[SeekCenterResultCount];
};
