/*
 * Orders loose chords into an outer and an inner chain and turns the chains into point lists.
 * Trace runs the outer pass first, because the inner pass tests its starting point against the
 * finished outer chain. Both passes choose a first segment and leave the rest to FollowOutline,
 * which asks SegmentsFrom for the ways on at each end point. The passes share m_segments, whose
 * members may be reversed along the way.
 */
#include "import/OutlineTracer.h"

#include <GCE2d_MakeSegment.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>

#include <algorithm>
#include <cmath>

namespace {

// About 134 degrees. The limit also rejects the segment just walked, which SegmentsFrom offers
// again reversed, at a turn of 180 degrees.
constexpr double kMaxTurn = M_PI - 0.8;

ChordSegment MakeSegment(const gp_Pnt2d &p_start, const gp_Pnt2d &p_end)
{
    ChordSegment segment;
    segment.start = p_start;
    segment.end = p_end;
    segment.direction = gp_Vec2d(p_start, p_end);
    return segment;
}

// Positive when p_b points counterclockwise of p_a.
double Cross(const gp_Vec2d &p_a, const gp_Vec2d &p_b)
{
    return p_a.X() * p_b.Y() - p_a.Y() * p_b.X();
}

// The point lies ahead on the segment, within the angle and short of its end.
bool LiesAheadOn(const ChordSegment &p_segment, const gp_Pnt2d &p_point, double p_angle)
{
    const gp_Vec2d toPoint(p_segment.start, p_point);
    // Angle() raises an exception on a vector without length, so a point on the start or an empty
    // segment is ruled out first.
    if (toPoint.Magnitude() < gp::Resolution() || p_segment.direction.Magnitude() < gp::Resolution())
        return false;
    return std::abs(p_segment.direction.Angle(toPoint)) < p_angle &&
           p_segment.direction.SquareMagnitude() > toPoint.SquareMagnitude();
}

// Angles are signed, so the smallest is the sharpest right turn. On equal angles the shorter chord
// goes first, so that a longer one lying over it does not skip a junction.
bool ByKeyThenLength(const ChordSegment &p_a, const ChordSegment &p_b)
{
    if (p_a.angle != p_b.angle)
        return p_a.angle < p_b.angle;
    return p_a.direction.SquareMagnitude() < p_b.direction.SquareMagnitude();
}

// Cuts the chain where it ran past its start: the first segment then starts,
// and the last one ends, at the crossing of the two.
void CloseAtCrossing(std::vector<ChordSegment> &p_chain, gp_Pnt2d &p_start)
{
    ChordSegment &first = p_chain.front();
    ChordSegment &last = p_chain.back();
    const GCE2d_MakeSegment firstCurve(first.start, first.end);
    const GCE2d_MakeSegment lastCurve(last.start, last.end);
    if (firstCurve.IsDone() && lastCurve.IsDone()) {
        Geom2dAPI_InterCurveCurve crossing(firstCurve.Value(), lastCurve.Value(), 1e-6);
        if (crossing.NbPoints() > 0) {
            p_start = crossing.Point(1);
            first = MakeSegment(p_start, first.end);
        }
    }
    // Runs with or without a crossing: if none was found, p_start is still the old start and the
    // last segment is simply drawn to it.
    last = MakeSegment(last.start, p_start);
}

} // namespace

COutlineTracer::COutlineTracer(const std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> &p_chords)
{
    for (const auto &chord : p_chords) {
        const ChordSegment segment = MakeSegment(chord.first, chord.second);
        // Chords seen end-on in the projection shrink to points and have no direction to follow.
        if (segment.direction.Magnitude() < 1e-7)
            continue;
        m_segments.push_back(segment);
        m_endPoints.push_back(segment.start);
        m_endPoints.push_back(segment.end);
    }
}

std::vector<ChordSegment> COutlineTracer::SegmentsFrom(const gp_Pnt2d &p_point,
                                                       std::vector<ChordSegment> &p_segments)
{
    std::vector<ChordSegment> leaving;
    for (ChordSegment &segment : p_segments) {
        if (segment.direction.Magnitude() < 1e-10)
            continue;
        if (segment.start.Distance(p_point) <= 1e-6) {
            leaving.push_back(segment);
        } else if (segment.end.Distance(p_point) <= 1e-6) {
            // This changes the caller's list as well, so pass a copy where directions must
            // survive.
            segment = MakeSegment(segment.end, segment.start);
            // A segment the point merely passes through stays whole in the list; only the returned
            // halves are new. The angle of 1e-5 allows a point 100 along the segment to lie about
            // 0.001 beside it.
            leaving.push_back(segment);
        } else if (LiesAheadOn(segment, p_point, 1e-5)) {
            leaving.push_back(MakeSegment(p_point, segment.start));
            leaving.push_back(MakeSegment(p_point, segment.end));
        }
    }
    return leaving;
}

