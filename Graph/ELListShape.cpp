/*
 * Draws the edges of a borrowed vector of edge lists as wireframe in one line style. The
 * constructor keeps just the pointer and sets up the drawer; each Compute clears the presentation
 * and rebuilds it from the lists. SetColor edits the same drawer that Compute hands to the
 * wireframe.
 */
#include "Graph/ELListShape.h"

#include "Graph/EdgeWireframe.h"
#include "geometry/ColorNumber.h"
#include "geometry/TubeEdgeList.h"

#include <Prs3d_LineAspect.hxx>

ELListShape::ELListShape(const std::vector<CTubeEdgeList> *p_lists)
    : AIS_InteractiveObject(PrsMgr_TOP_AllView)
    , m_lists(p_lists)
{
    // A drawer of its own, so that SetColor recolours no other object.
    myDrawer = new Prs3d_Drawer();
    myDrawer->SetWireAspect(new Prs3d_LineAspect(ColorFromNumber(123), Aspect_TOL_SOLID, 3.5));
}

ELListShape::~ELListShape() = default;

void ELListShape::Compute(const opencascade::handle<PrsMgr_PresentationManager> &,
                          const opencascade::handle<Prs3d_Presentation> &p_presentation,
                          const Standard_Integer)
{
    p_presentation->Clear(true);
    // Without lists the presentation stays empty.
    if (m_lists) {
        for (const CTubeEdgeList &list : *m_lists)
            AddEdgesWireframe(p_presentation, EdgeShapesOf(list), myDrawer, true);
    }
    p_presentation->ReCompute();
}

void ELListShape::SetColor(const Quantity_Color &p_color)
{
    myDrawer->WireAspect()->SetColor(p_color);
}

void ELListShape::ComputeSelection(const opencascade::handle<SelectMgr_Selection> &,
                                   const Standard_Integer)
{
    // Decorations are never picked: the contour's edges are.
}
