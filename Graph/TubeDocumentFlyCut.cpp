// Fly cuts: the straight edges of many contours on one flat face are cut in
// a few long passes joined by generated connection edges, and taken apart
// again into the contours they came from.

#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/FlyCutLines.h"
#include "Graph/SortIdOrdering.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>

namespace {

constexpr double FlatFaceStep = 0.5;
// Rebuilt contours join edges whose ends lie this close.
constexpr double JoinDistance = 0.01;

// The face of a contour's first edge stands for the whole contour. The group must have a parent
// contour with at least one edge.
const TopoDS_Face &FirstFace(const CContourGroup &p_group)
{
    return p_group.GetParent()->EdgeList().Segment(0).Face();
}

// Whether a selected group after the first may join the fly cut.
bool MayJoinFlyCut(const CContourGroup &p_group, const CContourGroup &p_reference, int p_tubeType)
{
    const CTubeContour &parent = *p_group.GetParent();
    if (parent.IsCutOff() || p_tubeType == CircleTube)
        return false;
    // The flatness test is needed beside the plane comparison, which looks at first edges only: a
    // contour that bends round a corner could start on the right face and still leave it.
    if (VariesInXAndZ(parent.EdgeList(), FlatFaceStep))
        return false;
    return AreFacesCoplanar(FirstFace(p_reference), FirstFace(p_group));
}

// Gathers edges into chains greedily: an edge goes to the first chain that takes it, tried from
// the newest back to the oldest, and starts a chain of its own when none does. The result
// therefore depends on the order of p_edges.
std::vector<LineEdgeChain> FormChains(const std::vector<PathSegment> &p_edges, double p_deviation)
{
    std::vector<LineEdgeChain> chains;
    for (const PathSegment &edge : p_edges) {
        bool taken = false;
        for (size_t i = chains.size(); i-- > 0 && !taken;)
            taken = chains[i].TryAppend(edge);
        if (!taken) {
            chains.emplace_back(p_deviation);
            chains.back().TryAppend(edge);
        }
    }
    return chains;
}

// The normal of the flat face the first group starts on: (0, 0, 1) on the
// top and bottom faces, (1, 0, 0) on the sides; false elsewhere.
bool FaceNormal(const CContourGroup &p_first, const CTubeCore &p_tube, gp_Vec &p_normal)
{
    const CTubeEdgeList &edges = p_first.GetParent()->EdgeList();
    const gp_Pnt start = edges.PointAt(edges.ParamAtNatural(0));
    int index = -1;
    double parameter = 0.0;
    // Y is dropped, as the section lies in the X-Z plane. The projection yields the index of a
    // section curve; a result of NoProjection or more means that none was hit.
    if (p_tube.Wire2d().ProjectPoint(gp_Pnt2d(start.X(), start.Z()), index, parameter)
        >= CWire2d::NoProjection)
        return false;
    // Index 4 gives (0, 0, 1) just as 0 does, so opposite faces share one normal and its sign does
    // not tell the side. Odd indexes fall through to false.
    if (index == 0 || index == 4)
        p_normal = gp_Vec(0, 0, 1);
    else if (index == 2 || index == 6)
        p_normal = gp_Vec(1, 0, 0);
    else
        return false;
    return true;
}

bool IsSelected(const CTubeDocument::GroupList &p_selection, const CTubeDocument::GroupPtr &p_group)
{
    return std::find(p_selection.begin(), p_selection.end(), p_group) != p_selection.end();
}

// Closed contours chained from the edges that are left once the connections
// are gone; open ones where the edges do not meet.
std::vector<CTubeEdgeList> RebuildContours(const std::vector<PathSegment> &p_edges)
{
    std::vector<CTubeEdgeList> lists;
    std::vector<bool> used(p_edges.size(), false);
    // Each round opens a list with the first unused edge and lets it grow at its end only, until
    // it closes or nothing fits. Every edge lands in exactly one list, so an edge without
    // neighbours comes back as a contour by itself.
    for (size_t i = 0; i < p_edges.size(); ++i) {
        if (used[i])
            continue;
        used[i] = true;
        CTubeEdgeList list;
        list.Append(p_edges[i]);
        const gp_Pnt start = EdgeFirstVertexPoint(p_edges[i].Edge());
        gp_Pnt end = EdgeLastVertexPoint(p_edges[i].Edge());
        bool appended = true;
        while (start.Distance(end) > JoinDistance && appended) {
            appended = false;
            // One edge is taken per scan: the end has moved then, so the search starts over from
            // the first edge.
            for (size_t j = 0; j < p_edges.size() && !appended; ++j) {
                if (used[j])
                    continue;
                const TopoDS_Edge &edge = p_edges[j].Edge();
                if (EdgeFirstVertexPoint(edge).Distance(end) <= JoinDistance) {
                    list.Append(p_edges[j]);
                    end = EdgeLastVertexPoint(edge);
                } else if (EdgeLastVertexPoint(edge).Distance(end) <= JoinDistance) {
                    // The pass ran against this contour's direction here.
                    list.Append(p_edges[j].Reversed());
                    end = EdgeFirstVertexPoint(edge);
                } else {
                    continue;
                }
                used[j] = true;
                appended = true;
            }
        }
        list.UpdateLengths();
        lists.push_back(list);
    }
    return lists;
}

} // namespace

