#include "Graph/EdgeWireframe.h"

#include "geometry/TubeEdgeList.h"

#include <Standard_Failure.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdPrs_WFShape.hxx>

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
            StdPrs_WFShape::Add(p_presentation, shape, p_drawer, false);
        } catch (const Standard_Failure &) {
            // A degenerate edge must not hide the rest of the contour.
            if (!p_skipFailures)
                throw;
        }
    }
}
