// The test machine's meta-object code is compiled with the suite's sources,
// which have read the machine's headers already; in a unit of its own it read
// them all again.
#include "VMTestSupport.h"

#include "moc_VMTestSupport.cpp"
