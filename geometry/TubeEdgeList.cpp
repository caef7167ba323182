/*
 * Treats a row of edges as one path, where a place is either an edge index with a curve parameter
 * or a length from the start. The running sums in m_lengths turn one form into the other:
 * ParamAtNatural searches them for the edge, and NaturalAt adds the length within an edge to the
 * sum before it. Append drops the sums, so lists built here get UpdateLengths once their last edge
 * is in. SubList cuts by length through these conversions, while the free functions chain loose
 * edges, look for near points and compare lists. Angles are measured in the XZ plane, about the Y
 * axis.
 */
#include "geometry/TubeEdgeList.h"

#include "geometry/EdgeCurveHelpers.h"
#include "geometry/Tolerances.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <Extrema_ExtPC.hxx>
#include <gp_Dir2d.hxx>

#include <algorithm>
#include <cmath>
#include <deque>
#include <list>

namespace {

constexpr double EdgeListClosedTolerance = 1e-6;
constexpr double ChainTolerance = 0.001;
constexpr double LoopAroundAxisAngle = 6.2731853071795864; // 2 pi - 0.01
constexpr double LoopSamplingStep = 0.1;
constexpr int MinSamplesPerEdge = 5;
constexpr double SameSampleDistance = 1e-7;
constexpr double VariationTolerance = 1e-8;
constexpr double PointSearchTolerance = 0.001;

gp_Pnt StartOf(const PathSegment &p_segment)
{
    return p_segment.PointAt(p_segment.FirstParameter());
}

gp_Pnt EndOf(const PathSegment &p_segment)
{
    return p_segment.PointAt(p_segment.LastParameter());
}

void ReverseInPlace(PathSegment &p_segment)
{
    // Only the edge changes: face, profile, section index, normal and
    // fly-cut flag describe the same stretch of the tube.
    p_segment.SetEdge(ReverseEdge(p_segment.Edge()));
}

// Maps a parameter to the same curve run backwards, for ReversedParam. What ReversedParameter
// gives depends on the kind of curve: -u on a line, 2 pi - u on a circle. Without a 3D curve the
// parameter is mirrored within the segment's own range: in 2 to 5, 3 becomes 4.
double ReversedCurveParameter(const PathSegment &p_segment, double p_parameter)
{
    double first = 0.0;
    double last = 0.0;
    const opencascade::handle<Geom_Curve> curve = BRep_Tool::Curve(p_segment.Edge(), first, last);
    if (curve.IsNull())
        return p_segment.FirstParameter() + p_segment.LastParameter() - p_parameter;
    return curve->ReversedParameter(p_parameter);
}

} // namespace

CTubeEdgeList::CTubeEdgeList(std::vector<PathSegment> p_segments) : m_edges(std::move(p_segments))
{
    m_edges.erase(std::remove_if(m_edges.begin(), m_edges.end(),
                                 [](const PathSegment &p_segment) { return p_segment.Edge().IsNull(); }),
                  m_edges.end());
    UpdateLengths();
}

// A null edge returns before the sums are touched. A real one clears them, since they would be one
// entry short: until UpdateLengths runs, Length() gives 0 and CumulativeLength(0) throws.
void CTubeEdgeList::Append(const PathSegment &p_segment)
{
    if (p_segment.Edge().IsNull())
        return;
    m_edges.push_back(p_segment);
    m_lengths.clear();
}

// Entry i is the length up to the end of edge i, so edge i starts at entry i - 1. Edges of length
// 2, 3 and 5 give the sums 2, 5 and 10.
void CTubeEdgeList::UpdateLengths()
{
    m_lengths.resize(m_edges.size());
    double sum = 0.0;
    for (size_t i = 0; i < m_edges.size(); ++i) {
        sum += m_edges[i].Length();
        m_lengths[i] = sum;
    }
}

double CTubeEdgeList::Length() const
{
    return m_lengths.empty() ? 0.0 : m_lengths.back();
}

// -1 stands for the place before edge 0, which lets callers pass "index - 1" without a special
// case. Other negative indexes become huge as size_t, so at() throws.
double CTubeEdgeList::CumulativeLength(int p_index) const
{
    if (p_index == -1)
        return 0.0;
    return m_lengths.at(size_t(p_index));
}

