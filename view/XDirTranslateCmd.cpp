/*
 * Decides whether a contour can slide along the flat section face beneath it and records a
 * translation for each contour or group that can. CommonSectionCurve finds the one curve under the
 * cut path, FaceShiftTransform turns that face level to test flatness and range, and Activate
 * collects the results. Section points are 2D, and their second value is the model's Z.
 */
#include "view/XDirTranslateCmd.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Ax1.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>

namespace {

// A contour thinner than this across its face lies flat on it.
constexpr double FlatThickness = 0.001;

// The section curve that every edge of the path lies on; -1 when they lie
// on different curves or on none.
int CommonSectionCurve(const CTubeEdgeList &p_path, CSectionProfile &p_profile)
{
    // An empty path leaves this value, so the caller refuses it as having no common face.
    int common = -1;
    for (int i = 0; i < p_path.Count(); ++i) {
        PathSegment edge = p_path.Segment(i);
        edge.SetSectionProfile(&p_profile);
        if (edge.SectionIndex() < 0 || (i > 0 && edge.SectionIndex() != common))
            return -1;
        common = edge.SectionIndex();
    }
    return common;
}

bool Within(double p_value, double p_low, double p_high)
{
    return p_low <= p_value && p_value <= p_high;
}

} // namespace

// Writes p_shift only when it returns true; after a refusal the caller's variable still holds its
// earlier value.
bool FaceShiftTransform(const CTubeContour &p_contour, double p_distance, gp_Trsf &p_shift)
{
    CTubeDocument *document = p_contour.Document();
    if (document == nullptr)
        return false;
    CTubeEdgeList path = p_contour.CutSourceEdges();
    CSectionProfile &profile = document->GetTubeCore().OuterProfile();
    const int index = CommonSectionCurve(path, profile);
    const CWire2d &section = profile.Wire2d();
    if (index < 0 || index >= section.CurveCount())
        return false;
    const Geom2dAdaptor_Curve curve(section.curves[size_t(index)]);
    if (curve.GetType() != GeomAbs_Line)
        return false;
    const gp_Pnt2d start = curve.Value(curve.FirstParameter());
    gp_Pnt2d end = curve.Value(curve.LastParameter());
    const gp_Vec2d along(start, end);
    if (along.Magnitude() <= 0.0)
        return false;

    // Turn the face level with the section's X direction, running along +X.
    const double angle = along.Angle(gp_Vec2d(1.0, 0.0));
    end.Rotate(start, angle);
    // The sign flips because a positive turn about +Y carries Z towards X, while a positive turn
    // in the section carries X towards Z. A face running straight up as (0, 5) has an angle of -90
    // degrees, and turning the path by +90 about Y lays it along (5, 0).
    gp_Trsf level;
    level.SetRotation(gp_Ax1(gp_Pnt(start.X(), 0.0, start.Y()), gp_Dir(0.0, 1.0, 0.0)), -angle);
    path.Transform(level);
    const Bnd_Box box = path.BoundingBox();
    if (box.IsVoid())
        return false;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    // With the face level, the box's Z extent is the path's thickness across the face.
    if (z1 - z0 >= FlatThickness)
        return false;
    // The path must lie within the face both before and after the move. On a face from 0 to 100, a
    // path from 20 to 40 may move by 50, to 70 and 90, but not by 70, which would end at 110.
    const double low = std::min(start.X(), end.X());
    const double high = std::max(start.X(), end.X());
    if (!Within(x0, low, high) || !Within(x1, low, high) || !Within(x0 + p_distance, low, high) ||
        !Within(x1 + p_distance, low, high))
        return false;
    // Uses the face's original direction, not the levelled one, so a positive distance runs from
    // the curve's start to its end.
    const gp_Vec direction = gp_Vec(along.X(), 0.0, along.Y()).Normalized();
    p_shift.SetTranslation(p_distance * direction);
    return true;
}

CXDirTranslateCmd::CXDirTranslateCmd(CGraph3DWidget *p_view, double p_distance)
    : CContourMoveCmd(p_view, p_distance)
{
    m_name = tr("Contour X-Axis Translate");
}

void CXDirTranslateCmd::Activate()
{
    if (!IsMove())
        return;
    TakeSelection();
    gp_Trsf shift;
    for (CTubeContour *contour : m_selectedContours) {
        if (FaceShiftTransform(*contour, m_value, shift))
            m_contourMoves[contour] = shift;
    }
    for (const auto &group : m_selectedGroups) {
        const auto contours = group->GetContours();
        // The test for an empty group is needed because all_of is true for an empty range, and the
        // group would then take a shift left over from an earlier contour.
        const bool movable = !contours.empty() && std::all_of(contours.begin(), contours.end(), [&](const auto &c) {
            return FaceShiftTransform(*c, m_value, shift);
        });
        // The group moves by its last contour's shift: all of them are one.
        if (movable)
            m_groupMoves[group] = shift;
    }
    Finish();
}
