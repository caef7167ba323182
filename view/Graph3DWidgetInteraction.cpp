// The mouse side of the 3D view: camera moves, hover, picking a point on a
// contour, click and box selection, and the selection the commands read.

#include "view/Graph3DWidget.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "geometry/ColorNumber.h"
#include "view/GraphOperateCommand.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Point.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <Extrema_ExtCC.hxx>
#include <Extrema_POnCurv.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Prs3d_PointAspect.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Select3D_SensitiveEntity.hxx>
#include <TopoDS_Edge.hxx>
#include <V3d_View.hxx>

#include <QMouseEvent>
#include <QRubberBand>
#include <QStyle>
#include <QStyleFactory>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// An edge end within this many pixels of the cursor is taken as the pick.
constexpr double EndSnapPixels = 10.0;
// Farther from an end, a point of the edge within this many pixels.
constexpr double EdgePointPixels = 5.0;
// Pixel offset of the second corner handed to Zoom for one wheel event. The size of the wheel
// delta is not used, so a fast turn reported as one large delta zooms no farther than a small one.
constexpr int WheelZoomBox = 16;
constexpr int HoverMarkerColour = 510;
constexpr double HoverMarkerScale = 6.0;

// The contour presentation behind a selection owner, when it is one.
opencascade::handle<CTubeEdgeListInteractiveObject>
ContourPresentationOf(const opencascade::handle<SelectMgr_EntityOwner> &p_owner)
{
    if (p_owner.IsNull())
        return nullptr;
    return opencascade::handle<CTubeEdgeListInteractiveObject>::DownCast(p_owner->Selectable());
}

// The first edge owner of a contour presentation: selecting it selects the
// contour (the presentation has no owner for the whole of it).
opencascade::handle<SelectMgr_EntityOwner>
FirstOwnerOf(const opencascade::handle<CTubeEdgeListInteractiveObject> &p_presentation)
{
    // Only selection mode 0 is searched; the handle is null when that mode has not been computed
    // for the presentation.
    const opencascade::handle<SelectMgr_Selection> &selection = p_presentation->Selection(0);
    if (selection.IsNull())
        return nullptr;
    for (const opencascade::handle<SelectMgr_SensitiveEntity> &entity : selection->Entities()) {
        if (!entity.IsNull() && !entity->BaseSensitive().IsNull())
            return entity->BaseSensitive()->OwnerId();
    }
    return nullptr;
}

// Measured on the screen rather than in the model, so the snap limits keep the same reach at any
// zoom. A point that lands 3 pixels across and 4 down from the cursor is 5.0 away.
double PixelDistance(const opencascade::handle<V3d_View> &p_view, const gp_Pnt &p_point, int p_x, int p_y)
{
    Standard_Integer x = 0;
    Standard_Integer y = 0;
    p_view->Convert(p_point.X(), p_point.Y(), p_point.Z(), x, y);
    return std::hypot(double(x - p_x), double(y - p_y));
}

bool IsEnabled(const std::shared_ptr<CTubeContour> &p_contour)
{
    return p_contour && p_contour->IsEnableManu();
}

// The group-wide operations take only the contours enabled for processing.
void AddEnabledContours(const std::shared_ptr<CContourGroup> &p_group, std::set<CTubeContour *> &p_contours)
{
    // SyncSelection relies on this test, since SelectedContourGroups may hand it null entries. The
    // set takes raw pointers and owns none of the contours.
    if (!p_group)
        return;
    for (const auto &contour : p_group->GetContours()) {
        if (IsEnabled(contour))
            p_contours.insert(contour.get());
    }
}

} // namespace

int CGraph3DWidget::MouseFlags(Qt::MouseButtons p_buttons, Qt::KeyboardModifiers p_modifiers)
{
    // The left, right and middle buttons are bits 1, 2 and 4, far below the modifier bits, so one
    // int carries both: left with Alt gives 0x08000001.
    return int(p_buttons) | int(p_modifiers);
}

// ---- Qt events ----

