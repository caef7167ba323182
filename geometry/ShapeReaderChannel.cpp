#include "geometry/ShapeReaderChannel.h"

#include "geometry/ShapeReaderProcess.h"
#include "geometry/ShapeReaderRecords.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr size_t ReadChunkBytes = size_t(1) << 20;
// Room for a whole answer of a large part in the socket: the reader hands it
// over in one go instead of waiting for the program at every 200 kB.  The
// system caps it at its own limit (net.core.wmem_max, rmem_max).
constexpr int SocketBufferBytes = 4 << 20;
// How long a reader whose connection broke may take to be gone.
constexpr int LingerMs = 5000;

std::mutex g_idleReaderMutex;
std::unique_ptr<CShapeReaderChannel> g_idleReader;

// The reader's allocator backs its heap with huge pages where the system
// grants them on request: a read of a large part touches hundreds of
// megabytes of fresh memory, and faulting it in page by page cost as much as
// the read itself.
const char *const HugePageTunable = "glibc.malloc.hugetlb=1";
const char *const TunablesVariable = "GLIBC_TUNABLES=";

// The program's environment for the reader, with the tunable added to any
// tunables it already sets.
std::vector<std::string> ReaderEnvironment()
{
    std::vector<std::string> environment;
    bool tuned = false;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        std::string variable = *entry;
        if (variable.compare(0, std::strlen(TunablesVariable), TunablesVariable) == 0) {
            variable += (variable.size() > std::strlen(TunablesVariable) ? ":" : "");
            variable += HugePageTunable;
            tuned = true;
        }
        environment.push_back(std::move(variable));
    }
    if (!tuned)
        environment.push_back(std::string(TunablesVariable) + HugePageTunable);
    return environment;
}

int RemainingMs(std::chrono::steady_clock::time_point p_deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        p_deadline - std::chrono::steady_clock::now());
    return int(std::max<int64_t>(0, left.count()));
}

} // namespace

CShapeReaderChannel::CShapeReaderChannel(pid_t p_pid, int p_socket) : m_pid(p_pid), m_socket(p_socket) {}

CShapeReaderChannel::~CShapeReaderChannel()
{
    End();
}

std::unique_ptr<CShapeReaderChannel> CShapeReaderChannel::Start(QString &p_error)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        p_error = QString("The shape reader cannot be started: ") + std::strerror(errno);
        return nullptr;
    }
    for (int end : ends) {
        setsockopt(end, SOL_SOCKET, SO_SNDBUF, &SocketBufferBytes, sizeof SocketBufferBytes);
        setsockopt(end, SOL_SOCKET, SO_RCVBUF, &SocketBufferBytes, sizeof SocketBufferBytes);
    }
    // The reader's end becomes its standard input and output; the program's
    // end stays out of every child, so the reader sees its end of input when
    // the program goes.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const QByteArray path = QFile::encodeName(CShapeReaderProcess::ReaderPath());
    char *const arguments[] = {const_cast<char *>(path.constData()), const_cast<char *>("serve"), nullptr};
    std::vector<std::string> environment = ReaderEnvironment();
    std::vector<char *> variables;
    for (std::string &variable : environment)
        variables.push_back(&variable[0]);
    variables.push_back(nullptr);
    pid_t pid = 0;
    const int failure = posix_spawn(&pid, path.constData(), &actions, nullptr, arguments, variables.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        p_error = QString("The shape reader cannot be started: ") + std::strerror(failure);
        return nullptr;
    }
    return std::unique_ptr<CShapeReaderChannel>(new CShapeReaderChannel(pid, ends[0]));
}

std::unique_ptr<CShapeReaderChannel> CShapeReaderChannel::Acquire(QString &p_error)
{
    std::unique_ptr<CShapeReaderChannel> idle;
    {
        std::lock_guard<std::mutex> lock(g_idleReaderMutex);
        idle = std::move(g_idleReader);
    }
    // A reader that ended while it waited (killed from outside) is replaced.
    if (idle && waitpid(idle->m_pid, nullptr, WNOHANG) == 0)
        return idle;
    if (idle)
        idle->m_pid = 0;
    return Start(p_error);
}

void CShapeReaderChannel::Release(std::unique_ptr<CShapeReaderChannel> p_channel)
{
    if (!p_channel || !p_channel->IsRunning())
        return;
    std::lock_guard<std::mutex> lock(g_idleReaderMutex);
    if (!g_idleReader)
        g_idleReader = std::move(p_channel);
    // A second reader ends here, after the lock is left.
}

std::unique_ptr<CShapeReaderChannel> CShapeReaderChannel::StartOwn(QString &p_error)
{
    return Start(p_error);
}

bool CShapeReaderChannel::Exchange(const std::string &p_command, const std::string &p_input, int p_timeoutMs,
                                   std::vector<std::string> &p_answer, QString &p_error)
{
    p_answer.clear();
    std::string status;
    std::string body;
    if (!Request(p_command, p_input, p_timeoutMs, status, body, p_error))
        return false;
    if (status == "stream") {
        std::string record;
        do {
            if (!NextRecord(record, p_error))
                return false;
            body += record;
        } while (!record.empty());
        p_answer.push_back(std::move(body));
        return true;
    }
    if (!SplitRecords(body, p_answer))
        return Damaged(p_error);
    return true;
}

