/*
 * Records one shared translation along Y for each selected contour and group, then calls Finish.
 */
#include "view/YDirTranslateCmd.h"

#include <gp_Vec.hxx>

CYDirTranslateCmd::CYDirTranslateCmd(CGraph3DWidget *p_view, double p_distance)
    : CYDirTranslateCmd(p_view, p_distance, tr("Contour Y-Axis Translate"))
{
}

CYDirTranslateCmd::CYDirTranslateCmd(CGraph3DWidget *p_view, double p_value, const QString &p_name)
    : CContourMoveCmd(p_view, p_value)
{
    m_name = p_name;
}

// Being virtual, it lets a derived command supply another transform, with its own name through the
// protected constructor, and still use Activate as it is.
gp_Trsf CYDirTranslateCmd::Movement() const
{
    gp_Trsf translation;
    translation.SetTranslation(gp_Vec(0.0, m_value, 0.0));
    return translation;
}

void CYDirTranslateCmd::Activate()
{
    if (!IsMove())
        return;
    TakeSelection();
    const gp_Trsf movement = Movement();
    for (CTubeContour *contour : m_selectedContours)
        m_contourMoves[contour] = movement;
    for (const auto &group : m_selectedGroups)
        m_groupMoves[group] = movement;
    Finish();
}
