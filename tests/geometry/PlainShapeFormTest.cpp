// The plain form of a shape set: the texts of contours come back through it
// as exactly the shapes the library's own text reader reads; any other text,
// and any text the library refuses, is left to the library; and a plain
// hand-back that is not one is refused.

#include "geometry/PlainShapeBuilder.h"
#include "geometry/PlainShapeForm.h"
#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeSerialization.h"
#include "geometry/ShapeSetHandBack.h"
#include "geometry/ShapeSetHandBackReader.h"
#include "geometry/ShapeSetTextScanner.h"

#include "CompoundOf.h"
#include "ShapeSetFixtures.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>

namespace {

TopoDS_Edge Segment(double p_x0, double p_y0, double p_z0, double p_x1, double p_y1, double p_z1)
{
    return BRepBuilderAPI_MakeEdge(gp_Pnt(p_x0, p_y0, p_z0), gp_Pnt(p_x1, p_y1, p_z1)).Edge();
}

// Axes turned off every plane of the frame, with a direction that is not of
// length one in the numbers the text writes.
gp_Ax2 TiltedAxes()
{
    return gp_Ax2(gp_Pnt(1.25, -3.5, 20.0), gp_Dir(0.3, -0.4, 0.8660254037844386), gp_Dir(1.0, 0.2, -0.1));
}

struct ContourCase
{
    const char *name;
    std::function<std::vector<TopoDS_Shape>()> shapes;
};

// What the contours of tube parts are made of, and the flags and numbers
// their texts can carry.
const std::vector<ContourCase> &ContourCases()
{
    static const std::vector<ContourCase> cases = {
        {"square of separate lines",
         [] {
             return std::vector<TopoDS_Shape>{Segment(0, 0, 20, 3, 0, 20), Segment(3, 0, 20, 3, 3, 20),
                                              Segment(3, 3, 20, 0, 3, 20), Segment(0, 3, 20, 0, 0, 20)};
         }},
        {"closed polygon wire, shared vertices",
         [] {
             BRepBuilderAPI_MakePolygon polygon(gp_Pnt(0, 0, 20), gp_Pnt(5, 0, 20), gp_Pnt(5, 2.5, 20),
                                                gp_Pnt(0.1, 1e-9, 20), Standard_True);
             return std::vector<TopoDS_Shape>{polygon.Wire()};
         }},
        {"arcs and full circles on tilted axes",
         [] {
             const gp_Circ circle(TiltedAxes(), 12.5);
             return std::vector<TopoDS_Shape>{BRepBuilderAPI_MakeEdge(circle).Edge(),
                                              BRepBuilderAPI_MakeEdge(circle, 0.3, 2.9).Edge(),
                                              BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 1e-3)).Edge()};
         }},
        {"ellipse arcs",
         [] {
             const gp_Elips ellipse(TiltedAxes(), 30.0, 7.25);
             return std::vector<TopoDS_Shape>{BRepBuilderAPI_MakeEdge(ellipse, -1.0, 4.0).Edge(),
                                              BRepBuilderAPI_MakeEdge(gp_Elips(gp::YOZ(), 5, 5)).Edge()};
         }},
        {"orientations, a compound in a compound, tolerances and edge flags",
         [] {
             BRep_Builder builder;
             TopoDS_Edge loose = Segment(-1.5e6, 1e-30, -0.0, 1.0 / 3.0, 2e-7, 123456.789);
             builder.UpdateEdge(loose, 0.004);
             builder.UpdateVertex(TopExp::FirstVertex(loose), 0.02);
             builder.SameParameter(loose, Standard_False);
             TopoDS_Edge flagged = Segment(1, 1, 1, 2, 2, 2);
             builder.SameRange(flagged, Standard_False);
             const TopoDS_Edge shared = Segment(5, 5, 5, 6, 5, 5);
             const TopoDS_Compound inner = CompoundOf({shared.Reversed(), shared.Oriented(TopAbs_INTERNAL)});
             return std::vector<TopoDS_Shape>{
                 CompoundOf({loose.Reversed(), flagged.Oriented(TopAbs_EXTERNAL), inner, shared}),
                 loose};
         }},
    };
    return cases;
}

