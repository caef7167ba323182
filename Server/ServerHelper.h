#pragma once

#include "devices/CDeviceSettings.h"

#include <QJsonObject>

// The request side of the ZeroMQ transport of the remote interfaces: one
// process-wide REQ socket that connects to the remote operator program, with
// its endpoint record and a mutex that serialises whole exchanges.  Every
// message is one frame of UTF-8 text.  Callable from any thread.
namespace ServerHelper {

// How long an exchange waits for its send and for its reply when the record
// gives no time-out (0): the GUI thread asks synchronously, and a peer that
// never answers must not hold it for ever.
constexpr int UnsetSendRecvTimeoutMs = 3000;

// Keeps the transport's sockets away from the process's signal handling (the
// program's own quit handler stays in place) and makes the transport's
// context.  Once: later calls do nothing.  The first socket runs it too; the
// JSON client runs it first, on the main thread, so that the client goes
// before the transport's own clean-up at exit.
void InitTransport();

// Stores the record as the request side's, replaces the request socket by one
// connected to "tcp://<address>:<port>" and sets its time-outs.  True in every
// case; an endpoint the transport refuses leaves no socket, and the next
// exchange tries again.
bool CreateReqSocket(const CDeviceSettings &p_settings);

// Closes the request socket; false when there was none.
bool DestroyReqSocket();

// One exchange: up to SendRecvRetries attempts, each logged in the system log
// ("send cmd", and "send recv" for the reply that ends it).  True when a reply
// arrived; p_reply then holds it parsed as a JSON object (empty when it was
// no object).  A record with no attempts sends nothing and logs nothing.  An
// exchange whose attempts all failed closes the socket, so the next starts on
// a fresh one.  Nothing of the reply is acted on here.
bool SendRequest(const QJsonObject &p_request, QJsonObject &p_reply);

} // namespace ServerHelper
