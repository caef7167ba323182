#pragma once

#include "geometry/NaturaPosition.h"
#include "view/GraphOperateCommand.h"

#include <vector>

class CTubeContour;

// The cooling-point tool: a click less than 0.5 along a contour from one of
// its cooling points removes that point, elsewhere adds one.  Repeats.
class CColdPointCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CColdPointCmd)

public:
    explicit CColdPointCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void OnClick(int p_x, int p_y) override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return ColdPointCmdId; }

private:
    void PutBack(const std::vector<NaturaPosition> &p_points);

    CTubeContour *m_contour = nullptr;
    std::vector<NaturaPosition> m_before;
    std::vector<NaturaPosition> m_after;
};
