/*
 * Reads and writes one gap value per contour for the inherited command, and refreshes through the
 * sort display.
 */
#include "view/ContourGapCmd.h"

#include "Graph/TubeContour.h"

CContourGapCmd::CContourGapCmd(CGraph3DWidget *p_view, double p_gap)
    : CContourValueCmd(p_view, p_gap)
{
    m_name = tr("Contour Gap");
}

double CContourGapCmd::Read(const CTubeContour &p_contour) const
{
    return p_contour.GetGap();
}

void CContourGapCmd::Write(CTubeContour &p_contour, const double &p_value)
{
    p_contour.SetGap(p_value);
}

void CContourGapCmd::Refresh()
{
    RefreshSortDisplay();
}