void COutlineTracer::Trace(std::vector<gp_Pnt2d> &p_outer, std::vector<gp_Pnt2d> &p_inner)
{
    TraceOuter();
    // An unclosed outer chain ends the trace before the inner pass. The inner chain is not tested
    // here; ExtractSectionPoints drops an open list.
    if (m_outer.size() < 3 || m_outer.front().start.Distance(m_outer.back().end) > 1e-4)
        return;
    TraceInner();
    p_outer = OutlineToPoints(m_outer);
    p_inner = OutlineToPoints(m_inner);
}

void COutlineTracer::TraceOuter()
{
    m_outer.clear();
    if (m_endPoints.empty())
        return;
    // The lowest point, leftmost on a tie, is on the outer boundary, and chords leaving it span
    // less than half a turn, which lets the cross product sort them.
    const gp_Pnt2d lowest = *std::min_element(
        m_endPoints.begin(), m_endPoints.end(), [](const gp_Pnt2d &a, const gp_Pnt2d &b) {
            return a.Y() < b.Y() || (a.Y() == b.Y() && a.X() < b.X());
        });
    std::vector<ChordSegment> leaving = SegmentsFrom(lowest, m_segments);
    if (leaving.empty())
        return;
    // Puts the most clockwise chord first: of (1, 0) and (0, 1) it takes (1, 0), so the outline is
    // walked counterclockwise.
    std::sort(leaving.begin(), leaving.end(), [](const ChordSegment &a, const ChordSegment &b) {
        return Cross(a.direction, b.direction) > 0;
    });
    m_outer.push_back(leaving.front());
    FollowOutline(m_outer);
}

void COutlineTracer::TraceInner()
{
    m_inner.clear();
    if (m_endPoints.empty())
        return;
    const gp_Pnt2d origin(0, 0);
    gp_Pnt2d nearest = m_endPoints.front();
    for (const gp_Pnt2d &point : m_endPoints)
        if (point.SquareDistance(origin) < nearest.SquareDistance(origin))
            nearest = point;
    // On a copy: the test reverses segments in place, which would turn the
    // traced outer chain against its own direction.
    std::vector<ChordSegment> outer = m_outer;
    if (!SegmentsFrom(nearest, outer).empty())
        return;
    std::vector<ChordSegment> leaving = SegmentsFrom(nearest, m_segments);
    if (leaving.empty())
        return;
    const gp_Vec2d radial(origin, nearest);
    // A nearest point on the origin has no radial direction; the angles are then all 0 and the
    // shortest chord is taken.
    for (ChordSegment &segment : leaving)
        segment.angle = radial.Magnitude() < gp::Resolution() ? 0.0 : radial.Angle(segment.direction);
    std::sort(leaving.begin(), leaving.end(), ByKeyThenLength);
    m_inner.push_back(leaving.front());
    FollowOutline(m_inner);
}

void COutlineTracer::FollowOutline(std::vector<ChordSegment> &p_chain)
{
    // A copy, because CloseAtCrossing may move the start.
    gp_Pnt2d start = p_chain.front().start;
    if (p_chain.back().end.Distance(start) <= 1e-5)
        return;
    for (;;) {
        // Checked before extending, since the last segment may have overshot the start without
        // ending on it. Two segments are needed, as the first always begins there.
        if (p_chain.size() >= 2 && LiesAheadOn(p_chain.back(), start, 0.01)) {
            CloseAtCrossing(p_chain, start);
            return;
        }
        const gp_Vec2d lastDirection = p_chain.back().direction;
        std::vector<ChordSegment> candidates = SegmentsFrom(p_chain.back().end, m_segments);
        std::vector<ChordSegment> turns;
        for (ChordSegment &candidate : candidates) {
            candidate.angle = lastDirection.Angle(candidate.direction);
            if (std::abs(candidate.angle) < kMaxTurn)
                turns.push_back(candidate);
        }
        if (turns.empty())
            return;
        std::sort(turns.begin(), turns.end(), ByKeyThenLength);
        p_chain.push_back(turns.front());
        // A walk can circle a loop that never meets its start. Four chords have eight end points,
        // so it stops at the ninth segment.
        if (p_chain.size() > m_endPoints.size())
            return;
        if (p_chain.back().end.Distance(start) <= 1e-5)
            return;
    }
}

// Only neighbouring points are compared, so a closed chain repeats its first point at the end: a
// square gives five points. ExtractSectionPoints recognises closure by that.
std::vector<gp_Pnt2d> OutlineToPoints(const std::vector<ChordSegment> &p_chain)
{
    std::vector<gp_Pnt2d> points;
    for (const ChordSegment &segment : p_chain)
        for (const gp_Pnt2d &point : {segment.start, segment.end})
            if (points.empty() || points.back().Distance(point) > 1e-6)
                points.push_back(point);
    return points;
}
