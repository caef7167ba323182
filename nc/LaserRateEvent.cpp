/*
 * Scales laser power and frequency over a stretch: entering hands both factors to the receiver,
 * leaving sets them back to 1.0 rather than to any earlier factors.
 */
#include "nc/LaserRateEvent.h"

#include "nc/InpterpDataReceiver.h"

namespace NCAlgorithm {

CLaserRateEvent::CLaserRateEvent(double p_start, double p_end, double p_powerFactor,
                                 double p_frequencyFactor)
    : ICraftEvent(p_start, p_end)
    , m_powerFactor(p_powerFactor)
    , m_frequencyFactor(p_frequencyFactor)
{}

void CLaserRateEvent::Execute()
{
    Receiver()->SetLaserRate(m_powerFactor, m_frequencyFactor);
}

void CLaserRateEvent::Enter()
{
    Execute();
}

void CLaserRateEvent::Leave()
{
    Receiver()->SetLaserRate(1.0, 1.0);
}

} // namespace NCAlgorithm
