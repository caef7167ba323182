/*
 * Open, Close and the exchanges of a derived link hold the mutex for their whole run. Each look at
 * the connection also stores its result in an atomic, which lets IsConnected answer while the
 * mutex is taken.
 */
#include "devices/TcpDeviceLink.h"

#include <QMutexLocker>
#include <QThread>

int connectWithRetries(TcpStream &p_stream, const CDeviceSettings &p_settings)
{
    for (int attempt = 0; attempt < p_settings.ConnRetries; ++attempt) {
        if (attempt > 0)
            QThread::msleep(ulong(qMax(0, p_settings.RetryInterval)));
        if (p_stream.connectTo(p_settings.address, p_settings.port, p_settings.ConnTimeout))
            return 1;
    }
    return 0;
}

int CTcpDeviceLink::Open(const CDeviceSettings &p_settings)
{
    QMutexLocker lock(&m_mutex);
    m_settings = p_settings;
    m_stream = std::make_unique<TcpStream>();
    const int connected = connectWithRetries(*m_stream, m_settings);
    // Called for its side effect: it records the new state for IsConnected calls that find the
    // mutex held.
    connectionState();
    return connected;
}

int CTcpDeviceLink::Close()
{
    QMutexLocker lock(&m_mutex);
    if (!m_stream)
        return 0;
    m_stream.reset();
    setKnownState(-1);
    return 1;
}

int CTcpDeviceLink::IsConnected()
{
    // During a long Open this returns the state from before it began.
    if (!m_mutex.tryLock())
        return m_knownState.load();
    const int state = connectionState();
    m_mutex.unlock();
    return state;
}

int CTcpDeviceLink::connectionState()
{
    const int state = !m_stream ? -1 : m_stream->isConnected() ? 1 : 0;
    setKnownState(state);
    return state;
}
