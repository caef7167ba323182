#pragma once

#include "view/ContourValueCmd.h"

// Builds or clears the weld-joint paths of the selected contours; the value
// kept is whether a contour has one, so undo clears or builds it again.
class CWeldJointCmd : public CContourValueCmd<bool>
{
    Q_DECLARE_TR_FUNCTIONS(CWeldJointCmd)

public:
    CWeldJointCmd(CGraph3DWidget *p_view, bool p_on);

    int CommandId() const override { return WeldJointCmdId; }

protected:
    bool Read(const CTubeContour &p_contour) const override;
    void Write(CTubeContour &p_contour, const bool &p_value) override;
    void Refresh() override;
};
