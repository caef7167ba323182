#include "RemoteSender.h"

#include "Tools/BaseLog.h"
#include "Tools/LogLibraryState.h"
#include "Tools/LogRegistry.h"
#include "Tools/LogUpload.h"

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

void TakeRemoteGroups(RemoteQueue &p_queue, std::vector<RemoteLogGroup> &p_groups)
{
    for (RemoteEntry &entry : p_queue) {
        if (p_groups.empty() || p_groups.back().m_name != entry.Name)
            p_groups.push_back({entry.Name, {}});
        p_groups.back().m_entries.push_back(std::move(entry.Payload));
    }
    p_queue.clear();
}

namespace {

// A group with what its upload needs of its logger, copied under the lock:
// the logger may be destroyed by the release while the upload runs.
struct PendingUpload
{
    RemoteLogGroup Group;
    int Kind = TextLogKind;
    std::string DestUrl;
};

void addUploads(std::vector<RemoteLogGroup> &p_groups, std::vector<PendingUpload> &p_uploads)
{
    for (RemoteLogGroup &group : p_groups) {
        const BaseLog *log = FindLog(group.m_name);
        if (log) // the entries of a logger that is gone are dropped
            p_uploads.push_back({std::move(group), log->Kind(), log->Config().DestUrl});
    }
}

} // namespace

void RemoteLogSender(void *)
{
    std::vector<PendingUpload> uploads;
    {
        std::lock_guard<std::recursive_mutex> lock(LogRegistryLock());
        reloadConfigFiles();
        LogLibraryState &state = LibraryState();
        std::vector<RemoteLogGroup> textGroups;
        std::vector<RemoteLogGroup> binaryGroups;
        TakeRemoteGroups(state.RemoteTextQueue, textGroups);
        TakeRemoteGroups(state.RemoteBinQueue, binaryGroups);
        addUploads(textGroups, uploads);
        addUploads(binaryGroups, uploads);
    }
    // The network work runs without the lock, so writers never wait for it.
    for (const PendingUpload &upload : uploads)
        UploadLogGroup(upload.Group, upload.Kind, upload.DestUrl);
}

} // namespace BrennUtil
