#pragma once

#include "nc/MotionWorkPart.h"

// Moves the tube forward after a cut: the machine's Y goes to MovePos while
// the work origin stays.
class TubeCutForwardWorkPart : public MotionWorkPart
{
public:
    explicit TubeCutForwardWorkPart(double p_movePos);

    void Start() override;
    void Resume() override;
    void RestoreState() override;
    std::shared_ptr<IWorkPart> Clone() const override;

    double MovePos() const { return m_movePos; }

private:
    double m_movePos;
};
