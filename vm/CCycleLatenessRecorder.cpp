/*
 * Keeps the latest wake-up latenesses in a ring and works out percentiles from it on request.
 * Record stores the sample and the maximum before it raises the count, and Read takes the count
 * first, so the slots it copies have been filled. While the cycle records, a read can mix in
 * samples newer than its count.
 */
#include "vm/CCycleLatenessRecorder.h"

#include <algorithm>
#include <cmath>

CCycleLatenessRecorder::CCycleLatenessRecorder()
    : m_samples(Capacity)
{
}

void CCycleLatenessRecorder::Record(qint64 p_latenessUs)
{
    const qint64 index = m_count.load(std::memory_order_relaxed);
    // Sample 65536 lands in slot 0 again, over the oldest one.
    m_samples[size_t(index % Capacity)].store(p_latenessUs, std::memory_order_relaxed);
    // The maximum starts at 0, so a wake before time, a negative lateness, never shows in it.
    if (p_latenessUs > m_max.load(std::memory_order_relaxed))
        m_max.store(p_latenessUs, std::memory_order_relaxed);
    m_count.store(index + 1, std::memory_order_release);
}

CCycleLatenessRecorder::Figures CCycleLatenessRecorder::Read() const
{
    Figures figures;
    figures.count = Count();
    const qint64 kept = std::min<qint64>(figures.count, Capacity);
    std::vector<qint64> samples;
    samples.reserve(size_t(kept));
    for (qint64 i = 0; i < kept; ++i)
        samples.push_back(m_samples[size_t(i)].load(std::memory_order_relaxed));
    figures.p50Us = Percentile(samples, 50.0);
    figures.p99Us = Percentile(samples, 99.0);
    figures.p999Us = Percentile(samples, 99.9);
    figures.maxUs = m_max.load(std::memory_order_relaxed);
    return figures;
}

void CCycleLatenessRecorder::Clear()
{
    m_count.store(0, std::memory_order_release);
    m_max.store(0, std::memory_order_relaxed);
}

qint64 CCycleLatenessRecorder::Percentile(std::vector<qint64> p_samples, double p_percent)
{
    if (p_samples.empty())
        return 0;
    // The small offset keeps 99.9 % of 1000 at rank 999 despite rounding.
    const double rank = std::ceil(p_percent / 100.0 * double(p_samples.size()) - 1e-9);
    const size_t index = size_t(std::clamp(rank, 1.0, double(p_samples.size()))) - 1;
    // Puts just the wanted rank in its place, cheaper than a full sort: 99 % of 10 samples is rank
    // 10, index 9. It reorders the by-value copy, so the caller's samples stay as they were.
    std::nth_element(p_samples.begin(), p_samples.begin() + long(index), p_samples.end());
    return p_samples[index];
}
