#pragma once

// The register protocol of the height follower, on its own controller or
// inside the card.  Registers lie two address units apart.
namespace FollowerRegisters {

constexpr int CodeRegister = 100;     // restart, save and factory-reset codes, the command guard
constexpr int CommandRegister = 101;  // a command word followed by its arguments
constexpr int CurveRegister = 103;    // height-curve data
constexpr int StatusBlock = 1000;     // status word i at 1000 + 2 i
constexpr int ParamBlock = 2000;      // parameter word j at 2000 + 2 j
constexpr int StatusCount = 39;
constexpr int ParamCount = 92;
constexpr int HardwareVersionRegister = 1002;
constexpr int EdgeSeekDataRegister = 104;     // the pairs recorded during an edge seek
constexpr int SignalHeightRegister = 1016;    // micrometres
constexpr int AxisPositionRegister = 1018;    // micrometres
constexpr int EdgeZRegister = 1062;           // the Z latched at an edge, micrometres
constexpr int EdgeSeekCountRegister = 1068;   // the number of pairs recorded
constexpr int SignalCompensationRegister = 2078;
constexpr int VibrationRestrainRegister = 2130; // two words: factors of mode 1 and mode 2
constexpr int CalibrationTableRegister = 5004;  // 200 words: 100 rows of two
constexpr int CalibrationTableWords = 200;

// Status words the drivers themselves rely on.
constexpr int WarningStateIndex = 4;  // the state code; -1 after a lost connection
constexpr int RunStateIndex = 5;      // bit 31 a flag, the low bits the run state
constexpr int RunCommandIndex = 6;    // the command in progress
constexpr int AxisPositionIndex = 9;  // micrometres

// Command words of the command register.
constexpr int StopCommand = 1;
constexpr int GoOriginCommand = 2;
constexpr int MoveAbsCommand = 3;
constexpr int MoveRelCommand = 5;
constexpr int LiftUpCommand = 8;
constexpr int JogCommand = 9;
constexpr int FollowCommand = 0x10004;
constexpr int Command17 = 17;
constexpr int ModeCommand = 18;
constexpr int Command19 = 19;
constexpr int Command20 = 20;
constexpr int JogDebugCommand = 21;
constexpr int CalibrateCommand = 7;          // optionally followed by a position in micrometres
constexpr int ServoCalibrateCommand = 11;

// Sub-commands of the mode command.
constexpr int Mode2 = 2;
constexpr int CurveSamplingMode = 3;
constexpr int RealTimeMonitorMode = 8;
constexpr int SignalCorrectionMode = 7;

// The run state: the low byte of the state word is the state, the run
// command word its sub-state.
constexpr int MoveEndedState = 2;
constexpr int FollowingState = 3;     // at height with sub-state 4 or 17
constexpr int LiftEndedState = 4;
constexpr int EdgeFollowState = 8;    // started with sub-state 20
constexpr int FollowingSubState = 4;
constexpr int FollowingSubStateAlt = 17;
constexpr int EdgeFollowSubState = 20;
// Whole state words that end a command.
constexpr unsigned HomedWord = 0x80000001u;
constexpr unsigned EdgeFoundWord = 0x80000006u;
constexpr unsigned CalibrationExcellentWord = 0x80000010u;
constexpr unsigned CalibrationGoodWord = 0x80000011u;
constexpr unsigned CalibrationBadWord = 0x80000012u;

// Lengths go out in micrometres, speeds in tenths of the follower's unit,
// each in a signed 32-bit word.
constexpr double MicrometresPerMm = 1000;
constexpr double TenthsPerSpeedUnit = 10;

// The lowest height the follower is ever sent, in mm.
constexpr double MinHeight = 0.3;

} // namespace FollowerRegisters
