#pragma once

#include <cstdint>

// Where the motion card keeps what the driver and the simulated card read:
// positions in its status block (registers 1000 + 4 i) and its parameter
// block (registers 1200 + 4 j).
namespace CardStatus {
constexpr int DIState = 2;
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
constexpr int DA1 = 2; // then DA2
constexpr int PwmFrequency = 4;
constexpr int PwmDuty = 5;
constexpr int PwmOutputEnabled = 36;
constexpr int TubeCurveFlag = 88;
} // namespace CardParameter

// The card's own inputs and outputs are 1 to 16, bit n - 1 of their state word.
inline bool isCardPort(int p_port)
{
    return p_port >= 1 && p_port <= 16;
}

inline bool cardPortState(int p_stateWord, int p_port)
{
    return isCardPort(p_port) && ((uint32_t(p_stateWord) >> (p_port - 1)) & 1);
}
