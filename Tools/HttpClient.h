#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace BrennUtil {

// IPv4 address in network byte order: the dotted address when the text is one,
// else the first address of a name lookup; all ones when neither gives one.
uint32_t ResolveHost(const std::string &p_host);

// Minimal HTTP/1.1 client of the log upload: builds a request's header block
// line by line and sends blocks over one connection.  Every socket operation is
// bounded by a time-out so that an endpoint that stops answering cannot hold
// the sender thread past the library's shutdown.
class HttpClient
{
public:
    HttpClient(const std::string &p_host, int p_port);
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    static constexpr int ConnectTimeoutMs = 2000;
    static constexpr int SendTimeoutMs = 2000;
    static constexpr int ReplyTimeoutMs = 1000;

    bool Connect();
    void Close();

    void BeginPost(const std::string &p_path);
    void AddHeader(const std::string &p_name, const std::string &p_value);
    void AddHeader(const std::string &p_name, int p_value);
    void EndHeaders();

    void Send(const char *p_bytes, int p_length);
    // Reads the reply; a server that closes the connection after it (or has
    // closed it) is connected to again for the next request.
    void ReadReply();

private:
    void CloseIfPeerClosed();

    std::string m_host;
    int m_port;
    int m_socket = -1;
    std::vector<std::string> m_headerLines;
};

} // namespace BrennUtil
