#include "arvola/SettingsRegistry.h"

#include <gtest/gtest.h>

namespace {

int s_sortType = 0;
bool s_autoSort = false;
double s_guideLength = 0.0;

int s_otherSortType = 0;
bool s_otherAutoSort = false;
double s_otherGuideLength = 0.0;

} // namespace

// Runs first in the executable, before any registration in this process.
TEST(SettingsRegistry, GettersBeforeRegistrationGiveTheDefaults)
{
    EXPECT_EQ(GetSortType(), 0);
    EXPECT_FALSE(GetIsAutoSortBySurface());
    EXPECT_DOUBLE_EQ(GetEdgeCutGuideLength(), 5.0);
}

TEST(SettingsRegistry, GettersFollowEditsOfTheRegisteredValues)
{
    RegSortType(&s_sortType, &s_autoSort);
    RegEdgeCutGuideLength(&s_guideLength);

    s_sortType = 1;
    s_autoSort = true;
    s_guideLength = 12.5;
    EXPECT_EQ(GetSortType(), 1);
    EXPECT_TRUE(GetIsAutoSortBySurface());
    EXPECT_DOUBLE_EQ(GetEdgeCutGuideLength(), 12.5);

    s_sortType = 0;
    s_autoSort = false;
    s_guideLength = 0.25;
    EXPECT_EQ(GetSortType(), 0);
    EXPECT_FALSE(GetIsAutoSortBySurface());
    EXPECT_DOUBLE_EQ(GetEdgeCutGuideLength(), 0.25);
}

TEST(SettingsRegistry, RegisteringAgainReplacesThePointers)
{
    RegSortType(&s_sortType, &s_autoSort);
    RegEdgeCutGuideLength(&s_guideLength);
    s_sortType = 1;
    s_autoSort = true;
    s_guideLength = 3.0;

    s_otherSortType = 0;
    s_otherAutoSort = false;
    s_otherGuideLength = 7.0;
    RegSortType(&s_otherSortType, &s_otherAutoSort);
    RegEdgeCutGuideLength(&s_otherGuideLength);

    EXPECT_EQ(GetSortType(), 0);
    EXPECT_FALSE(GetIsAutoSortBySurface());
    EXPECT_DOUBLE_EQ(GetEdgeCutGuideLength(), 7.0);

    s_otherSortType = 1;
    EXPECT_EQ(GetSortType(), 1);
}
