#include "geometry/FaceNearPoint.h"
#include "geometry/FaceNearPoints.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_ExtPF.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double TubeRadius = 50.0;
constexpr double TubeLength = 600.0;
constexpr int HoleCount = 16;

// The decision as the library's point-to-face extrema gives it, on the whole
// face: the reference of the shortcut.
bool LibraryFaceComesWithin(const TopoDS_Face &p_face, const gp_Pnt &p_point, double p_distance)
{
    BRepExtrema_ExtPF extrema(BRepBuilderAPI_MakeVertex(p_point).Vertex(), p_face, Extrema_ExtFlag_MIN,
                              Extrema_ExtAlgo_Grad);
    if (!extrema.IsDone())
        return false;
    BRepAdaptor_Surface surface(p_face);
    for (int i = 1; i <= extrema.NbExt(); ++i) {
        double u = 0.0, v = 0.0;
        extrema.Parameter(i, u, v);
        if (surface.Value(u, v).Distance(p_point) < p_distance)
            return true;
    }
    return false;
}

TopoDS_Face CutFace(const TopoDS_Face &p_face, const TopTools_ListOfShape &p_tools)
{
    TopTools_ListOfShape arguments;
    arguments.Append(p_face);
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(p_tools);
    cut.Build();
    EXPECT_TRUE(cut.IsDone());
    TopExp_Explorer faces(cut.Shape(), TopAbs_FACE);
    return faces.More() ? TopoDS::Face(faces.Current()) : TopoDS_Face();
}

// The side of a round tube along Y with round holes drilled radially at
// turning angles, one across the seam, and square ones on the other side.
TopoDS_Face HoledTubeSide()
{
    const gp_Ax2 axis(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), gp_Dir(1, 0, 0));
    BRepPrimAPI_MakeCylinder tube(axis, TubeRadius, TubeLength);
    const TopoDS_Face side = tube.Cylinder().LateralFace();
    TopTools_ListOfShape holes;
    for (int i = 0; i < HoleCount; ++i) {
        const double angle = 2 * M_PI * i / 8;
        const gp_Dir out(std::cos(angle), 0, std::sin(angle));
        const gp_Pnt centre(0, 20.0 + 24.0 * i, 0);
        const double radius = 3.0 + (i % 4);
        holes.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(centre, out), radius, 2 * TubeRadius).Shape());
    }
    for (int i = 0; i < 6; ++i)
        holes.Append(BRepPrimAPI_MakeBox(gp_Pnt(-6, 40.0 + 90.0 * i, -2 * TubeRadius), 12, 8, TubeRadius).Shape());
    return CutFace(side, holes);
}

constexpr double PlateSide = 200.0;
constexpr int WindowRows = 5;
constexpr double WindowPitch = 40.0;
constexpr double WindowMargin = 10.0;
constexpr double WindowWidth = 20.0;
constexpr double WindowHeight = 15.0;

// A square plate in the XY plane with a grid of rectangular windows.
TopoDS_Face WindowedPlate()
{
    const TopoDS_Face plate =
        BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, PlateSide, 0, PlateSide).Face();
    TopTools_ListOfShape windows;
    for (int i = 0; i < WindowRows; ++i)
        for (int j = 0; j < WindowRows; ++j)
            windows.Append(BRepPrimAPI_MakeBox(gp_Pnt(WindowMargin + WindowPitch * i, WindowMargin + WindowPitch * j, -1),
                                               WindowWidth, WindowHeight, 2)
                               .Shape());
    return CutFace(plate, windows);
}

// The plate's material, boundaries included, under the point.
bool OnPlateMaterial(const gp_Pnt &p_point)
{
    const double x = p_point.X();
    const double y = p_point.Y();
    if (x < 0 || x > PlateSide || y < 0 || y > PlateSide)
        return false;
    for (int i = 0; i < WindowRows; ++i)
        for (int j = 0; j < WindowRows; ++j) {
            const double left = WindowMargin + WindowPitch * i;
            const double bottom = WindowMargin + WindowPitch * j;
            if (x > left && x < left + WindowWidth && y > bottom && y < bottom + WindowHeight)
                return false;
        }
    return true;
}

