#pragma once

#include <memory>
#include <vector>

class CContourGroup;
class CTubeContour;

// Renumbering of sort ids when one group or contour gets a new place in an
// existing cutting order.  The lists must be in ascending sort-id order
// (unsorted entries last): the shift of the others stops at the first entry
// beyond the affected range.  Entries are found by pointer, never by id.

// Moves the target to newId (INT_MAX makes it unsorted) and shifts the entries
// between its old and new place by one.  False when the target is not listed.
bool MoveGroupSortId(std::vector<std::shared_ptr<CContourGroup>> &p_groups,
                     const std::shared_ptr<CContourGroup> &p_group, int p_newId);
bool MoveContourSortId(std::vector<std::shared_ptr<CTubeContour>> &p_contours,
                       const std::shared_ptr<CTubeContour> &p_contour, int p_newId);

// Gives the listed group the id after the largest sorted id of the list.
void AppendGroupSortId(std::vector<std::shared_ptr<CContourGroup>> &p_groups,
                       const std::shared_ptr<CContourGroup> &p_group);

// The largest sorted id of the groups, 0 when none is larger.
int LargestGroupSortId(const std::vector<std::shared_ptr<CContourGroup>> &p_groups);
// The id of a group placed after the largest sorted id: unsorted when the
// ids are used up.  An unsorted group appended with AppendGroupSortId gets it
// and moves no other group, so groups appended one after the other need only
// count on from the largest id.
int SortIdAfter(int p_largest);

// The automatic sort mode the operator chose: 1 from the tube start, 2 from
// its end, plus 4 to sort surface by surface.
int SortModeFromSettings();

// The sort mode the document's automatic ordering starts with: the same
// value as SortModeFromSettings.
inline int StandardSortMode()
{
    return SortModeFromSettings();
}
