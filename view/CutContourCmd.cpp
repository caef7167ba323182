/*
 * Builds a closed cut contour across the tube at a plane, adds it to the document as a group and
 * sorts again. The plane is either given, and then cut during Activate, or comes from a click
 * after the section outline has followed the mouse; both ways end in CutAt. CutAt makes the group
 * around Y 0 and then shifts it to the plane's position, from a circle for a revolution tube and
 * from a sliced tube piece for other types. Sort states and tube lengths from both sides of the
 * cut serve undo and redo.
 */
#include "view/CutContourCmd.h"

#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/SortIdOrdering.h"
#include "Graph/TubeDocument.h"
#include "geometry/ColorNumber.h"
#include "geometry/SectionOutlines.h"
#include "geometry/TubeEdgeList.h"
#include "geometry/ViewLabel.h"
#include "import/TubeBuilder.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <Extrema_ExtPC.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <V3d_View.hxx>

#include <algorithm>
#include <cmath>

namespace {

constexpr int SectionPreviewColour = 27;
constexpr int PositionLabelColour = 516;
constexpr double PositionLabelHeight = 16.0;
constexpr int PositionLabelShift = 15;
constexpr double TubeRayLength = 1000000.0;
// A plane whose normal is this close to square to the tube axis runs along it.
constexpr double AlongAxisTolerance = 0.001;
constexpr double PieceMargin = 10.0;

// An imported model has no section of its own: a circle round it stands in.
CWire2d RoundSectionOf(const CTubeCore &p_tube)
{
    // The larger of the two extents across the tube sets the radius: 60 by 40 gives 30.
    return MakeCircleWire2d(std::max(p_tube.SizeZ(), p_tube.SizeX()) / 2.0);
}

CWire2d PreviewSectionOf(const CTubeCore &p_tube)
{
    return p_tube.Type() == RevolutionTube ? RoundSectionOf(p_tube) : p_tube.Wire2d();
}

} // namespace

double CutOffPieceHalfLength(double p_diagonal, double p_tilt)
{
    // The steeper the tilt, the further the slanted section reaches along the tube. A diagonal of
    // 50 and a tilt of 45 degrees give 60 / 1 + 10 = 70, while a square cut, tilt 0 or 180
    // degrees, gives about 10. Near 90 degrees the result grows without bound, which is why CutAt
    // turns such planes away first.
    return std::fabs((p_diagonal + PieceMargin) / std::tan(p_tilt + M_PI / 2.0)) + PieceMargin;
}

CCutContourCmd::CCutContourCmd(CGraph3DWidget *p_view, bool p_planeGiven, const gp_Ax1 &p_plane)
    : GraphOperateCommand(p_view), m_planeGiven(p_planeGiven), m_plane(p_plane)
{
    m_name = tr("Cut Contour Command");
}

CCutContourCmd::~CCutContourCmd()
{
    // A tool dropped before its click must not leave its outline and label in the view.
    RemovePreviews();
}

void CCutContourCmd::Activate()
{
    if (m_planeGiven) {
        CutAt(m_plane);
        return;
    }
    // Selection stays off while the tool follows the mouse; the CEmptyCmd from NextCommand turns
    // contour selection on again.
    m_view->EnableVertexSelect(false);
    m_view->EnableContourSelect(false);
    m_view->setCursor(Qt::SplitHCursor);
    ShowSectionPreview();
}

void CCutContourCmd::ShowSectionPreview()
{
    if (!m_document)
        return;
    m_sectionPreview = new AIS_Shape(PreviewSectionOf(m_document->GetTubeCore()).ToSectionWire());
    m_sectionPreview->SetColor(ColorFromNumber(SectionPreviewColour));
    m_view->Context()->Display(m_sectionPreview, true);
}

void CCutContourCmd::RemovePreviews()
{
    if (m_view == nullptr)
        return;
    if (!m_sectionPreview.IsNull()) {
        m_view->Context()->Remove(m_sectionPreview, true);
        m_sectionPreview.Nullify();
    }
    if (!m_positionLabel.IsNull()) {
        m_view->Context()->Remove(m_positionLabel, false);
        m_positionLabel.Nullify();
    }
}