// The hand-back of p_text in one piece, and the form its shapes came in.
std::string HandBackOf(const std::string &p_text, HandBackForm &p_form)
{
    CShapeSetHandBack handBack(p_text, nullptr, {});
    std::ostringstream bytes(std::ios::out | std::ios::binary);
    handBack.Write(bytes);
    const std::string written = bytes.str();
    std::istringstream numbers(written.substr(4 * NumberBytes, NumberBytes));
    p_form = HandBackForm(ReadNumber(numbers));
    return written;
}

bool Take(const std::string &p_handBack, ShapeSetContents &p_contents, std::string &p_reason)
{
    std::istringstream stream(p_handBack, std::ios::in | std::ios::binary);
    return TakeShapeSetHandBack(stream, p_contents, nullptr, p_reason);
}

// p_text comes back in p_form as exactly the shapes the library reads
// from it here.
void ExpectTheLibrarysShapes(const std::string &p_text, HandBackForm p_form)
{
    BRepTools_ShapeSet inProcess(Standard_True);
    const std::vector<TopoDS_Shape> theirs = ReadInProcess(p_text, inProcess);
    HandBackForm form = HandBackForm::Library;
    ShapeSetContents contents;
    std::string reason;
    ASSERT_TRUE(Take(HandBackOf(p_text, form), contents, reason)) << reason;
    EXPECT_EQ(form, p_form);
    ASSERT_EQ(contents.shapes.size(), theirs.size());
    for (size_t i = 0; i < theirs.size(); ++i) {
        EXPECT_EQ(contents.shapes[i].ShapeType(), theirs[i].ShapeType()) << i;
        EXPECT_EQ(contents.shapes[i].Orientation(), theirs[i].Orientation()) << i;
        EXPECT_EQ(contents.shapes[i].NbChildren(), theirs[i].NbChildren()) << i;
    }
    EXPECT_EQ(ShapesText(contents.shapes), ShapesText(theirs));
}

std::string Replaced(std::string p_text, const std::string &p_from, const std::string &p_to)
{
    const size_t at = p_text.find(p_from);
    EXPECT_NE(at, std::string::npos) << p_from;
    return at == std::string::npos ? p_text : p_text.replace(at, p_from.size(), p_to);
}

} // namespace

// Every kind of contour comes back plain, each shape as the library reads
// it: kinds, orientations, sub-shapes shared as they were, flags,
// tolerances, curves and ranges, written again byte for byte.
TEST(PlainShapeForm, ContourTextsComeBackAsTheShapesTheLibraryReads)
{
    std::vector<TopoDS_Shape> all;
    for (const ContourCase &contour : ContourCases()) {
        SCOPED_TRACE(contour.name);
        const std::vector<TopoDS_Shape> shapes = contour.shapes();

        all.insert(all.end(), shapes.begin(), shapes.end());
        ExpectTheLibrarysShapes(ShapesText(shapes), HandBackForm::Plain);
    }
    ExpectTheLibrarysShapes(ShapesText(all), HandBackForm::Plain);
    ExpectTheLibrarysShapes(Replaced(ShapesText(all), "\nCASCADE", "\r\n\nCASCADE"), HandBackForm::Plain);
}

