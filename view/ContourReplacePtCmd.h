#pragma once

#include "view/GraphOperateCommand.h"

#include <gp_Ax1.hxx>

#include <map>
#include <utility>

class CTubeContour;

// Replaces every contour of the document whose box fits in the size by its
// centre point; every other contour loses its replacement, so a size of 0
// clears them all.
class CContourReplacePtCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CContourReplacePtCmd)

public:
    // A contour's replacement: replaced or not, the point and its direction.
    using Replacement = std::pair<bool, gp_Ax1>;

    CContourReplacePtCmd(CGraph3DWidget *p_view, bool p_sizeIsRadius, double p_size);

    void Activate() override;
    void OnClick(int, int) override {}
    void OnMouseMove(int, int) override {}
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return ContourReplacePtCmdId; }

private:
    void Restore(const std::map<CTubeContour *, Replacement> &p_states);

    bool m_sizeIsRadius;
    double m_size;
    std::map<CTubeContour *, Replacement> m_before;
    std::map<CTubeContour *, Replacement> m_after;
};
