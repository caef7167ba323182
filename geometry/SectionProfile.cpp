/*
 * Answers which way the cutting normal points at a place on a tube section. SetWire2d covers the
 * curves with ranges that follow the curve's own normal; corner smoothing and SetNormalRange then
 * cut stretches out of this list and give them a fixed or turning rule. Queries read the per-curve
 * index, not the list, so BuildFastMap has to run after insertions, as the edits here do.
 * SetCircular drops the ranges for a radial direction; it has to follow SetWire2d, which resets
 * that mode and supplies the curves NormalAt still evaluates.
 */
#include "geometry/SectionProfile.h"

#include "geometry/ArcLengthSolver.h"

#include <GCE2d_MakeLine.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace {

const double FixedAngleTolerance = 1e-6;
const double CenterIntersectionTolerance = 1e-10;
const double JointTolerance = 1e-6;
const double FlatCornerAngle = 1e-4;

// Profiles are filled on any thread (documents, planners, nesting).
std::atomic<std::uint64_t> g_lastSectionStamp{0};

// Leaves the two end parameters alone, so a range keeps its stretch while its rule changes. A rule
// field added to NormalRange has to be copied here too.
void CopyRule(const NormalRange &p_from, NormalRange &p_to)
{
    p_to.isCustom = p_from.isCustom;
    p_to.isFixed = p_from.isFixed;
    p_to.isReversed = p_from.isReversed;
    p_to.center = p_from.center;
    p_to.fixedDir = p_from.fixedDir;
}

bool FromBefore(const NormalRange &p_a, const NormalRange &p_b)
{
    return p_a.fromParam < p_b.fromParam;
}

} // namespace

void CSectionProfile::SetWire2d(const CWire2d &p_wire)
{
    Clear();
    m_wire.curves = p_wire.curves;
    m_wire.lengths = p_wire.lengths;
    // Raised before it is read, so the first stamp is 1 and 0 stays free for a cleared profile.
    m_sectionStamp = ++g_lastSectionStamp;
    m_closed = !p_wire.IsEmpty() && p_wire.IsClosed();
    for (int i = 0; i < m_wire.CurveCount(); ++i) {
        NormalRange range;
        range.fromParam = CurveStart(i);
        range.toParam = CurveEnd(i);
        m_ranges.push_back(range);
    }
    BuildFastMap();
}

void CSectionProfile::SetCircular(const gp_Pnt2d &p_center)
{
    m_center = p_center;
    m_circular = true;
    m_ranges.clear();
    m_rangeIndex.clear();
}

void CSectionProfile::Clear()
{
    m_circular = false;
    m_closed = false;
    m_wire = CWire2d();
    m_sectionStamp = 0;
    m_ranges.clear();
    m_rangeIndex.clear();
}

CurveParam CSectionProfile::CurveStart(int p_index) const
{
    return {p_index, m_wire.curves.at(p_index)->FirstParameter()};
}

CurveParam CSectionProfile::CurveEnd(int p_index) const
{
    return {p_index, m_wire.curves.at(p_index)->LastParameter()};
}

