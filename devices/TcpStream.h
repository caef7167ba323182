#pragma once

#include <QByteArray>
#include <QString>

// A blocking TCP client connection with time-outs, for the device links.
// Not thread-safe: the link that owns it serialises every use under its own
// mutex, which lets the kernel thread and the GUI thread share one connection
// (a socket bound to one thread's event loop could not be shared that way).
class TcpStream
{
public:
    TcpStream() = default;
    ~TcpStream();
    TcpStream(const TcpStream &) = delete;
    TcpStream &operator=(const TcpStream &) = delete;

    // Connects to an IPv4 address; false when the address is not one, when
    // the peer refuses or when p_timeoutMs passes first.
    bool connectTo(const QString &p_address, int p_port, int p_timeoutMs);
    void close();

    // True while the connection stands: it was made, and the peer has neither
    // closed it nor reset it.
    bool isConnected();

    // False when not every byte could be handed to the system within the time.
    bool writeAll(const QByteArray &p_bytes, int p_timeoutMs);

    // Waits until bytes (or the peer's close) can be read, at most p_timeoutMs.
    bool waitReadable(int p_timeoutMs);

    // Everything that has arrived, without waiting.  A close by the peer shows
    // in isConnected afterwards.
    QByteArray readAvailable();

    // Throws away whatever has arrived and not been read.
    void discardInput();

    // Gathers one reply, however the peer's bytes are split across reads,
    // until p_wholeSize (the size of the whole reply from its first bytes, 0
    // while they are too few to tell) is reached; the surplus is cut off.
    // False when it is not complete within p_timeoutMs or the peer closed the
    // connection; p_bytes then holds what came.
    bool readWhole(QByteArray &p_bytes, int p_timeoutMs, int (*p_wholeSize)(const QByteArray &));

private:
    int m_fd = -1;
    bool m_peerClosed = false;
};
