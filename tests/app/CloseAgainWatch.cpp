// Preloaded (LD_PRELOAD) into a run of the program by the descriptor case: in
// place of the C library's close and fclose, it notes every close of a
// descriptor that is not open while another thread of the process runs, in
// the file "closed-again" of the run's hook folder, with the stack that
// closed it.  Such a close is a second close of a number: between the two,
// any other thread may have been given that number by the system, and then
// the second close took that thread's descriptor from under it.  While the
// process has one thread, nothing can take the number in between, and the
// second close only fails.

#include "PreloadList.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The system's own calls, without the C library's wrappers: nothing here
// passes through the interposed functions again.
int openDirect(const char *p_path, int p_flags)
{
    return int(::syscall(SYS_openat, AT_FDCWD, p_path, p_flags, 0644));
}

void closeDirect(int p_fd)
{
    ::syscall(SYS_close, p_fd);
}

bool isOpen(int p_fd)
{
    return ::fcntl(p_fd, F_GETFD) != -1 || errno != EBADF;
}

// The "Threads:" count of the process's status; 0 when it cannot be read.
int threadCount()
{
    const int status = openDirect("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (status < 0)
        return 0;
    char text[4096] = {};
    const ssize_t size = ::read(status, text, sizeof text - 1);
    closeDirect(status);
    const char *line = size > 0 ? std::strstr(text, "\nThreads:") : nullptr;
    return line ? std::atoi(line + std::strlen("\nThreads:")) : 0;
}

void writeText(int p_file, const char *p_text)
{
    [[maybe_unused]] const ssize_t written = ::write(p_file, p_text, std::strlen(p_text));
}

void noteCloseAgain(int p_fd, const char *p_how)
{
    const int threads = threadCount();
    const char *hooks = std::getenv("PELMORA_TEST_HOOKS");
    if (threads <= 1 || !hooks)
        return;
    char path[4096];
    std::snprintf(path, sizeof path, "%s/closed-again", hooks);
    const int record = openDirect(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC);
    if (record < 0)
        return;
    char line[256];
    std::snprintf(line, sizeof line, "descriptor %d closed again by %s while %d threads ran, from:\n", p_fd, p_how,
                  threads);
    writeText(record, line);
    void *frames[48];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 48), record);
    writeText(record, "\n");
    closeDirect(record);
}

} // namespace

extern "C" int close(int p_fd)
{
    static const auto systemClose = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "close"));
    if (p_fd >= 0 && !isOpen(p_fd))
        noteCloseAgain(p_fd, "close");
    return systemClose(p_fd);
}

extern "C" int fclose(FILE *p_stream)
{
    static const auto systemFclose = reinterpret_cast<int (*)(FILE *)>(::dlsym(RTLD_NEXT, "fclose"));
    const int fd = p_stream ? ::fileno(p_stream) : -1;
    if (fd >= 0 && !isOpen(fd))
        noteCloseAgain(fd, "fclose");
    return systemFclose(p_stream);
}

// Says in the hook folder that the run is watched ("watching-closes"): a run
// without the watch would note nothing.
__attribute__((constructor)) static void watchOnlyThisProgram()
{
    LeaveThePreloadListOfStartedPrograms(reinterpret_cast<const void *>(&watchOnlyThisProgram));
    const char *hooks = std::getenv("PELMORA_TEST_HOOKS");
    if (!hooks)
        return;
    char path[4096];
    std::snprintf(path, sizeof path, "%s/watching-closes", hooks);
    const int marker = openDirect(path, O_WRONLY | O_CREAT | O_CLOEXEC);
    if (marker >= 0)
        closeDirect(marker);
}
