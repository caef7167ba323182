/*
 * Turns a shape-set text, an optional body and 2-D curve texts into one binary stream. The
 * constructor does the reading and checking and keeps the results in Sets; Write then sends them.
 * The text goes to the plain scanner first and, when that declines it, through ReadText to the
 * library; isPlain records which of the two Write takes the shapes from.
 */
#include "geometry/ShapeSetHandBack.h"

#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"
#include "geometry/ShapeSetTextScanner.h"

#include <BRepTools_ShapeSet.hxx>
#include <BinTools_Curve2dSet.hxx>
#include <BinTools_OStream.hxx>
#include <BinTools_ShapeWriter.hxx>

#include <sstream>
#include <stdexcept>

namespace {

constexpr int ShapeSetFormat = 2;

// The number of locations in the set's table, from the count its writer
// puts first ("Locations <n>"): the table itself offers no count.
int LocationCount(const BRepTools_ShapeSet &p_set)
{
    // Writes the whole table to a string just to parse its first two words: "Locations 3" gives 3.
    // Another first word, no number or a negative one gives -1, which ReadText turns into an
    // exception.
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
        // Add returns the curve's number in the set, counted from 1. The list keeps one number for
        // each text, in the order of the texts, so that the program can restore that order.
        p_numbers.push_back(curves.Add(curve));
    }
    std::ostringstream bytes(std::ios::out | std::ios::binary);
    curves.Write(bytes);
    return bytes.str();
}

} // namespace

struct CShapeSetHandBack::Sets
{
    CShapeSetTextScanner plain;
    bool isPlain = false;
    BRepTools_ShapeSet text{Standard_True};
    int locationCount = 0;
    int shapeCount = 0;
    bool withBody = false;
    std::string body;
    std::string curves;
    std::vector<int> curveNumbers;
    // One writer serves the location table and the shapes of the library form, because a later
    // shape refers back to what has already been put on the stream.
    BinTools_ShapeWriter writer;
};

CShapeSetHandBack::CShapeSetHandBack(const std::string &p_text, const std::string *p_body,
                                     const std::vector<std::string> &p_curveTexts)
    : m_sets(new Sets)
{
    Sets &sets = *m_sets;
    // With a plain text locationCount stays 0, which ReadHead insists on for that form.
    sets.isPlain = sets.plain.Scan(p_text);
    if (sets.isPlain)
        sets.shapeCount = int(sets.plain.ShapeCount());
    else
        ReadText(p_text);
    sets.withBody = p_body != nullptr;
    if (p_body)
        sets.body = ShapeToBytes(BytesToShape(*p_body));
    sets.curves = CurvesToBytes(p_curveTexts, sets.curveNumbers);
    sets.writer.SetWithTriangles(Standard_True);
    sets.writer.SetWithNormals(Standard_True);
}

// Defined here because the unique_ptr needs the complete Sets to delete it.
CShapeSetHandBack::~CShapeSetHandBack() = default;

void CShapeSetHandBack::ReadText(const std::string &p_text)
{
    Sets &sets = *m_sets;
    sets.text.SetFormatNb(ShapeSetFormat);
    ShapeSetFromText(p_text, sets.text);
    sets.locationCount = LocationCount(sets.text);
    if (sets.locationCount < 0)
        throw std::runtime_error("the location table of the shape set cannot be counted");
    sets.shapeCount = sets.text.NbShapes();
    for (int i = 1; i <= sets.shapeCount; ++i)
        if (sets.text.Shape(i).IsNull())
            throw std::runtime_error("shape " + std::to_string(i) + " of the shape set is empty");
}

// The body and the curves first (the program builds the tube from them), the
// location table, then the shapes.
void CShapeSetHandBack::Write(std::ostream &p_stream)
{
    Sets &sets = *m_sets;
    // ReadHead takes these five numbers and the records after them in this same order, so a change
    // here needs the same change there.
    WriteNumber(p_stream, HandBackStartMark);
    WriteNumber(p_stream, uint32_t(sets.locationCount));
    WriteNumber(p_stream, uint32_t(sets.shapeCount));
    WriteNumber(p_stream, sets.withBody ? 1 : 0);
    WriteNumber(p_stream, uint32_t(sets.isPlain ? HandBackForm::Plain : HandBackForm::Library));
    if (sets.withBody)
        WriteRecord(p_stream, sets.body);
    WriteRecord(p_stream, sets.curves);
    WriteRecord(p_stream, NumbersToBytes(sets.curveNumbers));
    if (sets.isPlain) {
        WriteRecord(p_stream, sets.plain.Curves());
        // Written without a record around them: the bytes of each shape begin with their own size,
        // so the shapes can be taken one by one.
        p_stream.write(sets.plain.Shapes().data(), std::streamsize(sets.plain.Shapes().size()));
        WriteNumber(p_stream, HandBackEndMark);
        return;
    }
    {
        BinTools_OStream locations(p_stream);
        for (int i = 1; i <= sets.locationCount; ++i)
            sets.writer.WriteLocation(locations, sets.text.Locations().Location(i));
    }
    for (int i = 1; i <= sets.shapeCount; ++i)
        sets.writer.Write(sets.text.Shape(i), p_stream);
    WriteNumber(p_stream, HandBackEndMark);
}
