#pragma once

#include <QList>

#include <array>
#include <cstdint>

struct CInterpItem;

// Turns motion items into the words of the card's FIFO frames.
//
// Standard encoding (register 100): a motion item is word A (direction bits
// of axes 0-3 in bits 24-27, PWM duty in 16-23, |axis 0| & 0xFF in 8-15,
// |axis 1| & 0xFF in 0-7) and word B (|axis 3| & 0xFF in 16-23, auxiliary
// word in 0-15), followed by 0x10000000 and the frequency divisor when the
// item's frequency differs from the last one sent.  Extended encoding
// (register 101): word A (|axis 0| in 0-9, a 16-bit field in 10-25, the
// direction bits of axes 0 and 1 in 26-27), word B (|axis 3| in 0-19,
// |axis 1| & 0x3FF in 20-29, direction bits of axes 2 and 3 in 30-31); the
// field is the duty at even list positions and the frequency divisor at odd
// ones.  Axis 2 travels only as its direction bit.  Every other item is two
// words: its kind in the top bits of the first, its value in the second.
class CCardFifoEncoder
{
public:
    // False when a pulse count of the item does not fit its field in that
    // encoding: cut short, it would move the axis by a wrong amount.
    static bool canEncode(const CInterpItem &p_item, bool p_extended);

    // Appends the words of p_item (which canEncode accepts) to p_words.
    void appendStandard(const CInterpItem &p_item, QList<int> &p_words);
    // p_position: the item's position in the list handed to the FIFO write.
    void appendExtended(const CInterpItem &p_item, int p_position, QList<int> &p_words);

    // The card forgets its frequency when its FIFO starts: send it again.
    void resetFrequency() { m_lastFrequency = 0; }

    // What the encoding of an item carries over from the items before it: the
    // frequency last sent and the axes' directions.  A frame the card did not
    // take is sent again from the state it was first encoded in, or it would
    // lose its frequency word and its directions.
    struct CarriedState
    {
        uint16_t lastFrequency = 0;
        std::array<int, 4> directions{};
    };
    CarriedState carriedState() const { return {m_lastFrequency, s_directions}; }
    void restoreCarriedState(const CarriedState &p_state);

    // The card keeps one direction per axis whatever the encoding, so the
    // directions are shared by every encoder of the process; all +1 at start.
    static void resetDirections();

private:
    static uint32_t directionBits(const CInterpItem &p_item);
    static bool appendNonMotion(const CInterpItem &p_item, QList<int> &p_words);

    uint16_t m_lastFrequency = 0;
    static std::array<int, 4> s_directions;
};