void CCutContourCmd::OnClick(int p_x, int p_y)
{
    // With a given plane the cut was already made in Activate, so a click must not add a second
    // one.
    if (m_planeGiven)
        return;
    CutAt(gp_Ax1(gp_Pnt(0.0, TubePositionAt(p_x, p_y), 0.0), gp_Dir(0.0, -1.0, 0.0)));
}

void CCutContourCmd::OnMouseMove(int p_x, int p_y)
{
    // CutAt clears the outline, so mouse moves after the cut do nothing.
    if (m_planeGiven || m_sectionPreview.IsNull())
        return;
    const double position = TubePositionAt(p_x, p_y);
    gp_Trsf move;
    move.SetTranslation(gp_Vec(0.0, position, 0.0));
    // The location is measured from the outline's original place each time, so successive moves do
    // not add up.
    m_view->Context()->SetLocation(m_sectionPreview, TopLoc_Location(move));
    // A new label is made for each mouse move; without this the old ones would pile up in the
    // view.
    if (!m_positionLabel.IsNull())
        m_view->Context()->Remove(m_positionLabel, false);
    m_positionLabel = MakeViewLabel(QString("%1").arg(position, 0, 'g', 6), PositionLabelColour, PositionLabelHeight);
    Standard_Real x = 0, y = 0, z = 0, dx = 0, dy = 0, dz = 0;
    // Pixel rows count downwards, so this puts the label 15 pixels right of and above the pointer.
    // The projection direction is not needed.
    m_view->View()->ConvertWithProj(p_x + PositionLabelShift, p_y - PositionLabelShift, x, y, z, dx, dy, dz);
    m_positionLabel->SetPosition(gp_Pnt(x, y, z));
    m_view->Context()->Display(m_positionLabel, false);
    Repaint();
}

double CCutContourCmd::TubePositionAt(int p_x, int p_y) const
{
    return RayPointNearestTubeAxisOrigin(p_x, p_y).Y();
}

gp_Pnt CCutContourCmd::RayPointNearestTubeAxisOrigin(int p_x, int p_y) const
{
    const BRepAdaptor_Curve ray(m_view->ComputeDetechRay(p_x, p_y, TubeRayLength));
    const Extrema_ExtPC extrema(gp_Pnt(0, 0, 0), ray, 1e-10);
    gp_Pnt nearest(0, 0, 0);
    // With no extremum the origin is returned, so the position along the tube becomes 0.
    if (!extrema.IsDone() || extrema.NbExt() < 1)
        return nearest;
    double bestSquare = 2e100;
    // Extrema are numbered from 1, and one may be a farthest point, so the smallest distance is
    // searched for.
    for (int i = 1; i <= extrema.NbExt(); ++i) {
        if (extrema.SquareDistance(i) < bestSquare) {
            bestSquare = extrema.SquareDistance(i);
            nearest = extrema.Point(i).Value();
        }
    }
    return nearest;
}

void CCutContourCmd::CutAt(const gp_Ax1 &p_plane)
{
    // Sort state and length are taken before the group is added, so undo returns to a document
    // without it.
    m_sortBefore = m_document->SaveSortState();
    m_lengthBefore = m_document->GetTubeCore().TubeLength();
    RemovePreviews();
    const double tilt = p_plane.Direction().Angle(gp_Dir(0.0, 1.0, 0.0));
    // The tilt is the angle between the plane's normal and the Y axis. A normal within 0.001
    // radians of square to that axis makes no group, and m_cutGroup stays empty.
    if (std::fabs(M_PI / 2.0 - tilt) > AlongAxisTolerance)
        m_cutGroup = MakeCutGroup(p_plane, tilt);
    if (m_cutGroup) {
        gp_Trsf toPlane;
        toPlane.SetTranslation(gp_Vec(0.0, p_plane.Location().Y(), 0.0));
        m_cutGroup->Transform(toPlane);
        // Marked unsorted before it joins the document, so that AutoSort finds it a place among
        // the other groups.
        m_cutGroup->SetSortID(CContourGroup::UnsortedID());
        m_document->AddGroup(m_cutGroup);
        m_document->AutoSort(SortModeFromSettings());
        m_cutGroup->Display(true);
    }
    // Measured after the group has joined, so the length kept for redo takes in the cut contour.
    m_lengthAfter = m_document->UpdateContoursLength();
    m_document->RefreshSortDisplay();
    m_sortAfter = m_document->SaveSortState();
    m_pending = 0;
    m_view->setCursor(Qt::ArrowCursor);
    Repaint();
}

