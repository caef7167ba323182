#pragma once

#include <QMutex>
#include <QMutexLocker>

// Serialises cut-path building between every dispatcher of the process (the
// plan's and the time estimator's clones).  The paths follow each
// dispatcher's own section profiles (CutSectionProfiles): the document's
// tube is only read.  The interpolation of a built path touches only its own
// dispatcher's path, profiles and coordinates, and runs outside the lock, so
// that the estimate beside a simulation never waits for the plan's long
// contours, nor the plan for the estimate's.
extern QMutex g_cutPathMutex;

// Holds g_cutPathMutex for its lifetime and notes on the thread that it does,
// so that a consumer of items can tell a producer that must not wait: a
// producer waiting inside the lock would hold up every other dispatcher (the
// time estimate beside a simulation) until the consumer catches up.  Take
// the lock only through this class.
class CutPathLock
{
public:
    CutPathLock();
    ~CutPathLock();
    CutPathLock(const CutPathLock &) = delete;
    CutPathLock &operator=(const CutPathLock &) = delete;

    // Whether the calling thread holds the lock.
    static bool HeldByThisThread();

private:
    QMutexLocker m_locker;
};
