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
// records, "ok" and the records of the answer, or "failed" and the reason;
// or, for a shape set that read, the record "stream" and the hand-back as a
// stream of records (geometry/RecordOutputBuffer.h), which the program reads
// while it is written.  The one-request form writes the answer's records (or
// the hand-back), exit code 0 on success, otherwise the reason on standard
// error.  The commands:
//   shape-set [body]: input records: a shape-set text, with "body" a shape
//              in the library's binary form, then any number of 2-D curve
//              texts; the answer is what they read into, in binary forms
//              (geometry/ShapeSetHandBack.h).
//   iges:      input: the file's path.  Two records, the visible roots of
//              the file (null when nothing transferred) in the library's
//              binary format and the resolution the file states, in the
//              shape's unit, as a decimal number (0 when it states no
//              length).  The IGES libraries are loaded for this command only,
//              from "shapereader-iges.so" beside this executable.
//   dxf:       input: the file's bytes.  Two records, the edges of the
//              drawing (empty when there are none) in the library's binary
//              format and the DXF reader's report; the DXF reader (the library
//              with its parser) is loaded for this command only, through
//              "shapereader-dxf.so" beside this executable.

#include "geometry/RecordOutputBuffer.h"
#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"
#include "geometry/ShapeSetHandBack.h"

#include <BRepTools_ShapeSet.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Shape.hxx>

#include <cerrno>
#include <climits>
#include <cmath>
#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <exception>
#include <iomanip>
#include <memory>
#include <iostream>
#include <locale>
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

#ifdef __SANITIZE_ADDRESS__
// Under AddressSanitizer (make sanitize) the address space cannot be limited
// beside the sanitizer's shadow memory either: an allocation beyond the limit
// fails as it would under the limit, instead of being granted and filled
// (a damaged mesh's claim of gigabytes took seconds to tens of seconds, and
// ran into the read's time-out on a loaded machine).
extern "C" const char *__asan_default_options()
{
    return "max_allocation_size_mb=2048:allocator_may_return_null=1";
}
#endif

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

bool IsShapeSetCommand(const std::string &p_command)
{
    return p_command == "shape-set" || p_command == "shape-set body";
}

std::unique_ptr<CShapeSetHandBack> ReadShapeSet(const std::string &p_command, const std::string &p_input)
{
    std::istringstream input(p_input, std::ios::in | std::ios::binary);
    std::string text;
    if (!ReadRecord(input, text))
        throw ReadFailure("no shape-set text was given");
    const bool withBody = p_command == "shape-set body";
    std::string body;
    if (withBody && !ReadRecord(input, body))
        throw ReadFailure("no body shape was given");
    std::vector<std::string> curveTexts;
    std::string curveText;
    while (ReadRecord(input, curveText))
        curveTexts.push_back(curveText);
    return std::make_unique<CShapeSetHandBack>(text, withBody ? &body : nullptr, curveTexts);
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

using ReadIgesFunction = bool (*)(const char *, TopoDS_Shape *, double *);

std::vector<std::string> ReadIges(const std::string &p_path)
{
    const auto read = reinterpret_cast<ReadIgesFunction>(
        LoadReaderFunction("shapereader-iges.so", "ShapeReaderReadIges"));
    TopoDS_Shape shape;
    double resolution = 0;
    if (!read(p_path.c_str(), &shape, &resolution))
        throw ReadFailure("the file cannot be read as IGES");
    // A file may state anything there: what is no length states none.
    if (!std::isfinite(resolution) || resolution < 0)
        resolution = 0;
    std::ostringstream number;
    number.imbue(std::locale::classic());
    number << std::setprecision(17) << resolution;
    return {ShapeToBytes(shape), number.str()};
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

// The answer's records to a command other than a shape set.
std::vector<std::string> Answer(const std::string &p_command, const std::string &p_input)
{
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

// Runs p_read; false with the reason why it failed.
template <class Read>
bool Try(Read p_read, std::string &p_reason)
{
    try {
        p_read();
        return true;
    } catch (const Standard_Failure &failure) {
        p_reason = std::string("the modelling library refused the data: ") + failure.GetMessageString();
    } catch (const std::exception &failure) {
        p_reason = failure.what();
    }
    return false;
}

// The answer to one command other than a shape set, or the reason why there
// is none.
bool TryAnswer(const std::string &p_command, const std::string &p_input, std::string &p_answer)
{
    return Try([&] { p_answer = Framed(Answer(p_command, p_input)); }, p_answer);
}

// The shape set read, or the reason why it did not read.
bool TryShapeSet(const std::string &p_command, const std::string &p_input,
                 std::unique_ptr<CShapeSetHandBack> &p_handBack, std::string &p_reason)
{
    return Try([&] { p_handBack = ReadShapeSet(p_command, p_input); }, p_reason);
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

bool WriteAll(int p_fd, const char *p_bytes, size_t p_size)
{
    size_t written = 0;
    while (written < p_size) {
        const ssize_t count = write(p_fd, p_bytes + written, p_size - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += size_t(count);
    }
    return true;
}

bool WriteAll(int p_fd, const std::string &p_bytes)
{
    return WriteAll(p_fd, p_bytes.data(), p_bytes.size());
}

// The hand-back goes out as it is written.  Nothing can be refused any more
// once it has started: a failure on the way leaves it cut short, which the
// program refuses.
bool StreamHandBack(CShapeSetHandBack &p_handBack, int p_answer)
{
    CRecordOutputBuffer buffer([p_answer](const char *p_bytes, size_t p_size) {
        return WriteAll(p_answer, p_bytes, p_size);
    });
    std::ostream stream(&buffer);
    std::string reason;
    return Try([&] { p_handBack.Write(stream); }, reason) && buffer.Finish();
}

int Fail(const std::string &p_reason)
{
    std::cerr << p_reason << std::flush;
    return 1;
}

// The reply to one request.  What a shape set's read built goes at the end
// of the round, after its hand-back: the program reads it meanwhile.
bool Reply(const std::string &p_command, const std::string &p_input, int p_answer)
{
    std::string answer;
    if (!IsShapeSetCommand(p_command)) {
        const bool answered = TryAnswer(p_command, p_input, answer);
        return WriteAll(p_answer, Framed({answered ? "ok" : "failed", answer}));
    }
    std::unique_ptr<CShapeSetHandBack> handBack;
    if (!TryShapeSet(p_command, p_input, handBack, answer))
        return WriteAll(p_answer, Framed({"failed", answer}));
    return WriteAll(p_answer, Framed({"stream"})) && StreamHandBack(*handBack, p_answer);
}

// One request from the command line, its input records on standard input.
int AnswerOnce(const std::string &p_command, const std::string &p_input, int p_answer)
{
    std::string reason;
    std::unique_ptr<CShapeSetHandBack> handBack;
    if (!TryShapeSet(p_command, p_input, handBack, reason))
        return Fail(reason);
    std::ostringstream bytes(std::ios::out | std::ios::binary);
    if (!Try([&] { handBack->Write(bytes); }, reason))
        return Fail(reason);
    return WriteAll(p_answer, bytes.str()) ? 0 : Fail("the answer cannot be handed back");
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
        if (!Reply(command, input, p_answer))
            return Fail("the answer cannot be handed back");
    }
    return 0;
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
