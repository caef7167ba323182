#include "devices/CSimMCKernelThread.h"

#include "devices/CSimMCDevice.h"

CSimMCKernelThread::CSimMCKernelThread(CSimMCDevice &p_device)
    : m_device(p_device)
{
}

void CSimMCKernelThread::run()
{
    while (!m_stop) {
        if (m_device.consumeNext()) {
            m_device.endTick();
            QThread::msleep(CSimMCDevice::TickMs);
        }
    }
}
