/*
 * Measures the waste between two facing cut-offs and picks the rotation of the second part that
 * keeps it small. Evaluate sets the second part's box against the first's, settles two flat ends
 * at once, and otherwise asks the cache for both shapes and a join already found for them. Only
 * for a new pair of shapes does it collect the facing points and search the rotations, after which
 * the join is stored for later pairs. One cache must therefore serve a single set of samples and a
 * single symmetry order, as neither is part of its keys.
 */
#include "nest/NestPair.h"

#include "geometry/TubeEdgeList.h"
#include "nest/CutOffCrossingCache.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestEntityPrivate.h"

#include <gp.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr double ThinAlongAxis = 0.001;
// Below this waste (mm^2) no rotation can do noticeably better.
constexpr double GoodEnoughWaste = 1.0;
constexpr double SameWaste = 0.001;
constexpr double SameLinePosition = 1e-5;

// One pair of facing points on the same line along the tube.
struct FacingPoints
{
    gp_Pnt front;
    gp_Pnt behind;
    double distance = 0.0;
};

bool OnSameLine(const gp_Pnt &p_a, const gp_Pnt &p_b)
{
    return std::fabs(p_a.X() - p_b.X()) < SameLinePosition &&
           std::fabs(p_a.Z() - p_b.Z()) < SameLinePosition;
}

// The index of a point behind on the line of p_front: first near the
// previous match (the points follow each other round the section), then
// anywhere; -1 when there is none.
int FindOnSameLine(const gp_Pnt &p_front, const std::vector<gp_Pnt> &p_behind, int p_previous)
{
    // p_behind must not be empty, since indexes are taken modulo its size. The double modulo wraps
    // negative ones: with 10 points, previous 0 and offset -2 give 8.
    const int count = int(p_behind.size());
    for (const int offset : {0, -1, -2, 0, 1, 2}) {
        const int index = ((p_previous + offset) % count + count) % count;
        if (OnSameLine(p_front, p_behind[size_t(index)]))
            return index;
    }
    for (int index = 0; index < count; ++index) {
        if (OnSameLine(p_front, p_behind[size_t(index)]))
            return index;
    }
    return -1;
}

std::vector<FacingPoints> MatchFacingPoints(const std::vector<gp_Pnt> &p_front,
                                            const std::vector<gp_Pnt> &p_behind)
{
    std::vector<FacingPoints> matches;
    // After a rotation the first match may lie anywhere and need the full scan; the following ones
    // are then looked for beside it.
    int previous = 0;
    for (const gp_Pnt &front : p_front) {
        const int index = FindOnSameLine(front, p_behind, previous);
        if (index < 0)
            continue;
        const gp_Pnt &behind = p_behind[size_t(index)];
        matches.push_back({front, behind, front.Distance(behind)});
        previous = index;
    }
    return matches;
}

// Needs at least one match. Both points of a match share a line along Y, so their distance is the
// gap between the cut-offs there.
double SmallestDistance(const std::vector<FacingPoints> &p_matches)
{
    double smallest = p_matches.front().distance;
    for (const FacingPoints &match : p_matches)
        smallest = std::min(smallest, match.distance);
    return smallest;
}

// The surface between the two cut-offs: the strips between consecutive lines.
double StripArea(const std::vector<FacingPoints> &p_matches)
{
    double area = 0.0;
    for (size_t k = 1; k < p_matches.size(); ++k) {
        const FacingPoints &previous = p_matches[k - 1];
        const FacingPoints &current = p_matches[k];
        // The two gaps are parallel, so each triangle is half the strip's width times one of them.
        // With a width of 2 and gaps of 7 and 0 the sum is 7 + 0 = 7.
        area += TriangleArea(previous.front, current.front, current.behind) +
                TriangleArea(previous.front, previous.behind, current.front);
    }
    return area;
}

std::vector<gp_Pnt> Rotated(const std::vector<gp_Pnt> &p_points, double p_angle)
{
    gp_Trsf rotation;
    rotation.SetRotation(gp::OY(), p_angle);
    std::vector<gp_Pnt> rotated;
    rotated.reserve(p_points.size());
    for (const gp_Pnt &point : p_points)
        rotated.push_back(point.Transformed(rotation));
    return rotated;
}

