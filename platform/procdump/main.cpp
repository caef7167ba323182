// Crash-dump tool of the program.
//
//     procdump -t <application name> <dump folder>
//
// Waits beside the running program of that name whose executable lies in this
// tool's own folder (the newest such process that is no fork of another one),
// tracing nothing, until the program wakes it at a fatal fault
// (platform/FaultWakeProtocol.h).  Then a debugger attaches to the
// program and writes a text dump (the fault's signal, its threads' stack
// traces with their local variables, and its loaded libraries) to
// "<dump folder>/<name>_<yyyyMMdd>_<hhmmss>.dmp", stamped with the time the
// tool started, and lets go; the program, told that the dump is written, then
// takes the course of its fault.  The tool ends after the dump, when the
// program ends, or when it is terminated, interrupted or hung up on.
//
// A program that does not catch the tool's reply signal cannot wake it and
// would be ended by the reply: the tool refuses it.  The debugger is looked
// up at the start, so that a missing one is reported while the program runs
// rather than at its fault.

#include "platform/FaultWakeProtocol.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string ReadLink(const std::string &p_path)
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink(p_path.c_str(), buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, size_t(length)) : std::string();
}

std::string FolderOf(const std::string &p_path)
{
    const size_t slash = p_path.rfind('/');
    return slash == std::string::npos ? std::string() : p_path.substr(0, slash);
}

// What the tool reads of a process in its stat line.
struct ProcessStat
{
    pid_t parent = 0;
    // Start time in clock ticks after boot.
    unsigned long long startTime = 0;
};

// Fields 4 (the parent) and 22 (the start time) of a process's stat line.
ProcessStat ReadStat(const std::string &p_processDir)
{
    std::ifstream stat(p_processDir + "/stat");
    std::string line;
    std::getline(stat, line);
    ProcessStat result;
    const size_t commEnd = line.rfind(')');
    if (commEnd == std::string::npos)
        return result;
    const char *field = line.c_str() + commEnd + 2; // field 3
    for (int index = 3; index < 22 && field; ++index) {
        if (index == 4)
            result.parent = pid_t(std::strtol(field, nullptr, 10));
        field = std::strchr(field, ' ');
        if (field)
            ++field;
    }
    result.startTime = field ? std::strtoull(field, nullptr, 10) : 0;
    return result;
}

struct Candidate
{
    pid_t pid;
    ProcessStat stat;
};

// The live processes whose name (as the kernel keeps it, 15 bytes at most) is
// the application name and whose executable lies in p_folder.  A process on
// its way out has no executable any more and is none.
std::vector<Candidate> ProcessesOfProgram(const std::string &p_name, const std::string &p_folder)
{
    std::vector<Candidate> candidates;
    DIR *proc = opendir("/proc");
    if (!proc)
        return candidates;
    while (const dirent *entry = readdir(proc)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0' || pid == getpid())
            continue;
        const std::string dir = std::string("/proc/") + entry->d_name;
        std::string comm;
        std::getline(std::ifstream(dir + "/comm"), comm);
        if (comm != p_name.substr(0, 15) || FolderOf(ReadLink(dir + "/exe")) != p_folder)
            continue;
        candidates.push_back({pid_t(pid), ReadStat(dir)});
    }
    closedir(proc);
    return candidates;
}

// The newest process of the program.  A process of the program whose parent
// is one too is a fork of it, not the program: the program starts this tool
// through such a fork, which on a loaded machine is often still there, the
// newest of them, when the tool looks.  It would take the tool's signals and
// end, and the program would go unwatched.
pid_t FindProgram(const std::string &p_name, const std::string &p_folder)
{
    const std::vector<Candidate> candidates = ProcessesOfProgram(p_name, p_folder);
    const auto isCandidate = [&candidates](pid_t p_pid) {
        return std::any_of(candidates.begin(), candidates.end(),
                           [p_pid](const Candidate &p_candidate) { return p_candidate.pid == p_pid; });
    };
    const Candidate *found = nullptr;
    for (const Candidate &candidate : candidates) {
        if (isCandidate(candidate.stat.parent))
            continue;
        if (!found || candidate.stat.startTime > found->stat.startTime)
            found = &candidate;
    }
    return found ? found->pid : 0;
}

std::string DumpPath(const std::string &p_folder, const std::string &p_name)
{
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", std::localtime(&now));
    return p_folder + "/" + p_name + "_" + stamp + ".dmp";
}

// True when the process catches p_signal (its status's "SigCgt" mask).
bool CatchesSignal(pid_t p_pid, int p_signal)
{
    std::ifstream status("/proc/" + std::to_string(p_pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::strtoull(line.c_str() + 7, nullptr, 16) >> (p_signal - 1)) & 1;
    }
    return false;
}

