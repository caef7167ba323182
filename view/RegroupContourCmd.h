#pragma once

#include "view/DocumentGroupsSnapshot.h"
#include "view/GraphOperateCommand.h"

// A command that gathers the document's contours into groups anew: it keeps
// the groups and the cut order of before and after its edit, which undo and
// redo put back.
class CRegroupContourCmd : public GraphOperateCommand
{
public:
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;

protected:
    using GraphOperateCommand::GraphOperateCommand;

    CDocumentGroupsSnapshot m_before;
    CDocumentGroupsSnapshot m_after;
};