// Points beside every edge of the face, across it from either side, and
// just off the surface: where a cut contour's probe lands.
std::vector<gp_Pnt> ProbesAlongEdges(const TopoDS_Face &p_face)
{
    BRepAdaptor_Surface surface(p_face);
    std::vector<gp_Pnt> probes;
    for (TopExp_Explorer edges(p_face, TopAbs_EDGE); edges.More(); edges.Next()) {
        const BRepAdaptor_Curve curve(TopoDS::Edge(edges.Current()));
        for (int k = 1; k <= 3; ++k) {
            const double t = curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * k / 4;
            gp_Pnt onEdge;
            gp_Vec tangent;
            curve.D1(t, onEdge, tangent);
            if (tangent.Magnitude() < 1e-9)
                continue;
            const bool round = surface.GetType() == GeomAbs_Cylinder;
            const gp_Dir normal = round ? gp_Dir(onEdge.X(), 0, onEdge.Z()) : gp_Dir(0, 0, 1);
            const gp_Dir side(normal.Crossed(gp_Dir(tangent)));
            for (double offset : {-0.2, -0.05, 0.0, 0.05, 0.2}) {
                gp_Pnt probe = onEdge.Translated(offset * gp_Vec(side));
                if (round)
                    probe.SetXYZ(gp_XYZ(probe.X(), 0, probe.Z()).Normalized() * TubeRadius + gp_XYZ(0, probe.Y(), 0));
                probes.push_back(probe);
                probes.push_back(probe.Translated(0.08 * gp_Vec(normal)));
            }
        }
    }
    return probes;
}

} // namespace

// On the side of a tube with many holes the shortcut answers as the library
// does on the whole face, for points on the material, in the holes and on
// their edges.
TEST(FaceNearPoint, OnAHoledTubeItAnswersAsTheLibraryOnTheWholeFace)
{
    const TopoDS_Face face = HoledTubeSide();
    ASSERT_FALSE(face.IsNull());
    int onFace = 0;
    int offFace = 0;
    for (const gp_Pnt &probe : ProbesAlongEdges(face)) {
        for (double distance : {0.1, 0.1414}) {
            const bool expected = LibraryFaceComesWithin(face, probe, distance);
            ASSERT_EQ(CFaceNearPoint(face).ComesWithin(probe, distance), expected)
                << probe.X() << " " << probe.Y() << " " << probe.Z() << " within " << distance;
            (expected ? onFace : offFace)++;
        }
    }
    EXPECT_GT(onFace, 100);
    EXPECT_GT(offFace, 100);
}

// On a plate whose windows stand in a grid the shortcut answers where the
// material is.  (The library's classification against every window of the
// face misses one of these points, 0.2 beside a window on the material: the
// window's own wire gives the right answer.)
TEST(FaceNearPoint, OnAWindowedPlateItAnswersWhereTheMaterialIs)
{
    const TopoDS_Face face = WindowedPlate();
    ASSERT_FALSE(face.IsNull());
    int onFace = 0;
    int offFace = 0;
    for (const gp_Pnt &probe : ProbesAlongEdges(face)) {
        const bool expected = OnPlateMaterial(probe);
        for (double distance : {0.1, 0.1414})
            ASSERT_EQ(CFaceNearPoint(face).ComesWithin(probe, distance), expected)
                << probe.X() << " " << probe.Y() << " " << probe.Z() << " within " << distance;
        (expected ? onFace : offFace)++;
    }
    EXPECT_GT(onFace, 100);
    EXPECT_GT(offFace, 100);
}

// The faces prepared once for many questions answer each question as a
// face prepared for that one question: asked in turn about a holed tube
// side, a windowed plate and the plate turned over, from one set of prepared
// faces.
TEST(FaceNearPoint, PreparedFacesAnswerAsTheOneShotCheck)
{
    const TopoDS_Face tube = HoledTubeSide();
    const TopoDS_Face plate = WindowedPlate();
    ASSERT_FALSE(tube.IsNull());
    ASSERT_FALSE(plate.IsNull());
    const TopoDS_Face turned = TopoDS::Face(plate.Reversed());
    const std::vector<gp_Pnt> tubeProbes = ProbesAlongEdges(tube);
    const std::vector<gp_Pnt> plateProbes = ProbesAlongEdges(plate);
    CFaceNearPoints prepared;
    int near = 0;
    int far = 0;
    for (size_t i = 0; i < std::max(tubeProbes.size(), plateProbes.size()); ++i) {
        const struct
        {
            const TopoDS_Face &face;
            const std::vector<gp_Pnt> &probes;
        } cases[] = {{tube, tubeProbes}, {plate, plateProbes}, {turned, plateProbes}};
        for (const auto &c : cases) {
            if (i >= c.probes.size())
                continue;
            // Plate probes also ask the tube: points far from its face.
            for (const TopoDS_Face *face : {&c.face, &tube}) {
                const bool expected = CFaceNearPoint(*face).ComesWithin(c.probes[i], 0.1);
                ASSERT_EQ(prepared.ComesWithin(*face, c.probes[i], 0.1), expected) << "probe " << i;
                (expected ? near : far)++;
            }
        }
    }
    EXPECT_GT(near, 200);
    EXPECT_GT(far, 200);
}
