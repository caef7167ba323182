#pragma once

#include "nc/VelocityBound.h"

namespace NCAlgorithm {

class CInpterpDataReceiver;

// Something that happens to the laser or the motion over a stretch of a cut
// path, run by the interpolation data receiver as the interpolation passes:
// Enter once on the cycle that reaches the start, Execute on every later
// cycle inside, Leave once on the cycle that reaches the end.  Its bound
// holds the stretch and any speed limits the event imposes.
class ICraftEvent
{
public:
    ICraftEvent() = default;
    virtual ~ICraftEvent() = default;

    virtual void Execute() {}
    virtual void Enter() {}
    virtual void Leave() {}

    void Bind(CInpterpDataReceiver *p_receiver) { m_receiver = p_receiver; }
    VelocityBound *Bound() { return &m_bound; }
    const VelocityBound *Bound() const { return &m_bound; }

protected:
    ICraftEvent(double p_start, double p_end)
    {
        m_bound.start = p_start;
        m_bound.end = p_end;
    }

    CInpterpDataReceiver *Receiver() const { return m_receiver; }

private:
    VelocityBound m_bound;
    CInpterpDataReceiver *m_receiver = nullptr;
};

} // namespace NCAlgorithm
