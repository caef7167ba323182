#pragma once

#include "view/ContourValueCmd.h"

// Switches the inner-surface cut of the selected contours on or off.
class CInnerContourCutCmd : public CContourValueCmd<bool>
{
    Q_DECLARE_TR_FUNCTIONS(CInnerContourCutCmd)

public:
    CInnerContourCutCmd(CGraph3DWidget *p_view, bool p_on);

    int CommandId() const override { return InnerContourCutCmdId; }

protected:
    bool Read(const CTubeContour &p_contour) const override;
    void Write(CTubeContour &p_contour, const bool &p_value) override;
};
