/*
 * Builds the sideways offset of a path on the tube surface as a doubly linked chain of curve
 * pieces and turns that chain back into an edge list. Offset() runs the stages in a fixed order:
 * BuildPieces samples and fits curves for the edges and joins, TrimCrossings cuts the pieces back
 * where they cross, RemoveLoops drops short loops, and BuildEdgeList bridges the small gaps left.
 * The pieces live in one vector owned by Offset(); the later stages relink them and shift their
 * parameter ranges. A search that does not converge throws OffsetNotConverged, which leaves the
 * result empty.
 */
#include "geometry/ContourOffsetPrivate.h"

#include "geometry/CurveFitting.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/Tolerances.h"
#include "geometry/TubeCore.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Extrema_ExtCC.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Limit for the X and Z parts of the offset direction below which the move counts as running along
// the tube axis. At a distance of 5, the straight move then strays by less than 0.0005 in X or Z.
constexpr double FlatAxisLimit = 1e-4;
constexpr double JoinAngleLimit = 1e-6;
// Applies to squared distances. A leftover of 1e-10 lifts the far end of a stretch by at most
// sqrt(1e-10) = 1e-5, which stays under PlaneTolerance; loosening this value without the other
// would make OffsetPoint reject the far end on paths along the axis.
constexpr double SquaredDistanceTolerance = 1e-10;
// A length: how far a point may lie off the plane normal to the path, measured along the unit
// tangent.
constexpr double PlaneTolerance = 1e-4;
constexpr double InPlaneTangent = 1e-6;
// Bisections on doubles settle long before this; a search that has not met
// its tolerance by then never will, and the offset fails cleanly.
constexpr int BisectionLimit = 200;
constexpr double NearSectionSquared = 0.01;
// Curved stretches: exact offset points every 0.5 mm, fitted within a
// quarter of the fit tolerance and checked halfway between the points; a
// stretch that misses is sampled again at half the step, down to the dense
// 0.01 mm whose fit needs no check.
constexpr double FinestSampleStep = 0.01;

// In radians, so the spacing of the join points grows with the distance: at a distance of 10 they
// lie about 0.1 apart.
constexpr double JoinAngleStep = 0.01;
// A join's turning axis with no more than this along the tube axis lies
// across it: the join is a flat arc on a flat face.
constexpr double FlatJoinNormalAxial = 1e-12;
constexpr double SectionLineTolerance = 1e-7;
// Twenty halvings divide a range by 1048576, so LineBoundWidth is reached for parameter ranges up
// to about 1048; on longer lines the halvings run out first and the bound is coarser.
constexpr int LineBoundHalvings = 20;
constexpr double LineBoundWidth = 0.001;
constexpr double ConnectedEnds = 0.01;
// Must not exceed ConnectedEnds: two pieces trimmed at a crossing may end this far apart, and
// TrimCrossings has to accept them as connected to move on.
constexpr double CrossingTolerance = 0.01;
constexpr double ExtremaTolerance = 1e-7;
// Multiplied by the distance, this is the chain length searched each way for a crossing: 40 for a
// distance of 2.
constexpr double TrimWindowFactor = 20.0;
constexpr double SmallLoopShare = 0.1;
constexpr double BridgeGap = 1e-6;
constexpr double BridgeBackOff = 0.05;
constexpr double BridgeStep = 0.005;

// Raised where a walk or a search does not converge; Offset() turns it into
// an empty result.
struct OffsetNotConverged
{};

// A range that is empty or runs backwards has length zero, so stretches used up by trimming add
// nothing to the sums built on this.
double SegmentLength(const Handle(Geom_Curve) &p_curve, double p_first, double p_last)
{
    if (p_last <= p_first)
        return 0.0;
    return GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(p_curve), p_first, p_last);
}

bool IsLine(const Handle(Geom_Curve) &p_curve)
{
    return GeomAdaptor_Curve(p_curve).GetType() == GeomAbs_Line;
}

// The derivative at p_t must not vanish, since a gp_Dir cannot be built from a zero vector.
gp_Dir UnitTangent(const Adaptor3d_Curve &p_curve, double p_t)
{
    gp_Pnt point;
    gp_Vec derivative;
    p_curve.D1(p_t, point, derivative);
    return gp_Dir(derivative);
}

gp_Pnt PieceEnd(const OffsetPiece *p_piece)
{
    return p_piece->curve->Value(p_piece->last);
}

gp_Pnt PieceStart(const OffsetPiece *p_piece)
{
    return p_piece->curve->Value(p_piece->first);
}

// Ends at a null link on an open chain or on coming back to the start of a ring, so an open chain
// has to be entered at its first piece. The next link is read before the visit, and the start must
// not be null because it is visited unconditionally.
template <typename Visit>
void ForEachInChain(OffsetPiece *p_start, Visit p_visit)
{
    OffsetPiece *piece = p_start;
    do {
        OffsetPiece *next = piece->next;
        p_visit(piece);
        piece = next;
    } while (piece && piece != p_start);
}

int ChainCount(OffsetPiece *p_start)
{
    int count = 0;
    ForEachInChain(p_start, [&count](OffsetPiece *) { ++count; });
    return count;
}

// The cached lengths feed the sums in CollectWindow. They do not follow later trims, so
// RemoveLoops computes them afresh before it searches.
void ComputeLengths(OffsetPiece *p_start)
{
    ForEachInChain(p_start, [](OffsetPiece *p_piece) {
        p_piece->length = SegmentLength(p_piece->curve, p_piece->first, p_piece->last);
    });
}

