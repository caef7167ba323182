#pragma once

#include "nc/ItemReceiver.h"

namespace NCAlgorithm {

// Finds the path position of the n-th motion item of an interpolation: it
// counts the reported positions and stops the run once the target is reached.
class ItemCounter : public ItemReceiver
{
public:
    explicit ItemCounter(int p_targetIndex) : m_target(p_targetIndex) {}

    void SetItemNatura(double p_natura) override;

    // -1.0 while the target was not reached.
    double NaturaFound() const { return m_naturaFound; }

private:
    int m_count = 0;
    int m_target;
    double m_naturaFound = -1.0;
};

} // namespace NCAlgorithm
