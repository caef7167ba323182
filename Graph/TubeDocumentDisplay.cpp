// How a document shows itself in the 3D view.

#include "Graph/ContextRemoval.h"
#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/ColorNumber.h"
#include "geometry/ViewLabel.h"
#include "geometry/Wire2d.h"

#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <AIS_Trihedron.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Geom_Axis2Placement.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <QFileInfo>
#include <QObject>
#include <gp.hxx>

#include <algorithm>
#include <cmath>

namespace {

constexpr int WireColor = 133;
constexpr int SectionColor = 412;
constexpr int TravelLineColor = 510;
constexpr int ChamferLabelColor = 510;
constexpr int LabelColor = 516;
constexpr int WireframeBodyColor = 516;
constexpr double LabelHeight = 16.0;
// A gap between two cuts up to this length gets no travel line.
constexpr double SameTravelPoint = 1e-4;
// The section outline lies just before the tube's start, not inside it.
constexpr double SectionOutlineShift = -10.0;
// The body's faces are meshed to a chord of this share of the section's
// size (0.05 mm on a 50 mm tube), and never finer than the smallest chord.
constexpr double BodyChordPerSectionSize = 1e-3;
// Takes effect for sections smaller than 1: a size of 0.5 would give 0.0005 and is raised to
// 0.001.
constexpr double SmallestBodyChord = 1e-3;

// The view's deviation (1e-4 of the size, 0.1 degree) keeps the contours'
// lines true to the millimetre the operator measures; meshing the body's
// faces with it ran for minutes into gigabytes on a round tube with an
// oblique end.  The body is only looked at, so its faces take the library's
// own deviation angle and a chord bound from the section's size, which
// meshes any part in a fraction of a second; the mesh also travels in a
// saved file's shape set, which stays small this way.
void BoundBodyMesh(const opencascade::handle<AIS_Shape> &p_body, const TopoDS_Shape &p_shape)
{
    // The false makes the box come from the geometry and not from a mesh the shape may already
    // carry, so the chord doesn't depend on earlier meshing. A shape without geometry leaves the
    // box void, and the size stays 0.
    Bnd_Box box;
    BRepBndLib::Add(p_shape, box, false);
    double sectionSize = 0.0;
    if (!box.IsVoid()) {
        double xMin, yMin, zMin, xMax, yMax, zMax;
        box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
        // The tube's axis is Y; a flat part lies in the XY plane.
        sectionSize = std::max(xMax - xMin, zMax - zMin);
        // Reached when the shape has no extent in X or Z; its length then stands in, so the chord
        // still follows the part's size.
        if (sectionSize <= 0.0)
            sectionSize = yMax - yMin;
    }
    // A fresh drawer is linked to no other drawer, so it answers with the library's built-in angle
    // and not with one set for the view.
    const opencascade::handle<Prs3d_Drawer> libraryDefaults = new Prs3d_Drawer();
    const opencascade::handle<Prs3d_Drawer> &drawer = p_body->Attributes();
    // With the absolute type the chord below is used as a length as it stands; with the relative
    // type it would be ignored in favour of a coefficient scaled by the shape's size.
    drawer->SetTypeOfDeflection(Aspect_TOD_ABSOLUTE);
    // A size of 200 gives a chord of 0.2; size 0, from a void box, falls back to the smallest
    // chord, so the chord is never zero.
    drawer->SetMaximalChordialDeviation(std::max(SmallestBodyChord, sectionSize * BodyChordPerSectionSize));
    drawer->SetDeviationAngle(libraryDefaults->DeviationAngle());
}

} // namespace

// Uses the context without a test, so a caller must have returned already when it is null. The
// false leaves the redraw to whoever started the change.
void CTubeDocument::Show(const opencascade::handle<AIS_InteractiveObject> &p_object) const
{
    m_context->Display(p_object, false);
}

void CTubeDocument::SetFlag(int p_flag, bool p_on)
{
    // From 0x200, switching 0x80 on gives 0x280 and switching it off again gives 0x200; the other
    // bits keep their state. Only the document's own flags change here, not the copies in the
    // contours that start points and arrows are tested against.
    m_displayFlags = p_on ? (m_displayFlags | p_flag) : (m_displayFlags & ~p_flag);
}

// The flag is stored even without a context, so a later DisplayAll(true) shows the body once there
// is one.
void CTubeDocument::ShowTubeShaded(bool p_show)
{
    SetFlag(ShowShadedBody, p_show);
    DisplayTubeShaded(p_show);
}

