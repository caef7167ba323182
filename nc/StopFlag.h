#pragma once

#include <atomic>

namespace NCAlgorithm {

// The run's stop flag: set by a pause or stop on one thread (the GUI's, a
// halt's), polled by the planner's and the estimate's loops on theirs.
using StopFlag = std::atomic<bool>;

} // namespace NCAlgorithm