// Spreads the jump of the normal at the start of curve p_index over both neighbouring curves. Each
// side gets half the corner angle times the radius as arc length: a 90 degree corner with radius 2
// turns over about 1.571 before and 1.571 after the joint.
void CSectionProfile::SmoothCorner(int p_index, double p_radius)
{
    const int n = m_wire.CurveCount();
    // The negated test refuses a NaN radius as well, and with no curves every index fails here,
    // before the modulo could divide by zero.
    if (!(p_radius > 0) || p_index < 0 || p_index >= n)
        return;
    // Curve 0 follows the last curve; on an open wire the distance check below rejects that pair
    // unless the ends touch.
    const int prev = (n + p_index - 1) % n;
    const Handle(Geom2d_Curve) &prevCurve = m_wire.curves[prev];
    const Handle(Geom2d_Curve) &curve = m_wire.curves[p_index];
    const gp_Pnt2d joint = curve->Value(curve->FirstParameter());
    if (joint.Distance(prevCurve->Value(prevCurve->LastParameter())) > JointTolerance)
        return;

    const gp_Vec2d incoming = prevCurve->DN(prevCurve->LastParameter(), 1);
    const gp_Vec2d outgoing = curve->DN(curve->FirstParameter(), 1);
    const double angle = std::abs(incoming.Angle(outgoing));
    if (angle < FlatCornerAngle)
        return;

    // The normal turns over this arc length on each side of the joint.
    const double halfLength = angle * 0.5 * p_radius;
    const Geom2dAdaptor_Curve prevAdaptor(prevCurve);
    const Geom2dAdaptor_Curve adaptor(curve);
    const double prevLength = GCPnts_AbscissaPoint::Length(prevAdaptor);
    // Checked against the whole curve, not against what a neighbouring corner already uses, so
    // smoothed stretches may overlap; the later one wins there.
    if (halfLength > prevLength || halfLength > GCPnts_AbscissaPoint::Length(adaptor))
        return;
    const ArcLengthSolver solver;
    const std::optional<double> fromParameter =
        solver.Solve(prevAdaptor, prevLength - halfLength, prevAdaptor.FirstParameter());
    const std::optional<double> toParameter =
        solver.Solve(adaptor, halfLength, adaptor.FirstParameter());
    if (!fromParameter || !toParameter)
        return;
    const CurveParam from{prev, *fromParameter};
    const CurveParam to{p_index, *toParameter};

    // Taken from the curves, not from the ranges, so earlier edits do not influence the turn. The
    // second section coordinate sits in Z.
    const gp_Dir fromNormal = CurveNormal(from);
    const gp_Dir toNormal = CurveNormal(to);
    InsertNormalRanges(MakeNormalRanges({from, to, gp_Dir2d(fromNormal.X(), fromNormal.Z()),
                                         gp_Dir2d(toNormal.X(), toNormal.Z())}));
    BuildFastMap();
}

void CSectionProfile::SmoothAllCorners(double p_radius)
{
    // Circular mode has no ranges to cut, and rebuilding the map after an edit would throw.
    if (m_circular)
        return;
    for (int knot : m_wire.GetKnotIndices())
        SmoothCorner(knot, p_radius);
}

void CSectionProfile::SetNormalRange(const CurveParam &p_from, const CurveParam &p_to,
                                     const gp_Dir2d &p_fromDir, const gp_Dir2d &p_toDir)
{
    InsertNormalRanges(MakeNormalRanges({p_from, p_to, p_fromDir, p_toDir}));
    BuildFastMap();
}

// Does not touch the profile, so a throw from ComputeCenter leaves the ranges as they were. One
// rule is worked out for the whole stretch and copied to each piece, so the normal keeps turning
// about the same centre across a joint. On an open wire a start behind the end gives no ranges.
std::vector<NormalRange> CSectionProfile::MakeNormalRanges(const NormalRangeSpec &p_spec) const
{
    NormalRange rule;
    rule.isCustom = true;
    if (std::abs(p_spec.fromDir.Angle(p_spec.toDir)) <= FixedAngleTolerance) {
        rule.isFixed = true;
        rule.fixedDir = p_spec.fromDir;
    } else {
        rule.center = ComputeCenter(p_spec, &rule.isReversed);
    }

    std::vector<NormalRange> ranges;
    if (p_spec.fromParam <= p_spec.toParam) {
        ranges = SplitByCurves(p_spec.fromParam, p_spec.toParam);
    } else if (m_closed) {
        // The stretch runs over the joint of the last and the first curve.
        ranges = SplitByCurves(p_spec.fromParam, CurveEnd(m_wire.CurveCount() - 1));
        const std::vector<NormalRange> rest = SplitByCurves(CurveStart(0), p_spec.toParam);
        ranges.insert(ranges.end(), rest.begin(), rest.end());
    }
    for (NormalRange &range : ranges)
        CopyRule(rule, range);
    return ranges;
}

