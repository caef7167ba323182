/*
 * Brackets a stretch of the cut with begin and end marker items and flips the receiver's arc mark
 * just after each marker.
 */
#include "nc/ArcEvent.h"

#include "nc/InpterpDataReceiver.h"

namespace NCAlgorithm {

void CArcEvent::Enter()
{
    Receiver()->AddItem(
        CInterpItem::MakeMarker(CInterpItem::ArcMarking, CInterpItem::ArcMarkingBegins));
    Receiver()->SetArcMark(true);
}

void CArcEvent::Leave()
{
    Receiver()->AddItem(
        CInterpItem::MakeMarker(CInterpItem::ArcMarking, CInterpItem::ArcMarkingEnds));
    Receiver()->SetArcMark(false);
}

} // namespace NCAlgorithm
