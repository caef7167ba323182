/*
 * Shows a contour's edges as a wireframe, makes them pickable one by one and marks selection and
 * highlighting by changing the line. The wire aspect of the object's drawer is the shared state:
 * Compute draws with it, the highlight methods set its colour or line type, and ClearSelected
 * makes the line solid again. The edges are fixed in the constructor, so Compute and
 * ComputeSelection work on the same list and indexes.
 */
#include "Graph/TubeEdgeListInteractiveObject.h"

#include "Graph/EdgeWireframe.h"
#include "geometry/ColorNumber.h"
#include "geometry/TubeEdgeList.h"

#include <StdPrs_ToolTriangulatedShape.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_Presentation.hxx>
#include <Standard_Failure.hxx>
#include <StdSelect_BRepSelectionTool.hxx>

namespace {
constexpr int SelectionPointsPerEdge = 9;
// Bounds the sampled range of curves without an end of their own, such as infinite lines.
constexpr double SelectionMaxParameter = 500.0;
constexpr int HighlightColor = 229;
} // namespace

CTubeEdgeListInteractiveObject::CTubeEdgeListInteractiveObject(const CTubeEdgeList &p_edges,
                                                               CTubeContour *p_contour)
    : AIS_InteractiveObject(PrsMgr_TOP_AllView)
    , m_contour(p_contour)
{
    // The drawer and its line aspect are made for this object alone, so recolouring or dashing it
    // leaves other objects as they are.
    myDrawer = new Prs3d_Drawer();
    myDrawer->SetWireAspect(
        new Prs3d_LineAspect(ColorFromNumber(HighlightColor), Aspect_TOL_SOLID, 1.0));
    m_edges.reserve(size_t(p_edges.Count()));
    for (const PathSegment &segment : p_edges.Segments())
        m_edges.push_back(segment.Edge());
    // With automatic highlighting off, the context calls HilightSelected and HilightOwnerWithColor
    // below instead of drawing the highlight itself.
    SetAutoHilight(false);
}

CTubeEdgeListInteractiveObject::~CTubeEdgeListInteractiveObject() = default;

void CTubeEdgeListInteractiveObject::Compute(
    const opencascade::handle<PrsMgr_PresentationManager> &,
    const opencascade::handle<Prs3d_Presentation> &p_presentation, const Standard_Integer)
{
    // Cleared first, as a repeated Compute would otherwise add the wireframe to the old one.
    p_presentation->Clear(true);
    if (myDrawer->DisplayMode() == 1)
        myDrawer->WireAspect()->SetTypeOfLine(Aspect_TOL_DASH);
    AddEdgesWireframe(p_presentation, std::vector<TopoDS_Shape>(m_edges.begin(), m_edges.end()),
                      myDrawer, true);
    p_presentation->ReCompute();
}

void CTubeEdgeListInteractiveObject::SetColor(const Quantity_Color &p_color)
{
    myDrawer->WireAspect()->SetColor(p_color);
}

void CTubeEdgeListInteractiveObject::ComputeSelection(
    const opencascade::handle<SelectMgr_Selection> &p_selection, const Standard_Integer)
{
    const double angle = myDrawer->DeviationAngle();
    const bool autoTriangulation = myDrawer->IsAutoTriangulation();
    for (size_t i = 0; i < m_edges.size(); ++i) {
        try {
            StdSelect_BRepSelectionTool::Load(
                p_selection, this, m_edges[i], TopAbs_EDGE,
                StdPrs_ToolTriangulatedShape::GetDeflection(m_edges[i], myDrawer), angle, autoTriangulation, int(i),
                SelectionPointsPerEdge, SelectionMaxParameter);
        } catch (const Standard_Failure &) {
            // The other edges stay pickable.
        }
    }
}

void CTubeEdgeListInteractiveObject::HilightSelected(
    const opencascade::handle<PrsMgr_PresentationManager> &, const SelectMgr_SequenceOfOwner &)
{
    myDrawer->WireAspect()->SetTypeOfLine(Aspect_TOL_DASH);
}

void CTubeEdgeListInteractiveObject::ClearSelected()
{
    opencascade::handle<Prs3d_Presentation> selection =
        GetSelectPresentation(opencascade::handle<PrsMgr_PresentationManager>());
    if (!selection.IsNull())
        selection->Clear(true);
    myDrawer->WireAspect()->SetTypeOfLine(Aspect_TOL_SOLID);
}

void CTubeEdgeListInteractiveObject::HilightOwnerWithColor(
    const opencascade::handle<PrsMgr_PresentationManager> &,
    const opencascade::handle<Prs3d_Drawer> &, const opencascade::handle<SelectMgr_EntityOwner> &)
{
    // The colour is fixed; the style handed in is not used.
    myDrawer->WireAspect()->SetColor(ColorFromNumber(HighlightColor));
}
