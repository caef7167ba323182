#pragma once

#include <AIS_InteractiveObject.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <utility>
#include <vector>

// Arrows along a contour in cut direction, each with its tip at a point and
// pointing along a direction; green, 0.2 rad wide; never pickable.
class ArrowShapeList : public AIS_InteractiveObject
{
public:
    using Arrow = std::pair<gp_Pnt, gp_Dir>;

    explicit ArrowShapeList(const std::vector<Arrow> &p_arrows);
    ~ArrowShapeList() override;

    void Compute(const opencascade::handle<PrsMgr_PresentationManager> &p_manager,
                 const opencascade::handle<Prs3d_Presentation> &p_presentation,
                 const Standard_Integer p_mode) override;
    void SetColor(const Quantity_Color &p_color) override;
    void ComputeSelection(const opencascade::handle<SelectMgr_Selection> &p_selection,
                          const Standard_Integer p_mode) override;

    const std::vector<Arrow> &Arrows() const { return m_arrows; }

private:
    std::vector<Arrow> m_arrows;
};
