#pragma once

#include "view/ContourValueCmd.h"

// Sets the kerf offset of the selected contours' cut paths (0 clears it);
// the offset path is computed again on undo and redo, from the kept value.
class COffsetContourCmd : public CContourValueCmd<double>
{
    Q_DECLARE_TR_FUNCTIONS(COffsetContourCmd)

public:
    COffsetContourCmd(CGraph3DWidget *p_view, double p_offset);

    int CommandId() const override { return OffsetContourCmdId; }

protected:
    double Read(const CTubeContour &p_contour) const override;
    void Write(CTubeContour &p_contour, const double &p_value) override;
    void Refresh() override;
};
