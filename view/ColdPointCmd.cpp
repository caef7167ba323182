/*
 * Edits the cold points of one clicked contour and keeps its whole list from before and after. A
 * click may add a point or remove one; with whole lists, PutBack serves undo and redo alike
 * without knowing which it was.
 */
#include "view/ColdPointCmd.h"

#include "Graph/TubeContour.h"
#include "view/Graph3DWidget.h"

CColdPointCmd::CColdPointCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Add Cold Point");
}

void CColdPointCmd::Activate()
{
    PickPointsOnClick();
}

void CColdPointCmd::OnClick(int, int)
{
    m_contour = m_view->SelectedContour();
    // A click that finds no contour leaves m_pending as it was, so the command is not marked
    // finished.
    if (m_contour == nullptr)
        return;
    m_before = m_contour->GetColdPoints();
    m_contour->AddColdPoint(m_view->SelectedPoint());
    m_after = m_contour->GetColdPoints();
    Repaint();
    m_pending = 0;
}

void CColdPointCmd::Undo()
{
    PutBack(m_before);
}

void CColdPointCmd::Redo()
{
    PutBack(m_after);
}

void CColdPointCmd::PutBack(const std::vector<NaturaPosition> &p_points)
{
    m_contour->ClearColdPoints();
    m_contour->SetColdPoints(p_points);
    Repaint();
}

std::shared_ptr<GraphOperateCommand> CColdPointCmd::NextCommand()
{
    return std::make_shared<CColdPointCmd>(m_view);
}
