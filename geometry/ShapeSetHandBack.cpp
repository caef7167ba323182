#include "geometry/ShapeSetHandBack.h"

#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"

#include <BRepTools_ShapeSet.hxx>
#include <BinTools_Curve2dSet.hxx>
#include <BinTools_IStream.hxx>
#include <BinTools_OStream.hxx>
#include <BinTools_ShapeReader.hxx>
#include <BinTools_ShapeWriter.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int ShapeSetFormat = 2;
constexpr size_t NumberBytes = 4;
// The first and the last number of a hand-back: bytes that are not one, or
// not all of one, are refused.
constexpr uint32_t HandBackStart = 0x53484231;
constexpr uint32_t HandBackEnd = 0x53484245;
// Room reserved before the shapes arrive; a larger set grows as it comes.
constexpr uint32_t ReservedShapes = 1u << 16;

std::string NumbersToBytes(const std::vector<int> &p_numbers)
{
    std::string bytes;
    bytes.reserve(p_numbers.size() * NumberBytes);
    for (int number : p_numbers)
        for (size_t i = 0; i < NumberBytes; ++i)
            bytes.push_back(char((uint32_t(number) >> (8 * i)) & 0xFF));
    return bytes;
}

uint32_t NumberAt(const char *p_bytes)
{
    uint32_t value = 0;
    for (size_t i = NumberBytes; i-- > 0;)
        value = (value << 8) | uint8_t(p_bytes[i]);
    return value;
}

bool BytesToNumbers(const std::string &p_bytes, std::vector<int> &p_numbers)
{
    if (p_bytes.size() % NumberBytes != 0)
        return false;
    p_numbers.resize(p_bytes.size() / NumberBytes);
    for (size_t n = 0; n < p_numbers.size(); ++n)
        p_numbers[n] = int(NumberAt(p_bytes.data() + n * NumberBytes));
    return true;
}

void WriteNumber(std::ostream &p_stream, uint32_t p_number)
{
    p_stream.write(NumbersToBytes({int(p_number)}).data(), NumberBytes);
}

uint32_t ReadNumber(std::istream &p_stream)
{
    char bytes[NumberBytes];
    p_stream.read(bytes, NumberBytes);
    return NumberAt(bytes);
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
        return -1;
    return count;
}

std::string CurvesToBytes(const std::vector<std::string> &p_curveTexts, std::vector<int> &p_numbers)
{
    BinTools_Curve2dSet curves;
    int curveNumber = 0;
    for (const std::string &text : p_curveTexts) {
        ++curveNumber;
        const opencascade::handle<Geom2d_Curve> curve = TextToCurve2d(text);
        if (curve.IsNull())
            throw std::runtime_error("curve text " + std::to_string(curveNumber) + " holds no curve");
        p_numbers.push_back(curves.Add(curve));
    }
    std::ostringstream bytes(std::ios::out | std::ios::binary);
    curves.Write(bytes);
    return bytes.str();
}

// The curves of the hand-back: the binary curve set and the number each text
// got in it.  False when a number names no curve of the set.
bool ReadCurves(std::istream &p_stream, std::vector<opencascade::handle<Geom2d_Curve>> &p_curves)
{
    std::string set;
    std::string numberBytes;
    std::vector<int> numbers;
    if (!ReadRecord(p_stream, set) || !ReadRecord(p_stream, numberBytes) || !BytesToNumbers(numberBytes, numbers))
        return false;
    BinTools_Curve2dSet curves;
    std::istringstream bytes(set, std::ios::in | std::ios::binary);
    curves.Read(bytes);
    for (int number : numbers) {
        if (number < 1 || number > int(numbers.size()))
            return false;
        p_curves.push_back(curves.Curve2d(number));
    }
    return true;
}

bool Refuse(std::string &p_reason, const std::string &p_what)
{
    p_reason = p_what;
    return false;
}

} // namespace

struct CShapeSetHandBack::Sets
{
    BRepTools_ShapeSet text{Standard_True};
    int locationCount = 0;
    bool withBody = false;
    std::string body;
    std::string curves;
    std::vector<int> curveNumbers;
    BinTools_ShapeWriter writer;
};

