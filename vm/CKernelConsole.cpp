/*
 * Moves lines and file records from the posting threads to one writer thread, in the order they
 * were queued. Posting queues an entry under the mutex and wakes the writer, which swaps the whole
 * queue out and writes it unlocked. The posted and written counts are kept under the same mutex,
 * and WaitWritten compares them. On destruction the writer first empties the queue, then ends and
 * is joined.
 */
#include "vm/CKernelConsole.h"

#include "Tools/SysMessenger.h"
#include "vm/VMColors.h"

#include <QObject>

#include <chrono>

CKernelConsole::CKernelConsole(Sink p_sink, int p_capacity)
    : m_sink(std::move(p_sink))
    , m_lineCapacity(size_t(std::max(1, p_capacity)))
{
    if (!m_sink)
        m_sink = [](const QString &p_text, const QColor &p_color) {
            CSysMessenger::GetInstance()->OutputMsg(p_text, p_color, 0, 0, false, true);
        };
}

CKernelConsole::~CKernelConsole()
{
    {
        // Set under the lock: otherwise the writer could test its condition, miss the change and
        // the wake, and sleep on while the join waits.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    // Not joinable when nothing was ever posted, as no thread was started.
    if (m_writer.joinable())
        m_writer.join();
}

void CKernelConsole::startWriter()
{
    // Threads posting for the first time together still start a single writer.
    std::call_once(m_writerStarted, [this] { m_writer = std::thread([this] { writeEntries(); }); });
}

bool CKernelConsole::Post(const QString &p_text, const QColor &p_color)
{
    startWriter();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counts lines alone, so queued records take no room from them. With a capacity of 2, a
        // third line posted before the writer takes the queue is dropped.
        if (m_queuedLines == m_lineCapacity) {
            m_dropped.fetch_add(1);
            return false;
        }
        ++m_queuedLines;
        enqueue(Line{p_text, p_color});
    }
    m_wake.notify_one();
    return true;
}

void CKernelConsole::PostRecord(const CKernelFileRecord &p_record)
{
    startWriter();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        enqueue(p_record);
    }
    m_wake.notify_one();
}

// Under the lock.
void CKernelConsole::enqueue(Entry p_entry)
{
    m_queue.push_back(std::move(p_entry));
    ++m_postedCount;
}

bool CKernelConsole::WaitWritten(int p_timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Fixed at the call, so entries posted later do not prolong the wait.
    const qint64 target = m_postedCount;
    return m_written.wait_for(lock, std::chrono::milliseconds(p_timeoutMs),
                              [&] { return m_writtenCount >= target; });
}

void CKernelConsole::writeEntries()
{
    std::deque<Entry> batch;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return !m_queue.empty() || m_stopping; });
        if (m_queue.empty())
            return; // stopping, and everything written
        // Take the whole queue at once, so that posts wait for the lock only
        // as long as the swap takes, never for the sink or the disk.
        batch.swap(m_queue);
        // The lines taken no longer count, so a full capacity of new ones can queue while this
        // batch is being written.
        m_queuedLines = 0;
        lock.unlock();
        for (const Entry &entry : batch)
            write(entry);
        const qint64 written = qint64(batch.size());
        // The next swap hands this deque back as the queue; left filled, it would have its entries
        // written twice.
        batch.clear();
        lock.lock();
        // The dropped lines came after every line queued when they were
        // dropped: report them once those are written.
        if (m_queue.empty() && m_dropped.load() != m_droppedReported) {
            lock.unlock();
            reportDropped();
            lock.lock();
        }
        // Raised after the writing, so a waiter that sees its target reached knows its entries
        // have been through write.
        m_writtenCount += written;
        m_written.notify_all();
    }
}

void CKernelConsole::write(const Entry &p_entry)
{
    if (const Line *line = std::get_if<Line>(&p_entry))
        m_sink(line->text, line->color);
    else
        std::get<CKernelFileRecord>(p_entry).Write();
}

void CKernelConsole::reportDropped()
{
    // Read once, so lines dropped while the sink runs stay for the next report. With 5 dropped and
    // 3 already reported, this one says 2.
    const qint64 dropped = m_dropped.load();
    if (dropped == m_droppedReported)
        return;
    m_sink(QObject::tr("%1 machine console lines were dropped while the console was busy.")
               .arg(dropped - m_droppedReported),
           VMAlarmColor());
    m_droppedReported = dropped;
}
