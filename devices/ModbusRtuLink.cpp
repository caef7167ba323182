#include "ModbusRtuLink.h"

#include "devices/ModbusRtuFrame.h"

#include <QMutexLocker>
#include <QThread>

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

    // An incomplete reply is still decoded: its code tells what went wrong.
    QByteArray reply;
    if (!m_stream->readWhole(reply, m_settings.SendRecvTimeout, rtuReplySize) && reply.isEmpty())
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
