#include "devices/CSimMCKernelThread.h"

#include "devices/CSimMCDevice.h"

CSimMCKernelThread::CSimMCKernelThread(CSimMCDevice &p_device)
    : m_device(p_device)
{
}

void CSimMCKernelThread::run()
{
    while (!m_stop) {
        const bool tickEnded = m_device.consumeNext();
        // Also while a dwell holds the FIFO: a move runs by the clock.
        m_device.advanceAxisMove();
        if (tickEnded) {
            m_device.endTick();
            QThread::msleep(CSimMCDevice::TickMs);
        }
    }
}
