// Shape reader of the program.
//
//     shapereader shape-set    (records on standard input: a shape-set text,
//                               then any number of 2-D curve texts)
//     shapereader iges <file>
//
// Reads shape data that came from outside the program.  The modelling
// library's text readers can loop for ever or crash on damaged input; run in
// a process of their own under the caller's time-out, such a file costs only
// this process.  What was read goes back as records on standard output, the
// shapes in the library's binary format, whose reader checks what it reads:
//   shape-set: one binary shape, a compound of two compounds: the set's
//              shapes in set order, then one empty compound per location of
//              the set's location table, in table order, carrying that
//              location.  The curve texts are only checked: each must read
//              into a curve.
//   iges:      one binary shape, the visible roots of the file (null when
//              nothing transferred).
// Exit code 0 on success; otherwise the reason is on standard error.

#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"

#include <BRepTools_ShapeSet.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>

#include <cerrno>
#include <cstring>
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

// Not under AddressSanitizer, whose shadow memory alone reserves far more.
void LimitAddressSpace()
{
#ifndef __SANITIZE_ADDRESS__
    rlimit limit{AddressSpaceLimit, AddressSpaceLimit};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

// The number of locations in the set's table, from the count its writer
// puts first ("Locations <n>"): the table itself offers no count.
int LocationCount(const BRepTools_ShapeSet &p_set)
{
    std::ostringstream text;
    p_set.Locations().Write(text);
    std::istringstream header(text.str());
    std::string word;
    int count = -1;
    if (!(header >> word >> count) || word != "Locations" || count < 0)
        throw ReadFailure("the location table of the shape set cannot be counted");
    return count;
}

TopoDS_Compound SetContents(const BRepTools_ShapeSet &p_set)
{
    BRep_Builder builder;
    TopoDS_Compound shapes;
    builder.MakeCompound(shapes);
    for (int i = 1; i <= p_set.NbShapes(); ++i) {
        const TopoDS_Shape &shape = p_set.Shape(i);
        if (shape.IsNull())
            throw ReadFailure("shape " + std::to_string(i) + " of the shape set is empty");
        builder.Add(shapes, shape);
    }
    TopoDS_Compound locations;
    builder.MakeCompound(locations);
    const int locationCount = LocationCount(p_set);
    for (int i = 1; i <= locationCount; ++i) {
        TopoDS_Compound carrier;
        builder.MakeCompound(carrier);
        builder.Add(locations, carrier.Located(p_set.Locations().Location(i)));
    }
    TopoDS_Compound contents;
    builder.MakeCompound(contents);
    builder.Add(contents, shapes);
    builder.Add(contents, locations);
    return contents;
}

void ReadShapeSet(std::istream &p_input, std::ostream &p_output)
{
    std::string text;
    if (!ReadRecord(p_input, text))
        throw ReadFailure("no shape-set text was given");
    BRepTools_ShapeSet set(Standard_True);
    set.SetFormatNb(2);
    ShapeSetFromText(text, set);

    std::string curveText;
    int curveNumber = 0;
    while (ReadRecord(p_input, curveText)) {
        ++curveNumber;
        if (TextToCurve2d(curveText).IsNull())
            throw ReadFailure("curve text " + std::to_string(curveNumber) + " holds no curve");
    }
    WriteRecord(p_output, ShapeToBytes(SetContents(set)));
}

void ReadIges(const std::string &p_path, std::ostream &p_output)
{
    IGESControl_Reader reader;
    if (reader.ReadFile(p_path.c_str()) != IFSelect_RetDone)
        throw ReadFailure("the file cannot be read as IGES");
    reader.SetReadVisible(Standard_True);
    reader.TransferRoots();
    WriteRecord(p_output, ShapeToBytes(reader.OneShape()));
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
    LimitAddressSpace();
    const int answer = TakeOverStandardOutput();
    if (answer < 0)
        return Fail("the answer channel cannot be opened");
    std::ostringstream output(std::ios::out | std::ios::binary);
    try {
        if (argc == 2 && std::strcmp(argv[1], "shape-set") == 0)
            ReadShapeSet(std::cin, output);
        else if (argc == 3 && std::strcmp(argv[1], "iges") == 0)
            ReadIges(argv[2], output);
        else
            return Fail("usage: shapereader shape-set | shapereader iges <file>");
    } catch (const Standard_Failure &failure) {
        return Fail(std::string("the modelling library refused the data: ") +
                    failure.GetMessageString());
    } catch (const std::exception &failure) {
        return Fail(failure.what());
    }
    return WriteAll(answer, output.str()) ? 0 : Fail("the answer cannot be handed back");
}
