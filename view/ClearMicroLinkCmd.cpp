/*
 * Strips the micro links from the selected contours and finishes in Activate. The lists taken
 * there are the only record of the links: Undo writes them back, while Redo uses just the contours
 * in the map and clears them again.
 */
#include "view/ClearMicroLinkCmd.h"

#include "Graph/TubeContour.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

CClearMicroLinkCmd::CClearMicroLinkCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Clear Micro Link");
}

void CClearMicroLinkCmd::Activate()
{
    SelectContoursOnClick();
    for (CTubeContour *contour : m_view->SelectedContours()) {
        // Copied before the clear, which would otherwise leave an empty list to save.
        m_saved[contour] = contour->GetMicroLinks();
        contour->ClearMicroLinks();
    }
    Repaint();
    m_pending = 0;
}

void CClearMicroLinkCmd::Undo()
{
    for (const auto &[contour, links] : m_saved) {
        // Leftover links must not mix with the saved ones, so the list is emptied before it is
        // set.
        contour->ClearMicroLinks();
        contour->SetMicroLinks(links);
    }
    Repaint();
}

void CClearMicroLinkCmd::Redo()
{
    for (const auto &saved : m_saved)
        saved.first->ClearMicroLinks();
    Repaint();
}

std::shared_ptr<GraphOperateCommand> CClearMicroLinkCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
