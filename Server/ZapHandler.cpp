#include "Server/ZapHandler.h"

#include <czmq.h>

namespace {

// The endpoint libzmq asks for every authentication (ZMTP's ZAP).
const char *const ZapEndpoint = "inproc://zeromq.zap.01";

// One request: version, request id, domain, address, identity, mechanism,
// credentials.  The reply: version, request id, status, text, user, metadata.
bool answer(zsock_t *p_handler, const ZapHandler::Admit &p_admit)
{
    zmsg_t *request = zmsg_recv(p_handler);
    if (!request)
        return false;
    char *version = zmsg_popstr(request);
    char *requestId = zmsg_popstr(request);
    char *domain = zmsg_popstr(request);
    char *address = zmsg_popstr(request);
    const bool admitted =
        version && address && streq(version, "1.0") && p_admit(QHostAddress(QString::fromLatin1(address)));
    zstr_sendx(p_handler, "1.0", requestId ? requestId : "", admitted ? "200" : "400",
               admitted ? "OK" : "Peer not allowed", "", "", nullptr);
    zstr_free(&version);
    zstr_free(&requestId);
    zstr_free(&domain);
    zstr_free(&address);
    zmsg_destroy(&request);
    return true;
}

void serve(zsock_t *p_pipe, void *p_self)
{
    auto &self = *static_cast<ZapHandler *>(p_self);
    const ZapHandler::Admit &admit = self.AdmitFunction();
    zsock_t *handler = zsock_new_rep(ZapEndpoint);
    // Before the signal that zactor_new waits for.
    self.SetServing(handler != nullptr);
    zsock_signal(p_pipe, 0);
    if (!handler)
        return;
    zpoller_t *poller = zpoller_new(p_pipe, handler, nullptr);
    // Anything but a request ends it: "$TERM" from the destructor, or the
    // pipe gone.
    while (zpoller_wait(poller, -1) == handler && answer(handler, admit)) {
    }
    zpoller_destroy(&poller);
    zsock_destroy(&handler);
}

} // namespace

ZapHandler::ZapHandler(Admit p_admit) : m_admit(std::move(p_admit)) {}

ZapHandler::~ZapHandler()
{
    // Sends the actor its end and joins its thread.
    if (m_actor)
        zactor_destroy(&m_actor);
}

const char *ZapHandler::Domain()
{
    return "pelmora-remote";
}

bool ZapHandler::Start()
{
    if (m_actor)
        return true;
    // Returns once the actor has signalled whether it serves.
    m_actor = zactor_new(&serve, this);
    if (m_actor && !m_serving)
        zactor_destroy(&m_actor);
    return m_actor != nullptr;
}
