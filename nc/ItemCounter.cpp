/*
 * Compares before counting, so target 0 takes the first reported position.
 */
#include "nc/ItemCounter.h"

namespace NCAlgorithm {

void ItemCounter::SetItemNatura(double p_natura)
{
    if (IsStopped())
        return;
    if (m_count == m_target) {
        m_naturaFound = p_natura;
        Stop();
    }
    ++m_count;
}

} // namespace NCAlgorithm
