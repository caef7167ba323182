#pragma once

#include "nc/InterpItem.h"

#include <vector>

// The time of one item as the machine's time estimate counts it, written out
// on its own for the tests: a motion cycle 250 µs, a dwell its milliseconds,
// the cutting, closing, follow-height and edge-cut sequences a second each.
inline double EstimateItemSeconds(const CInterpItem &p_item)
{
    if (p_item.type == 0)
        return 0.00025;
    if (p_item.type == 1)
        return p_item.axis[0] == 5 ? p_item.value / 1000.0 : 0.0;
    if (p_item.type == 4 || p_item.type == 6 || p_item.type == 7 || p_item.type == 11)
        return 1.0;
    return 0.0;
}

inline double EstimateSeconds(const std::vector<CInterpItem> &p_items)
{
    double total = 0.0;
    for (const CInterpItem &item : p_items)
        total += EstimateItemSeconds(item);
    return total;
}