// Compares the two outer ends only; gaps between inner edges do not count. A single edge that
// returns to its start is closed. An empty list throws at at(0), and so do the functions that
// build a NaturaPosition from it.
bool CTubeEdgeList::IsClosed() const
{
    return EdgeStartPoint(m_edges.at(0).Edge()).Distance(EdgeEndPoint(m_edges.back().Edge())) <=
           EdgeListClosedTolerance;
}

gp_Pnt CTubeEdgeList::PointAt(const CurveParam &p_param) const
{
    return Segment(p_param.index).PointAt(p_param.parameter);
}

gp_Pnt CTubeEdgeList::PointAtNatural(double p_natural) const
{
    return PointAt(ParamAtNatural(p_natural));
}

TubeCoord CTubeEdgeList::TubeCoordAt(const CurveParam &p_param) const
{
    const PathSegment &segment = Segment(p_param.index);
    return {segment.PointAt(p_param.parameter), segment.NormalAt(p_param.parameter)};
}

double CTubeEdgeList::NaturalAt(const CurveParam &p_param) const
{
    const PathSegment &segment = Segment(p_param.index);
    return CumulativeLength(p_param.index - 1) + segment.LengthTo(p_param.parameter);
}

// Measured along the list and not across the seam: on a closed list of length 10, the positions 1
// and 9 are 8 apart, not 2.
double CTubeEdgeList::NaturalDistance(const CurveParam &p_a, const CurveParam &p_b) const
{
    return std::abs(NaturalAt(p_a) - NaturalAt(p_b));
}

NaturaPosition CTubeEdgeList::NaturaPositionAt(const CurveParam &p_param) const
{
    return NaturaPosition(NaturalAt(p_param), IsClosed(), Length());
}

NaturaPosition CTubeEdgeList::NaturaPositionAtEdge(int p_index) const
{
    return NaturaPosition(CumulativeLength(p_index - 1), IsClosed(), Length());
}

NaturaPosition CTubeEdgeList::StartNatura() const
{
    return NaturaPosition(0.0, IsClosed(), Length());
}

NaturaPosition CTubeEdgeList::EndNatura() const
{
    return NaturaPosition(Length(), IsClosed(), Length());
}

CurveParam CTubeEdgeList::StartParam() const
{
    return {0, m_edges.at(0).FirstParameter()};
}

CurveParam CTubeEdgeList::EndParam() const
{
    return {Count() - 1, m_edges.at(m_edges.size() - 1).LastParameter()};
}

// Takes the first edge whose running sum reaches p_natural, then solves for the parameter at the
// remaining length from that edge's start. With the sums 2, 5 and 10, position 5 stops on edge 1
// with 3 to go, and 5.5 lands on edge 2 with 0.5 to go. A negative position stays on edge 0 with a
// negative length to solve for. An empty list throws in EndParam(), missing sums throw in at().
CurveParam CTubeEdgeList::ParamAtNatural(double p_natural) const
{
    const CurveParam end = EndParam();
    for (size_t i = 0; i < m_edges.size(); ++i) {
        if (m_lengths.at(i) < p_natural)
            continue;
        const PathSegment &segment = m_edges[i];
        const double along = p_natural - CumulativeLength(int(i) - 1);
        return {int(i),
                ComputeParameterFromNaturalEdge(segment.Curve(), along, segment.FirstParameter())};
    }
    return end;
}

// With the sums 2, 5 and 10 and p_before at 6 on edge 2, position 8 is solved as 2 from p_before's
// parameter instead of 3 from the edge's start. If the search moves on to a later edge, it solves
// from that edge's start, as ParamAtNatural does. p_beforeNatural must be the true length at
// p_before, since an error in it goes straight into the result.
CurveParam CTubeEdgeList::ParamAtNaturalAfter(double p_natural, const CurveParam &p_before,
                                              double p_beforeNatural) const
{
    for (size_t i = size_t(std::max(0, p_before.index)); i < m_edges.size(); ++i) {
        if (m_lengths.at(i) < p_natural)
            continue;
        const PathSegment &segment = m_edges[i];
        const bool fromBefore = int(i) == p_before.index;
        const double from = fromBefore ? p_beforeNatural : CumulativeLength(int(i) - 1);
        const double start = fromBefore ? p_before.parameter : segment.FirstParameter();
        return {int(i), ComputeParameterFromNaturalEdge(segment.Curve(), p_natural - from, start)};
    }
    return EndParam();
}

