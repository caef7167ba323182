#pragma once

#include <AIS_InteractiveObject.hxx>

#include <vector>

class CTubeEdgeList;

// The weld-joint shapes of a contour: gold, 3.5 wide; never pickable.  It
// points to the contour's lists, which outlive it and may change before the
// next computation, so the lists are read anew at every computation.
class ELListShape : public AIS_InteractiveObject
{
public:
    explicit ELListShape(const std::vector<CTubeEdgeList> *p_lists);
    ~ELListShape() override;

    void Compute(const opencascade::handle<PrsMgr_PresentationManager> &p_manager,
                 const opencascade::handle<Prs3d_Presentation> &p_presentation,
                 const Standard_Integer p_mode) override;
    void SetColor(const Quantity_Color &p_color) override;
    void ComputeSelection(const opencascade::handle<SelectMgr_Selection> &p_selection,
                          const Standard_Integer p_mode) override;

private:
    const std::vector<CTubeEdgeList> *m_lists;
};
