/*
 * Turns chains of parallel straight edges on a flat face into ordered cutting passes and connected
 * paths. OrderFlyCutLines empties the chain list into rows, then keeps choosing a row and
 * stripping one pass off its front, and each pass's end point steers the next choice; neighbouring
 * passes are joined last. BuildFlyCutPath then bridges the gaps inside a finished pass. The
 * functions share no state: rows and passes are changed in place through references, so their
 * order and orientation carry one step's result to the next.
 */
#include "Graph/FlyCutLines.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double CoplanarAngle = 1e-12;
constexpr double CoplanarDistance = 1e-7;
constexpr double ShortVector = 1e-7;
// Rows hold chains whose first edges match in length and direction this closely.
constexpr double RowTolerance = 0.01;
// A chain lies before another across the row when it is this far behind.
constexpr double AcrossSlack = 0.1;
// A preferred row is kept while its nearest end lies within this many gaps.
constexpr double PreferredRowReach = 5.0;
// Passes whose ends are closer than this count as not apart at all.
constexpr double PassTouch = 0.5;
// In degrees: the step to the next pass may turn by at most 150, and the slack around half that
// turn is 60.
constexpr double SharpestPassJoin = 5.0 * M_PI / 6.0;
constexpr double PassJoinSlack = M_PI / 3.0;
// Gaps below this need no connection; gaps below ShortGap are shaped as if
// they were ShortGapSize long.
constexpr double NoGap = 1e-5;
// The jump in size is deliberate input to the shaping: a gap of 0.3 is treated as 2.0, which keeps
// the poles of its curve from crowding together.
constexpr double ShortGap = 0.5;
constexpr double ShortGapSize = 2.0;
constexpr double StraightTolerance = 0.005;
constexpr double StraightOffset = 0.035;
constexpr double UTurnCross = 0.14;

// Chains are reversed when they run along the face's diagonal within this.
constexpr double DiagonalAngle = 0.01;
// A gap inside a chain longer than this share of the longest bridged gap
// splits the chain.
constexpr double LongGapShare = 1.1;

using Row = std::vector<LineEdgeChain>;

double Distance(const gp_Pnt &p_a, const gp_Pnt &p_b)
{
    return p_a.Distance(p_b);
}

gp_Vec TurnedQuarter(const gp_Vec &p_u, const gp_Vec &p_normal)
{
    // +90 degrees about n of a vector across n.
    return p_normal.Normalized().Crossed(p_u);
}

// Seeds a row with the last chain and moves every chain that matches the seed's first edge out of
// the list. The list must not be empty; since the seed always leaves it, a caller that loops until
// the list is empty comes to an end.
Row TakeRow(std::vector<LineEdgeChain> &p_chains, const gp_Vec &p_normal)
{
    Row row{p_chains.back()};
    p_chains.pop_back();
    const gp_Vec seed = row.front().FirstDir();
    // Walking backwards lets erase shift only chains that were already looked at.
    for (size_t i = p_chains.size(); i-- > 0;) {
        if (p_chains[i].FirstDir().IsEqual(seed, RowTolerance, RowTolerance)) {
            row.push_back(p_chains[i]);
            p_chains.erase(p_chains.begin() + long(i));
        }
    }
    // For the normal (0, 0, 1) and a seed along +X this is +Y, so the row is sorted by rising Y.
    const gp_Vec across = TurnedQuarter(seed.Normalized(), p_normal);
    // Selection sort by position across the row. The candidate changes only for a chain more than
    // AcrossSlack behind it, so small offsets between chains on one line do not count as an order.
    for (size_t p = 0; p < row.size(); ++p) {
        size_t c = p;
        for (size_t i = p + 1; i < row.size(); ++i) {
            if (gp_Vec(row[c].FirstPoint(), row[i].FirstPoint()).Dot(across) < -AcrossSlack)
                c = i;
        }
        if (c != p)
            std::swap(row[p], row[c]);
    }
    return row;
}

