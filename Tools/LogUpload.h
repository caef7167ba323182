#pragma once

#include "Tools/RemoteLogGroup.h"

#include <string>

// Upload of remote log entries: every entry of a group is posted as one form
// request to the logger's address, all of a group over one connection.
namespace BrennUtil {

// Splits an upload address into host, path and port (80 unless given; a
// port outside 1 to 65535 refuses the address).
// Addresses of the scheme https are refused: this client speaks plain HTTP
// only and must not send log data in the clear to a TLS endpoint.
bool SplitDestUrl(const std::string &p_url, std::string &p_host, std::string &p_path, int &p_port);

// The six bytes of the machine's network card address; 0, or -1 when the
// system has none.
int GetMacAddress(unsigned char p_address[6]);
// Six upper-case hex pairs joined by colons, or empty without a card address.
std::string GetMachineId();

// Posts every entry of the group for a logger of the given kind (binary
// loggers, kind 1, send their entries as not text) to the given address.
// Nothing is reported and nothing is retried.
void UploadLogGroup(const RemoteLogGroup &p_group, int p_logKind, const std::string &p_destUrl);

} // namespace BrennUtil
