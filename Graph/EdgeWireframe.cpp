#include "Graph/EdgeWireframe.h"

#include "geometry/Tolerances.h"
#include "geometry/TubeEdgeList.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Standard_Failure.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdPrs_WFShape.hxx>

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
// deflection and angle, but with the floor on segment lengths; the
// wireframe then finds the edge tessellated and draws its polygon.
void MeshForDrawing(const TopoDS_Shape &p_shape, const opencascade::handle<Prs3d_Drawer> &p_drawer)
{
    if (!p_drawer->IsAutoTriangulation() || StdPrs_ToolTriangulatedShape::IsTessellated(p_shape, p_drawer))
        return;
    IMeshTools_Parameters parameters;
    parameters.Deflection = StdPrs_ToolTriangulatedShape::GetDeflection(p_shape, p_drawer);
    parameters.Angle = p_drawer->DeviationAngle();
    parameters.MinSize = ShortestDrawnSegment;
    BRepMesh_IncrementalMesh(p_shape, parameters);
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
    for (const TopoDS_Shape &shape : p_shapes) {
        try {
            StdPrs_ToolTriangulatedShape::ClearOnOwnDeflectionChange(shape, p_drawer, true);
            MeshForDrawing(shape, p_drawer);
            StdPrs_WFShape::Add(p_presentation, shape, p_drawer, false);
        } catch (const Standard_Failure &) {
            // A degenerate edge must not hide the rest of the contour.
            if (!p_skipFailures)
                throw;
        }
    }
}
