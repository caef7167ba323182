/*
 * Splits the clicked contour in two inside its group and keeps the group and sort states of before
 * and after. Activate only turns on point picking; OnClick does the split, and Undo, Redo and a
 * failed split go through Restore. A click that yields no contour, no two parts or no group
 * returns early with m_pending unchanged, so the command is not marked finished.
 */
#include "view/BreakContourCmd.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "view/Graph3DWidget.h"

CBreakContourCmd::CBreakContourCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Contour Break");
}

void CBreakContourCmd::Activate()
{
    PickPointsOnClick();
}

void CBreakContourCmd::OnClick(int, int)
{
    const std::shared_ptr<CTubeContour> contour = m_document->FindContourPtr(m_view->SelectedContour());
    if (!contour)
        return;
    m_sortBefore = m_document->SaveSortState();
    std::shared_ptr<CTubeContour> first;
    std::shared_ptr<CTubeContour> second;
    if (!BreakContour(contour, m_view->SelectedPoint(), first, second))
        return;
    m_group = m_document->FindGroup(contour->GroupID());
    if (!m_group)
        return;
    // Hidden while the old contour is still a child, before the split changes what the group
    // holds.
    m_group->Display(false);
    m_groupBefore = m_group->SaveState();
    try {
        SplitIntoGroup(contour, first, second);
    } catch (...) {
        // A half-done split would stay in the group out of reach of undo.
        Restore(m_groupBefore, m_sortBefore);
        throw;
    }
    m_groupAfter = m_group->SaveState();
    Refresh();
    // Taken after Refresh, once the contour list has been rebuilt with the two new parts.
    m_sortAfter = m_document->SaveSortState();
    m_pending = 0;
}

void CBreakContourCmd::SplitIntoGroup(const std::shared_ptr<CTubeContour> &p_contour,
                                      const std::shared_ptr<CTubeContour> &p_first,
                                      const std::shared_ptr<CTubeContour> &p_second)
{
    // The old contour goes last because its sort ID is the anchor for the new ones: with it at 4,
    // the first part is moved to 5 and the second to the place after the first. The group is also
    // not left empty in between.
    m_group->AddChild(p_first);
    m_group->MoveContourSortId(p_first, p_contour->SortID() + 1);
    m_group->AddChild(p_second);
    m_group->MoveContourSortId(p_second, p_first->SortID() + 1);
    m_group->RemoveContour(p_contour);
}

void CBreakContourCmd::Refresh()
{
    m_document->RebuildContourList();
    m_group->Display(false);
    m_group->Display(true);
    m_document->RefreshSortDisplay();
    Repaint();
}

void CBreakContourCmd::Restore(const ContourGroupState &p_group, const DocumentSortState &p_sort)
{
    m_group->Display(false);
    m_group->RestoreState(p_group);
    m_document->RestoreSortState(p_sort);
    Refresh();
}

void CBreakContourCmd::Undo()
{
    Restore(m_groupBefore, m_sortBefore);
}

void CBreakContourCmd::Redo()
{
    Restore(m_groupAfter, m_sortAfter);
}

std::shared_ptr<GraphOperateCommand> CBreakContourCmd::NextCommand()
{
    return std::make_shared<CBreakContourCmd>(m_view);
}
