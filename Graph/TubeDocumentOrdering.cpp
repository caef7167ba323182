/*
 * Keeps the cutting order of the contour groups as sort ids: it numbers them, saves and restores
 * the numbers, and moves single groups. Code that changes ids marks the contour list stale
 * afterwards, and the saving side brings that list up to date before reading it. The cut-off
 * method changes no ids itself; it turns directions along the sorted order.
 */
#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/SortIdOrdering.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

#include <algorithm>
#include <climits>

void CTubeDocument::AutoSort(int p_sortMode)
{
    // INT_MAX puts groups with nothing to process behind the numbered ones, which count up from 0.
    GroupList candidates;
    for (const GroupPtr &group : GetContourGroups()) {
        if (group->HasProcessableContour())
            candidates.push_back(group);
        else
            group->SetSortID(INT_MAX);
    }
    if (candidates.empty())
        return;
    ContourSortRequest request(&m_tube, candidates);
    const GroupList ordered = request.Sort(p_sortMode);
    int id = 0;
    for (const GroupPtr &group : ordered)
        group->SetSortID(id++);
    MarkContoursStale();
    m_bSorted = true;
}

// Makes neighbouring cut-offs run in opposite senses round the axis: three positive ones become
// positive, negative, positive. A contour for which IsEnableManu is false keeps its direction, and
// the next one is compared with the sense it really has.
void CTubeDocument::OrderCutOffContours(const GroupList &p_selected)
{
    if (!m_tube.IsTubeSection())
        return;
    GroupList cutOffs;
    for (const GroupPtr &group : GetContourGroups()) {
        const bool selected =
            std::find(p_selected.begin(), p_selected.end(), group) != p_selected.end();
        if (selected && group->GetParent() && group->GetParent()->IsCutOff())
            cutOffs.push_back(group);
    }
    if (cutOffs.size() < 2)
        return;
    ContourSortRequest request(&m_tube, cutOffs);
    bool previous = false;
    bool first = true;
    for (const GroupPtr &group : request.Sort(StandardSortMode())) {
        bool sense = group->IsCutOffPositiveAroundAxis();
        if (!first && sense == previous) {
            const std::shared_ptr<CTubeContour> parent = group->GetParent();
            if (parent && parent->IsEnableManu()) {
                parent->ReverseDirection();
                sense = group->IsCutOffPositiveAroundAxis();
            }
        }
        previous = sense;
        first = false;
    }
}

DocumentSortState CTubeDocument::SaveSortState()
{
    DocumentSortState state;
    for (const GroupPtr &group : GetContourGroups())
        state.groupIds[group] = group->GetSortID();
    EnsureContourList();
    for (const ContourPtr &contour : m_contours)
        state.contourIds[contour] = contour->SortID();
    state.sorted = m_bSorted;
    return state;
}

void CTubeDocument::RestoreSortState(const DocumentSortState &p_state)
{
    for (const auto &entry : p_state.groupIds)
        entry.first->SetSortID(entry.second);
    for (const auto &entry : p_state.contourIds)
        entry.first->SetSortID(entry.second);
    m_bSorted = p_state.sorted;
    MarkContoursStale();
}

bool CTubeDocument::MoveGroupToSortId(const GroupPtr &p_group, int p_sortId)
{
    GroupList sorted = GetSortedContourGroups();
    if (MoveGroupSortId(sorted, p_group, p_sortId))
        MarkContoursStale();
    // True tells nothing about a move: it is returned also when no sort id changed.
    return true;
}
