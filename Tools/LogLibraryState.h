#pragma once

#include "Tools/BaseLog.h"
#include "Tools/LogFile.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>

// Library-wide state of the logging library; guarded by LogRegistryLock.
namespace BrennUtil {

class RemoteSenderThread;

constexpr std::size_t LogLineBufferSize = 4096;
constexpr std::size_t RemoteQueueLimit = 1000;

struct RemoteEntry
{
    std::string Name;
    std::string Payload;
};
using RemoteQueue = std::deque<RemoteEntry>;

struct LogLibraryState
{
    std::map<std::string, std::unique_ptr<BaseLog>> LogRegistry;
    std::map<std::string, FileHandle> LogFileTable;

    // The shared line buffer; null while the library is not started.
    std::unique_ptr<char[]> LogLineBuffer;
    std::unique_ptr<char[]> LargeLine;
    char *CurrentLine = nullptr;
    std::size_t UsedLineBytes = 0; // bytes of the line buffer written since it was last zeroed
    bool LargeLineFlag = false;

    RemoteQueue RemoteTextQueue;
    RemoteQueue RemoteBinQueue;

    bool Started = false;
    std::shared_ptr<std::atomic<bool>> StopFlag;
    std::shared_ptr<RemoteSenderThread> Sender;
};

// The one instance; it lives until the process ends, so that the sender
// thread never finds it destroyed.
LogLibraryState &LibraryState();

// Appends an entry, first dropping the oldest one when the queue is full.
void PushRemote(RemoteQueue &p_queue, const std::string &p_name, std::string p_payload);

// Zeroes the line buffer and frees the buffer of a large line.
void ClearLineBuffer();

} // namespace BrennUtil
