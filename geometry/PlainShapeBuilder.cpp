/*
 * Turns length-prefixed binary records back into curves and topological shapes. ReadCurves fills a
 * curve table, and ReadShape looks up an edge's curves in it by number, so the curves have to be
 * read first. A finished shape joins a second table, where later shapes find it as their
 * sub-shape, so the reading order is also the numbering. Values walks the bytes with a bounds
 * check, and a record that is not used up exactly is refused.
 */
#include "geometry/PlainShapeBuilder.h"

#include "geometry/PlainShapeForm.h"
#include "geometry/ShapeReaderRecords.h"

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <cstring>
#include <stdexcept>

namespace {

using PlainShapeForm::Curve;

// Returns the exception instead of throwing it, so that the throw stands at the call and the
// compiler sees that the path ends there; MakeShape's default case needs no return for that
// reason.
std::runtime_error Damaged(const std::string &p_what)
{
    return std::runtime_error("the plain shape set is damaged: " + p_what);
}

// The values of one record, taken in order; taking past its end throws.
class Values
{
public:
    // Keeps bare pointers into p_bytes: the string must outlive this object and must not be
    // resized while it is in use.
    explicit Values(const std::string &p_bytes) : m_at(p_bytes.data()), m_end(p_bytes.data() + p_bytes.size()) {}

    template <class Value>
    Value Take()
    {
        if (size_t(m_end - m_at) < sizeof(Value))
            throw Damaged("a record ends early");
        Value value;
        // Copied bytewise because the values are packed without padding: the first real of the
        // first curve starts at offset 5, after a 4-byte count and a 1-byte kind, where a double
        // may not be read directly.
        std::memcpy(&value, m_at, sizeof(Value));
        m_at += sizeof(Value);
        return value;
    }

    gp_Pnt Point()
    {
        // x and y are taken in statements of their own because C++ leaves the order of evaluating
        // arguments open; two reads in one call could swap the coordinates.
        const double x = Take<double>();
        const double y = Take<double>();
        return gp_Pnt(x, y, Take<double>());
    }

    bool AtEnd() const { return m_at == m_end; }

private:
    const char *m_at;
    const char *m_end;
};

opencascade::handle<Geom_Curve> TakeCurve(Values &p_values)
{
    const uint8_t kind = p_values.Take<uint8_t>();
    const int count = PlainShapeForm::CurveReals(kind);
    if (count == 0)
        throw Damaged("a curve of no kind");
    double reals[PlainShapeForm::MaxCurveReals];
    for (int i = 0; i < count; ++i)
        reals[i] = p_values.Take<double>();
    return PlainShapeForm::MakeCurve(Curve(kind), reals);
}

// The geometry of the shape, as the text reader builds it.
TopoDS_Shape MakeShape(TopAbs_ShapeEnum p_kind, Values &p_values,
                       const std::vector<opencascade::handle<Geom_Curve>> &p_curves)
{
    const BRep_Builder builder;
    switch (p_kind) {
    case TopAbs_VERTEX: {
        const double tolerance = p_values.Take<double>();
        TopoDS_Vertex vertex;
        builder.MakeVertex(vertex, p_values.Point(), tolerance);
        return vertex;
    }
    case TopAbs_EDGE: {
        TopoDS_Edge edge;
        builder.MakeEdge(edge);
        const double tolerance = p_values.Take<double>();
        builder.SameParameter(edge, p_values.Take<uint8_t>() != 0);
        builder.SameRange(edge, p_values.Take<uint8_t>() != 0);
        builder.Degenerated(edge, p_values.Take<uint8_t>() != 0);
        // A count that is too large needs no check: a round takes 20 bytes, so the record runs out
        // and Take throws.
        for (uint32_t count = p_values.Take<uint32_t>(); count > 0; --count) {
            const uint32_t number = p_values.Take<uint32_t>();
            // Numbers start at 1; 0 has to be refused because number - 1 would wrap round to a
            // huge index.
            if (number < 1 || number > p_curves.size())
                throw Damaged("an edge on a curve that is not there");
            // The curve goes on before the range, since Range writes into curve representations
            // the edge already has; Standard_True limits it to the 3-D curve.
            builder.UpdateEdge(edge, p_curves[number - 1], TopLoc_Location(), tolerance);
            const double first = p_values.Take<double>();
            builder.Range(edge, first, p_values.Take<double>(), Standard_True);
        }
        return edge;
    }
    case TopAbs_WIRE: {
        TopoDS_Wire wire;
        builder.MakeWire(wire);
        return wire;
    }
    case TopAbs_COMPOUND: {
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        return compound;
    }
    default:
        throw Damaged("a shape of a kind it cannot hold");
    }
}

TopAbs_Orientation TakeOrientation(Values &p_values)
{
    const uint8_t orientation = p_values.Take<uint8_t>();
    if (orientation > uint8_t(TopAbs_EXTERNAL))
        throw Damaged("a sub-shape of no orientation");
    return TopAbs_Orientation(orientation);
}

// Writes all seven flags, so what the builder had set is overwritten either way. With p_flags = 11
// (binary 0001011) free, modified and orientable are set and the other four are cleared.
void SetFlags(TopoDS_Shape &p_shape, uint8_t p_flags)
{
    const auto flag = [p_flags](int p_bit) { return (p_flags >> p_bit) & 1 ? Standard_True : Standard_False; };
    p_shape.Free(flag(0));
    p_shape.Modified(flag(1));
    p_shape.Checked(flag(2));
    p_shape.Orientable(flag(3));
    p_shape.Closed(flag(4));
    p_shape.Infinite(flag(5));
    p_shape.Convex(flag(6));
}

} // namespace