// The normal is compared exactly, so a slightly tilted one falls through to xMax and zMin.
// Position 2 gives (xMin, yMax, zMin) for the normal (0, 0, 1) and (xMax, yMax, zMax) for (1, 0,
// 0). Bnd_Box::Get raises an exception for a void box.
gp_Pnt StartCorner(const Bnd_Box &p_box, int p_startPosition, const gp_Vec &p_normal)
{
    double xMin, yMin, zMin, xMax, yMax, zMax;
    p_box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    const bool even = p_startPosition % 2 == 0;
    const bool onTop = p_normal.X() == 0 && p_normal.Y() == 0 && p_normal.Z() == 1;
    const bool onSide = p_normal.X() == 1 && p_normal.Y() == 0 && p_normal.Z() == 0;
    return gp_Pnt(onTop && even ? xMin : xMax, p_startPosition > 1 ? yMax : yMin,
                  onSide && even ? zMax : zMin);
}

// The four ends of a row, in the order in which ties are decided.
enum RowEnd { FirstOfFirst, LastOfFirst, FirstOfLast, LastOfLast };

// Looks at the outermost chains only, which relies on the row being sorted across. The strict
// comparison leaves a tie with the earlier RowEnd.
double NearestEnd(const Row &p_row, const gp_Pnt &p_point, RowEnd *p_end)
{
    // The order must match RowEnd, because the index of the smallest distance is cast to it.
    const double distances[] = {Distance(p_row.front().FirstPoint(), p_point),
                                Distance(p_row.front().LastPoint(), p_point),
                                Distance(p_row.back().FirstPoint(), p_point),
                                Distance(p_row.back().LastPoint(), p_point)};
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        if (distances[i] < distances[best])
            best = i;
    }
    if (p_end)
        *p_end = RowEnd(best);
    return distances[best];
}

// Makes the given end the first point of the first chain. For LastOfLast both steps apply: the
// order of the chains is turned round and so is each chain.
void OrientRow(Row &p_row, RowEnd p_end)
{
    if (p_end == FirstOfLast || p_end == LastOfLast)
        std::reverse(p_row.begin(), p_row.end());
    if (p_end == LastOfFirst || p_end == LastOfLast) {
        for (LineEdgeChain &chain : p_row)
            chain.Reverse();
    }
}

size_t ChooseRow(std::vector<Row> &p_rows, int p_preferred, const gp_Pnt &p_start, double p_reach)
{
    // The preferred row is returned as it stands, without a new orientation, so a row that is
    // partly cut goes on in the same sense.
    if (p_preferred >= 0 && size_t(p_preferred) < p_rows.size()
        && NearestEnd(p_rows[size_t(p_preferred)], p_start, nullptr) <= p_reach)
        return size_t(p_preferred);
    size_t best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < p_rows.size(); ++i) {
        RowEnd end;
        const double distance = NearestEnd(p_rows[i], p_start, &end);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            // A row is turned as soon as it takes the lead, even if a later one beats it. That
            // does no harm to later calls, which measure the ends afresh; the winner is always
            // left with its nearest end in front.
            OrientRow(p_rows[i], end);
        }
    }
    return best;
}

// Grows a pass from the front chain, testing the others once in row order against the pass's
// current end. Chains out of reach stay in the row in their order. The front chain always leaves,
// so the row shrinks with every call.
LineEdgeChain TakePass(Row &p_row, double p_maxGap)
{
    LineEdgeChain pass = p_row.front();
    Row stayed;
    for (size_t i = 1; i < p_row.size(); ++i) {
        const double t = Distance(p_row[i].FirstPoint(), pass.LastPoint());
        const double e = Distance(p_row[i].LastPoint(), pass.LastPoint());
        // A chain is joined if either of its ends is within reach. With a maximum gap of 10, t =
        // 30 and e = 4 join it with the flag true, as its last point is the nearer one.
        if (t > p_maxGap && e > p_maxGap)
            stayed.push_back(p_row[i]);
        else
            pass.Join(p_row[i], t > e);
    }
    p_row = stayed;
    return pass;
}

