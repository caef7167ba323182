#include "Tools/HttpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace BrennUtil {

namespace {

// Connects without blocking longer than the time-out.  A connect that does not
// complete in time is abandoned, so the socket stays unconnected and later
// sends on it fail at once instead of going out after a late connect.
bool ConnectWithTimeout(int p_socket, const sockaddr_in &p_address, int p_milliseconds)
{
    const int flags = fcntl(p_socket, F_GETFL, 0);
    fcntl(p_socket, F_SETFL, flags | O_NONBLOCK);
    bool connected =
        ::connect(p_socket, reinterpret_cast<const sockaddr *>(&p_address), sizeof p_address) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{p_socket, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        connected = poll(&waiting, 1, p_milliseconds) == 1 &&
                    getsockopt(p_socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        if (!connected)
            shutdown(p_socket, SHUT_RDWR);
    }
    fcntl(p_socket, F_SETFL, flags);
    return connected;
}

std::string Lowered(std::string p_text)
{
    std::transform(p_text.begin(), p_text.end(), p_text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return p_text;
}

// The value of a header of a lowered head block, without leading blanks;
// empty when the head has no such header.
std::string HeaderValue(const std::string &p_head, const std::string &p_name)
{
    const size_t at = p_head.find("\r\n" + p_name + ":");
    if (at == std::string::npos)
        return std::string();
    const size_t start = p_head.find_first_not_of(" \t", at + p_name.size() + 3);
    if (start == std::string::npos)
        return std::string();
    const size_t end = p_head.find("\r\n", start);
    return p_head.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Whether the server closes the connection after this reply (its lowered
// head): it says so, or it answers as HTTP/1.0 without asking to keep the
// connection.
bool ClosesAfterReply(const std::string &p_head)
{
    if (HeaderValue(p_head, "connection") == "close")
        return true;
    return p_head.compare(0, 8, "http/1.0") == 0 && HeaderValue(p_head, "connection") != "keep-alive";
}

// Whether a chunked body is whole: its chunks up to the last, of size 0, and
// the blank line after it (no trailers are expected).
bool ChunkedBodyComplete(const std::string &p_body)
{
    size_t at = 0;
    for (;;) {
        const size_t lineEnd = p_body.find("\r\n", at);
        if (lineEnd == std::string::npos)
            return false;
        const unsigned long size = std::strtoul(p_body.c_str() + at, nullptr, 16);
        if (size == 0)
            return p_body.compare(lineEnd, 4, "\r\n\r\n") == 0;
        at = lineEnd + 2 + size + 2;
        if (at > p_body.size())
            return false;
    }
}

enum class ReplyState { Incomplete, Whole, UntilClose };

// How much of a reply the bytes hold: its head and the body the head
// announces (none for the statuses without one, a length, chunks), or a
// body that ends only when the server closes.
ReplyState StateOf(const std::string &p_reply)
{
    const size_t headEnd = p_reply.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return ReplyState::Incomplete;
    const std::string head = Lowered(p_reply.substr(0, headEnd + 2));
    const std::string body = p_reply.substr(headEnd + 4);
    const size_t blank = head.find(' ');
    const int status = blank == std::string::npos ? 0 : std::atoi(head.c_str() + blank + 1);
    if ((status >= 100 && status < 200) || status == 204 || status == 304)
        return ReplyState::Whole;
    if (HeaderValue(head, "transfer-encoding").find("chunked") != std::string::npos)
        return ChunkedBodyComplete(body) ? ReplyState::Whole : ReplyState::Incomplete;
    const std::string length = HeaderValue(head, "content-length");
    if (length.empty())
        return ReplyState::UntilClose;
    return body.size() >= std::strtoull(length.c_str(), nullptr, 10) ? ReplyState::Whole : ReplyState::Incomplete;
}

// A lookup's answer, shared by the caller that waits for it a bounded time
// and the thread that asks: a late answer goes with the last of the two.
struct PendingLookup
{
    std::mutex lock;
    std::condition_variable answered;
    bool done = false;
    uint32_t address = INADDR_NONE;
};

} // namespace

bool IsTcpPort(long p_port)
{
    return p_port >= 1 && p_port <= 65535;
}

uint32_t SystemHostLookup(const std::string &p_host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(p_host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return INADDR_NONE;
    const uint32_t address = reinterpret_cast<const sockaddr_in *>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

uint32_t ResolveHost(const std::string &p_host, int p_timeoutMs, const HostLookup &p_lookup)
{
    in_addr dotted{};
    if (inet_aton(p_host.c_str(), &dotted))
        return dotted.s_addr;

    const auto pending = std::make_shared<PendingLookup>();
    try {
        std::thread([pending, p_host, p_lookup] {
            const uint32_t address = p_lookup(p_host);
            const std::lock_guard<std::mutex> locked(pending->lock);
            pending->address = address;
            pending->done = true;
            pending->answered.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        // No thread to ask on: no answer, as from a lookup that never comes.
        return INADDR_NONE;
    }
    std::unique_lock<std::mutex> locked(pending->lock);
    if (!pending->answered.wait_for(locked, std::chrono::milliseconds(p_timeoutMs), [&] { return pending->done; }))
        return INADDR_NONE;
    return pending->address;
}

HttpClient::HttpClient(const std::string &p_host, int p_port, HostLookup p_lookup)
    : m_host(p_host)
    , m_port(p_port)
    , m_lookup(std::move(p_lookup))
{}

HttpClient::~HttpClient()
{
    Close();
}

bool HttpClient::Connect()
{
    Close();
    if (!IsTcpPort(m_port))
        return false;
    const uint32_t address = ResolveHost(m_host, ConnectTimeoutMs, m_lookup);
    if (address == INADDR_NONE)
        return false;
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return false;

    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<uint16_t>(m_port));
    peer.sin_addr.s_addr = address;
    return ConnectWithTimeout(m_socket, peer, ConnectTimeoutMs);
}

void HttpClient::Close()
{
    if (m_socket < 0)
        return;
    ::close(m_socket);
    m_socket = -1;
}

void HttpClient::CloseIfPeerClosed()
{
    if (m_socket < 0)
        return;
    char byte;
    if (::recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
        Close();
}

void HttpClient::BeginPost(const std::string &p_path)
{
    CloseIfPeerClosed();
    m_headerLines.push_back("POST " + (p_path.empty() ? std::string("/") : p_path) + " HTTP/1.1");
    AddHeader("Host", m_host);
    AddHeader("Accept-Encoding", "identity");
}

void HttpClient::AddHeader(const std::string &p_name, const std::string &p_value)
{
    m_headerLines.push_back(p_name + ": " + p_value);
}

void HttpClient::AddHeader(const std::string &p_name, int p_value)
{
    AddHeader(p_name, std::to_string(p_value));
}

void HttpClient::EndHeaders()
{
    m_headerLines.emplace_back();
    std::string block;
    for (const std::string &line : m_headerLines)
        block += line + "\r\n";
    m_headerLines.clear();
    Send(block.data(), static_cast<int>(block.size()));
}

void HttpClient::Send(const char *p_bytes, int p_length)
{
    if (m_socket < 0 && !Connect())
        return;
    // The time-out bounds the whole block: a peer that takes its bytes one
    // by one must not hold the sender longer than a peer that takes none.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(SendTimeoutMs);
    int sent = 0;
    while (sent < p_length) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd writable{m_socket, POLLOUT, 0};
        const int ready = poll(&writable, 1, std::max<int>(0, static_cast<int>(left.count())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return;
        // A peer that has gone away must not raise SIGPIPE in the whole process.
        const ssize_t count =
            ::send(m_socket, p_bytes + sent, p_length - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count <= 0)
            return;
        sent += static_cast<int>(count);
    }
}

void HttpClient::ReadReply()
{
    if (m_socket < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReplyTimeoutMs);
    std::string reply;
    ReplyState state = ReplyState::Incomplete;
    bool peerClosed = false;
    bool failed = false;
    while (state != ReplyState::Whole && reply.size() < static_cast<size_t>(MaxReplyBytes)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{m_socket, POLLIN, 0};
        const int ready = poll(&readable, 1, std::max<int>(0, static_cast<int>(left.count())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            failed = ready < 0;
            break;
        }
        char buffer[MaxReplyBytes];
        const ssize_t count = ::recv(m_socket, buffer, MaxReplyBytes - reply.size(), MSG_DONTWAIT);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count < 0) {
            failed = true;
            break;
        }
        if (count == 0) {
            peerClosed = true;
            break;
        }
        reply.append(buffer, static_cast<size_t>(count));
        state = StateOf(reply);
    }
    // A socket whose connect was abandoned fails, and stays, so that the
    // group's next sends fail at once too.
    if (failed && reply.empty())
        return;
    // A reply not whole within the time-out, none at all included, ends the
    // connection: a slow server may still answer on it and then close it,
    // taking the next request down unread, and what it sends would run into
    // the next reply.  The next request goes over a new connection.
    if (peerClosed || state != ReplyState::Whole
        || ClosesAfterReply(Lowered(reply.substr(0, reply.find("\r\n\r\n") + 2))))
        Close();
}

} // namespace BrennUtil