// Of three edges, edge 0 becomes edge 2 and edge 1 stays in the middle. The parameter changes too,
// because the reversed edge is measured on its reversed curve.
CurveParam CTubeEdgeList::ReversedParam(const CurveParam &p_param) const
{
    const PathSegment &segment = Segment(p_param.index);
    return {Count() - 1 - p_param.index, ReversedCurveParameter(segment, p_param.parameter)};
}

CTubeEdgeList CTubeEdgeList::Reversed() const
{
    CTubeEdgeList reversed;
    reversed.m_edges.reserve(m_edges.size());
    for (auto it = m_edges.rbegin(); it != m_edges.rend(); ++it)
        reversed.Append(it->Reversed());
    reversed.UpdateLengths();
    return reversed;
}

// On a closed list of length 10, 8 to 3 gives the piece 8 to 10 followed by 0 to 3. Equal
// positions give the whole loop opened there: 4 to 4 becomes 4 to 10, then 0 to 4. On an open list
// p_a >= p_b gives an empty list.
CTubeEdgeList CTubeEdgeList::SubList(double p_a, double p_b) const
{
    if (p_a < p_b)
        return Piece(p_a, p_b);
    if (!IsClosed())
        return CTubeEdgeList();
    CTubeEdgeList overSeam = Piece(p_a, Length());
    const CTubeEdgeList fromStart = Piece(0.0, p_b);
    for (const PathSegment &segment : fromStart.m_edges)
        overSeam.Append(segment);
    overSeam.UpdateLengths();
    return overSeam;
}

// p_a and p_b are curve parameters of the segment here, while Piece and SubList take lengths along
// the list.
void CTubeEdgeList::AppendFirstPiece(const PathSegment &p_segment, double p_a, double p_b)
{
    // A position on the joint of two segments may be found a rounding error
    // short of the first one's end: the stretch up to that end is no piece.
    if (p_b - p_a <= ParameterTolerance)
        return;
    const std::vector<PathSegment> pieces = p_segment.SplitAt({p_a, p_b});
    if (!pieces.empty())
        Append(pieces.front());
}

CTubeEdgeList CTubeEdgeList::Piece(double p_a, double p_b) const
{
    CTubeEdgeList piece;
    // SubList asks for an empty stretch when its start is the total length or its end is 0;
    // nothing may be cut then.
    if (p_a == p_b)
        return piece;
    const CurveParam from = ParamAtNatural(p_a);
    const CurveParam to = ParamAtNatural(p_b);
    const PathSegment &first = Segment(from.index);
    if (from.index == to.index) {
        piece.AppendFirstPiece(first, from.parameter, to.parameter);
    } else {
        // The tail of the first edge, the edges between in full, then the head of the last. With
        // the sums 2, 5 and 10, the piece 1 to 7 takes edge 0 from length 1, all of edge 1 and the
        // first 2 of edge 2. A start at 2 is found at the end of edge 0, and AppendFirstPiece
        // drops that empty tail.
        piece.AppendFirstPiece(first, from.parameter, first.LastParameter());
        for (int i = from.index + 1; i < to.index; ++i)
            piece.Append(m_edges[size_t(i)]);
        const PathSegment &last = Segment(to.index);
        piece.AppendFirstPiece(last, last.FirstParameter(), to.parameter);
    }
    piece.UpdateLengths();
    return piece;
}

// The running sums are not rebuilt here; they carry over for motions that keep lengths.
void CTubeEdgeList::Transform(const gp_Trsf &p_trsf)
{
    for (PathSegment &segment : m_edges)
        segment.Transform(p_trsf);
}

