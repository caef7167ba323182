/*
 * Holds the follower's status and parameter words in two arrays of atomics. A reply overwrites a
 * whole block word by word, and reads go through one bounds-checked lookup. With relaxed ordering,
 * a reader may see words of two replies mixed.
 */
#include "FollowerCache.h"

using namespace FollowerRegisters;

namespace {

constexpr int CacheReplyHeaderEntries = 3; // function, address, count

// An index out of range reads as 0, just like a stored zero.
template <size_t N>
int wordAt(const std::array<std::atomic<int>, N> &p_words, int p_index)
{
    return p_index >= 0 && p_index < int(N) ? p_words[size_t(p_index)].load(std::memory_order_relaxed) : 0;
}

// The reply must hold at least N + 3 entries, 42 for status and 95 for parameters, since at() does
// not tolerate a short list.
template <size_t N>
void takeReply(std::array<std::atomic<int>, N> &p_words, const QList<int> &p_reply)
{
    for (size_t i = 0; i < N; ++i)
        p_words[i].store(p_reply.at(CacheReplyHeaderEntries + int(i)), std::memory_order_relaxed);
}

} // namespace

CFollowerCache::CFollowerCache()
{
    for (std::atomic<int> &word : m_status)
        word = 0;
    for (std::atomic<int> &word : m_params)
        word = 0;
    // -1 has bit 31 set, so RunStateFlag gives 1 until this word is replaced.
    m_status[RunStateIndex] = -1;
}

int CFollowerCache::Status(int p_index) const
{
    return wordAt(m_status, p_index);
}

int CFollowerCache::Param(int p_index) const
{
    return wordAt(m_params, p_index);
}

void CFollowerCache::SetStatus(int p_index, int p_value)
{
    if (p_index >= 0 && p_index < StatusCount)
        m_status[size_t(p_index)].store(p_value, std::memory_order_relaxed);
}

void CFollowerCache::TakeStatusReply(const QList<int> &p_reply)
{
    takeReply(m_status, p_reply);
}

void CFollowerCache::TakeParamReply(const QList<int> &p_reply)
{
    takeReply(m_params, p_reply);
}

int CFollowerCache::RunStateFlag() const
{
    return (uint32_t(Status(RunStateIndex)) >> 31) & 1;
}

int *CFollowerCache::RunState(int p_state[2]) const
{
    p_state[0] = Status(RunStateIndex);
    p_state[1] = Status(RunCommandIndex);
    return p_state;
}
