/*
 * Puts contour groups into cutting order along the Y axis. Groups are split into cut-offs and
 * others, and the cut-offs are box-sorted first because probing counts along that sorted list.
 * Each other group then falls into a bucket by region and surface index. The result is written as
 * region -1, cut-off 0, region 0, cut-off 1 and so on, a region being ordered either by boxes or
 * by a route from one cut-off's end to the next one's start. The request carries the settings
 * through all steps and gains cached boxes on the way.
 */
#include "Graph/ContourSortRequest.h"

#include "Graph/ContourGroup.h"
#include "Graph/GroupRouting.h"
#include "Graph/TubeContour.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/TubeCore.h"
#include "geometry/Wire2d.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>
#include <map>

namespace {

using GroupPtr = std::shared_ptr<CContourGroup>;
using GroupList = std::vector<GroupPtr>;
using Buckets = std::map<int, std::map<int, std::vector<GroupSortRecord>>>;

constexpr double SortThinBoxTolerance = 0.1;
constexpr double BoxTouchMargin = 0.05;
constexpr double SameYTolerance = 0.05;
constexpr double AxisMargin = 10.0;
constexpr double CrossingSquaredDistance = 0.1;

double CentreY(const Bnd_Box &p_box)
{
    return (p_box.CornerMin().Y() + p_box.CornerMax().Y()) / 2;
}

// One thin box is enough. Both are grown by 0.05, so boxes a little apart still touch: with no gap
// of their own, Y 0..0.05 and 0.13..5 grow to 0.10 and 0.08 and overlap.
bool ThinAndTouching(const Bnd_Box &p_a, const Bnd_Box &p_b)
{
    if (!p_a.IsYThin(SortThinBoxTolerance) && !p_b.IsYThin(SortThinBoxTolerance))
        return false;
    Bnd_Box a = p_a;
    Bnd_Box b = p_b;
    a.Enlarge(BoxTouchMargin);
    b.Enlarge(BoxTouchMargin);
    return !a.IsOut(b);
}

// The surface index stays 0 for a cut-off, a group without contours, a missing wire or a mode
// without BySurface, so all such groups share one bucket within their region.
GroupSortRecord MakeRecord(const ContourSortRequest &p_request, const GroupPtr &p_group)
{
    GroupSortRecord record;
    record.group = p_group;
    record.box = p_group->GetParent()->CutSourceEdges().BoundingBox();
    if (p_request.IsBySurface() && !p_group->GetParent()->IsCutOff()) {
        const std::vector<std::shared_ptr<CTubeContour>> contours = p_group->GetContours();
        if (!contours.empty() && p_request.outerWire) {
            const gp_Pnt start = contours.front()->CutStartPoint();
            int index = 0;
            double parameter = 0.0;
            // Y runs along the tube, so the start point is projected onto the section by its X and
            // Z alone.
            p_request.outerWire->ProjectPoint(gp_Pnt2d(start.X(), start.Z()), index, parameter);
            record.surfaceIndex = index;
        }
    }
    return record;
}

// An axial probe line ending at the point, with its box.
struct Probe
{
    TopoDS_Edge edge;
    Bnd_Box box;
};

// p_fromY must differ from the point's Y, since no edge can be made between coincident points.
Probe MakeProbe(const gp_Pnt &p_point, double p_fromY)
{
    Probe probe;
    probe.edge = BRepBuilderAPI_MakeEdge(gp_Pnt(p_point.X(), p_fromY, p_point.Z()), p_point).Edge();
    BRepBndLib::Add(probe.edge, probe.box, true);
    probe.box.Enlarge(BoxTouchMargin);
    return probe;
}

bool Crosses(const Probe &p_probe, const GroupSortRecord &p_cutOff)
{
    for (const PathSegment &segment : p_cutOff.group->GetParent()->EdgeList().Segments()) {
        // The box test spares the edge search for segments far from the probe. The parameters u1
        // and u2 are filled but not needed here.
        if (p_probe.box.IsOut(segment.Box()))
            continue;
        double u1 = 0.0;
        double u2 = 0.0;
        if (NearestPointsOnEdges(p_probe.edge, segment.Edge(), u1, u2, CrossingSquaredDistance))
            return true;
    }
    return false;
}

// The region of a group: -1 before the first cut-off, i behind cut-off i.
// Probing from the near end counts the cut-offs passed before the start
// point; a cut-off that the probe from the far end passes too lies on the
// start point, and the group belongs before it.
int ProbeRegion(const GroupSortRecord &p_record, const std::vector<GroupSortRecord> &p_cutOffs,
                double p_nearY, double p_farY)
{
    const CTubeContour &parent = *p_record.group->GetParent();
    const gp_Pnt start = parent.EdgeList().PointAtNatural(parent.GetStartPoint().Natura());
    const Probe near = MakeProbe(start, p_nearY);
    int region = -1;
    const GroupSortRecord *lastCrossed = nullptr;
    for (const GroupSortRecord &cutOff : p_cutOffs) {
        // The cut-offs are sorted in cutting direction, so the first one not crossed ends the
        // count.
        if (!Crosses(near, cutOff))
            break;
        ++region;
        lastCrossed = &cutOff;
    }
    // With a start point between cut-offs 0 and 1, the near probe crosses only 0 and the region is
    // 0. If the point lies on cut-off 0, the far probe crosses it as well and the region drops to
    // -1.
    if (lastCrossed && region >= 0 && Crosses(MakeProbe(start, p_farY), *lastCrossed))
        --region;
    return region;
}

gp_Pnt GroupStartPoint(const CContourGroup &p_group)
{
    const std::vector<std::shared_ptr<CTubeContour>> contours = p_group.GetContours();
    return contours.empty() ? p_group.GetParent()->CutStartPoint()
                            : contours.front()->CutStartPoint();
}

gp_Pnt GroupEndPoint(const CContourGroup &p_group)
{
    const std::vector<std::shared_ptr<CTubeContour>> contours = p_group.GetContours();
    return contours.empty() ? p_group.GetParent()->CutEndPoint() : contours.back()->CutEndPoint();
}

// A region without groups adds nothing. Surfaces come out by ascending index, and each surface is
// routed between the same two points.
void AppendRegion(const ContourSortRequest &p_request, Buckets &p_buckets, int p_region,
                  const gp_Pnt &p_from, const gp_Pnt &p_to, GroupList &p_out)
{
    const auto region = p_buckets.find(p_region);
    if (region == p_buckets.end())
        return;
    for (auto &surface : region->second) {
        std::vector<GroupSortRecord> &records = surface.second;
        if (p_request.boxOrderOnly) {
            BoxOrderSort(p_request, records);
            for (const GroupSortRecord &record : records)
                p_out.push_back(record.group);
            continue;
        }
        std::vector<GroupRouteItem> items;
        for (const GroupSortRecord &record : records) {
            // A group without contours gives the routing nothing to work on, but it must not get
            // lost: it goes out ahead of the routed groups of its surface.
            if (record.group->GetContours().empty())
                p_out.push_back(record.group);
            else
                items.push_back(MakeGroupRouteItem(record.group));
        }
        for (const GroupRouteItem &item : RouteGroupsInChunks(items, p_from, p_to))
            p_out.push_back(item.group);
    }
}

// Expects two adjacent runs, [p_begin, p_middle) and [p_middle, p_end), each already sorted, and a
// buffer at least p_end long.
void MergeRuns(const ContourSortRequest &p_request, std::vector<GroupSortRecord> &p_records,
               std::vector<GroupSortRecord> &p_buffer, size_t p_begin, size_t p_middle,
               size_t p_end)
{
    size_t left = p_begin;
    size_t right = p_middle;
    size_t out = p_begin;
    while (left < p_middle && right < p_end) {
        // The right one goes first only when it is strictly before: ties keep their order.
        if (LessByCutPathBox(p_request, p_records[right].box, p_records[left].box))
            p_buffer[out++] = p_records[right++];
        else
            p_buffer[out++] = p_records[left++];
    }
    while (left < p_middle)
        p_buffer[out++] = p_records[left++];
    while (right < p_end)
        p_buffer[out++] = p_records[right++];
    // Copied back because the next, wider pass reads its runs from p_records again.
    for (size_t i = p_begin; i < p_end; ++i)
        p_records[i] = p_buffer[i];
}

} // namespace

