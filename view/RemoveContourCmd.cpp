/*
 * Deletion goes group by group: Activate keeps the sort order and tube length, lets RemoveFrom
 * strip each selected group, then recomputes the length and keeps the new order. Undo and Redo do
 * not repeat the deletion; PutBack writes the kept group states, order and length back. Both paths
 * switch immediate redraw off while the groups change and end with one Repaint.
 */
#include "view/RemoveContourCmd.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

#include <V3d_View.hxx>

#include <algorithm>

CRemoveContourCmd::CRemoveContourCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Delete Line");
}

void CRemoveContourCmd::Activate()
{
    SelectContoursOnClick();
    m_view->setCursor(Qt::ArrowCursor);
    SetImmediateUpdate(false);
    // Kept before any group changes, since RemoveFrom alters what both values are taken from.
    m_sortBefore = m_document->SaveSortState();
    m_lengthBefore = m_document->GetTubeCore().TubeLength();
    // The selected contours by their group, so that each group finds its own
    // at once however many are selected.
    std::map<QString, std::vector<CTubeContour *>> selectedByGroup;
    for (CTubeContour *contour : m_view->SelectedContours())
        selectedByGroup[contour->GroupID()].push_back(contour);
    for (const auto &group : m_view->SelectedContourGroups()) {
        if (group)
            RemoveFrom(group, selectedByGroup[group->GetGuid()]);
    }
    m_lengthAfter = m_document->UpdateContoursLength();
    RefreshDocument();
    // Saved only after the list is rebuilt, so that Redo restores the order as it stands without
    // the deleted contours.
    m_sortAfter = m_document->SaveSortState();
    SetImmediateUpdate(true);
    m_view->ClearSelected();
    Repaint();
    m_pending = 0;
}

void CRemoveContourCmd::RemoveFrom(const std::shared_ptr<CContourGroup> &p_group,
                                   const std::vector<CTubeContour *> &p_selected)
{
    m_groupsBefore[p_group] = p_group->SaveState();
    // The group is hidden while it still holds every contour, and shown again below with what
    // remains.
    p_group->Display(false);
    // The group's own pointers: the document's flat list is rebuilt at every
    // look-up once a group has left it.
    for (const auto &contour : p_group->GetContours()) {
        if (std::find(p_selected.begin(), p_selected.end(), contour.get()) != p_selected.end())
            p_group->RemoveContour(contour);
    }
    const auto contours = p_group->GetContours();
    // none_of is also true for an empty list, so a group that lost all its contours leaves just
    // like one holding only a disabled parent. With one disabled and one enabled contour left, the
    // group stays.
    if (std::none_of(contours.begin(), contours.end(),
                     [](const std::shared_ptr<CTubeContour> &p_contour) { return p_contour->IsEnableManu(); })) {
        m_document->TakeGroup(p_group->GetGuid());
        // This pointer keeps the group alive outside the document, so that Undo can add the same
        // object again.
        m_removedGroups.push_back(p_group);
    }
    p_group->Display(true);
    m_groupsAfter[p_group] = p_group->SaveState();
}

void CRemoveContourCmd::Undo()
{
    PutBack(true);
}

void CRemoveContourCmd::Redo()
{
    PutBack(false);
}

void CRemoveContourCmd::PutBack(bool p_before)
{
    SetImmediateUpdate(false);
    // Membership comes first: the order and the contour list restored further down must meet the
    // same set of groups they were saved with.
    for (const auto &group : m_removedGroups) {
        if (p_before)
            m_document->AddGroup(group);
        else
            m_document->TakeGroup(group->GetGuid());
    }
    for (const auto &[group, state] : p_before ? m_groupsBefore : m_groupsAfter) {
        // Hiding before the state is swapped keeps contours that exist only in the old state from
        // staying on screen.
        group->Display(false);
        group->RestoreState(state);
        group->Display(true);
    }
    m_document->RestoreSortState(p_before ? m_sortBefore : m_sortAfter);
    m_document->GetTubeCore().SetTubeLength(p_before ? m_lengthBefore : m_lengthAfter);
    RefreshDocument();
    SetImmediateUpdate(true);
    Repaint();
}

void CRemoveContourCmd::RefreshDocument()
{
    m_document->RebuildContourList();
    m_document->RefreshSortDisplay();
}

void CRemoveContourCmd::SetImmediateUpdate(bool p_on) const
{
    m_view->View()->SetImmediateUpdate(p_on);
}

std::shared_ptr<GraphOperateCommand> CRemoveContourCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