// The pieces round p within the window length: p and its predecessors, and
// its successors.
void CollectWindow(OffsetPiece *p_piece, double p_length, int p_budget,
                   std::vector<OffsetPiece *> &p_backward, std::vector<OffsetPiece *> &p_forward)
{
    // Caps each side at p_budget + 1 pieces. With half the count as budget, a ring of ten pieces
    // gives up to six on each side, so the same piece can stand in both lists; FindCrossing skips
    // such a pair.
    const size_t limit = size_t(p_budget) + 1;
    double sum = 0.0;
    for (OffsetPiece *piece = p_piece; piece && p_backward.size() < limit;) {
        p_backward.push_back(piece);
        sum += piece->length;
        piece = piece->prev;
        // The sum is tested after the piece was added, so the piece that reaches the window length
        // still belongs to it. The second test stops the walk after one round of a ring.
        if (sum >= p_length || piece == p_piece)
            break;
    }
    sum = 0.0;
    OffsetPiece *first = p_piece->next;
    for (OffsetPiece *piece = first; piece && p_forward.size() < limit;) {
        p_forward.push_back(piece);
        sum += piece->length;
        piece = piece->next;
        if (sum >= p_length || piece == first)
            break;
    }
}

// Takes the extrema of the distance between the two curves and keeps those below the tolerance, so
// a near miss counts as a crossing: at 0.01, curves passing 0.008 apart do cross. Each pair holds
// the parameter on a, then the one on b. Empty ranges and parallel curves give no pairs.
std::vector<std::pair<double, double>> CurveCrossings(const OffsetPiece *p_a, const OffsetPiece *p_b,
                                                      double p_tolerance)
{
    std::vector<std::pair<double, double>> crossings;
    if (p_a->last <= p_a->first || p_b->last <= p_b->first)
        return crossings;
    const GeomAdaptor_Curve a(p_a->curve, p_a->first, p_a->last);
    const GeomAdaptor_Curve b(p_b->curve, p_b->first, p_b->last);
    Extrema_ExtCC extrema(a, b, ExtremaTolerance, ExtremaTolerance);
    if (!extrema.IsDone() || extrema.IsParallel())
        return crossings;
    for (int k = 1; k <= extrema.NbExt(); ++k) {
        if (extrema.SquareDistance(k) >= p_tolerance * p_tolerance)
            continue;
        Extrema_POnCurv onA, onB;
        extrema.Points(k, onA, onB);
        crossings.emplace_back(onA.Parameter(), onB.Parameter());
    }
    return crossings;
}

// Tries the pieces up to and including p_piece against those after it and stops at the first pair
// that crosses. Nearest first, as TrimCrossings asks for, drops few pieces between the two;
// farthest first, as RemoveLoops asks for, finds an outer crossing before the ones nested in it.
// p_crossing is written only on success.
bool FindCrossing(OffsetPiece *p_piece, double p_length, int p_budget, bool p_farthestFirst,
                  bool p_skipJoints, OffsetCrossing &p_crossing)
{
    std::vector<OffsetPiece *> backward, forward;
    CollectWindow(p_piece, p_length, p_budget, backward, forward);
    if (p_farthestFirst) {
        std::reverse(backward.begin(), backward.end());
        std::reverse(forward.begin(), forward.end());
    }
    for (OffsetPiece *a : backward) {
        for (OffsetPiece *b : forward) {
            if (a == b)
                continue;
            std::vector<std::pair<double, double>> crossings =
                CurveCrossings(a, b, CrossingTolerance);
            // Neighbours touch at their common joint, which would otherwise be reported as a
            // crossing. A pair is dropped only when it lies at the end of a and also at the start
            // of b, so a second, real crossing of the same two pieces remains.
            if (p_skipJoints && b == a->next) {
                crossings.erase(
                    std::remove_if(crossings.begin(), crossings.end(),
                                   [a, b](const std::pair<double, double> &p_c) {
                                       return PieceEnd(a).Distance(a->curve->Value(p_c.first)) <
                                                  CrossingTolerance &&
                                              PieceStart(b).Distance(b->curve->Value(p_c.second)) <
                                                  CrossingTolerance;
                                   }),
                    crossings.end());
            }
            if (crossings.empty())
                continue;
            // Pairs sort by the parameter on a first, so the crossing earliest on a is taken.
            std::sort(crossings.begin(), crossings.end());
            p_crossing = {a, b, crossings.front().first, crossings.front().second};
            return true;
        }
    }
    return false;
}

// A stretch of one piece on a path compared by RemoveLoops.
struct PathItem
{
    OffsetPiece *piece;
    // The range is held here and not in the piece because the two pieces at a crossing appear on
    // both compared paths with different ranges; the pieces stay untouched until LinkPath applies
    // the chosen path.
    double first;
    double last;
    double length;
};

// Also stores each item's length, which LinkPath copies into the piece, so it has to run before
// LinkPath.
double PathLength(std::vector<PathItem> &p_items)
{
    double sum = 0.0;
    for (PathItem &item : p_items) {
        item.length = SegmentLength(item.piece->curve, item.first, item.last);
        sum += item.length;
    }
    return sum;
}

// Writes ranges, lengths and links back into the pieces and returns the first one. Pieces that are
// not on the path keep their old links but can no longer be reached from it. The list must not be
// empty.
OffsetPiece *LinkPath(const std::vector<PathItem> &p_items, bool p_ring)
{
    for (size_t i = 0; i < p_items.size(); ++i) {
        OffsetPiece *piece = p_items[i].piece;
        piece->first = p_items[i].first;
        piece->last = p_items[i].last;
        piece->length = p_items[i].length;
        piece->prev = i > 0 ? p_items[i - 1].piece : nullptr;
        piece->next = i + 1 < p_items.size() ? p_items[i + 1].piece : nullptr;
    }
    if (p_ring && p_items.size() > 1) {
        p_items.front().piece->prev = p_items.back().piece;
        p_items.back().piece->next = p_items.front().piece;
    }
    return p_items.front().piece;
}

} // namespace

