#pragma once

// For modules preloaded (LD_PRELOAD) into a run of the program: the preload
// list without the module, so that the programs the program starts (the dump
// tool, its debugger) run as they would without the test, while its own
// forks keep the module.  Under ThreadSanitizer the tool and the debugger ran
// a module before the sanitizer's runtime had started, and no dump came.

#include <cstdlib>
#include <dlfcn.h>
#include <string>

// p_addressInModule: the address of something defined in the calling module
// itself, which names its file.
inline void LeaveThePreloadListOfStartedPrograms(const void *p_addressInModule)
{
    Dl_info self = {};
    const char *list = std::getenv("LD_PRELOAD");
    if (!list || !::dladdr(p_addressInModule, &self) || !self.dli_fname)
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