void CGraph3DWidget::mousePressEvent(QMouseEvent *p_event)
{
    const int flags = MouseFlags(p_event->buttons(), p_event->modifiers());
    const int x = p_event->pos().x();
    const int y = p_event->pos().y();
    RunGuarded([&] {
        if (p_event->button() == Qt::LeftButton)
            OnLeftButtonDown(flags, x, y);
        else if (p_event->button() == Qt::MiddleButton)
            OnMiddleButtonDown(flags, x, y);
        else if (p_event->button() == Qt::RightButton)
            OnRightButtonDown(flags, x, y);
    });
    if (p_event->button() == Qt::LeftButton)
        emit SignalMouseLeftBtnDown();
}

void CGraph3DWidget::mouseReleaseEvent(QMouseEvent *p_event)
{
    // buttons() no longer holds the button that has just gone up, so it is added back and the
    // hooks see it as they do on a press.
    const int flags = MouseFlags(p_event->buttons() | p_event->button(), p_event->modifiers());
    const int x = p_event->pos().x();
    const int y = p_event->pos().y();
    RunGuarded([&] {
        if (p_event->button() == Qt::LeftButton)
            OnLeftButtonUp(flags, x, y);
        else if (p_event->button() == Qt::MiddleButton)
            OnMiddleButtonUp(flags, x, y);
        else if (p_event->button() == Qt::RightButton)
            OnRightButtonUp(flags, x, y);
    });
}

// Qt sends this event in place of the second press, so the stored press point is still that of the
// first press. The second release still follows and goes through OnLeftButtonUp.
void CGraph3DWidget::mouseDoubleClickEvent(QMouseEvent *p_event)
{
    if (p_event->button() != Qt::LeftButton)
        return;
    const int flags = MouseFlags(p_event->buttons(), p_event->modifiers());
    RunGuarded([&] { OnLeftButtonDblClick(flags, p_event->pos().x(), p_event->pos().y()); });
}

void CGraph3DWidget::mouseMoveEvent(QMouseEvent *p_event)
{
    const int flags = MouseFlags(p_event->buttons(), p_event->modifiers());
    RunGuarded([&] { OnMouseMove(flags, p_event->pos().x(), p_event->pos().y()); });
}

void CGraph3DWidget::wheelEvent(QWheelEvent *p_event)
{
    const int flags = MouseFlags(p_event->buttons(), p_event->modifiers());
    const QPoint position = p_event->position().toPoint();
    RunGuarded([&] { OnMouseWheel(flags, p_event->angleDelta().y(), position.x(), position.y()); });
}

// ---- hooks ----

void CGraph3DWidget::OnLeftButtonDown(int p_flags, int p_x, int p_y)
{
    // The press point stays put until the next press, to tell a click from a drag and to anchor
    // the box; the last point moves along with PanBy.
    m_pressX = m_lastX = p_x;
    m_pressY = m_lastY = p_y;
    // Alt with the left button stands in for the middle button. OnMouseMove and OnLeftButtonUp
    // test Alt too and must agree with this, or a camera drag would also select.
    if (p_flags & Qt::AltModifier)
        OnMiddleButtonDown(p_flags, p_x, p_y);
}

void CGraph3DWidget::OnMiddleButtonDown(int, int p_x, int p_y)
{
    m_pressX = m_lastX = p_x;
    m_pressY = m_lastY = p_y;
    // With rotation barred the mode stays as it was, so after a right-button press, which leaves
    // PanMode behind, a middle drag pans.
    if (m_rotateAllowed)
        m_viewMode = RotateMode;
    // Rotation, called from MoveCamera, turns the view relative to the point recorded here, so
    // this has to come first. The zero threshold leaves turning about the screen's own axis off.
    if (m_viewMode == RotateMode)
        m_view->StartRotation(p_x, p_y, 0.0);
}

void CGraph3DWidget::OnRightButtonDown(int, int p_x, int p_y)
{
    m_pressX = m_lastX = p_x;
    m_pressY = m_lastY = p_y;
    m_viewMode = PanMode;
}

