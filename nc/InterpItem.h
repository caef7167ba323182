#pragma once

#include <array>
#include <cstdint>

// One item of the card's motion FIFO: a packed 20-byte record, little-endian.
// The item queue stores these bytes and the card driver encodes them into FIFO
// frames as they are, so the layout must not change.
//
//  offset  motion (type 0)      command (type 1)   other types
//   0      type                 type               type
//   1      0                    0                  0
//   2      X pulses (int16)     command code       0
//   4      Y pulses (int16)     channel            0
//   6      Z pulses (int16)     0                  0
//   8      A pulses (int16)     0                  0
//  10      auxiliary (uint16)   0                  0
//  12      PWM duty (uint8)     0                  0
//  13      0                    0                  0
//  14      frequency (uint16)   0                  0
//  16      0                    value (int32)      value (int32)
#pragma pack(push, 1)
struct CInterpItem
{
    enum Type : std::uint8_t {
        Motion = 0,
        Command = 1,
        ItemStart = 3,
        PlcStandardCut = 4,
        PlcPierce = 5,
        PlcStandardClose = 6,
        PlcFindFollowPos = 7,
        PlcFindAdjustZPos = 8,
        PlcZMoveToSafePos = 9,
        PlcResumeInterp = 10,
        PlcEdgeCut = 11,
        PlcZeroTailModeStart = 12,
        WorkPartPlc = 13,
        ArcMarking = 14,
        PlanEnd = 15,
    };

    enum CommandCode : std::int16_t {
        PwmFrequency = 2,
        AnalogOutput = 3,
        DigitalOutput = 4,
        Dwell = 5,
    };

    // Values of an arc-marking item.
    enum ArcMarkingValue : std::int32_t { ArcMarkingBegins = 1, ArcMarkingEnds = 2 };

    static constexpr int Size = 20;

    std::uint8_t type = Motion;
    std::uint8_t reserved1 = 0;
    // Pulses of X, Y, Z, A in a motion item; code and channel in a command item.
    std::int16_t axis[4] = {0, 0, 0, 0};
    std::uint16_t auxiliary = 0;
    std::uint8_t duty = 0;
    std::uint8_t reserved13 = 0;
    std::uint16_t frequency = 0;
    std::int32_t value = 0;

    std::int16_t code() const { return axis[0]; }
    std::int16_t channel() const { return axis[1]; }

    static CInterpItem MakeMotion(const std::array<int, 4> &p_pulses, int p_duty = 0,
                                  int p_frequency = 0);
    static CInterpItem MakeCommand(int p_code, int p_channel, std::int32_t p_value);
    // Markers and PLC-sequence items: only the type and the value are set.
    static CInterpItem MakeMarker(Type p_type, std::int32_t p_value);

    // The 20 bytes as the card reads them, whatever the host's byte order.
    std::array<std::uint8_t, Size> ToBytes() const;
    static CInterpItem FromBytes(const std::array<std::uint8_t, Size> &p_bytes);
};
#pragma pack(pop)

static_assert(sizeof(CInterpItem) == CInterpItem::Size, "the FIFO item is 20 bytes");
