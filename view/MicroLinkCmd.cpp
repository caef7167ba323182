/*
 * Changes a contour's micro-links at a clicked point and undoes this by whole snapshots of the
 * list taken before and after the click, so it need not know whether the click added or removed
 * one.
 */
#include "view/MicroLinkCmd.h"

#include "Graph/TubeContour.h"
#include "view/Graph3DWidget.h"

CMicroLinkCmd::CMicroLinkCmd(CGraph3DWidget *p_view, double p_length)
    : GraphOperateCommand(p_view), m_length(p_length)
{
    m_name = tr("Manual Micro Link");
}

void CMicroLinkCmd::Activate()
{
    PickPointsOnClick();
}

void CMicroLinkCmd::OnClick(int, int)
{
    m_contour = m_view->SelectedContour();
    // Without a contour the click changes nothing and leaves m_pending as it was.
    if (m_contour == nullptr)
        return;
    m_before = m_contour->GetMicroLinks();
    m_contour->AddMicroLink(m_view->SelectedPoint(), m_length);
    m_after = m_contour->GetMicroLinks();
    Repaint();
    m_pending = 0;
}

void CMicroLinkCmd::Undo()
{
    PutBack(m_before);
}

void CMicroLinkCmd::Redo()
{
    PutBack(m_after);
}

void CMicroLinkCmd::PutBack(const std::vector<NaturaRange> &p_links)
{
    m_contour->ClearMicroLinks();
    m_contour->SetMicroLinks(p_links);
    Repaint();
}

std::shared_ptr<GraphOperateCommand> CMicroLinkCmd::NextCommand()
{
    return std::make_shared<CMicroLinkCmd>(m_view, m_length);
}