void CGraph3DWidget::OnMouseWheel(int, int p_delta, int p_x, int p_y)
{
    if (p_delta > 0)
        m_view->Zoom(p_x, p_y, p_x + WheelZoomBox, p_y + WheelZoomBox);
    else
        m_view->Zoom(p_x, p_y, p_x - WheelZoomBox, p_y - WheelZoomBox);
}

void CGraph3DWidget::OnLeftButtonDblClick(int, int p_x, int p_y)
{
    if (m_rubberBand != nullptr)
        m_rubberBand->hide();
    // A second click that has drifted even one pixel from the first press is dropped.
    if (p_x == m_pressX && p_y == m_pressY)
        PickAndDoubleClick(p_x, p_y);
}

void CGraph3DWidget::OnLeftButtonUp(int p_flags, int p_x, int p_y)
{
    if (p_flags & Qt::AltModifier)
        return;
    if (m_rubberBand != nullptr)
        m_rubberBand->hide();
    // A release away from the press point ends a drag, not a click.
    if (p_x != m_pressX || p_y != m_pressY)
        return;
    // A Ctrl click toggles what is detected under the cursor. The command is not told of it, and
    // since PickAt is skipped the cursor position is stored here.
    if (p_flags & Qt::ControlModifier) {
        m_cursorX = p_x;
        m_cursorY = p_y;
        if (m_contourSelect) {
            m_context->SelectDetected(AIS_SelectionScheme_XOR);
            SyncSelection();
        }
        return;
    }
    PickAndClick(p_x, p_y);
}

void CGraph3DWidget::OnMiddleButtonUp(int, int, int) {}

void CGraph3DWidget::OnRightButtonUp(int, int, int) {}

void CGraph3DWidget::OnMouseMove(int p_flags, int p_x, int p_y)
{
    const bool alt = p_flags & Qt::AltModifier;
    const bool control = p_flags & Qt::ControlModifier;
    if ((p_flags & Qt::LeftButton) && !alt) {
        DragRubberBand(m_pressX, m_pressY, p_x, p_y);
        if (m_contourSelect) {
            // The corners are sorted because a drag may run in any direction. The Replace scheme
            // builds the selection anew on each move, so contours drop out again as the box
            // shrinks.
            m_context->SelectRectangle(Graphic3d_Vec2i(std::min(m_pressX, p_x), std::min(m_pressY, p_y)),
                                       Graphic3d_Vec2i(std::max(m_pressX, p_x), std::max(m_pressY, p_y)),
                                       m_view, AIS_SelectionScheme_Replace);
            SyncSelection();
        }
    }
    // Refreshes what the context has detected; HoverVertex, and PickAt at a later click, read that
    // result and do not detect anew.
    m_context->MoveTo(p_x, p_y, m_view, true);
    // Has to precede HoverVertex: detechContourPoint measures pixel distances from these fields,
    // not from the ray it is given.
    m_cursorX = p_x;
    m_cursorY = p_y;
    if (m_pointPicking)
        HoverVertex(p_x, p_y);
    if (!control && m_command) {
        m_command->OnMouseMove(p_x, p_y);
        FinishCommandIfDone();
    }
    if ((p_flags & Qt::MiddleButton) || ((p_flags & Qt::LeftButton) && alt))
        MoveCamera(p_x, p_y);
    if ((p_flags & Qt::RightButton) && m_viewMode == PanMode)
        PanBy(p_x, p_y);
}

void CGraph3DWidget::MoveCamera(int p_x, int p_y)
{
    if (m_viewMode == ZoomMode)
        m_view->Zoom(m_pressX, m_pressY, p_x, p_y);
    else if (m_viewMode == PanMode)
        PanBy(p_x, p_y);
    else if (m_viewMode == RotateMode)
        m_view->Rotation(p_x, p_y);
}

void CGraph3DWidget::PanBy(int p_x, int p_y)
{
    // Screen y grows downwards while the view's grows upwards, hence the swapped subtraction: from
    // (100, 100) to (110, 95) pans by 10 and 5. Storing the last point afterwards makes each call
    // pan by the new step alone.
    m_view->Pan(p_x - m_lastX, m_lastY - p_y, 1.0, true);
    m_lastX = p_x;
    m_lastY = p_y;
}