// A text with anything the plain form does not hold, or one the library
// would not build as it stands, goes to the library, which reads it as
// before (what it makes of a curve it cannot build included) or refuses it.
TEST(PlainShapeForm, OtherTextsAreLeftToTheLibrary)
{
    const std::string square = ShapesText(ContourCases()[0].shapes());
    const std::string circle = ShapesText({BRepBuilderAPI_MakeEdge(gp_Circ(TiltedAxes(), 4)).Edge()});
    TopoDS_Edge degenerated = Segment(1, 1, 1, 2, 2, 2);
    BRep_Builder().Degenerated(degenerated, Standard_True);
    const std::string firstEdge = "1101000\n+12 0 -11 0 *\nVe\n1e-07\n3 0 20\n0 0\n\n0101101\n*";

    struct Other
    {
        const char *name;
        std::string text;
        bool refused;
    };
    const Other others[] = {
        {"triangulations and locations", TubeShapeSetText(), false},
        {"a line before the head", Replaced(square, "\nCASCADE", "a first line\nCASCADE"), false},
        {"older version", Replaced(square, "V2", "V1"), false},
        {"a location", Replaced(square, "Locations 0", "Locations 1\n1\n1 0 0 5\n0 1 0 0\n0 0 1 0"), false},
        {"an edge without a curve", ShapesText({degenerated}), false},
        {"a curve that is not there", Replaced(square, "1  1 0 0 3", "1  9 0 0 3"), false},
        {"a direction of no length", Replaced(square, "1 0 0 20 1 0 0 ", "1 0 0 20 0 0 0 "), false},
        {"a y direction of no length",
         Replaced(circle, "-0.13111059435841596 0.88193650409496738 0.45276706460577559", "0 0 0"), false},
        {"a sub-shape counted past the set", Replaced(square, "+12 0 -11 0 *", "+13 0 -11 0 *"), true},
        {"a sub-shape not read yet", Replaced(square, "+12 0 -11 0 *", "+1 0 -11 0 *"), true},
        {"an edge in a vertex", Replaced(square, firstEdge, firstEdge.substr(0, firstEdge.size() - 1) + "+10 0 *"),
         true},
    };
    for (const Other &other : others) {
        SCOPED_TRACE(other.name);
        CShapeSetTextScanner scanner;
        EXPECT_FALSE(scanner.Scan(other.text));
        if (other.refused)
            EXPECT_ANY_THROW(CShapeSetHandBack(other.text, nullptr, {}));
        else
            ExpectTheLibrarysShapes(other.text, HandBackForm::Library);
    }

    CShapeSetTextScanner scanner;
    EXPECT_TRUE(scanner.Scan(square));
    EXPECT_TRUE(scanner.Scan(Replaced(square, "1e-07 1 1 0", "1e-7 1 1 0")));
    EXPECT_FALSE(scanner.Scan(Replaced(square, "0 0\n\n0101101", "0 1\n\n0101101")));
    EXPECT_FALSE(scanner.Scan(Replaced(square, "1 0 0 20 1 0 0 ", "1 0 0 20 +1 0 0 ")));
    EXPECT_FALSE(scanner.Scan(Replaced(square, "0101101", "010110")));
    EXPECT_FALSE(scanner.Scan(Replaced(square, "1e-07 1 1 0", "1e-07 4294967297 1 0")));
    EXPECT_FALSE(scanner.Scan(Replaced(square, "\n3 0 20\n", "\n3." + std::string(300, '0') + " 0 20\n")));
    EXPECT_FALSE(scanner.Scan(square.substr(0, square.size() / 2)));
}

namespace {

// Builds every shape of the plain form p_curves and p_shapes hold; what
// refused them, or nothing.
std::string BuildAll(const std::string &p_curves, const std::string &p_shapes, uint32_t p_count)
{
    std::string record;
    AppendRecord(record, p_curves);
    std::istringstream curves(record, std::ios::in | std::ios::binary);
    std::istringstream shapes(p_shapes, std::ios::in | std::ios::binary);
    shapes.exceptions(std::ios::badbit | std::ios::failbit);
    try {
        CPlainShapeBuilder builder;
        builder.ReadCurves(curves);
        for (uint32_t i = 0; i < p_count; ++i)
            builder.ReadShape(shapes);
    } catch (const Standard_Failure &failure) {
        return failure.DynamicType()->Name();
    } catch (const std::exception &failure) {
        return failure.what();
    }
    return std::string();
}

template <class Value>
std::string Bytes(Value p_value)
{
    return std::string(reinterpret_cast<const char *>(&p_value), sizeof(Value));
}

template <class Value>
std::string Patched(std::string p_bytes, size_t p_at, Value p_value)
{
    std::memcpy(&p_bytes[p_at], &p_value, sizeof(Value));
    return p_bytes;
}

} // namespace

