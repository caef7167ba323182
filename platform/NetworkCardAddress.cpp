/*
 * Walks the interface list from getifaddrs and copies out the six bytes of the first packet-level
 * entry that IsCardAddress accepts. When it returns false, p_address is left untouched.
 */
#include "platform/NetworkCardAddress.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

#include <algorithm>
#include <cstring>

namespace {

bool IsCardAddress(const ifaddrs *p_entry)
{
    // ifa_addr can be null, so it is tested before the family is read.
    if (!p_entry->ifa_addr || p_entry->ifa_addr->sa_family != AF_PACKET ||
        (p_entry->ifa_flags & IFF_LOOPBACK))
        return false;
    const auto *link = reinterpret_cast<const sockaddr_ll *>(p_entry->ifa_addr);
    return link->sll_halen == 6 &&
           std::any_of(link->sll_addr, link->sll_addr + 6, [](unsigned char b) { return b != 0; });
}

} // namespace

bool FirstNetworkCardAddress(unsigned char p_address[6])
{
    ifaddrs *interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool found = false;
    for (const ifaddrs *entry = interfaces; entry && !found; entry = entry->ifa_next) {
        if (IsCardAddress(entry)) {
            // Copied now because freeifaddrs releases the list that entry points into.
            std::memcpy(p_address, reinterpret_cast<const sockaddr_ll *>(entry->ifa_addr)->sll_addr,
                        6);
            found = true;
        }
    }
    freeifaddrs(interfaces);
    return found;
}
