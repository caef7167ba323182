#pragma once

// The hand-held remote's input reports as a plugged-in remote sends them,
// handed to the remote's reader through its report seam.

#include "devices/CSysRemoter.h"
#include "devices/IHidReportSource.h"
#include "params/SysPara.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

using HidReport = std::array<uint8_t, CSysRemoter::ReportSize>;

struct HidIdentity
{
    int words[JoystickIdCount]; // identity words 1 to 5
};

inline void putLittleEndian(HidReport &p_report, int p_offset, uint32_t p_value, int p_size)
{
    for (int i = 0; i < p_size; ++i)
        p_report[size_t(p_offset + i)] = uint8_t(p_value >> (8 * i));
}

// The layout of the remote's input report: words 3, 2, 1 at 0, 4, 8; the key
// word at 12; word 5 at 24; the 24 low bits of word 4 at 28.
inline HidReport makeReport(const HidIdentity &p_identity, uint32_t p_keyWord)
{
    HidReport report{};
    putLittleEndian(report, 0, uint32_t(p_identity.words[2]), 4);
    putLittleEndian(report, 4, uint32_t(p_identity.words[1]), 4);
    putLittleEndian(report, 8, uint32_t(p_identity.words[0]), 4);
    putLittleEndian(report, 12, p_keyWord, 4);
    putLittleEndian(report, 24, uint32_t(p_identity.words[4]), 4);
    putLittleEndian(report, 28, uint32_t(p_identity.words[3]), 3);
    return report;
}

// Hands out queued reports like a plugged-in remote: each read waits up to its
// time-out for the next one.  A queued failure stands for a pulled remote.
class ScriptedReportSource : public IHidReportSource
{
public:
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable arrived;
        std::deque<std::pair<int, HidReport>> queue; // read result, report
        bool present = true;
        int opens = 0;
        int lastTimeoutMs = 0;
        bool open = false;
        int reads = 0;
        std::condition_variable readStarted;
    };

    explicit ScriptedReportSource(std::shared_ptr<Shared> p_shared) : m_shared(std::move(p_shared)) {}

    bool OpenFirst(uint16_t p_vendorId, uint16_t p_productId) override
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        ++m_shared->opens;
        m_shared->open = m_shared->present && p_vendorId == 0x1000 && p_productId == 0x2016;
        return m_shared->open;
    }
    void Close() override { m_shared->open = false; }
    bool IsOpen() const override { return m_shared->open; }
    int Read(uint8_t *p_buffer, int p_size, int p_timeoutMs) override
    {
        std::unique_lock<std::mutex> lock(m_shared->mutex);
        ++m_shared->reads;
        m_shared->readStarted.notify_all();
        m_shared->lastTimeoutMs = p_timeoutMs;
        const auto hasReport = [&] { return !m_shared->queue.empty(); };
        if (p_timeoutMs < 0)
            m_shared->arrived.wait(lock, hasReport);
        else if (!m_shared->arrived.wait_for(lock, std::chrono::milliseconds(p_timeoutMs), hasReport))
            return 0;
        const auto [result, report] = m_shared->queue.front();
        m_shared->queue.pop_front();
        if (result > 0)
            std::copy_n(report.begin(), std::min(p_size, result), p_buffer);
        return result;
    }

private:
    std::shared_ptr<Shared> m_shared;
};

