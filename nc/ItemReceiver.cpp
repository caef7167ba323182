/*
 * Gives receivers hooks that do nothing by default, except that an abort stops the run.
 */
#include "nc/ItemReceiver.h"

namespace NCAlgorithm {

void ItemReceiver::AddItem(const CInterpItem &) {}

void ItemReceiver::SetItemNatura(double) {}

void ItemReceiver::StartInterp() {}

void ItemReceiver::EndInterp() {}

void ItemReceiver::AbortInterp(const QString &)
{
    Stop();
}

void ItemReceiver::Reset()
{
    m_stopped = false;
    // Fractions left from an earlier run would otherwise leak into the next.
    for (double &comp : m_compPulse)
        comp = 0.0;
}

void AppendEndItems(ItemReceiver *p_receiver)
{
    p_receiver->AddItem(CInterpItem::MakeMarker(CInterpItem::PlanEnd, 0));
}

} // namespace NCAlgorithm
