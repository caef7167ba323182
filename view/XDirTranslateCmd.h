#pragma once

#include "view/ContourMoveCmd.h"

// Slides each selected contour (or each contour of each selected group)
// sideways along the flat face of the section it lies on.  A contour that
// is not on one flat face, or would leave it, stays where it is; a group
// moves only when all its contours may.
class CXDirTranslateCmd : public CContourMoveCmd
{
    Q_DECLARE_TR_FUNCTIONS(CXDirTranslateCmd)

public:
    CXDirTranslateCmd(CGraph3DWidget *p_view, double p_distance);

    void Activate() override;
    int CommandId() const override { return XDirTranslateCmdId; }
};

// The translation that slides the contour's cut path by the distance along
// the flat face of the tube section it lies on; false when the path is not
// on one straight section curve, not flat on it, or would not stay on it.
bool FaceShiftTransform(const CTubeContour &p_contour, double p_distance, gp_Trsf &p_shift);
