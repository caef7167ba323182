#include "CRemoterRecvThread.h"

#include "devices/CSysRemoter.h"

CRemoterRecvThread::CRemoterRecvThread(CSysRemoter *p_remoter) : m_remoter(p_remoter)
{
    // The thread's name in the system's thread lists (ps, gdb, crash dumps).
    setObjectName(ThreadName);
}

void CRemoterRecvThread::run()
{
    m_remoter->readLoop();
}
