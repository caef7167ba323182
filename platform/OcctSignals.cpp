/*
 * Hands signal handling to OpenCASCADE, with floating-point traps left off.
 */
#include "OcctSignals.h"

#include <OSD.hxx>

void TurnOcctSignalsIntoExceptions()
{
    OSD::SetSignal(OSD_SignalMode_Set, Standard_False);
}
