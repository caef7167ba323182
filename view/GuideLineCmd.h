#pragma once

#include "view/GraphOperateCommand.h"
#include "view/LeadLineState.h"

#include <map>

class CTubeContour;

// Gives the selected contours a lead-in line of the command's type, length
// and angle (radians); with "Advanced.Only For Selected Graphics" off, every
// contour of the part.  Locked lead-ins stay as they are.
class CGuideLineCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CGuideLineCmd)

public:
    CGuideLineCmd(CGraph3DWidget *p_view, int p_type, double p_length, double p_angle);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return GuideLineCmdId; }

private:
    LeadLineState m_leadLine;
    std::map<CTubeContour *, LeadLineState> m_saved;
};
