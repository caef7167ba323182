#pragma once

#include "devices/TcpDeviceLink.h"

#include <QElapsedTimer>
#include <QList>

#include <cstdint>

// One TCP link to a device that speaks the card frames: the settings, the
// connection, the mutex that serialises whole exchanges and the 16-bit
// sequence number (from 0, wrapping, never reset by reconnecting).
//
// Results of an exchange: 1 success; 0 no try made (SendRecvRetries 0 or
// less); -1 frame not written in time; -2 not connected, or no intact reply in
// time; -1001/-1002 request not encodable; -2001/-2002/-2004/-2006 reply not
// decodable; 1000 + e the device's exception code e; 2000 a reply to another
// function or address.
class CCardLink : public CTcpDeviceLink
{
public:
    // With a silence limit, a device that has answered no exchange for that
    // many ms when an exchange fails for want of a reply counts as lost: the
    // connection is closed, as if the device had closed it, and IsConnected
    // says so.  A device that keeps its connection open and stops answering
    // would otherwise cost every exchange all its tries, and show nothing.
    explicit CCardLink(int p_silenceLimitMs = 0) : m_silenceLimitMs(p_silenceLimitMs) {}
    CCardLink(const CCardLink &) = delete;
    CCardLink &operator=(const CCardLink &) = delete;

    // As the base's; the connection made counts as the device's last answer.
    int Open(const CDeviceSettings &p_settings);
    // Open with the settings of the last Open; 0 after a Close or without one.
    // Unlike Open's, this connection is no answer of the device.
    int Reopen();

    // One request and its reply, all tries under the link's mutex.  p_wait is
    // a pause in ms between sending and waiting for the reply.
    int cardTransaction(const QList<int> &p_request, QList<int> &p_reply, int p_wait = 0);

    // The register operations every driver of these frames offers, each one
    // exchange: a 0x40 write (p_wait as above); a 0x30 read whose values are
    // appended to p_values; a read of one register into p_value on success.
    int writeRegisters(int p_address, const QList<int> &p_values, int p_wait = 0);
    int readRegisters(int p_address, int p_count, QList<int> &p_values);
    int readRegister(int p_address, int &p_value);

    uint16_t sequence() const;

private:
    int tryExchange(const QByteArray &p_frame, const QList<int> &p_request, QList<int> &p_reply, int p_wait);

    // Whether the device counts as lost after an exchange with this result.
    bool silentTooLong(int p_result);

    uint16_t m_sequence = 0;
    const int m_silenceLimitMs;
    QElapsedTimer m_sinceAnswer; // under the mutex
};
