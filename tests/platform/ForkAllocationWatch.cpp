// Preloaded (LD_PRELOAD) into a run of the opener program: it notes every
// allocation or release of memory (malloc, calloc, realloc, free) made by a
// process forked from a process with more than one thread, or forked from
// such a fork, before that process runs another program, in the file
// "allocated-after-fork" of the run's hook folder, with the stack that made
// it.  Another thread may hold the allocator's lock at the fork; the forked
// process has no thread that would let it go, and its first allocation waits
// forever.  The system's allocator takes its locks around a fork and so
// survives it; a sanitizer's does not, and no other allocator has to.

#include "HookFolderNotes.h"
#include "PreloadList.h"

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <dlfcn.h>

namespace {

// Set in a forked process whose parent ran threads, and so in its forks too.
bool g_forkedFromThreads = false;
// Set while the first note is written: the stack's names allocate.
bool g_noting = false;

void noteAllocation(const char *p_how)
{
    if (!g_forkedFromThreads || g_noting)
        return;
    g_noting = true;
    char line[256];
    std::snprintf(line, sizeof line, "%s in a process forked from threads, from:\n", p_how);
    NoteWithStack("allocated-after-fork", line);
    g_noting = false;
}

// Allocations made while a thread looks up the system's own functions (the
// lookup may allocate) come from here and are never given back.  The flag is
// in the static block of thread storage: a dynamic one would be allocated.
alignas(std::max_align_t) char g_lookupArena[4096];
std::atomic<size_t> g_lookupUsed{0};
__thread bool g_lookingUp __attribute__((tls_model("initial-exec"))) = false;

void *lookupAllocation(size_t p_size)
{
    const size_t rounded = (p_size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    const size_t used = g_lookupUsed.fetch_add(rounded);
    return used + rounded <= sizeof g_lookupArena ? g_lookupArena + used : nullptr;
}

bool fromLookup(const void *p_block)
{
    return p_block >= g_lookupArena && p_block < g_lookupArena + sizeof g_lookupArena;
}

// The function of that name after this module, looked up at its first call.
// No guarded local: a sanitizer's runtime watches the guards, and allocates
// before it has started.
template <typename Function>
Function systemFunction(std::atomic<Function> &p_found, const char *p_name)
{
    Function function = p_found.load(std::memory_order_acquire);
    if (!function) {
        g_lookingUp = true;
        function = reinterpret_cast<Function>(::dlsym(RTLD_NEXT, p_name));
        g_lookingUp = false;
        p_found.store(function, std::memory_order_release);
    }
    return function;
}

std::atomic<void *(*)(size_t)> g_malloc{nullptr};
std::atomic<void *(*)(size_t, size_t)> g_calloc{nullptr};
std::atomic<void *(*)(void *, size_t)> g_realloc{nullptr};
std::atomic<void (*)(void *)> g_free{nullptr};
std::atomic<pid_t (*)()> g_fork{nullptr};

} // namespace

extern "C" void *malloc(size_t p_size)
{
    if (g_lookingUp)
        return lookupAllocation(p_size);
    noteAllocation("malloc");
    return systemFunction(g_malloc, "malloc")(p_size);
}

extern "C" void *calloc(size_t p_count, size_t p_size)
{
    if (g_lookingUp)
        return lookupAllocation(p_count * p_size); // the arena is zeroed and never reused
    noteAllocation("calloc");
    return systemFunction(g_calloc, "calloc")(p_count, p_size);
}

extern "C" void *realloc(void *p_block, size_t p_size)
{
    if (g_lookingUp || fromLookup(p_block))
        return nullptr; // the lookup does not grow its blocks
    noteAllocation("realloc");
    return systemFunction(g_realloc, "realloc")(p_block, p_size);
}

extern "C" void free(void *p_block)
{
    if (!p_block || g_lookingUp || fromLookup(p_block))
        return;
    noteAllocation("free");
    systemFunction(g_free, "free")(p_block);
}

extern "C" pid_t fork()
{
    const auto systemFork = systemFunction(g_fork, "fork");
    const bool threads = ThreadCount() > 1;
    const pid_t pid = systemFork();
    if (pid == 0 && threads)
        g_forkedFromThreads = true;
    return pid;
}

// Says in the hook folder that the run is watched ("watching-allocations"):
// a run without the watch would note nothing.
__attribute__((constructor)) static void watchOnlyThisProgram()
{
    LeaveThePreloadListOfStartedPrograms(reinterpret_cast<const void *>(&watchOnlyThisProgram));
    MarkWatched("watching-allocations");
}
