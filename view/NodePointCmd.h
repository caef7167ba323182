#pragma once

#include "geometry/NaturaPosition.h"
#include "view/GraphOperateCommand.h"

#include <vector>

class CTubeContour;

// The node-point tool: a double-click on a contour removes the node point
// next to it or adds one there; single clicks only pick.  The cursor shows
// an open hand over a node point, a cross elsewhere and a closed hand while
// dragging.  Repeats: after each toggle a fresh tool takes over.
class CNodePointCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CNodePointCmd)

public:
    explicit CNodePointCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void OnDoubleClick(int p_x, int p_y) override;
    void OnRubberBand(int p_x1, int p_y1, int p_x2, int p_y2) override;
    void OnMouseMove(int p_x, int p_y) override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return NodePointCmdId; }

private:
    void PutBack(const std::vector<NaturaPosition> &p_points);
    bool IsOverNodePoint(int p_x, int p_y) const;

    CTubeContour *m_contour = nullptr;
    std::vector<NaturaPosition> m_before;
    std::vector<NaturaPosition> m_after;
};
