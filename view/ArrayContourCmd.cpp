/*
 * Copies contour groups along the tube as one undoable step. Activate records the sort state, tube
 * length and wires on both sides of the change and keeps the copies; Undo and Redo replay these
 * records and do not compute the array again. Immediate drawing is off during each of the three
 * and on again at the end.
 */
#include "view/ArrayContourCmd.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

#include <V3d_View.hxx>

CArrayContourCmd::CArrayContourCmd(CGraph3DWidget *p_view, int p_count, double p_spacing, bool p_selectedOnly)
    : GraphOperateCommand(p_view), m_count(p_count), m_spacing(p_spacing), m_selectedOnly(p_selectedOnly)
{
    m_name = tr("Graph Array");
}

void CArrayContourCmd::SetImmediateUpdate(bool p_on)
{
    // Many presentations come and go: the view draws once at the end.
    if (!m_view->View().IsNull())
        m_view->View()->SetImmediateUpdate(p_on);
}

void CArrayContourCmd::Activate()
{
    SetImmediateUpdate(false);
    const CTubeDocument::GroupList groups =
        m_selectedOnly ? m_view->SelectedContourGroups() : m_document->GetContourGroups();
    // Sort state, length and wires have to be read before ArrayGroups changes the document; Undo
    // has no other source for them.
    m_before = m_document->SaveSortState();
    m_lengthBefore = m_document->GetTubeCore().TubeLength();
    m_wiresBefore = m_document->GetWires();
    m_copies = m_document->ArrayGroups(groups, m_spacing, double(m_count));
    m_wiresAfter = m_document->GetWires();
    ShowWires(m_wiresAfter);
    for (const auto &copy : m_copies)
        copy->Display(true);
    m_document->DisplayInfoLabel(false);
    m_document->DisplayInfoLabel(true);
    m_lengthAfter = m_document->UpdateContoursLength();
    m_document->RefreshSortDisplay();
    SetImmediateUpdate(true);
    m_after = m_document->SaveSortState();
    m_pending = 0;
}

void CArrayContourCmd::ShowWires(const std::vector<PathSegment> &p_wires)
{
    // Equal counts are taken as no change, so an array that added no wires skips the redraw, also
    // in Undo and Redo, which compare the same two lists.
    if (m_wiresBefore.size() == m_wiresAfter.size())
        return;
    m_document->SetWires(p_wires);
    m_document->DisplayWires(false);
    m_document->DisplayWires(true);
}

void CArrayContourCmd::RefreshAfterChange(double p_length)
{
    m_document->GetTubeCore().SetTubeLength(p_length);
    m_document->RefreshSortDisplay();
}

void CArrayContourCmd::Undo()
{
    SetImmediateUpdate(false);
    // m_copies still holds the groups after they leave the document, so Redo can add the same
    // ones.
    for (const auto &copy : m_copies) {
        m_document->TakeGroup(copy->GetGuid());
        copy->Display(false);
    }
    m_document->RestoreSortState(m_before);
    ShowWires(m_wiresBefore);
    RefreshAfterChange(m_lengthBefore);
    SetImmediateUpdate(true);
    Repaint();
}

void CArrayContourCmd::Redo()
{
    SetImmediateUpdate(false);
    for (const auto &copy : m_copies) {
        m_document->AddGroup(copy);
        copy->Display(true);
    }
    // m_after was saved with the copies in the document, so they go back in before it is restored.
    m_document->RestoreSortState(m_after);
    ShowWires(m_wiresAfter);
    RefreshAfterChange(m_lengthAfter);
    SetImmediateUpdate(true);
    Repaint();
}

std::shared_ptr<GraphOperateCommand> CArrayContourCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
