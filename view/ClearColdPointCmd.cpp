/*
 * Empties the cold point lists of the selected contours, keeping a copy of each list by contour.
 * Undo and Redo walk that map, so a later change of selection does not matter; with nothing
 * selected it is empty and they only repaint.
 */
#include "view/ClearColdPointCmd.h"

#include "Graph/TubeContour.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

CClearColdPointCmd::CClearColdPointCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Clear Cold Point");
}

void CClearColdPointCmd::Activate()
{
    SelectContoursOnClick();
    for (CTubeContour *contour : m_view->SelectedContours()) {
        m_saved[contour] = contour->GetColdPoints();
        contour->ClearColdPoints();
    }
    Repaint();
    m_pending = 0;
}

void CClearColdPointCmd::Undo()
{
    for (const auto &[contour, points] : m_saved) {
        // Emptied first, so that the contour ends with exactly the saved list.
        contour->ClearColdPoints();
        contour->SetColdPoints(points);
    }
    Repaint();
}

void CClearColdPointCmd::Redo()
{
    for (const auto &saved : m_saved)
        saved.first->ClearColdPoints();
    Repaint();
}

std::shared_ptr<GraphOperateCommand> CClearColdPointCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
