/*
 * Toggles a node point where a contour is double-clicked, and shows by the cursor whether the
 * mouse is over one. The list of points is copied before and after the toggle, and Undo and Redo
 * put back one copy or the other.
 */
#include "view/NodePointCmd.h"

#include "Graph/TubeContour.h"
#include "view/Graph3DWidget.h"

#include <AIS_InteractiveContext.hxx>
#include <TopoDS_Edge.hxx>

namespace {

constexpr double NodeHoverRayLength = 1000000.0;

} // namespace

CNodePointCmd::CNodePointCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    m_name = tr("Set Node Point");
}

void CNodePointCmd::Activate()
{
    PickPointsOnClick();
}

void CNodePointCmd::OnDoubleClick(int, int)
{
    m_contour = m_view->SelectedContour();
    if (m_contour == nullptr)
        return;
    m_before = m_contour->GetNodePoints();
    m_contour->ToggleNodePoint(m_view->SelectedPoint());
    m_after = m_contour->GetNodePoints();
    RefreshSortDisplay();
    m_pending = 0;
}

void CNodePointCmd::OnRubberBand(int, int, int, int)
{
    // A drag changes the cursor and nothing else; no point is moved.
    m_view->setCursor(Qt::ClosedHandCursor);
}

void CNodePointCmd::OnMouseMove(int p_x, int p_y)
{
    if (m_view->SelectedContour() == nullptr)
        return;
    m_view->setCursor(IsOverNodePoint(p_x, p_y) ? Qt::OpenHandCursor : Qt::CrossCursor);
}

// Relies on OnMouseMove having checked that a contour is selected, since it is dereferenced
// without a test.
bool CNodePointCmd::IsOverNodePoint(int p_x, int p_y) const
{
    // Skips the ray search while the viewer reports nothing under the mouse.
    if (!m_view->Context()->HasDetected())
        return false;
    CurveParam under;
    gp_Pnt point;
    if (m_view->detechContourPoint(m_view->ComputeDetechRay(p_x, p_y, NodeHoverRayLength), under.index,
                                   under.parameter, point) == nullptr)
        return false;
    return m_view->SelectedContour()->FindNodePoint(under) != nullptr;
}

void CNodePointCmd::Undo()
{
    PutBack(m_before);
}

void CNodePointCmd::Redo()
{
    PutBack(m_after);
}

void CNodePointCmd::PutBack(const std::vector<NaturaPosition> &p_points)
{
    // Emptied first so that the saved list replaces the present points.
    m_contour->ClearNodePoints();
    m_contour->AddNodePoints(p_points);
    RefreshSortDisplay();
}

std::shared_ptr<GraphOperateCommand> CNodePointCmd::NextCommand()
{
    return std::make_shared<CNodePointCmd>(m_view);
}
