/*
 * Keeps the inherited search and write-back, but also lets contours with unlocked gaps through and
 * applies the value with plain SetGap.
 */
#include "view/ContourHGapCmd.h"

#include "Graph/TubeContour.h"

CContourHGapCmd::CContourHGapCmd(CGraph3DWidget *p_view, double p_gap, bool p_selectedOnly)
    : CContourEdgeGapCmd(p_view, p_gap, p_selectedOnly)
{
}

void CContourHGapCmd::Apply(CTubeContour &p_contour)
{
    p_contour.SetGap(m_value);
}

bool CContourHGapCmd::IsTarget(const CTubeContour &p_contour) const
{
    return p_contour.IsEdgeGapExist();
}
