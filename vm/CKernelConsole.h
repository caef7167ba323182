#pragma once

#include "vm/CKernelFileRecord.h"

#include <QColor>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

// The kernel thread's way to the console, the system log and its files.
// Writing a line (the message sink, the log file) or a record into a file can
// wait on the log's lock and the disk; the kernel cycle must not.  Post and
// PostRecord only put the line or the record into a queue, under a lock held
// for that alone, and a writer thread of its own passes the lines on and
// writes the records, all in the order posted.  The lines in the queue are
// bounded: when they fill it a line is dropped and counted, and the writer
// reports the count once it has caught up.  A record is never dropped (the
// kernel thread makes a few per seek, each data the operator asked to keep).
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

    // Never waits for the writer (started by the first line or record).
    // False when the line was dropped because the queue was full.
    bool Post(const QString &p_text, const QColor &p_color);
    void PostRecord(const CKernelFileRecord &p_record);
    qint64 DroppedLines() const { return m_dropped.load(); }
    // Waits until every line and record posted so far has been written, at
    // most p_timeoutMs; true when it has.
    bool WaitWritten(int p_timeoutMs);

private:
    struct Line
    {
        QString text;
        QColor color;
    };
    using Entry = std::variant<Line, CKernelFileRecord>;

    void startWriter();
    void enqueue(Entry p_entry);
    void writeEntries();
    void write(const Entry &p_entry);
    void reportDropped();

    Sink m_sink;
    const size_t m_lineCapacity;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    std::deque<Entry> m_queue;
    size_t m_queuedLines = 0;
    qint64 m_postedCount = 0;
    qint64 m_writtenCount = 0;
    bool m_stopping = false;
    std::atomic<qint64> m_dropped{0};
    qint64 m_droppedReported = 0; // writer thread only
    std::once_flag m_writerStarted;
    std::thread m_writer;
};
