/*
 * Connects the base value command to the XY-plane cut flag by reading and writing it on each
 * contour.
 */
#include "view/XYPlnCutCmd.h"

#include "Graph/TubeContour.h"

CXYPlnCutCmd::CXYPlnCutCmd(CGraph3DWidget *p_view, bool p_on)
    : CContourValueCmd(p_view, p_on)
{
    m_name = tr("Intersect Pipe");
}

bool CXYPlnCutCmd::Read(const CTubeContour &p_contour) const
{
    return p_contour.IsXYPlaneCut();
}

void CXYPlnCutCmd::Write(CTubeContour &p_contour, const bool &p_value)
{
    p_contour.SetXYPlaneCut(p_value);
}
