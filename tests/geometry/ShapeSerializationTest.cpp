/*
 * Checks that shapes, 2d curves and shape sets come back with the same geometry after being
 * written to bytes or text. The round-trip tests write with one function, read with its
 * counterpart, and compare measures, counts or the library's own text of both sides. Empty input
 * has to read as a null shape or curve.
 */
#include "geometry/ShapeSerialization.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <BinTools.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Ax2d.hxx>

#include "ShapeText.h"
#include "ShapeMeasures.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A box with a cylindrical hole: planar and curved faces, seams and arcs.
TopoDS_Shape BoxWithHole()
{
    TopoDS_Shape box = BRepPrimAPI_MakeBox(40.0, 30.0, 20.0).Shape();
    // The pin runs from z = -1 to z = 21, past both ends of the box (0 to 20), so the cut goes
    // right through and no pin face is coplanar with a box face.
    TopoDS_Shape pin = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(20, 15, -1), gp::DZ()), 5.0, 22.0);
    return BRepAlgoAPI_Cut(box, pin).Shape();
}

} // namespace

TEST(ShapeSerialization, EmptyBytesReadAsNullShape)
{
    EXPECT_TRUE(BytesToShape(std::string()).IsNull());
}

TEST(ShapeSerialization, SolidSurvivesBytesRoundTrip)
{
    const TopoDS_Shape solid = BoxWithHole();
    const std::string bytes = ShapeToBytes(solid);
    ASSERT_FALSE(bytes.empty());

    const TopoDS_Shape back = BytesToShape(bytes);
    ASSERT_FALSE(back.IsNull());
    EXPECT_EQ(back.ShapeType(), solid.ShapeType());
    // 24000 less the hole of radius 5 over the box height of 20, about 22429.2.
    EXPECT_NEAR(ShapeVolume(back), 40.0 * 30.0 * 20.0 - M_PI * 25.0 * 20.0, 1e-6);

    // An indexed map holds a shared edge once, so equal counts also show that faces still share
    // their edges after reading.
    TopTools_IndexedMapOfShape faces, edges;
    TopExp::MapShapes(back, TopAbs_FACE, faces);
    TopExp::MapShapes(back, TopAbs_EDGE, edges);
    TopTools_IndexedMapOfShape originalFaces, originalEdges;
    TopExp::MapShapes(solid, TopAbs_FACE, originalFaces);
    TopExp::MapShapes(solid, TopAbs_EDGE, originalEdges);
    EXPECT_EQ(faces.Extent(), originalFaces.Extent());
    EXPECT_EQ(edges.Extent(), originalEdges.Extent());

    // The library's own text form sees the same topology and geometry.
    EXPECT_EQ(LibraryText(back), LibraryText(solid));
}

TEST(ShapeSerialization, BytesAreExactlyTheLibraryBinaryForm)
{
    const TopoDS_Shape solid = BoxWithHole();
    std::stringstream stream(std::ios::in | std::ios::out | std::ios::binary);
    BinTools::Write(solid, stream);
    EXPECT_EQ(ShapeToBytes(solid), stream.str());
}

TEST(ShapeSerialization, LineSurvivesTextRoundTrip)
{
    opencascade::handle<Geom2d_Line> line = new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(1, 0));
    const std::string text = Curve2dToText(line);
    // DownCast gives null for another curve type too, so the null check covers a failed read and a
    // wrong type.
    opencascade::handle<Geom2d_Line> back =
        opencascade::handle<Geom2d_Line>::DownCast(TextToCurve2d(text));
    ASSERT_FALSE(back.IsNull());
    EXPECT_TRUE(back->Location().IsEqual(gp_Pnt2d(1, 2), 0.0));
    EXPECT_TRUE(back->Direction().IsEqual(gp_Dir2d(1, 0), 0.0));
}

TEST(ShapeSerialization, CircleRadiusKeepsSixteenDigits)
{
    opencascade::handle<Geom2d_Circle> circle = new Geom2d_Circle(gp_Ax2d(), 1.0 / 3.0);
    const std::string text = Curve2dToText(circle);
    // A substring search, so digits after the sixteenth are allowed.
    EXPECT_NE(text.find("0.3333333333333333"), std::string::npos) << text;
    opencascade::handle<Geom2d_Circle> back =
        opencascade::handle<Geom2d_Circle>::DownCast(TextToCurve2d(text));
    ASSERT_FALSE(back.IsNull());
    EXPECT_NEAR(back->Radius(), 1.0 / 3.0, 1e-16);
}

TEST(ShapeSerialization, EmptyTextReadsAsNullCurve)
{
    EXPECT_TRUE(TextToCurve2d(std::string()).IsNull());
}

TEST(ShapeSerialization, ShapeSetSurvivesTextRoundTrip)
{
    const TopoDS_Shape solid = BoxWithHole();
    BRepTools_ShapeSet written;
    // The index is used on the read set below, so the order of the shapes must survive as well.
    const int index = written.Add(solid);
    const std::string text = ShapeSetToText(written);

    BRepTools_ShapeSet read;
    read.Add(BRepPrimAPI_MakeBox(1, 1, 1).Shape()); // cleared before reading
    ShapeSetFromText(text, read);
    ASSERT_EQ(read.NbShapes(), written.NbShapes());
    EXPECT_EQ(LibraryText(read.Shape(index)), LibraryText(solid));
}