void CGraph3DWidget::DragRubberBand(int p_x1, int p_y1, int p_x2, int p_y2)
{
    if (m_rubberBand == nullptr) {
        m_rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
        // A widget does not own the style it is given: the band does, as its child.
        QStyle *style = QStyleFactory::create("windows");
        style->setParent(m_rubberBand);
        m_rubberBand->setStyle(style);
    }
    if (m_contourSelect) {
        const int left = std::min(p_x1, p_x2);
        const int top = std::min(p_y1, p_y2);
        // QRect counts both corners as inside, hence the minus 1: a drag from x = 10 to x = 30
        // gives corners 10 and 29, a width of 20.
        m_rubberBand->setGeometry(QRect(QPoint(left, top),
                                        QPoint(left + std::abs(p_x2 - p_x1) - 1, top + std::abs(p_y2 - p_y1) - 1)));
        m_rubberBand->show();
    }
    // The command gets the drag even when contour selection is off and no band is shown.
    if (m_command) {
        m_command->OnRubberBand(p_x1, p_y1, p_x2, p_y2);
        FinishCommandIfDone();
    }
}

// ---- picking ----

void CGraph3DWidget::PickAt(int p_x, int p_y)
{
    // Cleared first, so a click that hits nothing leaves no contour from an earlier pick. The edge
    // and parameter keep their old values and mean something only while this pointer is not null.
    m_pickedContour = nullptr;
    m_cursorX = p_x;
    m_cursorY = p_y;
    if (m_pointPicking) {
        Standard_Real x = 0, y = 0, z = 0, dx = 0, dy = 0, dz = 0;
        m_view->ConvertWithProj(p_x, p_y, x, y, z, dx, dy, dz);
        m_pickedViewPoint = gp_Pnt(x, y, z);
        if (m_context->HasDetected()) {
            int edge = -1;
            double u = 0.0;
            gp_Pnt point;
            CTubeContour *contour = detechContourPoint(ComputeDetechRay(p_x, p_y, 1e6), edge, u, point);
            if (contour != nullptr) {
                m_pickedContour = contour;
                m_pickedEdge = edge;
                m_pickedParameter = u;
                RemoveVertexMarker();
            }
        }
    }
    if (m_contourSelect) {
        m_context->SelectDetected(AIS_SelectionScheme_Replace);
        SyncSelection();
    }
}

void CGraph3DWidget::PickAndClick(int p_x, int p_y)
{
    // Pick and selection are brought up to date before the command hears of the click. m_command
    // is used without a null test, so a command must be set before the first click.
    PickAt(p_x, p_y);
    m_command->OnClick(p_x, p_y);
    m_command->LogPoint(p_x, p_y);
    FinishCommandIfDone();
}

void CGraph3DWidget::PickAndDoubleClick(int p_x, int p_y)
{
    PickAt(p_x, p_y);
    m_command->OnDoubleClick(p_x, p_y);
    m_command->LogPoint(p_x, p_y);
    FinishCommandIfDone();
}

// The line runs both ways from the view point, since a contour may lie before or behind it.
// p_rayLength must not be zero: the two ends would coincide and no edge could be built.
TopoDS_Edge CGraph3DWidget::ComputeDetechRay(int p_x, int p_y, double p_rayLength) const
{
    Standard_Real x = 0, y = 0, z = 0, dx = 0, dy = 0, dz = 0;
    m_view->ConvertWithProj(p_x, p_y, x, y, z, dx, dy, dz);
    const gp_Pnt point(x, y, z);
    const gp_Vec direction(dx, dy, dz);
    return BRepBuilderAPI_MakeEdge(point.Translated(-p_rayLength * direction),
                                   point.Translated(p_rayLength * direction))
        .Edge();
}

