/*
 * Keeps an edge together with what is derived from it: a curve adaptor, its length, its box and
 * the index of the section curve it lies on. SetEdge fills the first three, and LookUpSectionIndex
 * finds the index by projecting the edge's middle onto the section in the XZ plane. The index is
 * valid for the section whose stamp was stored with it, and a stamp of 0 means that none was
 * looked up. Copies, splits and reversals carry over or rebuild these values, so a change to one
 * path must be matched in the others.
 */
#include "geometry/PathSegment.h"
#include "geometry/Tolerances.h"

#include "geometry/EdgeCurveHelpers.h"
#include "geometry/SectionProfile.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt2d.hxx>

namespace {

constexpr double RangeTolerance = 1e-7;
constexpr double Curve3dTolerance = 1e-8;
constexpr int Curve3dMaxDegree = 14;

} // namespace

PathSegment::PathSegment() = default;

PathSegment::PathSegment(const opencascade::handle<Geom_Curve> &p_curve)
{
    SetEdge(BRepBuilderAPI_MakeEdge(p_curve).Edge());
}

PathSegment::PathSegment(const TopoDS_Edge &p_edge)
{
    SetEdge(p_edge);
}

PathSegment::PathSegment(const TopoDS_Edge &p_edge, const gp_Ax1 &p_referenceAxis)
    : m_normal(p_referenceAxis.Direction())
{
    SetEdge(p_edge);
}

PathSegment::PathSegment(const TopoDS_Edge &p_edge, const TopoDS_Face &p_face, bool p_flycut)
    : m_face(p_face)
    , m_flycut(p_flycut)
{
    SetEdge(p_edge);
}

PathSegment::PathSegment(const TopoDS_Edge &p_edge, const TopoDS_Face &p_face,
                         CSectionProfile *p_profile)
    : m_face(p_face)
    , m_profile(p_profile)
{
    SetEdge(p_edge);
    // This must follow SetEdge, because the lookup evaluates the curve adaptor that SetEdge
    // initializes.
    LookUpSectionIndex();
}

PathSegment::PathSegment(const TopoDS_Edge &p_edge, const TopoDS_Face &p_face,
                         CSectionProfile *p_profile, const gp_Dir &p_normal)
    : PathSegment(p_edge, p_face, p_profile)
{
    // NormalAt returns this direction only while no profile is set; with a profile the normal
    // comes from the section.
    m_normal = p_normal;
}

// The members are listed by hand because the adaptor must not be copied directly. A new field has
// to be added here, in the move constructor and in both assignments, or it is silently lost.
PathSegment::PathSegment(const PathSegment &p_other)
    : m_edge(p_other.m_edge)
    , m_box(p_other.m_box)
    , m_face(p_other.m_face)
    , m_length(p_other.m_length)
    , m_sectionIndex(p_other.m_sectionIndex)
    , m_sectionStamp(p_other.m_sectionStamp)
    , m_boxOfCurve(p_other.m_boxOfCurve)
    , m_profile(p_other.m_profile)
    , m_normal(p_other.m_normal)
    , m_flycut(p_other.m_flycut)
    , m_points(p_other.m_points)
{
    CopyAdaptorFrom(p_other);
}

PathSegment::PathSegment(PathSegment &&p_other) noexcept
    : m_edge(std::move(p_other.m_edge))
    , m_box(p_other.m_box)
    , m_face(std::move(p_other.m_face))
    , m_length(p_other.m_length)
    , m_sectionIndex(p_other.m_sectionIndex)
    , m_sectionStamp(p_other.m_sectionStamp)
    , m_boxOfCurve(p_other.m_boxOfCurve)
    , m_profile(p_other.m_profile)
    , m_normal(p_other.m_normal)
    , m_flycut(p_other.m_flycut)
    , m_points(std::move(p_other.m_points))
{
    // Adaptors are never handed over: a moved-from record may be assigned
    // again and must not share evaluation caches with this one.
    CopyAdaptorFrom(p_other);
}