// Plain bytes that are not the plain form of a set, or a hand-back cut
// anywhere, are refused; nothing is built from a number out of range.
TEST(PlainShapeForm, BytesThatAreNotAPlainSetAreRefused)
{
    CShapeSetTextScanner scanner;
    ASSERT_TRUE(scanner.Scan(ShapesText(ContourCases()[0].shapes())));
    const std::string curves = scanner.Curves();
    const std::string shapes = scanner.Shapes();
    const uint32_t count = scanner.ShapeCount();
    ASSERT_EQ(count, 12u);
    EXPECT_EQ(BuildAll(curves, shapes, count), "");

    // Shapes 1 and 2 are vertices of 42 bytes each; the third is an edge.
    constexpr size_t Edge = 84;
    const std::string vertexHoldingAVertex = Patched(shapes.substr(0, 80), 42, uint32_t(43)) + Bytes(uint32_t(1))
                                             + Bytes(uint8_t(TopAbs_FORWARD)) + Bytes(uint32_t(1)) + shapes.substr(84);
    struct Damage
    {
        const char *name;
        std::string curves;
        std::string shapes;
        const char *reason;
    };
    const Damage damages[] = {
        {"one curve more than it holds", Patched(curves, 0, uint32_t(5)), shapes, "a record ends early"},
        {"a curve of no kind", Patched(curves, 4, uint8_t(7)), shapes, "a curve of no kind"},
        {"a shape of no kind", curves, Patched(shapes, 4, uint8_t(200)), "a shape of no kind"},
        {"a shape of a kind it cannot hold", curves, Patched(shapes, 4, uint8_t(TopAbs_FACE)),
         "a shape of a kind it cannot hold"},
        {"a shape longer than its bytes", curves, Patched(shapes, 0, uint32_t(43)),
         "a shape does not end where its bytes end"},
        {"a shape longer than any", curves, Patched(shapes, 0, PlainShapeForm::MaxShapeBytes + 1),
         "a shape longer than any"},
        {"an edge on a curve that is not there", curves, Patched(shapes, Edge + 21, uint32_t(5)),
         "an edge on a curve that is not there"},
        {"a sub-shape of no orientation", curves, Patched(shapes, Edge + 45, uint8_t(4)),
         "a sub-shape of no orientation"},
        {"a sub-shape not built yet", curves, Patched(shapes, Edge + 46, uint32_t(3)), "a sub-shape that is not there"},
        {"a vertex holding a vertex", curves, vertexHoldingAVertex, "TopoDS_UnCompatibleShapes"},
    };
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.name);
        EXPECT_NE(BuildAll(damage.curves, damage.shapes, count).find(damage.reason), std::string::npos)
            << BuildAll(damage.curves, damage.shapes, count);
    }

    HandBackForm form = HandBackForm::Library;
    const std::string handBack = HandBackOf(ShapesText(ContourCases()[0].shapes()), form);
    ASSERT_EQ(form, HandBackForm::Plain);
    ShapeSetContents contents;
    std::string reason;
    ASSERT_TRUE(Take(handBack, contents, reason)) << reason;
    for (size_t cut = 0; cut < handBack.size(); ++cut)
        EXPECT_FALSE(Take(handBack.substr(0, cut), contents, reason)) << cut;
    EXPECT_FALSE(Take(Patched(handBack, 4 * NumberBytes, uint32_t(2)), contents, reason));
    EXPECT_FALSE(Take(Patched(handBack, NumberBytes, uint32_t(1)), contents, reason));
}
