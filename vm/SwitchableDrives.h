#pragma once

#include "params/HardPara.h"

// The drives that share a card channel, one at a time: Y1, Y2 and Y3 on the
// Y channel, B1 and B3 on the B channel.
inline bool IsYDrive(int p_record)
{
    return p_record == AxisSlotY1 || p_record == AxisSlotY2 || p_record == AxisSlotY3;
}

inline bool IsBDrive(int p_record)
{
    return p_record == AxisSlotB1 || p_record == AxisSlotB3;
}

// Only these machine types switch the drives of a channel (the kernel's
// drive watch follows them there); elsewhere Y1 and B1 stay switched in.
inline bool SwitchesDrives(int p_machineType)
{
    return p_machineType == MachineThreeChuckCutterMove || p_machineType == MachineThreeChuckMiddleChuckMove;
}
