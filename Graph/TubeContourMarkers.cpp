// Places along a contour that the NC code treats specially: micro-links,
// cooling points, node points, motion bounds, the surface-correction point
// and the fly-cut intervals.
#include "Graph/TubeContour.h"

#include "params/ParaLiveValues.h"

#include <cmath>

namespace {

// A pick this close to a point marker toggles it off.
constexpr double MarkerWindow = 0.5;
constexpr double NodePointReach = 0.3;

// The window is laid around the stored marker and the pick is tested in it, so the marker's own
// position data decides how the range is built.
bool InWindowOf(const NaturaPosition &p_marker, const NaturaPosition &p_pick)
{
    return p_pick.IsInRange(NaturaRange::Around(p_marker, MarkerWindow, MarkerWindow));
}

// Distance along the contour, across the seam of a closed one.
double AlongDistance(const NaturaPosition &p_a, double p_b)
{
    // On a closed contour of length 100 the positions 99.9 and 0.1 are 99.8 apart directly but 0.2
    // apart across the seam, and the shorter way counts. An open contour has no such second way.
    const double direct = std::fabs(p_a.Natura() - p_b);
    if (!p_a.IsClosed())
        return direct;
    return std::min(direct, p_a.MaxNatura() - direct);
}

} // namespace

// Each list change redraws the list's presentations while the contour is
// shown (a replaced contour shows none of them), and takes them out of the
// view whatever the contour shows.

void CTubeContour::AddMicroLinks(const std::vector<NaturaRange> &p_links)
{
    // The links are appended as given, without a test for overlaps or for the start point;
    // ToggleMicroLink makes its tests before it calls this.
    m_microLinks.insert(m_microLinks.end(), p_links.begin(), p_links.end());
    if (IsShown() && !m_bReplacedByPoint)
        DisplayMicroLinks();
}

void CTubeContour::ClearMicroLinks()
{
    EraseMicroLinks();
    m_microLinks.clear();
}

// Removes the first link that holds the pick, or else adds one of the given length centred on it:
// a length of 2 picked at 10 covers 9 to 11.
void CTubeContour::ToggleMicroLink(const CurveParam &p_pick, double p_length)
{
    if (m_bReplacedByPoint)
        return;
    const NaturaPosition pick = PositionOf(p_pick);
    for (auto link = m_microLinks.begin(); link != m_microLinks.end(); ++link) {
        if (pick.IsInRange(*link)) {
            // The erase invalidates the loop's iterator, so the method has to return from this
            // branch. The whole list is redrawn, not just the removed link.
            m_microLinks.erase(link);
            EraseMicroLinks();
            if (IsShown())
                DisplayMicroLinks();
            return;
        }
    }
    // A link has to be shorter than the contour, otherwise it would leave nothing to cut.
    if (p_length >= TotalLength())
        return;
    const NaturaRange range = NaturaRange::Around(pick, p_length / 2, p_length / 2);
    // A link must not cover the start point; such a pick changes nothing.
    if (m_startPoint.IsInRange(range))
        return;
    AddMicroLinks({range});
}

void CTubeContour::AddColdPoints(const std::vector<NaturaPosition> &p_points)
{
    m_coldPoints.insert(m_coldPoints.end(), p_points.begin(), p_points.end());
    if (IsShown() && !m_bReplacedByPoint)
        DisplayColdPoints();
}

void CTubeContour::ClearColdPoints()
{
    EraseColdPoints();
    m_coldPoints.clear();
}

// One click removes at most one point, the first in list order whose window holds the pick. A
// second point close by needs another click.
void CTubeContour::ToggleColdPoint(const CurveParam &p_pick)
{
    if (m_bReplacedByPoint)
        return;
    const NaturaPosition pick = PositionOf(p_pick);
    for (auto point = m_coldPoints.begin(); point != m_coldPoints.end(); ++point) {
        if (InWindowOf(*point, pick)) {
            m_coldPoints.erase(point);
            EraseColdPoints();
            if (IsShown())
                DisplayColdPoints();
            return;
        }
    }
    // No window held the pick, so the new point lies at the exact pick.
    AddColdPoints({pick});
}

void CTubeContour::AddNodePoints(const std::vector<NaturaPosition> &p_points)
{
    m_nodePoints.insert(m_nodePoints.end(), p_points.begin(), p_points.end());
    if (IsShown() && !m_bReplacedByPoint)
        DisplayNodePoints();
}

void CTubeContour::ClearNodePoints()
{
    EraseNodePoints();
    m_nodePoints.clear();
}

