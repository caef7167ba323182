#pragma once

#include <functional>

// Runs a command the operator started (a click, a key, a menu entry, an
// editing command in the 3D view).  What it throws, a standard or an
// OpenCASCADE exception, is posted on the console as "Command Error:
// <reason>" in the warning colour instead of reaching the event loop, which
// would end the program.  False when the command threw.
bool RunGuardedCommand(const std::function<void()> &p_command);
