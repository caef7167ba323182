// Shape reader of the program.
//
//     shapereader serve        (requests on standard input, answers on
//                               standard output, until the input ends)
//     shapereader shape-set   (one request, its input records on standard
//                               input: the form the damaged-text fixtures
//                               of the tests are sorted with)
//
// Reads shape data that came from outside the program.  The modelling
// library's text readers can loop for ever or crash on damaged input; run in
// a process of their own under the caller's time-out, such a file costs only
// this process.
//
// A request is two records, the command and its input; the answer is two
// records, "ok" and the records of the answer, or "failed" and the reason.
// The one-request form writes the answer's records, exit code 0 on success,
// otherwise the reason on standard error.  The commands:
//   shape-set [body]: input records: a shape-set text, with "body" a shape
//              in the library's binary form, then any number of 2-D curve
//              texts; the answer is what they read into, in the library's
//              binary forms (geometry/ShapeSetHandBack.h).
//   iges:      input: the file's path.  One record, the visible roots of the
//              file (null when nothing transferred) in the library's binary
//              format.  The IGES libraries are loaded for this command only,
//              from "shapereader-iges.so" beside this executable.
//   dxf:       input: the file's bytes.  Two records, the edges of the
//              drawing (empty when there are none) in the library's binary
//              format and the DXF reader's report; the DXF reader (the library
//              with its parser) is loaded for this command only, through
//              "shapereader-dxf.so" beside this executable.

#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"
#include "geometry/ShapeSetHandBack.h"

#include <BRepTools_ShapeSet.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Shape.hxx>

#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <exception>
#include <memory>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// A reader that runs away with memory ends here rather than pressing the
// machine; real tube files need a small fraction of it.
constexpr rlim_t AddressSpaceLimit = rlim_t(2) << 30;
// Free memory a serving reader keeps for its next read.
constexpr int KeptHeapBytes = 128 << 20;

class ReadFailure : public std::exception
{
public:
    explicit ReadFailure(std::string p_reason) : m_reason(std::move(p_reason)) {}
    const char *what() const noexcept override { return m_reason.c_str(); }

private:
    std::string m_reason;
};

