#pragma once

#include "devices/TcpDeviceLink.h"

#include <QList>

// Modbus RTU frames carried over a TCP connection (to a serial-to-network
// gateway or a device's own network port).  No sequence number: a reply
// answers when it decodes and carries the request's function.  Whole
// exchanges, all tries included, run under the link's mutex.
//
// Results: 1 success; 0 no try made; -1 frame not written in time; -2 not
// connected or no reply in time; -1001/-1002 request not encodable; -2001
// (short or CRC), -2002 (size), -2003 (another unit) reply not decodable;
// 1000 + e the device's exception code e; 2000 a reply to another function.
class CModbusRtuLink : public CTcpDeviceLink
{
public:
    CModbusRtuLink() = default;
    CModbusRtuLink(const CModbusRtuLink &) = delete;
    CModbusRtuLink &operator=(const CModbusRtuLink &) = delete;

    int rtuTransaction(const QList<int> &p_request, QList<int> &p_reply, int p_wait = 0);

private:
    int tryExchange(const QByteArray &p_frame, const QList<int> &p_request, QList<int> &p_reply, int p_wait);
};
