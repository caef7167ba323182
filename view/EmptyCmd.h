#pragma once

#include "view/GraphOperateCommand.h"

// The idle command, current whenever no tool is: it switches the view to
// contour selection with the arrow cursor and finishes the moment it becomes
// current, so that plain clicks only select.  Never recorded.
class CEmptyCmd : public GraphOperateCommand
{
public:
    explicit CEmptyCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void OnClick(int, int) override {}
    void OnMouseMove(int, int) override {}
    void Undo() override {}
    void Redo() override {}
    // The view's own idle command, one per view, so that no mouse move
    // allocates a command and no view activates another view's command.
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return EmptyCmdId; }

private:
    void BecomeIdle();
};
