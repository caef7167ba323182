#pragma once

#include "geometry/NaturaPosition.h"
#include "view/GraphOperateCommand.h"

class CTubeContour;

// The start-point tool: a click on a contour moves its start point there.
// The contour refuses positions it cannot use (an open contour, a point
// inside a micro-link); the click is recorded all the same.  Repeats: after
// each pick a fresh tool takes over.
class CStartPointCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CStartPointCmd)

public:
    explicit CStartPointCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void OnClick(int p_x, int p_y) override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return StartPointCmdId; }

private:
    void PutBack(const NaturaPosition &p_start);

    CTubeContour *m_contour = nullptr;
    NaturaPosition m_before;
    NaturaPosition m_after;
};
