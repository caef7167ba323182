/*
 * Fills stock tubes greedily with copies of the selected parts. Nest prepares the cut-off paths,
 * the turn and the section samples, then has BuildPairTable evaluate every ordered pair of parts,
 * turned and unturned, with the open tube start as an extra front part. NestOneTube chains records
 * of that table, choosing for each place the part that leaves little waste behind the last one,
 * and Assemble turns the chain into moved document copies. The use counts, raised after each tube,
 * tell the next round what is still missing. The records are referred to by pointer, so the table
 * must not change until the last tube is assembled.
 */
#include "nest/TubeNestEnginePrivate.h"

#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/SortIdOrdering.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "nest/CutOffCrossingCache.h"
#include "nest/SectionSamples.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestEntityPrivate.h"
#include "nest/TubeNestResult.h"

#include <gp.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include <algorithm>

namespace {

// A tube is filled up to its length and this much beyond.
constexpr double TubeLengthAllowance = 0.1;
// The search for the next part ends once the best waste is below this. As longer parts come first,
// one with a waste of 0.8 is taken even if a shorter one behind it would leave 0.1.
constexpr double GoodEnoughPlacement = 1.0;
// A slit along an angle tube: its ends on one line along the tube within
// this, and longer than the next.
constexpr double SlitLineTolerance = 0.5;
constexpr double LongSlitLength = 100.0;

// A void box has no corners to ask for, so it counts as length 0 and its part is sorted last.
double LengthAlongAxis(const Bnd_Box &p_box)
{
    return p_box.IsVoid() ? 0.0 : p_box.CornerMax().Y() - p_box.CornerMin().Y();
}

// Longer parts are placed first.
bool LongerNestPart(const std::shared_ptr<CTubeNestEntity> &p_a,
                    const std::shared_ptr<CTubeNestEntity> &p_b)
{
    return LengthAlongAxis(p_a->PrivatePointer()->pathBox) >
           LengthAlongAxis(p_b->PrivatePointer()->pathBox);
}

gp_Trsf AlongAxis(double p_distance)
{
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, p_distance, 0));
    return shift;
}

// Where a copy placed by the record would end: its rear box moved behind
// the filled stretch.
Bnd_Box CandidateTailBox(const NestPair &p_pair, double p_filledEnd, double p_gap)
{
    // With the tube filled to 100, a head box starting at 5, a back offset of 3 and a gap of 2 the
    // shift is 94, so a tail ending at 50 comes to end at 144. The rotation about Y is left out
    // because it changes no Y.
    const double shift =
        p_filledEnd - p_pair.HeadBox().CornerMin().Y() - p_pair.BackOffset() + p_gap;
    return p_pair.TailBox().Transformed(AlongAxis(shift));
}

void ReverseIgnoringLock(CTubeContour &p_contour)
{
    const bool locked = p_contour.IsDirLock();
    p_contour.SetDirLock(false);
    p_contour.ReverseDirection();
    p_contour.SetDirLock(locked);
}

// The contour of a group that may be a lone slit: the one child of a group,
// or the parent of a group without children.
std::shared_ptr<CTubeContour> LoneSlitCandidate(const CContourGroup &p_group)
{
    const std::vector<std::shared_ptr<CTubeContour>> &children = p_group.GetChildren();
    if (children.size() == 1)
        return children.front();
    return children.empty() ? p_group.GetParent() : nullptr;
}

} // namespace

TubeNestEnginePrivate::TubeNestEnginePrivate(
    EntityList *p_entities, std::vector<std::shared_ptr<TubeNestResult>> *p_results)
    : entities(p_entities)
    , results(p_results)
{}

const CTubeCore *TubeNestEnginePrivate::StockCore() const
{
    if (entities->empty() || !entities->front()->Document())
        return nullptr;
    return &entities->front()->Document()->GetTubeCore();
}

