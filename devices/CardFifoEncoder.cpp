/*
 * Packs interpolation items into pairs of 32-bit words, in a standard or an extended layout. Both
 * append methods first hand the item to appendNonMotion and pack pulse counts only when it
 * declines. Counts travel as magnitudes, with their signs in direction bits that persist from item
 * to item, so items must be encoded in the order they are sent. The caller checks canEncode first,
 * because the packing masks whatever exceeds a field.
 */
#include "devices/CardFifoEncoder.h"

#include "nc/InterpItem.h"

#include <cstdlib>

std::array<int, 4> CCardFifoEncoder::s_directions = {1, 1, 1, 1};

namespace {

uint32_t magnitude(int16_t p_pulses)
{
    // Widened to int before abs, so -32768 gives 32768.
    return uint32_t(std::abs(int(p_pulses)));
}

// Bit 15 marks a frequency divisor; a frequency of 0 gives the bare mark.
uint32_t frequencyDivisor(uint16_t p_frequency)
{
    if (p_frequency == 0)
        return 0x8000;
    // The quotient is cut to a whole number: a frequency of 5000 gives 12.5, then 12, and with the
    // mark 0x800C.
    return (uint32_t(int(62500.0 / p_frequency)) & 0x7FFF) | 0x8000;
}

bool isMotion(const CInterpItem &p_item)
{
    switch (p_item.type) {
    case CInterpItem::Command:
    case CInterpItem::ItemStart:
    case CInterpItem::PlanEnd:
        return false;
    default:
        return p_item.type < CInterpItem::PlcStandardCut || p_item.type > CInterpItem::ArcMarking;
    }
}

} // namespace

void CCardFifoEncoder::resetDirections()
{
    s_directions = {1, 1, 1, 1};
}

void CCardFifoEncoder::restoreCarriedState(const CarriedState &p_state)
{
    m_lastFrequency = p_state.lastFrequency;
    s_directions = p_state.directions;
}

// A count of 0 keeps the axis's direction; a count of the other sign turns it.
uint32_t CCardFifoEncoder::directionBits(const CInterpItem &p_item)
{
    uint32_t bits = 0;
    for (int axis = 0; axis < 4; ++axis) {
        const int count = p_item.axis[axis];
        int &direction = s_directions[size_t(axis)];
        if (count != 0 && (count < 0) != (direction < 0))
            direction = -direction;
        if (direction < 0)
            bits |= 1u << axis;
    }
    return bits;
}

bool CCardFifoEncoder::appendNonMotion(const CInterpItem &p_item, QList<int> &p_words)
{
    if (isMotion(p_item))
        return false;
    uint32_t head;
    int32_t value = p_item.value;
    // The code fills bits 16 to 27 below the kind 1, and the channel is added at the bottom: code
    // 0x012 on channel 3 gives 0x10120003.
    if (p_item.type == CInterpItem::Command)
        head = ((0x1000u | (uint32_t(p_item.code()) & 0xFFF)) << 16) + uint32_t(int(p_item.channel()));
    else if (p_item.type == CInterpItem::PlanEnd)
        head = 0xF0000000u, value = 0;
    else
        head = uint32_t(p_item.type) << 28;
    p_words << int(head) << value;
    return true;
}

bool CCardFifoEncoder::canEncode(const CInterpItem &p_item, bool p_extended)
{
    if (!isMotion(p_item))
        return true;
    const uint32_t axis01Limit = p_extended ? 0x3FF : 0xFF;
    const uint32_t axis3Limit = p_extended ? 0xFFFFF : 0xFF;
    // Axis 2 is not checked because only its direction is sent. The extended limit of axis 3
    // exceeds any 16-bit count.
    return magnitude(p_item.axis[0]) <= axis01Limit && magnitude(p_item.axis[1]) <= axis01Limit
        && magnitude(p_item.axis[3]) <= axis3Limit;
}

void CCardFifoEncoder::appendStandard(const CInterpItem &p_item, QList<int> &p_words)
{
    if (appendNonMotion(p_item, p_words))
        return;
    // With counts -5 and 3 on axes 0 and 1, duty 128 and the other directions positive, this is
    // 0x01800503.
    const uint32_t wordA = (directionBits(p_item) << 24) | (uint32_t(p_item.duty) << 16)
        | ((magnitude(p_item.axis[0]) & 0xFF) << 8) | (magnitude(p_item.axis[1]) & 0xFF);
    const uint32_t wordB = ((magnitude(p_item.axis[3]) & 0xFF) << 16) | p_item.auxiliary;
    p_words << int(wordA) << int(wordB);
    // A frequency of 0 sends no frequency words and leaves the remembered one in place.
    if (p_item.frequency != 0 && p_item.frequency != m_lastFrequency) {
        p_words << 0x10000000 << int(frequencyDivisor(p_item.frequency));
        m_lastFrequency = p_item.frequency;
    }
}

void CCardFifoEncoder::appendExtended(const CInterpItem &p_item, int p_position, QList<int> &p_words)
{
    if (appendNonMotion(p_item, p_words))
        return;
    const uint32_t directions = directionBits(p_item);
    const uint32_t field = (p_position % 2 == 0) ? p_item.duty : frequencyDivisor(p_item.frequency);
    const uint32_t wordA = (magnitude(p_item.axis[0]) & 0x3FF) | ((field & 0xFFFF) << 10) | ((directions & 0x3) << 26);
    // Direction bits 2 and 3 move up by 28 to land in bits 30 and 31.
    const uint32_t wordB = (magnitude(p_item.axis[3]) & 0xFFFFF) | ((magnitude(p_item.axis[1]) & 0x3FF) << 20)
        | ((directions & 0xC) << 28);
    p_words << int(wordA) << int(wordB);
}
