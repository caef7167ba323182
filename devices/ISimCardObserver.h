#pragma once

#include "devices/CAxisPulse.h"
#include "nc/InterpItem.h"

// Told what the simulated card's consumer takes, on the consumer's thread:
// each item with the card's contour and item indexes and pulse counters as
// the item left them, and the end of each tick in which it took any.  For a
// program that records what the card ran.
class ISimCardObserver
{
public:
    virtual ~ISimCardObserver() = default;
    virtual void ItemConsumed(const CInterpItem &p_item, int p_contour, int p_itemIndex,
                              const CAxisPulse &p_pulses) = 0;
    virtual void TickEnded() = 0;
};
