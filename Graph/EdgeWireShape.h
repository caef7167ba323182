#pragma once

#include <AIS_InteractiveObject.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

class CTubeEdgeList;

// A contour decoration drawn as the wireframe of a copy of some edges in one
// solid line of its own drawer; never pickable.  The decorations differ only
// in colour, width, Z-layer and whether a failing edge is skipped.
class EdgeWireShape : public AIS_InteractiveObject
{
public:
    struct Style
    {
        int colorNumber;
        double width;
        bool skipFailingEdges;
    };

    EdgeWireShape(const CTubeEdgeList &p_edges, const Style &p_style);
    ~EdgeWireShape() override;

    void Compute(const opencascade::handle<PrsMgr_PresentationManager> &p_manager,
                 const opencascade::handle<Prs3d_Presentation> &p_presentation,
                 const Standard_Integer p_mode) override;
    void SetColor(const Quantity_Color &p_color) override;
    void ComputeSelection(const opencascade::handle<SelectMgr_Selection> &p_selection,
                          const Standard_Integer p_mode) override;

    const std::vector<TopoDS_Shape> &Edges() const { return m_edges; }

private:
    std::vector<TopoDS_Shape> m_edges;
    bool m_skipFailingEdges;
};
