#pragma once

#include "view/ContourValueCmd.h"

// Switches the XY-plane cut of the selected contours on or off.
class CXYPlnCutCmd : public CContourValueCmd<bool>
{
    Q_DECLARE_TR_FUNCTIONS(CXYPlnCutCmd)

public:
    CXYPlnCutCmd(CGraph3DWidget *p_view, bool p_on);

    int CommandId() const override { return XYPlnCutCmdId; }

protected:
    bool Read(const CTubeContour &p_contour) const override;
    void Write(CTubeContour &p_contour, const bool &p_value) override;
};