void CTubeContour::ToggleNodePoint(const CurveParam &p_pick)
{
    // The node-point command adds and removes node points with the same
    // click; the start point stays where it is either way.
    if (m_bReplacedByPoint)
        return;
    const NaturaPosition pick = PositionOf(p_pick);
    for (auto point = m_nodePoints.begin(); point != m_nodePoints.end(); ++point) {
        if (InWindowOf(*point, pick)) {
            m_nodePoints.erase(point);
            EraseNodePoints();
            if (IsShown())
                DisplayNodePoints();
            return;
        }
    }
    AddNodePoints({pick});
}

// Returns the first node point within reach, not the nearest one, or null. The pointer goes into
// m_nodePoints, so it must not be kept across a call that adds, toggles or clears node points.
const NaturaPosition *CTubeContour::FindNodePoint(const CurveParam &p_pick) const
{
    const double along = m_edgeList.NaturalAt(p_pick);
    for (const NaturaPosition &point : m_nodePoints) {
        if (AlongDistance(point, along) <= NodePointReach)
            return &point;
    }
    return nullptr;
}

void CTubeContour::AddMotionBounds(const std::vector<ContourMotionBound> &p_bounds)
{
    m_motionBounds.insert(m_motionBounds.end(), p_bounds.begin(), p_bounds.end());
    if (IsShown())
        DisplayMotionBounds(true);
}

void CTubeContour::ClearMotionBounds()
{
    DisplayMotionBounds(false);
    m_motionBounds.clear();
}

void CTubeContour::ToggleMotionBound(const CurveParam &p_pick, double p_length, double p_vel,
                                     double p_acc, double p_jerk)
{
    if (m_bReplacedByPoint)
        return;
    const double total = TotalLength();
    // The window is limited to the contour: a length of 150 on a contour of 100 gives a half of 50
    // instead of 75.
    const double half = p_length < total ? p_length / 2 : total / 2;
    const NaturaPosition pick = PositionOf(p_pick);
    const NaturaRange window = NaturaRange::Around(pick, half, half);
    if (m_startPoint.IsInRange(window))
        return;
    for (const ContourMotionBound &bound : m_motionBounds) {
        if (window.first.IsInRange(bound.range) || window.second.IsInRange(bound.range))
            return;
    }
    for (auto bound = m_motionBounds.begin(); bound != m_motionBounds.end(); ++bound) {
        if (pick.IsInRange(bound->range)) {
            m_motionBounds.erase(bound);
            // The flag makes one call serve both cases: the remaining bounds are drawn when the
            // contour is shown and taken out when it is hidden.
            DisplayMotionBounds(IsShown());
            return;
        }
    }
    AddMotionBounds({{window, p_vel, p_acc, p_jerk}});
}

void CTubeContour::ToggleSurfaceCorrectPoint(const CurveParam &p_pick)
{
    if (m_bReplacedByPoint || m_isCutOff)
        return;
    const NaturaPosition pick = PositionOf(p_pick);
    // A contour has one such point. A pick inside its window clears it, while a pick elsewhere
    // sets it or moves it there.
    SetSurfaceCorrectPoint(!(m_bSurfaceCorrect && InWindowOf(m_surfaceCorrectPoint, pick)), pick);
}

void CTubeContour::SetSurfaceCorrectPoint(bool p_set, const NaturaPosition &p_position)
{
    // The position is stored even when the point is cleared. It means nothing then, and
    // GetSurfaceCorrectPoint goes by the flag and leaves its argument untouched.
    m_bSurfaceCorrect = p_set;
    m_surfaceCorrectPoint = p_position;
    EraseSurfaceCorrectPoint();
    if (IsShown())
        DisplaySurfaceCorrectPoint();
}

bool CTubeContour::GetSurfaceCorrectPoint(NaturaPosition &p_position) const
{
    if (!m_bSurfaceCorrect)
        return false;
    p_position = m_surfaceCorrectPoint;
    return true;
}

// Each fly-cut edge gives one interval, widened by the closing compensation before its start and
// by the opening one after its end. An edge from 10 to 14 with 0.3 for closing and 0.2 for opening
// gives 9.7 to 14.2.
std::vector<NaturaRange> CTubeContour::GetFlyCutIntervals() const
{
    const CSysPara *para = GetSysPara();
    const double open = para->m_flyCutOpenLaserCompensate;
    const double close = para->m_flyCutCloseLaserCompensate;
    const double total = TotalLength();
    const bool closed = IsClosed();
    std::vector<NaturaRange> intervals;
    for (int i = 0; i < m_edgeList.Count(); ++i) {
        const PathSegment &edge = m_edgeList.Segment(i);
        if (!edge.IsFlycut())
            continue;
        const double half = edge.Length() / 2;
        // The length up to the previous edge's end is where this edge starts, so the lookup with
        // index -1 for the first edge has to give zero.
        const NaturaPosition middle(m_edgeList.CumulativeLength(i - 1) + half, closed, total);
        intervals.push_back({middle.Subtract(half + close), middle.Add(half + open)});
    }
    return intervals;
}