OffsetAlgPrivate::OffsetAlgPrivate(const CTubeEdgeList &p_path, const CTubeCore *p_tube,
                                   double p_distance, bool p_outer)
    : input(p_path)
    , distance(p_distance)
{
    if (p_outer) {
        section = p_tube->Wire2d();
        profile = p_tube->OuterProfile();
    } else {
        section = p_tube->InnerWire2d();
        profile.SetWire2d(section);
    }
    // Reads the profile, so it has to follow both branches above, which fill it.
    edges = WithSectionProfile(p_path, &profile);
    // A section made of one curve, such as a full circle, has coinciding ends, and testing the
    // ends alone would tell OffsetPoint nothing about the stretch between them. It is cut into
    // four: a range of 0 to 8 gives 0 to 2, 2 to 4, 4 to 6 and 6 to 8. The quarters keep the
    // parameters of the whole curve, so positions on it can be compared with them directly.
    if (section.CurveCount() == 1) {
        const Handle(Geom2d_Curve) &whole = section.curves.front();
        const double first = whole->FirstParameter();
        const double span = whole->LastParameter() - first;
        for (int k = 0; k < 4; ++k)
            quarters.curves.push_back(new Geom2d_TrimmedCurve(whole, first + k * span / 4,
                                                              first + (k + 1) * span / 4));
    }
}

void OffsetAlgPrivate::Delete(OffsetAlgPrivate *p_private)
{
    delete p_private;
}

// The result is cleared first, so each early return hands back an empty path. Only TrimCrossings
// fills in the failure; a search that does not converge gives an empty result without one.
OffsetFailure OffsetAlgPrivate::Offset(CTubeEdgeList &p_result)
{
    OffsetFailure failure;
    p_result = CTubeEdgeList();
    if (distance == 0.0) {
        p_result = input;
        return failure;
    }
    try {
        // The chain consists of pointers into this vector, so it has to outlive all the stages and
        // must not grow after BuildPieces.
        std::vector<OffsetPiece> pieces;
        OffsetPiece *start = BuildPieces(pieces);
        if (!start)
            return failure;
        start = TrimCrossings(start, failure);
        if (!start)
            return failure;
        start = RemoveLoops(start);
        BuildEdgeList(start, p_result);
    } catch (const OffsetNotConverged &) {
        p_result = CTubeEdgeList();
    }
    return failure;
}

// With the normal along +Z and the tangent along +X the direction is +Y, which is the left side of
// the path seen from outside.
gp_Dir OffsetAlgPrivate::OffsetDirection(int p_edge, double p_u) const
{
    const PathSegment &segment = edges.Segment(p_edge);
    const gp_Dir normal = segment.NormalAt(p_u);
    return gp_Dir(gp_Vec(normal).Crossed(gp_Vec(UnitTangent(segment.Curve(), p_u))));
}

gp_Dir OffsetAlgPrivate::EndNormal(int p_edge) const
{
    const PathSegment &segment = edges.Segment(p_edge);
    return segment.NormalAt(segment.LastParameter());
}

// Decides whether the offset opens a gap after this edge. Take a normal of +Z, a path along +X and
// thus an offset towards +Y: a right turn to -Y swings the offset direction to +X, the cross
// product Y x X = -Z points against the normal, and a join is needed. A left turn gives +Z; the
// offset pieces then cross and TrimCrossings cuts them. The last edge of an open path has no
// follower and needs none.
bool OffsetAlgPrivate::NeedsJoin(int p_edge) const
{
    const int count = edges.Count();
    if (!edges.IsClosed() && p_edge == count - 1)
        return false;
    const int next = (p_edge + 1) % count;
    const gp_Dir before = OffsetDirection(p_edge, edges.Segment(p_edge).LastParameter());
    const gp_Dir after = OffsetDirection(next, edges.Segment(next).FirstParameter());
    if (before.Angle(after) <= JoinAngleLimit)
        return false;
    return gp_Vec(before).Crossed(gp_Vec(after)).Dot(gp_Vec(EndNormal(p_edge))) < 0.0;
}

// Any index outside the section, including the -1 of a failed projection, answers false, so
// callers need no check of their own.
bool OffsetAlgPrivate::IsFlatFace(int p_curve) const
{
    return p_curve >= 0 && p_curve < section.CurveCount() &&
           Geom2dAdaptor_Curve(section.curves[size_t(p_curve)]).GetType() == GeomAbs_Line;
}

// The vectors to both ends of the face point apart, or one is zero, when the point is on it. For a
// face from 0 to 10 along X, a point at 4 gives -4 * 6 = -24 and lies on it, while one at 12 gives
// -12 * -2 = 24 and does not. The ends count as on the face.
bool OffsetAlgPrivate::LiesOnFlatFace(const gp_Pnt &p_point, int p_curve) const
{
    const Handle(Geom2d_Curve) &curve = section.curves[size_t(p_curve)];
    const gp_Vec2d toStart(gp_Pnt2d(p_point.X(), p_point.Z()), curve->Value(curve->FirstParameter()));
    const gp_Vec2d toEnd(gp_Pnt2d(p_point.X(), p_point.Z()), curve->Value(curve->LastParameter()));
    return toEnd.Dot(toStart) <= 0.0;
}

// On a flat face the plain sideways move is exact as long as it does not leave the face. p_result
// is written even when the answer is false, so it may be used only after true.
bool OffsetAlgPrivate::OffsetOnFlatFace(const gp_Pnt &p_point, const gp_Dir &p_tangent,
                                        const gp_Dir &p_normal, int p_curve,
                                        gp_Pnt &p_result) const
{
    if (!IsFlatFace(p_curve))
        return false;
    const gp_Vec side = gp_Vec(p_normal).Crossed(gp_Vec(p_tangent));
    p_result = p_point.Translated(distance * side);
    return LiesOnFlatFace(p_result, p_curve);
}

