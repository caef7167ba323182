/*
 * Keeps the contour groups of one tube, by guid, together with its body and loose wires, and hands
 * out their contours as one flat list in cutting order. Adding, removing or replacing groups only
 * marks that list stale; the next call that needs it rebuilds it and renumbers groups and
 * contours. Groups are shared, and AddGroup ties them to this document, its view and its display
 * flags. Groups are made from chained edges, from the tube's section as a cut-off, or as shifted
 * copies of others.
 */
#include "Graph/TubeDocument.h"

#include "Graph/ContextRemoval.h"
#include "Graph/ContourGroup.h"
#include "Graph/SortIdOrdering.h"
#include "Graph/TubeContour.h"
#include "geometry/FaceNearPoints.h"
#include "geometry/TubeEdgeList.h"
#include "geometry/TubeFaceTopology.h"

#include <AIS_InteractiveObject.hxx>
#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <AIS_Trihedron.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <QUuid>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <algorithm>

namespace {

// Compares the pointers, so a copy of a group does not count as the group itself.
bool Contains(const CTubeDocument::GroupList &p_list, const CTubeDocument::GroupPtr &p_group)
{
    return std::find(p_list.begin(), p_list.end(), p_group) != p_list.end();
}

// A null list means that the caller does not want this part of a split.
void AppendTo(CTubeDocument::GroupList *p_out, const CTubeDocument::GroupPtr &p_group)
{
    if (p_out)
        p_out->push_back(p_group);
}


} // namespace

CTubeDocument::CTubeDocument() = default;

CTubeDocument::CTubeDocument(const CTubeDocument &p_other)
{
    // The body comes first: the copied contours link their edges to this
    // document's section profiles as they are added.
    m_tube = p_other.m_tube;
    for (const GroupPtr &group : p_other.GetContourGroups())
        AddGroup(std::make_shared<CContourGroup>(*group));
    m_bSorted = p_other.m_bSorted;
    // The other document's flat list would refer to its contours and not to the copied ones, so
    // this one starts empty and is built from the new groups on first use.
    m_contours.clear();
    m_contoursDirty = true;
    m_wires = p_other.m_wires;
    m_context = p_other.m_context;
    m_displayFlags = p_other.m_displayFlags;
    m_isNestResult = p_other.m_isNestResult;
}

CTubeDocument::~CTubeDocument()
{
    EraseAll();
}

std::shared_ptr<CTubeDocument> CTubeDocument::Clone() const
{
    return std::make_shared<CTubeDocument>(*this);
}

std::shared_ptr<CTubeDocument> CTubeDocument::CloneForPlanner()
{
    // Rebuilding writes the sort numbers into the groups and contours, so this happens before they
    // are copied.
    EnsureContourList();
    return Clone();
}

// Covers the presentations the document holds itself. Those of the contours are separate, and
// EraseAll hides them through DisplayContours.
void CTubeDocument::RemovePresentations()
{
    if (m_context.IsNull())
        return;
    RemoveAllFromContext(m_context, m_wirePrs);
    RemoveAllFromContext(m_context, m_travelLines);
    RemoveAllFromContext(m_context, m_sortNumberLabels);
    RemoveFromContext(m_context, m_sectionPrs);
    RemoveFromContext(m_context, m_shadedPrs);
    RemoveFromContext(m_context, m_wireframePrs);
    RemoveFromContext(m_context, m_fileNameLabel);
    RemoveFromContext(m_context, m_descriptionLabel);
    RemoveFromContext(m_context, m_chamferLabel);
}

void CTubeDocument::EraseAll()
{
    // The contours are hidden, not only released: an undo snapshot may keep
    // groups of this document, and their contours would stay in the view.
    DisplayContours(false);
    RemovePresentations();
    // From here on the document is empty, but it keeps its context and display flags, so groups
    // added later still receive them.
    m_groups.clear();
    m_bSorted = false;
    m_wires.clear();
    m_tube.Reset();
    m_contours.clear();
    m_contoursDirty = true;
    m_isNestResult = false;
}

void CTubeDocument::SetContext(const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    m_context = p_context;
    for (const auto &entry : m_groups)
        entry.second->SetContext(p_context);
}

// Groups

void CTubeDocument::AddGroup(GroupPtr p_group)
{
    // Groups mostly come in the order of their guids (a file keeps them so):
    // a guid after the last one goes in without a search.
    m_groups.insert_or_assign(m_groups.end(), p_group->GetGuid(), p_group);
    // A group may come from another document, as in Merge, where the temporary copy is gone
    // afterwards, so its link to the document has to be set anew. A group already stored under the
    // same guid has been replaced above.
    p_group->SetDocument(this);
    p_group->SetContext(m_context);
    p_group->SetDisplayFlags(m_displayFlags);
    MarkContoursStale();
}

