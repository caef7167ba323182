#pragma once

#include <string>

// The console and the debugger output of the logging library: the program's
// standard output and its standard error.
namespace Platform {

void WriteConsoleText(const std::string &p_text);
void WriteDebuggerText(const std::string &p_text);

} // namespace Platform
