/*
 * Applies the correction point as soon as a contour is clicked and keeps the contour's state
 * before and after for Undo and Redo.
 */
#include "view/TubeSurfaceCorrectCmd.h"

#include "Graph/TubeContour.h"
#include "view/Graph3DWidget.h"

CTubeSurfaceCorrectCmd::CTubeSurfaceCorrectCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Set Surface-Center-Correction position");
}

void CTubeSurfaceCorrectCmd::Activate()
{
    PickPointsOnClick();
}

void CTubeSurfaceCorrectCmd::OnClick(int, int)
{
    m_contour = m_view->SelectedContour();
    if (m_contour == nullptr)
        return;
    // Has to be read before the point is set, or Undo would have nothing to go back to.
    m_before = SurfaceCorrectState::Of(*m_contour);
    m_contour->SetSurfaceCorrectPoint(m_view->SelectedPoint());
    m_after = SurfaceCorrectState::Of(*m_contour);
    Repaint();
    m_pending = 0;
}

// Relies on an earlier click that found a contour, as Redo does.
void CTubeSurfaceCorrectCmd::Undo()
{
    m_before.WriteInto(*m_contour);
    Repaint();
}

void CTubeSurfaceCorrectCmd::Redo()
{
    m_after.WriteInto(*m_contour);
    Repaint();
}

std::shared_ptr<GraphOperateCommand> CTubeSurfaceCorrectCmd::NextCommand()
{
    return std::make_shared<CTubeSurfaceCorrectCmd>(m_view);
}
