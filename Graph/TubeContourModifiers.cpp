// What changes what a contour cuts, or how: gap and edge gap, lead-in, kerf
// offset, inner cut, weld joint, XY-plane cut and replacement by a point.
#include "Graph/TubeContour.h"

#include "Graph/GuideLineMaker.h"
#include "Graph/TubeDocument.h"
#include "Graph/WeldJointBuilder.h"
#include "Tools/SysMessenger.h"
#include "geometry/ContourOffset.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/OffsetDirectionCheck.h"
#include "geometry/SampleVote.h"
#include "geometry/Tolerances.h"

#include <AIS_InteractiveContext.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <gp_Circ.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace {

constexpr int ArcLeadInKind = 1;
// Measured in the section plane, over X and Z only, between a profile knot and the point where the
// cut ends.
constexpr double CornerReach = 0.1;
// Kept well below EdgeGapMatch: the band that counts as a match is 0.04 wide, so on an evenly
// parametrised edge steps of at most 0.01 cannot jump over it.
constexpr double EdgeGapStep = 0.01;

// The offset's pieces did not meet: the operator learns where, to mend the
// contour or choose a smaller offset.
void ReportOffsetGap(const gp_Pnt &p_where)
{
    CSysMessenger::GetInstance()->OutputMsg(
        QObject::tr("Kerf offset failed: the offset pieces do not meet near (%1, %2, %3)")
            .arg(p_where.X(), 0, 'f', 3)
            .arg(p_where.Y(), 0, 'f', 3)
            .arg(p_where.Z(), 0, 'f', 3),
        QColor(230, 0, 0), 0, 0, false, true);
}
constexpr double EdgeGapMatch = 0.02;
constexpr int InnerOrientationSamples = 20;
constexpr double InnerSearchReach = 1000000.0;
constexpr double InnerSeamStep = 0.1;
// Limit for the slivers that may remain at both ends when a closed outline is opened at a point
// very near an edge's end.
constexpr double NegligibleEdge = 0.000001;
constexpr double CircleSampleStep = 0.05;
constexpr double CircleDeviationShare = 0.1;
constexpr double CircleDeviationLimit = 0.5;

// Whether the inner outline runs against the contour: points evenly along
// the contour, each found on the outline, mostly step back along it.  The
// count stops once the steps left cannot turn the majority.
bool InnerRunsAgainstContour(const CTubeEdgeList &p_contour, double p_total, const CTubeEdgeList &p_inner)
{
    // The last sample and its length are carried along so that each lookup goes on from there.
    // This needs the lengths to rise, which they do with i.
    CurveParam sample = p_contour.StartParam();
    double sampleNatural = 0.0;
    // Index -1 lies before every edge, so a hit compared with it never counts as a step back.
    CurveParam previous{-1, 0.0};
    SampleVote backward(InnerOrientationSamples);
    for (int i = 0; i < InnerOrientationSamples && !backward.IsDecided(); ++i) {
        // With a length of 100 the samples lie at 0, 5 and so on up to 95. The outline's seam may
        // lie elsewhere, so one step may jump from its end to its beginning and look reversed; the
        // majority outweighs that.
        const double natural = p_total / InnerOrientationSamples * i;
        sample = p_contour.ParamAtNaturalAfter(natural, sample, sampleNatural);
        sampleNatural = natural;
        std::vector<CurveParam> hits;
        if (!FindPointOnEdgeList(p_inner, p_contour.PointAt(sample), &hits, InnerSearchReach) || hits.empty()) {
            // A sample without a hit gives no direction. The previous hit stays, so the next step
            // is measured from the last one found.
            backward.Abstain();
            continue;
        }
        const CurveParam hit = hits.front();
        // The first sample only gives where the steps start from.
        if (i == 0)
            backward.Abstain();
        else if (hit.index < previous.index || (hit.index == previous.index && hit.parameter < previous.parameter))
            backward.Yes();
        else
            backward.No();
        previous = hit;
    }
    return backward.Answer();
}

// The list must not be empty, because its first segment is read without a test.
gp_Pnt StartPoint(const CTubeEdgeList &p_list)
{
    const PathSegment &first = p_list.Segment(0);
    return first.PointAt(first.FirstParameter());
}

