/*
 * Checks the settings kept as plain keys in ini files: defaults for absent keys, reading from the
 * installed folder, writing to the per-user folder and a write that fails. The tests use real
 * files, so the fixture deletes SysConfig.ini and UIConfig.ini before and after each one.
 */
#include "params/FlatConfig.h"
#include "params/ParaDirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class FlatConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(GetAppConfigDir() + "/SysConfig.ini");
        // The failure test leaves a folder under this name, which QFile::remove cannot delete, so
        // the folder and the file each need their own removal.
        QDir(GetUserHardDir() + "/UIConfig.ini").removeRecursively();
        QFile::remove(GetUserHardDir() + "/UIConfig.ini");
    }
    void TearDown() override { SetUp(); }
};

TEST_F(FlatConfig, MissingFileGivesTheReadersDefaults)
{
    EXPECT_EQ(ReadSysConfig("PRX_Port", 502u).toUInt(), 502u);
    EXPECT_EQ(ReadSysConfig("PRX_ConnTimeout", 1000u).toUInt(), 1000u);
    EXPECT_EQ(ReadTestConfig("CentripAcc", 1500.0).toDouble(), 1500.0);
    EXPECT_EQ(ReadSoftConfig("Luma_MinHardVer", 395u).toUInt(), 395u);
    EXPECT_EQ(ReadUIConfig("MarkPt3_XPulse", 1).toInt(), 1);
    EXPECT_EQ(ReadUIConfig("LastSaveDir", "app").toString(), "app");
}

TEST_F(FlatConfig, SysConfigIsReadFromTheInstalledFolder)
{
    {
        // QSettings may hold values back until it is destroyed, so the block ends before the first
        // read.
        QSettings file(QCoreApplication::applicationDirPath() + "/Config/SysConfig.ini",
                       QSettings::IniFormat);
        file.setValue("PRX_Port", 1502);
        file.setValue("PRX_IP", "127.0.0.9");
        file.setValue("MaxLogFileNum", "not a number");
    }
    EXPECT_EQ(ReadSysConfig("PRX_Port", 502u).toUInt(), 1502u);
    EXPECT_EQ(ReadSysConfig("PRX_IP", QString()).toString(), "127.0.0.9");
    // The stored text wins over the default of 100, and toInt turns it into 0.
    EXPECT_EQ(ReadSysConfig("MaxLogFileNum", 100).toInt(), 0);
    EXPECT_EQ(ReadSysConfig("ZF_Port", 999u).toUInt(), 999u);
}

TEST_F(FlatConfig, UIConfigWriteIsReadBackFromThePerUserFolder)
{
    ASSERT_TRUE(WriteUIConfig("LastOpenDxfDir", "/parts/dxf"));
    ASSERT_TRUE(WriteUIConfig("MarkPt1_YPulse", 4711));
    EXPECT_EQ(ReadUIConfig("LastOpenDxfDir", "x").toString(), "/parts/dxf");
    EXPECT_EQ(ReadUIConfig("MarkPt1_YPulse", 1).toInt(), 4711);

    QSettings file(GetUserConfigDir() + "/Hard/UIConfig.ini", QSettings::IniFormat);
    EXPECT_EQ(file.value("LastOpenDxfDir").toString(), "/parts/dxf");
}

TEST_F(FlatConfig, UIConfigWriteThatCannotReachTheDiskReportsFailure)
{
    // A folder standing where the file belongs makes the write fail.
    ASSERT_TRUE(QDir().mkpath(GetUserHardDir() + "/UIConfig.ini"));
    EXPECT_FALSE(WriteUIConfig("LastSaveDir", "/somewhere"));
}

TEST_F(FlatConfig, PLCConfigKeysLiveInThePerUserPLCFile)
{
    ASSERT_TRUE(WritePLCConfig("Probe", "5"));
    EXPECT_EQ(ReadPLCConfig("Probe", "0").toString(), "5");
    QSettings file(GetUserConfigDir() + "/Hard/ParaPLC.ini", QSettings::IniFormat);
    EXPECT_EQ(file.value("Probe").toString(), "5");
    // The fixture does not clear this file, so the test does.
    QFile::remove(GetUserConfigDir() + "/Hard/ParaPLC.ini");
}

} // namespace