void TubeNestEnginePrivate::Nest(const EntityList &p_entities, int p_maxTubeCount,
                                 double p_tubeLength, double p_partGap)
{
    EntityList selected;
    std::copy_if(p_entities.begin(), p_entities.end(), std::back_inserter(selected),
                 [](const EntityPtr &p_entity) { return p_entity->GetSelected(); });
    if (selected.empty())
        return;
    // Runs over the whole selection first: a part that makes it throw leaves the results and use
    // counts untouched.
    for (const EntityPtr &entity : selected)
        entity->PrivatePointer()->PrepareCutOffPaths();

    // The stock is the tube of the first part taking part, the one the
    // check compared the others with.
    const CTubeCore &stock = selected.front()->Document()->GetTubeCore();
    // The turn and the samples have to be set before BuildPairTable, which evaluates the records
    // with them.
    PrepareTurn(selected, stock);
    symmetryOrder = stock.RotationalSymmetry();
    sectionSamples = SampleSectionFaces(stock, symmetryOrder);
    MakeStockStart(selected.front());
    BuildPairTable(selected);

    for (int tube = 0; tube < p_maxTubeCount; ++tube) {
        std::vector<Pending> pending;
        for (int i = 0; i < int(selected.size()); ++i) {
            // Worked out anew for each tube from the use counts: a plan of 5 with 3 used leaves 2.
            // An entity used beyond its plan gives a negative number and is passed over.
            const long long missing =
                (long long)selected[size_t(i)]->GetPlanCount() - selected[size_t(i)]->GetUseCount();
            if (missing > 0)
                pending.push_back({i, missing});
        }
        if (pending.empty())
            break;
        // Stable, so parts of equal length keep the order of the list and the same input gives the
        // same nesting.
        std::stable_sort(
            pending.begin(), pending.end(), [&](const Pending &p_a, const Pending &p_b) {
                return LongerNestPart(selected[size_t(p_a.entity)], selected[size_t(p_b.entity)]);
            });
        const std::shared_ptr<TubeNestResult> result =
            NestOneTube(pending, p_tubeLength + TubeLengthAllowance, p_partGap, stock.Type());
        const std::vector<NestResultElement> elements = result->NestElements();
        // Nothing fitted an empty tube, and a further one would start from the same state, so the
        // run ends here.
        if (elements.empty())
            break;
        results->push_back(result);
        // There is one element per copy, so an entity placed three times is raised by three.
        for (const NestResultElement &element : elements)
            element.entity->SetUseCount(element.entity->GetUseCount() + 1);
    }
    m_pairs.clear();
}

void TubeNestEnginePrivate::PrepareTurn(const EntityList &p_selected, const CTubeCore &p_stock)
{
    gp_Ax1 mirror;
    const bool canTurn = p_stock.SymmetryAxis(mirror);
    gp_Trsf turn;
    turn.SetRotation(mirror, M_PI);
    // Entities outlive a run, so without a symmetry axis the turn is cleared, or one set for an
    // earlier stock would remain.
    for (const EntityPtr &entity : p_selected) {
        if (canTurn)
            entity->PrivatePointer()->SetTurn(turn);
        else
            entity->PrivatePointer()->ClearTurn();
    }
}

// Dresses the open end of a fresh tube up as a part already placed, with one cut-off serving as
// head and tail. The first real part is then chosen from the pair table like any other. Its tube
// is that of the first selected part.
void TubeNestEnginePrivate::MakeStockStart(const EntityPtr &p_first)
{
    stockStart = std::make_shared<CTubeNestEntity>();
    CTubeNestEntityPrivate &start = *stockStart->PrivatePointer();
    const std::shared_ptr<CContourGroup> cutOff = CreateCutOffGroup(p_first->Document().get(), 0.0);
    start.headPath = cutOff->GetParent()->GetCutPath();
    start.headPath.UpdateLengths();
    start.tailPath = start.headPath;
    start.pathBox = start.headPath.BoundingBox();
    start.SetPlanCount(1);
}

void TubeNestEnginePrivate::BuildPairTable(const EntityList &p_selected)
{
    m_selectedCount = int(p_selected.size());
    EntityList candidates = p_selected;
    // The stock start goes last, so its index is m_selectedCount. It is a front part only and
    // never stands behind another.
    candidates.push_back(stockStart);
    CCutOffCrossingCache cache(sectionSamples);
    m_pairs.clear();
    // Three selected parts give 4 fronts, 3 parts behind and 4 ways to turn them: 48 records.
    // PairOf relies on the exact order of these loops.
    m_pairs.reserve(candidates.size() * p_selected.size() * 4);
    for (const EntityPtr &front : candidates) {
        for (const EntityPtr &behind : p_selected) {
            for (const int frontTurned : {0, 1}) {
                for (const int behindTurned : {0, 1}) {
                    m_pairs.emplace_back(front, frontTurned, behind, behindTurned);
                    m_pairs.back().Evaluate(sectionSamples, symmetryOrder, cache);
                }
            }
        }
    }
}

const NestPair &TubeNestEnginePrivate::PairOf(int p_front, bool p_frontTurned, int p_behind,
                                              bool p_behindTurned) const
{
    // With 3 selected parts, front 1 turned and part 2 behind it unturned: row 1 * 3 + 2 = 5,
    // record 5 * 4 + 2 = 22.
    const size_t row = size_t(p_front) * size_t(m_selectedCount) + size_t(p_behind);
    return m_pairs[row * 4 + (p_frontTurned ? 2 : 0) + (p_behindTurned ? 1 : 0)];
}

const NestPair &TubeNestEnginePrivate::BestTurn(const Placed &p_last, int p_entity) const
{
    const NestPair &unturned = PairOf(p_last.entity, p_last.turned, p_entity, false);
    const NestPair &turned = PairOf(p_last.entity, p_last.turned, p_entity, true);
    // A turned record never evaluated (the section has no mirror axis) has
    // no boxes to place by.
    if (turned.HeadBox().IsVoid() || turned.Waste() > unturned.Waste())
        return unturned;
    return turned;
}

