#pragma once

#include <cstdint>

// Where the motion card keeps what the driver and the simulated card read:
// positions in its status block (registers 1000 + 4 i) and its parameter
// block (registers 1200 + 4 j).
namespace CardStatus {
constexpr int DIState = 2;
constexpr int AxisGoOriginState = 3; // bit n: card axis n homed
constexpr int WarningState = 4;
constexpr int RunState = 5;
constexpr int FifoSpace = 6;
constexpr int FifoStatus = 7;
constexpr int XAxisPulse = 8; // then Y, B2, B1
constexpr int XAxisStopPulse = 23; // then Y, B2, B1
constexpr int DOState = 28;
constexpr int CurrentContourIndex = 46;
constexpr int CurrentItemIndex = 47;
} // namespace CardStatus

namespace CardParameter {
constexpr int DA1 = 2; // then DA2, each in millivolts
constexpr double MillivoltsPerVolt = 1000;
constexpr int PwmFrequency = 4;
constexpr int PwmDuty = 5;
constexpr int PwmOutputEnabled = 36;
constexpr int TubeCurveFlag = 88;
} // namespace CardParameter

// Parameter registers the machine's steps write by address; the parameter
// block's index of register r is (r - 1200) / 4.
namespace CardRegister {
constexpr int GoOriginBlock = 112;      // the command word, then six words per axis
constexpr int FollowerMode = 140;       // the follower inside the card: 3 to run it
constexpr int DualDriverPara = 1228;    // then its tolerance (1232) and tolerance time (1236)
constexpr int EnableFlag1 = 1240;
constexpr int EnableFlag2 = 1244;
constexpr int AxisLimitType = 1248;
constexpr int SoftLimitBase = 1252;     // axis n: positive limit at + 8 n, negative at + 8 n + 4
constexpr int ServoEnabledOutput = 1284;
constexpr int EmergencyStopInput = 1288;
constexpr int AxisConfig = 1304;
constexpr int NetworkTimeout = 1312;
constexpr int FifoAlarmNumber = 1404;
constexpr int AxisPulseOffsets = 1412;  // four, 4 apart
constexpr int FifoProtocolVersionFlag = 1452;
constexpr int LimitMappingInputs = 1580; // A+, A-, Z+, Z-, Z origin, 4 apart
constexpr int TubeCurveOutput = 1604;

constexpr int ParameterIndex(int p_register)
{
    return (p_register - 1200) / 4;
}
} // namespace CardRegister

// The card's own inputs and outputs are 1 to 16, bit n - 1 of their state word.
inline bool isCardPort(int p_port)
{
    return p_port >= 1 && p_port <= 16;
}

inline bool cardPortState(int p_stateWord, int p_port)
{
    return isCardPort(p_port) && ((uint32_t(p_stateWord) >> (p_port - 1)) & 1);
}
