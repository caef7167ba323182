#pragma once

#include "geometry/NaturaRange.h"
#include "view/GraphOperateCommand.h"

#include <map>
#include <vector>

class CTubeContour;

// Clears the micro-links of every selected contour at once; undo gives each
// its list back.
class CClearMicroLinkCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CClearMicroLinkCmd)

public:
    explicit CClearMicroLinkCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return ClearMicroLinkCmdId; }

private:
    std::map<CTubeContour *, std::vector<NaturaRange>> m_saved;
};
