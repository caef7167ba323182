/*
 * Switches the laser off on entering a stretch and on again on leaving it.
 */
#include "nc/MicroLinkEvent.h"

#include "nc/InpterpDataReceiver.h"

namespace NCAlgorithm {

void CMicroLinkEvent::Execute()
{
    Receiver()->SetLaserOn(false);
}

void CMicroLinkEvent::Enter()
{
    Execute();
}

void CMicroLinkEvent::Leave()
{
    Receiver()->SetLaserOn(true);
}

} // namespace NCAlgorithm