// Works on the context's detected owner and yields an end of its edge if one is near the cursor,
// otherwise a point where the edge passes the ray closely. On a miss it returns null and leaves
// the three output arguments untouched.
CTubeContour *CGraph3DWidget::detechContourPoint(const TopoDS_Edge &p_ray, int &p_edgeID, double &p_u,
                                                 gp_Pnt &p_point) const
{
    const opencascade::handle<SelectMgr_EntityOwner> &owner = m_context->DetectedOwner();
    const opencascade::handle<CTubeEdgeListInteractiveObject> presentation = ContourPresentationOf(owner);
    if (presentation.IsNull())
        return nullptr;
    // The owner's priority serves as the index of its edge in Edges(), so whatever builds the
    // owners has to keep the two in step.
    const int index = owner->Priority();
    if (index < 0 || index >= int(presentation->Edges().size()))
        return nullptr;
    const TopoDS_Edge &edge = presentation->Edges()[size_t(index)];
    const BRepAdaptor_Curve curve(edge);
    const double first = curve.FirstParameter();
    const double last = curve.LastParameter();
    const double toFirst = PixelDistance(m_view, curve.Value(first), m_cursorX, m_cursorY);
    const double toLast = PixelDistance(m_view, curve.Value(last), m_cursorX, m_cursorY);

    double u = 0.0;
    // The ends are tried first: with 12 pixels to the first end and 7 to the last, 7 is under 10
    // and u becomes the last parameter. On a tie the first end wins; at exactly 10 pixels there is
    // no snap.
    if (std::min(toFirst, toLast) < EndSnapPixels) {
        u = toFirst <= toLast ? first : last;
    } else {
        const BRepAdaptor_Curve ray(p_ray);
        Extrema_ExtCC extrema(ray, curve);
        // An edge parallel to the ray is seen end on and has no single nearest point, so it counts
        // as a miss.
        if (!extrema.IsDone() || extrema.IsParallel() || extrema.NbExt() < 1)
            return nullptr;
        // (parameter on the ray, parameter on the edge) of the near points.
        std::vector<std::pair<double, double>> near;
        // Extrema are numbered from 1, and a curved edge can have several. They are local extremes
        // of the distance, so each has to pass the pixel test by itself.
        for (int i = 1; i <= extrema.NbExt(); ++i) {
            Extrema_POnCurv onRay;
            Extrema_POnCurv onEdge;
            extrema.Points(i, onRay, onEdge);
            if (PixelDistance(m_view, onEdge.Value(), m_cursorX, m_cursorY) <= EdgePointPixels)
                near.emplace_back(onRay.Parameter(), onEdge.Parameter());
        }
        if (near.empty())
            return nullptr;
        // Pairs sort by ray parameter first, so the near point met first along the ray is taken:
        // of ray parameters 40 and 900, the edge parameter stored with 40 is used.
        std::sort(near.begin(), near.end());
        u = near.front().second;
    }
    p_edgeID = index;
    p_u = u;
    p_point = curve.Value(u);
    return presentation->Contour();
}

void CGraph3DWidget::HoverVertex(int p_x, int p_y)
{
    if (m_context->HasDetected()) {
        int edge = -1;
        double u = 0.0;
        gp_Pnt point;
        const CTubeContour *contour = detechContourPoint(ComputeDetechRay(p_x, p_y, 1e6), edge, u, point);
        if (contour != nullptr) {
            // Only an end snap shows the marker: the parameter is then the
            // edge's first or last one exactly.
            double first = 0.0;
            double last = 0.0;
            BRep_Tool::Range(contour->EdgesPresentation()->Edges()[size_t(edge)], first, last);
            if (u == first || u == last) {
                ShowVertexMarker(point);
                return;
            }
        }
    }
    // Reached when nothing is detected, when the search misses and when the point lies between the
    // ends, so no marker outlasts its snap.
    RemoveVertexMarker();
}

