/*
 * The thread lives as long as DrainLoop runs, so the client must outlive it.
 */
#include "Server/CWebClientKernelThread.h"

#include "Server/CVorlanWebClient.h"

CWebClientKernelThread::CWebClientKernelThread(CVorlanWebClient &p_client) : m_client(p_client) {}

void CWebClientKernelThread::run()
{
    m_client.DrainLoop();
}
