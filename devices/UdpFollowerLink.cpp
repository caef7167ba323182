/*
 * Exchanges card frames with the follower, one datagram per frame, sending the same frame again
 * until a matching reply comes or the tries run out. Open has to associate the socket before
 * cardTransaction can work. cardTransaction holds the mutex while it calls tryExchange and,
 * through it, readPending; these helpers take no lock and rely on the caller's. The outcome of the
 * last Open or exchange stays in m_lastResult, from which IsConnected draws its answer.
 */
#include "UdpFollowerLink.h"

#include "devices/CardFrame.h"
#include "params/ParaLiveValues.h"
#include "Tools/SysLogger.h"

#include <QDebug>
#include <QThread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// How often the wait for a reply looks for datagrams.
const unsigned long PollIntervalMs = 10;
// A UDP datagram's 16-bit length field cannot exceed 65535, so a buffer of this size never cuts
// one short.
const int MaxDatagramSize = 65536;

void logTraffic(const char *p_format, const QString &p_value)
{
    // The switch is read anew for each line, so a change takes effect without opening the link
    // again.
    CSysLogger::Write(QString::fromLatin1(p_format).arg(p_value), GetHardPara()->m_enableMessageLog);
}

QString hexText(const QByteArray &p_bytes)
{
    return QString::fromLatin1(p_bytes.toHex().toUpper());
}

} // namespace

CUdpFollowerLink::~CUdpFollowerLink()
{
    closeSocket();
}

// Takes no lock: Open and Close already hold m_mutex, and a QMutex locked twice by one thread
// would deadlock.
void CUdpFollowerLink::closeSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_associated = false;
}

int CUdpFollowerLink::Open(const CDeviceSettings &p_settings)
{
    QMutexLocker lock(&m_mutex);
    m_settings = p_settings;
    closeSocket();
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);

    m_peer = sockaddr_in{};
    m_peer.sin_family = AF_INET;
    m_peer.sin_port = htons(uint16_t(m_settings.port));
    int result = 0;
    // Without a socket the loop is skipped and the result stays 0.
    for (int attempt = 0; attempt < m_settings.ConnRetries && m_fd >= 0; ++attempt) {
        if (::inet_pton(AF_INET, m_settings.address.toLatin1().constData(), &m_peer.sin_addr) != 1) {
            qWarning() << "Invalid IP address:" << m_settings.address;
            QThread::msleep(ulong(qMax(0, m_settings.RetryInterval)));
            continue;
        }
        sockaddr_in local{};
        // The local port stays 0, which lets the system choose a free one.
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        if (::bind(m_fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0) {
            qWarning() << "Bind failed:" << std::strerror(errno);
            continue;
        }
        // Associated, the socket takes datagrams from the follower alone.
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&m_peer), sizeof m_peer) == 0) {
            // Connecting a UDP socket sends nothing, so success here does not show that the
            // follower is there.
            m_associated = true;
            result = 1;
            break;
        }
    }
    m_lastResult = result;
    return result;
}

int CUdpFollowerLink::Close()
{
    QMutexLocker lock(&m_mutex);
    if (m_fd < 0)
        return 0;
    closeSocket();
    return 1;
}

int CUdpFollowerLink::IsConnected()
{
    QMutexLocker lock(&m_mutex);
    // m_lastResult starts at 1, so a link that was never opened answers -1 below, not 0.
    const bool lastSucceeded = m_lastResult == 1;
    if (m_fd < 0)
        return lastSucceeded ? -1 : 0;
    // With a zero address or port the association is left out and the last result alone decides.
    const bool peerUsable = m_peer.sin_addr.s_addr != 0 && m_peer.sin_port != 0;
    if (peerUsable)
        return m_associated && lastSucceeded ? 1 : 0;
    return lastSucceeded ? 1 : 0;
}

uint16_t CUdpFollowerLink::sequence() const
{
    QMutexLocker lock(&m_mutex);
    return m_sequence;
}

