#pragma once

#include "devices/CAxisPulse.h"

// Where the card stands in its FIFO: its pulse counters with the contour and
// the item they belong to, all three from one poll of its status.  Read one
// by one, a position may come from an earlier poll than its item, and while
// the card runs, many items lie between two polls.
struct CCardProgress
{
    CAxisPulse pulses;
    int contour = 0;
    int item = 0;
};