void CGraph3DWidget::ShowVertexMarker(const gp_Pnt &p_point)
{
    // Built once, at the origin, and afterwards moved only by its location, which is why the
    // translation equals the target point.
    if (m_hoverMarker.IsNull()) {
        m_hoverMarker = new AIS_Point(new Geom_CartesianPoint(gp_Pnt(0, 0, 0)));
        m_hoverMarker->SetMarker(Aspect_TOM_O);
        m_hoverMarker->SetColor(ColorFromNumber(HoverMarkerColour));
        m_hoverMarker->Attributes()->PointAspect()->SetScale(HoverMarkerScale);
    }
    gp_Trsf move;
    move.SetTranslation(gp_Vec(p_point.XYZ()));
    m_context->SetLocation(m_hoverMarker, TopLoc_Location(move));
    m_context->Display(m_hoverMarker, true);
    // The marker only shows the snap; it must never be picked itself.
    m_context->Deactivate(m_hoverMarker);
}

void CGraph3DWidget::RemoveVertexMarker()
{
    if (!m_hoverMarker.IsNull() && m_context->IsDisplayed(m_hoverMarker))
        m_context->Remove(m_hoverMarker, true);
}

// ---- selection ----

void CGraph3DWidget::SyncSelection()
{
    // Rebuilds the set from the context, widens it to whole groups when that mode is on, and
    // writes the result back so that the highlighted and the stored selection agree. Several
    // selected edges of one contour give one entry.
    m_selectedContours.clear();
    for (m_context->InitSelected(); m_context->MoreSelected(); m_context->NextSelected()) {
        const opencascade::handle<CTubeEdgeListInteractiveObject> presentation =
            ContourPresentationOf(m_context->SelectedOwner());
        if (!presentation.IsNull() && presentation->Contour() != nullptr)
            m_selectedContours.insert(presentation->Contour());
    }
    // SelectedContourGroups returns a new list, so adding to the set inside the loop does not
    // disturb it. Picking an enabled contour in a group of four with three enabled selects those
    // three.
    if (m_selectMode == WholeGroupSelect) {
        for (const auto &group : SelectedContourGroups())
            AddEnabledContours(group, m_selectedContours);
    }
    SelectContourSet(m_selectedContours);
}

void CGraph3DWidget::SelectContourSet(const std::set<CTubeContour *> &p_contours)
{
    // SyncSelection passes m_selectedContours itself, so the work is done on a copy that no change
    // to the member can reach.
    const std::set<CTubeContour *> contours = p_contours;
    m_context->ClearSelected(false);
    for (CTubeContour *contour : contours) {
        const opencascade::handle<CTubeEdgeListInteractiveObject> &presentation = contour->EdgesPresentation();
        // A contour that is not displayed is skipped in the context but remains in the set stored
        // at the end.
        if (presentation.IsNull() || !m_context->IsDisplayed(presentation))
            continue;
        const opencascade::handle<SelectMgr_EntityOwner> owner = FirstOwnerOf(presentation);
        // This call toggles, so it works as an add only because the selection was just cleared and
        // the set holds each contour once.
        if (!owner.IsNull())
            m_context->AddOrRemoveSelected(owner, false);
    }
    m_context->UpdateCurrentViewer();
    m_selectedContours = contours;
}

void CGraph3DWidget::ApplySelection(const std::set<CTubeContour *> &p_contours)
{
    // Reading the context back through SyncSelection first drops contours that could not be
    // selected there, then adds whole groups in group mode.
    SelectContourSet(p_contours);
    SyncSelection();
    m_context->HilightSelected(true);
}

void CGraph3DWidget::ForgetSelection(bool p_update)
{
    m_selectedContours.clear();
    m_pickedContour = nullptr;
    m_context->ClearSelected(p_update);
}

std::vector<CTubeContour *> CGraph3DWidget::SelectedContours() const
{
    // The order is that of the pointers in the set, not the order of clicking or of the document.
    return std::vector<CTubeContour *>(m_selectedContours.begin(), m_selectedContours.end());
}

std::vector<std::shared_ptr<CContourGroup>> CGraph3DWidget::SelectedContourGroups() const
{
    std::set<QString> guids;
    for (const CTubeContour *contour : m_selectedContours)
        guids.insert(contour->GroupID());
    std::vector<std::shared_ptr<CContourGroup>> groups;
    // A group is listed once however many of its contours are selected. Without a document the
    // entry is null, so callers have to test each one.
    for (const QString &guid : guids)
        groups.push_back(m_document ? m_document->FindGroup(guid) : nullptr);
    return groups;
}

