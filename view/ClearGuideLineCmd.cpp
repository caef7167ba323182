/*
 * Takes the lead lines off the selected contours after saving the state of each. Undo and Redo
 * work from the saved map, and all three end in RefreshSortDisplay.
 */
#include "view/ClearGuideLineCmd.h"

#include "Graph/TubeContour.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

CClearGuideLineCmd::CClearGuideLineCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Clear Lead Line");
}

void CClearGuideLineCmd::Activate()
{
    SelectContoursOnClick();
    for (CTubeContour *contour : m_view->SelectedContours()) {
        // Must come before RemoveGuideLine, since undo has no other source for the line. A contour
        // whose line is locked gets an entry as well.
        m_saved[contour] = SaveLeadLine(*contour);
        contour->RemoveGuideLine();
    }
    RefreshSortDisplay();
    m_pending = 0;
}

void CClearGuideLineCmd::Undo()
{
    for (const auto &[contour, state] : m_saved)
        RestoreLeadLine(*contour, state);
    RefreshSortDisplay();
}

void CClearGuideLineCmd::Redo()
{
    for (const auto &saved : m_saved)
        saved.first->RemoveGuideLine();
    RefreshSortDisplay();
}

std::shared_ptr<GraphOperateCommand> CClearGuideLineCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