// Finds the surface point that lies in the plane normal to the path and at the straight-line
// distance from p_point, measured as a chord and not along the surface. Moves that stay on a flat
// face or run along the axis are plain translations. Otherwise the section is walked from p_u
// towards the offset side, the stretch found is cut back to the distance, and a bisection finds
// the position whose lift lies in the plane. False means that no such point was found.
bool OffsetAlgPrivate::OffsetPoint(int p_curve, double p_u, const gp_Pnt &p_point,
                                   const gp_Dir &p_tangent, const gp_Dir &p_normal,
                                   gp_Pnt &p_result) const
{
    if (OffsetOnFlatFace(p_point, p_tangent, p_normal, p_curve, p_result))
        return true;
    const gp_Vec side = gp_Vec(p_normal).Crossed(gp_Vec(p_tangent));
    // A move along the axis stays on the surface whatever the shape of the section.
    if (std::fabs(side.X()) < FlatAxisLimit && std::fabs(side.Z()) < FlatAxisLimit) {
        p_result = p_point.Translated(distance * side);
        return true;
    }

    // Chooses the way round the section. Where the section runs along +X its normal is X x Y = +Z;
    // an offset direction of -X then lies at +90 degrees from Y about that normal, and the walk
    // goes against the curve parameters.
    const bool backward = gp::DY().AngleWithRef(gp_Dir(side), p_normal) > 0.0;
    const double liftSign = side.Y() > 0.0 ? 1.0 : -1.0;
    const gp_Pnt2d origin(p_point.X(), p_point.Z());
    const auto plane = [&](const gp_Pnt &p_x) {
        return gp_Vec(p_tangent).Dot(gp_Vec(p_point, p_x));
    };
    // Raises a section position along the axis until it is exactly the distance away from the path
    // point: with a distance of 5 and a position 3 away, the height is 4. Positions beyond the
    // distance are clamped to height zero and no longer keep it, which is why the far end is
    // pulled in before the search.
    const auto lift = [&](const gp_Pnt2d &p_at) {
        const double height =
            std::sqrt(std::max(0.0, distance * distance - p_at.SquareDistance(origin)));
        return gp_Pnt(p_at.X(), p_point.Y() + liftSign * height, p_at.Y());
    };

    const CWire2d &wire = quarters.IsEmpty() ? section : quarters;
    const int count = wire.CurveCount();
    int index = p_curve;
    // p_curve refers to the undivided section, so the quarter has to be looked up by parameter;
    // the last quarter takes whatever lies beyond the third.
    if (!quarters.IsEmpty()) {
        index = 0;
        while (index < 3 && p_u > quarters.curves[size_t(index)]->LastParameter())
            ++index;
    }
    if (index < 0 || index >= count)
        return false;

    // Walk round the section, at most once, to the curve that holds the point.
    Handle(Geom2d_Curve) curve;
    double nearEnd = 0.0;
    double farEnd = 0.0;
    bool found = false;
    for (int step = 0; step < count && !found; ++step) {
        curve = wire.curves[size_t(index)];
        double low = curve->FirstParameter();
        double high = curve->LastParameter();
        if (step == 0)
            (backward ? high : low) = p_u;
        nearEnd = backward ? high : low;
        farEnd = backward ? low : high;
        const gp_Pnt2d a = curve->Value(nearEnd);
        const gp_Pnt2d b = curve->Value(farEnd);
        // The stretch is the right one if one of its ends is farther away than the distance, or if
        // its lifted ends lie on opposite sides of the normal plane. Failing both, the walk goes
        // on with the neighbouring curve; adding the count before the modulo leads from curve 0
        // back to the last one.
        found = a.Distance(origin) > distance || b.Distance(origin) > distance ||
                plane(lift(a)) * plane(lift(b)) <= 0.0;
        if (!found)
            index = ((backward ? index - 1 : index + 1) + count) % count;
    }
    if (!found)
        return false;

    // Pull the far end in to the distance.
    if (curve->Value(farEnd).Distance(origin) > distance) {
        // Bisects for the place where the section leaves the circle of the given distance round
        // the path point. The near end starts within it, because on a connected section the walk
        // would otherwise have stopped one curve earlier.
        double inside = nearEnd;
        double outside = farEnd;
        bool settled = false;
        for (int i = 0; i < BisectionLimit && !settled; ++i) {
            const double middle = (inside + outside) / 2;
            const double excess = curve->Value(middle).SquareDistance(origin) - distance * distance;
            settled = std::fabs(excess) <= SquaredDistanceTolerance;
            (excess > 0.0 ? outside : inside) = middle;
            if (settled)
                farEnd = middle;
        }
        if (!settled)
            return false;
    }

    if (std::fabs(p_tangent.Y()) < InPlaneTangent) {
        const gp_Pnt2d far = curve->Value(farEnd);
        p_result = gp_Pnt(far.X(), p_point.Y(), far.Y());
        return true;
    }

    // The point of the stretch whose lift lies in the plane normal to the path.
    double low = nearEnd;
    double high = farEnd;
    gp_Pnt lifted = lift(curve->Value(low));
    double lowValue = plane(lifted);
    // The ends are tested before the bisection because the solution can be an end itself. On a
    // path along the axis it is the far end, where the height is zero up to the squared tolerance.
    if (std::fabs(lowValue) <= PlaneTolerance) {
        p_result = lifted;
        return true;
    }
    const gp_Pnt highLifted = lift(curve->Value(high));
    if (std::fabs(plane(highLifted)) <= PlaneTolerance) {
        p_result = highLifted;
        return true;
    }
    for (int i = 0; i < BisectionLimit; ++i) {
        const double middle = (low + high) / 2;
        const gp_Pnt2d at = curve->Value(middle);
        if (at.Distance(origin) <= distance)
            lifted = lift(at);
        const double value = plane(lifted);
        if (std::fabs(value) <= PlaneTolerance) {
            p_result = lifted;
            return true;
        }
        // Keeps the half whose ends lie on different sides of the plane. If the value never comes
        // within the tolerance, the loop runs out and the point counts as not found.
        if ((value > 0.0) != (lowValue > 0.0)) {
            high = middle;
        } else {
            low = middle;
            lowValue = value;
        }
    }
    return false;
}

// Prefers the section curve recorded for the edge, so that a point on the border of two curves is
// not given to the neighbour. Only when that curve is too far away is the whole section searched;
// p_curve is reset to -1 before that, and the callers treat a negative index as a failure.
void OffsetAlgPrivate::ProjectOnEdgeSection(int p_edge, const gp_Pnt &p_point, int &p_curve,
                                            double &p_u) const
{
    const gp_Pnt2d point(p_point.X(), p_point.Z());
    p_curve = edges.Segment(p_edge).SectionIndex();
    if (section.ProjectPointOnCurve(point, p_curve, p_u) > NearSectionSquared) {
        p_curve = -1;
        section.ProjectPoint(point, p_curve, p_u);
    }
}

