/*
 * Checks that the registry's getters read through the registered pointers at each call and do not
 * keep the values found at registration. The pointers are shared by the whole process and outlast
 * a case, so the defaults can be seen only before the first registration, and each later case
 * registers its own variables. The last case follows the same path with the live manual
 * parameters, filled from a file and then edited through their table.
 */
#include "arvola/SettingsRegistry.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// At file level because the registry keeps their addresses after a case ends; locals would leave
// it with dangling pointers.
int s_sortType = 0;
bool s_autoSort = false;
double s_guideLength = 0.0;

// A second set, to tell a replaced pointer from a kept one.
int s_otherSortType = 0;
bool s_otherAutoSort = false;
double s_otherGuideLength = 0.0;

} // namespace

// Runs first in the executable, before any registration in this process.
TEST(SettingsRegistry, GettersBeforeRegistrationGiveTheDefaults)
{
    EXPECT_EQ(GetSortType(), 0);
    EXPECT_FALSE(GetIsAutoSortBySurface());
    // The one default that is not zero.
    EXPECT_DOUBLE_EQ(GetEdgeCutGuideLength(), 5.0);
}

TEST(SettingsRegistry, GettersFollowEditsOfTheRegisteredValues)
{
    RegSortType(&s_sortType, &s_autoSort);
    RegEdgeCutGuideLength(&s_guideLength);

    // Written after the registration, so values copied at that moment would show as 0, false and
    // 0.0.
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

    // Each differs from the first set: a getter still on the old pointers would give 1, true or
    // 3.0.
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

// The program registers the live manual parameters; loads and edits of those
// parameters reach the library's readers without another registration.
TEST(SettingsRegistry, ReadsTheLiveManualParameters)
{
    const char sortTypeGuid[] = "{FA9E0714-7B9E-4F69-9715-D4BB3A25C2E4}";
    const char autoSortGuid[] = "{DA2298C2-7D38-491D-A209-2791E5CAC494}";
    const char guideLengthGuid[] = "{BB914E5B-3478-4244-BC90-47BDA19F42AA}";
    BuildManualParaIndex();
    CSysPara *sys = GetSysPara();
    // Registered before the file is read, so the loaded values must arrive through the pointers
    // alone.
    RegSortType(&sys->m_sortType, &sys->m_autoSortBySurface);
    RegEdgeCutGuideLength(&sys->m_edgeCutGuideLineLength);

    QTemporaryDir dir;
    const QString file = dir.path() + "/ParaManual.ini";
    {
        // QSettings writes its file at the latest when destroyed, so the block has to end before
        // the table is read.
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(sortTypeGuid, "1");
        ini.setValue(autoSortGuid, "1");
        ini.setValue(guideLengthGuid, "12.5");
    }
    ASSERT_TRUE(ReadParaTable(ManualParaTable, ManualParaCount - 1, file));
    EXPECT_EQ(GetSortType(), 1);
    EXPECT_TRUE(GetIsAutoSortBySurface());
    EXPECT_DOUBLE_EQ(GetEdgeCutGuideLength(), 12.5);

    // An edit through the catalogue entry, as the parameter dialogs make it.
    *static_cast<int *>(ManualParaTable[GetParaIndex(sortTypeGuid)].valuePtr) = 0;
    *static_cast<double *>(ManualParaTable[GetParaIndex(guideLengthGuid)].valuePtr) = 2.0;
    // The entry's valuePtr and the registered pointer lead to the same field, so the edit shows at
    // once.
    EXPECT_EQ(GetSortType(), 0);
    EXPECT_DOUBLE_EQ(GetEdgeCutGuideLength(), 2.0);
}
