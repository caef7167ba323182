#include "nc/ColdPointEvent.h"

#include "nc/CommandItems.h"
#include "nc/InpterpDataReceiver.h"

namespace NCAlgorithm {

CColdPointEvent::CColdPointEvent(double p_position, double p_dwellMilliseconds)
    : ICraftEvent(p_position, p_position)
    , m_dwell(p_dwellMilliseconds)
{
    Bound()->startVelocity = 0.0;
    Bound()->endVelocity = 0.0;
}

void CColdPointEvent::Enter()
{
    // A cycle that stands still and dark, then the dwell itself.
    Receiver()->AddItem(CInterpItem());
    Receiver()->AddItem(
        CInterpItem::MakeCommand(CInterpItem::Dwell, 0, static_cast<std::int32_t>(m_dwell)));
}

} // namespace NCAlgorithm
