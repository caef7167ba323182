/*
 * Keeps finished commands in one list, with an index that divides the executed ones from the
 * undone ones. Push cuts off the undone tail before adding; Undo and Redo run a command and move
 * the index by one, leaving the list itself as it is.
 */
#include "view/CommandHistory.h"

#include "view/GraphOperateCommand.h"

CCommandHistory::CCommandHistory()
{
    // One more than the limit, because Push appends before it removes the oldest.
    m_entries.reserve(MaxCommands + 1);
}

CCommandHistory *CCommandHistory::Instance()
{
    static CCommandHistory history;
    return &history;
}

void CCommandHistory::Push(std::shared_ptr<GraphOperateCommand> p_command)
{
    if (!p_command || !p_command->ChangesDocument())
        return;
    // With five entries and m_current at 2, entries 3 and 4 go and the new command becomes entry
    // 3. At -1 the whole list is undone and is erased.
    m_entries.erase(m_entries.begin() + (m_current + 1), m_entries.end());
    m_entries.push_back(std::move(p_command));
    ++m_current;
    if (int(m_entries.size()) > MaxCommands) {
        // 1001 entries with m_current at 1000 become 1000 with m_current at 999, still the newest
        // command.
        m_entries.erase(m_entries.begin());
        if (m_current >= 0)
            --m_current;
    }
}

void CCommandHistory::Undo()
{
    if (m_current < 0)
        return;
    const std::shared_ptr<GraphOperateCommand> command = m_entries[m_current];
    command->Undo();
    command->LogUndo();
    --m_current;
}

void CCommandHistory::Redo()
{
    if (!CanRedo())
        return;
    ++m_current;
    const std::shared_ptr<GraphOperateCommand> command = m_entries[m_current];
    command->Redo();
    command->LogRedo();
}

bool CCommandHistory::CanUndo() const
{
    return !m_entries.empty() && m_current >= 0;
}

bool CCommandHistory::CanRedo() const
{
    return !m_entries.empty() && m_current + 1 < int(m_entries.size());
}

void CCommandHistory::Clear()
{
    m_current = -1;
    m_entries.clear();
}

void CCommandHistory::DropCommandsOf(const CGraph3DWidget *p_view)
{
    std::vector<std::shared_ptr<GraphOperateCommand>> kept;
    kept.reserve(m_entries.capacity());
    int current = -1;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        if (m_entries[i]->View() == p_view)
            continue;
        kept.push_back(m_entries[i]);
        // Ends at the last kept command that was executed. If entries 0 and 2 of four belong to
        // the view and m_current is 2, only entry 1 counts and the index becomes 0; with none left
        // it stays -1.
        if (i <= m_current)
            current = int(kept.size()) - 1;
    }
    m_entries.swap(kept);
    m_current = current;
}
