#include "nc/CutPathLock.h"

QMutex g_cutPathMutex;

namespace {

// The lock is not recursive, so a thread holds it at most once.
thread_local bool t_holdsCutPathLock = false;

} // namespace

CutPathLock::CutPathLock() : m_locker(&g_cutPathMutex)
{
    t_holdsCutPathLock = true;
}

CutPathLock::~CutPathLock()
{
    t_holdsCutPathLock = false;
}

bool CutPathLock::HeldByThisThread()
{
    return t_holdsCutPathLock;
}
