#pragma once

#include "devices/CDeviceSettings.h"

#include <QString>
#include <QThread>

#include <atomic>

// The replies both command servers give a request they do not run.
namespace RemoteReply {
inline constexpr const char NameError[] = "cmd name is error";
inline constexpr const char Refused[] = "refused";
} // namespace RemoteReply

// The run loop that the JSON and the text command server share: it receives
// the requests on the transport's reply side (ServerHelper) and hands each to
// the server, which queues its command onto the GUI thread.  Every receive is
// bounded, so the loop sees its stop flag within ServerHelper::ReceiveSliceMs;
// while a request waits for its reply the loop waits too, without spinning.
// The two servers share the one socket: at most one of them runs.
class RepServerThread : public QThread
{
public:
    // The "Web_Server_..." keys of "SysConfig.ini" with a server's defaults,
    // and its allow-list "Web_Server_Allowed_Peers".
    struct Defaults
    {
        int port = 0;
        int sendRecvTimeoutMs = 0;
        int sendRecvRetries = 0;
    };
    static CDeviceSettings ReadConfig(const Defaults &p_defaults);
    static QString ReadAllowedPeers();

    // The loop ends after its current pass.
    void requestStop() { m_stop = true; }
    // The loop ended and joined: the program's exit.
    void StopAndJoin();

protected:
    RepServerThread() = default;

    void run() override;
    // Binds the reply socket (the loop's first step).
    virtual void LoadConfig() = 0;
    // One request's text; the server must see that it gets one reply.
    virtual void HandleRequest(const QString &p_text) = 0;

private:
    std::atomic<bool> m_stop{false};
};