PathSegment &PathSegment::operator=(const PathSegment &p_other)
{
    if (this == &p_other)
        return *this;
    m_edge = p_other.m_edge;
    m_box = p_other.m_box;
    m_face = p_other.m_face;
    m_length = p_other.m_length;
    m_sectionIndex = p_other.m_sectionIndex;
    m_sectionStamp = p_other.m_sectionStamp;
    m_boxOfCurve = p_other.m_boxOfCurve;
    m_profile = p_other.m_profile;
    m_normal = p_other.m_normal;
    m_flycut = p_other.m_flycut;
    m_points = p_other.m_points;
    CopyAdaptorFrom(p_other);
    return *this;
}

PathSegment &PathSegment::operator=(PathSegment &&p_other) noexcept
{
    if (this == &p_other)
        return *this;
    m_edge = std::move(p_other.m_edge);
    m_box = p_other.m_box;
    // This reads the edge held inside the other's adaptor, not its m_edge, so it still works after
    // that has been moved from.
    CopyAdaptorFrom(p_other);
    m_face = std::move(p_other.m_face);
    m_length = p_other.m_length;
    m_sectionIndex = p_other.m_sectionIndex;
    m_sectionStamp = p_other.m_sectionStamp;
    m_boxOfCurve = p_other.m_boxOfCurve;
    m_profile = p_other.m_profile;
    m_normal = p_other.m_normal;
    m_flycut = p_other.m_flycut;
    m_points = std::move(p_other.m_points);
    return *this;
}

void PathSegment::CopyAdaptorFrom(const PathSegment &p_other)
{
    // A fresh adaptor on the same edge evaluates the same curve without
    // sharing the other adaptor's evaluation cache.
    const TopoDS_Edge &adapted = p_other.m_curve.Edge();
    if (adapted.IsNull())
        m_curve = BRepAdaptor_Curve();
    else
        m_curve.Initialize(adapted);
}

// Replaces the edge and everything measured on it. The section index is marked stale here but not
// looked up again; constructors with a profile do that themselves. For a null edge only the length
// and the stamp are reset.
void PathSegment::SetEdge(const TopoDS_Edge &p_edge)
{
    m_edge = p_edge;
    m_sectionStamp = 0;
    if (m_edge.IsNull()) {
        m_length = 0.0;
        return;
    }
    // The adaptor comes first, since the length and the box are taken from it. An edge without a
    // 3-D curve is adapted through its curve on a surface at this point, and IsBoxedByItsCurve
    // then refuses the direct way for its box.
    m_curve.Initialize(m_edge);
    UpdateLength();
    // The one edge itself: the shape form maps the edges of its argument
    // first, which cost more than the check on an edge that has its curve.
    BRepLib::BuildCurve3d(m_edge, Curve3dTolerance, GeomAbs_C1, Curve3dMaxDegree, 0);
    UpdateBox();
}

// True when boxing the adaptor's curve gives the same as boxing the edge: it carries no 3-D
// polygon, none on a triangulation, and the adaptor holds a 3-D curve.
bool PathSegment::IsBoxedByItsCurve() const
{
    if (!m_boxOfCurve || !m_curve.Is3DCurve())
        return false;
    opencascade::handle<Poly_PolygonOnTriangulation> polygon;
    opencascade::handle<Poly_Triangulation> triangulation;
    TopLoc_Location location;
    BRep_Tool::PolygonOnTriangulation(m_edge, polygon, triangulation, location);
    return polygon.IsNull();
}

void PathSegment::UpdateBox()
{
    Bnd_Box box;
    TopLoc_Location location;
    // The box is taken from a polygon the edge carries, else from its curve.
    m_boxOfCurve = BRep_Tool::Polygon3D(m_edge, location).IsNull();
    try {
        // The shape form explores the edge as a shape and adapts its curve
        // anew; for an edge without polygons it boxes that 3-D curve, widened
        // by the edge's tolerance, which is the curve this record adapts.
        if (IsBoxedByItsCurve())
            BndLib_Add3dCurve::Add(m_curve, BRep_Tool::Tolerance(m_edge), box);
        else
            BRepBndLib::Add(m_edge, box, true);
    } catch (...) {
        // When boxing fails, the two end points have to do. The flag is cleared so that Reversed
        // does not take this box over but computes its own.
        m_boxOfCurve = false;
        box = Bnd_Box();
        box.Add(m_curve.Value(m_curve.FirstParameter()));
        box.Add(m_curve.Value(m_curve.LastParameter()));
    }
    // The gap is a margin the box keeps around its stored corners; clearing it drops the widening
    // by the edge's tolerance.
    box.SetGap(0.0);
    m_box = box;
}

