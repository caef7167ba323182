#pragma once

// Holds the middle process of a detached start (a fork of the starting
// program that forks the started one and ends) until the crash-dump tool it
// started has chosen the process it watches.  On a loaded machine the middle
// process is often still there when the tool looks, a process of the
// program's name beside the tool, newer than the program; held, it always is,
// so the tests meet the busy machine's case on every run.
//
// The middle process is told by the C library's fork handlers: a process that
// forks, in a copy made by a fork, before any program was started in it.  It
// holds right after its fork, until its child has ended, runs a program other
// than the dump tool, or runs the tool and holds a pidfd (the tool opens one
// on the process it has chosen, to see its end).  A limit far above any real
// wait keeps a broken run from hanging.
//
// Only what a fork of a program with threads may call: system calls, no
// allocation.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace ToolChoiceHold {

inline bool &InForkedCopy()
{
    static bool forked = false;
    return forked;
}

inline void MarkForkedCopy()
{
    InForkedCopy() = true;
}

// The first child of this single-threaded process; 0 when none.
inline pid_t FirstChild()
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/children", int(::getpid()));
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[32] = {};
    const ssize_t length = ::read(file, text, sizeof text - 1);
    ::close(file);
    return length > 0 ? pid_t(std::strtol(text, nullptr, 10)) : 0;
}

// The file a process runs; false when it has ended.
inline bool ExecutableOf(const char *p_process, char (&p_path)[4096])
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/%s/exe", p_process);
    const ssize_t length = ::readlink(link, p_path, sizeof p_path - 1);
    p_path[length > 0 ? length : 0] = '\0';
    return length > 0;
}

inline bool HoldsPidfd(pid_t p_process)
{
    for (int descriptor = 0; descriptor < 256; ++descriptor) {
        char link[64];
        char target[64] = {};
        std::snprintf(link, sizeof link, "/proc/%d/fd/%d", int(p_process), descriptor);
        if (::readlink(link, target, sizeof target - 1) > 0 && std::strcmp(target, "anon_inode:[pidfd]") == 0)
            return true;
    }
    return false;
}

inline bool IsDumpTool(const char *p_path)
{
    const char *name = std::strrchr(p_path, '/');
    return name && std::strcmp(name + 1, "procdump") == 0;
}

inline bool ChildHasChosen(pid_t p_child)
{
    char child[16];
    std::snprintf(child, sizeof child, "%d", int(p_child));
    char self[4096];
    char running[4096];
    if (!ExecutableOf("self", self) || !ExecutableOf(child, running))
        return true; // ended
    if (std::strcmp(running, self) == 0)
        return false; // not started yet
    return !IsDumpTool(running) || HoldsPidfd(p_child);
}

inline void HoldUntilTheToolHasChosen()
{
    if (!InForkedCopy())
        return;
    const pid_t child = FirstChild();
    timespec deadline = {};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += 120;
    const timespec pause = {0, 1000 * 1000};
    for (;;) {
        if (child <= 0 || ChildHasChosen(child))
            return;
        timespec now = {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec > deadline.tv_sec)
            return;
        ::nanosleep(&pause, nullptr);
    }
}

// From now on every middle process of this program's detached starts holds.
inline void HoldDetachedStarts()
{
    ::pthread_atfork(nullptr, HoldUntilTheToolHasChosen, MarkForkedCopy);
}

} // namespace ToolChoiceHold
