#pragma once

#include "nc/InterpItem.h"
#include "nc/StopFlag.h"

class QString;

namespace NCAlgorithm {

// The consumer of the item stream.  Producers hand every item to AddItem and,
// after a motion item, report the path position it reaches to SetItemNatura.
// The receiver also owns the run's stop flag, which interpolators poll
// through StopPtr(), and the fractional pulses not yet emitted per axis.
class ItemReceiver
{
public:
    ItemReceiver() = default;
    ItemReceiver(const ItemReceiver &) = delete;
    ItemReceiver &operator=(const ItemReceiver &) = delete;
    virtual ~ItemReceiver() = default;

    virtual void AddItem(const CInterpItem &p_item);
    virtual void SetItemNatura(double p_natura);
    virtual void StartInterp();
    virtual void EndInterp();
    // The plan failed before its end: EndInterp will not come.  Stops the
    // run; receivers that hold a plan open elsewhere close it here.
    virtual void AbortInterp(const QString &p_reason);

    void Reset();
    void Stop() { m_stopped.store(true); }
    void SetStopState(bool p_stopped) { m_stopped.store(p_stopped); }
    bool IsStopped() const { return m_stopped.load(); }
    const StopFlag *StopPtr() const { return &m_stopped; }
    // X, Y, Z, A; producers update them in place from cycle to cycle.
    double *GetCompPulse() { return m_compPulse; }

private:
    StopFlag m_stopped{false};
    double m_compPulse[4] = {0.0, 0.0, 0.0, 0.0};
};

// The items that close every plan (the end-of-plan marker); the receivers
// that end a plan call it from EndInterp.
void AppendEndItems(ItemReceiver *p_receiver);

} // namespace NCAlgorithm
