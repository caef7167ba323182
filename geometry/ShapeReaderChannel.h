#pragma once

#include <QString>

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// One running shape reader ("shapereader serve") and the socket the program
// talks to it through.  A request is two records (the command, its input);
// the answer is two records too: "ok" and the reader's answer, or "failed"
// and its reason; or "stream" and the answer as a stream of records ended by
// an empty one, which the program reads while the reader writes.  The reader
// answers request after request, so its start (the loading of the modelling
// libraries) is paid once per program run, not once per file.
//
// A channel serves one thread at a time: Acquire takes the idle one out of
// the program's pool (or starts a new one), Release gives a channel that
// answered back.  A reader that crashed, hung or refused is never given back:
// the next read starts a fresh one.
class CShapeReaderChannel
{
public:
    ~CShapeReaderChannel();
    CShapeReaderChannel(const CShapeReaderChannel &) = delete;
    CShapeReaderChannel &operator=(const CShapeReaderChannel &) = delete;

    // The idle reader of the program, or a new one; null with the reason when
    // none can be started.
    static std::unique_ptr<CShapeReaderChannel> Acquire(QString &p_error);
    // Keeps a reader that answered for the next read (one is kept; a second
    // ends).
    static void Release(std::unique_ptr<CShapeReaderChannel> p_channel);
    // A reader of its own for one request (the DXF reader loads a library
    // that the kept reader does without): ends with the channel.
    static std::unique_ptr<CShapeReaderChannel> StartOwn(QString &p_error);

    // Sends the request and waits for its answer, at most p_timeoutMs.  True
    // with the answer's records when the reader said "ok"; otherwise false
    // with the reason (crashed, did not finish in time, refused), and the
    // reader is ended.
    // A streamed answer comes back as one record holding the stream's bytes.
    bool Exchange(const std::string &p_command, const std::string &p_input, int p_timeoutMs,
                  std::vector<std::string> &p_answer, QString &p_error);
    // Sends the request and waits, at most p_timeoutMs for the whole answer,
    // until the reader starts streaming it; then its records come through
    // NextRecord.  False with the reason otherwise, as Exchange; an answer
    // that is not a stream is a damaged one.
    bool BeginStream(const std::string &p_command, const std::string &p_input, int p_timeoutMs,
                     QString &p_error);
    // The next record of the stream, empty at its end.  False with the reason
    // when the reader broke off or the time ran out; the reader is ended.  A
    // channel whose stream was not read to its end must not be given back.
    bool NextRecord(std::string &p_record, QString &p_error);
    bool IsRunning() const { return m_pid > 0; }
    pid_t ProcessId() const { return m_pid; }

private:
    CShapeReaderChannel(pid_t p_pid, int p_socket);
    static std::unique_ptr<CShapeReaderChannel> Start(QString &p_error);
    // The status of the reply to the request; with a status other than
    // "stream", the reply's second record too.
    bool Request(const std::string &p_command, const std::string &p_input, int p_timeoutMs, std::string &p_status,
                 std::string &p_body, QString &p_error);
    bool Send(const std::string &p_request, QString &p_error);
    bool ReceiveRecord(std::string &p_record, QString &p_error);
    bool ReceiveExactly(std::string &p_bytes, size_t p_count, QString &p_error);
    bool AwaitReadable(QString &p_error);
    bool Damaged(QString &p_error);
    QString EndAfterLoss();
    void End();

    pid_t m_pid;
    int m_socket;
    int m_timeoutMs = 0;
    std::chrono::steady_clock::time_point m_deadline;
};
