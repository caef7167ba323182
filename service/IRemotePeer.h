#pragma once

#include <QString>

// What the hub tells the remote operator program: that a levelling or a
// centre search it asked for did not start, and the file the operator chose
// for it.  The remote interfaces lie above the hub: their JSON command client
// (Server/CVorlanWebClient) registers itself here when it is made, which the
// start-up does; until then nothing is told.  GUI thread.
class IRemotePeer
{
public:
    virtual void ReportLevelRefused(const QString &p_reason) = 0;
    virtual void ReportCenterSeekRefused(const QString &p_reason) = 0;
    virtual void ReportProjectChosen(const QString &p_path) = 0;
    virtual void ReportDxfChosen(const QString &p_path) = 0;

protected:
    ~IRemotePeer() = default;
};

// The peer the hub tells; a null one removes it.
void RegisterRemotePeer(IRemotePeer *p_peer);
// The registered peer, or null.
IRemotePeer *RemotePeer();