Bnd_Box CTubeEdgeList::BoundingBox() const
{
    Bnd_Box box;
    for (const PathSegment &segment : m_edges)
        box.Add(segment.Box());
    // Adding boxes also carries over their gap, which would widen the corners that BoxSize and
    // IsSameEdgeSet read.
    box.SetGap(0.0);
    return box;
}

gp_XYZ CTubeEdgeList::BoxSize() const
{
    const Bnd_Box box = BoundingBox();
    // The corners of a void box cannot be read, as Bnd_Box throws, so an empty list reports a size
    // of zero.
    if (box.IsVoid())
        return gp_XYZ(0, 0, 0);
    return box.CornerMax().XYZ() - box.CornerMin().XYZ();
}

std::vector<EdgeSample> CTubeEdgeList::Sample(double p_step) const
{
    std::vector<EdgeSample> samples;
    for (size_t i = 0; i < m_edges.size(); ++i) {
        const PathSegment &segment = m_edges[i];
        const double first = segment.FirstParameter();
        const double last = segment.LastParameter();
        // The number of intervals, one less than the number of samples. An edge of length 1 at
        // step 0.1 gets 11 intervals and 12 samples; a length of 2.5 at step 1 would get 3 and is
        // raised to 5. p_step must be positive. Where two edges meet, the joint is sampled twice,
        // once for each edge.
        const int count = std::max(int(segment.Length() / p_step + 1.0), MinSamplesPerEdge);
        for (int j = 0; j <= count; ++j) {
            const double t = first + j * (last - first) / count;
            samples.push_back({int(i), t, segment.PointAt(t)});
        }
    }
    return samples;
}

// The absolute value lets a loop count in either direction. The closed test comes first and spares
// open lists the sampling.
bool CTubeEdgeList::IsLoopAroundAxis() const
{
    return IsClosed() && std::abs(WindingAngle(*this, LoopSamplingStep)) >= LoopAroundAxisAngle;
}

// Grows a chain from the first loose edge at both ends until a full pass over the pool attaches
// nothing, then starts the next chain. From AB, CB and CD, AB is the seed, CB meets its end B and
// is reversed to BC, and CD then follows at C. The direction of a chain is that of its seed.
void ChainEdges(const CTubeEdgeList &p_loose, std::vector<CTubeEdgeList> &p_out)
{
    std::list<PathSegment> pool(p_loose.Segments().begin(), p_loose.Segments().end());
    while (!pool.empty()) {
        std::deque<PathSegment> chain{pool.front()};
        pool.pop_front();
        bool attached = true;
        while (attached) {
            attached = false;
            const gp_Pnt start = StartOf(chain.front());
            const gp_Pnt end = EndOf(chain.back());
            for (auto it = pool.begin(); it != pool.end(); ++it) {
                const gp_Pnt qs = StartOf(*it);
                const gp_Pnt qe = EndOf(*it);
                // An edge put in front must end where the chain starts, and one put behind must
                // start where it ends. When the wrong end touches, the edge is reversed first.
                if (qs.Distance(start) <= ChainTolerance) {
                    ReverseInPlace(*it);
                    chain.push_front(*it);
                } else if (qe.Distance(start) <= ChainTolerance) {
                    chain.push_front(*it);
                } else if (qs.Distance(end) <= ChainTolerance) {
                    chain.push_back(*it);
                } else if (qe.Distance(end) <= ChainTolerance) {
                    ReverseInPlace(*it);
                    chain.push_back(*it);
                } else {
                    continue;
                }
                // The erased iterator is no longer valid and the chain has a new end, so the scan
                // starts over with fresh end points.
                pool.erase(it);
                attached = true;
                break;
            }
        }
        CTubeEdgeList list;
        for (const PathSegment &segment : chain)
            list.Append(segment);
        list.UpdateLengths();
        p_out.push_back(std::move(list));
    }
}

