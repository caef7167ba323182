/*
 * Turns a flat shape into a plane part: its bounding box sizes the document's core first, then its
 * edges become the contours, and the result tells whether the document holds any.
 */
#include "view/FlatShapeToDocument.h"

#include "Graph/TubeDocument.h"
#include "geometry/TubeEdgeList.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>

#include <exception>

namespace {

void MakePlaneOfExtent(CTubeCore &p_core, const TopoDS_Shape &p_shape)
{
    p_core.SetType(PlaneTube);
    p_core.SetTubeLength(0.0);
    Bnd_Box box;
    BRepBndLib::Add(p_shape, box, true);
    // The corners include the box's gap, so it is zeroed to keep the tolerance margin out of the
    // sizes.
    box.SetGap(0.0);
    // A void box has no corners to read, so the sizes stay as they were.
    if (box.IsVoid())
        return;
    p_core.SetSizeX(box.CornerMax().X() - box.CornerMin().X());
    // The drawing's Y extent becomes the plane's Z size: 200 wide by 100 high gives size X 200 and
    // size Z 100.
    p_core.SetSizeZ(box.CornerMax().Y() - box.CornerMin().Y());
}

// The edges in explorer order, each cut along the plane's normal.
CTubeEdgeList FlatEdges(const TopoDS_Shape &p_shape)
{
    CTubeEdgeList edges;
    for (TopExp_Explorer it(p_shape, TopAbs_EDGE); it.More(); it.Next())
        edges.Append(PathSegment(TopoDS::Edge(it.Current()), gp::OZ()));
    edges.UpdateLengths();
    return edges;
}

} // namespace

bool FlatShapeToDocument(const TopoDS_Shape &p_shape, CTubeDocument *p_document)
{
    if (p_document == nullptr)
        return false;
    try {
        MakePlaneOfExtent(p_document->GetTubeCore(), p_shape);
        p_document->BuildContoursFromEdges(FlatEdges(p_shape));
    } catch (const Standard_Failure &) {
        // A drawing that cannot be taken apart simply gives no contour.
    } catch (const std::exception &) {
    }
    return !p_document->IsContourListEmpty();
}