// The debugger's file as the program search path finds it; empty when none.
// Only absolute folders count: an empty or relative entry would name a file
// of whatever folder the tool was started in.
std::string FindDebugger()
{
    const char *path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty() || folder[0] != '/')
            continue;
        const std::string candidate = folder + "/gdb";
        struct stat info = {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

// Debugger commands: the program's libraries' symbols, then the dump, then
// let go.  The faulting thread is the one whose stack shows the signal
// handler.
std::string DebuggerScript(const std::string &p_dumpPath, int p_signal)
{
    const char *name = sigabbrev_np(p_signal);
    return "set pagination off\n"
           "set confirm off\n"
           "set width 0\n"
           "sharedlibrary\n"
           "set logging file " +
           p_dumpPath +
           "\n"
           "set logging overwrite on\n"
           "set logging redirect on\n"
           "set logging enabled on\n"
           "echo Fatal signal " +
           std::to_string(p_signal) + " (SIG" + (name ? name : "?") +
           ")\\n\n"
           "info threads\n"
           "thread apply all bt full\n"
           "info sharedlibrary\n"
           "set logging enabled off\n"
           "detach\n";
}

// The script lives in an anonymous file that the debugger reads through its
// descriptor, so nothing is left behind.
int ScriptDescriptor(const std::string &p_script)
{
    const int fd = memfd_create("dump-watch", 0);
    if (fd < 0)
        return -1;
    if (write(fd, p_script.data(), p_script.size()) != ssize_t(p_script.size()))
        return -1;
    return fd;
}

// The debugger is given the program's file as well as its id: it then reads
// the program's symbols before it attaches.  Given the id alone, it reads
// them after attaching, and the program stands stopped for as long as that
// takes (seconds for a program with debugging information).
[[noreturn]] void RunDebugger(const std::string &p_debugger, pid_t p_target, const std::string &p_program,
                              int p_script)
{
    const std::string pid = std::to_string(p_target);
    const std::string scriptPath = "/proc/self/fd/" + std::to_string(p_script);
    std::vector<const char *> args = {"gdb", "-nx", "-batch", "-q", "-iex", "set auto-solib-add off",
                                      "-x",  scriptPath.c_str()};
    if (!p_program.empty())
        args.push_back(p_program.c_str());
    args.insert(args.end(), {"-p", pid.c_str(), nullptr});
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr); // the tool's blocked signals are its own
    execv(p_debugger.c_str(), const_cast<char *const *>(args.data()));
    std::fprintf(stderr, "cannot start the debugger: %s\n", std::strerror(errno));
    _exit(1);
}

void Reply(pid_t p_target, ToolReply p_reply)
{
    sigval value = {};
    value.sival_int = p_reply;
    sigqueue(p_target, ToolReplySignal, value);
}

// Waits for the program's wake-up: the fault's signal number; 0 when the
// program has ended or the tool is asked to end, which the tool says on its
// error output: the program reads there why a tool that never reported ready
// ended.  A wake-up sent by anyone but the program is ignored.
int WaitForWakeUp(pid_t p_target, int p_signals, int p_program)
{
    pollfd waits[] = {{p_signals, POLLIN, 0}, {p_program, POLLIN, 0}};
    for (;;) {
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 0;
        }
        if (waits[1].revents != 0) {
            std::fprintf(stderr, "the watched process %d has ended\n", int(p_target));
            return 0;
        }
        signalfd_siginfo info = {};
        if (read(p_signals, &info, sizeof info) != ssize_t(sizeof info))
            continue;
        if (int(info.ssi_signo) != WakeToolSignal) {
            const char *name = sigabbrev_np(int(info.ssi_signo));
            std::fprintf(stderr, "ended by SIG%s from process %u\n", name ? name : "?", info.ssi_pid);
            return 0;
        }
        if (pid_t(info.ssi_pid) == p_target && info.ssi_code == SI_QUEUE)
            return info.ssi_int;
    }
}

// Attaches the debugger, writes the dump and lets the program go on to its
// fault; the debugger's exit status.
int WriteDump(const std::string &p_debugger, pid_t p_target, const std::string &p_program,
              const std::string &p_dumpPath, int p_signal)
{
    const int script = ScriptDescriptor(DebuggerScript(p_dumpPath, p_signal));
    if (script < 0) {
        std::fprintf(stderr, "procdump: %s\n", std::strerror(errno));
        return 1;
    }
    const pid_t debugger = fork();
    if (debugger == 0)
        RunDebugger(p_debugger, p_target, p_program, script);
    int status = 0;
    if (debugger < 0)
        std::fprintf(stderr, "procdump: %s\n", std::strerror(errno));
    else
        while (waitpid(debugger, &status, 0) < 0 && errno == EINTR) {
        }
    // A debugger that detaches from a program with several threads can leave
    // it stopped.
    kill(p_target, SIGCONT);
    Reply(p_target, DumpWritten);
    return debugger > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || std::strcmp(argv[1], "-t") != 0) {
        std::fprintf(stderr, "usage: %s -t <application name> <dump folder>\n", argv[0]);
        return 2;
    }
    const std::string name = argv[2];
    const std::string dumpPath = DumpPath(argv[3], name);
    const pid_t target = FindProgram(name, FolderOf(ReadLink("/proc/self/exe")));
    if (!target) {
        std::fprintf(stderr, "%s: no running %s beside this tool\n", argv[0], name.c_str());
        return 1;
    }
    if (!CatchesSignal(target, ToolReplySignal)) {
        std::fprintf(stderr, "%s: %s cannot wake this tool\n", argv[0], name.c_str());
        return 1;
    }
    const std::string debugger = FindDebugger();
    if (debugger.empty()) {
        std::fprintf(stderr, "cannot start the debugger: %s\n", std::strerror(ENOENT));
        return 1;
    }
    const std::string program = ReadLink("/proc/" + std::to_string(target) + "/exe");
    // A process group of its own: an interrupt typed at the program's
    // terminal is the program's business, not the tool's.  It stays in the
    // program's session, whose scheduling group it shares: at a fault the
    // program waits on this tool and its debugger.
    setpgid(0, 0);
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {WakeToolSignal, SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    const int signalEvents = signalfd(-1, &signals, SFD_CLOEXEC);
    const int programEnd = int(syscall(SYS_pidfd_open, target, 0));
    if (signalEvents < 0 || programEnd < 0) {
        std::fprintf(stderr, "%s: %s\n", argv[0], std::strerror(errno));
        return 1;
    }
    Reply(target, ToolReady);
    const int fault = WaitForWakeUp(target, signalEvents, programEnd);
    return fault == 0 ? 0 : WriteDump(debugger, target, program, dumpPath, fault);
}
