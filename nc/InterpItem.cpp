/*
 * Builds the card's FIFO items and converts them to and from their 20 bytes. The Make functions
 * start from a default item, whose fields are all zero, and fill in just what their kind uses.
 * ToBytes and FromBytes must keep the same offsets, or items read back would differ from those
 * written.
 */
#include "nc/InterpItem.h"

namespace {

template <typename T>
void PutLittleEndian(std::array<std::uint8_t, CInterpItem::Size> &p_bytes, int p_offset, T p_value)
{
    // A negative value is sign-extended here, but only the low sizeof(T) bytes are stored: an
    // int16 of -2 becomes FE FF.
    auto raw = static_cast<std::uint32_t>(p_value);
    for (size_t i = 0; i < sizeof(T); ++i)
        p_bytes[size_t(p_offset) + i] = std::uint8_t(raw >> (8 * i));
}

template <typename T>
T GetLittleEndian(const std::array<std::uint8_t, CInterpItem::Size> &p_bytes, int p_offset)
{
    std::uint32_t raw = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        raw |= std::uint32_t(p_bytes[size_t(p_offset) + i]) << (8 * i);
    // Narrowing to T restores the sign: FE FF gathers to 65534, which as an int16 is -2.
    return static_cast<T>(raw);
}

} // namespace

// The casts do not check ranges, so callers must pass pulses that fit 16 signed bits, duty up to
// 255 and frequency up to 65535. The type stays at its default, Motion.
CInterpItem CInterpItem::MakeMotion(const std::array<int, 4> &p_pulses, int p_duty, int p_frequency)
{
    CInterpItem item;
    for (size_t i = 0; i < 4; ++i)
        item.axis[i] = std::int16_t(p_pulses[i]);
    item.duty = std::uint8_t(p_duty);
    item.frequency = std::uint16_t(p_frequency);
    return item;
}

CInterpItem CInterpItem::MakeCommand(int p_code, int p_channel, std::int32_t p_value)
{
    CInterpItem item;
    item.type = Command;
    item.axis[0] = std::int16_t(p_code);
    item.axis[1] = std::int16_t(p_channel);
    item.value = p_value;
    return item;
}

CInterpItem CInterpItem::MakeMarker(Type p_type, std::int32_t p_value)
{
    CInterpItem item;
    item.type = p_type;
    item.value = p_value;
    return item;
}

std::array<std::uint8_t, CInterpItem::Size> CInterpItem::ToBytes() const
{
    std::array<std::uint8_t, Size> bytes{};
    PutLittleEndian(bytes, 0, type);
    PutLittleEndian(bytes, 1, reserved1);
    for (int i = 0; i < 4; ++i)
        PutLittleEndian(bytes, 2 + 2 * i, axis[i]);
    PutLittleEndian(bytes, 10, auxiliary);
    PutLittleEndian(bytes, 12, duty);
    PutLittleEndian(bytes, 13, reserved13);
    PutLittleEndian(bytes, 14, frequency);
    PutLittleEndian(bytes, 16, value);
    return bytes;
}

CInterpItem CInterpItem::FromBytes(const std::array<std::uint8_t, Size> &p_bytes)
{
    CInterpItem item;
    item.type = GetLittleEndian<std::uint8_t>(p_bytes, 0);
    item.reserved1 = GetLittleEndian<std::uint8_t>(p_bytes, 1);
    for (int i = 0; i < 4; ++i)
        item.axis[i] = GetLittleEndian<std::int16_t>(p_bytes, 2 + 2 * i);
    item.auxiliary = GetLittleEndian<std::uint16_t>(p_bytes, 10);
    item.duty = GetLittleEndian<std::uint8_t>(p_bytes, 12);
    item.reserved13 = GetLittleEndian<std::uint8_t>(p_bytes, 13);
    item.frequency = GetLittleEndian<std::uint16_t>(p_bytes, 14);
    item.value = GetLittleEndian<std::int32_t>(p_bytes, 16);
    return item;
}
