#pragma once

#include <QHostAddress>

#include <atomic>
#include <functional>

struct _zactor_t;

// The ZeroMQ authentication handler of the process: every connection to a
// socket that names a ZAP domain (the reply side does) is admitted or refused
// by the peer's address before a message of it is read.  Runs on a thread of
// its own from Start to the destructor.
class ZapHandler
{
public:
    using Admit = std::function<bool(const QHostAddress &)>;

    explicit ZapHandler(Admit p_admit);
    ~ZapHandler();
    ZapHandler(const ZapHandler &) = delete;
    ZapHandler &operator=(const ZapHandler &) = delete;

    // False when the handler's endpoint could not be made: then no socket
    // may rely on it.
    bool Start();
    bool IsRunning() const { return m_actor != nullptr; }

    // The domain the sockets it guards name.
    static const char *Domain();

    // For the handler's thread.
    const Admit &AdmitFunction() const { return m_admit; }
    void SetServing(bool p_serving) { m_serving = p_serving; }

private:
    Admit m_admit;
    _zactor_t *m_actor = nullptr;
    std::atomic<bool> m_serving{false};
};
