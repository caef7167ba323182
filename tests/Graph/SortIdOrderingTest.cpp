/*
 * Runs the renumbering of contour groups' sort ids and the choice of a sort mode from operator
 * settings. Groups are built from plain id lists, ordered with SortIdLess, changed by a move or an
 * append, and read back by position in the vector. An expected list therefore shows what became of
 * each group, not the new order. INT_MAX stands for an unsorted group throughout.
 */
#include "Graph/ContourGroup.h"
#include "Graph/SortIdOrdering.h"
#include "arvola/SettingsRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using Groups = std::vector<std::shared_ptr<CContourGroup>>;

Groups GroupsWithIds(const std::vector<int> &p_ids)
{
    Groups groups;
    for (int id : p_ids) {
        groups.push_back(std::make_shared<CContourGroup>());
        groups.back()->SetSortID(id);
    }
    // Several groups may share INT_MAX; a stable sort keeps them in the given order, so the target
    // index of a case still means the same group.
    std::stable_sort(groups.begin(), groups.end(), SortIdLess);
    return groups;
}

std::vector<int> SortedIdsOf(const Groups &p_groups)
{
    std::vector<int> ids;
    for (const auto &group : p_groups)
        ids.push_back(group->GetSortID());
    return ids;
}

struct MoveCase
{
    const char *name;
    std::vector<int> ids; // ascending, INT_MAX last
    int target;           // index of the moved group
    int newId;
    std::vector<int> expected; // ids of the same groups afterwards
};

const int U = INT_MAX;

// In "Later" the group with id 1 goes to 3, so 2 and 3 each drop by one to 1 and 2. In
// "GapsAreKept" 0 goes to 9, and 4 and 9 become 3 and 8.
const MoveCase MoveCases[] = {
    {"Later", {0, 1, 2, 3}, 1, 3, {0, 3, 1, 2}},
    {"Earlier", {0, 1, 2, 3}, 3, 1, {0, 2, 3, 1}},
    {"UnsortedTargetTakesAPlace", {0, 1, 2, U}, 3, 1, {0, 2, 3, 1}},
    {"ToUnsortedLeavesAGap", {0, 1, 2, 3}, 1, U, {0, U, 2, 3}},
    {"SameIdChangesNothing", {0, 1, 2}, 2, 2, {0, 1, 2}},
    {"UnsortedOthersStayUnsorted", {0, 1, U, U}, 0, 1, {1, 0, U, U}},
    {"GapsAreKept", {0, 4, 9}, 0, 9, {9, 3, 8}},
};

class MoveGroupSortIdTest : public ::testing::TestWithParam<MoveCase>
{
};

} // namespace

TEST_P(MoveGroupSortIdTest, ShiftsTheOthersBetweenOldAndNewPlace)
{
    const MoveCase &c = GetParam();
    Groups groups = GroupsWithIds(c.ids);
    EXPECT_TRUE(MoveGroupSortId(groups, groups[size_t(c.target)], c.newId));
    EXPECT_EQ(SortedIdsOf(groups), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveGroupSortIdTest, ::testing::ValuesIn(MoveCases),
                         [](const auto &p_info) { return std::string(p_info.param.name); });

TEST(SortIdOrdering, RefusesATargetOutsideTheListOrAnEmptyList)
{
    Groups groups = GroupsWithIds({0, 1, 2});
    const auto stranger = std::make_shared<CContourGroup>();
    stranger->SetSortID(5);
    EXPECT_FALSE(MoveGroupSortId(groups, stranger, 0));
    EXPECT_EQ(SortedIdsOf(groups), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(stranger->GetSortID(), 5);
    Groups empty;
    EXPECT_FALSE(MoveGroupSortId(empty, stranger, 0));
}

TEST(SortIdOrdering, AppendPutsTheGroupAfterTheLargestSortedId)
{
    Groups groups = GroupsWithIds({0, 1, 2, U});
    AppendGroupSortId(groups, groups[3]);
    EXPECT_EQ(SortedIdsOf(groups), (std::vector<int>{0, 1, 2, 3}));

    Groups unsorted = GroupsWithIds({U, U});
    // With no sorted id in the list the appended group gets 1, not 0.
    AppendGroupSortId(unsorted, unsorted[0]);
    EXPECT_EQ(SortedIdsOf(unsorted), (std::vector<int>{1, U}));

    // A sorted group moves to the end and closes its old place.
    Groups middle = GroupsWithIds({0, 1, 2});
    AppendGroupSortId(middle, middle[0]);
    EXPECT_EQ(SortedIdsOf(middle), (std::vector<int>{3, 0, 1}));

    // The next id would be INT_MAX, which already means unsorted, so the group stays as it was.
    Groups full = GroupsWithIds({INT_MAX - 1, U});
    AppendGroupSortId(full, full[1]);
    EXPECT_EQ(SortedIdsOf(full), (std::vector<int>{INT_MAX - 1, U}));

    const auto stranger = std::make_shared<CContourGroup>();
    AppendGroupSortId(groups, stranger);
    EXPECT_EQ(stranger->GetSortID(), U);
}

TEST(SortIdOrdering, SortModeFollowsTheOperatorSettings)
{
    struct ModeCase
    {
        int sortType;
        bool bySurface;
        int mode;
    };
    const ModeCase cases[] = {{0, false, 1}, {1, false, 2}, {0, true, 5}, {3, true, 6}};
    for (const ModeCase &c : cases) {
        // RegSortType takes addresses, so the variables are static to outlive the loop pass that
        // registers them.
        static int sortType;
        static bool bySurface;
        sortType = c.sortType;
        bySurface = c.bySurface;
        RegSortType(&sortType, &bySurface);
        EXPECT_EQ(SortModeFromSettings(), c.mode) << c.sortType << " " << c.bySurface;
    }
    RegSortType(nullptr, nullptr);
}
