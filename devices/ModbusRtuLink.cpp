#include "ModbusRtuLink.h"

#include "devices/CardLink.h"
#include "devices/ModbusRtuFrame.h"

#include <QMutexLocker>
#include <QThread>

#include <chrono>

int CModbusRtuLink::Open(const CDeviceSettings &p_settings)
{
    QMutexLocker lock(&m_mutex);
    m_settings = p_settings;
    m_stream = std::make_unique<TcpStream>();
    return connectWithRetries(*m_stream, m_settings);
}

int CModbusRtuLink::Close()
{
    QMutexLocker lock(&m_mutex);
    if (!m_stream)
        return 0;
    m_stream.reset();
    return 1;
}

int CModbusRtuLink::IsConnected()
{
    QMutexLocker lock(&m_mutex);
    if (!m_stream)
        return -1;
    return m_stream->isConnected() ? 1 : 0;
}

int CModbusRtuLink::rtuTransaction(const QList<int> &p_request, QList<int> &p_reply, int p_wait)
{
    QMutexLocker lock(&m_mutex);
    if (!m_stream || !m_stream->isConnected())
        return -2;

    QByteArray frame;
    const int built = buildRtuFrame(p_request, frame);
    if (built != 1)
        return built - 1000;
    int result = 0;
    for (int attempt = 0; attempt < m_settings.SendRecvRetries; ++attempt) {
        result = tryExchange(frame, p_request, p_reply, p_wait);
        if (result == 1)
            break;
    }
    return result;
}

int CModbusRtuLink::tryExchange(const QByteArray &p_frame, const QList<int> &p_request, QList<int> &p_reply,
                                int p_wait)
{
    // Without sequence numbers a late reply of an earlier try would pass for
    // this one's: whatever is left unread is thrown away first.
    m_stream->discardInput();
    if (!m_stream->writeAll(p_frame, m_settings.SendRecvTimeout))
        return -1;
    if (p_wait > 0)
        QThread::msleep(ulong(p_wait));

    const QByteArray reply = receiveReply(m_settings.SendRecvTimeout);
    if (reply.isEmpty())
        return -2;
    const int parsed = parseRtuFrame(reply, p_reply);
    if (parsed != 1)
        return parsed - 2000;
    if (p_reply[0] == p_request[0])
        return 1;
    if (p_reply[0] == p_request[0] + ModbusRtu::ExceptionFlag)
        return 1000 + p_reply[1];
    return 2000;
}

QByteArray CModbusRtuLink::receiveReply(int p_timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(qMax(0, p_timeoutMs));
    QByteArray reply;
    for (;;) {
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (!m_stream->waitReadable(qMax(0, left)))
            return reply;
        const QByteArray arrived = m_stream->readAvailable();
        if (arrived.isEmpty())
            return reply; // the peer closed the connection
        reply.append(arrived);
        const int whole = rtuReplySize(reply);
        if (whole > 0 && reply.size() >= whole)
            return reply.left(whole);
        if (left <= 0)
            return reply;
    }
}
