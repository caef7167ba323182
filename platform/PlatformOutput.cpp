/*
 * Passes each text on byte for byte, and flushes standard output at once because it may be
 * buffered.
 */
#include "PlatformOutput.h"

#include <cstdio>

namespace Platform {

void WriteConsoleText(const std::string &p_text)
{
    std::fwrite(p_text.data(), 1, p_text.size(), stdout);
    std::fflush(stdout);
}

void WriteDebuggerText(const std::string &p_text)
{
    std::fwrite(p_text.data(), 1, p_text.size(), stderr);
}

} // namespace Platform
