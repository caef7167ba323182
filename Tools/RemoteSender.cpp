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

// The thread pointer is replaced by a start: it is read under the lock only.
static std::shared_ptr<RemoteSenderThread> currentSender()
{
    std::lock_guard<std::recursive_mutex> lock(LogRegistryLock());
    return LibraryState().Sender;
}

void WakeRemoteSender()
{
    const std::shared_ptr<RemoteSenderThread> sender = currentSender();
    if (sender)
        sender->WakeEvent.Set();
}

void JoinRemoteSender(const std::shared_ptr<RemoteSenderThread> &p_sender)
{
    if (p_sender)
        p_sender->WaitEnded(JoinTimeoutMs);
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

// A logger's configuration file and the configuration read from it.
struct ConfigReload
{
    std::string Name;
    std::string FilePath;
    LogConfig Config;
    bool Read = false;
};

std::vector<ConfigReload> configFilesToRead()
{
    std::vector<ConfigReload> reloads;
    for (const auto &entry : LibraryState().LogRegistry) {
        const BaseLog &log = *entry.second;
        if (!log.ConfigFilePath().empty())
            reloads.push_back({entry.first, log.ConfigFilePath(), log.Config()});
    }
    return reloads;
}

// Applies a changed configuration to each logger that still reads that file.
void applyConfigReloads(const std::vector<ConfigReload> &p_reloads)
{
    for (const ConfigReload &reload : p_reloads) {
        BaseLog *log = FindLog(reload.Name);
        if (!reload.Read || !log || log->ConfigFilePath() != reload.FilePath ||
            reload.Config == log->Config())
            continue;
        log->ApplyReloadedConfig(reload.Config);
    }
}

} // namespace

void RemoteLogSender(void *)
{
    std::vector<ConfigReload> reloads;
    {
        std::lock_guard<std::recursive_mutex> lock(LogRegistryLock());
        reloads = configFilesToRead();
    }
    // The files are read without the lock: a file that is slow to open must
    // not hold every logger.
    for (ConfigReload &reload : reloads)
        reload.Read = LoadLogConfig(reload.Name, reload.FilePath, reload.Config);

    std::vector<PendingUpload> uploads;
    {
        std::lock_guard<std::recursive_mutex> lock(LogRegistryLock());
        applyConfigReloads(reloads);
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
