/*
 * Draws a stored set of edges as wireframe in one solid line style. The constructor takes the edge
 * shapes out of the list once, so edges later added to or removed from that list do not change the
 * drawing. Colour and width live in the object's own drawer, which SetColor edits and Compute
 * passes on.
 */
#include "Graph/EdgeWireShape.h"

#include "Graph/EdgeWireframe.h"
#include "geometry/ColorNumber.h"
#include "geometry/TubeEdgeList.h"

#include <Prs3d_LineAspect.hxx>

EdgeWireShape::EdgeWireShape(const CTubeEdgeList &p_edges, const Style &p_style)
    : AIS_InteractiveObject(PrsMgr_TOP_AllView)
    , m_edges(EdgeShapesOf(p_edges))
    , m_skipFailingEdges(p_style.skipFailingEdges)
{
    myDrawer = new Prs3d_Drawer();
    myDrawer->SetWireAspect(new Prs3d_LineAspect(ColorFromNumber(p_style.colorNumber),
                                                 Aspect_TOL_SOLID, p_style.width));
}

EdgeWireShape::~EdgeWireShape() = default;

void EdgeWireShape::Compute(const opencascade::handle<PrsMgr_PresentationManager> &,
                            const opencascade::handle<Prs3d_Presentation> &p_presentation,
                            const Standard_Integer)
{
    p_presentation->Clear(true);
    // With skipping off, a Standard_Failure from an edge leaves Compute before ReCompute is
    // reached.
    AddEdgesWireframe(p_presentation, m_edges, myDrawer, m_skipFailingEdges);
    p_presentation->ReCompute();
}

void EdgeWireShape::SetColor(const Quantity_Color &p_color)
{
    myDrawer->WireAspect()->SetColor(p_color);
}

void EdgeWireShape::ComputeSelection(const opencascade::handle<SelectMgr_Selection> &,
                                     const Standard_Integer)
{
    // Decorations are never picked: the contour's edges are.
}
