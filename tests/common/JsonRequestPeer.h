#pragma once

// The remote operator program's end of the JSON requests, for the tests: a
// ZeroMQ reply endpoint on 127.0.0.1 (a ROUTER socket of libzmq itself, so
// that it may also leave a request unanswered) that records every request
// text it receives and answers each with the next of the replies the case
// gave, "{}" once they are used up.  The client is pointed at it through
// "SysConfig.ini" (WebClientConfigScope).

#include "Server/CVorlanWebClient.h"
#include "Server/ServerHelper.h"
#include "WaitFor.h"
#include "params/ParaDirs.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QString>

#include <zmq.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class JsonRequestPeer
{
public:
    // A reply the peer never sends.
    static std::optional<std::string> Silence() { return std::nullopt; }

    JsonRequestPeer() : m_context(zmq_ctx_new()), m_socket(zmq_socket(m_context, ZMQ_ROUTER))
    {
        const int linger = 0;
        zmq_setsockopt(m_socket, ZMQ_LINGER, &linger, sizeof(linger));
        if (zmq_bind(m_socket, "tcp://127.0.0.1:*") == 0) {
            char endpoint[256] = {};
            size_t size = sizeof(endpoint);
            zmq_getsockopt(m_socket, ZMQ_LAST_ENDPOINT, endpoint, &size);
            const std::string text(endpoint);
            m_port = std::stoi(text.substr(text.rfind(':') + 1));
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~JsonRequestPeer()
    {
        m_stop = true;
        m_thread.join();
        zmq_close(m_socket);
        zmq_ctx_term(m_context);
    }
    JsonRequestPeer(const JsonRequestPeer &) = delete;
    JsonRequestPeer &operator=(const JsonRequestPeer &) = delete;

    // 0 when the endpoint could not be bound.
    int Port() const { return m_port; }

    void SetReplies(std::vector<std::optional<std::string>> p_replies)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_replies = std::move(p_replies);
        m_nextReply = 0;
    }

    std::vector<std::string> Requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    // The requests parsed, each as its JSON object.
    std::vector<QJsonObject> RequestObjects() const
    {
        std::vector<QJsonObject> objects;
        for (const std::string &text : Requests())
            objects.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(text)).object());
        return objects;
    }
    bool WaitForRequests(size_t p_count)
    {
        return PollFor([this, p_count] { return Requests().size() >= p_count; }, 60000);
    }

private:
    static std::string receiveFrame(void *p_socket)
    {
        zmq_msg_t message;
        zmq_msg_init(&message);
        std::string frame;
        if (zmq_msg_recv(&message, p_socket, 0) >= 0)
            frame.assign(static_cast<const char *>(zmq_msg_data(&message)), zmq_msg_size(&message));
        zmq_msg_close(&message);
        return frame;
    }
    static bool hasMore(void *p_socket)
    {
        int more = 0;
        size_t size = sizeof(more);
        zmq_getsockopt(p_socket, ZMQ_RCVMORE, &more, &size);
        return more != 0;
    }

    // Each request comes as the sender's identity, an empty delimiter and
    // the text; a reply goes back the same way.
    void serve()
    {
        while (!m_stop) {
            zmq_pollitem_t item{m_socket, 0, ZMQ_POLLIN, 0};
            if (zmq_poll(&item, 1, 20) <= 0)
                continue;
            std::vector<std::string> frames{receiveFrame(m_socket)};
            while (hasMore(m_socket))
                frames.push_back(receiveFrame(m_socket));
            if (frames.size() != 3)
                continue;
            std::optional<std::string> reply = takeReply(frames[2]);
            if (!reply)
                continue;
            zmq_send(m_socket, frames[0].data(), frames[0].size(), ZMQ_SNDMORE);
            zmq_send(m_socket, "", 0, ZMQ_SNDMORE);
            zmq_send(m_socket, reply->data(), reply->size(), 0);
        }
    }
    std::optional<std::string> takeReply(const std::string &p_request)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(p_request);
        if (m_nextReply < m_replies.size())
            return m_replies[m_nextReply++];
        return std::string("{}");
    }

    void *m_context;
    void *m_socket;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::vector<std::optional<std::string>> m_replies;
    size_t m_nextReply = 0;
    std::thread m_thread;
};

// The client's keys of "SysConfig.ini" set for a case and its settings
// loaded; afterwards the keys go and the request side is back to the record
// it has before any loading (no attempts: nothing is sent).
class WebClientConfigScope
{
public:
    explicit WebClientConfigScope(const std::map<QString, QVariant> &p_keys)
    {
        QSettings settings(configPath(), QSettings::IniFormat);
        for (const auto &key : p_keys) {
            settings.setValue(key.first, key.second);
            m_keys.push_back(key.first);
        }
        settings.sync();
        CVorlanWebClient::instance()->LoadConfig();
    }
    // The peer at that port, answering within p_timeoutMs, one attempt.
    static std::map<QString, QVariant> PeerKeys(int p_port, int p_timeoutMs = 30000)
    {
        return {{"Web_Client_IP", "127.0.0.1"},
                {"Web_Client_Port", p_port},
                {"Web_Client_SendRecvTimeout", p_timeoutMs},
                {"Web_Client_SendRecvRetries", 1}};
    }
    ~WebClientConfigScope()
    {
        QSettings settings(configPath(), QSettings::IniFormat);
        for (const QString &key : m_keys)
            settings.remove(key);
        settings.sync();
        ServerHelper::CreateReqSocket(CDeviceSettings());
    }
    WebClientConfigScope(const WebClientConfigScope &) = delete;
    WebClientConfigScope &operator=(const WebClientConfigScope &) = delete;

private:
    static QString configPath() { return GetAppConfigDir() + "/SysConfig.ini"; }

    std::vector<QString> m_keys;
};
