#pragma once

#include <string>
#include <vector>

namespace BrennUtil {

// One logger's consecutive entries, taken together out of a remote queue and
// uploaded over one connection.
struct RemoteLogGroup
{
    std::string m_name;
    std::vector<std::string> m_entries;
};

} // namespace BrennUtil
