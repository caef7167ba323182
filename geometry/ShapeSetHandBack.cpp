#include "geometry/ShapeSetHandBack.h"

#include "geometry/ShapeSerialization.h"

#include <BRepTools_ShapeSet.hxx>
#include <BinTools_Curve2dSet.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Standard_Failure.hxx>

#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// The records of the answer, in this order; the body comes last, when one
// was read.
enum HandBackRecord { BinarySet, ShapeNumbers, LocationNumbers, BinaryCurves, CurveNumbers, Body, RecordCount };

constexpr int ShapeSetFormat = 2;
constexpr size_t NumberBytes = 4;

std::string NumbersToBytes(const std::vector<int> &p_numbers)
{
    std::string bytes;
    bytes.reserve(p_numbers.size() * NumberBytes);
    for (int number : p_numbers)
        for (size_t i = 0; i < NumberBytes; ++i)
            bytes.push_back(char((uint32_t(number) >> (8 * i)) & 0xFF));
    return bytes;
}

bool BytesToNumbers(const std::string &p_bytes, std::vector<int> &p_numbers)
{
    if (p_bytes.size() % NumberBytes != 0)
        return false;
    p_numbers.resize(p_bytes.size() / NumberBytes);
    for (size_t n = 0; n < p_numbers.size(); ++n) {
        uint32_t value = 0;
        for (size_t i = NumberBytes; i-- > 0;)
            value = (value << 8) | uint8_t(p_bytes[n * NumberBytes + i]);
        p_numbers[n] = int(value);
    }
    return true;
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

// The text's shapes and locations in a binary set, with the number each got.
void FillBinarySet(const BRepTools_ShapeSet &p_text, BinTools_ShapeSet &p_binary, std::vector<int> &p_shapeNumbers,
                   std::vector<int> &p_locationNumbers)
{
    const int locationCount = LocationCount(p_text);
    if (locationCount < 0)
        throw std::runtime_error("the location table of the shape set cannot be counted");
    for (int i = 1; i <= locationCount; ++i)
        p_locationNumbers.push_back(p_binary.ChangeLocations().Add(p_text.Locations().Location(i)));
    for (int i = 1; i <= p_text.NbShapes(); ++i) {
        const TopoDS_Shape &shape = const_cast<BRepTools_ShapeSet &>(p_text).Shape(i);
        if (shape.IsNull())
            throw std::runtime_error("shape " + std::to_string(i) + " of the shape set is empty");
        p_shapeNumbers.push_back(p_binary.Add(shape));
    }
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

// The item of the binary set a number of the answer names; a number out of
// range is a damaged answer.
template <class Item, class Lookup>
bool TakeNumbered(const std::vector<int> &p_numbers, int p_count, Lookup p_lookup, std::vector<Item> &p_items)
{
    p_items.clear();
    p_items.reserve(p_numbers.size());
    for (int number : p_numbers) {
        if (number < 1 || number > p_count)
            return false;
        p_items.push_back(p_lookup(number));
    }
    return true;
}

// The two sets of one hand-back.
struct HandBackSets
{
    BRepTools_ShapeSet text{Standard_True};
    BinTools_ShapeSet binary;
};

} // namespace

std::vector<std::string> HandBackShapeSet(const std::string &p_text, const std::string *p_body,
                                          const std::vector<std::string> &p_curveTexts,
                                          std::shared_ptr<void> *p_sets)
{
    std::vector<std::string> records(p_body ? RecordCount : RecordCount - 1);
    const auto sets = std::make_shared<HandBackSets>();
    sets->text.SetFormatNb(ShapeSetFormat);
    ShapeSetFromText(p_text, sets->text);
    sets->binary.SetWithTriangles(Standard_True);
    sets->binary.SetWithNormals(Standard_True);
    std::vector<int> shapeNumbers;
    std::vector<int> locationNumbers;
    FillBinarySet(sets->text, sets->binary, shapeNumbers, locationNumbers);
    std::ostringstream bytes(std::ios::out | std::ios::binary);
    sets->binary.Write(bytes);
    records[BinarySet] = bytes.str();
    records[ShapeNumbers] = NumbersToBytes(shapeNumbers);
    records[LocationNumbers] = NumbersToBytes(locationNumbers);
    if (p_body)
        records[Body] = ShapeToBytes(BytesToShape(*p_body));
    std::vector<int> curveNumbers;
    records[BinaryCurves] = CurvesToBytes(p_curveTexts, curveNumbers);
    records[CurveNumbers] = NumbersToBytes(curveNumbers);
    if (p_sets)
        *p_sets = sets;
    return records;
}

bool TakeShapeSetHandBack(const std::vector<std::string> &p_records, ShapeSetContents &p_contents,
                          TopoDS_Shape *p_body, std::string &p_reason)
{
    p_contents = ShapeSetContents();
    std::vector<int> shapeNumbers;
    std::vector<int> locationNumbers;
    std::vector<int> curveNumbers;
    if (p_records.size() != size_t(p_body ? RecordCount : RecordCount - 1) ||
        !BytesToNumbers(p_records[ShapeNumbers], shapeNumbers) ||
        !BytesToNumbers(p_records[LocationNumbers], locationNumbers) ||
        !BytesToNumbers(p_records[CurveNumbers], curveNumbers)) {
        p_reason = "the answer is damaged";
        return false;
    }
    try {
        BinTools_ShapeSet binary;
        std::istringstream bytes(p_records[BinarySet], std::ios::in | std::ios::binary);
        binary.Read(bytes);
        BinTools_Curve2dSet curves;
        std::istringstream curveBytes(p_records[BinaryCurves], std::ios::in | std::ios::binary);
        curves.Read(curveBytes);
        const int curveCount = int(curveNumbers.size());
        if (!TakeNumbered(shapeNumbers, binary.NbShapes(), [&](int p_n) { return binary.Shape(p_n); },
                          p_contents.shapes) ||
            !TakeNumbered(locationNumbers, binary.Locations().NbLocations(),
                          [&](int p_n) { return binary.Locations().Location(p_n); }, p_contents.locations) ||
            !TakeNumbered(curveNumbers, curveCount, [&](int p_n) { return curves.Curve2d(p_n); },
                          p_contents.curves)) {
            p_reason = "the answer names shapes it does not hold";
            return false;
        }
        if (p_body)
            *p_body = BytesToShape(p_records[Body]);
    } catch (const Standard_Failure &failure) {
        p_reason = std::string("the answer cannot be read: ") + failure.GetMessageString();
        return false;
    }
    return true;
}