// The rotation is a count of symmetry steps, not an angle.
struct RotationResult
{
    int rotation = 0;
    double backOffset = 0.0;
};

// Tries the rotations of the part behind that map the section onto itself
// and keeps the one leaving the least waste.  Neighbouring rotations that
// leave the same waste are all as good; the middle one of such a run is
// taken (of an even run the later of the two middle ones), as it is one of
// the section's own symmetries: an average of them need not be.
CCutOffCrossingCache::Join SearchRotation(const std::vector<gp_Pnt> &p_front,
                                          const std::vector<gp_Pnt> &p_behind, int p_symmetryOrder,
                                          bool p_eitherThin)
{
    // Starting from NoJoin, the first rotation with matches is taken, and the value stays when no
    // rotation has one.
    CCutOffCrossingCache::Join join{NestPair::NoJoin, 0.0, 0.0};
    std::vector<RotationResult> tied;
    int last = 0;
    const double step = 2.0 * M_PI / p_symmetryOrder;
    for (int rotation = 0; rotation < p_symmetryOrder && !(join.waste < GoodEnoughWaste);
         ++rotation) {
        std::vector<FacingPoints> matches =
            MatchFacingPoints(p_front, Rotated(p_behind, step * rotation));
        if (!matches.empty()) {
            const double back = SmallestDistance(matches);
            // Closes the smallest gap before measuring: gaps of 10 and 3 become 7 and 0, so the
            // cut-offs touch without overlapping on the matched lines.
            for (FacingPoints &match : matches)
                match.behind.SetY(match.behind.Y() - back);
            const double area = StripArea(matches);
            // Only a rotation next to the last one kept extends the run. With order 4 and wastes
            // 50, 20, 20, 20 the run is 1, 2, 3; the middle one, 2, gives the angle pi.
            if (std::fabs(join.waste - area) < SameWaste && std::abs(rotation - last) == 1) {
                tied.push_back({rotation, back});
                last = rotation;
            } else if (area < join.waste - SameWaste) {
                join.waste = area;
                tied = {{rotation, back}};
                last = rotation;
            }
        }
        // Against a cut-off that is flat across the axis, turning the other one by a section
        // symmetry leaves the same waste, so rotation 0 is enough.
        if (p_eitherThin)
            break;
    }
    if (!tied.empty()) {
        const RotationResult &chosen = tied[tied.size() / 2];
        join.angle = step * chosen.rotation;
        join.backOffset = chosen.backOffset;
    }
    return join;
}

Bnd_Box MovedAlongAxis(const Bnd_Box &p_box, double p_shift)
{
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, p_shift, 0));
    return p_box.Transformed(shift);
}

} // namespace

double TriangleArea(const gp_Pnt &p_a, const gp_Pnt &p_b, const gp_Pnt &p_c)
{
    return gp_Vec(p_a, p_b).Crossed(gp_Vec(p_a, p_c)).Magnitude() / 2;
}

NestPair::NestPair(std::shared_ptr<CTubeNestEntity> p_first, int p_firstTurned,
                   std::shared_ptr<CTubeNestEntity> p_second, int p_secondTurned)
    : first(std::move(p_first))
    , firstTurned(p_firstTurned != 0)
    , second(std::move(p_second))
    , secondTurned(p_secondTurned != 0)
{}

// Turning a part end for end puts its head at the rear, so a turned first part offers its turned
// head path here.
const CTubeEdgeList &NestPair::FirstRear() const
{
    const CTubeNestEntityPrivate &data = *first->PrivatePointer();
    return firstTurned ? data.turnedHeadPath : data.tailPath;
}

const CTubeEdgeList &NestPair::SecondFront() const
{
    const CTubeNestEntityPrivate &data = *second->PrivatePointer();
    return secondTurned ? data.turnedTailPath : data.headPath;
}

const CTubeEdgeList &NestPair::SecondRear() const
{
    const CTubeNestEntityPrivate &data = *second->PrivatePointer();
    return secondTurned ? data.turnedHeadPath : data.tailPath;
}