CTubeEdgeList JoinEdgesToList(const std::vector<PathSegment> &p_edges, double p_tolerance)
{
    CTubeEdgeList list;
    if (p_edges.empty())
        return list;
    list.Append(p_edges.front());
    for (size_t i = 1; i < p_edges.size(); ++i) {
        const gp_Pnt from = EndOf(p_edges[i - 1]);
        const gp_Pnt to = StartOf(p_edges[i]);
        // The bridge belongs to no face and carries no profile. The edges are neither reordered
        // nor reversed, so their order and direction must already fit. p_tolerance should not be
        // below the kernel's point confusion, since MakeEdge fails between points that coincide.
        if (from.Distance(to) > p_tolerance)
            list.Append(PathSegment(BRepBuilderAPI_MakeEdge(from, to).Edge(), TopoDS_Face(),
                                    static_cast<CSectionProfile *>(nullptr)));
        list.Append(p_edges[i]);
    }
    list.UpdateLengths();
    return list;
}

bool FindPointOnEdgeList(const CTubeEdgeList &p_list, const gp_Pnt &p_point,
                         std::vector<CurveParam> *p_hits, double p_tolerance)
{
    struct Hit
    {
        CurveParam param;
        double distance;
    };
    std::vector<Hit> hits;
    bool found = false;
    if (p_hits)
        p_hits->clear();
    for (int i = 0; i < p_list.Count(); ++i) {
        const PathSegment &segment = p_list.Segment(i);
        // The box test spares the costly curve search. The box is widened by the tolerance so that
        // an edge just beside the point is not passed over.
        Bnd_Box box = segment.Box();
        box.Enlarge(p_tolerance);
        if (box.IsOut(p_point))
            continue;
        Extrema_ExtPC extrema(p_point, segment.Curve(), segment.FirstParameter(),
                              segment.LastParameter(), PointSearchTolerance);
        if (!extrema.IsDone())
            continue;
        // Extrema counts from 1 and reports farthest points as well as nearest ones, so each foot
        // is measured and kept only below the tolerance.
        for (int j = 1; j <= extrema.NbExt(); ++j) {
            const double u = extrema.Point(j).Parameter();
            const double distance = p_point.Distance(segment.PointAt(u));
            if (distance < p_tolerance) {
                found = true;
                hits.push_back({{i, u}, distance});
            }
        }
    }
    if (p_hits) {
        // A stable sort keeps equally near hits in list order, which NearestPointOnEdgeList relies
        // on to pick the same one.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const Hit &a, const Hit &b) { return a.distance < b.distance; });
        for (const Hit &hit : hits)
            p_hits->push_back(hit.param);
    }
    return found;
}

