#pragma once

#include "Graph/TubeContour.h"
#include "view/GraphOperateCommand.h"

#include <vector>

// The motion-bound tool: each click puts a stretch with its own velocity,
// acceleration and jerk limits on the clicked contour, centred on the
// clicked position.  The tool stays active with the same limits.
class CMotionBoundCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CMotionBoundCmd)

public:
    CMotionBoundCmd(CGraph3DWidget *p_view, double p_length, double p_velocity, double p_acceleration,
                    double p_jerk);

    void Activate() override;
    void OnClick(int p_x, int p_y) override;
    void OnMouseMove(int, int) override {}
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return MotionBoundCmdId; }

private:
    void Restore(const std::vector<ContourMotionBound> &p_bounds);

    CTubeContour *m_contour = nullptr;
    std::vector<ContourMotionBound> m_before;
    std::vector<ContourMotionBound> m_after;
    double m_length;
    double m_velocity;
    double m_acceleration;
    double m_jerk;
};