void CPlainShapeBuilder::ReadCurves(std::istream &p_stream)
{
    std::string bytes;
    if (!ReadRecord(p_stream, bytes))
        throw Damaged("the curves are cut short");
    Values values(bytes);
    const uint32_t count = values.Take<uint32_t>();
    m_curves.clear();
    for (uint32_t i = 0; i < count; ++i)
        m_curves.push_back(TakeCurve(values));
    if (!values.AtEnd())
        throw Damaged("the curves do not end where their record ends");
}

// The sub-shapes are added before the flags are set, as in the text reader:
// a shape that is no longer free takes none.
TopoDS_Shape CPlainShapeBuilder::ReadShape(std::istream &p_stream)
{
    uint32_t size = 0;
    p_stream.read(reinterpret_cast<char *>(&size), sizeof(size));
    // Tested before the resize, so that a wild count cannot ask for gigabytes.
    if (size > PlainShapeForm::MaxShapeBytes)
        throw Damaged("a shape longer than any");
    m_bytes.resize(size);
    p_stream.read(&m_bytes[0], std::streamsize(size));
    Values values(m_bytes);
    const uint8_t kind = values.Take<uint8_t>();
    const uint8_t flags = values.Take<uint8_t>();
    if (kind > uint8_t(TopAbs_SHAPE))
        throw Damaged("a shape of no kind");
    // Takes just the values that belong to the kind and leaves the cursor at the sub-shape count,
    // which the loop below reads.
    TopoDS_Shape shape = MakeShape(TopAbs_ShapeEnum(kind), values, m_curves);
    const BRep_Builder builder;
    for (uint32_t count = values.Take<uint32_t>(); count > 0; --count) {
        const TopAbs_Orientation orientation = TakeOrientation(values);
        const uint32_t number = values.Take<uint32_t>();
        // Only finished shapes are in the table: while the fourth is read, 1 to 3 are valid, so a
        // shape can hold neither itself nor a later one.
        if (number < 1 || number > m_shapes.size())
            throw Damaged("a sub-shape that is not there");
        // Oriented returns a copy on the same underlying shape, so a vertex used by two edges
        // stays one shared vertex.
        builder.Add(shape, m_shapes[number - 1].Oriented(orientation));
    }
    if (!values.AtEnd())
        throw Damaged("a shape does not end where its bytes end");
    SetFlags(shape, flags);
    m_shapes.push_back(shape);
    return shape;
}
