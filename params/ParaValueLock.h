#pragma once

#include <QReadWriteLock>

// Texts and parsed lists of the live parameter blocks are replaced by the
// parameter store while other threads read them.  A QString or a list read
// during such a replacement may refer to freed data, so both sides go through
// one lock: the store and the parsers assign under it, and readers on other
// threads take a copy under it.  Plain numbers are read without it: one
// aligned field is stored and loaded whole, and numbers that must agree are
// copied into a run's snapshot on the owner's thread (docs/threads.md).

QReadWriteLock &ParaValueLock();

// A copy of a live text or list, taken while no writer replaces it.
template <typename T> T SnapshotParaValue(const T &p_value)
{
    QReadLocker locker(&ParaValueLock());
    return p_value;
}

// Replaces a live text or list while no reader copies it.
template <typename T> void AssignParaValue(T &p_target, const T &p_value)
{
    QWriteLocker locker(&ParaValueLock());
    p_target = p_value;
}
