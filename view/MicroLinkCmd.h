#pragma once

#include "geometry/NaturaRange.h"
#include "view/GraphOperateCommand.h"

#include <vector>

class CTubeContour;

// The micro-link tool: a click inside a micro-link of a contour removes it,
// elsewhere adds one of the tool's length centred there (the contour refuses
// one over its start point or as long as itself; the click is recorded all
// the same).  Repeats with the same length.
class CMicroLinkCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CMicroLinkCmd)

public:
    CMicroLinkCmd(CGraph3DWidget *p_view, double p_length);

    void Activate() override;
    void OnClick(int p_x, int p_y) override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return MicroLinkCmdId; }

private:
    void PutBack(const std::vector<NaturaRange> &p_links);

    CTubeContour *m_contour = nullptr;
    std::vector<NaturaRange> m_before;
    std::vector<NaturaRange> m_after;
    double m_length;
};
