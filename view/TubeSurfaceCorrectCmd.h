#pragma once

#include "view/GraphOperateCommand.h"
#include "view/SurfaceCorrectState.h"

// The surface-correction tool: each click sets the clicked contour's
// surface-centre correction position to the clicked position (a click on
// the position it has removes it).  The tool stays active.
class CTubeSurfaceCorrectCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CTubeSurfaceCorrectCmd)

public:
    explicit CTubeSurfaceCorrectCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void OnClick(int p_x, int p_y) override;
    void OnMouseMove(int, int) override {}
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return TubeSurfaceCorrectCmdId; }

private:
    CTubeContour *m_contour = nullptr;
    SurfaceCorrectState m_before;
    SurfaceCorrectState m_after;
};
