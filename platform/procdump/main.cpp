// Crash-dump tool of the program.
//
//     procdump -t <application name> <dump folder>
//
// Watches the running program of that name whose executable lies in this
// tool's own folder.  When the program is stopped by a fatal signal, a text
// dump (its threads' stack traces with their local variables, and its loaded
// libraries) is written to "<dump folder>/<name>_<yyyyMMdd>_<hhmmss>.dmp",
// stamped with the time the watch began, and the program then ends by that
// signal.  A normal end of the program, or of the watch, writes nothing.
// The watch ends when the tool is terminated or when the program raises
// SIGUSR2 while the tool watches it.
//
// The watching itself is done by a debugger in batch mode, run as the tool's
// child.  A terminated tool hands the termination on to it.  Once the debugger
// has let go, the program is told to continue: a debugger that detaches from a
// program with several threads can leave it stopped.

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/mman.h>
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

// Start time of a process in clock ticks after boot (field 22 of its stat).
unsigned long long StartTime(const std::string &p_processDir)
{
    std::ifstream stat(p_processDir + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t commEnd = line.rfind(')');
    if (commEnd == std::string::npos)
        return 0;
    const char *field = line.c_str() + commEnd + 2; // field 3
    for (int index = 3; index < 22 && field; ++index) {
        field = std::strchr(field, ' ');
        if (field)
            ++field;
    }
    return field ? std::strtoull(field, nullptr, 10) : 0;
}

// The newest process whose name (as the kernel keeps it, 15 bytes at most)
// is the application name and whose executable lies in p_folder.
pid_t FindProgram(const std::string &p_name, const std::string &p_folder)
{
    DIR *proc = opendir("/proc");
    if (!proc)
        return 0;
    pid_t found = 0;
    unsigned long long foundStart = 0;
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
        const unsigned long long start = StartTime(dir);
        if (!found || start > foundStart) {
            found = pid_t(pid);
            foundStart = start;
        }
    }
    closedir(proc);
    return found;
}

std::string DumpPath(const std::string &p_folder, const std::string &p_name)
{
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", std::localtime(&now));
    return p_folder + "/" + p_name + "_" + stamp + ".dmp";
}

// Debugger commands: let every signal through except the fatal ones; at a
// fatal one, write the dump and hand the signal on so the program ends by it.
// SIGUSR2 is the program's own request to end the watch: the debugger then
// detaches at a point where no other signal is on its way.
std::string DebuggerScript(const std::string &p_dumpPath)
{
    return "set pagination off\n"
           "set confirm off\n"
           "set width 0\n"
           "handle all nostop noprint pass\n"
           "handle SIGUSR2 stop print nopass\n"
           "handle SIGSEGV SIGABRT SIGBUS SIGFPE SIGILL SIGSYS stop print nopass\n"
           "continue\n"
           "if $_isvoid($_exitcode) && $_isvoid($_exitsignal)\n"
           "  if $_siginfo.si_signo != 12\n"
           "    sharedlibrary\n"
           "    set logging file " +
           p_dumpPath +
           "\n"
           "    set logging overwrite on\n"
           "    set logging redirect on\n"
           "    set logging enabled on\n"
           "    info program\n"
           "    thread apply all bt full\n"
           "    info sharedlibrary\n"
           "    set logging enabled off\n"
           "    signal $_siginfo.si_signo\n"
           "  end\n"
           "end\n";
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

pid_t debugger = 0;

void ForwardTermination(int)
{
    if (debugger > 0)
        kill(debugger, SIGTERM);
}

// The debugger is given the program's file as well as its id: it then reads
// the program's symbols before it attaches.  Given the id alone, it reads
// them after attaching, and the program stands stopped for as long as that
// takes (seconds for a program with debugging information).
[[noreturn]] void RunDebugger(pid_t p_target, const std::string &p_program, int p_script)
{
    const std::string pid = std::to_string(p_target);
    const std::string scriptPath = "/proc/self/fd/" + std::to_string(p_script);
    std::vector<const char *> args = {"gdb", "-nx", "-batch", "-q", "-iex", "set auto-solib-add off",
                                      "-x",  scriptPath.c_str()};
    if (!p_program.empty())
        args.push_back(p_program.c_str());
    args.insert(args.end(), {"-p", pid.c_str(), nullptr});
    execvp(args[0], const_cast<char *const *>(args.data()));
    std::fprintf(stderr, "cannot start the debugger: %s\n", std::strerror(errno));
    _exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || std::strcmp(argv[1], "-t") != 0) {
        std::fprintf(stderr, "usage: %s -t <application name> <dump folder>\n", argv[0]);
        return 2;
    }
    const std::string name = argv[2];
    const std::string dumpFolder = argv[3];
    const pid_t target = FindProgram(name, FolderOf(ReadLink("/proc/self/exe")));
    if (!target) {
        std::fprintf(stderr, "%s: no running %s beside this tool\n", argv[0], name.c_str());
        return 1;
    }
    const std::string program = ReadLink("/proc/" + std::to_string(target) + "/exe");
    const int script = ScriptDescriptor(DebuggerScript(DumpPath(dumpFolder, name)));
    if (script < 0) {
        std::fprintf(stderr, "%s: %s\n", argv[0], std::strerror(errno));
        return 1;
    }
    // A session of its own: an interrupt typed at the program's terminal is
    // the program's business, not the watch's.
    setsid();
    struct sigaction forward = {};
    forward.sa_handler = ForwardTermination;
    sigaction(SIGTERM, &forward, nullptr);
    debugger = fork();
    if (debugger == 0)
        RunDebugger(target, program, script);
    if (debugger < 0) {
        std::fprintf(stderr, "%s: %s\n", argv[0], std::strerror(errno));
        return 1;
    }
    int status = 0;
    while (waitpid(debugger, &status, 0) < 0 && errno == EINTR) {
    }
    kill(target, SIGCONT);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
