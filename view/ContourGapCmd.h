#pragma once

#include "view/ContourValueCmd.h"

// Sets the gap left open at the end of the selected contours (0 clears it).
class CContourGapCmd : public CContourValueCmd<double>
{
    Q_DECLARE_TR_FUNCTIONS(CContourGapCmd)

public:
    CContourGapCmd(CGraph3DWidget *p_view, double p_gap);

    int CommandId() const override { return ContourGapCmdId; }

protected:
    double Read(const CTubeContour &p_contour) const override;
    void Write(CTubeContour &p_contour, const double &p_value) override;
    void Refresh() override;
};
