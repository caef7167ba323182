/*
 * Closes a stretch of queued items with two zero-valued markers, resume first and plan end last.
 */
#include "nc/InterpItemQueue.h"

#include "nc/InterpItem.h"

void IInterpItemQueue::MarkPlanEnd()
{
    AppendResumeAndPlanEnd();
}

void IInterpItemQueue::AppendResumeAndPlanEnd()
{
    AddInterpItem(CInterpItem::MakeMarker(CInterpItem::PlcResumeInterp, 0));
    AddInterpItem(CInterpItem::MakeMarker(CInterpItem::PlanEnd, 0));
}
