// The item-property store of a run: the planner's writes through the library
// land in the backup's "ParaMap.ini" at once; a run without a backup keeps
// its own values in memory and leaves the last backup alone.

#include "service/CRunItemStore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QVariant FileValue(const QString &p_path, const QString &p_key)
{
    return QSettings(p_path, QSettings::IniFormat).value(p_key);
}

} // namespace

TEST(RunItemStore, ABackupRunWritesThroughAtOnceUnderTheLowerCasedName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CRunItemStore store;
    store.OpenBackup(folder.path());
    EXPECT_EQ(store.FilePath(), folder.filePath("ParaMap.ini"));
    CRunItemStore::WriteItemProperty(12, "y1Pos", 350.5);
    CRunItemStore::WriteItemProperty(4, "IsPartsEnd", true);
    // Another reader of the file sees both before anything closes it.
    EXPECT_EQ(FileValue(store.FilePath(), "y1pos.12").toDouble(), 350.5);
    EXPECT_EQ(FileValue(store.FilePath(), "ispartsend.4").toString(), "true");
    EXPECT_EQ(CRunItemStore::ReadItemProperty(12, "Y1Pos", QVariant()), 350.5);
    EXPECT_EQ(CRunItemStore::ReadItemProperty(4, "IsPartsEnd", false), 1.0);
    // A missing key gives the caller's default.
    EXPECT_EQ(CRunItemStore::ReadItemProperty(5, "IsBAxisMove", true), 1.0);
    EXPECT_EQ(CRunItemStore::ReadItemProperty(5, "AfterCutYDist", 0.0), 0.0);
}

TEST(RunItemStore, ARecoveryReopensTheBackupAndReadsWhatTheRunWrote)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CRunItemStore store;
    store.OpenBackup(folder.path());
    CRunItemStore::WriteItemProperty(7, "MovePos", 812.25);
    CRunItemStore::WriteItemProperty(7, "IsBAxisMove", false);
    store.Close();
    CRunItemStore recovery;
    recovery.OpenBackup(folder.path());
    EXPECT_EQ(CRunItemStore::ReadItemProperty(7, "MovePos", QVariant()), 812.25);
    EXPECT_EQ(CRunItemStore::ReadItemProperty(7, "IsBAxisMove", true), 0.0);
}

// A dry run after a real one used to write into the real run's store.
TEST(RunItemStore, ARunWithoutBackupKeepsItsOwnValuesAndLeavesTheLastBackupAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CRunItemStore store;
    store.OpenBackup(folder.path());
    CRunItemStore::WriteItemProperty(3, "MovePos", 100.0);
    const QString backup = store.FilePath();
    store.OpenInMemory();
    EXPECT_TRUE(store.FilePath().isEmpty());
    // The dry run's plan starts without the real run's values.
    EXPECT_EQ(CRunItemStore::ReadItemProperty(3, "MovePos", QVariant()), 0.0);
    CRunItemStore::WriteItemProperty(3, "MovePos", 250.0);
    CRunItemStore::WriteItemProperty(9, "IsPartsEnd", true);
    EXPECT_EQ(CRunItemStore::ReadItemProperty(3, "MovePos", QVariant()), 250.0);
    EXPECT_EQ(CRunItemStore::ReadItemProperty(9, "IsPartsEnd", false), 1.0);
    EXPECT_EQ(CRunItemStore::ReadItemProperty(9, "IsBAxisMove", true), 1.0);
    EXPECT_EQ(FileValue(backup, "movepos.3").toDouble(), 100.0);
    EXPECT_FALSE(QSettings(backup, QSettings::IniFormat).contains("ispartsend.9"));
}

TEST(RunItemStore, WithNoStoreOpenReadsGiveZeroAndWritesAreDropped)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        CRunItemStore store;
        store.OpenBackup(folder.path());
    }
    // The store that went was withdrawn from the library.
    CRunItemStore::WriteItemProperty(1, "MovePos", 5.0);
    EXPECT_EQ(CRunItemStore::ReadItemProperty(1, "MovePos", 9.0), 0.0);
    EXPECT_EQ(CRunItemStore::ReadItemProperty(1, "IsBAxisMove", true), 0.0);
    EXPECT_FALSE(QSettings(folder.filePath("ParaMap.ini"), QSettings::IniFormat).contains("movepos.1"));
}
