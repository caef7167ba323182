/*
 * Holds one process-wide mutex from construction until the member locker dies.
 */
#include "nc/CutPathLock.h"

QMutex g_cutPathMutex;

CutPathLock::CutPathLock() : m_locker(&g_cutPathMutex)
{
}
