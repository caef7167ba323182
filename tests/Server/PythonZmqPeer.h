#pragma once

// The remote operator program as the JSON client's peer: zmq_peer.py beside
// this file, run by the system's python3 with its ZeroMQ module, answering
// each command with the reply text the case gave for it.

#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QJsonArray>

#include <map>

class PythonZmqPeer
{
public:
    explicit PythonZmqPeer(const std::map<QString, QString> &p_replies = {})
    {
        QJsonObject replies;
        for (const auto &reply : p_replies)
            replies[reply.first] = reply.second;
        QFile file(m_folder.filePath("replies.json"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(replies).toJson());
        file.close();
        m_process.start("/usr/bin/python3", {PELMORA_SOURCE_DIR "/tests/Server/zmq_peer.py", file.fileName(),
                                             m_folder.filePath("requests.jsonl")});
        // The wait ends with the port's line; the interpreter's start alone
        // took over 10 s on a loaded machine.
        if (m_process.waitForReadyRead(120000))
            m_port = m_process.readLine().trimmed().toInt();
    }
    ~PythonZmqPeer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    PythonZmqPeer(const PythonZmqPeer &) = delete;
    PythonZmqPeer &operator=(const PythonZmqPeer &) = delete;

    int Port() const { return m_port; }

    // The request texts received so far, in order.
    QStringList Requests() const
    {
        QFile file(m_folder.filePath("requests.jsonl"));
        QStringList requests;
        if (!file.open(QIODevice::ReadOnly))
            return requests;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.isEmpty())
                requests << QJsonDocument::fromJson("[" + line + "]").array().at(0).toString();
        return requests;
    }
    QJsonObject LastRequest() const
    {
        const QStringList requests = Requests();
        return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().toUtf8()).object();
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};
