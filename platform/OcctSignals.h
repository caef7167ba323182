#pragma once

// Turns the signals of a fault inside OpenCASCADE (segmentation fault, bus
// error, illegal instruction, floating-point error) into OpenCASCADE
// exceptions, so that the algorithm's caller reports a failed operation
// instead of the process dying.  Floating-point traps stay off: a division by
// zero gives an infinity, as the geometry code expects.
//
// The program and every test executable call it once at the start, so a fault
// that a test survives is survived by the program too.  It also replaces the
// handlers of the quit signals (SIGINT, SIGHUP, SIGTERM): whoever wants to
// handle those installs its own handlers after this call.
void TurnOcctSignalsIntoExceptions();
