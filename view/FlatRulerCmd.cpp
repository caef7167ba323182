/*
 * Gives the flat ruler its points, the view's last picked plane point with Z set to 0, and its
 * successor, a fresh flat ruler on the same view.
 */
#include "view/FlatRulerCmd.h"

#include "view/Graph3DWidget.h"

std::shared_ptr<GraphOperateCommand> CFlatRulerCmd::NextCommand()
{
    return MakeFlatRulerCmd(m_rulerView);
}

bool CFlatRulerCmd::TakePoint(gp_Pnt &p_point) const
{
    const gp_Pnt onPlane = m_rulerView->SelectedPlanePoint();
    p_point = gp_Pnt(onPlane.X(), onPlane.Y(), 0.0);
    return true;
}

std::shared_ptr<GraphOperateCommand> MakeFlatRulerCmd(CGraph3DWidget *p_view)
{
    return std::make_shared<CFlatRulerCmd>(p_view);
}
