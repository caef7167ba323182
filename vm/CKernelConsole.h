#pragma once

#include <QColor>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The kernel thread's way to the console and the system log.  Writing a line
// (the message sink, the log file) can wait on the log's lock and the disk;
// the kernel cycle must not.  Post only puts the line into a bounded queue,
// under a lock held for that alone, and a writer thread of its own passes the
// lines on in order.  When the queue is full the line is dropped and counted,
// and the writer reports the count once it has caught up.
class CKernelConsole
{
public:
    using Sink = std::function<void(const QString &p_text, const QColor &p_color)>;
    static constexpr int DefaultCapacity = 1024;

    // Without a sink the lines go to CSysMessenger (console and system log).
    explicit CKernelConsole(Sink p_sink = Sink(), int p_capacity = DefaultCapacity);
    // Writes what is queued, then ends the writer.
    ~CKernelConsole();
    CKernelConsole(const CKernelConsole &) = delete;
    CKernelConsole &operator=(const CKernelConsole &) = delete;

    // Never waits for the writer (started by the first line).  False when the
    // line was dropped because the queue was full.
    bool Post(const QString &p_text, const QColor &p_color);
    qint64 DroppedLines() const { return m_dropped.load(); }
    // Waits until every line posted so far has been written, at most
    // p_timeoutMs; true when it has.
    bool WaitWritten(int p_timeoutMs);

private:
    struct Line
    {
        QString text;
        QColor color;
    };

    void writeLines();
    void reportDropped();

    Sink m_sink;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    std::vector<Line> m_ring; // fixed capacity
    size_t m_head = 0;
    size_t m_size = 0;
    qint64 m_postedCount = 0;
    qint64 m_writtenCount = 0;
    bool m_stopping = false;
    std::atomic<qint64> m_dropped{0};
    qint64 m_droppedReported = 0; // writer thread only
    std::once_flag m_writerStarted;
    std::thread m_writer;
};