// Only the pointer to the tube is kept, so the tube must outlive the request. A null tube leaves
// outerWire null, and then no surface index is found.
ContourSortRequest::ContourSortRequest(const CTubeCore *p_tube, const GroupList &p_groups)
    : groups(p_groups)
    , tubeCore(p_tube)
    , outerWire(p_tube ? &p_tube->Wire2d() : nullptr)
{
}

GroupList SortContoursByBox(const GroupList &p_groups, const CTubeCore *p_tube,
                            const CWire2d *p_outerWire, bool p_boxOrderOnly, int p_sortMode)
{
    ContourSortRequest request(p_tube, p_groups);
    // Overrides the wire the constructor took from the tube, even with null.
    request.outerWire = p_outerWire;
    request.boxOrderOnly = p_boxOrderOnly;
    request.sortMode = p_sortMode;
    return SortContoursByBox(request);
}

// The switches set here stay in the request after the call, as do the boxes found, so a second
// sort in another mode does not measure the groups again.
GroupList ContourSortRequest::Sort(int p_sortMode)
{
    boxOrderOnly = false;
    sortMode = p_sortMode;
    return SortContoursByBox(*this);
}

GroupList ContourSortRequest::SortByBoxAscending()
{
    boxOrderOnly = true;
    // Replaces the whole mode, so a BySurface bit from an earlier sort does not carry over.
    sortMode = AscendingY;
    return SortContoursByBox(*this);
}

GroupList ContourSortRequest::SortByBoxDescending()
{
    boxOrderOnly = true;
    sortMode = DescendingY;
    return SortContoursByBox(*this);
}

