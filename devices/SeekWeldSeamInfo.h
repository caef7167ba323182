#pragma once

#include <QMetaType>

#include <cstddef>
#include <cstdint>

// The weld-seam search record, filled by the weld-seam seek procedure and
// passed as a step argument: 88 bytes, 22 words.  The card's firmware gives
// the fields their meaning; the driver sends them in their declared order as
// 18 words, turning each level into the card's active flag (1 - level) and
// each output's pulse into 0 unless the output restores after it.  The
// check input's pulse and restore words are not sent.
struct SeekWeldSeamInfo
{
    // One input or output of the search, 16 bytes.
    struct Port
    {
        int32_t port = 0;
        int32_t level = 0;   // the port's logic: 0 active high (or set), 1 inverted
        int32_t pulse = 0;   // ms an output stays on; 0 for the input
        uint8_t restore = 0; // the output goes off again after its pulse
        uint8_t reserved[3] = {};
    };

    int32_t mode = 0;
    int32_t axisId = 0;
    int32_t axisSpeed = 0;
    int32_t axisAcc = 0;
    int32_t axisJerk = 0;
    int32_t returnLength = 0;
    uint8_t enableSecondCheck = 0;
    uint8_t reserved[3] = {};
    int32_t secondCheckSpeed = 0;
    int32_t checkTimeout = 0;
    int32_t timeProcessMode = 0;
    Port checkInput;
    Port doneOutput;
    Port errorOutput;
};

static_assert(sizeof(SeekWeldSeamInfo::Port) == 16, "a port record is four words");
static_assert(offsetof(SeekWeldSeamInfo, secondCheckSpeed) == 28, "the flag byte fills a word");
static_assert(offsetof(SeekWeldSeamInfo, checkInput) == 40 && offsetof(SeekWeldSeamInfo, doneOutput) == 56
                  && offsetof(SeekWeldSeamInfo, errorOutput) == 72,
              "the port records follow the integers");
static_assert(sizeof(SeekWeldSeamInfo) == 88, "the record is 22 words");

Q_DECLARE_METATYPE(SeekWeldSeamInfo)
