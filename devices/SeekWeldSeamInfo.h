#pragma once

#include <QMetaType>

#include <cstdint>

// The weld-seam search record: filled by the weld-seam seek procedure and
// sent to the card field by field in this order (the card's firmware gives
// the fields their meaning; the driver only converts the flags).
struct SeekWeldSeamInfo
{
    int32_t mode = 0;
    int32_t axisId = 0;
    int32_t axisSpeed = 0;
    int32_t axisAcc = 0;
    int32_t axisJerk = 0;
    int32_t returnLength = 0;
    uint8_t enableSecondCheck = 0;
    int32_t secondCheckSpeed = 0;
    int32_t checkTimeout = 0;
    int32_t timeProcessMode = 0;
    int32_t checkInputPort = 0;
    bool checkInputInverted = false;     // sent as 1 - flag
    int32_t doneOutputPort = 0;
    bool doneOutputInverted = false;     // sent as 1 - flag
    int32_t doneOutputPulse = 0;         // sent only when doneOutputRestore is set
    bool doneOutputRestore = false;
    int32_t errorOutputPort = 0;
    bool errorOutputInverted = false;    // sent as 1 - flag
    int32_t errorOutputPulse = 0;        // sent only when errorOutputRestore is set
    bool errorOutputRestore = false;
};

Q_DECLARE_METATYPE(SeekWeldSeamInfo)