// Offsets one point of an edge, with the normal taken from the section at the projected position:
// section tangent x axis, so a tangent of +X gives +Z. Throws instead of returning a doubtful
// point, which ends the whole offset.
gp_Pnt OffsetAlgPrivate::OffsetPointAt(int p_edge, double p_t) const
{
    const PathSegment &segment = edges.Segment(p_edge);
    gp_Pnt point;
    gp_Vec derivative;
    segment.Curve().D1(p_t, point, derivative);
    int curve = -1;
    double u = 0.0;
    ProjectOnEdgeSection(p_edge, point, curve, u);
    if (curve < 0)
        throw OffsetNotConverged();
    gp_Pnt2d onSection;
    gp_Vec2d sectionTangent;
    section.curves[size_t(curve)]->D1(u, onSection, sectionTangent);
    const gp_Dir normal(gp_Vec(sectionTangent.X(), 0.0, sectionTangent.Y()).Crossed(gp_Vec(gp::DY())));
    gp_Pnt result;
    if (!OffsetPoint(curve, u, point, gp_Dir(derivative), normal, result))
        throw OffsetNotConverged();
    return result;
}

void OffsetAlgPrivate::SampleCurvedEdge(int p_edge, double p_t0, double p_t1, double p_step,
                                        OffsetSamples &p_samples) const
{
    const double length = edges.Segment(p_edge).LengthBetween(p_t0, p_t1);
    // Gives at least two intervals however short the edge is. A length of 10 at a step of 0.5
    // makes 22 intervals, hence 23 points and 22 checks halfway between them. The points are
    // evenly spaced in the parameter, not in length.
    const int count = int(std::floor(length / p_step + 2));
    for (int k = 0; k <= count; ++k) {
        p_samples.points.push_back(OffsetPointAt(p_edge, p_t0 + (p_t1 - p_t0) * k / count));
        if (k < count && p_step > FinestSampleStep)
            p_samples.checks.push_back(
                OffsetPointAt(p_edge, p_t0 + (p_t1 - p_t0) * (k + 0.5) / count));
    }
}

void OffsetAlgPrivate::SampleLineEdge(int p_edge, double p_step, OffsetSamples &p_samples) const
{
    std::vector<gp_Pnt> &points = p_samples.points;
    const PathSegment &segment = edges.Segment(p_edge);
    const double first = segment.FirstParameter();
    const double last = segment.LastParameter();
    const gp_Pnt start = segment.PointAt(first);
    const gp_Pnt end = segment.PointAt(last);
    const bool inSectionPlane = std::fabs(end.Y() - start.Y()) < SectionLineTolerance;
    const bool alongAxis = std::fabs(end.X() - start.X()) < SectionLineTolerance &&
                           std::fabs(end.Z() - start.Z()) < SectionLineTolerance;
    // The offset of such a line is again straight, since all its points move by the same vector,
    // so the two ends describe it fully.
    if (inSectionPlane || alongAxis) {
        points.push_back(OffsetPointAt(p_edge, first));
        points.push_back(OffsetPointAt(p_edge, last));
        return;
    }
    const int curveIndex = segment.SectionIndex();
    if (!IsFlatFace(curveIndex)) {
        SampleCurvedEdge(p_edge, first, last, p_step, p_samples);
        return;
    }

    // The stretch of the line whose plain offset stays on this flat face.
    const gp_Dir tangent = UnitTangent(segment.Curve(), first);
    const gp_Dir normal = segment.NormalAt(first);
    const auto inside = [&](double p_t) {
        gp_Pnt moved;
        return OffsetOnFlatFace(segment.PointAt(p_t), tangent, normal, curveIndex, moved);
    };
    const bool startInside = inside(first);
    const bool endInside = inside(last);
    double low = first;
    double high = last;
    if (!startInside || !endInside) {
        // Searches the far bound unless the end is already on the face. With both ends off the
        // face, this finds a stretch only if a halving happens to hit it; if none does, high falls
        // back to the start and the whole line is sampled as curved.
        if (!(endInside && !startInside)) {
            double lower = first;
            double upper = last;
            for (int i = 0; i < LineBoundHalvings && upper - lower >= LineBoundWidth; ++i) {
                const double middle = (lower + upper) / 2;
                (inside(middle) ? lower : upper) = middle;
            }
            high = lower;
        }
        if (!startInside) {
            // The upper bound moves only to positions that are on the face, so the low end kept
            // afterwards lies inside the stretch and not just before it.
            double lower = first;
            double upper = high;
            for (int i = 0; i < LineBoundHalvings && upper - lower >= LineBoundWidth; ++i) {
                const double middle = (lower + upper) / 2;
                (inside(middle) ? upper : lower) = middle;
            }
            low = upper;
        }
    }
    // The points have to come in path order: the curved lead-in, the flat stretch by its two ends
    // alone, then the curved tail.
    if (low < high) {
        if (low != first)
            SampleCurvedEdge(p_edge, first, low, p_step, p_samples);
        points.push_back(OffsetPointAt(p_edge, low));
        points.push_back(OffsetPointAt(p_edge, high));
        if (high != last)
            SampleCurvedEdge(p_edge, high, last, p_step, p_samples);
    } else {
        SampleCurvedEdge(p_edge, first, last, p_step, p_samples);
    }
}

// Fans the tangent from the incoming to the outgoing direction about the surface normal at the
// corner and offsets the corner once for each direction. The first and last points therefore meet
// the offsets of the two edges.
void OffsetAlgPrivate::JoinPoints(int p_edge, std::vector<gp_Pnt> &p_points) const
{
    const int next = (p_edge + 1) % edges.Count();
    const PathSegment &in = edges.Segment(p_edge);
    const PathSegment &out = edges.Segment(next);
    const gp_Pnt corner = out.PointAt(out.FirstParameter());
    const gp_Dir tangentIn = UnitTangent(in.Curve(), in.LastParameter());
    const gp_Dir tangentOut = UnitTangent(out.Curve(), out.FirstParameter());
    const gp_Dir normal = EndNormal(p_edge);
    int curve = -1;
    double u = 0.0;
    ProjectOnEdgeSection(p_edge, corner, curve, u);
    const double angle = tangentIn.AngleWithRef(tangentOut, normal);
    // A quarter turn of 1.5708 gives floor(157.08 + 1) = 158 intervals and 159 points; a tiny turn
    // still gets one interval.
    const int count = int(std::floor(std::fabs(angle) / JoinAngleStep + 1));
    for (int k = 0; k <= count; ++k) {
        const gp_Dir turned = tangentIn.Rotated(gp_Ax1(corner, normal), angle * k / count);
        gp_Pnt point;
        if (curve < 0 || !OffsetPoint(curve, u, corner, turned, normal, point))
            throw OffsetNotConverged();
        p_points.push_back(point);
    }
}

