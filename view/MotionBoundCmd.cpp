/*
 * Puts a motion bound on the clicked contour and keeps the contour's bounds from before and after
 * the click. Activate turns on point picking, OnClick makes the change, and Undo and Redo swap one
 * whole list for the other through Restore. NextCommand passes the same four values to a fresh
 * command.
 */
#include "view/MotionBoundCmd.h"

#include "view/Graph3DWidget.h"

CMotionBoundCmd::CMotionBoundCmd(CGraph3DWidget *p_view, double p_length, double p_velocity,
                                 double p_acceleration, double p_jerk)
    : GraphOperateCommand(p_view), m_length(p_length), m_velocity(p_velocity), m_acceleration(p_acceleration),
      m_jerk(p_jerk)
{
    m_name = tr("Motion Bound");
}

void CMotionBoundCmd::Activate()
{
    m_view->setCursor(Qt::SplitHCursor);
    PickPointsOnClick();
}

void CMotionBoundCmd::OnClick(int, int)
{
    m_contour = m_view->SelectedContour();
    if (m_contour == nullptr)
        return;
    m_before = m_contour->GetMotionBounds();
    m_contour->AddMotionBound(m_view->SelectedPoint(), m_length, m_velocity, m_acceleration, m_jerk);
    // Recorded also when the contour refused the bound: before and after are one.
    m_after = m_contour->GetMotionBounds();
    Repaint();
    m_pending = 0;
}

// Needs the contour that OnClick stored, so a click must have hit one before an undo or redo.
void CMotionBoundCmd::Restore(const std::vector<ContourMotionBound> &p_bounds)
{
    m_contour->ClearMotionBounds();
    m_contour->SetMotionBounds(p_bounds);
    Repaint();
}

void CMotionBoundCmd::Undo()
{
    Restore(m_before);
}

void CMotionBoundCmd::Redo()
{
    Restore(m_after);
}

std::shared_ptr<GraphOperateCommand> CMotionBoundCmd::NextCommand()
{
    return std::make_shared<CMotionBoundCmd>(m_view, m_length, m_velocity, m_acceleration, m_jerk);
}
