#pragma once

#include <QThread>

#include <atomic>

class CSimMCDevice;

// Consumes the simulated card's FIFO every 10 ms until it is told to stop.
class CSimMCKernelThread : public QThread
{
public:
    explicit CSimMCKernelThread(CSimMCDevice &p_device);

    void requestStop() { m_stop = true; }

protected:
    void run() override;

private:
    CSimMCDevice &m_device;
    std::atomic<bool> m_stop{false};
};
