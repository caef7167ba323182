#pragma once

#include "view/ContourEdgeGapCmd.h"

// Sets the gap of the H-profile contours that carry edge gaps: the selected
// ones, or every enabled contour of the document.  The contour's setter
// leaves a locked gap alone; undo and redo write the kept gaps past the lock.
class CContourHGapCmd : public CContourEdgeGapCmd
{
public:
    CContourHGapCmd(CGraph3DWidget *p_view, double p_gap, bool p_selectedOnly);

protected:
    void Apply(CTubeContour &p_contour) override;
    bool IsTarget(const CTubeContour &p_contour) const override;
};