// Not under AddressSanitizer or ThreadSanitizer, whose shadow memory alone
// reserves far more.
void LimitAddressSpace()
{
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    rlimit limit{AddressSpaceLimit, AddressSpaceLimit};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

// A crash on damaged data is an expected failed read, reported by the
// program: it leaves no core file of the reader's memory behind.
void TurnOffCoreFiles()
{
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

} // namespace

#ifdef __SANITIZE_THREAD__
// Under ThreadSanitizer (make tsan) a crash on damaged data stays a crash,
// as the program expects of the reader, instead of becoming the sanitizer's
// report and exit code; and as the address space cannot be limited beside
// the sanitizer's shadow memory, an allocation beyond the limit fails as it
// would under the limit.  The reader reads on one thread; the only others
// are those the library starts when a reader module loads it, which the
// suites check in their own processes, and this process lacks the program's
// annotations of Qt (the library comes as a module): a report here says
// nothing of the read, so it does not fail it.
extern "C" const char *__tsan_default_options()
{
    return "handle_segv=0:handle_sigbus=0:handle_sigill=0:handle_sigfpe=0:"
           "max_allocation_size_mb=2048:allocator_may_return_null=1:exitcode=0";
}
#endif

namespace {

std::vector<std::string> ReadShapeSet(std::istream &p_input, bool p_withBody, std::shared_ptr<void> &p_kept)
{
    std::string text;
    if (!ReadRecord(p_input, text))
        throw ReadFailure("no shape-set text was given");
    std::string body;
    if (p_withBody && !ReadRecord(p_input, body))
        throw ReadFailure("no body shape was given");
    std::vector<std::string> curveTexts;
    std::string curveText;
    while (ReadRecord(p_input, curveText))
        curveTexts.push_back(curveText);
    return HandBackShapeSet(text, p_withBody ? &body : nullptr, curveTexts, &p_kept);
}

// The function of a reader module beside this executable.
void *LoadReaderFunction(const char *p_module, const char *p_function)
{
    char executable[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof(executable) - 1);
    const std::string path = length > 0 ? std::string(executable, size_t(length)) : std::string();
    const std::string module = path.substr(0, path.rfind('/') + 1) + p_module;
    void *library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        throw ReadFailure(std::string("the reader module cannot be loaded: ") + dlerror());
    void *function = dlsym(library, p_function);
    if (function == nullptr)
        throw ReadFailure(std::string("the reader module has no ") + p_function);
    return function;
}

using ReadIgesFunction = bool (*)(const char *, TopoDS_Shape *);

std::vector<std::string> ReadIges(const std::string &p_path)
{
    const auto read = reinterpret_cast<ReadIgesFunction>(
        LoadReaderFunction("shapereader-iges.so", "ShapeReaderReadIges"));
    TopoDS_Shape shape;
    if (!read(p_path.c_str(), &shape))
        throw ReadFailure("the file cannot be read as IGES");
    return {ShapeToBytes(shape)};
}

using ReadDxfFunction = void (*)(const std::string &, std::string &, std::string &);

std::vector<std::string> ReadDxf(const std::string &p_content)
{
    const auto read = reinterpret_cast<ReadDxfFunction>(
        LoadReaderFunction("shapereader-dxf.so", "ShapeReaderReadDxf"));
    std::string shape;
    std::string report;
    read(p_content, shape, report);
    return {shape, report};
}

// The answer's records to one command; p_kept holds what the read built, to
// be freed after the answer has gone.
std::vector<std::string> Answer(const std::string &p_command, const std::string &p_input,
                                std::shared_ptr<void> &p_kept)
{
    std::istringstream input(p_input, std::ios::in | std::ios::binary);
    if (p_command == "shape-set")
        return ReadShapeSet(input, false, p_kept);
    if (p_command == "shape-set body")
        return ReadShapeSet(input, true, p_kept);
    if (p_command == "iges")
        return ReadIges(p_input);
    if (p_command == "dxf")
        return ReadDxf(p_input);
    throw ReadFailure("unknown command \"" + p_command + "\"");
}

std::string Framed(const std::vector<std::string> &p_records)
{
    std::ostringstream bytes(std::ios::out | std::ios::binary);
    for (const std::string &record : p_records)
        WriteRecord(bytes, record);
    return bytes.str();
}

// The answer to one command, or the reason why there is none.
bool TryAnswer(const std::string &p_command, const std::string &p_input, std::string &p_answer,
               std::shared_ptr<void> &p_kept)
{
    try {
        p_answer = Framed(Answer(p_command, p_input, p_kept));
        return true;
    } catch (const Standard_Failure &failure) {
        p_answer = std::string("the modelling library refused the data: ") + failure.GetMessageString();
    } catch (const std::exception &failure) {
        p_answer = failure.what();
    }
    return false;
}

// The modelling library reports progress and warnings on standard output:
// the answer goes to a duplicate of it, and standard output itself to nowhere.
int TakeOverStandardOutput()
{
    const int answer = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    return answer;
}

bool WriteAll(int p_fd, const std::string &p_bytes)
{
    size_t written = 0;
    while (written < p_bytes.size()) {
        const ssize_t count = write(p_fd, p_bytes.data() + written, p_bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += size_t(count);
    }
    return true;
}

int Fail(const std::string &p_reason)
{
    std::cerr << p_reason << std::flush;
    return 1;
}

// Answers request after request until the program closes its end.  The
// memory of one read is kept for the next (up to a bound), rather than given
// back to the system and faulted in again page by page, which cost more than
// the read itself.
int Serve(int p_answer)
{
    mallopt(M_MMAP_THRESHOLD, KeptHeapBytes / 2);
    mallopt(M_TRIM_THRESHOLD, KeptHeapBytes);
    std::string command;
    std::string input;
    while (ReadRecord(std::cin, command) && ReadRecord(std::cin, input)) {
        std::string answer;
        // What the read built goes with this round, after its answer: the
        // program takes the answer meanwhile.
        std::shared_ptr<void> kept;
        const bool answered = TryAnswer(command, input, answer, kept);
        if (!WriteAll(p_answer, Framed({answered ? "ok" : "failed", answer})))
            return Fail("the answer cannot be handed back");
    }
    return 0;
}

// One request from the command line, its input records on standard input.
int AnswerOnce(const std::string &p_command, const std::string &p_input, int p_answer)
{
    std::string answer;
    std::shared_ptr<void> kept;
    if (!TryAnswer(p_command, p_input, answer, kept))
        return Fail(answer);
    return WriteAll(p_answer, answer) ? 0 : Fail("the answer cannot be handed back");
}

std::string StandardInput()
{
    std::ostringstream bytes(std::ios::out | std::ios::binary);
    bytes << std::cin.rdbuf();
    return bytes.str();
}

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    TurnOffCoreFiles();
    LimitAddressSpace();
    const int answer = TakeOverStandardOutput();
    if (answer < 0)
        return Fail("the answer channel cannot be opened");
    const std::string mode = argc >= 2 ? argv[1] : "";
    if (argc == 2 && mode == "serve")
        return Serve(answer);
    if (argc == 2 && mode == "shape-set")
        return AnswerOnce(mode, StandardInput(), answer);
    return Fail("usage: shapereader serve | shapereader shape-set");
}