// Compares the direction of the next pass, measured from the step about the normal, with half the
// turn into the step. For a turn of 150 degrees the half is 75: a side angle of 10 fails the first
// bound (15) and one of 140 fails the second (135).
bool TurnsGentlyEnough(const LineEdgeChain &p_before, const LineEdgeChain &p_pass,
                       const gp_Vec &p_step, const gp_Vec &p_normal)
{
    double turn = 0.0;
    if (p_step.Magnitude() >= ShortVector)
        turn = p_before.LastDir().Normalized().Angle(p_step);
    if (turn > SharpestPassJoin)
        return false;
    const double half = turn / 2;
    const double side = SignedAngleAbout(p_step, p_pass.FirstDir(), p_normal);
    return !(half - PassJoinSlack > std::fabs(side)) && !(side > half + PassJoinSlack);
}

void JoinPasses(std::vector<LineEdgeChain> &p_passes, double p_maxGap, const gp_Vec &p_normal)
{
    // Runs from the back so that pass k already holds what was joined behind it, and erasing it
    // shifts no pair still to come. The list must not be empty, or size() - 1 wraps round.
    for (size_t k = p_passes.size() - 1; k >= 1; --k) {
        const gp_Pnt p = p_passes[k].FirstPoint();
        const gp_Pnt q = p_passes[k - 1].LastPoint();
        double l = Distance(p, q);
        if (l < PassTouch)
            l = 1e8;
        if (l > p_maxGap)
            continue;
        const gp_Vec step = gp_Vec(q, p) / l;
        if (TurnsGentlyEnough(p_passes[k - 1], p_passes[k], step, p_normal)) {
            p_passes[k - 1].Join(p_passes[k], false);
            p_passes.erase(p_passes.begin() + long(k));
        }
    }
}

// Builds a cubic, so the multiplicities must add up to the number of poles plus 4: 4 + 1 + 1 + 4 =
// 10 for six poles, 4 + 4 = 8 for four. Geom_BSplineCurve raises an exception otherwise.
TopoDS_Edge BSplineEdge(const std::vector<gp_Pnt> &p_poles, const std::vector<double> &p_knots,
                        const std::vector<int> &p_mults)
{
    TColgp_Array1OfPnt poles(1, int(p_poles.size()));
    for (size_t i = 0; i < p_poles.size(); ++i)
        poles.SetValue(int(i) + 1, p_poles[i]);
    TColStd_Array1OfReal knots(1, int(p_knots.size()));
    TColStd_Array1OfInteger mults(1, int(p_mults.size()));
    for (size_t i = 0; i < p_knots.size(); ++i) {
        knots.SetValue(int(i) + 1, p_knots[i]);
        mults.SetValue(int(i) + 1, p_mults[i]);
    }
    const Handle(Geom_BSplineCurve) curve = new Geom_BSplineCurve(poles, knots, mults, 3);
    return BRepBuilderAPI_MakeEdge(curve).Edge();
}

