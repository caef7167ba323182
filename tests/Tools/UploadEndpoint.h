#pragma once

// The recording HTTP endpoint of tests/Tools/log_upload_server.py, for the
// log upload's and the remote sender's tests: the connections it accepted,
// the requests it took, each with the times of its reply, and what the
// client could have made of those times.

#include "Tools/HttpClient.h"
#include "WaitFor.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <time.h>

// Seconds on the monotonic clock, the one the endpoint stamps its replies with.
inline double MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

class UploadEndpoint
{
public:
    explicit UploadEndpoint(const QString &p_mode)
    {
        m_process.start("/usr/bin/python3", {PELMORA_SOURCE_DIR "/tests/Tools/log_upload_server.py", p_mode,
                                             RecordPath()});
        // The wait ends with the port's line; its bound is a loaded
        // machine's patience, as the interpreter alone took over 10 s there.
        if (m_process.waitForReadyRead(120000))
            m_port = m_process.readLine().trimmed().toInt();
    }
    ~UploadEndpoint()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    UploadEndpoint(const UploadEndpoint &) = delete;
    UploadEndpoint &operator=(const UploadEndpoint &) = delete;

    int Port() const { return m_port; }
    std::string Url(const std::string &p_path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + p_path;
    }

    // The requests in the order the endpoint took them, each with the
    // "answeringAt" and "answeredAt" of its reply once it was sent.
    QList<QJsonObject> Requests() const
    {
        QList<QJsonObject> requests;
        std::map<int, QJsonObject> replies;
        for (const QJsonObject &record : Records()) {
            if (record.contains("requestLine"))
                requests.append(record);
            if (record.contains("answered"))
                replies[record["answered"].toInt()] = record;
        }
        for (QJsonObject &request : requests) {
            const auto reply = replies.find(request["request"].toInt());
            if (reply != replies.end()) {
                request["answeringAt"] = reply->second["answeringAt"];
                request["answeredAt"] = reply->second["answeredAt"];
            }
        }
        return requests;
    }
    // The client reads one block per reply and does not wait for the last
    // request to be handled, so the records may still be on their way.
    QList<QJsonObject> WaitForRequests(int p_count) const
    {
        // The caller checks the count; a short list fails there.
        (void)WaitFor([&] { return Requests().size() >= p_count; }, 60000);
        return Requests();
    }
    int ConnectionCount() const
    {
        int connections = 0;
        for (const QJsonObject &record : Records())
            connections += record.contains("accepted");
        return connections;
    }

private:
    QString RecordPath() const { return m_folder.path() + "/requests.jsonl"; }
    QList<QJsonObject> Records() const
    {
        QList<QJsonObject> records;
        QFile file(RecordPath());
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    records.append(QJsonDocument::fromJson(line).object());
            }
        }
        return records;
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

// The requests of the entries, in the order the client sent them: a late
// reply may let the endpoint take an entry before the one sent before it.
// An entry that did not arrive is left out, so the list is shorter.
inline QList<QJsonObject> InSendingOrder(const QList<QJsonObject> &p_requests,
                                         const std::vector<std::string> &p_entries)
{
    QList<QJsonObject> sent;
    for (const std::string &entry : p_entries) {
        const QString data = QString::fromLatin1(QByteArray::fromStdString(entry).toHex());
        for (const QJsonObject &request : p_requests) {
            if (request["logData"].toString() == data) {
                sent.append(request);
                break;
            }
        }
    }
    return sent;
}

// Whether the client surely had each reply within its time-out, for requests
// in the order the client sent them, the first after p_startSeconds.  A
// request went out no earlier than the client had the reply before it (sent
// from "answeringAt" on) or had given that reply up (a time-out after the
// earliest sending of its request); its reply was surely in time when it lay
// in the client's socket ("answeredAt", and a margin for its way there)
// before the earliest end of its own time-out.  A busy machine may make the
// endpoint late, never this reckoning wrong.
inline std::vector<bool> RepliesSurelyInTime(const QList<QJsonObject> &p_sentOrder, double p_startSeconds)
{
    const double timeout = BrennUtil::HttpClient::ReplyTimeoutMs / 1000.0;
    const double margin = 0.1;
    const double never = std::numeric_limits<double>::infinity();
    std::vector<bool> inTime;
    double earliestSending = p_startSeconds;
    for (const QJsonObject &request : p_sentOrder) {
        inTime.push_back(request["answeredAt"].toDouble(never) + margin < earliestSending + timeout);
        earliestSending = std::min(request["answeringAt"].toDouble(never), earliestSending + timeout);
    }
    return inTime;
}

// The client keeps its connection for the next request of a group unless it
// may have given the reply before it up, which makes it connect anew.
inline void ExpectANewConnectionOnlyAfterALateReply(const QList<QJsonObject> &p_sentOrder, double p_startSeconds)
{
    const std::vector<bool> inTime = RepliesSurelyInTime(p_sentOrder, p_startSeconds);
    for (int i = 1; i < p_sentOrder.size(); ++i) {
        if (inTime[size_t(i - 1)]) {
            EXPECT_EQ(p_sentOrder[i]["connection"], p_sentOrder[i - 1]["connection"])
                << "request " << i << " went over a new connection after a reply in time";
        }
    }
}
