#include "nc/TimeEstimater.h"

namespace NCAlgorithm {

namespace {

// The card runs one motion item per interpolation cycle of 250 µs; the
// estimate keeps that figure even where another cycle is configured.
constexpr double MotionItemSeconds = 0.00025;
// A flat allowance for a PLC sequence that moves the head or waits for the
// follower before the cut goes on.
constexpr double PlcSequenceSeconds = 1.0;

double ItemSeconds(const CInterpItem &p_item)
{
    switch (p_item.type) {
    case CInterpItem::Motion:
        return MotionItemSeconds;
    case CInterpItem::Command:
        // A dwell carries its time in milliseconds; other commands take no time.
        return p_item.code() == CInterpItem::Dwell ? p_item.value / 1000.0 : 0.0;
    case CInterpItem::PlcStandardCut:
    case CInterpItem::PlcStandardClose:
    case CInterpItem::PlcFindFollowPos:
    case CInterpItem::PlcEdgeCut:
        return PlcSequenceSeconds;
    default:
        return 0.0;
    }
}

} // namespace

void TimeEstimater::AddItem(const CInterpItem &p_item)
{
    m_totalSeconds += ItemSeconds(p_item);
}

} // namespace NCAlgorithm
