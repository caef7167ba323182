#include "vm/CKernelConsole.h"

#include "Tools/SysMessenger.h"
#include "vm/VMColors.h"

#include <QObject>

#include <chrono>

CKernelConsole::CKernelConsole(Sink p_sink, int p_capacity)
    : m_sink(std::move(p_sink))
    , m_ring(size_t(std::max(1, p_capacity)))
{
    if (!m_sink)
        m_sink = [](const QString &p_text, const QColor &p_color) {
            CSysMessenger::GetInstance()->OutputMsg(p_text, p_color, 0, 0, false, true);
        };
}

CKernelConsole::~CKernelConsole()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_writer.joinable())
        m_writer.join();
}

bool CKernelConsole::Post(const QString &p_text, const QColor &p_color)
{
    std::call_once(m_writerStarted, [this] { m_writer = std::thread([this] { writeLines(); }); });
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_size == m_ring.size()) {
            m_dropped.fetch_add(1);
            return false;
        }
        Line &line = m_ring[(m_head + m_size) % m_ring.size()];
        line.text = p_text;
        line.color = p_color;
        ++m_size;
        ++m_postedCount;
    }
    m_wake.notify_one();
    return true;
}

bool CKernelConsole::WaitWritten(int p_timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const qint64 target = m_postedCount;
    return m_written.wait_for(lock, std::chrono::milliseconds(p_timeoutMs),
                              [&] { return m_writtenCount >= target; });
}

void CKernelConsole::writeLines()
{
    std::vector<Line> batch;
    batch.reserve(m_ring.size());
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_size > 0 || m_stopping; });
        if (m_size == 0)
            return; // stopping, and everything written
        // Take the whole queue at once, so that posts wait for the lock only
        // as long as the moves take, never for the sink.
        while (m_size > 0) {
            batch.push_back(std::move(m_ring[m_head]));
            m_head = (m_head + 1) % m_ring.size();
            --m_size;
        }
        lock.unlock();
        for (const Line &line : batch)
            m_sink(line.text, line.color);
        const qint64 written = qint64(batch.size());
        batch.clear();
        lock.lock();
        // The dropped lines came after every line queued when they were
        // dropped: report them once those are written.
        if (m_size == 0 && m_dropped.load() != m_droppedReported) {
            lock.unlock();
            reportDropped();
            lock.lock();
        }
        m_writtenCount += written;
        m_written.notify_all();
    }
}

void CKernelConsole::reportDropped()
{
    const qint64 dropped = m_dropped.load();
    if (dropped == m_droppedReported)
        return;
    m_sink(QObject::tr("%1 machine console lines were dropped while the console was busy.")
               .arg(dropped - m_droppedReported),
           VMAlarmColor());
    m_droppedReported = dropped;
}
