#pragma once

#include "view/GraphOperateCommand.h"

#include <QString>

#include <map>

// Swaps the side of the selected groups' parents that stays on the part,
// rebuilding their lead-in, weld joint and kerf offset for the new side.
// Point-replaced parents keep theirs.  Groups are found again by guid.
class CReverseOutSideCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CReverseOutSideCmd)

public:
    explicit CReverseOutSideCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return ReverseOutSideCmdId; }

private:
    void PutBack(const std::map<QString, bool> &p_sides);

    std::map<QString, bool> m_before;
    std::map<QString, bool> m_after;
};