bool CShapeReaderChannel::BeginStream(const std::string &p_command, const std::string &p_input, int p_timeoutMs,
                                      QString &p_error)
{
    std::string status;
    std::string body;
    if (!Request(p_command, p_input, p_timeoutMs, status, body, p_error))
        return false;
    return status == "stream" || Damaged(p_error);
}

bool CShapeReaderChannel::NextRecord(std::string &p_record, QString &p_error)
{
    p_record.clear();
    return ReceiveRecord(p_record, p_error);
}

bool CShapeReaderChannel::Request(const std::string &p_command, const std::string &p_input, int p_timeoutMs,
                                  std::string &p_status, std::string &p_body, QString &p_error)
{
    if (!IsRunning()) {
        p_error = "The shape reader is not running.";
        return false;
    }
    m_timeoutMs = p_timeoutMs;
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_timeoutMs);
    // The request holds a whole part: it is framed without copies in between.
    std::string request;
    request.reserve(2 * RecordHeaderBytes + p_command.size() + p_input.size());
    AppendRecord(request, p_command);
    AppendRecord(request, p_input);
    if (!Send(request, p_error) || !ReceiveRecord(p_status, p_error))
        return false;
    if (p_status == "stream")
        return true;
    if (p_status != "ok" && p_status != "failed")
        return Damaged(p_error);
    if (!ReceiveRecord(p_body, p_error))
        return false;
    if (p_status == "failed") {
        // What a refused read left behind in the reader is not worth keeping.
        End();
        p_error = "The shape reader failed: " + QString::fromLocal8Bit(p_body.c_str());
        return false;
    }
    return true;
}

// The reader reads the whole request before it answers: the request goes
// first, then the answer is read.
bool CShapeReaderChannel::Send(const std::string &p_request, QString &p_error)
{
    size_t sent = 0;
    while (sent < p_request.size()) {
        pollfd watched{m_socket, POLLOUT, 0};
        const int ready = poll(&watched, 1, RemainingMs(m_deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            End();
            p_error = QString("The shape reader did not finish within %1 s.").arg(m_timeoutMs / 1000.0);
            return false;
        }
        const ssize_t count =
            ready < 0 ? -1 : send(m_socket, p_request.data() + sent, p_request.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0)
            sent += size_t(count);
        else if (ready < 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            p_error = EndAfterLoss();
            return false;
        }
    }
    return true;
}

bool CShapeReaderChannel::ReceiveRecord(std::string &p_record, QString &p_error)
{
    std::string header;
    if (!ReceiveExactly(header, RecordHeaderBytes, p_error))
        return false;
    return ReceiveExactly(p_record, size_t(RecordLength(header.data())), p_error);
}

// Adds p_count bytes to p_bytes.  The string grows as the bytes arrive, so a
// damaged length cannot claim memory the reader does not send.
bool CShapeReaderChannel::ReceiveExactly(std::string &p_bytes, size_t p_count, QString &p_error)
{
    size_t missing = p_count;
    while (missing > 0) {
        if (!AwaitReadable(p_error))
            return false;
        const size_t at = p_bytes.size();
        p_bytes.resize(at + std::min(missing, ReadChunkBytes));
        const ssize_t count = recv(m_socket, &p_bytes[at], p_bytes.size() - at, MSG_DONTWAIT);
        p_bytes.resize(at + size_t(std::max<ssize_t>(count, 0)));
        if (count > 0)
            missing -= size_t(count);
        else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            p_error = EndAfterLoss();
            return false;
        }
    }
    return true;
}

bool CShapeReaderChannel::AwaitReadable(QString &p_error)
{
    while (true) {
        pollfd watched{m_socket, POLLIN, 0};
        const int ready = poll(&watched, 1, RemainingMs(m_deadline));
        if (ready > 0)
            return true;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            End();
            p_error = QString("The shape reader did not finish within %1 s.").arg(m_timeoutMs / 1000.0);
        } else {
            p_error = EndAfterLoss();
        }
        return false;
    }
}

bool CShapeReaderChannel::Damaged(QString &p_error)
{
    End();
    p_error = "The shape reader gave back a damaged answer.";
    return false;
}

// The connection broke in the middle of a request: the reader died, or is
// dying (its end closes as it goes).  It gets a moment to be gone, so that
// how it ended can be told; one that lingers is stopped.
QString CShapeReaderChannel::EndAfterLoss()
{
    close(m_socket);
    m_socket = -1;
    const int process = int(syscall(SYS_pidfd_open, m_pid, 0));
    if (process >= 0) {
        pollfd gone{process, POLLIN, 0};
        while (poll(&gone, 1, LingerMs) < 0 && errno == EINTR) {
        }
        close(process);
    }
    int status = 0;
    const pid_t ended = waitpid(m_pid, &status, WNOHANG);
    if (ended <= 0) {
        End();
        return "The shape reader stopped answering.";
    }
    m_pid = 0;
    if (WIFSIGNALED(status))
        return "The shape reader crashed on the data.";
    return QString("The shape reader failed: it ended with code %1.").arg(WEXITSTATUS(status));
}

void CShapeReaderChannel::End()
{
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
    if (m_pid <= 0)
        return;
    // The reader keeps nothing worth a clean end: it is stopped at once.
    kill(m_pid, SIGKILL);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_pid = 0;
}
