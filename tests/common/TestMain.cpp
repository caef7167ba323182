// Entry point of every test executable, built once and linked into each.
//
// Every run of a test executable works in a fresh folder of its own: the
// executable is linked into a new folder beside it and run from there, so its
// application folder (where the code under test writes its logs, dumps and
// configuration), its current directory and its per-user folders are empty at
// the start and removed at the end.  Runs never see each other's files, nor
// files left by an earlier run, even when CTest runs them side by side.

#include "platform/OcctSignals.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Set in the environment of the run that works inside its own folder.
const char *const RunFolderVariable = "PELMORA_TEST_RUN_FOLDER";

std::string ownExecutable()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return std::string();
    return std::string(path, size_t(length));
}

// A hard link costs nothing; a copy serves where links are not allowed.
bool placeExecutable(const std::string &p_from, const std::string &p_to)
{
    if (::link(p_from.c_str(), p_to.c_str()) == 0)
        return true;
    FILE *in = std::fopen(p_from.c_str(), "rb");
    FILE *out = std::fopen(p_to.c_str(), "wb");
    bool copied = in && out;
    char buffer[1 << 16];
    size_t count = 0;
    while (copied && (count = std::fread(buffer, 1, sizeof(buffer), in)) > 0)
        copied = std::fwrite(buffer, 1, count, out) == count;
    if (in)
        std::fclose(in);
    if (out)
        copied = std::fclose(out) == 0 && copied;
    return copied && ::chmod(p_to.c_str(), 0755) == 0;
}

int removeEntry(const char *p_path, const struct stat *, int, struct FTW *)
{
    ::remove(p_path);
    return 0;
}

void removeTree(const std::string &p_folder)
{
    ::nftw(p_folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

pid_t runningChild = 0;

// CTest ends a test that runs too long with a signal: the run inside the
// folder ends with it, and the folder is still removed.
void forwardSignal(int p_signal)
{
    if (runningChild > 0)
        ::kill(runningChild, p_signal);
}

int exitCodeOf(int p_status)
{
    if (WIFEXITED(p_status))
        return WEXITSTATUS(p_status);
    if (WIFSIGNALED(p_status)) {
        std::fprintf(stderr, "test run ended by signal %d (%s)\n", WTERMSIG(p_status),
                     strsignal(WTERMSIG(p_status)));
        return 128 + WTERMSIG(p_status);
    }
    return 1;
}

// Runs this executable again inside a new folder beside it and returns the
// exit code of that run.
int runInOwnFolder(char **argv)
{
    const std::string executable = ownExecutable();
    const std::string base = executable.substr(0, executable.rfind('/'));
    std::string folder = base + "/run-XXXXXX";
    if (executable.empty() || !::mkdtemp(&folder[0])) {
        std::fprintf(stderr, "cannot make a run folder beside %s: %s\n", executable.c_str(),
                     std::strerror(errno));
        return 1;
    }
    const std::string copy = folder + executable.substr(executable.rfind('/'));
    const std::string userHome = folder + "/user";
    if (!placeExecutable(executable, copy) || ::mkdir(userHome.c_str(), 0700) != 0) {
        std::fprintf(stderr, "cannot place the test executable in %s\n", folder.c_str());
        removeTree(folder);
        return 1;
    }

    struct sigaction forward = {};
    forward.sa_handler = forwardSignal;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &forward, nullptr);

    runningChild = ::fork();
    if (runningChild == 0) {
        ::setenv(RunFolderVariable, folder.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (userHome + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (userHome + "/data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (userHome + "/cache").c_str(), 1);
        if (::chdir(folder.c_str()) == 0)
            ::execv(copy.c_str(), argv);
        std::fprintf(stderr, "cannot start %s: %s\n", copy.c_str(), std::strerror(errno));
        ::_exit(127);
    }
    int status = 0;
    int waited = 0;
    do
        waited = runningChild > 0 ? ::waitpid(runningChild, &status, 0) : -1;
    while (waited < 0 && errno == EINTR);
    const int exitCode = waited > 0 ? exitCodeOf(status) : 1;
    removeTree(folder);
    return exitCode;
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv(RunFolderVariable))
        return runInOwnFolder(argv);

    // Listing the tests and plain runs need no display; suites that draw with
    // OpenGL are given their platform by CTest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The same handling as the program's: a geometry fault fails one test
    // instead of ending the run.
    TurnOcctSignalsIntoExceptions();

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