// The list without a negligible first and last edge.
CTubeEdgeList WithoutNegligibleEnds(const CTubeEdgeList &p_list)
{
    // At most one edge goes from each end, and short edges in between stay. A list holding a
    // single negligible edge becomes empty, which is why emptiness is tested again before the last
    // edge is read.
    std::vector<PathSegment> edges = p_list.Segments();
    if (!edges.empty() && edges.front().Length() < NegligibleEdge)
        edges.erase(edges.begin());
    if (!edges.empty() && edges.back().Length() < NegligibleEdge)
        edges.pop_back();
    CTubeEdgeList trimmed;
    for (const PathSegment &edge : edges)
        trimmed.Append(edge);
    trimmed.UpdateLengths();
    return trimmed;
}

// The first hit of the point on the list, or the nearest of its samples every
// 0.1 when the extrema search finds nothing.
CurveParam LocateOnList(const CTubeEdgeList &p_list, const gp_Pnt &p_point)
{
    std::vector<CurveParam> hits;
    if (FindPointOnEdgeList(p_list, p_point, &hits, InnerSearchReach) && !hits.empty())
        return hits.front();
    // Starting from the beginning of the first edge gives a valid place even if sampling yields
    // nothing.
    CurveParam nearest{0, p_list.Segment(0).FirstParameter()};
    double best = std::numeric_limits<double>::max();
    for (const EdgeSample &sample : p_list.Sample(InnerSeamStep)) {
        // Squared distances order the samples as the distances would, without the square root.
        const double distance = sample.point.SquareDistance(p_point);
        if (distance < best) {
            best = distance;
            nearest = {sample.index, sample.parameter};
        }
    }
    return nearest;
}

// True when every sample of the list lies within the tolerance of the circle.
bool FollowsCircle(const CTubeEdgeList &p_list, const gp_Circ &p_circle)
{
    const double radius = p_circle.Radius();
    // The tolerance grows with the circle up to a cap: a radius of 3 allows 0.3, and a radius of 8
    // allows 0.5 instead of 0.8.
    const double limit = std::min(CircleDeviationShare * radius, CircleDeviationLimit);
    const gp_Ax1 axis = p_circle.Axis();
    for (const PathSegment &edge : p_list.Segments()) {
        // At least four steps even on the shortest edge, and always less than 0.05 of its length
        // each on average: an edge of length 1 is cut into 24.
        const int count = int(edge.Length() / CircleSampleStep + 4);
        const double first = edge.FirstParameter();
        const double step = (edge.LastParameter() - first) / count;
        for (int k = 0; k <= count; ++k) {
            const gp_Vec fromCenter(p_circle.Location(), edge.PointAt(first + step * k));
            const double height = fromCenter.Dot(gp_Vec(axis.Direction()));
            const double radial = (fromCenter - height * gp_Vec(axis.Direction())).Magnitude();
            // The squared distance to the circle line combines the error in the radius with the
            // height off its plane. For radius 5, a sample at radius 5.3 and height 0.3 gives 0.09
            // + 0.09 = 0.18, below the squared limit of 0.25.
            const double deviation = (radial - radius) * (radial - radius) + height * height;
            if (deviation >= limit * limit)
                return false;
        }
    }
    return true;
}

} // namespace

// A gap that is refused leaves the old one in place without a message. Its size has to stay below
// the contour's length, and a negative one needs a closed contour.
void CTubeContour::SetGap(double p_gap)
{
    if (m_bGapLock || m_bReplacedByPoint)
        return;
    if (std::fabs(p_gap) >= TotalLength())
        return;
    if (p_gap < 0.0 && !IsClosed())
        return;
    m_gap = p_gap;
    if (IsShown())
        DisplayGap(true);
}

