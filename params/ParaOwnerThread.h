#pragma once

#include <functional>

// The live parameter blocks belong to the application's thread (the GUI's):
// the store loads them there and the dialogs write them there.  A run on
// another thread that must change a live value (a write-back) hands the
// change to that thread instead of writing it itself, so that no thread
// reads a value while another writes it.  At once on the owner's thread, and
// where no application runs; else queued, in the order of the calls.
void WriteBackOnParaOwner(std::function<void()> p_write);