// Returns a null handle when the join is not a plain arc on one flat face; BuildPieces then falls
// back to JoinPoints.
Handle(Geom_Curve) OffsetAlgPrivate::FlatJoinArc(int p_edge) const
{
    const int next = (p_edge + 1) % edges.Count();
    const PathSegment &in = edges.Segment(p_edge);
    const PathSegment &out = edges.Segment(next);
    const gp_Pnt corner = out.PointAt(out.FirstParameter());
    const gp_Dir normal = EndNormal(p_edge);
    int curve = -1;
    double u = 0.0;
    ProjectOnEdgeSection(p_edge, corner, curve, u);
    // The join's points are corner + distance x (N x T) for the tangent T
    // turning about N: a circle in the plane normal to N.  With N across the
    // axis, that plane meets the section plane in one line, and the points'
    // section positions lie between those of the circle's two ends along it;
    // the face's test is a disc in the section plane, so both ends on the
    // face put every point on it.
    if (!IsFlatFace(curve) || std::fabs(normal.Y()) > FlatJoinNormalAxial)
        return {};
    const gp_Dir tangentIn = UnitTangent(in.Curve(), in.LastParameter());
    const gp_Dir tangentOut = UnitTangent(out.Curve(), out.FirstParameter());
    const gp_Vec side = gp_Vec(normal).Crossed(gp_Vec(tangentIn));
    const double radius = distance * side.Magnitude();
    const gp_Vec across = gp_Vec(normal).Crossed(gp_Vec(gp::DY())).Normalized() * radius;
    if (radius <= gp::Resolution() || !LiesOnFlatFace(corner.Translated(across), curve) ||
        !LiesOnFlatFace(corner.Translated(-across), curve))
        return {};
    const double angle = tangentIn.AngleWithRef(tangentOut, normal);
    // The circle starts at the incoming edge's offset point and always runs with rising
    // parameters, so a negative turn reverses the axis instead: -90 degrees becomes a range of 0
    // to pi/2 about the reversed normal.
    const gp_Ax2 axes(corner, angle > 0.0 ? normal : normal.Reversed(), gp_Dir(side));
    return new Geom_TrimmedCurve(new Geom_Circle(axes, radius), 0.0, std::fabs(angle));
}

std::vector<Handle(Geom_Curve)> OffsetAlgPrivate::FitEdgeOffset(int p_edge) const
{
    const PathSegment &segment = edges.Segment(p_edge);
    // The fit is asked to be no smoother than the source curve, and at most C2.
    const int continuity = std::min(int(segment.Curve().Continuity()), int(GeomAbs_C2));
    // Halving from 0.5 runs through 0.25, 0.125, 0.0625 and 0.03125 to 0.015625, which is below
    // twice the finest step and is replaced by 0.01. That pass returns without a check, so the
    // loop ends.
    for (double step = std::max(firstSampleStep, FinestSampleStep);; step /= 2) {
        if (step < 2 * FinestSampleStep)
            step = FinestSampleStep;
        OffsetSamples samples;
        if (segment.Curve().GetType() == GeomAbs_Line)
            SampleLineEdge(p_edge, step, samples);
        else
            SampleCurvedEdge(p_edge, segment.FirstParameter(), segment.LastParameter(), step,
                             samples);
        const bool dense = step <= FinestSampleStep;
        std::vector<Handle(Geom_Curve)> curves = FitCurvesToPoints(
            samples.points, continuity, dense ? CurveFitTolerance : SparseCurveFitTolerance, NoCurveLengthLimit);
        if (dense || PointsLieOnCurves(samples.checks, curves, SparseCurveFitTolerance))
            return curves;
    }
}

// Lists each edge followed by its join, if it needs one, so that the pieces come out in path
// order. One item can yield several curves, which then share the edge index.
OffsetPiece *OffsetAlgPrivate::BuildPieces(std::vector<OffsetPiece> &p_pieces) const
{
    std::vector<OffsetWorkItem> items;
    for (int i = 0; i < edges.Count(); ++i) {
        items.push_back({i, false, {}});
        if (NeedsJoin(i))
            items.push_back({i, true, {}});
    }
    for (OffsetWorkItem &item : items) {
        std::vector<Handle(Geom_Curve)> curves;
        if (item.isJoin) {
            // On a flat face the join is the exact arc; elsewhere its points
            // are carried round the section and fitted.
            const Handle(Geom_Curve) arc = FlatJoinArc(item.edgeIndex);
            if (!arc.IsNull()) {
                curves.push_back(arc);
            } else {
                JoinPoints(item.edgeIndex, item.points);
                curves = FitCurvesToPoints(item.points, GeomAbs_C2, CurveFitTolerance, NoCurveLengthLimit);
            }
        } else {
            curves = FitEdgeOffset(item.edgeIndex);
        }
        for (const Handle(Geom_Curve) &curve : curves) {
            OffsetPiece piece;
            piece.curve = curve;
            piece.first = curve->FirstParameter();
            piece.last = curve->LastParameter();
            piece.edgeIndex = item.edgeIndex;
            piece.isJoin = item.isJoin;
            p_pieces.push_back(piece);
        }
    }
    if (p_pieces.empty())
        return nullptr;
    // The links are set only now, because growing the vector would have moved the pieces and left
    // pointers dangling. The modulo closes the ring: of five pieces, the one before piece 0 is
    // piece 4.
    const size_t count = p_pieces.size();
    for (size_t k = 0; k < count; ++k) {
        p_pieces[k].prev = &p_pieces[(k + count - 1) % count];
        p_pieces[k].next = &p_pieces[(k + 1) % count];
    }
    if (!edges.IsClosed()) {
        p_pieces.front().prev = nullptr;
        p_pieces.back().next = nullptr;
    }
    return &p_pieces.front();
}

