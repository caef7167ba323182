#include "geometry/ShapeReaderChannel.h"

#include "geometry/ShapeReaderProcess.h"
#include "geometry/ShapeReaderRecords.h"

#include <QFile>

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

constexpr size_t RecordHeaderBytes = 8;
constexpr size_t ReadChunkBytes = size_t(1) << 20;
// Room for a whole answer of a large part in the socket: the reader hands it
// over in one go instead of waiting for the program at every 200 kB.  The
// system caps it at its own limit (net.core.wmem_max, rmem_max).
constexpr int SocketBufferBytes = 4 << 20;
// How long a reader whose connection broke may take to be gone.
constexpr int LingerMs = 5000;

std::mutex g_idleReaderMutex;
std::unique_ptr<CShapeReaderChannel> g_idleReader;

// The length a record header at p_offset announces; false while the header
// has not arrived whole.
bool AnnouncedLength(const std::string &p_bytes, size_t p_offset, uint64_t &p_length)
{
    if (p_bytes.size() < p_offset + RecordHeaderBytes)
        return false;
    p_length = 0;
    for (int i = int(RecordHeaderBytes) - 1; i >= 0; --i)
        p_length = (p_length << 8) | uint8_t(p_bytes[p_offset + size_t(i)]);
    return true;
}

// True once the two records of an answer have arrived whole.
bool AnswerComplete(const std::string &p_bytes)
{
    uint64_t status = 0;
    uint64_t body = 0;
    if (!AnnouncedLength(p_bytes, 0, status) || status > p_bytes.size())
        return false;
    const size_t second = RecordHeaderBytes + size_t(status);
    return AnnouncedLength(p_bytes, second, body) && body <= p_bytes.size() - second - RecordHeaderBytes;
}

// The status record of a whole reply, and where its second record (the
// answer's records) lies in it; false unless the reply is exactly the two.
bool SplitReply(const std::string &p_reply, std::string &p_status, size_t &p_answerAt, size_t &p_answerSize)
{
    uint64_t status = 0;
    uint64_t answer = 0;
    if (!AnnouncedLength(p_reply, 0, status) || status > p_reply.size() - RecordHeaderBytes)
        return false;
    const size_t second = RecordHeaderBytes + size_t(status);
    if (!AnnouncedLength(p_reply, second, answer) || answer != p_reply.size() - second - RecordHeaderBytes)
        return false;
    p_status = p_reply.substr(RecordHeaderBytes, size_t(status));
    p_answerAt = second + RecordHeaderBytes;
    p_answerSize = size_t(answer);
    return true;
}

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
    if (!IsRunning()) {
        p_error = "The shape reader is not running.";
        return false;
    }
    // The request and the reply hold a whole part: each is made and taken
    // apart without copies in between.
    std::string request;
    request.reserve(2 * RecordHeaderBytes + p_command.size() + p_input.size());
    AppendRecord(request, p_command);
    AppendRecord(request, p_input);
    std::string reply;
    if (!Transfer(request, p_timeoutMs, reply, p_error))
        return false;
    std::string status;
    size_t answerAt = 0;
    size_t answerSize = 0;
    if (!SplitReply(reply, status, answerAt, answerSize) || (status != "ok" && status != "failed")) {
        End();
        p_error = "The shape reader gave back a damaged answer.";
        return false;
    }
    if (status == "failed") {
        // What a refused read left behind in the reader is not worth keeping.
        End();
        p_error = "The shape reader failed: " + QString::fromLocal8Bit(reply.substr(answerAt).c_str());
        return false;
    }
    if (!SplitRecords(reply.data() + answerAt, answerSize, p_answer)) {
        End();
        p_error = "The shape reader gave back a damaged answer.";
        return false;
    }
    return true;
}

bool CShapeReaderChannel::Transfer(const std::string &p_request, int p_timeoutMs, std::string &p_reply,
                                   QString &p_error)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_timeoutMs);
    size_t sent = 0;
    std::string chunk(ReadChunkBytes, '\0');
    while (!AnswerComplete(p_reply)) {
        pollfd watched{m_socket, short(POLLIN | (sent < p_request.size() ? POLLOUT : 0)), 0};
        const int ready = poll(&watched, 1, RemainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            End();
            p_error = QString("The shape reader did not finish within %1 s.").arg(p_timeoutMs / 1000.0);
            return false;
        }
        if (ready < 0) {
            p_error = EndAfterLoss();
            return false;
        }
        if ((watched.revents & POLLOUT) != 0) {
            const ssize_t count =
                send(m_socket, p_request.data() + sent, p_request.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count > 0)
                sent += size_t(count);
            else if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                p_error = EndAfterLoss();
                return false;
            }
        }
        if ((watched.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            const ssize_t count = recv(m_socket, &chunk[0], chunk.size(), MSG_DONTWAIT);
            if (count > 0)
                p_reply.append(chunk.data(), size_t(count));
            else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                p_error = EndAfterLoss();
                return false;
            }
        }
    }
    return true;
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