CShapeSetHandBack::CShapeSetHandBack(const std::string &p_text, const std::string *p_body,
                                     const std::vector<std::string> &p_curveTexts)
    : m_sets(new Sets)
{
    Sets &sets = *m_sets;
    sets.text.SetFormatNb(ShapeSetFormat);
    ShapeSetFromText(p_text, sets.text);
    sets.locationCount = LocationCount(sets.text);
    if (sets.locationCount < 0)
        throw std::runtime_error("the location table of the shape set cannot be counted");
    for (int i = 1; i <= sets.text.NbShapes(); ++i)
        if (sets.text.Shape(i).IsNull())
            throw std::runtime_error("shape " + std::to_string(i) + " of the shape set is empty");
    sets.withBody = p_body != nullptr;
    if (p_body)
        sets.body = ShapeToBytes(BytesToShape(*p_body));
    sets.curves = CurvesToBytes(p_curveTexts, sets.curveNumbers);
    sets.writer.SetWithTriangles(Standard_True);
    sets.writer.SetWithNormals(Standard_True);
}

CShapeSetHandBack::~CShapeSetHandBack() = default;

// The body and the curves first (the program builds the tube from them), the
// location table, then the shapes.
void CShapeSetHandBack::Write(std::ostream &p_stream)
{
    Sets &sets = *m_sets;
    WriteNumber(p_stream, HandBackStart);
    WriteNumber(p_stream, uint32_t(sets.locationCount));
    WriteNumber(p_stream, uint32_t(sets.text.NbShapes()));
    WriteNumber(p_stream, sets.withBody ? 1 : 0);
    if (sets.withBody)
        WriteRecord(p_stream, sets.body);
    WriteRecord(p_stream, sets.curves);
    WriteRecord(p_stream, NumbersToBytes(sets.curveNumbers));
    {
        BinTools_OStream locations(p_stream);
        for (int i = 1; i <= sets.locationCount; ++i)
            sets.writer.WriteLocation(locations, sets.text.Locations().Location(i));
    }
    for (int i = 1; i <= sets.text.NbShapes(); ++i)
        sets.writer.Write(sets.text.Shape(i), p_stream);
    WriteNumber(p_stream, HandBackEnd);
}

bool TakeShapeSetHandBack(std::istream &p_stream, ShapeSetContents &p_contents, TopoDS_Shape *p_body,
                          std::string &p_reason)
{
    p_contents = ShapeSetContents();
    try {
        // A read that fails (a move the stream cannot make) ends the take:
        // the library's readers would go on reading nothing.
        p_stream.exceptions(std::ios::badbit | std::ios::failbit);
        if (ReadNumber(p_stream) != HandBackStart)
            return Refuse(p_reason, "it does not start as a hand-back");
        const uint32_t locationCount = ReadNumber(p_stream);
        const uint32_t shapeCount = ReadNumber(p_stream);
        if (ReadNumber(p_stream) != (p_body ? 1u : 0u))
            return Refuse(p_reason, p_body ? "the body is missing" : "it holds a body no one asked for");
        std::string body;
        if (p_body && !ReadRecord(p_stream, body))
            return Refuse(p_reason, "the body is cut short");
        if (p_body)
            *p_body = BytesToShape(body);
        if (!ReadCurves(p_stream, p_contents.curves))
            return Refuse(p_reason, "the curves are damaged");
        BinTools_ShapeReader reader;
        {
            BinTools_IStream locations(p_stream);
            for (uint32_t i = 0; i < locationCount; ++i) {
                const TopLoc_Location *location = reader.ReadLocation(locations);
                if (location == nullptr)
                    return Refuse(p_reason, "location " + std::to_string(i + 1) + " is damaged");
                p_contents.locations.push_back(*location);
            }
        }
        p_contents.shapes.reserve(std::min(shapeCount, ReservedShapes));
        for (uint32_t i = 0; i < shapeCount; ++i) {
            TopoDS_Shape shape;
            reader.Read(p_stream, shape);
            if (shape.IsNull())
                return Refuse(p_reason, "shape " + std::to_string(i + 1) + " is empty");
            p_contents.shapes.push_back(shape);
        }
        if (ReadNumber(p_stream) != HandBackEnd)
            return Refuse(p_reason, "it does not end where its shapes end");
    } catch (const Standard_Failure &failure) {
        return Refuse(p_reason, std::string("it cannot be read: ") + failure.GetMessageString());
    } catch (const std::exception &failure) {
        return Refuse(p_reason, std::string("it cannot be read: ") + failure.what());
    }
    return true;
}
