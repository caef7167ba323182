#pragma once

#include "nc/MotionWorkPart.h"

// Feeds the tube to its next position: the machine's Y goes to MovePos and
// the work origin's Y becomes NextY.
class FeedTubeWorkPart : public MotionWorkPart
{
public:
    FeedTubeWorkPart(double p_movePos, double p_nextY);

    void Start() override;
    void Resume() override;
    void RestoreState() override;
    std::shared_ptr<IWorkPart> Clone() const override;

    double MovePos() const { return m_movePos; }
    double NextY() const { return m_nextY; }

private:
    double m_movePos;
    double m_nextY;
};