void CTubeDocument::ShowTubeWireframe(bool p_show)
{
    SetFlag(ShowWireframeBody, p_show);
    DisplayTubeWireframe(p_show);
}

void CTubeDocument::ShowContours(bool p_show)
{
    SetFlag(ShowContourFlag, p_show);
    DisplayContours(p_show);
}

void CTubeDocument::DisplayAll(bool p_show)
{
    if (m_context.IsNull())
        return;
    // Contours and both body forms are tested against their flags here, because their Display
    // methods don't look at them. The calls that pass p_show alone leave any flag test to the
    // method called. Hiding passes false to all of them, whatever the flags say.
    DisplayContours(p_show && IsContoursShown());
    DisplayTubeWireframe(p_show && IsTubeWireframe());
    DisplayInfoLabel(p_show);
    DisplayChamferLabel(p_show);
    DisplaySectionOutline(p_show);
    DisplayTubeShaded(p_show && IsTubeShaded());
}

void CTubeDocument::DisplayContours(bool p_show)
{
    if (m_context.IsNull())
        return;
    for (const GroupPtr &group : GetContourGroups())
        group->Display(p_show);
    // Travel lines and sort numbers read the flat list, so showing them may rebuild and renumber
    // it. Each overlay still tests its own flag; the wires have none and simply follow the
    // contours.
    DisplayTravelLines(p_show);
    DisplaySortNumbers(p_show);
    DisplayDirectionArrows(p_show);
    DisplayStartPoints(p_show);
    DisplayWires(p_show);
}

void CTubeDocument::DisplayWires(bool p_show)
{
    if (m_context.IsNull())
        return;
    if (!p_show) {
        RemoveAllFromContext(m_context, m_wirePrs);
        return;
    }
    for (const PathSegment &wire : m_wires) {
        opencascade::handle<AIS_Shape> shape = new AIS_Shape(wire.Edge());
        shape->SetColor(ColorFromNumber(WireColor));
        Show(shape);
        // Appended without a look at what the list holds: showing twice without hiding between
        // would put every wire in the view twice.
        m_wirePrs.push_back(shape);
    }
}

void CTubeDocument::DisplayTravelLines(bool p_show)
{
    if (m_context.IsNull())
        return;
    // A cleared flag counts as hiding, so a call with true also takes away lines that are no
    // longer wanted.
    if (!p_show || !(m_displayFlags & ShowTravelLines)) {
        RemoveAllFromContext(m_context, m_travelLines);
        return;
    }
    const std::vector<ContourPtr> contours = GetProcessContours();
    if (contours.size() < 2)
        return;
    // Each line runs from the end of one cut to the start of the next, so three contours give at
    // most two lines: end of 1 to start of 2, end of 2 to start of 3.
    gp_Pnt from = contours.front()->CutEndPoint();
    for (size_t i = 1; i < contours.size(); ++i) {
        const gp_Pnt to = contours[i]->CutStartPoint();
        // Besides being invisible, a line between coincident points can't be built: MakeEdge fails
        // and Edge() would throw.
        if (from.Distance(to) > SameTravelPoint) {
            opencascade::handle<AIS_Shape> line =
                new AIS_Shape(BRepBuilderAPI_MakeEdge(from, to).Edge());
            line->SetColor(ColorFromNumber(TravelLineColor));
            line->Attributes()->WireAspect()->SetTypeOfLine(Aspect_TOL_DOTDASH);
            Show(line);
            m_travelLines.push_back(line);
        }
        // Moves on even when no line was drawn, so the next line starts at the contour just
        // passed.
        from = contours[i]->CutEndPoint();
    }
}

void CTubeDocument::DisplaySortNumbers(bool p_show)
{
    if (m_context.IsNull())
        return;
    if (!p_show || !(m_displayFlags & ShowSortNumbers)) {
        RemoveAllFromContext(m_context, m_sortNumberLabels);
        return;
    }
    // The numbers are counted along the process list and not read from the contours, so they run
    // from 1 without gaps.
    int number = 0;
    for (const ContourPtr &contour : GetProcessContours()) {
        opencascade::handle<AIS_TextLabel> label =
            MakeViewLabel(QStringLiteral("%1").arg(++number), LabelColor, LabelHeight);
        // Set off from the start point so that the text doesn't sit on it: a start at (10, 0, 25)
        // puts the label at (11, 1, 26).
        label->SetPosition(contour->CutStartPoint().Translated(gp_Vec(1, 1, 1)));
        Show(label);
        m_sortNumberLabels.push_back(label);
    }
}

