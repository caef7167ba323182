#pragma once

#include "devices/CDeviceSettings.h"

#include <QJsonObject>

#include <QByteArray>
#include <QString>

// The text of a JSON object, an empty object for anything else (no JSON, an
// array, empty text).  Never fails.
QJsonObject ParseJsonObject(const QString &p_text);

// The ZeroMQ transport of the remote interfaces, two process-wide sides, each
// an endpoint record, a socket and a mutex.  Every message is one frame of
// UTF-8 text.  Callable from any thread.
//  - The request side: one REQ socket that connects to the remote operator
//    program; its mutex serialises whole exchanges.
//  - The reply side: one REP socket bound to a local endpoint, on which the
//    JSON and the text command server receive (one at a time) and reply.
//    Only the peers of its allow-list get through (ZeroMQ authentication),
//    and a message above MaxRequestBytes ends its connection.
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

// The reply side ---------------------------------------------------------------

// The largest request a server reads: the commands are short texts.
constexpr int MaxRequestBytes = 64 * 1024;
// The longest single wait of the reply side's receives and of a server loop's
// pass, whatever the record's time-out (0 included): a loop sees its stop
// flag within it.
constexpr int ReceiveSliceMs = 100;

// The peers the reply side admits (PeerAllowList's text); this computer
// until set.  Applies to connections made from then on.
void SetRepAllowedPeers(const QString &p_listText);

// Stores the record as the reply side's and replaces the reply socket by one
// bound to "tcp://<address>:<port>", with its time-outs, the message cap and
// the allow-list's authentication.  True in every case.  A bind the system
// refuses (the port taken, an address not of this computer) leaves no socket:
// it is written to the system log once, and later operations that need the
// socket try again only after a pause that grows to a few seconds.
bool CreateRepSocket(const CDeviceSettings &p_settings);
// Closes the reply socket; false when there was none.
bool DestroyRepSocket();
// Whether the reply side has its socket now.
bool HasRepSocket();
// The binds refused since the last that succeeded.
int RepBindRefusals();

// The reply to the request last received, as one frame; false when the
// socket refused it (no request waiting for a reply, or no socket).
bool SendReply(const QString &p_text);

// A server loop's receive: true with the text of one request (empty when it
// was no single frame of text), false when none came within ReceiveSliceMs.
// While a received request has no reply yet, it waits for that reply (at
// most ReceiveSliceMs) instead of asking the socket again.
bool ReceiveRequest(QString &p_text);
// ReceiveRequest's text parsed: true when it was a non-empty JSON object.
bool ReceiveText(QJsonObject &p_request);
// ReceiveRequest, true in every case (an empty text when nothing came).
bool ReceiveString(QString &p_text);
// One message taken without waiting; false when none was there.  An error
// other than "nothing waiting" is printed as "zmq_recv error: <text>".
bool ReceiveRaw(QByteArray &p_data);

} // namespace ServerHelper
