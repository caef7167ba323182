/*
 * Drives one non-blocking IPv4 socket so that waiting happens in poll, bounded by a deadline,
 * rather than inside the socket calls. connectTo has to succeed first; without a descriptor the
 * other calls return false or an empty array at once. Reads, writes and isConnected note a lost
 * peer in m_peerClosed, but the descriptor stays open until close, the next connectTo or
 * destruction. readWhole is built from waitReadable and readAvailable under one shared deadline.
 */
#include "devices/TcpStream.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point p_deadline)
{
    // The cast cuts fractions off, so less than 1 ms left becomes 0 and poll only looks. The
    // result is kept from going negative because poll takes a negative time-out as "wait for
    // ever".
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(p_deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Polls one descriptor for p_events, retrying on signals until the deadline.
short pollUntil(int p_fd, short p_events, Clock::time_point p_deadline)
{
    for (;;) {
        pollfd entry{p_fd, p_events, 0};
        // The time left is worked out again each round, so repeated signals cannot stretch the
        // wait. Even past the deadline one poll with time 0 is made.
        const int ready = ::poll(&entry, 1, remainingMs(p_deadline));
        if (ready > 0)
            return entry.revents;
        // The result 0 stands for a time-out and for a failed poll alike.
        if (ready == 0 || errno != EINTR)
            return 0;
    }
}

Clock::time_point deadlineAfter(int p_timeoutMs)
{
    return Clock::now() + std::chrono::milliseconds(p_timeoutMs > 0 ? p_timeoutMs : 0);
}

} // namespace

TcpStream::~TcpStream()
{
    close();
}

bool TcpStream::connectTo(const QString &p_address, int p_port, int p_timeoutMs)
{
    // An earlier connection is given up even when the new address or port is then refused.
    close();
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(uint16_t(p_port));
    // The range is tested on the int because the cast to 16 bits wraps: port 65537 would become 1.
    if (p_port <= 0 || p_port > 0xFFFF || ::inet_pton(AF_INET, p_address.toLatin1().constData(), &peer.sin_addr) != 1)
        return false;

    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    // Requests are small and each waits for its reply: send them at once.
    const int noDelay = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);

    if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&peer), sizeof peer) != 0) {
        int error = errno;
        // A non-blocking connect usually reports EINPROGRESS. The socket turns writable once the
        // attempt is decided, and SO_ERROR then overwrites error with the outcome, 0 meaning
        // connected.
        if (error == EINPROGRESS) {
            const short events = pollUntil(m_fd, POLLOUT, deadlineAfter(p_timeoutMs));
            socklen_t length = sizeof error;
            if (!(events & (POLLOUT | POLLERR | POLLHUP)) || ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = ETIMEDOUT;
        }
        if (error != 0) {
            close();
            return false;
        }
    }
    m_peerClosed = false;
    return true;
}

void TcpStream::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_peerClosed = false;
}

bool TcpStream::isConnected()
{
    if (m_fd < 0 || m_peerClosed)
        return false;
    pollfd entry{m_fd, short(POLLIN | POLLRDHUP), 0};
    // Nothing to report within zero time means the connection is idle, which counts as standing.
    if (::poll(&entry, 1, 0) <= 0)
        return true;
    // A peer that has shut down its sending side counts as gone, even if bytes it sent earlier are
    // still unread.
    if (entry.revents & (POLLERR | POLLHUP | POLLNVAL | POLLRDHUP)) {
        m_peerClosed = true;
        return false;
    }
    char probe;
    // MSG_PEEK leaves the byte queued for readAvailable; a result of 0 is the end of the stream.
    if (::recv(m_fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
        m_peerClosed = true;
    return !m_peerClosed;
}

bool TcpStream::writeAll(const QByteArray &p_bytes, int p_timeoutMs)
{
    if (m_fd < 0)
        return false;
    const auto deadline = deadlineAfter(p_timeoutMs);
    qsizetype written = 0;
    while (written < p_bytes.size()) {
        // The system may take only part: if 600 of 1000 bytes went out, the next send starts at
        // offset 600. MSG_NOSIGNAL makes a broken connection an error code instead of a SIGPIPE,
        // which by default ends the process.
        const ssize_t sent = ::send(m_fd, p_bytes.constData() + written, size_t(p_bytes.size() - written), MSG_NOSIGNAL);
        if (sent > 0) {
            written += sent;
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && (pollUntil(m_fd, POLLOUT, deadline) & POLLOUT))
            continue;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            m_peerClosed = true;
        return false;
    }
    return true;
}

bool TcpStream::waitReadable(int p_timeoutMs)
{
    if (m_fd < 0)
        return false;
    // Error and hang-up flags count too, since poll reports them unasked.
    return pollUntil(m_fd, POLLIN, deadlineAfter(p_timeoutMs)) != 0;
}

QByteArray TcpStream::readAvailable()
{
    QByteArray bytes;
    if (m_fd < 0)
        return bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            bytes.append(buffer, int(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // errno has a meaning only for a negative result, so the 0 of a closed stream is tested
        // first. Bytes gathered before the close are still returned.
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            m_peerClosed = true;
        return bytes;
    }
}

void TcpStream::discardInput()
{
    readAvailable();
}

bool TcpStream::readWhole(QByteArray &p_bytes, int p_timeoutMs, int (*p_wholeSize)(const QByteArray &))
{
    const Clock::time_point deadline = deadlineAfter(p_timeoutMs);
    p_bytes.clear();
    for (;;) {
        // Taken before the wait, so a round that began with time left is followed by another. That
        // one may have 0 ms and is then the last.
        const int left = remainingMs(deadline);
        if (!waitReadable(left))
            return false;
        const QByteArray arrived = readAvailable();
        if (arrived.isEmpty())
            return false; // the peer closed the connection
        p_bytes.append(arrived);
        const int whole = p_wholeSize(p_bytes);
        // With a whole size of 12 and 15 bytes gathered, the last 3 are dropped, not kept for the
        // next call.
        if (whole > 0 && p_bytes.size() >= whole) {
            p_bytes.truncate(whole);
            return true;
        }
        if (left <= 0)
            return false;
    }
}