// Walks the chain and compares each piece's end with the start of the next. Where they do not
// meet, it looks for a crossing nearby, drops the pieces between the two that cross and trims both
// there. It is done at the end of an open chain, or when a ring has come round to its start again.
// Null means that nothing is left or that a gap could not be closed; only the gap sets the
// failure.
OffsetPiece *OffsetAlgPrivate::TrimCrossings(OffsetPiece *p_start, OffsetFailure &p_failure) const
{
    ComputeLengths(p_start);
    int count = ChainCount(p_start);
    if (!p_start->next)
        return p_start;
    OffsetPiece *start = p_start;
    OffsetPiece *piece = start;
    bool pass = false;
    // Every turn removes a piece, trims a crossing or moves on; the bound only
    // guards against a chain that never settles.
    const int turnLimit = 1000 + 100 * count * count;
    for (int turn = 0; turn < turnLimit; ++turn) {
        // Trimming can use up a piece completely. It is unlinked, and the walk steps back to the
        // piece before it, whose end now faces a new neighbour that has not been compared yet.
        if (piece->last <= piece->first) {
            if (piece->prev)
                piece->prev->next = piece->next;
            if (piece->next)
                piece->next->prev = piece->prev;
            --count;
            pass = false;
            if (piece == start)
                start = piece->next;
            // In a ring of one piece the next link is the piece itself, so the count, not a null
            // link, shows that nothing is left.
            if (!start || count <= 0)
                return nullptr;
            piece = piece->prev ? piece->prev : piece->next;
            continue;
        }
        // The first visit to the start sets the flag and the next one ends the walk. Changes that
        // touch the start clear it, which forces another full round.
        if (piece == start) {
            if (pass)
                return start;
            pass = true;
        }
        if (!piece->next)
            return start;
        // Gaps up to this size are left in place; BuildEdgeList bridges them later.
        if (PieceEnd(piece).Distance(PieceStart(piece->next)) <= ConnectedEnds) {
            piece = piece->next;
            continue;
        }
        OffsetCrossing crossing;
        if (!FindCrossing(piece, TrimWindowFactor * distance, count / 2, false, false, crossing)) {
            p_failure.piecesDoNotMeet = true;
            p_failure.gapStart = PieceEnd(piece);
            return nullptr;
        }
        // Dropped pieces stay in the vector and are merely skipped by the new links. If the start
        // is among them, the chain has to be entered at b from then on.
        for (OffsetPiece *dropped = crossing.a->next; dropped && dropped != crossing.b;
             dropped = dropped->next) {
            --count;
            if (dropped == start) {
                start = crossing.b;
                pass = false;
            }
        }
        crossing.a->next = crossing.b;
        crossing.b->prev = crossing.a;
        // The ranges can only shrink: a crossing at 3 on b turns 0 to 10 into 3 to 10, and one at
        // 8 on a turns 0 to 10 into 0 to 8. A range left empty is removed on a later turn.
        crossing.b->first = std::max(crossing.b->first, crossing.onB);
        crossing.a->last = std::min(crossing.a->last, crossing.onA);
        if (crossing.a == start)
            pass = false;
        piece = crossing.a;
    }
    throw OffsetNotConverged();
}