void PathSegment::UpdateLength()
{
    if (m_edge.IsNull())
        return;
    m_length = LengthBetween(FirstParameter(), LastParameter());
}

double PathSegment::LengthTo(double p_t) const
{
    return LengthBetween(FirstParameter(), p_t);
}

double PathSegment::LengthBetween(double p_a, double p_b) const
{
    return GCPnts_AbscissaPoint::Length(m_curve, p_a, p_b, ArcLengthTolerance);
}

gp_Pnt PathSegment::PointAt(double p_t) const
{
    return m_curve.Value(p_t);
}

// The first derivative, not a unit vector. It is turned round when the edge's range runs against
// its curve, so that it follows the edge.
gp_Vec PathSegment::TangentAt(double p_t) const
{
    gp_Vec tangent = m_curve.DN(p_t, 1);
    if (!m_edge.IsNull() && IsEdgeRangeReversed(m_edge))
        tangent.Reverse();
    return tangent;
}

gp_Dir PathSegment::NormalAt(double p_t, int *p_sectionIndex, double *p_sectionParameter) const
{
    // Without a profile the fixed direction is returned and the two output arguments are left as
    // they were.
    if (!m_profile)
        return m_normal;
    const gp_Pnt point = m_curve.Value(p_t);
    return m_profile->NormalAtPoint(gp_Pnt2d(point.X(), point.Z()), m_sectionIndex, p_sectionIndex,
                                    p_sectionParameter);
}

void PathSegment::SetSectionProfile(CSectionProfile *p_profile)
{
    // Relinking the contours of a document to a copy of its body (a file
    // read, an added group) finds every edge where it was: the projection is
    // the costly part of the link.
    const bool sameSection = p_profile && m_sectionStamp != 0 && p_profile->SectionStamp() == m_sectionStamp;
    m_profile = p_profile;
    if (!sameSection)
        LookUpSectionIndex();
}

// Null for a missing or circular profile and when the projection finds no curve.
// FindNormalRangeSwitch compares the returned pointers, so null counts there as one more value.
const NormalRange *PathSegment::NormalRangeAt(double p_t) const
{
    if (!m_profile || m_profile->IsCircular())
        return nullptr;
    const gp_Pnt point = m_curve.Value(p_t);
    int index = -1;
    double parameter = 0.0;
    m_profile->Wire2d().ProjectPointWithHint(gp_Pnt2d(point.X(), point.Z()), m_sectionIndex,
                                             index, parameter);
    if (index < 0)
        return nullptr;
    return m_profile->FindRange(index, parameter);
}

// Halves the interval around a change of normal range until it is no wider than the tolerance.
// From 0 to 8 with tolerance 1 and a change at 2.5, the middles are 4, 2 and 3, and 3 is returned.
// If the ends and the middle agree at the first step, the plain middle 4 comes back, so a result
// alone does not prove a change.
double PathSegment::FindNormalRangeSwitch(double p_a, double p_b, double p_tolerance) const
{
    // Written as a negation so that a NaN bound also ends here instead of entering the loop.
    if (!(p_b - p_a > p_tolerance))
        return p_a;
    double lower = p_a;
    double upper = p_b;
    double middle = p_a;
    double width = upper - lower;
    while (true) {
        middle = (lower + upper) / 2.0;
        const NormalRange *atMiddle = NormalRangeAt(middle);
        if (NormalRangeAt(lower) == atMiddle) {
            // No change in either half: nothing left to bracket.
            if (atMiddle == NormalRangeAt(upper))
                break;
            lower = middle;
        } else {
            upper = middle;
        }
        const double narrowed = upper - lower;
        // The first test ends the loop when rounding keeps the interval from shrinking, which a
        // tolerance of zero would otherwise never do.
        if (!(narrowed < width) || !(narrowed > p_tolerance))
            break;
        width = narrowed;
    }
    return middle;
}

