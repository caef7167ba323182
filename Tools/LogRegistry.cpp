/*
 * Keeps the named loggers and starts and stops the library around them. InitLogSystem has to
 * succeed before CreateLog accepts a name, and ReleaseAllLogs takes everything down again. One
 * recursive mutex guards the shared state, so the functions here can call each other while holding
 * it. The setters copy a logger's configuration, change some fields and hand the whole record back
 * through ConfigLog.
 */
#include "LogRegistry.h"

#include "Tools/BrennLog.h"
#include "Tools/LogLibraryState.h"
#include "Tools/RemoteSender.h"

#include <cstring>

namespace BrennUtil {

using LogLock = std::lock_guard<std::recursive_mutex>;

std::recursive_mutex &LogRegistryLock()
{
    // Never destroyed: the sender thread may still take it while the process ends.
    static std::recursive_mutex *lock = new std::recursive_mutex;
    return *lock;
}

void EnterLogLock()
{
    LogRegistryLock().lock();
}

void LeaveLogLock()
{
    LogRegistryLock().unlock();
}

void InitLogSystem()
{
    LogLock lock(LogRegistryLock());
    LogLibraryState &state = LibraryState();
    if (state.Started)
        return;
    // Must start zeroed, since ClearLineBuffer later zeroes only the bytes counted as used.
    state.LogLineBuffer.reset(new char[LogLineBufferSize]());
    // Entries left from an earlier run of the library are never sent.
    state.RemoteTextQueue.clear();
    state.RemoteBinQueue.clear();
    // Each run gets its own flag and sender object, because a ReleaseAllLogs still in its join may
    // hold those of the run before.
    state.StopFlag = std::make_shared<std::atomic<bool>>(false);
    state.Sender = std::make_shared<RemoteSenderThread>();
    // If the thread does not start, the library counts as not started and a later call tries
    // again.
    state.Started = StartRemoteSender();
}

void ReleaseAllLogs()
{
    // Copied out under the lock and used after it is released: the sender thread takes the same
    // lock, so joining while holding it could wait forever.
    std::shared_ptr<std::atomic<bool>> stopFlag;
    std::shared_ptr<RemoteSenderThread> sender;
    {
        LogLock lock(LogRegistryLock());
        LogLibraryState &state = LibraryState();
        if (!state.Started)
            return;
        // Called while the buffer still exists; it also sets the used count to 0, which the next
        // run's new buffer relies on.
        ClearLineBuffer();
        state.LogLineBuffer.reset();
        state.LogRegistry.clear();
        for (auto &entry : state.LogFileTable)
            CloseFile(entry.second);
        state.LogFileTable.clear();
        // A later write finds no logger and no buffer; a later start begins afresh.
        state.Started = false;
        stopFlag = state.StopFlag;
        sender = state.Sender;
        // exchange returns the former value, so the sender is woken only by the call that sets the
        // flag.
        if (!stopFlag->exchange(true))
            WakeRemoteSender();
    }
    // The thread of this run, even when a start has replaced it meanwhile.
    JoinRemoteSender(sender);
}

bool CreateLog(const std::string &p_name)
{
    LogLock lock(LogRegistryLock());
    LogLibraryState &state = LibraryState();
    if (!state.Started || p_name.empty() || LogExists(p_name))
        return false;
    state.LogRegistry.emplace(p_name, std::make_unique<BrennLog>(p_name));
    return true;
}

bool LogExists(const std::string &p_name)
{
    return !p_name.empty() && LibraryState().LogRegistry.count(p_name) > 0;
}

BaseLog *FindLog(const std::string &p_name)
{
    if (p_name.empty())
        return nullptr;
    const auto &registry = LibraryState().LogRegistry;
    const auto entry = registry.find(p_name);
    // The registry keeps ownership. The pointer is good until ReleaseAllLogs clears the registry,
    // which is why the caller holds the lock while using it.
    return entry == registry.end() ? nullptr : entry->second.get();
}

void ConfigLog(BaseLog *p_log, const LogConfig &p_config)
{
    if (p_log)
        p_log->Configure(p_config);
}

void SetPlainFileOutput(const std::string &p_name)
{
    LogLock lock(LogRegistryLock());
    BaseLog *log = FindLog(p_name);
    if (!log)
        return;
    // Works on a copy, so fields not set below, such as the log folder, keep their values.
    LogConfig config = log->Config();
    config.Enable = true;
    config.OutFlag = FileOutput;
    config.WithTime = false;
    config.WithMillisecond = false;
    config.WithSrcFile = false;
    config.WithFunction = false;
    config.DestUrl.clear();
    ConfigLog(log, config);
}

void SetLogFile(const std::string &p_name, const std::string &p_folder,
                const std::string &p_fileName)
{
    LogLock lock(LogRegistryLock());
    BaseLog *log = FindLog(p_name);
    if (!log)
        return;
    LogConfig config = log->Config();
    config.Overwrite = false;
    config.FlushBufferImmediately = false;
    config.GenNewLogFileDaily = false;
    config.LogFileDir = p_folder;
    config.LogFileName = p_fileName;
    ConfigLog(log, config);
}

void SetLogConfigFile(const std::string &p_name, const std::string &p_path)
{
    LogLock lock(LogRegistryLock());
    BaseLog *log = FindLog(p_name);
    if (log)
        log->SetConfigFile(p_path);
}

} // namespace BrennUtil
