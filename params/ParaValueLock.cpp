/*
 * Builds the single shared lock on first call, even if threads race.
 */
#include "ParaValueLock.h"

QReadWriteLock &ParaValueLock()
{
    static QReadWriteLock lock;
    return lock;
}
