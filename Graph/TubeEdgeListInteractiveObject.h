#pragma once

#include <AIS_InteractiveObject.hxx>
#include <TopoDS_Edge.hxx>

#include <vector>

class CTubeContour;
class CTubeEdgeList;

// The edges of one contour in the 3D view: a wireframe in one line aspect,
// each edge a selectable entity whose priority is its index.  The object
// highlights itself: a selected contour is dashed, a highlighted one takes
// the highlight colour until its display style is applied again.
class CTubeEdgeListInteractiveObject : public AIS_InteractiveObject
{
public:
    // The edges are copied: a later change of the contour needs a new object.
    CTubeEdgeListInteractiveObject(const CTubeEdgeList &p_edges, CTubeContour *p_contour);
    ~CTubeEdgeListInteractiveObject() override;

    const std::vector<TopoDS_Edge> &Edges() const { return m_edges; }
    CTubeContour *Contour() const { return m_contour; }

    void Compute(const opencascade::handle<PrsMgr_PresentationManager> &p_manager,
                 const opencascade::handle<Prs3d_Presentation> &p_presentation,
                 const Standard_Integer p_mode) override;
    void SetColor(const Quantity_Color &p_color) override;
    void ComputeSelection(const opencascade::handle<SelectMgr_Selection> &p_selection,
                          const Standard_Integer p_mode) override;
    void HilightSelected(const opencascade::handle<PrsMgr_PresentationManager> &p_manager,
                         const SelectMgr_SequenceOfOwner &p_owners) override;
    void ClearSelected() override;
    void HilightOwnerWithColor(const opencascade::handle<PrsMgr_PresentationManager> &p_manager,
                               const opencascade::handle<Prs3d_Drawer> &p_style,
                               const opencascade::handle<SelectMgr_EntityOwner> &p_owner) override;

private:
    std::vector<TopoDS_Edge> m_edges;
    CTubeContour *m_contour;
};
