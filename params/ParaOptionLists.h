#pragma once

#include <QString>

// Option texts of the option, radio and selector parameters, index 0 first.
// A stored option value is the index into its list, so the order of every
// list is part of the parameter file format.

// Machine parameters.
extern const QString AxisTypeNames[2];
extern const QString SwitchTypeNames[2];
extern const QString AxisIndexNames[4];
extern const QString DirectionNames[2];
extern const QString GoOriginSignalNames[3];
extern const QString ZfConnectTypeNames[2];
extern const QString ZfModelNames[3];
extern const QString ExtendCardConnectTypeNames[2];
extern const QString ExtendCardModelNames[1];
extern const QString CurveFollowModeNames[2];
extern const QString AfConnectTypeNames[3];
extern const QString LaserConnectTypeNames[5];
extern const QString LaserModelNames[3];
extern const QString DaIndexNames[3];
extern const QString DaRangeNames[3];
extern const QString SerialPortNames[10];
extern const QString LanguageNames[4];
extern const QString ThemeNames[2];
extern const QString OutputLogicNames[2];
// The output logic's values are states; their English words are also the
// commands that open and close (a valve, a file), which translate as verbs.
inline constexpr const char *OutputLogicContext = "OutputLogic";
extern const QString InputTypeNames[2];
extern const QString SensorCheckNames[3];
extern const QString EdgeNames[2];
extern const QString MappingPortNames[9];
extern const QString IoPortNames[29];
extern const QString SeekAxisNames[4];
extern const QString MachineTypeNames[7];
extern const QString OffloadModeNames[3];
extern const QString TimeoutModeNames[2];

// Manual parameters.
extern const QString ReturnPointNames[3];
extern const QString CoordinateModeNames[2];
extern const QString GuideLineTypeNames[2];
extern const QString CornerNames[4];
extern const QString ArrayTypeNames[2];
extern const QString StretchDirectionNames[4];
extern const QString ProfileTubeTypeNames[4];
extern const QString OffsetTypeNames[2];
extern const QString ReplaceGraphTypeNames[2];
extern const QString MaterialTubeNames[2];
extern const QString TrajectoryTestShapeNames[3];
extern const QString SeekDirectionNames[2];
extern const QString TimeoutActionNames[3];
extern const QString DaChannelNames[2];
extern const QString MotionAxisNames[7];
extern const QString ExtAxisNames[4];
extern const QString MoveDirectionNames[2];
extern const QString RotaryMoveDirectionNames[2];
extern const QString ShapeZoomTypeNames[3];
extern const QString TrajectoryDirectionNames[2];
extern const QString RotateAxisModeNames[3];
extern const QString CutDownAxisNames[2];
extern const QString SamplingIntervalNames[2];

// Layer parameters.
extern const QString ProcessModeNames[2];
extern const QString VibrationRestrainModeNames[3];

// Device register descriptions.
extern const QString ServoTypeNames[5];
extern const QString ServoDirectionNames[2];
extern const QString LimitSwitchLogicNames[4];
extern const QString RunModeNames[3];
