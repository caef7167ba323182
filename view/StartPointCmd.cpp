/*
 * A click moves the picked contour's start point, keeping the position before and after for Undo
 * and Redo to write back.
 */
#include "view/StartPointCmd.h"

#include "Graph/TubeContour.h"
#include "view/Graph3DWidget.h"

CStartPointCmd::CStartPointCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Set Start Point");
}

void CStartPointCmd::Activate()
{
    PickPointsOnClick();
}

void CStartPointCmd::OnClick(int p_x, int p_y)
{
    m_contour = m_view->SelectedContour();
    // Without a contour nothing is recorded and m_pending is left alone.
    if (m_contour == nullptr)
        return;
    m_before = m_contour->GetStartPoint();
    m_contour->SetStartPoint(m_view->SelectedPoint());
    // Read back from the contour, not from the click: after a refused position it equals m_before.
    m_after = m_contour->GetStartPoint();
    RefreshSortDisplay();
    m_pending = 0;
    Log(tr("Start Point(%1, %2)").arg(p_x).arg(p_y));
}

void CStartPointCmd::Undo()
{
    PutBack(m_before);
}

void CStartPointCmd::Redo()
{
    PutBack(m_after);
}

// Relies on m_contour being set by an earlier successful click.
void CStartPointCmd::PutBack(const NaturaPosition &p_start)
{
    // The plain setter redraws the start marker, the arrows, the gap and
    // the lead-in of a shown contour.
    m_contour->SetStartPointPosition(p_start);
    RefreshSortDisplay();
}

std::shared_ptr<GraphOperateCommand> CStartPointCmd::NextCommand()
{
    return std::make_shared<CStartPointCmd>(m_view);
}