int CUdpFollowerLink::cardTransaction(const QList<int> &p_request, QList<int> &p_reply, int p_wait)
{
    QMutexLocker lock(&m_mutex);
    // This early return changes neither the sequence number nor the last result.
    if (m_fd < 0 || !m_associated)
        return -2;

    QByteArray frame;
    const int built = buildCardFrame(p_request, frame, m_sequence);
    int result = 0;
    if (built != 1) {
        // Shifts the builder's codes into a range of their own: -1 becomes -1001.
        result = built - 1000;
    } else {
        // Counts all sends, the first included: 3 tries log 2, 1 and 0 as tries left. With 0
        // nothing is sent and the result is 0.
        const int tries = m_settings.SendRecvRetries;
        for (int attempt = 0; attempt < tries; ++attempt) {
            result = tryExchange(frame, p_request, p_reply, p_wait, tries - attempt - 1);
            if (result == 1)
                break;
        }
    }
    // Advanced only after the last try, so a frame sent again keeps its number. A failed build
    // uses up a number too, and 65535 is followed by 0.
    ++m_sequence;
    m_lastResult = result;
    return result;
}

int CUdpFollowerLink::tryExchange(const QByteArray &p_frame, const QList<int> &p_request, QList<int> &p_reply,
                                  int p_wait, int p_triesLeft)
{
    const ssize_t sent = ::send(m_fd, p_frame.constData(), size_t(p_frame.size()), 0);
    logTraffic("Hvt_RT: %1", QString::number(p_triesLeft));
    logTraffic("Hvt_TX: %1", hexText(p_frame));
    if (sent != p_frame.size())
        return -1;
    // This pause comes on top of the reply time-out: 3 tries with a wait of 50 and a time-out of
    // 200 take at least 750 ms when no reply comes.
    if (p_wait > 0)
        QThread::msleep(ulong(p_wait));

    // A reply to another function or address, an exception or an undecodable
    // datagram is kept as the result while the wait goes on for the reply
    // itself; without any, the try ends as no reply.
    int result = -2;
    const auto deadline = Clock::now() + std::chrono::milliseconds(qMax(0, m_settings.SendRecvTimeout));
    for (;;) {
        bool anyPending = false;
        // Reading comes before the deadline test, so a reply that arrived during the pause is
        // found even with a time-out of 0.
        if (readPending(p_request, p_reply, result, anyPending) == Reply::Accepted)
            return 1;
        if (Clock::now() >= deadline)
            return result;
        // Sleeps only when the last look found nothing; after any datagram it looks again at once.
        if (!anyPending)
            QThread::msleep(PollIntervalMs);
    }
}

CUdpFollowerLink::Reply CUdpFollowerLink::readPending(const QList<int> &p_request, QList<int> &p_reply,
                                                      int &p_result, bool &p_anyPending)
{
    QByteArray datagram(MaxDatagramSize, Qt::Uninitialized);
    Reply outcome = Reply::None;
    for (;;) {
        sockaddr_in sender{};
        socklen_t length = sizeof sender;
        const ssize_t size = ::recvfrom(m_fd, datagram.data(), size_t(datagram.size()), MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr *>(&sender), &length);
        if (size < 0)
            return outcome; // nothing more pending (or an error report of the network: no reply)
        // Set before the checks, so even an ignored datagram makes the caller look again without
        // sleeping.
        p_anyPending = true;
        if (size == 0 || !fromFollower(sender))
            continue;
        const QByteArray bytes = datagram.left(int(size));
        logTraffic("Hvt_RX: %1", hexText(bytes));
        if (!isIntactCardFrame(bytes))
            continue; // a damaged datagram is no reply
        // p_reply is handed to the parser for each intact frame, so after a failed exchange it
        // need not be as the caller left it.
        const int parsed = parseCardFrame(bytes, p_reply, m_sequence);
        outcome = Reply::Other;
        if (parsed != 1) {
            // A decoder code of -3 is reported as -2003. Each later datagram that does not match
            // replaces the kept code, so the last one wins.
            p_result = parsed - 2000;
        } else if (p_reply[0] == p_request[0] && p_reply[1] == p_request[1]) {
            return Reply::Accepted;
        } else if (p_reply[0] == p_request[0] + CardFunctionExceptionFlag) {
            // An exception reply carries the request's function plus the flag, then the exception
            // code: code 2 is reported as 1002.
            p_result = 1000 + p_reply[1];
        } else {
            p_result = 2000;
        }
    }
}

bool CUdpFollowerLink::fromFollower(const sockaddr_in &p_sender) const
{
    // Both sides are in network byte order, so they compare without conversion.
    return p_sender.sin_family == AF_INET && p_sender.sin_addr.s_addr == m_peer.sin_addr.s_addr
        && p_sender.sin_port == m_peer.sin_port;
}
