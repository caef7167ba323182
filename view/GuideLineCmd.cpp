/*
 * Applies one lead line to contours as soon as it is activated and records their former states in
 * m_saved, from which Undo and Redo work whatever is selected by then.
 */
#include "view/GuideLineCmd.h"

#include "Graph/TubeContour.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

CGuideLineCmd::CGuideLineCmd(CGraph3DWidget *p_view, int p_type, double p_length, double p_angle)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Auto Lead Line");
    m_leadLine.has = true;
    m_leadLine.type = p_type;
    m_leadLine.length = p_length;
    // fixedHeight keeps its default of false, so applying this state also asks the contour to drop
    // its fixed-height flag.
    m_leadLine.angle = p_angle;
}

void CGuideLineCmd::Activate()
{
    SelectContoursOnClick();
    if (!GetSysPara()->m_guideLineOnlySelected)
        m_view->SelectAll();
    for (CTubeContour *contour : m_view->SelectedContours()) {
        // Must precede the change, or Undo would bring back the new lead line.
        m_saved[contour] = SaveLeadLine(*contour);
        ApplyLeadLine(*contour, m_leadLine);
    }
    RefreshSortDisplay();
    m_pending = 0;
}

void CGuideLineCmd::Undo()
{
    for (const auto &[contour, state] : m_saved)
        RestoreLeadLine(*contour, state);
    RefreshSortDisplay();
}

void CGuideLineCmd::Redo()
{
    for (const auto &saved : m_saved)
        ApplyLeadLine(*saved.first, m_leadLine);
    RefreshSortDisplay();
}

std::shared_ptr<GraphOperateCommand> CGuideLineCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
