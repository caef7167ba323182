#include "view/OffsetContourCmd.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

COffsetContourCmd::COffsetContourCmd(CGraph3DWidget *p_view, double p_offset)
    : CContourValueCmd(p_view, p_offset)
{
    m_name = tr("Contour Offset");
}

double COffsetContourCmd::Read(const CTubeContour &p_contour) const
{
    return p_contour.GetOffset();
}

void COffsetContourCmd::Write(CTubeContour &p_contour, const double &p_value)
{
    p_contour.SetOffset(p_value);
}

void COffsetContourCmd::Refresh()
{
    m_document->UpdateContoursLength();
    Repaint();
}
