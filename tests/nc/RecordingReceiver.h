#pragma once

#include "nc/ItemReceiver.h"

#include <vector>

// Keeps every item and every reported path position in production order.
class RecordingReceiver : public NCAlgorithm::ItemReceiver
{
public:
    void AddItem(const CInterpItem &p_item) override { items.push_back(p_item); }
    void SetItemNatura(double p_natura) override { naturas.push_back(p_natura); }

    std::vector<CInterpItem> items;
    std::vector<double> naturas;
};
