/*
 * Reads a hand-back off a stream piece by piece and checks it on the way. TakeShapeSetHandBack
 * shows the order the calls need: ReadHead once, ReadShape as many times as ShapeCount says, then
 * ReadEnd. ReadHead sets the count and the form, and the form decides whether m_plain or m_reader
 * takes the shapes. Damage is thrown as an exception, which TakeShapeSetHandBack turns into a
 * reason.
 */
#include "geometry/ShapeSetHandBackReader.h"

#include "geometry/PlainShapeBuilder.h"
#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"

#include <BinTools_Curve2dSet.hxx>
#include <BinTools_IStream.hxx>
#include <BinTools_ShapeReader.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

// Room reserved before the shapes arrive; a larger set grows as it comes.
constexpr size_t ReservedShapes = size_t(1) << 16;

// The curves of the hand-back: the binary curve set and the number each text
// got in it.
void ReadCurves(std::istream &p_stream, std::vector<opencascade::handle<Geom2d_Curve>> &p_curves)
{
    std::string set;
    std::string numberBytes;
    std::vector<int> numbers;
    if (!ReadRecord(p_stream, set) || !ReadRecord(p_stream, numberBytes) || !BytesToNumbers(numberBytes, numbers))
        throw std::runtime_error("the curves are damaged");
    BinTools_Curve2dSet curves;
    std::istringstream bytes(set, std::ios::in | std::ios::binary);
    curves.Read(bytes);
    for (int number : numbers) {
        // The set numbers its curves from 1 and holds at most one for each text, so three texts
        // allow 1 to 3; 0 or 4 is refused before the lookup.
        if (number < 1 || number > int(numbers.size()))
            throw std::runtime_error("the curves are damaged");
        p_curves.push_back(curves.Curve2d(number));
    }
}

} // namespace

CShapeSetHandBackReader::CShapeSetHandBackReader(std::istream &p_stream)
    : m_stream(p_stream), m_reader(new BinTools_ShapeReader)
{
    // The mask is set on the caller's stream and stays there after this object is gone. From here
    // on a failed read throws instead of leaving a flag to be tested.
    m_stream.exceptions(std::ios::badbit | std::ios::failbit);
}

CShapeSetHandBackReader::~CShapeSetHandBackReader() = default;

void CShapeSetHandBackReader::ReadHead(ShapeSetContents &p_contents, TopoDS_Shape *p_body)
{
    if (ReadNumber(m_stream) != HandBackStartMark)
        throw std::runtime_error("it does not start as a hand-back");
    const uint32_t locationCount = ReadNumber(m_stream);
    m_shapeCount = ReadNumber(m_stream);
    if (ReadNumber(m_stream) != (p_body ? 1u : 0u))
        throw std::runtime_error(p_body ? "the body is missing" : "it holds a body no one asked for");
    const uint32_t form = ReadNumber(m_stream);
    if (form != uint32_t(HandBackForm::Library) && form != uint32_t(HandBackForm::Plain))
        throw std::runtime_error("its shapes come in no form it knows");
    if (form == uint32_t(HandBackForm::Plain) && locationCount != 0)
        throw std::runtime_error("its plain shapes come with locations");
    if (p_body) {
        std::string body;
        if (!ReadRecord(m_stream, body))
            throw std::runtime_error("the body is cut short");
        *p_body = BytesToShape(body);
    }
    ReadCurves(m_stream, p_contents.curves);
    BinTools_IStream locations(m_stream);
    for (uint32_t i = 0; i < locationCount; ++i) {
        const TopLoc_Location *location = m_reader->ReadLocation(locations);
        if (location == nullptr)
            throw std::runtime_error("location " + std::to_string(i + 1) + " is damaged");
        // Appended without clearing first: the contents must come in empty, so that location n
        // lands at index n - 1.
        p_contents.locations.push_back(*location);
    }
    if (form == uint32_t(HandBackForm::Plain)) {
        // Having m_plain set is what sends ReadShape to the plain builder, whose shapes refer to
        // these curves by number.
        m_plain.reset(new CPlainShapeBuilder);
        m_plain->ReadCurves(m_stream);
    }
}

TopoDS_Shape CShapeSetHandBackReader::ReadShape()
{
    // Before ReadHead the count is 0, so a call made too early throws here as well.
    if (m_shapesRead >= m_shapeCount)
        throw std::runtime_error("it holds fewer shapes than asked for");
    TopoDS_Shape shape;
    if (m_plain)
        shape = m_plain->ReadShape(m_stream);
    else
        m_reader->Read(m_stream, shape);
    ++m_shapesRead;
    if (shape.IsNull())
        throw std::runtime_error("shape " + std::to_string(m_shapesRead) + " is empty");
    return shape;
}

void CShapeSetHandBackReader::ReadEnd()
{
    // With shapes still unread the mark is not looked for, since the stream then stands at a
    // shape.
    if (m_shapesRead != m_shapeCount || ReadNumber(m_stream) != HandBackEndMark)
        throw std::runtime_error("it does not end where its shapes end");
}

bool TakeShapeSetHandBack(std::istream &p_stream, ShapeSetContents &p_contents, TopoDS_Shape *p_body,
                          std::string &p_reason)
{
    p_contents = ShapeSetContents();
    try {
        CShapeSetHandBackReader reader(p_stream);
        reader.ReadHead(p_contents, p_body);
        // The count comes from the stream, so it does not decide the allocation alone: 200 shapes
        // reserve 200 places, a claimed 1000000 only 65536.
        p_contents.shapes.reserve(std::min(reader.ShapeCount(), ReservedShapes));
        for (size_t i = 0; i < reader.ShapeCount(); ++i)
            p_contents.shapes.push_back(reader.ReadShape());
        reader.ReadEnd();
        return true;
    } catch (const Standard_Failure &failure) {
        p_reason = std::string("it cannot be read: ") + failure.GetMessageString();
    } catch (const std::exception &failure) {
        p_reason = std::string("it cannot be read: ") + failure.what();
    }
    // After a failure p_contents may still hold what was read before it.
    return false;
}