// The edge that bridges the gap from the end of one edge to the start of the
// next; null when they meet.  The tangents are taken where the edges end and
// start, whatever their parameter range.
TopoDS_Edge ConnectionEdge(const PathSegment &p_previous, const PathSegment &p_current)
{
    const gp_Vec tp = p_previous.TangentAt(p_previous.LastParameter());
    const gp_Vec tc = p_current.TangentAt(p_current.FirstParameter());
    const gp_Pnt a = EdgeLastVertexPoint(p_previous.Edge());
    const gp_Pnt b = EdgeFirstVertexPoint(p_current.Edge());
    const double gap = Distance(a, b);
    if (gap < NoGap)
        return TopoDS_Edge();
    const double e = gap < ShortGap ? ShortGapSize : gap;
    // Points backwards, from the start of the next edge to the end of the previous one; the signs
    // of the dot products below depend on it.
    const gp_Vec d(b, a);
    // The cross product measures how far the ends are offset sideways from the common direction. A
    // gap of 10 allows 0.35; a gap below 0.5 is rated as 2.0 and allows 0.07.
    if (tc.IsEqual(tp, StraightTolerance, StraightTolerance)
        && d.Crossed(tc).Magnitude() < StraightOffset * e)
        return BRepBuilderAPI_MakeEdge(a, b).Edge();
    // Nearly opposite tangents get six poles, which carry the curve out past both ends before it
    // turns back. For a gap of 3 straight across, c = 2, s = 0.8 and r = 0.4, so the tangents are
    // scaled by 0.4 and 2.4 at a and by 2.8 and 0.8 at b.
    if (tp.Dot(tc) < 0 && tp.Crossed(tc).Magnitude() < UTurnCross) {
        const double c = std::min(e, 2.0);
        double s = 0.4 * c;
        double r = s / 2;
        const double x = std::fabs(d.Dot(tc)) - d.Crossed(tc).Magnitude();
        if (x > 0) {
            if (d.Dot(tp) > 0)
                r += x;
            else
                s += x;
        }
        return BSplineEdge({a, a.Translated(r * tp), a.Translated((r + c) * tp),
                            b.Translated(-(s + c) * tc), b.Translated(-s * tc), b},
                           {0, 0.05, 0.95, 1}, {4, 1, 1, 4});
    }
    // The reach is 1.5 for a gap of 3, 2.0 for one of 10 and 4.0 for one of 50. The inner poles
    // lie on the tangents, so the curve leaves a along tp and enters b along tc.
    const double reach = e <= 4 ? e / 2 : (e <= 30 ? 2.0 : 4.0);
    return BSplineEdge({a, a.Translated(reach * tp), b.Translated(-reach * tc), b}, {0, 1}, {4, 4});
}

} // namespace

bool AreFacesCoplanar(const TopoDS_Face &p_first, const TopoDS_Face &p_second)
{
    if (p_first.IsNull() || p_second.IsNull())
        return false;
    // DownCast gives null for any surface that is not itself a Geom_Plane, a trimmed plane
    // included.
    const Handle(Geom_Plane) first = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(p_first));
    const Handle(Geom_Plane) second = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(p_second));
    if (first.IsNull() || second.IsNull())
        return false;
    const gp_Pln a = first->Pln();
    const gp_Pln b = second->Pln();
    // Angle lies between 0 and pi, so the second bound is what lets opposite normals through.
    const double angle = a.Axis().Direction().Angle(b.Axis().Direction());
    if (angle > CoplanarAngle && angle < M_PI - CoplanarAngle)
        return false;
    const gp_Vec between(b.Location(), a.Location());
    return std::fabs(between.Dot(gp_Vec(b.Axis().Direction()))) <= CoplanarDistance
           && std::fabs(between.Dot(gp_Vec(a.Axis().Direction()))) <= CoplanarDistance;
}

// Measures b in a frame with x along a and y = axis x a, so the part of b along the axis drops
// out. About (0, 0, 1), a = (1, 0, 0) and b = (0, 2, 0) give atan2(2, 0) = pi/2.
double SignedAngleAbout(const gp_Vec &p_a, const gp_Vec &p_b, const gp_Vec &p_axis)
{
    if (p_a.Magnitude() < ShortVector || p_b.Magnitude() < ShortVector)
        return 0.0;
    const gp_Vec x = p_a.Normalized();
    gp_Vec reference = p_axis;
    // With a almost along the axis the cross product would nearly vanish, so X stands in for the
    // axis, or Y when the axis itself is close to X. The limits presume an axis of unit length.
    if (std::fabs(x.Dot(p_axis)) > 0.999)
        reference = std::fabs(p_axis.Dot(gp_Vec(1, 0, 0))) < 0.8 ? gp_Vec(1, 0, 0) : gp_Vec(0, 1, 0);
    gp_Vec y = reference.Crossed(x);
    y = y.Magnitude() < ShortVector ? gp_Vec(0, 0, 0) : y.Normalized();
    double angle = std::atan2(p_b.Dot(y), p_b.Dot(x));
    // atan2 can return -pi for a negative zero; moving it to pi keeps the range half open.
    if (angle > M_PI)
        angle -= 2 * M_PI;
    else if (angle <= -M_PI)
        angle += 2 * M_PI;
    return angle;
}

