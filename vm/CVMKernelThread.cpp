#include "vm/CVMKernelThread.h"

#include "vm/CVirtualMachine.h"

#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>

namespace {

// Above every time-shared thread, below the system's own real-time threads.
constexpr int KernelRealTimePriority = 10;

// The cycle sleeps 1 ms at a time: a busy machine must not push its wake back
// by a time slice. The system may refuse the real-time class (no privilege);
// then the thread runs time-shared as before.
void RequestRealTimeScheduling()
{
    sched_param parameters{};
    parameters.sched_priority = KernelRealTimePriority;
    (void)::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &parameters);
}

} // namespace

CVMKernelThread::CVMKernelThread(CVirtualMachine &p_machine)
    : m_machine(p_machine)
{
    setObjectName("VMKernel");
}

void CVMKernelThread::run()
{
    // The default timer slack of 50 us would make every wake that much later.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    RequestRealTimeScheduling();
    m_machine.KernelLoop();
}