CTubeDocument::GroupPtr CTubeDocument::RemoveGroup(const QString &p_guid)
{
    MarkContoursStale();
    const auto found = m_groups.find(p_guid);
    if (found == m_groups.end())
        return nullptr;
    // Taken before the erase, which ends the map's share in the group. The caller receives it
    // alive and can add it again; an unknown guid gives null.
    GroupPtr group = found->second;
    m_groups.erase(found);
    return group;
}

CTubeDocument::GroupPtr CTubeDocument::FindGroup(const QString &p_guid) const
{
    const auto found = m_groups.find(p_guid);
    return found == m_groups.end() ? nullptr : found->second;
}

void CTubeDocument::ClearGroups()
{
    m_groups.clear();
    MarkContoursStale();
}

// Takes the groups as they are, without setting document, context or flags as AddGroup does, so
// they should already belong to this document. If two have the same guid, the later one stays.
void CTubeDocument::SetGroups(const GroupList &p_groups)
{
    m_groups.clear();
    for (const GroupPtr &group : p_groups)
        m_groups[group->GetGuid()] = group;
    MarkContoursStale();
}

// The order is that of the guids, which says nothing about cutting; GetSortedContourGroups gives
// the cutting order.
CTubeDocument::GroupList CTubeDocument::GetContourGroups() const
{
    GroupList groups;
    groups.reserve(m_groups.size());
    for (const auto &entry : m_groups)
        groups.push_back(entry.second);
    return groups;
}

CTubeDocument::GroupList CTubeDocument::GetSortedContourGroups() const
{
    GroupList groups = GetContourGroups();
    std::sort(groups.begin(), groups.end(), SortIdLess);
    return groups;
}

// The group is added whatever its contours are, while BuildContoursFromEdges drops a group without
// contours to process.
CTubeDocument::GroupPtr CTubeDocument::CreateGroupFromEdges(const CTubeEdgeList &p_edges)
{
    auto group = std::make_shared<CContourGroup>(this, p_edges);
    AddGroup(group);
    return group;
}

// Joins loose edges into chains and makes a group of each, added to the groups already there. For
// a plain tube section the edges are used in the order given.
void CTubeDocument::BuildContoursFromEdges(const CTubeEdgeList &p_edges)
{
    CTubeEdgeList loose = p_edges;
    if (!m_tube.IsTubeSection()) {
        // The edges on the profile's outer faces first, then the others: the
        // profile contour builders need both to split a contour into pieces.
        const CTubeFaceTopology topology(&m_tube);
        std::vector<PathSegment> onFaces;
        CTubeEdgeList rest;
        SplitEdgesByFaceCurves(topology, p_edges.Segments(), onFaces, rest);
        loose = CTubeEdgeList();
        for (const PathSegment &segment : onFaces)
            loose.Append(segment);
        for (const PathSegment &segment : rest.Segments())
            loose.Append(segment);
        loose.UpdateLengths();
    }
    std::vector<CTubeEdgeList> chains;
    ChainEdges(loose, chains);
    // The contours of an imported body mostly lie on its few outer faces.
    CFaceNearPoints faces;
    for (const CTubeEdgeList &chain : chains) {
        // The same faces object goes to every group, so that what was found for one chain can
        // serve the next.
        auto group = std::make_shared<CContourGroup>(this, chain, faces);
        if (!group->GetProcessContours().empty())
            AddGroup(group);
    }
    // The new groups have no place in an earlier cutting order, so the document no longer counts
    // as sorted.
    m_bSorted = false;
}

// Builds a cut-off from the tube's own section, moved along the tube to p_y. The group refers to
// the document but is not added to it.
std::shared_ptr<CContourGroup> CreateCutOffGroup(CTubeDocument *p_document, double p_y)
{
    const TopoDS_Wire section = p_document->GetTubeCore().Wire2d().ToSectionWire();
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, p_y, 0));
    const TopoDS_Wire moved =
        TopoDS::Wire(BRepBuilderAPI_Transform(section, shift, false).Shape());
    CTubeEdgeList edges;
    for (TopExp_Explorer explorer(moved, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        PathSegment segment;
        segment.SetEdge(TopoDS::Edge(explorer.Current()));
        edges.Append(segment);
    }
    edges.UpdateLengths();
    auto group = std::make_shared<CContourGroup>(p_document, edges);
    group->MarkCutOff();
    return group;
}

CTubeDocument::GroupPtr CTubeDocument::CreateCutOffGroup(double p_y)
{
    // The leading colons pick the free function; without them the call would look for the member
    // of the same name. The result still has to be added, which AddCutOffGroup does.
    return ::CreateCutOffGroup(this, p_y);
}

CTubeDocument::GroupPtr CTubeDocument::AddCutOffGroup(double p_y)
{
    GroupPtr group = ::CreateCutOffGroup(this, p_y);
    AddGroup(group);
    return group;
}

