#include "RemoteSender.h"

#include "Tools/BaseLog.h"
#include "Tools/LogLibraryState.h"
#include "Tools/LogRegistry.h"

#include <chrono>
#include <system_error>

namespace BrennUtil {

constexpr unsigned SenderPeriodMs = 2000;
constexpr int JoinTimeoutMs = 300;

void RemoteSenderThread::MarkEnded()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
    }
    m_endedCondition.notify_all();
}

bool RemoteSenderThread::WaitEnded(int p_milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_endedCondition.wait_for(lock, std::chrono::milliseconds(p_milliseconds),
                                     [this] { return m_ended; });
}

bool StartRemoteSender()
{
    LogLibraryState &state = LibraryState();
    auto *arguments =
        new SenderTaskArgs{RemoteLogSender, nullptr, SenderPeriodMs, state.StopFlag, state.Sender};
    try {
        // The thread owns its arguments and ends on its own after the stop;
        // the release waits for it only a short while.
        std::thread thread(RunPeriodicTask, arguments);
        state.Sender->ThreadId = thread.get_id();
        thread.detach();
        return true;
    } catch (const std::system_error &) {
        delete arguments;
        return false;
    }
}

void WakeRemoteSender()
{
    const std::shared_ptr<RemoteSenderThread> sender = LibraryState().Sender;
    if (sender)
        sender->WakeEvent.Set();
}

void JoinRemoteSender()
{
    const std::shared_ptr<RemoteSenderThread> sender = LibraryState().Sender;
    if (sender)
        sender->WaitEnded(JoinTimeoutMs);
}

void RunPeriodicTask(SenderTaskArgs *p_arguments)
{
    for (;;) {
        p_arguments->Task(p_arguments->Argument);
        p_arguments->Thread->WakeEvent.Wait(static_cast<int>(p_arguments->PeriodMs));
        if (p_arguments->StopFlag->load()) {
            const std::shared_ptr<RemoteSenderThread> thread = p_arguments->Thread;
            delete p_arguments;
            thread->MarkEnded();
            return;
        }
    }
}

// Applies a changed configuration file to each logger that has one.
static void reloadConfigFiles()
{
    for (auto &entry : LibraryState().LogRegistry) {
        BaseLog &log = *entry.second;
        if (log.ConfigFilePath().empty())
            continue;
        LogConfig fresh = log.Config();
        if (!log.LoadConfig(fresh) || fresh == log.Config())
            continue;
        log.ApplyReloadedConfig(fresh);
    }
}

void RemoteLogSender(void *)
{
    std::lock_guard<std::recursive_mutex> lock(LogRegistryLock());
    reloadConfigFiles();
}

} // namespace BrennUtil
