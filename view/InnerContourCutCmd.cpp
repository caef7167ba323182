/*
 * Ties CContourValueCmd<bool> to a contour's inner-cut flag: the base takes the wanted value, and
 * Read and Write get and set the flag.
 */
#include "view/InnerContourCutCmd.h"

#include "Graph/TubeContour.h"

CInnerContourCutCmd::CInnerContourCutCmd(CGraph3DWidget *p_view, bool p_on)
    : CContourValueCmd(p_view, p_on)
{
    m_name = tr("Inner Contour Cut");
}

bool CInnerContourCutCmd::Read(const CTubeContour &p_contour) const
{
    return p_contour.IsInnerCut();
}

void CInnerContourCutCmd::Write(CTubeContour &p_contour, const bool &p_value)
{
    p_contour.SetInnerCut(p_value);
}