// Makes shifted copies of the groups along the tube: a spacing of 50 and a count of 3 put them at
// 50, 100 and 150 from the sources. The count may have a fraction, and 2.7 gives two copies.
CTubeDocument::GroupList CTubeDocument::ArrayGroups(const GroupList &p_groups, double p_spacing,
                                                    double p_count)
{
    // The loose wires belong to no group, so they are repeated only when as many groups are given
    // as the document has.
    if (p_groups.size() == m_groups.size()) {
        std::vector<PathSegment> copies;
        for (int k = 1; k <= p_count; ++k) {
            gp_Trsf shift;
            shift.SetTranslation(gp_Vec(0, k * p_spacing, 0));
            for (const PathSegment &wire : m_wires) {
                PathSegment copy = wire;
                copy.Transform(shift);
                copies.push_back(copy);
            }
        }
        // Added after the loop, since growing m_wires while it is being walked would invalidate
        // the walk.
        m_wires.insert(m_wires.end(), copies.begin(), copies.end());
    }

    GroupList sources = p_groups;
    // Sorted by cutting order, so each set of copies is cut in the same order as its sources.
    std::sort(sources.begin(), sources.end(), SortIdLess);
    GroupList result;
    // Each copy goes to the end of the cutting order, in the order the
    // copies are made.
    int largestSortId = LargestGroupSortId(GetContourGroups());
    for (int k = 1; k <= p_count; ++k) {
        gp_Trsf shift;
        shift.SetTranslation(gp_Vec(0, k * p_spacing, 0));
        for (const GroupPtr &source : sources) {
            const GroupPtr copy = source->CloneEndingThePartAsThis();
            copy->Transform(shift);
            copy->GetParent()->SetArray(true);
            AddGroup(copy);
            // The number follows the largest one so far, and that one only moves on when the copy
            // really counts as sorted.
            copy->SetSortID(SortIdAfter(largestSortId));
            if (copy->IsSorted())
                largestSortId = copy->GetSortID();
            result.push_back(copy);
        }
    }
    return result;
}

void CTubeDocument::SplitCutOffSelection(const GroupList &p_selected,
                                         GroupList *p_selectedCutOffs,
                                         GroupList *p_others) const
{
    for (const auto &entry : m_groups) {
        const GroupPtr &group = entry.second;
        // A group without a parent is no cut-off. Cut-offs that are not selected go to the others,
        // together with all ordinary groups.
        const bool cutOff = group->GetParent() && group->GetParent()->IsCutOff();
        if (cutOff && Contains(p_selected, group))
            AppendTo(p_selectedCutOffs, group);
        else
            AppendTo(p_others, group);
    }
}

void CTubeDocument::SplitBySelection(const GroupList &p_selected, GroupList *p_selectedOut,
                                     GroupList *p_othersOut) const
{
    // Walks the document's groups, not the selection, so a selected group that is not in this
    // document appears in neither list. Both lists are added to, not cleared.
    for (const auto &entry : m_groups)
        AppendTo(Contains(p_selected, entry.second) ? p_selectedOut : p_othersOut, entry.second);
}

// Flat contour list

void CTubeDocument::RebuildContourList()
{
    m_contours.clear();
    int groupId = 0;
    int contourId = 0;
    // The loop runs over a sorted copy, so changing the sort numbers inside it does not disturb
    // the order.
    for (const GroupPtr &group : GetSortedContourGroups()) {
        // The numbers are closed up: groups with 2, 5 and 9 become 0, 1 and 2. Contour numbers run
        // on across groups, so after a first group with two contours the next one starts at 2.
        group->SetSortID(groupId++);
        for (const ContourPtr &contour : group->GetSortedContours()) {
            contour->SetSortID(contourId++);
            m_contours.push_back(contour);
        }
    }
    m_contoursDirty = false;
}

void CTubeDocument::EnsureContourList()
{
    if (m_contoursDirty)
        RebuildContourList();
}

std::vector<CTubeDocument::ContourPtr> CTubeDocument::GetProcessContours()
{
    EnsureContourList();
    std::vector<ContourPtr> contours;
    std::copy_if(m_contours.begin(), m_contours.end(), std::back_inserter(contours),
                 [](const ContourPtr &contour) { return contour->IsProcessable(); });
    return contours;
}

std::vector<CTubeDocument::ContourPtr> CTubeDocument::GetAllContours()
{
    EnsureContourList();
    return m_contours;
}

std::vector<CTubeContour *> CTubeDocument::GetContourPointers()
{
    EnsureContourList();
    // Plain pointers that keep nothing alive; they hold only as long as the contours have an
    // owner.
    std::vector<CTubeContour *> pointers;
    pointers.reserve(m_contours.size());
    for (const ContourPtr &contour : m_contours)
        pointers.push_back(contour.get());
    return pointers;
}

