#pragma once

#include "view/YDirTranslateCmd.h"

// Turns the selected contours or groups about the tube axis; the angle in
// radians.
class CBDirRotateCmd : public CYDirTranslateCmd
{
    Q_DECLARE_TR_FUNCTIONS(CBDirRotateCmd)

public:
    CBDirRotateCmd(CGraph3DWidget *p_view, double p_angle);

protected:
    gp_Trsf Movement() const override;
};
