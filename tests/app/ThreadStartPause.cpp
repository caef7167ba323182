// Preloaded (LD_PRELOAD) into a run of the program by the exit test: in place
// of the toolkit's QThread::start, which it calls, followed by a pause in the
// starter once the application object has gone.  Without the pause, whether a
// thread started during the exit reaches its event loop before its starter
// ends it is the scheduler's choice, and the toolkit's warning about an event
// loop without an application came only now and then, on a loaded machine.

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <thread>

namespace {

// Long enough for a new thread to make its event dispatcher and enter its
// loop on a loaded machine.
constexpr std::chrono::seconds Pause(2);

std::atomic<bool> applicationSeen{false};

// The application has been made and has gone again; threads started before
// it was made are no concern here.
bool applicationGone()
{
    if (QCoreApplication::instance()) {
        applicationSeen = true;
        return false;
    }
    return applicationSeen;
}

} // namespace

void QThread::start(Priority p_priority)
{
    using Start = void (*)(QThread *, Priority);
    static const auto toolkitStart = reinterpret_cast<Start>(::dlsym(RTLD_NEXT, "_ZN7QThread5startENS_8PriorityE"));
    toolkitStart(this, p_priority);
    if (applicationGone())
        std::this_thread::sleep_for(Pause);
}
