#pragma once

#include "devices/CDeviceSettings.h"
#include "devices/TcpStream.h"

#include <QList>
#include <QMutex>

#include <memory>

// Modbus RTU frames carried over a TCP connection (to a serial-to-network
// gateway or a device's own network port).  No sequence number: a reply
// answers when it decodes and carries the request's function.  Whole
// exchanges, all tries included, run under the link's mutex.
//
// Results: 1 success; 0 no try made; -1 frame not written in time; -2 not
// connected or no reply in time; -1001/-1002 request not encodable; -2001
// (short or CRC), -2002 (size), -2003 (another unit) reply not decodable;
// 1000 + e the device's exception code e; 2000 a reply to another function.
class CModbusRtuLink
{
public:
    CModbusRtuLink() = default;
    CModbusRtuLink(const CModbusRtuLink &) = delete;
    CModbusRtuLink &operator=(const CModbusRtuLink &) = delete;

    // Copies the settings and opens a new connection in place of any old one; 1/0.
    int Open(const CDeviceSettings &p_settings);
    // 1 when there was a connection to close, 0 otherwise.
    int Close();
    // -1 without a connection object, 1 connected, 0 lost.
    int IsConnected();

    int rtuTransaction(const QList<int> &p_request, QList<int> &p_reply, int p_wait = 0);

private:
    int tryExchange(const QByteArray &p_frame, const QList<int> &p_request, QList<int> &p_reply, int p_wait);
    // Gathers one reply, however it is split across reads; what came when
    // the time is up (possibly nothing).
    QByteArray receiveReply(int p_timeoutMs);

    QMutex m_mutex;
    CDeviceSettings m_settings;
    std::unique_ptr<TcpStream> m_stream;
};