namespace {

// How far the box of an edge lies from the point; 0 for a box that holds
// no bound to measure from.
double BoxDistance(const Bnd_Box &p_box, const gp_Pnt &p_point)
{
    if (p_box.IsVoid() || p_box.IsOpen())
        return 0.0;
    double xMin, yMin, zMin, xMax, yMax, zMax;
    p_box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    // Along each axis at most one difference is positive, and 0 means the point lies within the
    // box's span. For a box from 0 to 4 and a point at 7 the gap is 3; with a gap of 4 in Y the
    // distance is 5.
    const double dx = std::max({xMin - p_point.X(), p_point.X() - xMax, 0.0});
    const double dy = std::max({yMin - p_point.Y(), p_point.Y() - yMax, 0.0});
    const double dz = std::max({zMin - p_point.Z(), p_point.Z() - zMax, 0.0});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

// Visits the edges by growing box distance, so the first box too far away ends the search for all
// that follow. With a best foot at 2.0, a box at 2.0005 is still searched and one at 2.002 stops
// the loop. p_hit is left untouched when the result is false.
bool NearestPointOnEdgeList(const CTubeEdgeList &p_list, const gp_Pnt &p_point, CurveParam &p_hit)
{
    std::vector<std::pair<double, int>> byBox;
    byBox.reserve(size_t(p_list.Count()));
    for (int i = 0; i < p_list.Count(); ++i)
        byBox.emplace_back(BoxDistance(p_list.Segment(i).Box(), p_point), i);
    std::sort(byBox.begin(), byBox.end());
    bool found = false;
    double best = 0.0;
    std::pair<int, int> bestAt;
    for (const auto &[boxDistance, i] : byBox) {
        // The search finds a foot within its tolerance: an edge whose box
        // lies farther than the best foot and that tolerance has none nearer.
        if (found && boxDistance > best + PointSearchTolerance)
            break;
        const PathSegment &segment = p_list.Segment(i);
        Extrema_ExtPC extrema(p_point, segment.Curve(), segment.FirstParameter(), segment.LastParameter(),
                              PointSearchTolerance);
        if (!extrema.IsDone())
            continue;
        for (int j = 1; j <= extrema.NbExt(); ++j) {
            const double u = extrema.Point(j).Parameter();
            const double distance = p_point.Distance(segment.PointAt(u));
            // Equally near feet go by their order along the list, as the
            // hits of FindPointOnEdgeList do.
            if (!found || distance < best || (distance == best && std::make_pair(i, j) < bestAt)) {
                found = true;
                best = distance;
                bestAt = {i, j};
                p_hit = {i, u};
            }
        }
    }
    return found;
}

double WindingAngle(const CTubeEdgeList &p_list, double p_step)
{
    const std::vector<EdgeSample> samples = p_list.Sample(p_step);
    gp_Dir2d previous(1, 0);
    bool hasPrevious = false;
    double total = 0.0;
    for (size_t k = 1; k < samples.size(); ++k) {
        const gp_Pnt &point = samples[k].point;
        // Skips the repeated point at a joint of two edges, which adds no angle.
        if (point.Distance(samples[k - 1].point) <= SameSampleDistance)
            continue;
        // The direction from the axis to the point in the XZ plane. gp_Dir2d throws for a zero
        // vector, so no sample after the first may lie on the axis. Angle() is signed and at most
        // half a turn, so samples must lie closer than that; movement back and forth cancels out.
        const gp_Dir2d direction(point.X(), point.Z());
        if (hasPrevious)
            total += previous.Angle(direction);
        previous = direction;
        hasPrevious = true;
    }
    return total;
}

// Asks for one sample that differs from the first in both X and Z. From (0, 0), a sample at (5, 0)
// does not count, but (5, 3) does. An empty list throws at at(0).
bool VariesInXAndZ(const CTubeEdgeList &p_list, double p_step)
{
    const std::vector<EdgeSample> samples = p_list.Sample(p_step);
    const gp_Pnt &first = samples.at(0).point;
    return std::any_of(samples.begin() + 1, samples.end(), [&first](const EdgeSample &sample) {
        return std::abs(sample.point.Z() - first.Z()) > VariationTolerance &&
               std::abs(sample.point.X() - first.X()) > VariationTolerance;
    });
}

// A quick comparison by outer corners and total length; the edges themselves are not matched, so
// their order and direction play no part. If both boxes are void, only the lengths decide.
bool IsSameEdgeSet(const CTubeEdgeList &p_a, const CTubeEdgeList &p_b, double p_tolerance)
{
    const Bnd_Box a = p_a.BoundingBox();
    const Bnd_Box b = p_b.BoundingBox();
    if (a.IsVoid() || b.IsVoid())
        return a.IsVoid() && b.IsVoid() && std::abs(p_a.Length() - p_b.Length()) < p_tolerance;
    const gp_XYZ minDiff = a.CornerMin().XYZ() - b.CornerMin().XYZ();
    const gp_XYZ maxDiff = a.CornerMax().XYZ() - b.CornerMax().XYZ();
    for (int i = 1; i <= 3; ++i) {
        if (std::abs(minDiff.Coord(i)) >= p_tolerance || std::abs(maxDiff.Coord(i)) >= p_tolerance)
            return false;
    }
    return std::abs(p_a.Length() - p_b.Length()) < p_tolerance;
}

void CTubeEdgeList::LinkSectionProfile(CSectionProfile *p_profile, bool p_onlyLinked)
{
    for (PathSegment &segment : m_edges)
        if (!p_onlyLinked || segment.SectionProfile())
            segment.SetSectionProfile(p_profile);
    UpdateLengths();
}

CTubeEdgeList WithSectionProfile(const CTubeEdgeList &p_list, CSectionProfile *p_profile,
                                 bool p_onlyLinked)
{
    CTubeEdgeList linked = p_list;
    linked.LinkSectionProfile(p_profile, p_onlyLinked);
    return linked;
}
