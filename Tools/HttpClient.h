#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace BrennUtil {

// Whether a number is a TCP port to connect to: 1 to 65535.
bool IsTcpPort(long p_port);

// A name lookup: the IPv4 address in network byte order, all ones when it
// finds none.  SystemHostLookup asks the system's resolver and may block as
// long as the resolver does.
using HostLookup = std::function<uint32_t(const std::string &)>;
uint32_t SystemHostLookup(const std::string &p_host);

// IPv4 address in network byte order: the dotted address when the text is
// one, else the lookup's answer if it comes within p_timeoutMs; all ones when
// neither gives one.  A lookup that does not answer in time is left to end
// on a thread of its own.
uint32_t ResolveHost(const std::string &p_host, int p_timeoutMs, const HostLookup &p_lookup = SystemHostLookup);

// Minimal HTTP/1.1 client of the log upload: builds a request's header block
// line by line and sends blocks over one connection.  Every wait is bounded
// by a time-out, the name lookup too, so that an endpoint that stops
// answering, or a resolver that does, cannot hold the sender thread past the
// library's shutdown.  A port outside 1 to 65535 connects nowhere.
class HttpClient
{
public:
    HttpClient(const std::string &p_host, int p_port, HostLookup p_lookup = SystemHostLookup);
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    // The name lookup and the connect each wait at most ConnectTimeoutMs.
    static constexpr int ConnectTimeoutMs = 2000;
    static constexpr int SendTimeoutMs = 2000;
    static constexpr int ReplyTimeoutMs = 1000;
    // The most of a reply that is read; a longer one closes the connection,
    // whose rest could not be told from the next reply.
    static constexpr int MaxReplyBytes = 2048;

    bool Connect();
    void Close();

    void BeginPost(const std::string &p_path);
    void AddHeader(const std::string &p_name, const std::string &p_value);
    void AddHeader(const std::string &p_name, int p_value);
    void EndHeaders();

    void Send(const char *p_bytes, int p_length);
    // Reads the reply whole, however many reads it takes: its head and the
    // body the head announces, within ReplyTimeoutMs.  A server that closes
    // the connection after it (or has closed it), or a reply cut short, too
    // long or not whole within the time-out, is connected to again for the
    // next request.
    void ReadReply();

private:
    void CloseIfPeerClosed();

    std::string m_host;
    int m_port;
    HostLookup m_lookup;
    int m_socket = -1;
    std::vector<std::string> m_headerLines;
};

} // namespace BrennUtil