// Sets the gap so that the cut ends at the given distance from a profile corner. It only acts when
// the cut ends at such a corner; the gap is then the length walked back from there until the
// distance is reached. Without a match the gap stays as it was.
void CTubeContour::ApplyEdgeGap(double p_distance)
{
    // Walk from where the cut ends.
    const CTubeEdgeList path = m_isDirectionReverse ? CutSourceEdges() : CutSourceEdges().Reversed();
    const gp_Pnt start = StartPoint(path);
    const CWire2d &section = TubeCore()->Wire2d();
    // The section lies in the X-Z plane and the tube runs along Y, so the position along the tube
    // plays no part in finding the corner.
    const gp_Pnt2d start2d(start.X(), start.Z());
    gp_Pnt2d corner;
    bool nearCorner = false;
    for (int knot : section.GetKnotIndices()) {
        corner = section.GetKnot(knot);
        if (corner.Distance(start2d) < CornerReach) {
            // The loop has to stop here, because the walk below measures from the knot left in
            // corner.
            nearCorner = true;
            break;
        }
    }
    if (!nearCorner)
        return;

    // Length of the edges already walked. If the first edge is 3 long and the match lies 2 into
    // the second, the gap is 3 + 2 = 5.
    double before = 0.0;
    for (const PathSegment &edge : path.Segments()) {
        const int count = int(edge.Length() / EdgeGapStep + 1);
        const double first = edge.FirstParameter();
        const double step = (edge.LastParameter() - first) / count;
        for (int k = 0; k <= count; ++k) {
            const double t = first + step * k;
            const gp_Pnt sample = edge.PointAt(t);
            const double away = corner.Distance(gp_Pnt2d(sample.X(), sample.Z()));
            // The first sample inside the band wins, so on a path running straight away from the
            // corner a distance of 5 is met from about 4.98 on.
            if (std::fabs(away - p_distance) < EdgeGapMatch) {
                const double gap =
                    before + GCPnts_AbscissaPoint::Length(edge.Curve(), first, t, ArcLengthTolerance);
                const bool lock = m_bGapLock;
                // SetGap refuses a locked gap, so the lock is lifted for this one call and then
                // put back. The other refusals of SetGap still hold.
                m_bGapLock = false;
                SetGap(gap);
                m_bGapLock = lock;
                return;
            }
            // Past the distance only the rest of this edge is skipped. Its full length is still
            // added, so the gap stays right if a later edge matches.
            if (away > p_distance + EdgeGapMatch)
                break;
        }
        before += edge.Length();
    }
}

bool CTubeContour::IsGuideLineAccepted(double p_angle, double p_length, int p_type)
{
    // Written as a negation so that a length that is not a number is refused too, since every
    // comparison with it is false.
    if (!(p_length > 0.0))
        return false;
    // An arc of angle a has the radius length / 2a: it exists for a in (0, pi].
    return p_type != ArcLeadInKind || (p_angle > 0.0 && p_angle <= M_PI);
}

// A refused lead-in changes nothing, and the caller is not told; IsGuideLineAccepted gives the
// answer beforehand for the angle, length and type.
void CTubeContour::SetGuideLine(double p_angle, double p_length, int p_type)
{
    if (m_bGuideLineLock || m_bReplacedByPoint || !IsGuideLineAccepted(p_angle, p_length, p_type))
        return;
    m_guideLineAngle = p_angle;
    m_guideLineLength = p_length;
    m_guideLineType = p_type;
    m_hasGuideLine = true;
    UpdateGuideLine();
}

void CTubeContour::RemoveGuideLine()
{
    if (m_bGuideLineLock)
        return;
    // Only the flag is cleared. Angle, length and type keep their last values, while
    // UpdateGuideLine empties the path.
    m_hasGuideLine = false;
    UpdateGuideLine();
}

// Rebuilds the lead-in path from the stored values. The path depends on the start point, the
// edges, the direction and the outside flag, so a change to one of these makes it out of date
// until this runs again.
void CTubeContour::UpdateGuideLine()
{
    // The old presentation goes first, because both ways out below would otherwise leave it in the
    // view.
    EraseGuideLine();
    if (!m_hasGuideLine) {
        m_guideLineEL = CTubeEdgeList();
        return;
    }
    CGuideLineMaker maker(m_startPoint, &m_edgeList, m_isDirectionReverse, m_isOutSideReverse,
                          m_guideLineAngle, m_guideLineLength, m_guideLineType);
    maker.Build();
    m_guideLineEL = maker.GetGuideLineEL();
    if (IsShown() && !m_bReplacedByPoint)
        DisplayGuideLine();
}

void CTubeContour::SetGuideLineFixedHeight(bool p_fixed)
{
    if (m_bGuideLineLock)
        return;
    m_guideLineFixedHeight = p_fixed;
}

// The path that the kerf offset is measured from: a weld joint comes before the inner cut, and
// that before the contour's own edges. The result refers to a member and changes with it.
const CTubeEdgeList &CTubeContour::OffsetSource() const
{
    if (!m_weldJoint.IsEmpty())
        return m_weldJoint;
    if (m_bInnerCut)
        return m_innerEL;
    return m_edgeList;
}