void CTubeDocument::DisplayStartPoints(bool p_show)
{
    if (m_context.IsNull())
        return;
    // The markers belong to the contours, not to a list in the document. All contours are visited,
    // not just those to be processed, so that one switched off since the last call loses its
    // marker.
    for (const ContourPtr &contour : GetAllContours()) {
        if (contour->Context().IsNull())
            continue;
        // The flag tested is the contour's own copy, not the document's. If any condition fails
        // the marker is erased, even when p_show is true.
        if (p_show && contour->IsEnableManu() && (contour->GetDisplayFlags() & ShowStartPoints) &&
            !contour->IsReplacedByPoint())
            contour->RefreshStartPoint();
        else
            contour->EraseStartPoint();
    }
}

void CTubeDocument::DisplayDirectionArrows(bool p_show)
{
    if (m_context.IsNull())
        return;
    for (const ContourPtr &contour : GetAllContours()) {
        if (contour->Context().IsNull())
            continue;
        // The same conditions as for start points, with the arrows' flag: a contour that fails one
        // of them loses its arrows.
        if (p_show && contour->IsEnableManu() &&
            (contour->GetDisplayFlags() & ShowDirectionArrows) && !contour->IsReplacedByPoint())
            contour->RefreshDirectionArrows();
        else
            contour->EraseDirectionArrows();
    }
}

void CTubeDocument::DisplaySectionOutline(bool p_show)
{
    if (m_context.IsNull())
        return;
    if (!p_show || !(m_displayFlags & ShowSectionOutline)) {
        RemoveFromContext(m_context, m_sectionPrs);
        return;
    }
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0.0, SectionOutlineShift, 0.0));
    // Without copying, the shift is kept as a location on the shape and the geometry stays shared
    // with the section wire.
    const TopoDS_Shape outline =
        BRepBuilderAPI_Transform(m_tube.Wire2d().ToSectionWire(), shift, false).Shape();
    m_sectionPrs = new AIS_Shape(outline);
    m_sectionPrs->SetColor(ColorFromNumber(SectionColor));
    Show(m_sectionPrs);
}

void CTubeDocument::DisplayTubeShaded(bool p_show)
{
    if (m_context.IsNull())
        return;
    if (!p_show) {
        RemoveFromContext(m_context, m_shadedPrs);
        return;
    }
    // Replaces the handle without removing the old presentation, which must therefore have been
    // hidden before; afterwards the document could no longer reach it.
    m_shadedPrs = new AIS_Shape(m_tube.Shape());
    // Has to come before Show, since displaying meshes the faces with the settings found in the
    // drawer at that moment.
    BoundBodyMesh(m_shadedPrs, m_tube.Shape());
    if (m_shadedPrs->AcceptDisplayMode(AIS_Shaded))
        m_shadedPrs->SetDisplayMode(AIS_Shaded);
    m_shadedPrs->SetMaterial(Graphic3d_NameOfMaterial(8));
    Show(m_shadedPrs);
}

void CTubeDocument::DisplayTubeWireframe(bool p_show)
{
    if (m_context.IsNull())
        return;
    if (!p_show) {
        RemoveFromContext(m_context, m_wireframePrs);
        return;
    }
    m_wireframePrs = new AIS_Shape(m_tube.Shape());
    // Needed here too: this is a second presentation with a drawer of its own, which doesn't share
    // the shaded one's settings.
    BoundBodyMesh(m_wireframePrs, m_tube.Shape());
    m_wireframePrs->SetColor(ColorFromNumber(WireframeBodyColor));
    if (m_wireframePrs->AcceptDisplayMode(AIS_WireFrame))
        m_wireframePrs->SetDisplayMode(AIS_WireFrame);
    Show(m_wireframePrs);
}

