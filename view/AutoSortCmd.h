#pragma once

#include "Graph/DocumentSortState.h"
#include "view/GraphOperateCommand.h"

// Orders the whole document automatically (the sort mode of
// CTubeDocument::AutoSort).  Leaves no console lines; finishes in Activate.
class CAutoSortCmd : public GraphOperateCommand
{
public:
    CAutoSortCmd(CGraph3DWidget *p_view, int p_sortMode);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return AutoSortCmdId; }

private:
    void Restore(const DocumentSortState &p_state);

    DocumentSortState m_before;
    DocumentSortState m_after;
    int m_sortMode;
};
