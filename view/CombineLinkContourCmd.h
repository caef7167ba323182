#pragma once

#include "view/RegroupContourCmd.h"

// The tool for linking the selected contours into a common cut.  It records
// the document and shows it again; linking itself changes nothing yet, so
// undo and redo change nothing either.
class CCombineLinkContourCmd : public CRegroupContourCmd
{
    Q_DECLARE_TR_FUNCTIONS(CCombineLinkContourCmd)

public:
    CCombineLinkContourCmd(CGraph3DWidget *p_view, bool p_mergedPathsOnly);

    void Activate() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return CombineLinkContourCmdId; }

};
