/*
 * Depending on the selection mode, this reverses single contours or group parents and records the
 * direction flag and start point around each reversal. Undo and Redo both go through PutBack,
 * which writes the recorded values instead of reversing again, so a reversal that had no effect is
 * not turned into one. Only the maps of the mode in use are filled; PutBack passes over the empty
 * ones.
 */
#include "view/ReverseContourCmd.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

namespace {

CReverseContourCmd::Direction DirectionOf(const CTubeContour &p_contour)
{
    return {p_contour.IsDirectionReverse(), p_contour.GetStartPoint()};
}

// The flag's setter redraws the arrows, the lead-in, the gap and an open
// contour's start marker.
void SetDirection(CTubeContour &p_contour, const CReverseContourCmd::Direction &p_direction)
{
    p_contour.SetDirectionReverse(p_direction.reversed);
    if (!p_contour.IsClosed())
        p_contour.SetStartPointPosition(p_direction.start);
}

} // namespace

CReverseContourCmd::CReverseContourCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Reverse Direction");
}

void CReverseContourCmd::Activate()
{
    SelectContoursOnClick();
    // In a mode other than these two no contour changes and all four maps stay empty.
    if (m_view->GetContourGroupSelectMode() == SingleContourSelect)
        ReverseContours();
    else if (m_view->GetContourGroupSelectMode() == WholeGroupSelect)
        ReverseGroupParents();
    if (m_document)
        m_document->RefreshSortDisplay();
    Repaint();
    m_pending = 0;
}

void CReverseContourCmd::ReverseContours()
{
    for (CTubeContour *contour : m_view->SelectedContours()) {
        m_contoursBefore[contour] = DirectionOf(*contour);
        // The operator picked this very contour: its lock gives way.
        const bool locked = contour->IsDirLock();
        contour->SetDirLock(false);
        contour->ReverseDirection();
        // The value read above is put back, so a locked contour ends up reversed and still locked.
        contour->SetDirLock(locked);
        m_contoursAfter[contour] = DirectionOf(*contour);
    }
}

void CReverseContourCmd::ReverseGroupParents()
{
    std::vector<std::shared_ptr<CContourGroup>> groups = m_view->SelectedContourGroups();
    // A selection list longer than the document's, say 4 entries for 3 groups, must repeat a group
    // or hold one from elsewhere. A parent met twice would be reversed twice and end as it began,
    // so the document's own list is used instead.
    if (m_document && groups.size() > m_document->GetContourGroups().size())
        groups = m_document->GetContourGroups();
    for (const auto &group : groups) {
        if (!group || !group->GetParent())
            continue;
        CTubeContour &parent = *group->GetParent();
        m_groupsBefore[group->GetGuid()] = DirectionOf(parent);
        // A disabled parent is recorded but not reversed; its two entries are equal and putting
        // either back changes nothing.
        if (parent.IsEnableManu())
            parent.ReverseDirection();
        m_groupsAfter[group->GetGuid()] = DirectionOf(parent);
    }
}

void CReverseContourCmd::Undo()
{
    PutBack(m_groupsBefore, m_contoursBefore);
}

void CReverseContourCmd::Redo()
{
    PutBack(m_groupsAfter, m_contoursAfter);
}

void CReverseContourCmd::PutBack(const std::map<QString, Direction> &p_groups,
                                 const std::map<CTubeContour *, Direction> &p_contours)
{
    for (const auto &[guid, direction] : p_groups) {
        // A guid that finds no group, or a missing document, gives null and the entry is skipped.
        const std::shared_ptr<CContourGroup> group = m_document ? m_document->FindGroup(guid) : nullptr;
        if (group && group->GetParent())
            SetDirection(*group->GetParent(), direction);
    }
    // These are reached by pointer, not looked up again, so the contours must still exist here.
    for (const auto &[contour, direction] : p_contours)
        SetDirection(*contour, direction);
    if (m_document)
        m_document->RefreshSortDisplay();
    Repaint();
}

std::shared_ptr<GraphOperateCommand> CReverseContourCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