// Replaces the selected groups by one fly cut group. The document's groups stay in place until
// SetGroups at the end, so a false return leaves them there. p_taken follows the order of the
// split-out selection and is filled before the last checks, so the return value alone tells
// whether the cut was made.
bool CTubeDocument::StraightLineFlyCut(std::vector<bool> &p_taken, GroupList p_selection,
                                       int p_startPosition, double p_deviation, double p_maxGap)
{
    if (IsContourListEmpty() || p_selection.empty())
        return false;
    GroupList selected;
    GroupList others;
    SplitBySelection(p_selection, &selected, &others);
    p_selection.clear();
    if (selected.size() < 2)
        return false;
    // The first group is the reference, so the loop starts at 1. A single group that does not fit
    // refuses the whole fly cut.
    for (size_t j = 1; j < selected.size(); ++j) {
        if (!MayJoinFlyCut(*selected[j], *selected.front(), m_tube.Type()))
            return false;
    }
    Bnd_Box selectionBox;
    std::vector<PathSegment> gathered;
    p_taken.assign(selected.size(), false);
    for (size_t j = 0; j < selected.size(); ++j) {
        selectionBox.Add(selected[j]->GetCutPathBox());
        const std::vector<PathSegment> &edges = selected[j]->GetParent()->EdgeList().Segments();
        gathered.insert(gathered.end(), edges.begin(), edges.end());
        p_taken[j] = true;
    }
    if (gathered.empty())
        return false;
    std::vector<LineEdgeChain> chains = FormChains(gathered, p_deviation);
    gp_Vec normal;
    if (!FaceNormal(*selected.front(), m_tube, normal))
        return false;
    OrientChains(chains, FaceDiagonal(normal));
    SplitAtLongGaps(chains, p_maxGap);

    ContourSortRequest request(&m_tube, selected);
    // The fly cut inherits the sort id of the selected group that comes first in the standard
    // order. At least two groups were selected, so front() has one to return.
    const int sortId = request.Sort(StandardSortMode()).front()->GetSortID();

    CTubeEdgeList path;
    for (const LineEdgeChain &pass :
         OrderFlyCutLines(chains, p_maxGap, p_startPosition, selectionBox, normal)) {
        for (const PathSegment &record : BuildFlyCutPath(pass))
            path.Append(record);
    }
    path.UpdateLengths();
    auto flyCut = std::make_shared<CContourGroup>(this, path, true);
    flyCut->SetSortID(sortId);
    flyCut->SetPartsEndContour(true);
    others.push_back(flyCut);
    SetGroups(others);
    return true;
}

// Builds the new group list in two steps: unselected groups in their old order, then the selected
// ones, whole or taken apart. It returns true even when no selected group held connection edges.
bool CTubeDocument::ClearFlyCut(GroupList p_selection)
{
    if (IsContourListEmpty() || p_selection.empty())
        return false;
    GroupList groups;
    for (const GroupPtr &group : GetContourGroups()) {
        if (!IsSelected(p_selection, group))
            groups.push_back(group);
    }
    for (const GroupPtr &group : p_selection) {
        // A group of another document is not this document's to take apart.
        if (!group || !group->GetParent() || FindGroup(group->GetGuid()) != group)
            continue;
        std::vector<PathSegment> kept;
        bool hadFlyCut = false;
        for (const PathSegment &edge : group->GetParent()->EdgeList().Segments()) {
            if (edge.IsFlycut())
                hadFlyCut = true;
            else
                kept.push_back(edge);
        }
        // Without connection edges the same group object goes back, with its guid and settings
        // untouched.
        if (!hadFlyCut) {
            groups.push_back(group);
            continue;
        }
        // One group becomes as many groups as its edges form contours. If it held nothing but
        // connection edges, kept is empty and the group disappears.
        for (const CTubeEdgeList &list : RebuildContours(kept)) {
            auto rebuilt = std::make_shared<CContourGroup>(this, list, false);
            rebuilt->SetPartsEndContour(true);
            groups.push_back(rebuilt);
        }
    }
    p_selection.clear();
    SetGroups(groups);
    return true;
}

bool CTubeDocument::StraightLineFlyCut(std::vector<int> &p_takenIndexes, GroupList p_selection,
                                       int p_startPosition, double p_deviation, double p_maxGap)
{
    std::vector<bool> taken;
    const bool made = StraightLineFlyCut(taken, std::move(p_selection), p_startPosition,
                                         p_deviation, p_maxGap);
    // Turns the mask into rising indexes: true, false, true gives 0 and 2.
    p_takenIndexes.clear();
    for (size_t i = 0; i < taken.size(); ++i) {
        if (taken[i])
            p_takenIndexes.push_back(int(i));
    }
    return made;
}
