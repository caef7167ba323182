#pragma once

#include "view/RegroupContourCmd.h"

// Merges neighbouring cut-offs into common cuts, and may order the cut-offs
// so that consecutive ones alternate their cut sense.  Finishes in Activate;
// undo and redo put back the groups and cut order of before and after.
class CCombineContourCmd : public CRegroupContourCmd
{
    Q_DECLARE_TR_FUNCTIONS(CCombineContourCmd)

public:
    CCombineContourCmd(CGraph3DWidget *p_view, bool p_selectedOnly, bool p_orderCutOffs, bool p_combineMode);

    void Activate() override;
    int CommandId() const override { return CombineContourCmdId; }

private:
    bool m_selectedOnly;
    bool m_orderCutOffs;
    bool m_combineMode;
};
