/*
 * Undo and redo each restore a whole snapshot, so neither has to retrace the steps of the edit.
 */
#include "view/RegroupContourCmd.h"

#include "view/EmptyCmd.h"

void CRegroupContourCmd::Undo()
{
    m_before.Restore(*m_document, m_view);
}

void CRegroupContourCmd::Redo()
{
    m_after.Restore(*m_document, m_view);
}

std::shared_ptr<GraphOperateCommand> CRegroupContourCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
