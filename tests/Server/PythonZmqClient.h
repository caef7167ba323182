#pragma once

// The remote peer of the command servers: zmq_client.py beside this file,
// run by the system's python3 with its ZeroMQ module, one request at a time.
// The calling thread's events are handled while it waits, so commands the
// servers queue onto it run.

#include "WaitFor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <optional>

class PythonZmqClient
{
public:
    explicit PythonZmqClient(int p_port) : m_endpoint(QStringLiteral("tcp://127.0.0.1:%1").arg(p_port))
    {
        m_process.start("/usr/bin/python3", {PELMORA_SOURCE_DIR "/tests/Server/zmq_client.py"});
        m_process.waitForStarted();
    }
    ~PythonZmqClient()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    PythonZmqClient(const PythonZmqClient &) = delete;
    PythonZmqClient &operator=(const PythonZmqClient &) = delete;

    // The reply, or none when the server sent none within p_timeoutMs.
    std::optional<QString> Send(const QString &p_text, int p_timeoutMs = 20000)
    {
        return Exchange({{"text", p_text}, {"timeout", p_timeoutMs}});
    }
    std::optional<QString> SendFrom(const QString &p_source, const QString &p_text, int p_timeoutMs)
    {
        return Exchange({{"text", p_text}, {"timeout", p_timeoutMs}, {"source", p_source}});
    }
    // The request fields of zmq_client.py; the endpoint is added.
    std::optional<QString> Exchange(QJsonObject p_request)
    {
        p_request["endpoint"] = m_endpoint;
        m_process.write(QJsonDocument(p_request).toJson(QJsonDocument::Compact) + '\n');
        m_process.waitForBytesWritten();
        const int limit = p_request.value("timeout").toInt(20000) + 30000;
        if (!WaitFor([this] { return m_process.canReadLine() || m_process.state() != QProcess::Running; }, limit))
            return std::nullopt;
        const QJsonValue reply = QJsonDocument::fromJson(m_process.readLine()).object().value("reply");
        if (!reply.isString())
            return std::nullopt;
        return reply.toString();
    }

private:
    QString m_endpoint;
    QProcess m_process;
};
