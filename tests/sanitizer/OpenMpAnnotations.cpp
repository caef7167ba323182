// Makes OpenMP's parallel regions visible to ThreadSanitizer (`make tsan`).
//
// libgomp is not built with the sanitizer: it hands a region's body to its
// threads and closes the region with a barrier on futexes the sanitizer
// cannot see, so everything the threads of a region touch would be reported
// against what the region's starter did before and does after it.  Linked
// into every executable of the sanitizer build beside the Qt annotations,
// this file defines the entry of a parallel region (GOMP_parallel, what the
// compiler calls for `#pragma omp parallel`); the library's calls bind to it.
// It tells the sanitizer that the start of the region happens before its
// body on every thread, and the body on every thread before the region's end,
// then calls libgomp's own.  The locks inside a body are the standard
// library's, which the sanitizer sees.

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct ParallelRegion
{
    void (*body)(void *);
    void *data;
};

void RunRegionBody(void *p_region)
{
    __tsan_acquire(p_region);
    const auto *region = static_cast<const ParallelRegion *>(p_region);
    region->body(region->data);
    __tsan_release(p_region);
}

} // namespace

extern "C" void GOMP_parallel(void (*p_body)(void *), void *p_data, unsigned p_threads, unsigned p_flags)
{
    using Parallel = void (*)(void (*)(void *), void *, unsigned, unsigned);
    static const auto own = reinterpret_cast<Parallel>(::dlsym(RTLD_NEXT, "GOMP_parallel"));
    if (!own) {
        std::fprintf(stderr, "OpenMpAnnotations: libgomp lacks GOMP_parallel\n");
        std::abort();
    }
    ParallelRegion region{p_body, p_data};
    __tsan_release(&region);
    own(RunRegionBody, &region, p_threads, p_flags);
    __tsan_acquire(&region);
}
