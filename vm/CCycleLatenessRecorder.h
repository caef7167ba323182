#pragma once

#include <QtGlobal>

#include <array>
#include <atomic>
#include <vector>

// How late the kernel cycle wakes from its sleep: the loop body records each
// sleep's lateness (wake time minus sleep start minus the sleep asked for),
// any thread reads the figures.  The kernel thread writes without a lock; the
// last Capacity samples are kept, the count and the maximum cover every sample.
class CCycleLatenessRecorder
{
public:
    static constexpr int Capacity = 1 << 16;

    struct Figures
    {
        qint64 count = 0;  // samples recorded since the last Clear
        qint64 p50Us = 0;
        qint64 p99Us = 0;
        qint64 p999Us = 0;
        qint64 maxUs = 0;
    };

    CCycleLatenessRecorder();

    // Called by the one thread that runs the cycle.
    void Record(qint64 p_latenessUs);
    qint64 Count() const { return m_count.load(std::memory_order_acquire); }
    // Percentiles of the kept samples (nearest rank); all zero before any sample.
    Figures Read() const;
    // Not while the cycle records.
    void Clear();

    // Nearest-rank percentile (0 < p_percent <= 100) of unsorted samples; 0 when empty.
    static qint64 Percentile(std::vector<qint64> p_samples, double p_percent);

private:
    std::vector<std::atomic<qint64>> m_samples;
    std::atomic<qint64> m_count{0};
    std::atomic<qint64> m_max{0};
};