std::vector<LineEdgeChain> OrderFlyCutLines(std::vector<LineEdgeChain> p_chains, double p_maxGap,
                                            int p_startPosition, const Bnd_Box &p_selection,
                                            const gp_Vec &p_normal)
{
    std::vector<Row> rows;
    while (!p_chains.empty())
        rows.push_back(TakeRow(p_chains, p_normal));

    gp_Pnt start = StartCorner(p_selection, p_startPosition, p_normal);
    std::vector<LineEdgeChain> passes;
    int preferred = -1;
    while (!rows.empty()) {
        const size_t chosen = ChooseRow(rows, preferred, start, PreferredRowReach * p_maxGap);
        passes.push_back(TakePass(rows[chosen], p_maxGap));
        if (rows[chosen].empty()) {
            rows.erase(rows.begin() + long(chosen));
            // Erasing shifts the rows behind this one, so the old index must not be used again.
            preferred = -1;
        } else {
            preferred = int(chosen);
        }
        start = passes.back().LastPoint();
    }
    if (!passes.empty())
        JoinPasses(passes, p_maxGap, p_normal);
    return passes;
}

std::vector<PathSegment> BuildFlyCutPath(const LineEdgeChain &p_pass)
{
    const std::vector<PathSegment> &edges = p_pass.Edges();
    std::vector<PathSegment> records;
    // A lone edge gets a fresh record that takes over the edge only, whereas the edges of a longer
    // pass are copied with all their attributes.
    if (edges.size() == 1) {
        PathSegment alone;
        alone.SetEdge(edges.front().Edge());
        records.push_back(alone);
        return records;
    }
    for (size_t i = 0; i < edges.size(); ++i) {
        if (i > 0) {
            const TopoDS_Edge bridge = ConnectionEdge(edges[i - 1], edges[i]);
            if (!bridge.IsNull()) {
                PathSegment connection;
                connection.SetEdge(bridge);
                connection.SetFlycut(true);
                records.push_back(connection);
            }
        }
        records.push_back(edges[i]);
    }
    return records;
}

gp_Vec FaceDiagonal(const gp_Vec &p_n)
{
    const gp_Vec d(p_n.Y() + p_n.Z(), -p_n.X() - p_n.Z(), p_n.X() - p_n.Y());
    // The vector vanishes for a normal along (1, 1, -1), where Normalized would raise an
    // exception.
    if (d.SquareMagnitude() < 1e-12)
        return gp_Vec(0, 1, -1).Normalized();
    return d.Normalized();
}

void OrientChains(std::vector<LineEdgeChain> &p_chains, const gp_Vec &p_diagonal)
{
    for (size_t i = p_chains.size(); i-- > 0;) {
        // Sorting comes first, because the test reads the first edge of the sorted chain.
        p_chains[i].SortAlongAxis();
        if (p_chains[i].FirstDir().Normalized().Angle(p_diagonal) <= DiagonalAngle)
            p_chains[i].Reverse();
    }
}

void SplitAtLongGaps(std::vector<LineEdgeChain> &p_chains, double p_maxGap)
{
    for (size_t i = p_chains.size(); i-- > 0;) {
        // Going down from the last edge keeps the edges still to be tested in chain i, and
        // inserting each tail right behind it keeps the order: long gaps before edges 2 and 4 of
        // five give 0-1, 2-3 and 4.
        for (size_t k = p_chains[i].Edges().size(); k-- > 1;) {
            // Fetched anew for each k, since the insert below may move the chains and leave an
            // older reference dangling.
            const std::vector<PathSegment> &edges = p_chains[i].Edges();
            const double gap = EdgeFirstVertexPoint(edges[k].Edge())
                                   .Distance(EdgeLastVertexPoint(edges[k - 1].Edge()));
            if (gap > LongGapShare * p_maxGap) {
                LineEdgeChain tail = p_chains[i].SplitOff(k);
                p_chains.insert(p_chains.begin() + long(i) + 1, tail);
            }
        }
    }
}
