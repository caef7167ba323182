#pragma once

#include <memory>
#include <vector>

class CGraph3DWidget;
class GraphOperateCommand;

// The undo history of the whole process, shared by every view: the finished
// editing commands, the last executed one at the current index and the
// undone ones after it.  At most MaxCommands are kept; the oldest goes first.
// GUI thread only.
class CCommandHistory
{
public:
    static constexpr int MaxCommands = 1000;

    static CCommandHistory *Instance();

    // Records a finished command; the idle command, the rulers and an empty
    // pointer are not recorded.  Drops the undone commands.
    void Push(std::shared_ptr<GraphOperateCommand> p_command);
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    void Clear();
    int Count() const { return int(m_entries.size()); }
    // The index of the last executed command; -1 when nothing can be undone.
    int Current() const { return m_current; }
    // The recorded command at the index (0 is the oldest); empty beyond.
    std::shared_ptr<GraphOperateCommand> Entry(int p_index) const
    {
        return p_index >= 0 && p_index < Count() ? m_entries[size_t(p_index)] : nullptr;
    }
    // Drops every command made in the view, which is going: no undo or redo
    // may reach a destroyed view.  The others keep their order.
    void DropCommandsOf(const CGraph3DWidget *p_view);

private:
    CCommandHistory();

    std::vector<std::shared_ptr<GraphOperateCommand>> m_entries;
    int m_current = -1;
};
