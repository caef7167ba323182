/*
 * Draws a fixed list of arrows as one set of line segments in the 3D view. The constructor copies
 * the list and puts the look into the drawer's arrow aspect. Compute later reads both, so changes
 * to the look go through that aspect.
 */
#include "Graph/ArrowShapeList.h"

#include "geometry/ColorNumber.h"

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Prs3d_Arrow.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_Presentation.hxx>

namespace {
constexpr int ArrowSegments = 10;
}

ArrowShapeList::ArrowShapeList(const std::vector<Arrow> &p_arrows)
    : AIS_InteractiveObject(PrsMgr_TOP_AllView)
    , m_arrows(p_arrows)
{
    // An aspect of its own keeps the colour and angle set below from reaching other objects
    // through a shared default.
    myDrawer->SetArrowAspect(new Prs3d_ArrowAspect());
    myDrawer->ArrowAspect()->SetColor(ColorFromNumber(229));
    myDrawer->ArrowAspect()->SetAngle(0.2);
}

ArrowShapeList::~ArrowShapeList() = default;

void ArrowShapeList::Compute(const opencascade::handle<PrsMgr_PresentationManager> &,
                             const opencascade::handle<Prs3d_Presentation> &p_presentation,
                             const Standard_Integer)
{
    const opencascade::handle<Prs3d_ArrowAspect> &aspect = myDrawer->ArrowAspect();
    opencascade::handle<Graphic3d_Group> group = p_presentation->CurrentGroup();
    group->SetPrimitivesAspect(aspect->Aspect());
    for (const Arrow &arrow : m_arrows) {
        group->AddPrimitiveArray(Prs3d_Arrow::DrawSegments(arrow.first, arrow.second,
                                                           aspect->Angle(), aspect->Length(),
                                                           ArrowSegments));
    }
}

void ArrowShapeList::SetColor(const Quantity_Color &p_color)
{
    // This changes the same aspect object that Compute hands to the group, so the arrow segments
    // need no rebuilding.
    myDrawer->ArrowAspect()->Aspect()->SetColor(p_color);
}

void ArrowShapeList::ComputeSelection(const opencascade::handle<SelectMgr_Selection> &,
                                      const Standard_Integer)
{
    // Decorations are never picked: the contour's edges are.
}