// Works in two phases. First it records crossings near corners where the offset folds back on
// itself; then it takes the records one at a time, splits the chain at the crossing into two paths
// and keeps the longer one if the other is short enough.
OffsetPiece *OffsetAlgPrivate::RemoveLoops(OffsetPiece *p_start) const
{
    ComputeLengths(p_start);
    const int count = ChainCount(p_start);
    std::map<OffsetPiece *, OffsetCrossing> records;
    ForEachInChain(p_start, [&](OffsetPiece *p_piece) {
        // Joins stand on the outer side of turns, where the offset spreads out, so pieces next to
        // one are not searched.
        if (p_piece->isJoin || (p_piece->prev && p_piece->prev->isJoin))
            return;
        OffsetPiece *next = p_piece->next;
        if (next) {
            if (next->isJoin || next->edgeIndex == p_piece->edgeIndex)
                return;
            const PathSegment &source = edges.Segment(p_piece->edgeIndex);
            const PathSegment &nextSource = edges.Segment(next->edgeIndex);
            const gp_Vec sourceOut = source.Curve().DN(source.LastParameter(), 1);
            const gp_Vec offsetOut = p_piece->curve->DN(p_piece->last, 1);
            const gp_Vec sourceIn = nextSource.Curve().DN(nextSource.FirstParameter(), 1);
            const gp_Vec offsetIn = next->curve->DN(next->first, 1);
            // Both offset pieces still run the way of their source edges, so the offset has not
            // folded over at this corner. A piece running against its source is the sign of a
            // loop.
            if (sourceOut.Angle(offsetOut) < M_PI / 2 && sourceIn.Angle(offsetIn) < M_PI / 2)
                return;
        }
        OffsetCrossing crossing;
        // Records are kept by the earlier piece of the crossing, not by the piece searched from; a
        // later find with the same piece replaces the earlier one.
        if (FindCrossing(p_piece, distance, count / 2, true, true, crossing))
            records[crossing.a] = crossing;
    });

    OffsetPiece *start = p_start;
    while (!records.empty()) {
        std::vector<OffsetPiece *> chain;
        // The chain is listed anew each round because the last cut may have removed pieces. Each
        // round that goes on erases at least one record, so the loop ends.
        ForEachInChain(start, [&chain](OffsetPiece *p_piece) { chain.push_back(p_piece); });
        const std::set<OffsetPiece *> inChain(chain.begin(), chain.end());
        auto record = records.end();
        for (OffsetPiece *piece : chain) {
            record = records.find(piece);
            if (record == records.end())
                continue;
            if (inChain.count(record->second.b))
                break;
            // The partner was cut away together with an earlier loop, so this crossing no longer
            // exists. Records whose own piece is gone are not found at all and stay behind until
            // the loop breaks off.
            records.erase(record);
            record = records.end();
        }
        if (record == records.end())
            break;

        const OffsetCrossing crossing = record->second;
        records.erase(record);
        const auto aAt = std::find(chain.begin(), chain.end(), crossing.a);
        const auto bAt = std::find(chain.begin(), chain.end(), crossing.b);
        // On a ring the later piece of a crossing can stand before the earlier one in the list, so
        // the two are put in list order before the split.
        const bool aFirst = aAt < bAt;
        OffsetPiece *x = aFirst ? crossing.a : crossing.b;
        OffsetPiece *y = aFirst ? crossing.b : crossing.a;
        const double xAt = aFirst ? crossing.onA : crossing.onB;
        const double yAt = aFirst ? crossing.onB : crossing.onA;
        const bool ring = chain.back()->next == chain.front();

        // For pieces 0 to 5 crossing at 1 and 4, the main path is 0, the head of 1, the tail of 4,
        // and 5; the loop is the tail of 1, then 2, 3 and the head of 4.
        std::vector<PathItem> mainPath;
        std::vector<PathItem> loopPath;
        size_t i = 0;
        for (; chain[i] != x; ++i)
            mainPath.push_back({chain[i], chain[i]->first, chain[i]->last, 0.0});
        mainPath.push_back({x, x->first, xAt, 0.0});
        loopPath.push_back({x, xAt, x->last, 0.0});
        for (++i; chain[i] != y; ++i)
            loopPath.push_back({chain[i], chain[i]->first, chain[i]->last, 0.0});
        loopPath.push_back({y, y->first, yAt, 0.0});
        mainPath.push_back({y, yAt, y->last, 0.0});
        for (++i; i < chain.size(); ++i)
            mainPath.push_back({chain[i], chain[i]->first, chain[i]->last, 0.0});

        const double mainLength = PathLength(mainPath);
        const double loopLength = PathLength(loopPath);
        const double longer = std::max(mainLength, loopLength);
        // Lengths of 95 and 5 give a share of 0.053, and the short path goes; 80 and 20 give 0.25,
        // and the chain stays as it is, crossing included. The shorter path goes even when it is
        // the main one, and the loop then becomes the chain.
        if (longer <= 0.0 || std::min(mainLength, loopLength) / longer >= SmallLoopShare)
            continue;
        // An open chain stays open: its kept main path has two free ends.
        start = mainLength >= loopLength ? LinkPath(mainPath, ring) : LinkPath(loopPath, true);
    }
    return start;
}

// Needs two passes: bridging a gap shortens the end of one piece and often the start of the next,
// so edges can be made only after all the ranges are final.
void OffsetAlgPrivate::BuildEdgeList(OffsetPiece *p_start, CTubeEdgeList &p_result) const
{
    ForEachInChain(p_start, [p_start](OffsetPiece *p_piece) {
        // Turns a backward range round without moving its ends: on a line, 5 to 2 becomes -5 to -2
        // on the reversed curve. SegmentLength would otherwise take the piece as having no length.
        if (p_piece->last < p_piece->first) {
            const double first = p_piece->curve->ReversedParameter(p_piece->first);
            const double last = p_piece->curve->ReversedParameter(p_piece->last);
            p_piece->curve = p_piece->curve->Reversed();
            p_piece->first = first;
            p_piece->last = last;
        }
        OffsetPiece *next = p_piece->next;
        if (!next || PieceEnd(p_piece).Distance(PieceStart(next)) <= BridgeGap)
            return;
        std::vector<gp_Pnt> points;
        if (IsLine(p_piece->curve)) {
            points.push_back(PieceEnd(p_piece));
        } else {
            const GeomAdaptor_Curve adaptor(p_piece->curve);
            const double length = SegmentLength(p_piece->curve, p_piece->first, p_piece->last);
            // A quarter of the length at most: a piece 0.1 long gives up 0.025. If its head was
            // already cut by a quarter, the tail takes a quarter of the rest, so more than half of
            // the piece survives.
            const double backOff = std::min(BridgeBackOff, length / 4);
            const double from =
                ComputeParameterFromNaturalEdge(adaptor, length - backOff, p_piece->first);
            const GeomAdaptor_Curve tail(p_piece->curve, from, p_piece->last);
            for (const CurveSample &sample : SampleCurveByLength(tail, backOff, BridgeStep))
                points.push_back(sample.point);
            // The piece now ends where the bridge begins, so the fitted curve replaces the sampled
            // tail instead of doubling it.
            p_piece->last = from;
        }
        // The start piece was handled first and is not shortened again; like a line, it adds just
        // its start point to the bridge that closes the ring.
        if (next != p_start && !IsLine(next->curve)) {
            const GeomAdaptor_Curve adaptor(next->curve);
            const double length = SegmentLength(next->curve, next->first, next->last);
            const double lead = std::min(BridgeBackOff, length / 4);
            const double to = ComputeParameterFromNaturalEdge(adaptor, lead, next->first);
            const GeomAdaptor_Curve head(next->curve, next->first, to);
            for (const CurveSample &sample : SampleCurveByLength(head, lead, BridgeStep))
                points.push_back(sample.point);
            next->first = to;
        } else {
            points.push_back(PieceStart(next));
        }
        p_piece->bridges = FitCurvesToPoints(points, GeomAbs_C2, CurveFitTolerance, NoCurveLengthLimit);
    });
    ForEachInChain(p_start, [&p_result](OffsetPiece *p_piece) {
        // A piece without extent makes no edge, but its bridges are still added, right behind it,
        // to keep the path connected.
        if (p_piece->first != p_piece->last)
            p_result.Append(PathSegment(
                BRepBuilderAPI_MakeEdge(p_piece->curve, p_piece->first, p_piece->last).Edge()));
        for (const Handle(Geom_Curve) &bridge : p_piece->bridges)
            p_result.Append(PathSegment(bridge));
    });
    p_result.UpdateLengths();
}
