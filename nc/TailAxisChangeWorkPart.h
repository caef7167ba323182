#pragma once

#include "nc/MotionWorkPart.h"

// Hands the tube over to the tail chuck for its last stretch: the feed axes
// go to y1Pos and y3Pos, the machine's Y to nextYPos, the work origin's Y
// becomes nextOriginY, and the tail chuck's axes drive from then on.
class TailAxisChangeWorkPart : public MotionWorkPart
{
public:
    TailAxisChangeWorkPart(const NCAlgorithm::AxisConfigs &p_tailAxisConfigs, double p_y1Pos,
                           double p_y3Pos, double p_nextYPos, double p_nextOriginY);

    void Start() override;
    void Resume() override;
    void RestoreState() override;
    std::shared_ptr<IWorkPart> Clone() const override;

    double Y1Pos() const { return m_y1Pos; }
    double Y3Pos() const { return m_y3Pos; }
    double NextYPos() const { return m_nextYPos; }
    double NextOriginY() const { return m_nextOriginY; }

private:
    NCAlgorithm::AxisConfigs m_tailAxisConfigs;
    double m_y1Pos;
    double m_y3Pos;
    double m_nextYPos;
    double m_nextOriginY;
};
