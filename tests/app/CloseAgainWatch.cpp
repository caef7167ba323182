// Preloaded (LD_PRELOAD) into a run of the program by the descriptor case: in
// place of the C library's close and fclose, it notes every close of a
// descriptor that is not open while another thread of the process runs, in
// the file "closed-again" of the run's hook folder, with the stack that
// closed it.  Such a close is a second close of a number: between the two,
// any other thread may have been given that number by the system, and then
// the second close took that thread's descriptor from under it.  While the
// process has one thread, nothing can take the number in between, and the
// second close only fails.

#include "HookFolderNotes.h"
#include "PreloadList.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

bool isOpen(int p_fd)
{
    return ::fcntl(p_fd, F_GETFD) != -1 || errno != EBADF;
}

void noteCloseAgain(int p_fd, const char *p_how)
{
    const int threads = ThreadCount();
    if (threads <= 1)
        return;
    char line[256];
    std::snprintf(line, sizeof line, "descriptor %d closed again by %s while %d threads ran, from:\n", p_fd, p_how,
                  threads);
    NoteWithStack("closed-again", line);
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
    MarkWatched("watching-closes");
}
