#include "devices/CardLink.h"

#include "devices/CardFrame.h"

#include <QMutexLocker>
#include <QThread>

#include <chrono>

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

int CCardLink::Open(const CDeviceSettings &p_settings)
{
    QMutexLocker lock(&m_mutex);
    m_settings = p_settings;
    m_stream = std::make_unique<TcpStream>();
    return connectWithRetries(*m_stream, m_settings);
}

int CCardLink::Close()
{
    QMutexLocker lock(&m_mutex);
    if (!m_stream)
        return 0;
    m_stream.reset();
    return 1;
}

int CCardLink::IsConnected()
{
    QMutexLocker lock(&m_mutex);
    if (!m_stream)
        return -1;
    return m_stream->isConnected() ? 1 : 0;
}

uint16_t CCardLink::sequence() const
{
    QMutexLocker lock(&m_mutex);
    return m_sequence;
}

int CCardLink::cardTransaction(const QList<int> &p_request, QList<int> &p_reply, int p_wait)
{
    QMutexLocker lock(&m_mutex);
    if (!m_stream || !m_stream->isConnected())
        return -2;

    QByteArray frame;
    const int built = buildCardFrame(p_request, frame, m_sequence);
    int result = 0;
    if (built != 1) {
        result = built - 1000;
    } else {
        for (int attempt = 0; attempt < m_settings.SendRecvRetries; ++attempt) {
            result = tryExchange(frame, p_request, p_reply, p_wait);
            if (result == 1)
                break;
        }
    }
    ++m_sequence;
    return result;
}

int CCardLink::writeRegisters(int p_address, const QList<int> &p_values, int p_wait)
{
    QList<int> reply;
    return cardTransaction(QList<int>{CardFunctionWrite, p_address, int(p_values.size())} + p_values, reply, p_wait);
}

int CCardLink::readRegisters(int p_address, int p_count, QList<int> &p_values)
{
    QList<int> reply;
    const int result = cardTransaction({CardFunctionRead, p_address, p_count}, reply);
    if (result == 1)
        p_values += reply.mid(3);
    return result;
}

int CCardLink::readRegister(int p_address, int &p_value)
{
    QList<int> values;
    const int result = readRegisters(p_address, 1, values);
    if (result == 1 && values.size() == 1)
        p_value = values.first();
    return result;
}

int CCardLink::tryExchange(const QByteArray &p_frame, const QList<int> &p_request, QList<int> &p_reply, int p_wait)
{
    // Bytes left from an earlier try or exchange (a late or surplus reply)
    // must not be taken for this try's reply.
    m_stream->discardInput();
    if (!m_stream->writeAll(p_frame, m_settings.SendRecvTimeout))
        return -1;
    if (p_wait > 0)
        QThread::msleep(ulong(p_wait));

    QByteArray replyFrame;
    if (!receiveFrame(replyFrame, m_settings.SendRecvTimeout) || !isIntactCardFrame(replyFrame))
        return -2; // a damaged reply is no reply

    const int parsed = parseCardFrame(replyFrame, p_reply, m_sequence);
    if (parsed != 1)
        return parsed - 2000;
    if (p_reply[0] == p_request[0] && p_reply[1] == p_request[1])
        return 1;
    if (p_reply[0] == p_request[0] + CardFunctionExceptionFlag)
        return 1000 + p_reply[1];
    return 2000;
}

// Gathers one whole frame, however the peer's bytes are split across reads,
// by the length field of its header; false when it is not complete in time.
bool CCardLink::receiveFrame(QByteArray &p_frame, int p_timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(qMax(0, p_timeoutMs));
    p_frame.clear();
    for (;;) {
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (!m_stream->waitReadable(qMax(0, left)))
            return false;
        const QByteArray arrived = m_stream->readAvailable();
        if (arrived.isEmpty())
            return false; // the peer closed the connection
        p_frame.append(arrived);
        const int whole = cardFrameSize(p_frame);
        if (whole > 0 && p_frame.size() >= whole) {
            p_frame.truncate(whole);
            return true;
        }
        if (left <= 0)
            return false;
    }
}