// Finds the shared pointer that belongs to a plain one, or null when the contour is not in this
// document.
CTubeDocument::ContourPtr CTubeDocument::FindContourPtr(const CTubeContour *p_contour)
{
    EnsureContourList();
    const auto found = std::find_if(m_contours.begin(), m_contours.end(),
                                    [&](const ContourPtr &c) { return c.get() == p_contour; });
    return found == m_contours.end() ? nullptr : *found;
}

bool CTubeDocument::IsContourListEmpty()
{
    EnsureContourList();
    return m_contours.empty();
}

Bnd_Box CTubeDocument::GetContoursBox()
{
    EnsureContourList();
    Bnd_Box box;
    for (const ContourPtr &contour : m_contours)
        box.Add(contour->EdgeList().BoundingBox());
    // A void box has no corners to ask for, so a document without contours gets a box at the
    // origin.
    if (box.IsVoid())
        box.Add(gp_Pnt(0, 0, 0));
    // The corners of a Bnd_Box include its gap, which would make every length taken from them too
    // large.
    box.SetGap(0.0);
    return box;
}

double CTubeDocument::UpdateContoursLength()
{
    if (IsContourListEmpty()) {
        m_tube.SetTubeLength(0.0);
        return 0.0;
    }
    const Bnd_Box box = GetContoursBox();
    // The tube's length is the extent of the contours along Y: from 10 to 250 it is 240. It is
    // stored in the tube as well as returned.
    const double length = box.CornerMax().Y() - box.CornerMin().Y();
    m_tube.SetTubeLength(length);
    return length;
}

std::set<int> CTubeDocument::GetUsedLayers()
{
    EnsureContourList();
    std::set<int> layers;
    // Contours count their layers from 0 and the result counts from 1, so layer 0 appears as 1.
    for (const ContourPtr &contour : m_contours)
        layers.insert(contour->GetLayer() + 1);
    return layers;
}

// Measures the edges that are really cut, which may differ from the contour's own. With no
// contours the box stays void, so the caller has to test it before asking for corners.
Bnd_Box GetCutPathsBox(const std::vector<CTubeContour *> &p_contours)
{
    Bnd_Box box;
    for (const CTubeContour *contour : p_contours)
        box.Add(contour->CutSourceEdges().BoundingBox());
    box.SetGap(0.0);
    return box;
}

// Body and wires

void CTubeDocument::SetSquareChamfer(double p_value)
{
    m_tube.SetSquareChamfer(p_value);
    if (m_context.IsNull())
        return;
    // The label in the view shows the old value, so it is taken out and made anew if it was on.
    RemoveFromContext(m_context, m_chamferLabel);
    if (m_chamferLabelShown)
        DisplayChamferLabel(true);
}

void CTubeDocument::Transform(const gp_Trsf &p_trsf, bool p_withBody)
{
    for (const auto &entry : m_groups)
        entry.second->Transform(p_trsf);
    for (PathSegment &wire : m_wires)
        wire.Transform(p_trsf);
    // With the body the whole tube object is transformed; otherwise only its shape moves, and the
    // other data of the tube stay as they were.
    if (p_withBody)
        m_tube.Transform(p_trsf);
    else if (!m_tube.Shape().IsNull())
        m_tube.SetShape(BRepBuilderAPI_Transform(m_tube.Shape(), p_trsf, false).Shape());
}

void CTubeDocument::Merge(CTubeDocument *p_other, bool p_combineShapes)
{
    // The groups are taken from a copy, so the other document keeps its own. The copy ends with
    // this method, while the groups live on through their shared pointers.
    const CTubeDocument copy(*p_other);
    for (const GroupPtr &group : copy.GetContourGroups())
        AddGroup(group);
    m_wires.insert(m_wires.end(), copy.m_wires.begin(), copy.m_wires.end());
    if (p_combineShapes) {
        TopoDS_Compound compound;
        TopoDS_Builder builder;
        builder.MakeCompound(compound);
        // A null shape cannot be put into a compound, so each body is tested first; with neither
        // present the tube gets an empty compound.
        if (!m_tube.Shape().IsNull())
            builder.Add(compound, m_tube.Shape());
        if (!p_other->m_tube.Shape().IsNull())
            builder.Add(compound, p_other->m_tube.Shape());
        m_tube.SetShape(compound);
    }
}

void CTubeDocument::SetDisplayFlags(int p_flags)
{
    // Kept as well as passed on, because AddGroup hands the flags to groups that come later.
    m_displayFlags = p_flags;
    for (const auto &entry : m_groups)
        entry.second->SetDisplayFlags(p_flags);
}

QString CTubeDocument::NewGuidString()
{
    // The text includes the braces that QUuid puts around it, and groups are found only by the
    // exact same text.
    return QUuid::createUuid().toString();
}
