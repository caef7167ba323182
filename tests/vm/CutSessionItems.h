#pragma once

// What the recovery tests and their cut program (cut_session) both read in
// the card's items.

// The types of a motion item and of a work part's PLC command in the log.
constexpr int MotionType = 0;
constexpr int WorkPartPlcType = 13;
// The card's contour index moves to a cut contour after the pierce and cut
// commands that end the jump to it.
constexpr int ItemStartType = 3;
constexpr int CutType = 4;

// A session told to stall in a contour stops its card at the end of the tick
// in which the card has cut this many motion items of it.
constexpr int ItemsBeforeStall = 600;

// Tells, item by item in the order the card takes them, which item begins a
// cut contour: the item start right after a cut command.  The jumps between
// the contours begin none.
class CutContourStarts
{
public:
    bool Begins(int p_type)
    {
        const bool begins = p_type == ItemStartType && m_previousType == CutType;
        m_previousType = p_type;
        return begins;
    }

private:
    int m_previousType = -1;
};
