#include "VMTestSupport.h"

#include "LogTestSupport.h"
#include "Tools/SysMessenger.h"
#include "vm/CKernelConsole.h"
#include "vm/VMColors.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <thread>

namespace {

// A sink that holds the writer at its first line until opened, and passes
// each line on to p_passOn when one is given.
class GatedSink
{
public:
    explicit GatedSink(std::function<void(const QString &)> p_passOn = {}) : m_passOn(std::move(p_passOn)) {}
    CKernelConsole::Sink Sink()
    {
        return [this](const QString &p_text, const QColor &) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_entered = true;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_open; });
            m_lines << p_text;
            if (m_passOn)
                m_passOn(p_text);
        };
    }
    bool WaitEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(VMPatienceMs), [&] { return m_entered; });
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    QStringList Lines()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    std::function<void(const QString &)> m_passOn;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_open = false;
    QStringList m_lines;
};

} // namespace

TEST(KernelConsole, LinesArePostedWhileTheWriterIsStalledAndTheOverflowIsCounted)
{
    GatedSink sink;
    CKernelConsole console(sink.Sink(), 4);
    ASSERT_TRUE(console.Post("line 0", VMNormalColor()));
    ASSERT_TRUE(sink.WaitEntered());
    // The writer is held inside the sink: four more fit, two are dropped.
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(console.Post(QString("line %1").arg(i), VMNormalColor())) << i;
    EXPECT_FALSE(console.Post("line 5", VMNormalColor()));
    EXPECT_FALSE(console.Post("line 6", VMNormalColor()));
    EXPECT_EQ(console.DroppedLines(), 2);
    sink.Open();
    ASSERT_TRUE(console.WaitWritten(VMPatienceMs));
    EXPECT_EQ(sink.Lines(), QStringList({"line 0", "line 1", "line 2", "line 3", "line 4",
                                         "2 machine console lines were dropped while the console was busy."}));
}

TEST(KernelConsole, TheDestructorWritesWhatIsQueued)
{
    ConsoleRecord record;
    {
        CKernelConsole console(record.Sink());
        for (int i = 0; i < 100; ++i)
            console.Post(QString::number(i), VMNormalColor());
    }
    const QStringList lines = record.Lines();
    ASSERT_EQ(lines.size(), 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(lines[i], QString::number(i));
}

// The records go into their files in their place among the lines, which the
// sink appends to the same file, and none is dropped: not while the lines
// fill the queue, nor when the console goes with records still queued.
TEST(KernelConsole, RecordsAreWrittenInTheirPlaceAmongTheLinesAndNeverDropped)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString log = folder.filePath("log.csv");
    const QString single = folder.filePath("single.csv");
    GatedSink sink([&](const QString &p_line) {
        QFile file(log);
        if (file.open(QIODevice::Append))
            file.write(p_line.toUtf8() + "\n");
    });
    QStringList expected{"header"};
    {
        CKernelConsole console(sink.Sink(), 2);
        console.PostRecord(CKernelFileRecord::Appended(log, "header\n", "record before\n"));
        ASSERT_TRUE(console.Post("line 0", VMNormalColor()));
        ASSERT_TRUE(sink.WaitEntered());
        // The writer is held: two lines fill the queue, a third is dropped.
        EXPECT_TRUE(console.Post("line 1", VMNormalColor()));
        console.PostRecord(CKernelFileRecord::Appended(log, "header\n", "record between\n"));
        EXPECT_TRUE(console.Post("line 2", VMNormalColor()));
        EXPECT_FALSE(console.Post("line 3", VMNormalColor()));
        expected << "record before" << "line 0" << "line 1" << "record between" << "line 2";
        for (int i = 0; i < 100; ++i) {
            console.PostRecord(CKernelFileRecord::Appended(log, "header\n", QString("record %1\n").arg(i)));
            expected << QString("record %1").arg(i);
        }
        // Reported once the writer has caught up.
        expected << "1 machine console lines were dropped while the console was busy.";
        console.PostRecord(CKernelFileRecord::NewFile(single, "whole\n"));
        console.PostRecord(CKernelFileRecord::NewFile(single, "not written\n"));
        sink.Open();
    }
    EXPECT_EQ(TextFileLines(log), expected);
    EXPECT_EQ(TextFileLines(single), QStringList{"whole"});
}

// The system log's writer takes the logging library's lock; a kernel line
// must not wait for it.  While another thread holds the lock, and the GUI
// thread keeps sending messages of its own, the kernel's lines are posted and
// reach the console once the lock is free.
TEST(KernelConsole, AKernelLineNeverWaitsForTheLogWriter)
{
    QStringList received;
    std::mutex receivedMutex;
    const QMetaObject::Connection connection = QObject::connect(
        CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg, CSysMessenger::GetInstance(),
        [&](const CMsgInfo &p_msg) {
            std::lock_guard<std::mutex> lock(receivedMutex);
            received << p_msg.text;
        },
        Qt::DirectConnection);
    CKernelConsole console;
    std::promise<void> lockHeld;
    std::promise<void> releaseLock;
    std::thread logHolder([&] {
        std::lock_guard<std::recursive_mutex> lock(BrennUtil::LogRegistryLock());
        lockHeld.set_value();
        releaseLock.get_future().wait();
    });
    lockHeld.get_future().wait();
    std::atomic<bool> kernelDone{false};
    std::thread kernel([&] {
        for (int i = 0; i < 50; ++i)
            console.Post(QString("kernel %1").arg(i), VMNormalColor());
        kernelDone = true;
    });
    std::atomic<bool> guiDone{false};
    std::thread gui([&] {
        // The GUI's own messages wait for the log, as they always have.
        for (int i = 0; i < 10; ++i)
            CSysMessenger::GetInstance()->OutputMsg(QString("gui %1").arg(i), VMNormalColor(), 0, 0, false, true);
        guiDone = true;
    });
    const bool posted = WaitFor([&] { return kernelDone.load(); }, VMPatienceMs);
    releaseLock.set_value();
    kernel.join();
    gui.join();
    logHolder.join();
    EXPECT_TRUE(posted);
    ASSERT_TRUE(console.WaitWritten(VMPatienceMs));
    QObject::disconnect(connection);
    std::lock_guard<std::mutex> lock(receivedMutex);
    EXPECT_EQ(received.filter("kernel ").size(), 50);
    EXPECT_EQ(received.filter("gui ").size(), 10);
}