// Has to test in the same order as OffsetSource, or the offset would be computed with the wrong
// side for its path.
bool CTubeContour::OffsetSourceIsOuter() const
{
    if (!m_weldJoint.IsEmpty())
        return m_bOutWeldJoint;
    return !m_bInnerCut;
}

// The work is split so that ComputeOffset changes nothing in the contour and ApplyOffset alone
// stores the result. False means that the previous offset was kept for a reason given in p_reason.
bool CTubeContour::SetOffset(double p_offset, QString *p_reason)
{
    return ApplyOffset(ComputeOffset(p_offset), p_reason);
}

// The order of the tests matters: a value that is not a number would pass the comparison with the
// smallest offset as false and be taken for a usable one.
KerfOffsetPath CTubeContour::ComputeOffset(double p_offset) const
{
    KerfOffsetPath computed;
    computed.offset = p_offset;
    if (TubeType() == RevolutionTube || m_bReplacedByPoint || !IsClosed())
        computed.outcome = KerfOffsetPath::Refused;
    else if (!std::isfinite(p_offset))
        computed.outcome = KerfOffsetPath::NotANumber;
    else if (std::fabs(p_offset) <= SmallestKerfOffset)
        computed.outcome = KerfOffsetPath::Cleared;
    else
        computed.outcome = KerfOffsetPath::Found;
    if (computed.outcome != KerfOffsetPath::Found)
        return computed;
    // The offset goes to the side N x T of its path: the sign and the outside
    // flag choose the side by the direction the source is handed over in.
    const bool reversed = (p_offset > 0.0) == m_isOutSideReverse;
    const CTubeEdgeList source = reversed ? OffsetSource().Reversed() : OffsetSource();
    CTubeEdgeList path;
    // Only the size goes in, because the direction of the source already carries the sign.
    computed.failure = OffsetAlg(source, TubeCore(), std::fabs(p_offset), OffsetSourceIsOuter()).Offset(path);
    // A path that cuts nothing, or the far side of a hole narrower than the
    // offset, is no kerf offset.
    if (path.IsEmpty() || OffsetRunsAgainstSource(source, path, std::fabs(p_offset)))
        computed.outcome = KerfOffsetPath::NoPath;
    else
        computed.path = reversed ? path.Reversed() : path;
    return computed;
}

bool CTubeContour::ApplyOffset(KerfOffsetPath p_computed, QString *p_reason)
{
    // Reported before the outcome is looked at, so the operator hears of a gap even when a path
    // was found.
    if (p_computed.failure.piecesDoNotMeet)
        ReportOffsetGap(p_computed.failure.gapStart);
    switch (p_computed.outcome) {
    // A contour that takes no kerf offset counts as success, with nothing changed, so a caller
    // going through many contours gets no failure for it.
    case KerfOffsetPath::Refused:
        return true;
    case KerfOffsetPath::NotANumber:
        if (p_reason)
            *p_reason = QStringLiteral("The kerf offset %1 is not a number.").arg(p_computed.offset);
        return false;
    case KerfOffsetPath::Cleared:
        m_offset = 0.0;
        m_offsetEL = CTubeEdgeList();
        DisplayOffset(false);
        return true;
    case KerfOffsetPath::NoPath:
        // The previous offset stays.
        if (p_reason)
            *p_reason = QStringLiteral("The kerf offset %1 leaves no path to cut on this contour.")
                            .arg(p_computed.offset);
        return false;
    case KerfOffsetPath::Found:
        break;
    }
    // Offset and path are replaced together and only after every refusal, so after a failure they
    // still belong to each other.
    m_offset = p_computed.offset;
    m_offsetEL = std::move(p_computed.path);
    if (IsShown())
        DisplayOffset(!m_bReplacedByPoint);
    return true;
}

void CTubeContour::SetOffsetData(double p_offset, const CTubeEdgeList &p_offsetEL)
{
    // Stores the pair as it is, without computing or drawing, so the path handed in has to be the
    // one for this offset.
    m_offset = p_offset;
    m_offsetEL = p_offsetEL;
}

