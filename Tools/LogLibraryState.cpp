/*
 * Holds the one shared state object and the helpers that keep its remote queues bounded and its
 * line buffer zeroed.
 */
#include "LogLibraryState.h"

#include <cstring>

namespace BrennUtil {

LogLibraryState &LibraryState()
{
    static LogLibraryState *state = new LogLibraryState;
    return *state;
}

void PushRemote(RemoteQueue &p_queue, const std::string &p_name, std::string p_payload)
{
    if (p_queue.size() >= RemoteQueueLimit)
        p_queue.pop_front();
    p_queue.push_back({p_name, std::move(p_payload)});
}

void ClearLineBuffer()
{
    LogLibraryState &state = LibraryState();
    // Zeroes just the counted bytes, so whoever writes to the buffer must keep UsedLineBytes
    // current.
    if (state.LogLineBuffer)
        std::memset(state.LogLineBuffer.get(), 0, state.UsedLineBytes);
    state.UsedLineBytes = 0;
    state.LargeLine.reset();
    state.LargeLineFlag = false;
    state.CurrentLine = nullptr;
}

} // namespace BrennUtil