// From curve 1 to curve 3 the pieces are the rest of curve 1, all of curve 2 and the beginning of
// curve 3. No piece may span two curves, since the fast map files a range under its start index
// alone.
std::vector<NormalRange> CSectionProfile::SplitByCurves(const CurveParam &p_from,
                                                        const CurveParam &p_to) const
{
    const auto stretch = [](const CurveParam &p_start, const CurveParam &p_end) {
        NormalRange range;
        range.fromParam = p_start;
        range.toParam = p_end;
        return range;
    };
    if (p_from.index == p_to.index)
        return {stretch(p_from, p_to)};
    std::vector<NormalRange> ranges{stretch(p_from, CurveEnd(p_from.index))};
    for (int i = p_from.index + 1; i < p_to.index; ++i)
        ranges.push_back(stretch(CurveStart(i), CurveEnd(i)));
    ranges.push_back(stretch(CurveStart(p_to.index), p_to));
    return ranges;
}

void CSectionProfile::InsertNormalRanges(const std::vector<NormalRange> &p_ranges)
{
    for (const NormalRange &range : p_ranges)
        InsertNormalRange(range);
}

// Overlays one range on the covering and keeps the list in order without gaps. A border belongs to
// the range that starts there, so an empty range is never picked as holder; a start that no range
// holds changes nothing.
void CSectionProfile::InsertNormalRange(const NormalRange &p_range)
{
    const auto holder = std::find_if(m_ranges.begin(), m_ranges.end(), [&](const NormalRange &p_n) {
        return p_n.fromParam <= p_range.fromParam && p_range.fromParam < p_n.toParam;
    });
    if (holder == m_ranges.end())
        return;

    const auto after = std::next(holder);
    // Both insertions go before the same position, so the tail lands behind the new range: 3 to 5
    // put into 0 to 10 gives 0 to 3, 3 to 5 and 5 to 10. A start at 0 leaves an empty first range,
    // which BuildFastMap skips.
    if (p_range.toParam <= holder->toParam) {
        NormalRange tail = *holder;
        tail.fromParam = p_range.toParam;
        holder->toParam = p_range.fromParam;
        m_ranges.insert(after, p_range);
        m_ranges.insert(after, tail);
        return;
    }

    // The new range is cut at the old borders: 8 to 14 over 0 to 10 and 10 to 20 gives 0 to 8, 8
    // to 10, 10 to 14 and 14 to 20.
    NormalRange head = p_range;
    head.toParam = holder->toParam;
    holder->toParam = p_range.fromParam;
    m_ranges.insert(after, head);
    // A range reaching past the end of the covering is cut at the end of the list.
    for (auto it = after; it != m_ranges.end(); ++it) {
        if (it->toParam < p_range.toParam) {
            CopyRule(p_range, *it);
            continue;
        }
        NormalRange last = p_range;
        last.fromParam = it->fromParam;
        m_ranges.insert(it, last);
        it->fromParam = p_range.toParam;
        return;
    }
}

// Throws unless the non-empty ranges of each curve join up from its first to its last parameter.
// Edits keep this by handing the same border value to both neighbours.
void CSectionProfile::BuildFastMap()
{
    const int n = m_wire.CurveCount();
    m_rangeIndex.assign(n, {});
    for (const NormalRange &range : m_ranges) {
        if (range.fromParam == range.toParam)
            continue;
        m_rangeIndex.at(range.fromParam.index).push_back(range);
    }
    for (std::vector<NormalRange> &ranges : m_rangeIndex)
        std::sort(ranges.begin(), ranges.end(), FromBefore);

    for (int k = 0; k < n; ++k) {
        const std::vector<NormalRange> &ranges = m_rangeIndex[k];
        bool covered = !ranges.empty() && ranges.front().fromParam == CurveStart(k) &&
                       ranges.back().toParam == CurveEnd(k);
        for (size_t i = 1; covered && i < ranges.size(); ++i)
            covered = ranges[i - 1].toParam == ranges[i].fromParam;
        if (!covered)
            throw std::runtime_error("BuildFastMap Error");
    }
}

