/*
 * Declares the command that clears motion bounds and holds what is needed to bring them back.
 */
#pragma once

#include "Graph/TubeContour.h"
#include "view/GraphOperateCommand.h"

#include <map>
#include <vector>

// Removes every motion bound of the selected contours.
class CClearMotionBoundCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CClearMotionBoundCmd)

public:
    explicit CClearMotionBoundCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return ClearMotionBoundCmdId; }

private:
    // The bounds from before the clear. The keys are plain pointers, so the contours must still
    // exist at undo and redo.
    std::map<CTubeContour *, std::vector<ContourMotionBound>> m_before;
};
