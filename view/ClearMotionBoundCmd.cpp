/*
 * Clears the motion bounds of the selected contours and keeps the former bounds by contour. Undo
 * and Redo touch exactly the contours in that map, whatever is selected by then.
 */
#include "view/ClearMotionBoundCmd.h"

#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

CClearMotionBoundCmd::CClearMotionBoundCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Clear Motion Bound");
}

void CClearMotionBoundCmd::Activate()
{
    SelectContoursOnClick();
    for (CTubeContour *contour : m_view->SelectedContours()) {
        // A contour without bounds is saved with an empty list, so undo leaves it without bounds
        // too.
        m_before[contour] = contour->GetMotionBounds();
        contour->ClearMotionBounds();
    }
    Repaint();
    m_pending = 0;
}

void CClearMotionBoundCmd::Undo()
{
    for (const auto &entry : m_before) {
        // Cleared first, so that only the saved bounds remain after the set.
        entry.first->ClearMotionBounds();
        entry.first->SetMotionBounds(entry.second);
    }
    Repaint();
}

void CClearMotionBoundCmd::Redo()
{
    for (const auto &entry : m_before)
        entry.first->ClearMotionBounds();
    Repaint();
}

std::shared_ptr<GraphOperateCommand> CClearMotionBoundCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
