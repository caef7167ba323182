#pragma once

#include "view/GraphOperateCommand.h"

#include <gp_Trsf.hxx>

// Turns the tube end for end with all its contours: half a turn about the
// section's symmetry axis (the vertical axis when it has none), then back
// onto the contours' own span along the tube, which need not start at 0.  Without contours it does nothing
// and stays pending.
class CFlipTubeCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CFlipTubeCmd)

public:
    explicit CFlipTubeCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return FlipTubeCmdId; }

private:
    void Apply(const gp_Trsf &p_transform);

    bool m_sectionSymmetric = false;
    gp_Trsf m_flip;
};
