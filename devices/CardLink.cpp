#include "devices/CardLink.h"

#include "devices/CardFrame.h"

#include <QMutexLocker>
#include <QThread>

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
    if (silentTooLong(result)) {
        m_stream->close();
        setKnownState(0);
    }
    return result;
}

int CCardLink::Open(const CDeviceSettings &p_settings)
{
    const int connected = CTcpDeviceLink::Open(p_settings);
    QMutexLocker lock(&m_mutex);
    m_sinceAnswer.start();
    return connected;
}

// The connection is made outside the mutex: a card that cannot be reached
// costs every connection try, and the status reads of other threads (the
// window's tick among them) wait for the mutex.  A card reached again has
// been silent since its last answer: the first exchange it leaves without a
// reply counts it as lost again, however short its tries, so that no
// further exchange (a halt list's step, for which the operator's Pause and
// Stop wait) waits for it.
int CCardLink::Reopen()
{
    CDeviceSettings settings;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_stream)
            return 0;
        settings = m_settings;
    }
    auto stream = std::make_unique<TcpStream>();
    const int connected = connectWithRetries(*stream, settings);
    QMutexLocker lock(&m_mutex);
    // Closed on purpose meanwhile: it stays closed.
    if (!m_stream)
        return 0;
    m_stream = std::move(stream);
    connectionState();
    return connected;
}

bool CCardLink::silentTooLong(int p_result)
{
    // A reply of any kind is an answer; -1 and -2 are none.
    const bool answered = p_result == 1 || p_result >= 1000 || p_result <= -2000;
    if (answered) {
        m_sinceAnswer.start();
        return false;
    }
    const bool unanswered = p_result == -1 || p_result == -2;
    return unanswered && m_silenceLimitMs > 0 && m_sinceAnswer.isValid() &&
           m_sinceAnswer.elapsed() >= m_silenceLimitMs;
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
    if (!m_stream->readWhole(replyFrame, m_settings.SendRecvTimeout, cardFrameSize) || !isIntactCardFrame(replyFrame))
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
