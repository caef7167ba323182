#include "IRemotePeer.h"

#include <atomic>

namespace {

// The client is made on the GUI thread but goes at exit, after the threads
// that may still read it have been told to stop.
std::atomic<IRemotePeer *> &registeredPeer()
{
    static std::atomic<IRemotePeer *> peer{nullptr};
    return peer;
}

} // namespace

void RegisterRemotePeer(IRemotePeer *p_peer)
{
    registeredPeer() = p_peer;
}

IRemotePeer *RemotePeer()
{
    return registeredPeer();
}
