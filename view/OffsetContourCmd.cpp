#include "view/OffsetContourCmd.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

COffsetContourCmd::COffsetContourCmd(CGraph3DWidget *p_view, double p_offset)
    : CContourValueCmd(p_view, KerfOffsetState{p_offset, CTubeEdgeList()})
{
    m_name = tr("Contour Offset");
}

KerfOffsetState COffsetContourCmd::Read(const CTubeContour &p_contour) const
{
    return {p_contour.GetOffset(), p_contour.OffsetEdgeList()};
}

void COffsetContourCmd::Apply(CTubeContour &p_contour)
{
    p_contour.SetOffset(m_value.offset);
}

void COffsetContourCmd::Write(CTubeContour &p_contour, const KerfOffsetState &p_value)
{
    p_contour.SetOffsetData(p_value.offset, p_value.path);
    if (p_contour.IsShown())
        p_contour.DisplayOffset(!p_contour.IsReplacedByPoint() && !p_value.path.IsEmpty());
}

void COffsetContourCmd::Refresh()
{
    m_document->UpdateContoursLength();
    Repaint();
}