void CGraph3DWidget::SelectAll()
{
    if (!m_document)
        return;
    std::set<CTubeContour *> contours;
    for (const auto &contour : m_document->GetContours()) {
        if (IsEnabled(contour))
            contours.insert(contour.get());
    }
    ApplySelection(contours);
}

void CGraph3DWidget::ReverseSelected()
{
    if (!m_document)
        return;
    SyncSelection();
    std::set<QString> selectedGroups;
    for (const CTubeContour *contour : m_selectedContours)
        selectedGroups.insert(contour->GroupID());
    std::set<CTubeContour *> contours;
    for (const auto &contour : m_document->GetContours()) {
        if (!IsEnabled(contour) || m_selectedContours.count(contour.get()) != 0)
            continue;
        // In group mode one selected contour marks its whole group as selected. With groups A and
        // B and a contour of A selected, only enabled contours of B are chosen.
        if (m_selectMode == WholeGroupSelect && selectedGroups.count(contour->GroupID()) != 0)
            continue;
        contours.insert(contour.get());
    }
    ApplySelection(contours);
}

void CGraph3DWidget::SelectGroups(const std::vector<std::shared_ptr<CContourGroup>> &p_groups)
{
    // Runs even for an empty list, so selecting no groups clears the selection and the pick.
    ForgetSelection(true);
    std::set<CTubeContour *> contours;
    for (const auto &group : p_groups)
        AddEnabledContours(group, contours);
    ApplySelection(contours);
}

void CGraph3DWidget::SelectGroups(const std::vector<QString> &p_guids)
{
    if (!m_document)
        return;
    std::vector<std::shared_ptr<CContourGroup>> groups;
    for (const QString &guid : p_guids) {
        std::shared_ptr<CContourGroup> group = m_document->FindGroup(guid);
        // One unknown GUID abandons the call before anything has changed; the present selection
        // stays.
        if (!group)
            return;
        groups.push_back(group);
    }
    SelectGroups(groups);
}

void CGraph3DWidget::SelectContours(const std::vector<CTubeContour *> &p_contours)
{
    if (p_contours.empty())
        return;
    // The given contours go in without the enabled test; only those added for their groups below
    // are filtered.
    std::set<CTubeContour *> contours(p_contours.begin(), p_contours.end());
    if (m_selectMode == WholeGroupSelect) {
        if (!m_document)
            return;
        for (const CTubeContour *given : p_contours) {
            const std::shared_ptr<CContourGroup> group = m_document->FindGroup(given->GroupID());
            if (!group)
                return;
            AddEnabledContours(group, contours);
        }
    }
    ApplySelection(contours);
}

void CGraph3DWidget::Select(const std::vector<CTubeContour *> &p_contours,
                            const std::vector<std::shared_ptr<CContourGroup>> &p_groups)
{
    // Only the list that fits the mode is read. An empty one clears the selection in group mode
    // and changes nothing otherwise.
    if (m_selectMode == WholeGroupSelect)
        SelectGroups(p_groups);
    else
        SelectContours(p_contours);
}

void CGraph3DWidget::SelectAllUnClosed()
{
    if (!m_document)
        return;
    std::set<CTubeContour *> contours;
    for (const auto &contour : m_document->GetContours()) {
        // Open contours are taken whether or not they are enabled. In group mode ApplySelection
        // then adds the enabled contours of their groups.
        if (contour && !contour->EdgeList().IsClosed())
            contours.insert(contour.get());
    }
    ApplySelection(contours);
}

void CGraph3DWidget::ClearSelected()
{
    ForgetSelection(true);
}

void CGraph3DWidget::SetContourGroupSelectMode(ContourGroupSelectMode p_mode)
{
    // Setting the mode already in force keeps the selection; a real change drops it, so no set
    // built under one mode is read under the other.
    if (p_mode == m_selectMode)
        return;
    ForgetSelection(true);
    m_selectMode = p_mode;
}
