// The fixture's meta-object code is compiled with the suite's sources, which
// have read the hub's headers already; in a unit of its own it read them all
// again.
#include "HubFixture.h"

#include "moc_HubFixture.cpp"
