// A program that hands a file to the desktop's opener while a second thread
// runs beside its main thread, as the program's about box does:
//
//     opening_program <opener> <file>
//
// Ends with 0 once the opener has started, else prints the reason and ends
// with 1.

#include "platform/DesktopOpener.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

// A thread that waits until it is let go.
class ParkedThread
{
public:
    ParkedThread()
        : m_thread([this] {
              std::unique_lock<std::mutex> lock(m_mutex);
              m_wake.wait(lock, [this] { return m_letGo; });
          })
    {
    }

    ~ParkedThread()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_letGo = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_letGo = false;
    std::thread m_thread;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: opening_program <opener> <file>\n");
        return 2;
    }
    ParkedThread beside;
    SetDesktopOpenerProgram(QString::fromLocal8Bit(argv[1]));
    QString reason;
    if (OpenWithDesktop(QString::fromLocal8Bit(argv[2]), &reason))
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    return 1;
}
