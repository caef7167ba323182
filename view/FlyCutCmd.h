#pragma once

#include "view/RegroupContourCmd.h"

// Builds straight-line fly-cut groups from the selected groups, or takes
// them apart again, and orders the document anew.  Finishes in Activate,
// also when the fly cut is refused; undo and redo put back the groups and
// cut order of before and after.
class CFlyCutCmd : public CRegroupContourCmd
{
    Q_DECLARE_TR_FUNCTIONS(CFlyCutCmd)

public:
    CFlyCutCmd(CGraph3DWidget *p_view, bool p_make, bool p_unused, int p_startPosition, double p_deviation,
               double p_smoothDistance);

    void Activate() override;
    int CommandId() const override { return CombineContourCmdId; }

private:
    void ReportRefusal();

    bool m_make;
    int m_startPosition;
    double m_deviation;
    double m_smoothDistance;
};
