#include "CRemoterRecvThread.h"

#include "devices/CSysRemoter.h"

CRemoterRecvThread::CRemoterRecvThread(CSysRemoter *p_remoter) : m_remoter(p_remoter) {}

void CRemoterRecvThread::run()
{
    m_remoter->readLoop();
}