std::shared_ptr<CContourGroup> CCutContourCmd::MakeCutGroup(const gp_Ax1 &p_plane, double p_tilt)
{
    if (m_document->GetTubeCore().Type() == RevolutionTube)
        return MakeRoundCutGroup();
    return MakeSectionCutGroup(p_plane, p_tilt);
}

std::shared_ptr<CContourGroup> CCutContourCmd::MakeRoundCutGroup()
{
    CTubeEdgeList loose;
    const TopoDS_Wire circle = RoundSectionOf(m_document->GetTubeCore()).ToSectionWire();
    for (TopExp_Explorer edges(circle, TopAbs_EDGE); edges.More(); edges.Next()) {
        PathSegment segment;
        segment.SetEdge(TopoDS::Edge(edges.Current()));
        loose.Append(segment);
    }
    // Segment lengths are brought up to date before the edges are chained. The circle is expected
    // to give one chain, and the first is taken.
    loose.UpdateLengths();
    std::vector<CTubeEdgeList> chains;
    ChainEdges(loose, chains);
    if (chains.empty())
        return nullptr;
    auto group = std::make_shared<CContourGroup>(m_document.get(), chains.front());
    group->MarkCutOff();
    return group;
}

std::shared_ptr<CContourGroup> CCutContourCmd::MakeSectionCutGroup(const gp_Ax1 &p_plane, double p_tilt)
{
    const Bnd_Box box = m_document->GetContoursBox();
    const gp_XYZ low = box.CornerMin().XYZ();
    const gp_XYZ high = box.CornerMax().XYZ();
    // The tube runs along Y, so only the X and Z extents count: 30 by 40 gives a diagonal of 50.
    const double diagonal = std::hypot(high.X() - low.X(), high.Z() - low.Z());
    const double half = CutOffPieceHalfLength(diagonal, p_tilt);

    TubeBuilder builder;
    if (!builder.BuildSegment(m_document->GetTubeCore(), -half, half))
        return nullptr;
    // The plane's Y is left out because the piece reaches equally far to both sides of Y 0. For a
    // plane at Y 250 the cut is made at 0, and CutAt then moves the group by 250.
    const gp_Pnt onAxis(p_plane.Location().X(), 0.0, p_plane.Location().Z());
    builder.SetShape(CutShapeByPlane(builder.m_tubeCore.Shape(), onAxis, p_plane.Direction()));
    // The section must stay where the plane cut it.
    builder.m_alignToZero = false;
    CTubeDocument piece;
    builder.BuildDocument(&piece);
    // The ascending order settles which end comes first, and the first group is the one returned.
    piece.AutoSort(ContourSortRequest::AscendingY);
    const CTubeDocument::GroupList groups = piece.GetSortedContourGroups();
    // The piece's two ends: the cut section and the square far end.
    if (groups.size() != 2)
        return nullptr;
    // The piece goes with this function: the group's edges take their
    // section profiles from the part's tube from here on.
    groups.front()->SetDocument(m_document.get());
    return groups.front();
}

void CCutContourCmd::Undo()
{
    if (m_cutGroup) {
        // The group leaves before the sort state is restored, since that state was saved without
        // it.
        m_document->TakeGroup(m_cutGroup->GetGuid());
        m_cutGroup->Display(false);
    }
    m_document->RestoreSortState(m_sortBefore);
    RefreshAfterChange(m_lengthBefore);
}

void CCutContourCmd::Redo()
{
    // The group must be back in the document before the sort state that includes it is restored.
    if (m_cutGroup)
        m_document->AddGroup(m_cutGroup);
    m_document->RestoreSortState(m_sortAfter);
    if (m_cutGroup)
        m_cutGroup->Display(true);
    RefreshAfterChange(m_lengthAfter);
}

void CCutContourCmd::RefreshAfterChange(double p_tubeLength)
{
    // The kept length is written back as it was rather than measured from the contours again.
    m_document->GetTubeCore().SetTubeLength(p_tubeLength);
    m_document->RefreshSortDisplay();
    Repaint();
}

std::shared_ptr<GraphOperateCommand> CCutContourCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
