#pragma once

#include "geometry/NaturaPosition.h"
#include "view/GraphOperateCommand.h"

#include <map>
#include <vector>

class CTubeContour;

// Clears the cooling points of every selected contour at once; undo gives each
// its list back.
class CClearColdPointCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CClearColdPointCmd)

public:
    explicit CClearColdPointCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return ClearColdPointCmdId; }

private:
    std::map<CTubeContour *, std::vector<NaturaPosition>> m_saved;
};
