#pragma once

#include "nc/InterpItem.h"
#include "nc/InterpItemQueue.h"

#include <QString>
#include <QStringList>

#include <vector>

// Stands in for the virtual machine's queue: notes every call in order and
// keeps the items and the planning flag as the machine would.
class RecordingItemQueue : public IInterpItemQueue
{
public:
    void ResetInterpItems(int p_lookAheadCycles, int p_delayCycles) override
    {
        calls << QString("reset %1 %2").arg(p_lookAheadCycles).arg(p_delayCycles);
        planning = true;
    }
    void ClearInterpItems() override
    {
        calls << "clear";
        items.clear();
    }
    void AddInterpItem(const CInterpItem &p_item) override
    {
        calls << QString("add %1").arg(p_item.type);
        items.push_back(p_item);
    }
    void MarkPlanEnd() override
    {
        calls << "mark plan end";
        planEnded = true;
        IInterpItemQueue::MarkPlanEnd();
    }
    void EndPlanning() override
    {
        calls << "end planning";
        planning = false;
    }
    void StopRun() override { calls << "stop run"; }

    QStringList calls;
    std::vector<CInterpItem> items;
    bool planning = false;
    bool planEnded = false;
};
