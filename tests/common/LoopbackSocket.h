#pragma once

// Sockets of the test peers (the device drivers' peers, the upload server's
// stand-ins), all on 127.0.0.1.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <stdexcept>

inline sockaddr_in loopbackAddress(int p_port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(p_port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket of p_type bound to 127.0.0.1:p_port (a free port when 0); a stream
// socket also listens, with that backlog and, when p_receiveBuffer is
// positive, connections of that receive buffer.  Throws when the port cannot
// be had.
inline int bindLoopback(int p_type, int p_port = 0, int p_backlog = 4, int p_receiveBuffer = 0)
{
    const int fd = ::socket(AF_INET, p_type | SOCK_CLOEXEC, 0);
    // A listener takes its port again while connections of its last run
    // linger.  A datagram socket must not: the system then gives a free port
    // to two such sockets at once, and the later bound takes every datagram.
    if (p_type == SOCK_STREAM) {
        const int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    }
    if (p_receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &p_receiveBuffer, sizeof p_receiveBuffer);
    sockaddr_in address = loopbackAddress(p_port);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || (p_type == SOCK_STREAM && ::listen(fd, p_backlog) != 0)) {
        ::close(fd);
        throw std::runtime_error("a device peer cannot bind its port");
    }
    return fd;
}

inline int boundPort(int p_fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(p_fd, reinterpret_cast<sockaddr *>(&address), &length);
    return ntohs(address.sin_port);
}

// A stream socket connected to 127.0.0.1:p_port; -1 when the connection
// is refused.
inline int connectLoopback(int p_port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopbackAddress(p_port);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline void sendAll(int p_fd, const uint8_t *p_data, size_t p_size)
{
    size_t sent = 0;
    while (sent < p_size) {
        const ssize_t n = ::send(p_fd, p_data + sent, p_size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += size_t(n);
    }
}

// Accepts one connection after the other and serves each until it closes,
// until p_stopping says so (looked at every 20 ms).
inline void acceptLoop(int p_listener, const std::function<bool()> &p_stopping,
                       const std::function<void(int)> &p_serveConnection)
{
    while (!p_stopping()) {
        pollfd entry{p_listener, POLLIN, 0};
        if (::poll(&entry, 1, 20) <= 0)
            continue;
        const int fd = ::accept4(p_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        p_serveConnection(fd);
        ::close(fd);
    }
}