bool LessByCutPathBox(const ContourSortRequest &p_request, const Bnd_Box &p_a, const Bnd_Box &p_b)
{
    // A void box has no place along the axis: it is never before another.
    if (p_a.IsVoid() || p_b.IsVoid())
        return !p_a.IsVoid() && p_b.IsVoid();
    // Only the DescendingY bit counts: mode 0 sorts ascending, and with both direction bits set
    // descending wins.
    const bool descending = p_request.IsDescending();
    // Must come before the end comparison. Ascending, a thin box at Y 1.00..1.05 inside a long one
    // at 0..5 goes first by centre (1.025 against 2.5), while the lower ends would put the long
    // one first.
    if (ThinAndTouching(p_a, p_b))
        return descending ? CentreY(p_a) > CentreY(p_b) : CentreY(p_a) < CentreY(p_b);
    const gp_Pnt minA = p_a.CornerMin();
    const gp_Pnt maxA = p_a.CornerMax();
    const gp_Pnt minB = p_b.CornerMin();
    const gp_Pnt maxB = p_b.CornerMax();
    if (!descending) {
        // Starts at 10.00 and 10.03 count as equal, so the nearer far end goes first. The band can
        // make a cycle: of 0..3, 0.04..2 and 0.08..1, each later box goes before its neighbour,
        // yet the first goes before the last.
        if (std::fabs(minA.Y() - minB.Y()) < SameYTolerance)
            return maxA.Y() < maxB.Y();
        return minA.Y() < minB.Y();
    }
    if (std::fabs(maxA.Y() - maxB.Y()) < SameYTolerance)
        return minA.Y() > minB.Y();
    return maxA.Y() > maxB.Y();
}

void BoxOrderSort(const ContourSortRequest &p_request, std::vector<GroupSortRecord> &p_records)
{
    // Bottom-up merge sort: every step reads and writes inside the run it
    // merges, whatever the comparison answers.
    std::vector<GroupSortRecord> buffer(p_records.size());
    const size_t count = p_records.size();
    for (size_t width = 1; width < count; width *= 2) {
        // A left run without a partner is skipped, being sorted already. With five records, width
        // 1 merges 0-1 and 2-3, width 2 merges 0-3, and width 4 brings in record 4.
        for (size_t begin = 0; begin + width < count; begin += 2 * width) {
            const size_t middle = begin + width;
            const size_t end = std::min(begin + 2 * width, count);
            MergeRuns(p_request, p_records, buffer, begin, middle, end);
        }
    }
}

GroupList SortContoursByBox(ContourSortRequest &p_request)
{
    std::vector<GroupSortRecord> cutOffs;
    std::vector<GroupSortRecord> others;
    Bnd_Box range;
    for (const GroupPtr &group : p_request.groups) {
        GroupSortRecord record = MakeRecord(p_request, group);
        (group->GetParent()->IsCutOff() ? cutOffs : others).push_back(record);
        // The raw pointer is a valid key as long as p_request.groups holds the group.
        auto known = p_request.cutPathBoxes.find(group.get());
        if (known == p_request.cutPathBoxes.end())
            known = p_request.cutPathBoxes.emplace(group.get(), group->GetCutPathBox()).first;
        range.Add(known->second);
    }
    // The corners of a void box cannot be read, which is why at least one group needs a cut path.
    // For paths over Y 0..500 the limits become -10 and 510.
    const double yLow = range.CornerMin().Y() - AxisMargin;
    const double yHigh = range.CornerMax().Y() + AxisMargin;
    const bool descending = p_request.IsDescending();

    // Must happen before the probing, which takes a cut-off's position in this list as the region
    // number.
    BoxOrderSort(p_request, cutOffs);

    // Groups that are not probed keep region 0 and so come out right behind the first cut-off.
    if (!cutOffs.empty() && !p_request.boxOrderOnly) {
        const bool revolution = p_request.tubeCore && p_request.tubeCore->Type() == RevolutionTube;
        for (GroupSortRecord &record : others) {
            record.regionIndex = revolution ? 0
                                 : ProbeRegion(record, cutOffs, descending ? yHigh : yLow,
                                               descending ? yLow : yHigh);
        }
    }

    Buckets buckets;
    for (const GroupSortRecord &record : others)
        buckets[record.regionIndex][record.surfaceIndex].push_back(record);

    const gp_Pnt start(0, descending ? yHigh : yLow, 0);
    const gp_Pnt end(0, descending ? yLow : yHigh, 0);
    GroupList result;
    result.reserve(p_request.groups.size());
    // Without cut-offs nothing was probed, so region 0 holds every group.
    if (cutOffs.empty()) {
        AppendRegion(p_request, buckets, 0, start, end, result);
        return result;
    }
    AppendRegion(p_request, buckets, -1, start, GroupStartPoint(*cutOffs.front().group), result);
    for (size_t i = 0; i < cutOffs.size(); ++i) {
        const CContourGroup &cutOff = *cutOffs[i].group;
        result.push_back(cutOffs[i].group);
        // Behind the last cut-off the route heads for the far end of the range instead of another
        // cut-off.
        const gp_Pnt next =
            i + 1 < cutOffs.size() ? GroupStartPoint(*cutOffs[i + 1].group) : end;
        AppendRegion(p_request, buckets, int(i), GroupEndPoint(cutOff), next, result);
    }
    return result;
}
