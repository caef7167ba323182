#pragma once

#include <BRepAdaptor_Curve.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <cstdint>
#include <vector>

class CSectionProfile;
struct NormalRange;

// One edge of a contour, cut path, lead-in, weld joint or fly-cut line on the
// tube, with what the algorithms ask of it again and again: a ready curve
// adaptor, the bounding box, the arc length, the tube face it lies on and the
// section profile that gives the cutting normal along it.
//
// Parameters are always those of the edge's 3-D curve as the adaptor sees
// them; the orientation flag of the edge plays no part.
//
// A value type: every copy owns its own adaptor (adaptors cache evaluation
// data and must not be shared between threads), box and sampled points, and
// shares the shapes by handle.  The profile is not owned.
class PathSegment
{
public:
    PathSegment();
    explicit PathSegment(const opencascade::handle<Geom_Curve> &p_curve);
    // No face, no profile: the edge of a drawing, a fitted curve or a bridge.
    explicit PathSegment(const TopoDS_Edge &p_edge);
    // A flat part: the normal is the direction of the reference axis.
    PathSegment(const TopoDS_Edge &p_edge, const gp_Ax1 &p_referenceAxis);
    PathSegment(const TopoDS_Edge &p_edge, const TopoDS_Face &p_face, bool p_flycut);
    PathSegment(const TopoDS_Edge &p_edge, const TopoDS_Face &p_face, CSectionProfile *p_profile);
    PathSegment(const TopoDS_Edge &p_edge, const TopoDS_Face &p_face, CSectionProfile *p_profile,
                const gp_Dir &p_normal);

    PathSegment(const PathSegment &p_other);
    PathSegment(PathSegment &&p_other) noexcept;
    PathSegment &operator=(const PathSegment &p_other);
    PathSegment &operator=(PathSegment &&p_other) noexcept;
    ~PathSegment() = default;

    // Rebuilds adaptor, length and box; a null edge only zeroes the length.
    void SetEdge(const TopoDS_Edge &p_edge);
    const TopoDS_Edge &Edge() const { return m_edge; }

    double Length() const { return m_length; }
    void UpdateLength();
    double LengthTo(double p_t) const;
    double LengthBetween(double p_a, double p_b) const;

    double FirstParameter() const { return m_curve.FirstParameter(); }
    double LastParameter() const { return m_curve.LastParameter(); }
    gp_Pnt PointAt(double p_t) const;
    gp_Vec TangentAt(double p_t) const;
    // The cutting normal; the out-arguments receive the section curve and its
    // parameter the profile used (left untouched without a profile).
    gp_Dir NormalAt(double p_t, int *p_sectionIndex = nullptr,
                    double *p_sectionParameter = nullptr) const;

    // The normal range of the profile that holds the point at p_t; null without
    // a profile, on a circular one, or where no range holds the point.
    const NormalRange *NormalRangeAt(double p_t) const;
    // A parameter between p_a and p_b, within p_tolerance of where the normal
    // range changes (bisection); p_a when the bracket is already that narrow.
    double FindNormalRangeSwitch(double p_a, double p_b, double p_tolerance) const;

    const BRepAdaptor_Curve &Curve() const { return m_curve; }
    const Bnd_Box &Box() const { return m_box; }
    const TopoDS_Face &Face() const { return m_face; }
    CSectionProfile *SectionProfile() const { return m_profile; }
    int SectionIndex() const { return m_sectionIndex; }
    const gp_Dir &Normal() const { return m_normal; }
    const std::vector<gp_Pnt> &Points() const { return m_points; }
    bool IsFlycut() const { return m_flycut; }

    void SetFace(const TopoDS_Face &p_face) { m_face = p_face; }
    void SetNormal(const gp_Dir &p_normal) { m_normal = p_normal; }
    void SetFlycut(bool p_flycut) { m_flycut = p_flycut; }
    // Takes the profile and looks up the section curve the edge lies on;
    // a profile with the section the edge was last looked up on (its stamp)
    // keeps the index found then.
    void SetSectionProfile(CSectionProfile *p_profile);

    void ClearPoints() { m_points.clear(); }
    // Samples the edge about every p_step millimetres (evenly in the parameter).
    void Discretize(double p_step);

    // Moves edge and face in place (rigid transformations: the length stays).
    void Transform(const gp_Trsf &p_trsf);

    // The same stretch run the other way.  Its length and section curve are
    // this one's, and so is its box when that was taken from the curve (a
    // box taken from the edge's display polygon is taken anew from the
    // reversed curve); the fly-cut flag and the sampled points are not kept.
    PathSegment Reversed() const;
    // One piece per consecutive pair of parameters; pieces of a pair that
    // cannot be built have a null edge.
    std::vector<PathSegment> SplitAt(const std::vector<double> &p_params) const;
    PathSegment Trimmed(double p_a, double p_b) const;

private:
    void CopyAdaptorFrom(const PathSegment &p_other);
    void UpdateBox();
    // Whether the edge's box is that of the 3-D curve the adaptor holds: no
    // polygon on the edge, and the adaptor on its 3-D curve (the adaptor of
    // an edge that had none until SetEdge built one runs on a surface curve).
    bool IsBoxedByItsCurve() const;
    void LookUpSectionIndex();

    TopoDS_Edge m_edge;
    Bnd_Box m_box;
    BRepAdaptor_Curve m_curve;
    TopoDS_Face m_face;
    double m_length = 0.0;
    int m_sectionIndex = -1;
    // The section stamp m_sectionIndex was looked up on; 0 when it must be
    // looked up again (no lookup yet, or the edge changed since).
    std::uint64_t m_sectionStamp = 0;
    // Whether m_box was taken from the edge's curve, not from a polygon the
    // edge carries for drawing.
    bool m_boxOfCurve = false;
    CSectionProfile *m_profile = nullptr;
    gp_Dir m_normal = gp_Dir(0, 0, 1);
    bool m_flycut = false;
    std::vector<gp_Pnt> m_points;
};

// True when the range stored in the edge for its 3-D curve is that curve's own
// range turned round; false for a null edge or an edge without 3-D curve.
bool IsEdgeRangeReversed(const TopoDS_Edge &p_edge);
