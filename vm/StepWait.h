#pragma once

#include <QThread>

// A wait inside a step: the kernel thread sleeps, and its cycle (device
// polls, FIFO feeding) pauses with it; the procedures rely on that as a
// plain wait.  Nothing for 0 or less.
inline void StepWait(int p_milliseconds)
{
    if (p_milliseconds > 0)
        QThread::msleep(unsigned(p_milliseconds));
}
