/*
 * Supplies the movement for the inherited command as a turn of m_value radians about the Y axis
 * through the origin.
 */
#include "view/BDirRotateCmd.h"

#include <gp.hxx>

CBDirRotateCmd::CBDirRotateCmd(CGraph3DWidget *p_view, double p_angle)
    : CYDirTranslateCmd(p_view, p_angle, tr("Contour B-Axis Rotate"))
{
}

gp_Trsf CBDirRotateCmd::Movement() const
{
    gp_Trsf rotation;
    rotation.SetRotation(gp::OY(), m_value);
    return rotation;
}