void PathSegment::LookUpSectionIndex()
{
    if (!m_profile || m_edge.IsNull())
        return;
    // The middle is projected rather than an end, since an end can lie on a corner where two
    // section curves meet and either would match.
    const double middle = (m_curve.FirstParameter() + m_curve.LastParameter()) / 2.0;
    const gp_Pnt point = m_curve.Value(middle);
    int index = 0;
    double parameter = 0.0;
    m_profile->Wire2d().ProjectPoint(gp_Pnt2d(point.X(), point.Z()), index, parameter);
    m_sectionIndex = index;
    // Index and stamp are stored together; one without the other would let SetSectionProfile keep
    // an index from a different section.
    m_sectionStamp = m_profile->SectionStamp();
}

void PathSegment::Discretize(double p_step)
{
    if (m_edge.IsNull())
        return;
    // Old points are dropped only once the edge is known to exist, so a null edge keeps what it
    // had.
    m_points.clear();
    for (const CurveSample &sample : SampleCurveByLength(m_curve, m_length, p_step))
        m_points.push_back(sample.point);
}

void PathSegment::Transform(const gp_Trsf &p_trsf)
{
    m_edge = TopoDS::Edge(BRepBuilderAPI_Transform(m_edge, p_trsf, false).Shape());
    // The moved edge may lie on another section curve, so the index is declared stale and the next
    // SetSectionProfile projects again. The length is not measured again, which suits moves, turns
    // and mirrors but not scaling.
    m_sectionStamp = 0;
    m_curve.Initialize(m_edge);
    if (!m_face.IsNull())
        m_face = TopoDS::Face(BRepBuilderAPI_Transform(m_face, p_trsf, false).Shape());
    UpdateBox();
}

PathSegment PathSegment::Reversed() const
{
    if (m_edge.IsNull()) {
        // With a null edge this constructor neither measures nor projects, so only the face,
        // profile and normal are carried over.
        PathSegment reversed(TopoDS_Edge(), m_face, m_profile);
        reversed.m_normal = m_normal;
        return reversed;
    }
    // Measuring the reversed curve again cost as much as reversing it, for
    // the same stretch of the tube.
    PathSegment reversed;
    reversed.m_edge = ReverseEdge(m_edge);
    reversed.m_curve.Initialize(reversed.m_edge);
    reversed.m_length = m_length;
    reversed.m_face = m_face;
    reversed.m_profile = m_profile;
    reversed.m_normal = m_normal;
    // A box made from the curve holds for both directions, as the points are the same. Any other
    // box, from a polygon or from the end points, is computed anew.
    if (m_boxOfCurve) {
        reversed.m_box = m_box;
        reversed.m_boxOfCurve = true;
    } else {
        reversed.UpdateBox();
    }
    // The index is reused only if the profile still has the section it was found on; otherwise the
    // reversed edge is projected.
    if (m_profile && m_sectionStamp != 0 && m_sectionStamp == m_profile->SectionStamp()) {
        reversed.m_sectionIndex = m_sectionIndex;
        reversed.m_sectionStamp = m_sectionStamp;
    } else {
        reversed.LookUpSectionIndex();
    }
    return reversed;
}

std::vector<PathSegment> PathSegment::SplitAt(const std::vector<double> &p_params) const
{
    std::vector<PathSegment> pieces;
    // Each piece goes through the constructor with a profile, so it gets its own length, box and
    // section index, which can differ from those of the whole edge.
    for (const TopoDS_Edge &edge : SplitEdgeAtParams(m_edge, p_params))
        pieces.emplace_back(edge, m_face, m_profile, m_normal);
    return pieces;
}

PathSegment PathSegment::Trimmed(double p_a, double p_b) const
{
    std::vector<PathSegment> pieces = SplitAt({p_a, p_b});
    // No pieces means a segment with a null edge, which callers must expect.
    if (pieces.empty())
        return PathSegment();
    return pieces.front();
}

bool IsEdgeRangeReversed(const TopoDS_Edge &p_edge)
{
    if (p_edge.IsNull())
        return false;
    double first = 0.0;
    double last = 0.0;
    const opencascade::handle<Geom_Curve> curve = BRep_Tool::Curve(p_edge, first, last);
    if (curve.IsNull())
        return false;
    // The ends are compared crosswise: on a curve from 0 to 5, an edge range of 5 to 0 is reversed
    // and 0 to 5 is not. A range covering just part of the curve fails the test too.
    return std::abs(first - curve->LastParameter()) < RangeTolerance &&
           std::abs(last - curve->FirstParameter()) < RangeTolerance;
}
