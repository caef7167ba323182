#include "Tools/HttpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>

namespace BrennUtil {

namespace {

void SetReceiveTimeout(int p_socket, int p_milliseconds)
{
    timeval timeout{};
    timeout.tv_sec = p_milliseconds / 1000;
    timeout.tv_usec = (p_milliseconds % 1000) * 1000;
    setsockopt(p_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
}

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

// Whether the server closes the connection after this reply: it says so, or
// it answers as HTTP/1.0 without asking to keep the connection.
bool ClosesAfterReply(std::string p_reply)
{
    std::transform(p_reply.begin(), p_reply.end(), p_reply.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string head = p_reply.substr(0, p_reply.find("\r\n\r\n"));
    if (head.find("\r\nconnection: close") != std::string::npos)
        return true;
    return head.compare(0, 8, "http/1.0") == 0 &&
           head.find("\r\nconnection: keep-alive") == std::string::npos;
}

} // namespace

uint32_t ResolveHost(const std::string &p_host)
{
    in_addr dotted{};
    if (inet_aton(p_host.c_str(), &dotted))
        return dotted.s_addr;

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

HttpClient::HttpClient(const std::string &p_host, int p_port)
    : m_host(p_host)
    , m_port(p_port)
{}

HttpClient::~HttpClient()
{
    Close();
}

bool HttpClient::Connect()
{
    Close();
    const uint32_t address = ResolveHost(m_host);
    if (address == INADDR_NONE)
        return false;
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return false;
    SetReceiveTimeout(m_socket, ReplyTimeoutMs);

    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<uint16_t>(m_port & 0xFFFF));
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
    char reply[2048] = {};
    ssize_t count;
    do {
        count = ::recv(m_socket, reply, sizeof reply, 0);
    } while (count < 0 && errno == EINTR);
    if (count == 0 || (count > 0 && ClosesAfterReply(std::string(reply, count))))
        Close();
}

} // namespace BrennUtil
