/*
 * Renumbers sort ids in place when an entry of a cutting order moves, leaves or is appended, and
 * turns the sort settings into a mode value. The move functions for groups and contours share one
 * template, which shifts the neighbours first and then gives the target its id. Only the ids
 * change, not the order of the list, so a list has to be put in id order again before the next
 * move.
 */
#include "Graph/SortIdOrdering.h"

#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/TubeContour.h"
#include "arvola/SettingsRegistry.h"

#include <algorithm>
#include <climits>

namespace {

// The two types name their sort-id getters differently; these overloads let one template serve
// both.
int IdOf(const CContourGroup &p_group) { return p_group.GetSortID(); }
int IdOf(const CTubeContour &p_contour) { return p_contour.SortID(); }
void SetIdOf(CContourGroup &p_group, int p_id) { p_group.SetSortID(p_id); }
void SetIdOf(CTubeContour &p_contour, int p_id) { p_contour.SetSortID(p_id); }

// Shifts the entries between the old and the new place of a target by one,
// towards the place the target leaves.
template <class T>
void ShiftBetween(std::vector<std::shared_ptr<T>> &p_list, int p_oldId, int p_newId)
{
    // Moving 2 to 4 in 1, 2, 3, 4, 5 turns 3 into 2 and 4 into 3; moving 4 to 2 turns 2 into 3 and
    // 3 into 4. Both branches leave out oldId, so the target is not touched here.
    for (const std::shared_ptr<T> &entry : p_list) {
        const int id = IdOf(*entry);
        if (id == INT_MAX)
            continue;
        if (p_oldId < p_newId) {
            if (id > p_newId)
                break;
            if (id > p_oldId)
                SetIdOf(*entry, id - 1);
        } else {
            if (id >= p_oldId)
                break;
            if (id >= p_newId)
                SetIdOf(*entry, id + 1);
        }
    }
}

template <class T>
bool MoveSortId(std::vector<std::shared_ptr<T>> &p_list, const std::shared_ptr<T> &p_target,
                int p_newId)
{
    if (std::find(p_list.begin(), p_list.end(), p_target) == p_list.end())
        return false;
    const int oldId = IdOf(*p_target);
    // Making the target unsorted shifts nobody and leaves its old id free. An unsorted target
    // comes from INT_MAX, so giving it 3 moves 3 and above up by one.
    if (p_newId != INT_MAX && p_newId != oldId)
        ShiftBetween(p_list, oldId, p_newId);
    SetIdOf(*p_target, p_newId);
    return true;
}

} // namespace

bool MoveGroupSortId(std::vector<std::shared_ptr<CContourGroup>> &p_groups,
                     const std::shared_ptr<CContourGroup> &p_group, int p_newId)
{
    return MoveSortId(p_groups, p_group, p_newId);
}

bool MoveContourSortId(std::vector<std::shared_ptr<CTubeContour>> &p_contours,
                       const std::shared_ptr<CTubeContour> &p_contour, int p_newId)
{
    return MoveSortId(p_contours, p_contour, p_newId);
}

int LargestGroupSortId(const std::vector<std::shared_ptr<CContourGroup>> &p_groups)
{
    int largest = 0;
    for (const std::shared_ptr<CContourGroup> &group : p_groups) {
        // The INT_MAX of an unsorted group would win the maximum.
        if (group->IsSorted())
            largest = std::max(largest, group->GetSortID());
    }
    return largest;
}

int SortIdAfter(int p_largest)
{
    return p_largest == INT_MAX - 1 ? INT_MAX : p_largest + 1;
}

void AppendGroupSortId(std::vector<std::shared_ptr<CContourGroup>> &p_groups,
                       const std::shared_ptr<CContourGroup> &p_group)
{
    if (p_groups.empty())
        return;
    const int largest = LargestGroupSortId(p_groups);
    if (std::find(p_groups.begin(), p_groups.end(), p_group) == p_groups.end())
        return;
    // No id is left. Returning before the shift keeps the other groups from being pulled down by
    // one.
    if (largest == INT_MAX - 1) {
        p_group->SetSortID(INT_MAX);
        return;
    }
    const int end = SortIdAfter(largest);
    if (p_group->GetSortID() == end)
        return;
    ShiftBetween(p_groups, p_group->GetSortID(), end);
    p_group->SetSortID(end);
}

int SortModeFromSettings()
{
    // Any non-zero sort type means descending; the surface flag is a separate bit, so it combines
    // with either direction.
    const int direction = GetSortType() != 0 ? ContourSortRequest::DescendingY : ContourSortRequest::AscendingY;
    return GetIsAutoSortBySurface() ? direction | ContourSortRequest::BySurface : direction;
}
