// Preloaded (LD_PRELOAD) into a run of the program by the fault case: the
// middle process of the dump tool's start holds until the tool has chosen the
// process it watches (ToolChoiceHold.h), as a loaded machine holds it now and
// then.

#include "ToolChoiceHold.h"

#include <cstdlib>
#include <dlfcn.h>
#include <string>

// The preload list without this module: the programs the program starts (the
// dump tool, its debugger) run as they would without the test, while its own
// forks keep the hold.  Under ThreadSanitizer the tool and the debugger ran
// the module before the sanitizer's runtime had started, and no dump came.
static void leaveThePreloadListOfStartedPrograms()
{
    Dl_info self = {};
    const char *list = std::getenv("LD_PRELOAD");
    if (!list || !::dladdr(reinterpret_cast<void *>(&leaveThePreloadListOfStartedPrograms), &self) ||
        !self.dli_fname)
        return;
    std::string kept;
    std::string entries = list;
    for (size_t start = 0; start <= entries.size();) {
        size_t end = entries.find_first_of(": ", start);
        if (end == std::string::npos)
            end = entries.size();
        const std::string entry = entries.substr(start, end - start);
        if (!entry.empty() && entry != self.dli_fname)
            kept += (kept.empty() ? "" : ":") + entry;
        start = end + 1;
    }
    if (kept.empty())
        ::unsetenv("LD_PRELOAD");
    else
        ::setenv("LD_PRELOAD", kept.c_str(), 1);
}

__attribute__((constructor)) static void holdTheDumpToolsStart()
{
    leaveThePreloadListOfStartedPrograms();
    ToolChoiceHold::HoldDetachedStarts();
}
