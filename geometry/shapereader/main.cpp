// Shape reader of the program.
//
//     shapereader shape-set    (records on standard input: a shape-set text,
//                               then any number of 2-D curve texts)
//     shapereader shape-set body  (the same, with a shape in the library's
//                               binary form after the shape-set text)
//     shapereader iges <file>
//     shapereader dxf          (one record on standard input: the file's bytes)
//
// Reads shape data that came from outside the program.  The modelling
// library's text readers can loop for ever or crash on damaged input; run in
// a process of their own under the caller's time-out, such a file costs only
// this process.
//   shape-set: a check only.  The set and each curve text are read as the
//              program will read them; exit code 0 says that every read
//              finished and each curve text held a curve, and the program then
//              reads the same bytes itself (the same reader on the same bytes
//              gives the same result, and the text is cheaper to read twice
//              than to hand back in any other form).
//   iges:      one record on standard output, the visible roots of the file
//              (null when nothing transferred) in the library's binary
//              format, whose reader checks what it reads.  The IGES libraries
//              are loaded for this mode only, from "shapereader-iges.so"
//              beside this executable.
//   dxf:       two records on standard output, the edges of the drawing
//              (empty when there are none) in the library's binary format and
//              the DXF reader's report; the DXF reader (the library with its
//              parser) is loaded for this mode only, through
//              "shapereader-dxf.so" beside this executable.
// Exit code 0 on success; otherwise the reason is on standard error.

#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"

#include <BRepTools_ShapeSet.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Shape.hxx>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <exception>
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

void CheckShapeSet(std::istream &p_input, bool p_withBody)
{
    std::string text;
    if (!ReadRecord(p_input, text))
        throw ReadFailure("no shape-set text was given");
    BRepTools_ShapeSet set(Standard_True);
    set.SetFormatNb(2);
    ShapeSetFromText(text, set);
    if (p_withBody) {
        std::string body;
        if (!ReadRecord(p_input, body))
            throw ReadFailure("no body shape was given");
        BytesToShape(body);
    }

    std::string curveText;
    int curveNumber = 0;
    while (ReadRecord(p_input, curveText)) {
        ++curveNumber;
        if (TextToCurve2d(curveText).IsNull())
            throw ReadFailure("curve text " + std::to_string(curveNumber) + " holds no curve");
    }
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

void ReadIges(const std::string &p_path, std::ostream &p_output)
{
    const auto read = reinterpret_cast<ReadIgesFunction>(
        LoadReaderFunction("shapereader-iges.so", "ShapeReaderReadIges"));
    TopoDS_Shape shape;
    if (!read(p_path.c_str(), &shape))
        throw ReadFailure("the file cannot be read as IGES");
    WriteRecord(p_output, ShapeToBytes(shape));
}

using ReadDxfFunction = void (*)(const std::string &, std::string &, std::string &);

void ReadDxf(std::istream &p_input, std::ostream &p_output)
{
    std::string content;
    if (!ReadRecord(p_input, content))
        throw ReadFailure("no DXF file was given");
    const auto read = reinterpret_cast<ReadDxfFunction>(
        LoadReaderFunction("shapereader-dxf.so", "ShapeReaderReadDxf"));
    std::string shape;
    std::string report;
    read(content, shape, report);
    WriteRecord(p_output, shape);
    WriteRecord(p_output, report);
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

} // namespace

int main(int argc, char **argv)
{
    TurnOffCoreFiles();
    LimitAddressSpace();
    const int answer = TakeOverStandardOutput();
    if (answer < 0)
        return Fail("the answer channel cannot be opened");
    std::ostringstream output(std::ios::out | std::ios::binary);
    try {
        if (argc == 2 && std::strcmp(argv[1], "shape-set") == 0)
            CheckShapeSet(std::cin, false);
        else if (argc == 3 && std::strcmp(argv[1], "shape-set") == 0 &&
                 std::strcmp(argv[2], "body") == 0)
            CheckShapeSet(std::cin, true);
        else if (argc == 3 && std::strcmp(argv[1], "iges") == 0)
            ReadIges(argv[2], output);
        else if (argc == 2 && std::strcmp(argv[1], "dxf") == 0)
            ReadDxf(std::cin, output);
        else
            return Fail("usage: shapereader shape-set [body] | shapereader iges <file> | shapereader dxf");
    } catch (const Standard_Failure &failure) {
        return Fail(std::string("the modelling library refused the data: ") +
                    failure.GetMessageString());
    } catch (const std::exception &failure) {
        return Fail(failure.what());
    }
    return WriteAll(answer, output.str()) ? 0 : Fail("the answer cannot be handed back");
}
