#include "Graph/EdgeWireframe.h"

#include "geometry/Tolerances.h"
#include "geometry/TubeEdgeList.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Standard_Failure.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>

namespace {

// The view's deviation angle of 0.1 degree keeps large arcs round at any
// zoom, but splits a small one into segments far below a micrometre: a round
// join of a 0.2 mm kerf offset came out as 1,700 nodes, and 2,000 offset
// contours took seconds to mesh and draw.  Segments are kept no shorter
// than this: on the smallest round join (the smallest kerf offset as radius)
// the drawn line then stays within a third of the curve fit tolerance of the
// curve.
constexpr double ShortestDrawnSegment = 0.005;
static_assert(ShortestDrawnSegment * ShortestDrawnSegment / (8 * SmallestKerfOffset) < CurveFitTolerance / 3,
              "a drawn round join strays from its curve by more than the fit allows");

// Meshes an edge as the wireframe's own tessellation would, with the same
// deflection (relative to the edge's own size) and angle, but with the floor
// on segment lengths.  Returns that deflection when the edge then carries a
// polygon fine enough for it, and a negative number when it has to be drawn
// from its curve.
double MeshForDrawing(const TopoDS_Shape &p_shape, const opencascade::handle<Prs3d_Drawer> &p_drawer)
{
    const double deflection = StdPrs_ToolTriangulatedShape::GetDeflection(p_shape, p_drawer);
    if (BRepTools::Triangulation(p_shape, deflection, true))
        return deflection;
    if (!p_drawer->IsAutoTriangulation())
        return -1.0;
    IMeshTools_Parameters parameters;
    parameters.Deflection = deflection;
    parameters.Angle = p_drawer->DeviationAngle();
    parameters.MinSize = ShortestDrawnSegment;
    BRepMesh_IncrementalMesh(p_shape, parameters);
    return BRepTools::Triangulation(p_shape, deflection, true) ? deflection : -1.0;
}

// The wireframe of one shape; with p_skipFailures an OpenCASCADE exception
// skips the shape.
void AddShapeWireframe(const opencascade::handle<Prs3d_Presentation> &p_presentation, const TopoDS_Shape &p_shape,
                       const opencascade::handle<Prs3d_Drawer> &p_drawer, bool p_skipFailures)
{
    try {
        StdPrs_WFShape::Add(p_presentation, p_shape, p_drawer, false);
    } catch (const Standard_Failure &) {
        // A degenerate edge must not hide the rest of the contour.
        if (!p_skipFailures)
            throw;
    }
}

} // namespace

std::vector<TopoDS_Shape> EdgeShapesOf(const CTubeEdgeList &p_list)
{
    std::vector<TopoDS_Shape> shapes;
    shapes.reserve(size_t(p_list.Count()));
    for (const PathSegment &segment : p_list.Segments())
        shapes.push_back(segment.Edge());
    return shapes;
}

void AddEdgesWireframe(const opencascade::handle<Prs3d_Presentation> &p_presentation,
                       const std::vector<TopoDS_Shape> &p_shapes,
                       const opencascade::handle<Prs3d_Drawer> &p_drawer, bool p_skipFailures)
{
    // The meshed edges go into one compound, drawn as one line group: a
    // group per edge cost as much to make and to draw as the lines in it.
    // Each edge is still meshed on the deflection of its own size, and the
    // wireframe draws the polygon an edge carries as it is.
    TopoDS_Compound meshed;
    BRep_Builder builder;
    builder.MakeCompound(meshed);
    double coarsest = 0.0;
    std::vector<TopoDS_Shape> fromCurves;
    for (const TopoDS_Shape &shape : p_shapes) {
        try {
            StdPrs_ToolTriangulatedShape::ClearOnOwnDeflectionChange(shape, p_drawer, true);
            const double deflection = MeshForDrawing(shape, p_drawer);
            if (deflection < 0.0) {
                fromCurves.push_back(shape);
                continue;
            }
            builder.Add(meshed, shape);
            coarsest = std::max(coarsest, deflection);
        } catch (const Standard_Failure &) {
            if (!p_skipFailures)
                throw;
        }
    }
    if (coarsest > 0.0) {
        // The compound's deflection only decides that its edges are meshed
        // finely enough: the coarsest of theirs says so without measuring it.
        opencascade::handle<Prs3d_Drawer> drawer = new Prs3d_Drawer();
        drawer->Link(p_drawer);
        drawer->SetTypeOfDeflection(Aspect_TOD_ABSOLUTE);
        drawer->SetMaximalChordialDeviation(coarsest);
        try {
            StdPrs_WFShape::Add(p_presentation, meshed, drawer, false);
        } catch (const Standard_Failure &) {
            // Edge by edge, so that only a failing one is left out.
            for (TopoDS_Iterator edge(meshed); edge.More(); edge.Next())
                AddShapeWireframe(p_presentation, edge.Value(), p_drawer, p_skipFailures);
        }
    }
    for (const TopoDS_Shape &shape : fromCurves)
        AddShapeWireframe(p_presentation, shape, p_drawer, p_skipFailures);
}
