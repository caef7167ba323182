// The steps that open, check, configure and close the machine's devices, run
// on the kernel thread so that no device call of a connection meets the
// kernel cycle half way.

#include "vm/CVirtualMachine.h"

#include "devices/CardRegisterMap.h"
#include "devices/IAFDevice.h"
#include "devices/IECDevice.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "vm/CVMKernelThread.h"
#include "vm/VMColors.h"

#include <algorithm>
#include <chrono>

void CVirtualMachine::DisconnectDevices()
{
    {
        std::lock_guard<std::mutex> lock(m_disconnectMutex);
        ++m_disconnectsPosted;
    }
    PostImmediateStep(CVMStep{&CVirtualMachine::stepDisconnectDevices, {}, QString()});
}

bool CVirtualMachine::WaitDevicesDisconnected(int p_timeoutMs)
{
    if (!m_kernel || !m_kernel->isRunning())
        return false;
    std::unique_lock<std::mutex> lock(m_disconnectMutex);
    const qint64 posted = m_disconnectsPosted;
    return m_disconnectRun.wait_for(lock, std::chrono::milliseconds(p_timeoutMs),
                                    [&] { return m_disconnectsRun >= posted; });
}

bool CVirtualMachine::StopKernelThread(int p_timeoutMs)
{
    m_stop.store(true);
    return !m_kernel || m_kernel->wait(ulong(std::max(0, p_timeoutMs)));
}

// A connection closes the card, which clears its FIFO: never under a run.
bool CVirtualMachine::refuseWhileBusy(const QString &p_what)
{
    const int state = State();
    if (state < VMStateActionList)
        return false;
    ReportLine(tr("The devices can not be %1 while the machine is busy (state %2), please stop process first")
                   .arg(p_what)
                   .arg(state),
               VMAlarmColor());
    return true;
}

int CVirtualMachine::stepDisconnectDevices(std::vector<QVariant> &)
{
    if (!refuseWhileBusy(tr("disconnected"))) {
        if (m_card && m_card->IsConnected() == 1) {
            // The card goes back to the frames it takes without a program.
            m_card->WriteRegister(CardRegister::FifoProtocolVersionFlag, 0, 0);
            m_card->Close();
        }
        if (m_follower && m_follower->IsConnected() == 1)
            m_follower->Close();
        if (m_autoFocus && m_autoFocus->IsConnected() == 1)
            m_autoFocus->Close();
        if (m_extensionCard && m_extensionCard->IsConnected() == 1)
            m_extensionCard->Close();
        // The laser source is left open, as a connection leaves it.
    }
    {
        std::lock_guard<std::mutex> lock(m_disconnectMutex);
        ++m_disconnectsRun;
    }
    m_disconnectRun.notify_all();
    return StepDone;
}
