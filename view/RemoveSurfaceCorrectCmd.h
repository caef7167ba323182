/*
 * Only the state before the removal is kept, because the state after it is the same one with the
 * flag cleared.
 */
#pragma once

#include "view/GraphOperateCommand.h"
#include "view/SurfaceCorrectState.h"

#include <map>

// Removes the surface-centre correction position of the selected contours.
class CRemoveSurfaceCorrectCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CRemoveSurfaceCorrectCmd)

public:
    explicit CRemoveSurfaceCorrectCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return RemoveSurfaceCorrectCmdId; }

private:
    // Works on the contours in m_before, which must be filled first.
    void RemoveAll();

    // Keyed by plain pointers, which do not keep the contours alive.
    std::map<CTubeContour *, SurfaceCorrectState> m_before;
};
