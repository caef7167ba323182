/*
 * Sorts the document once and keeps the sort state from both sides of it. Undo and Redo both go
 * through Restore, which puts one of the two states back and refreshes the display.
 */
#include "view/AutoSortCmd.h"

#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

CAutoSortCmd::CAutoSortCmd(CGraph3DWidget *p_view, int p_sortMode)
    : GraphOperateCommand(p_view), m_sortMode(p_sortMode)
{
}

void CAutoSortCmd::Activate()
{
    m_before = m_document->SaveSortState();
    m_document->AutoSort(m_sortMode);
    // Recorded so that redo puts back this very result instead of running the sort again.
    m_after = m_document->SaveSortState();
    m_document->RefreshSortDisplay();
    Repaint();
    m_pending = 0;
}

void CAutoSortCmd::Restore(const DocumentSortState &p_state)
{
    m_document->RestoreSortState(p_state);
    m_document->RefreshSortDisplay();
    Repaint();
}

void CAutoSortCmd::Undo()
{
    Restore(m_before);
}

void CAutoSortCmd::Redo()
{
    Restore(m_after);
}

std::shared_ptr<GraphOperateCommand> CAutoSortCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
