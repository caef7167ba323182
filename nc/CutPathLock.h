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

// Holds g_cutPathMutex for its lifetime.  Take the lock only through this
// class, and never wait for another thread while holding it: every other
// dispatcher would wait too.
class CutPathLock
{
public:
    CutPathLock();
    CutPathLock(const CutPathLock &) = delete;
    CutPathLock &operator=(const CutPathLock &) = delete;

private:
    QMutexLocker m_locker;
};
