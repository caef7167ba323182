/*
 * Supplies the base command with each contour's weld-joint state and the refresh that follows a
 * change.
 */
#include "view/WeldJointCmd.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

CWeldJointCmd::CWeldJointCmd(CGraph3DWidget *p_view, bool p_on)
    : CContourValueCmd(p_view, p_on)
{
    m_name = tr("Weld Joint");
}

bool CWeldJointCmd::Read(const CTubeContour &p_contour) const
{
    return p_contour.HasWeldJoint();
}

void CWeldJointCmd::Write(CTubeContour &p_contour, const bool &p_value)
{
    p_contour.UpdateWeldJoint(p_value);
}

void CWeldJointCmd::Refresh()
{
    // Lengths are brought up to date before the repaint, since the joint paths have changed.
    m_document->UpdateContoursLength();
    Repaint();
}
