#pragma once

#include <functional>

// Runs p_task(0) ... p_task(p_count - 1), each once, on the calling thread
// and on threads of the global thread pool, and returns when all have run.
// The calling thread takes tasks too, so the run ends even when every thread
// of the pool is busy; a pool thread that starts after all tasks were taken
// finds none and touches nothing of the caller's.  What a task wrote is seen
// by the caller on return.  A task must not throw.
void RunIndexedTasks(int p_count, const std::function<void(int)> &p_task);