std::shared_ptr<TubeNestResult> TubeNestEnginePrivate::NestOneTube(std::vector<Pending> p_pending,
                                                                   double p_limit, double p_gap,
                                                                   int p_stockType) const
{
    std::vector<const NestPair *> links;
    // The index just past the selected parts stands for the stock start, so the first copy is
    // placed against the open tube end.
    Placed last{m_selectedCount, false};
    double filledEnd = 0.0;
    while (!p_pending.empty()) {
        const NestPair *best = nullptr;
        size_t bestIndex = 0;
        int bestEntity = 0;
        double bestEnd = 0.0;
        for (size_t i = 0; i < p_pending.size(); ++i) {
            const NestPair &pair = BestTurn(last, p_pending[i].entity);
            const Bnd_Box tail = CandidateTailBox(pair, filledEnd, p_gap);
            // Only this candidate is passed over; a shorter one later in the list may still fit
            // the rest of the tube.
            if (tail.CornerMax().Y() > p_limit)
                continue;
            // Strictly less waste is needed to replace the best, so on a tie the earlier, longer
            // part stays.
            if (!best || best->Waste() > pair.Waste()) {
                best = &pair;
                bestIndex = i;
                bestEntity = p_pending[i].entity;
                bestEnd = tail.CornerMax().Y();
            }
            if (best->Waste() < GoodEnoughPlacement)
                break;
        }
        if (!best)
            break;
        // Erasing keeps the order of the others, so the longest still come first in the next
        // round.
        if (--p_pending[bestIndex].copies == 0)
            p_pending.erase(p_pending.begin() + long(bestIndex));
        links.push_back(best);
        last = {bestEntity, best->secondTurned};
        // The end already includes the gap in front of this copy; the next copy adds its own.
        filledEnd = bestEnd;
    }
    return Assemble(links, p_gap, p_stockType);
}

// Repeats the placing of NestOneTube with full transformations. The boxes of a record are those of
// the part after its turn, which is why align can follow turn directly.
std::shared_ptr<TubeNestResult>
TubeNestEnginePrivate::Assemble(const std::vector<const NestPair *> &p_links, double p_gap,
                                int p_stockType) const
{
    std::vector<NestResultElement> elements;
    double runningAngle = 0.0;
    double filledEnd = 0.0;
    for (const NestPair *link : p_links) {
        const CTubeNestEntityPrivate &behind = *link->second->PrivatePointer();
        const gp_Trsf turn = link->secondTurned ? behind.turnTrsf : gp_Trsf();
        const gp_Trsf align = AlongAxis(filledEnd - link->HeadBox().CornerMin().Y());
        const gp_Trsf back = AlongAxis(-link->BackOffset());
        // Each record's angle is relative to the part in front, so the angles add up: two links of
        // 90 degrees leave the second copy at 180.
        runningAngle += link->Angle();
        gp_Trsf rotation;
        rotation.SetRotation(gp::OY(), runningAngle);
        const gp_Trsf gap = AlongAxis(p_gap);
        // Applied to a point: turn first, then align, back, rotation and gap.
        const gp_Trsf place = gap * rotation * back * align * turn;
        // The entity's own document stays where it is, so it can be cloned again for the next
        // copy.
        std::shared_ptr<CTubeDocument> copy = behind.document->Clone();
        copy->Transform(place, false);
        OrientLongContours(*copy, p_stockType);
        // Has to give the same end as CandidateTailBox, or the copies would no longer lie where
        // the length limit was tested. The rotation is left out here too.
        filledEnd = link->TailBox().Transformed(gap * back * align).CornerMax().Y();
        elements.push_back({copy, link->second});
    }
    return std::make_shared<TubeNestResult>(elements);
}

void TubeNestEnginePrivate::OrientLongContours(CTubeDocument &p_copy, int p_stockType)
{
    if (p_stockType != LShapeTube)
        return;
    const int sortMode = SortModeFromSettings();
    for (const std::shared_ptr<CContourGroup> &group : p_copy.GetContourGroups()) {
        const std::shared_ptr<CTubeContour> candidate = LoneSlitCandidate(*group);
        if (!candidate)
            continue;
        CTubeContour &slit = *candidate;
        const CTubeEdgeList path = slit.GetCutPath();
        // A contour with an empty edge list is not taken as closed and goes on to the tests of its
        // path.
        if (path.IsEmpty() || (!slit.EdgeList().IsEmpty() && slit.EdgeList().IsClosed()))
            continue;
        const gp_Pnt start = path.PointAt(path.StartParam());
        const gp_Pnt end = path.PointAt(path.EndParam());
        // Compares the ends across the tube only: X and Z have to agree, while Y may differ by any
        // length.
        if (gp_Pnt2d(start.X(), start.Z()).Distance(gp_Pnt2d(end.X(), end.Z())) > SlitLineTolerance)
            continue;
        if (!(LengthAlongAxis(path.BoundingBox()) > LongSlitLength))
            continue;
        const bool runsUp = end.Y() > start.Y();
        const bool runsDown = end.Y() < start.Y();
        // A slit running from Y 10 up to 250 is reversed when the sort mode has the descending
        // bit, and then starts at 250. With both ends at the same Y neither case applies.
        if ((runsUp && (sortMode & ContourSortRequest::DescendingY)) ||
            (runsDown && (sortMode & ContourSortRequest::AscendingY)))
            ReverseIgnoringLock(slit);
    }
}
