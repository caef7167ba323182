/*
 * The side flag of each selected group's parent is toggled and kept as read before and after. Undo
 * and Redo set the kept flags through PutBack rather than toggling again, so a parent that refused
 * the toggle is not flipped by them.
 */
#include "view/ReverseOutSideCmd.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

CReverseOutSideCmd::CReverseOutSideCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Reverse In/Out");
}

void CReverseOutSideCmd::Activate()
{
    SelectContoursOnClick();
    for (const auto &group : m_view->SelectedContourGroups()) {
        if (!group || !group->GetParent())
            continue;
        CTubeContour &parent = *group->GetParent();
        m_before[group->GetGuid()] = parent.IsOutSideReverse();
        // The toggle refuses a replaced contour and rebuilds the lead-in,
        // the weld joint or else the offset.
        parent.ToggleOutSideReverse();
        // Read back instead of negated: a refused toggle gives false and false, a normal one false
        // and true.
        m_after[group->GetGuid()] = parent.IsOutSideReverse();
    }
    RefreshSortDisplay();
    m_pending = 0;
}

void CReverseOutSideCmd::Undo()
{
    PutBack(m_before);
}

void CReverseOutSideCmd::Redo()
{
    PutBack(m_after);
}

void CReverseOutSideCmd::PutBack(const std::map<QString, bool> &p_sides)
{
    for (const auto &[guid, outsideReversed] : p_sides) {
        // The lookup gives null without a document or when the guid is not found, and the entry is
        // then skipped.
        const std::shared_ptr<CContourGroup> group = m_document ? m_document->FindGroup(guid) : nullptr;
        if (group && group->GetParent())
            group->GetParent()->SetOutSideReverse(outsideReversed);
    }
    RefreshSortDisplay();
}

std::shared_ptr<GraphOperateCommand> CReverseOutSideCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
