#pragma once

// For modules preloaded (LD_PRELOAD) into a run of a program to watch it:
// what they write into the run's hook folder (PELMORA_TEST_HOOKS), through
// the system's own calls.  Such a module replaces C library functions
// (close, malloc, ...), so nothing here passes through the library's
// wrappers, allocates, or keeps a guarded local: a sanitizer's runtime
// watches the guards and allocates before it has started.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

inline int OpenDirect(const char *p_path, int p_flags)
{
    return int(::syscall(SYS_openat, AT_FDCWD, p_path, p_flags, 0644));
}

inline void CloseDirect(int p_fd)
{
    ::syscall(SYS_close, p_fd);
}

// The "Threads:" count of the process's status; 0 when it cannot be read.
inline int ThreadCount()
{
    const int status = OpenDirect("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (status < 0)
        return 0;
    char text[4096] = {};
    const ssize_t size = ::read(status, text, sizeof text - 1);
    CloseDirect(status);
    const char *line = size > 0 ? std::strstr(text, "\nThreads:") : nullptr;
    return line ? std::atoi(line + std::strlen("\nThreads:")) : 0;
}

inline void WriteText(int p_file, const char *p_text)
{
    [[maybe_unused]] const ssize_t written = ::write(p_file, p_text, std::strlen(p_text));
}

// The file p_name of the hook folder opened with p_flags; -1 without a
// hook folder.
inline int OpenHookFile(const char *p_name, int p_flags)
{
    const char *hooks = std::getenv("PELMORA_TEST_HOOKS");
    if (!hooks)
        return -1;
    char path[4096];
    std::snprintf(path, sizeof path, "%s/%s", hooks, p_name);
    return OpenDirect(path, p_flags | O_CLOEXEC);
}

// Says in the hook folder that the run is watched (the file p_marker): a
// run without the watch would note nothing, and its case must not pass.
inline void MarkWatched(const char *p_marker)
{
    const int marker = OpenHookFile(p_marker, O_WRONLY | O_CREAT);
    if (marker >= 0)
        CloseDirect(marker);
}

// Adds p_line and the stack that calls it to the file p_name of the hook
// folder.
inline void NoteWithStack(const char *p_name, const char *p_line)
{
    const int record = OpenHookFile(p_name, O_WRONLY | O_CREAT | O_APPEND);
    if (record < 0)
        return;
    WriteText(record, p_line);
    void *frames[48];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 48), record);
    WriteText(record, "\n");
    CloseDirect(record);
}
