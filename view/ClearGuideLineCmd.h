/*
 * Declares the command that removes lead lines and can put them back from the state saved for each
 * contour.
 */
#pragma once

#include "view/GraphOperateCommand.h"
#include "view/LeadLineState.h"

#include <map>

class CTubeContour;

// Removes the lead-in lines of the selected contours; locked ones stay.
class CClearGuideLineCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CClearGuideLineCmd)

public:
    explicit CClearGuideLineCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return ClearGuideLineCmdId; }

private:
    // Filled by Activate. The contours are not owned, so they must outlive every undo and redo of
    // this command.
    std::map<CTubeContour *, LeadLineState> m_saved;
};
