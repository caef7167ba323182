#pragma once

#include "Tools/LogLibraryState.h"
#include "Tools/RemoteLogGroup.h"
#include "platform/AutoResetEvent.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The logging library's background thread and the cycle it runs: changed
// logger configuration files are applied and the remote queues are drained.
namespace BrennUtil {

class RemoteSenderThread
{
public:
    Platform::AutoResetEvent WakeEvent;
    std::thread::id ThreadId;

    void MarkEnded();
    // True when the thread ended within the time.
    bool WaitEnded(int p_milliseconds);

private:
    std::mutex m_mutex;
    std::condition_variable m_endedCondition;
    bool m_ended = false;
};

struct SenderTaskArgs
{
    void (*Task)(void *) = nullptr;
    void *Argument = nullptr;
    unsigned PeriodMs = 2000;
    std::shared_ptr<std::atomic<bool>> StopFlag;
    std::shared_ptr<RemoteSenderThread> Thread;
};

// Starts the thread (the caller holds LogRegistryLock); true when it runs.
bool StartRemoteSender();
// Ends the pending wait: the next cycle runs at once.
void WakeRemoteSender();
// Waits up to 300 ms for the thread to end; the caller took the pointer
// under LogRegistryLock.
void JoinRemoteSender(const std::shared_ptr<RemoteSenderThread> &p_sender);
// The thread body: the task, then a wait for the period or a wake-up, until stopped.
void RunPeriodicTask(SenderTaskArgs *p_arguments);
// Empties the queue into groups of consecutive entries of one logger, in queue order.
void TakeRemoteGroups(RemoteQueue &p_queue, std::vector<RemoteLogGroup> &p_groups);
// One cycle of the sender: changed configuration files are applied and both
// queues are uploaded, text before binary.
void RemoteLogSender(void *p_unused);

} // namespace BrennUtil
