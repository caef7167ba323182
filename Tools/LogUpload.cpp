/*
 * Uploads queued log entries to an HTTP server, one form POST per entry. UploadLogGroup splits the
 * target address, makes sure the machine id is cached and then sends the whole group through a
 * single client. For each entry the calls follow the order of the request itself: request line,
 * headers, end of headers, body, reply.
 */
#include "Tools/LogUpload.h"

#include "Tools/HttpClient.h"
#include "Tools/LogConfig.h"
#include "Tools/LogUploadCodecs.h"
#include "platform/NetworkCardAddress.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace BrennUtil {

namespace {

// Filled by the first upload that finds a card address, then kept; used by
// the sender thread only.
std::string &MachineIdCache()
{
    static std::string machineId;
    return machineId;
}

bool IsTlsScheme(const std::string &p_scheme)
{
    return strcasecmp(p_scheme.c_str(), "https") == 0;
}

std::string FormBody(const std::string &p_name, bool p_isText, const std::string &p_entry)
{
    // Base64 text can hold "+", "/" and "=", which have their own meaning in a form body, so it is
    // URL-encoded on top.
    return "logID=" + p_name + "&isText=" + (p_isText ? "1" : "0") +
           "&machineID=" + MachineIdCache() +
           "&logData=" + UrlEncode(Base64Encode(p_entry.data(), static_cast<int>(p_entry.size())));
}

} // namespace

bool SplitDestUrl(const std::string &p_url, std::string &p_host, std::string &p_path, int &p_port)
{
    // The results count only when true is returned; a refused port can leave p_path already
    // filled.
    p_host.clear();
    p_path.clear();
    p_port = 80;
    if (p_url.size() < 4)
        return false;

    std::string rest = p_url;
    const size_t schemeEnd = rest.find("://");
    if (schemeEnd != std::string::npos) {
        // https is refused in any letter case; any other scheme is just cut off.
        if (IsTlsScheme(rest.substr(0, schemeEnd)))
            return false;
        rest = rest.substr(schemeEnd + 3);
        if (rest.empty())
            return false;
    }

    const size_t slash = rest.find('/');
    if (slash == 0)
        return false;
    // Without a slash the position is npos and substr takes the whole rest as the host.
    std::string host = rest.substr(0, slash);
    if (slash != std::string::npos && slash + 1 < rest.size())
        p_path = rest.substr(slash);

    // "host:8080/in" is split into host "host", port 8080 and path "/in"; without a colon the port
    // stays 80.
    const size_t colon = host.rfind(':');
    if (colon != std::string::npos) {
        if (colon + 1 == host.size())
            return false;
        const long port = std::strtol(host.c_str() + colon + 1, nullptr, 10);
        if (!IsTcpPort(port))
            return false;
        p_port = static_cast<int>(port);
        host.erase(colon);
    }
    p_host = host;
    if (p_path.empty())
        p_path = "/";
    return true;
}

int GetMacAddress(unsigned char p_address[6])
{
    return FirstNetworkCardAddress(p_address) ? 0 : -1;
}

std::string GetMachineId()
{
    unsigned char address[6];
    if (GetMacAddress(address) != 0)
        return std::string();
    // Six pairs of hex digits, five colons and the terminating zero make 18.
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", address[0], address[1],
                  address[2], address[3], address[4], address[5]);
    return text;
}

void UploadLogGroup(const RemoteLogGroup &p_group, int p_logKind, const std::string &p_destUrl)
{
    const bool isText = p_logKind != BinaryLogKind;
    std::string host;
    std::string path;
    int port = 80;
    // An address that cannot be split ends the upload before any entry is sent.
    if (!SplitDestUrl(p_destUrl, host, path, port))
        return;
    // Must come before FormBody, which reads the cache. While no card address is found it stays
    // empty, and the next group tries again.
    if (MachineIdCache().empty())
        MachineIdCache() = GetMachineId();

    HttpClient client(host, port);
    for (const std::string &entry : p_group.m_entries) {
        const std::string body = FormBody(p_group.m_name, isText, entry);
        client.BeginPost(path);
        client.AddHeader("Connection", "keep-alive");
        // Counts the body after encoding, exactly the bytes sent below; on a kept connection the
        // length marks where this request ends.
        client.AddHeader("Content-Length", static_cast<int>(body.size()));
        client.AddHeader("Content-type", "application/x-www-form-urlencoded");
        client.AddHeader("Accept", "text/plain");
        client.EndHeaders();
        client.Send(body.data(), static_cast<int>(body.size()));
        // The reply is read before the next request goes out on the same client.
        client.ReadReply();
    }
    client.Close();
}

} // namespace BrennUtil
