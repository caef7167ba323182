#include "vm/CVMKernelThread.h"

#include "vm/CVirtualMachine.h"

#include <sys/prctl.h>

CVMKernelThread::CVMKernelThread(CVirtualMachine &p_machine)
    : m_machine(p_machine)
{
    setObjectName("VMKernel");
}

void CVMKernelThread::run()
{
    // The cycle sleeps 1 ms at a time; the default timer slack of 50 us would
    // make every wake that much later.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    m_machine.KernelLoop();
}