// Brings an outline into the form the inner cut needs: running the same way as the contour,
// starting next to the contour's start and without slivers at its ends. An empty list leaves the
// old outline in place.
void CTubeContour::SetInnerEdgeList(const CTubeEdgeList &p_list)
{
    if (p_list.IsEmpty())
        return;
    CTubeEdgeList inner = p_list;
    inner.UpdateLengths();

    m_innerEL = InnerRunsAgainstContour(m_edgeList, TotalLength(), inner) ? inner.Reversed() : inner;

    // Located after the outline was turned, since index and parameter only hold for the list in
    // its final direction.
    const CurveParam seam = LocateOnList(m_innerEL, StartPoint(m_edgeList));
    const PathSegment &edge = m_innerEL.Segment(seam.index);
    // The length from the outline's start to the seam. With edges of 10 each and the seam 4 into
    // the second one, it is 10 + 4 = 14.
    const double along = m_innerEL.CumulativeLength(seam.index - 1) +
                         GCPnts_AbscissaPoint::Length(edge.Curve(), edge.FirstParameter(),
                                                      seam.parameter, ArcLengthTolerance);
    // Equal start and end stand for the full round from the seam back to itself, not for an empty
    // piece.
    m_innerEL = WithoutNegligibleEnds(m_innerEL.SubList(along, along));
}

void CTubeContour::SetInnerCut(bool p_on)
{
    // A weld joint and an inner cut exclude each other: the inner cut is refused here while a
    // joint exists, and UpdateWeldJoint builds no joint while the inner cut is on.
    if (HasWeldJoint() || m_innerEL.IsEmpty())
        return;
    m_bInnerCut = p_on;
    // The flag has just switched what OffsetSource returns, so the kerf path is computed again
    // with the same offset.
    SetOffset(m_offset);
    if (IsShown())
        DisplayInnerCut(true);
}

void CTubeContour::SetInnerCutData(bool p_on, const CTubeEdgeList &p_innerEL)
{
    m_bInnerCut = p_on;
    m_innerEL = p_innerEL;
}

void CTubeContour::UpdateWeldJoint(bool p_build)
{
    if (TubeType() == RevolutionTube)
        return;
    // An inner cut leads to the clearing branch even when a build is asked for. A builder that
    // fails leaves the former joint as it is.
    if (p_build && !m_bInnerCut) {
        WeldJointBuilder builder(this, TubeCore(), m_context);
        if (builder.IsBuilt()) {
            m_weldJoint = builder.GetWeldJoint();
            m_bOutWeldJoint = builder.IsOutside();
            m_weldJointShape = builder.GetWeldJointShapes();
        }
    } else {
        m_weldJoint = CTubeEdgeList();
        m_weldJointShape.clear();
    }
    // OffsetSource returns the joint before anything else, so the kerf path has to follow it.
    if (!m_weldJoint.IsEmpty())
        SetOffset(m_offset);
    if (IsShown()) {
        DisplayWeldJointShapes(true);
        UpdateDisplayStyle();
    }
}

void CTubeContour::SetWeldJointData(const CTubeEdgeList &p_weldJoint, bool p_outside,
                                    const std::vector<CTubeEdgeList> &p_shapes)
{
    m_weldJoint = p_weldJoint;
    m_bOutWeldJoint = p_outside;
    m_weldJointShape = p_shapes;
}

void CTubeContour::SetXYPlaneCut(bool p_on)
{
    if (m_bReplacedByPoint || (m_isCutOff && IsClosed()))
        return;
    // Set before the search, because FindXYPlaneCutNormal switches it off again when no normal can
    // be found. The colour is updated last and so shows the final state.
    m_bXYPlnCut = p_on;
    if (p_on)
        FindXYPlaneCutNormal();
    // The start marker tells an XY-plane cut by its colour.
    if (!m_startPointPrs.IsNull())
        UpdateStartPointColor(true);
}

// Takes the normal at the middle of the contour's box. On a revolution tube it points straight out
// from the Y axis: a centre of (3, 5, 4) gives (0.6, 0, 0.8). A centre on the axis has no such
// direction, and the failure turns the cut off.
void CTubeContour::FindXYPlaneCutNormal()
{
    const gp_Pnt center = BoxCenter(m_edgeList.BoundingBox());
    try {
        if (TubeType() == RevolutionTube)
            m_XYPlnCutNormal = gp_Dir(center.X(), 0.0, center.Z());
        else
            m_XYPlnCutNormal = TubeCore()->Wire2d().NormalAtPoint(center.XYZ(), -1);
    } catch (const Standard_Failure &) {
        m_bXYPlnCut = false;
    } catch (const std::exception &) {
        m_bXYPlnCut = false;
    }
}

