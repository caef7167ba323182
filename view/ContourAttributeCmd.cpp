/*
 * Gives attribute commands the view's selection, access to the tube length and an idle command to
 * follow them. SelectedContours asks the view on each call, so a command that needs the same
 * contours later must keep them itself.
 */
#include "view/ContourAttributeCmd.h"

#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

CContourAttributeCmd::CContourAttributeCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
}

std::shared_ptr<GraphOperateCommand> CContourAttributeCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}

std::vector<CTubeContour *> CContourAttributeCmd::SelectedContours() const
{
    return m_view->SelectedContours();
}

double CContourAttributeCmd::TubeLength() const
{
    return m_document->GetTubeCore().TubeLength();
}

void CContourAttributeCmd::SetTubeLength(double p_length) const
{
    m_document->GetTubeCore().SetTubeLength(p_length);
}

void CContourAttributeCmd::ShowTubeLength(double p_shown) const
{
    // Compared exactly: even a tiny difference makes the label anew.
    if (TubeLength() == p_shown)
        return;
    m_document->DisplayInfoLabel(false);
    m_document->DisplayInfoLabel(true);
}
