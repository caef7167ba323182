#pragma once

#include "view/GraphOperateCommand.h"

#include <map>

class CTubeContour;

// Moves the selected contours to a process layer.  Contours on the last
// layer are not cut, so moving contours there (or back) redraws the travel
// lines and sort numbers of the cut order.
class CAttachLayerCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CAttachLayerCmd)

public:
    CAttachLayerCmd(CGraph3DWidget *p_view, int p_layer);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return AttachLayerCmdId; }

private:
    void RedrawCutOrderOfBackgroundLayer() const;

    int m_layer;
    std::map<CTubeContour *, int> m_saved;
};
