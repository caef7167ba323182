#pragma once

#include <stdexcept>

namespace NCAlgorithm {

// A step the dispatcher will not take: the machine's position lies on none
// of its items.  Nothing was emitted, so the owner reports it and leaves the
// paused run as it was; any other failure of a step stops the run.
class StepRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace NCAlgorithm
