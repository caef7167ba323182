#pragma once

#include "vm/CVirtualMachine.h"

#include <chrono>
#include <thread>

// The kernel thread of a case's machine rests a millisecond per idle pass
// instead of running its cycle or spinning a core the case's own thread needs:
// for a case that drives the devices and the steps itself.
inline void PaceKernelLoop(CVirtualMachine &p_machine)
{
    p_machine.SetLoopBody([] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
}