// Both ends count here, so on a shared border the earlier range answers. The pointer goes stale
// when the map is rebuilt.
const NormalRange *CSectionProfile::FindRange(int p_index, double p_u) const
{
    if (m_circular)
        return nullptr;
    for (const NormalRange &range : m_rangeIndex.at(p_index)) {
        if (range.fromParam.parameter <= p_u && p_u <= range.toParam.parameter)
            return &range;
    }
    return nullptr;
}

gp_Dir CSectionProfile::NormalAt(int p_index, double p_u) const
{
    if (m_circular) {
        if (m_wire.IsEmpty())
            throw std::runtime_error("ComputeNormal Error.");
        const gp_Dir2d radial(gp_Vec2d(m_center, m_wire.curves.at(p_index)->Value(p_u)));
        return gp_Dir(radial.X(), 0.0, radial.Y());
    }
    const NormalRange *range = FindRange(p_index, p_u);
    if (!range)
        throw std::runtime_error("ComputeNormal Range is nullptr");
    if (!range->isCustom)
        return CurveNormal({p_index, p_u});
    if (range->isFixed)
        return gp_Dir(range->fixedDir.X(), 0.0, range->fixedDir.Y());
    gp_Vec2d v(range->center, m_wire.curves[p_index]->Value(p_u));
    if (range->isReversed)
        v.Reverse();
    return gp_Dir(v.X(), 0.0, v.Y());
}

gp_Dir CSectionProfile::NormalAtPoint(const gp_Pnt2d &p_point, int p_hintIndex, int *p_outIndex,
                                      double *p_outParam) const
{
    // The output index and parameter are not written in this mode.
    if (m_circular) {
        const gp_Vec2d radial(m_center, p_point);
        return gp_Dir(radial.X(), 0.0, radial.Y());
    }
    int index = -1;
    double parameter = 0.0;
    m_wire.ProjectPointWithHint(p_point, p_hintIndex, index, parameter);
    if (p_outIndex)
        *p_outIndex = index;
    if (p_outParam)
        *p_outParam = parameter;
    return NormalAt(index, parameter);
}

gp_Dir CSectionProfile::CurveNormal(const CurveParam &p_param) const
{
    return m_wire.NormalAt(p_param.index, p_param.parameter);
}

// The centre is where the lines through both ends along their wanted normals cross: (5, 3) with
// normal (1, 0) and (3, 5) with normal (0, 1) give (3, 3). From there to the first end is (2, 0),
// which agrees with its normal, so nothing is reversed. The sign is judged at the first end only.
gp_Pnt2d CSectionProfile::ComputeCenter(const NormalRangeSpec &p_spec, bool *p_reversed) const
{
    const gp_Pnt2d pa = m_wire.ValueAt(p_spec.fromParam);
    const gp_Pnt2d pb = m_wire.ValueAt(p_spec.toParam);
    const Handle(Geom2d_Line) lineA = GCE2d_MakeLine(pa, p_spec.fromDir).Value();
    const Handle(Geom2d_Line) lineB = GCE2d_MakeLine(pb, p_spec.toDir).Value();
    Geom2dAPI_InterCurveCurve intersector(lineA, lineB, CenterIntersectionTolerance);
    // Parallel lines have no single crossing; opposite normals end here too, as only equal ones
    // take the fixed rule.
    if (intersector.NbPoints() != 1)
        throw std::runtime_error("ComputeCenter Intersector Error");
    const gp_Pnt2d center = intersector.Point(1);
    if (p_reversed)
        *p_reversed = gp_Dir2d(gp_Vec2d(center, pa)).Dot(p_spec.fromDir) < 0;
    return center;
}