// A part can be used turned only when its entity has a turned form; an unturned part has no such
// condition.
bool NestPair::CanBeEvaluated() const
{
    return !(firstTurned && !first->PrivatePointer()->hasTurn) &&
           !(secondTurned && !second->PrivatePointer()->hasTurn);
}

// The cache lives for this call alone, so nothing is shared with other pairs.
void NestPair::Evaluate(const std::vector<gp_XY> &p_samples, int p_symmetryOrder)
{
    CCutOffCrossingCache cache(p_samples);
    Evaluate(p_samples, p_symmetryOrder, cache);
}

void NestPair::Evaluate(const std::vector<gp_XY> &p_samples, int p_symmetryOrder,
                        CCutOffCrossingCache &p_cache)
{
    // Returning here leaves the whole record as it was; a new pair keeps the waste NoJoin.
    if (!CanBeEvaluated())
        return;
    const Bnd_Box frontBox = FirstRear().BoundingBox();
    headBox = SecondFront().BoundingBox();
    tailBox = SecondRear().BoundingBox();
    if (frontBox.IsVoid() || headBox.IsVoid())
        return;
    // Moves the second front box so that it begins where the first rear box ends: with an upper Y
    // of 500 and a lower Y of 20 the shift is 480.
    const double shift = frontBox.CornerMax().Y() - headBox.CornerMin().Y();
    const bool frontThin = frontBox.IsYThin(ThinAlongAxis);
    const bool behindThin = MovedAlongAxis(headBox, shift).IsYThin(ThinAlongAxis);
    // Two flat ends meet without a gap at any rotation, so neither crossings nor a search are
    // needed.
    if (frontThin && behindThin) {
        waste = 0.0;
        angle = 0.0;
        backOffset = 0.0;
        return;
    }
    const int frontShape = p_cache.ShapeOf(FirstRear());
    const int behindShape = p_cache.ShapeOf(SecondFront());
    CCutOffCrossingCache::Join join{NoJoin, 0.0, 0.0};
    if (const CCutOffCrossingCache::Join *known = p_cache.FindJoin(frontShape, behindShape)) {
        join = *known;
    } else {
        std::vector<gp_Pnt> front;
        std::vector<gp_Pnt> behind;
        CollectFacingPoints(p_cache, shift, front, behind);
        // At least half of the sample lines must meet both cut-offs: of 100 samples, 50 are enough
        // and 49 leave NoJoin. That result is stored too, so the same shapes are not tried again.
        if (!(double(p_samples.size()) * 0.5 > double(front.size())))
            join = SearchRotation(front, behind, p_symmetryOrder, frontThin || behindThin);
        p_cache.StoreJoin(frontShape, behindShape, join);
    }
    waste = join.waste;
    angle = join.angle;
    backOffset = join.backOffset;
}

void NestPair::CollectFacingPoints(CCutOffCrossingCache &p_cache, double p_shift,
                                   std::vector<gp_Pnt> &p_front,
                                   std::vector<gp_Pnt> &p_behind) const
{
    // Evaluate has already numbered both paths, so these calls only look them up. A new shape
    // added by the second call could move the stored shapes and leave the first reference
    // dangling.
    const PathCrossings &front = p_cache.Crossings(p_cache.ShapeOf(FirstRear()));
    const PathCrossings &behind = p_cache.Crossings(p_cache.ShapeOf(SecondFront()));
    const double frontLowerY = FirstRear().BoundingBox().CornerMin().Y();
    // This equals the upper Y of the first part's rear box, so the gaps depend on the two shapes
    // alone and the join can be reused wherever the parts lie.
    const double behindLowerY = headBox.CornerMin().Y() + p_shift;
    for (size_t i = 0; i < front.points.size(); ++i) {
        // Index i is the same sample line in both lists. Points are added in pairs, which keeps
        // the two outputs equally long.
        if (!front.found[i] || !behind.found[i])
            continue;
        const gp_Pnt &a = front.points[i];
        const gp_Pnt &b = behind.points[i];
        p_front.emplace_back(a.X(), a.Y() + frontLowerY, a.Z());
        p_behind.emplace_back(b.X(), b.Y() + behindLowerY, b.Z());
    }
}