void CTubeContour::SetXYPlaneCutData(bool p_on, const gp_XYZ &p_normal)
{
    m_bXYPlnCut = p_on;
    // The normal is only read for a cut that is on. A direction cannot be made from a zero vector,
    // so this lets a zero normal come with a cut that is off.
    if (p_on)
        m_XYPlnCutNormal = gp_Dir(p_normal);
}

// Finds the point that can stand for a small contour. Size mode accepts an open or closed contour
// that fits into a cube of the given size; radius mode wants a closed, round one whose radius is
// not above it.
bool CTubeContour::FindReplacePoint(bool p_radiusMode, double p_size, gp_Pnt &p_candidate) const
{
    const Bnd_Box box = m_edgeList.BoundingBox();
    if (box.IsVoid())
        return false;
    // The box of a circle is as wide as its diameter, so a size of 5 allows 10 per side in radius
    // mode and 5 otherwise. This rules out large contours before the costlier tests.
    const double limit = p_radiusMode ? 2 * p_size : p_size;
    const gp_XYZ extent = box.CornerMax().XYZ() - box.CornerMin().XYZ();
    if (extent.X() > limit || extent.Y() > limit || extent.Z() > limit)
        return false;
    if (!p_radiusMode) {
        p_candidate = BoxCenter(box);
        return true;
    }
    if (!IsClosed())
        return false;

    const PathSegment &first = m_edgeList.Segment(0);
    gp_Circ circle;
    bool fromPoints = false;
    if (m_edgeList.Count() == 1 && first.Curve().GetType() == GeomAbs_Circle) {
        circle = first.Curve().Circle();
    } else {
        const double total = TotalLength();
        // Thirds of the length give three separate points on a closed contour. Points on one line
        // define no circle, and the search ends there.
        GC_MakeArcOfCircle arc(m_edgeList.PointAtNatural(0.0),
                               m_edgeList.PointAtNatural(total / 3),
                               m_edgeList.PointAtNatural(2 * total / 3));
        if (!arc.IsDone())
            return false;
        circle = Handle(Geom_Circle)::DownCast(arc.Value()->BasisCurve())->Circ();
        fromPoints = true;
    }
    p_candidate = circle.Location();
    // Three points lie on some circle whatever the outline, a square for example, so the remaining
    // points have to be checked. A single circular edge needs no check.
    if (fromPoints && !FollowsCircle(m_edgeList, circle))
        return false;
    return p_size >= circle.Radius();
}

void CTubeContour::ReplaceByPoint(bool p_radiusMode, double p_size)
{
    gp_Pnt candidate(0, 0, 0);
    // The candidate may be set even when the answer is false. It then only fills the axis, which
    // carries no meaning while the contour is not replaced.
    bool replaced = FindReplacePoint(p_radiusMode, p_size, candidate);
    gp_Ax1 axis(candidate, gp_Dir(1, 0, 0));
    if (replaced) {
        const CTubeCore &tube = *TubeCore();
        try {
            const gp_Pnt onSurface(tube.Wire2d().Point2Surface(candidate.XYZ()));
            // The point has to lie near the tube's wall: on a section of 40 by 60 at most 10 away.
            // A contour running round the whole tube has its centre deep inside and is refused by
            // this.
            const double reach = std::min(tube.SizeZ(), tube.SizeX()) / 4;
            replaced = onSurface.Distance(candidate) <= reach;
            if (replaced)
                axis = gp_Ax1(onSurface, tube.Wire2d().NormalAtPoint(onSurface.XYZ(), -1));
        } catch (const Standard_Failure &) {
            replaced = false;
        } catch (const std::exception &) {
            replaced = false;
        }
    }
    // Called in both cases, so a contour that no longer meets the conditions loses an earlier
    // replacement.
    SetReplacePoint(replaced, axis);
}

void CTubeContour::SetReplacePointData(bool p_replaced, const gp_Ax1 &p_axis)
{
    m_bReplacedByPoint = p_replaced;
    m_replaceAxis = p_axis;
}

void CTubeContour::SetReplacePoint(bool p_replaced, const gp_Ax1 &p_axis)
{
    // Read before the redraw, since Display(false) hides the contour. Hiding and showing it again
    // exchanges all its presentations for those of the new state.
    const bool shown = IsShown();
    SetReplacePointData(p_replaced, p_axis);
    if (shown) {
        Display(false);
        Display(true);
    }
}