void CTubeDocument::DisplayInfoLabel(bool p_show)
{
    if (m_context.IsNull())
        return;
    if (!p_show) {
        RemoveFromContext(m_context, m_fileNameLabel);
        RemoveFromContext(m_context, m_descriptionLabel);
        return;
    }
    // The two labels are independent; each is left out when its flag is off or its text is empty.
    if (m_displayFlags & ShowFileNameLabel) {
        // Keeps the last part of a path only: "jobs/frame.step" shows as "frame.step".
        const QString fileName = QFileInfo(m_tube.Name()).fileName();
        if (!fileName.isEmpty()) {
            m_fileNameLabel = MakeCornerLabel(fileName, LabelColor, LabelHeight, Aspect_TOTP_TOP,
                                              Graphic3d_Vec2i(0, 21), Graphic3d_HTA_CENTER);
            Show(m_fileNameLabel);
        }
    }
    if (m_displayFlags & ShowBodyLabel) {
        const QString description = m_tube.Description();
        if (!description.isEmpty()) {
            m_descriptionLabel =
                MakeCornerLabel(description, LabelColor, LabelHeight, Aspect_TOTP_RIGHT_UPPER,
                                Graphic3d_Vec2i(30, 21), Graphic3d_HTA_RIGHT);
            Show(m_descriptionLabel);
        }
    }
}

void CTubeDocument::DisplayChamferLabel(bool p_show)
{
    if (m_context.IsNull())
        return;
    // Records what was asked for, so it is true even when the chamfer is zero and no label is
    // made.
    m_chamferLabelShown = p_show;
    // Unlike the other labels, this one is removed first when showing too, so the method can be
    // called again after the chamfer changed without hiding it.
    RemoveFromContext(m_context, m_chamferLabel);
    if (!p_show)
        return;
    const double chamfer = m_tube.SquareChamfer();
    if (chamfer == 0.0)
        return;
    const QString text = QObject::tr("Square Tube Chamfer Set: %1").arg(chamfer);
    // One line below the description label.
    m_chamferLabel = MakeCornerLabel(text, ChamferLabelColor, LabelHeight, Aspect_TOTP_RIGHT_UPPER,
                                     Graphic3d_Vec2i(30, 43), Graphic3d_HTA_RIGHT);
    Show(m_chamferLabel);
}

// Has no display flag and isn't part of DisplayAll, so the caller switches it on and off
// separately.
void CTubeDocument::DisplayTrihedron(bool p_show)
{
    if (m_context.IsNull())
        return;
    if (!p_show) {
        RemoveFromContext(m_context, m_trihedron);
        return;
    }
    m_trihedron = new AIS_Trihedron(new Geom_Axis2Placement(gp::XOY()));
    Show(m_trihedron);
}

void CTubeDocument::RefreshSortDisplay()
{
    if (m_context.IsNull())
        return;
    // The old lines go first because showing only appends; with the flag off the next call merely
    // removes again.
    RemoveAllFromContext(m_context, m_travelLines);
    DisplayTravelLines(true);
    // Off, then on: the reverse order would leave no numbers in the view.
    DisplaySortNumbers(false);
    DisplaySortNumbers(true);
    // Only the markers and arrows whose contour changed are made anew.
    DisplayDirectionArrows(true);
    // No erase beforehand: each contour refreshes or drops its own marker.
    DisplayStartPoints(true);
    // Removed before showing, since showing overwrites the handle and the old outline would stay
    // in the view.
    RemoveFromContext(m_context, m_sectionPrs);
    DisplaySectionOutline(true);
    RemoveFromContext(m_context, m_fileNameLabel);
    RemoveFromContext(m_context, m_descriptionLabel);
    DisplayInfoLabel(true);
}

void CTubeDocument::RefreshNormalsDisplay(bool p_showNormals)
{
    for (const ContourPtr &contour : GetAllContours())
        contour->DisplayNormals(p_showNormals);
}

void CTubeDocument::ToggleNormalsDisplay()
{
    const std::vector<ContourPtr> contours = GetAllContours();
    // One contour with normals is enough to count as shown: if 1 of 10 has them, this call hides
    // that one and the next shows all 10.
    const bool shown = std::any_of(contours.begin(), contours.end(), [](const ContourPtr &c) {
        return !c->NormalPresentations().empty();
    });
    RefreshNormalsDisplay(!shown);
}

void CTubeDocument::DisplayVertexMarkers(bool p_show)
{
    for (const ContourPtr &contour : GetAllContours())
        contour->DisplayEdgeEnds(p_show);
}

opencascade::handle<AIS_Shape> CTubeDocument::GetSectionOutline() const
{
    // Null as long as no outline has been shown.
    return m_sectionPrs;
}
