#pragma once

#include "view/ContourMoveCmd.h"

// Moves the selected contours or groups along the tube axis.
class CYDirTranslateCmd : public CContourMoveCmd
{
    Q_DECLARE_TR_FUNCTIONS(CYDirTranslateCmd)

public:
    CYDirTranslateCmd(CGraph3DWidget *p_view, double p_distance);

    void Activate() override;
    int CommandId() const override { return YDirTranslateCmdId; }

protected:
    // The one transform every selected object moves by.
    virtual gp_Trsf Movement() const;
    CYDirTranslateCmd(CGraph3DWidget *p_view, double p_value, const QString &p_name);
};
