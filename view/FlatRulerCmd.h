#pragma once

#include "view/RulerCmd.h"

// The plane ruler of the trajectory-error test piece: as the 3D ruler, but
// every click counts, at its point on the view plane (z 0).
class CFlatRulerCmd : public CRulerCmd
{
public:
    explicit CFlatRulerCmd(CGraph3DWidget *p_view) : CRulerCmd(p_view) {}

    std::shared_ptr<GraphOperateCommand> NextCommand() override;

protected:
    bool TakePoint(gp_Pnt &p_point) const override;
};

std::shared_ptr<GraphOperateCommand> MakeFlatRulerCmd(CGraph3DWidget *p_view);
