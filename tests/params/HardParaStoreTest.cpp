#include "params/ParaCatalogue.h"
#include "params/ParaDirs.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"

#include "ParaTestSupport.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

enum { MachineTypeRow = 17, ZfConnectTypeRow = 21, SentinelRow = 33, StepLengthRow = 5 };

template <typename T> T &Live(int p_row)
{
    return *static_cast<T *>(HardParaTable[p_row].valuePtr);
}

// The live value of a row as text.
QString LiveText(int p_row)
{
    const CParaDataInfo &info = HardParaTable[p_row];
    switch (info.typeCode) {
    case ParaTypeInt:
    case ParaTypeOption:
        return QString::number(Live<int>(p_row));
    case ParaTypeDouble:
    case ParaTypeFineDouble:
        return QString::number(Live<double>(p_row), 'g', 17);
    case ParaTypeBool:
        return Live<bool>(p_row) ? "1" : "0";
    default:
        return Live<QString>(p_row);
    }
}

// Gives every row a value within its range that differs from its default
// (where its range allows one).
void SetValuesOtherThanDefaults()
{
    for (int row = 0; row < HardParaCount; ++row) {
        const CParaDataInfo &info = HardParaTable[row];
        switch (info.typeCode) {
        case ParaTypeInt: {
            const int value = info.defaultText.toInt() + 1;
            Live<int>(row) = value <= info.maxValue ? value : value - 2;
            break;
        }
        case ParaTypeDouble:
        case ParaTypeFineDouble: {
            const double value = info.defaultText.toDouble() + 0.5;
            Live<double>(row) = value <= info.maxValue ? value : value - 1.0;
            break;
        }
        case ParaTypeBool:
            Live<bool>(row) = info.defaultText != QStringLiteral("1");
            break;
        case ParaTypeOption:
            if (info.optionCount > 1)
                Live<int>(row) = (info.defaultText.toInt() + 1) % info.optionCount;
            break;
        case ParaTypePulseEquivalent:
            Live<QString>(row) = QStringLiteral("2000.0, 3.0");
            break;
        case ParaTypeTable:
            Live<QString>(row) = QStringLiteral("a|-|1|-|0#-#b|-|2|-|1");
            break;
        default:
            break;
        }
    }
}

void ResetToDefaults()
{
    ReadParaTable(HardParaTable, HardParaCount - 1, QDir::tempPath() + "/no-such-hard-file.ini");
}

class HardParaStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildHardParaIndex();
        ClearFolders();
        ResetToDefaults();
    }
    void TearDown() override
    {
        ClearFolders();
        ResetToDefaults();
    }
    static void ClearFolders()
    {
        QDir(GetUserConfigDir() + QStringLiteral("/Hard")).removeRecursively();
        QDir(GetAppConfigDir() + QStringLiteral("/Hard")).removeRecursively();
    }
    QTemporaryDir m_dir;
};

} // namespace

// Each machine type writes and reads back exactly the rows of its mode; the
// rows of other variants are neither written nor read.
TEST_F(HardParaStore, RoundTripsUnderEachMachineType)
{
    const struct
    {
        int machineType;
        int zfConnectType;
        int rowsTakingPart;
    } modes[] = {
        {0, 2, 638 - 14 - 47 - 1}, {1, 0, 638}, {3, 0, 638 - 28 - 48}, {4, 0, 638 - 14 - 28}};
    for (const auto &mode : modes) {
        SCOPED_TRACE(mode.machineType);
        ResetToDefaults();
        SetValuesOtherThanDefaults();
        Live<int>(MachineTypeRow) = mode.machineType;
        Live<int>(ZfConnectTypeRow) = mode.zfConnectType;
        std::vector<QString> saved;
        for (int row = 0; row < HardParaCount; ++row)
            saved.push_back(LiveText(row));
        const QString file = m_dir.filePath(QStringLiteral("ParaHard%1.ini").arg(mode.machineType));
        ASSERT_TRUE(WriteParaTable(HardParaTable, HardParaCount - 1, file));

        ResetToDefaults();
        ASSERT_TRUE(ReadParaTable(HardParaTable, HardParaCount - 1, file));
        const QSettings ini(file, QSettings::IniFormat);
        int takingPart = 0;
        for (int row = 0; row < HardParaCount; ++row) {
            const CParaDataInfo &info = HardParaTable[row];
            const bool takesPart =
                info.TakesPartInMachineMode(mode.machineType, mode.zfConnectType);
            takingPart += takesPart;
            EXPECT_EQ(ini.contains(info.guid), takesPart) << row;
            if (takesPart) {
                EXPECT_EQ(LiveText(row), saved[row]) << row;
            }
        }
        EXPECT_EQ(takingPart, mode.rowsTakingPart);
        // Rows of other variants with values of their own keep their defaults.
        if (mode.machineType == 3) {
            EXPECT_EQ(LiveText(193),
                      QStringLiteral("1000.0, 1.0")); // "Ext U Axis.Pulse Equivalent"
            EXPECT_EQ(Live<double>(261), -20.0);      // "AF Axis.Min Position"
        }
    }
}

// Slot 2 of the axes is bound by "B2 Axis", "V Axis", "Z Axis" and the second
// "Y2 Axis", slot 3 by "B1 Axis" and "B Axis": the last group of the mode
// decides on load, and a save shows the value through every row of the mode.
TEST_F(HardParaStore, SharedAxisValuesFollowTheMachineMode)
{
    const int slot2Rows[] = {122, 154, 168, 217}; // "Axis Index" of B2, V, Z, second Y2
    const int slot3Rows[] = {104, 181};           // "Axis Index" of B1, B
    const struct
    {
        int machineType;
        int zfConnectType;
        int slot2;
        int slot3;
    } modes[] = {{1, 0, 3, 1}, {0, 0, 3, 1}, {3, 0, 1, 0}, {4, 0, 3, 0}, {0, 2, 2, 1}};
    for (const auto &mode : modes) {
        SCOPED_TRACE(mode.machineType * 10 + mode.zfConnectType);
        const QString file = m_dir.filePath(QStringLiteral("Shared.ini"));
        QFile::remove(file);
        {
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(HardParaTable[MachineTypeRow].guid, mode.machineType);
            ini.setValue(HardParaTable[ZfConnectTypeRow].guid, mode.zfConnectType);
            for (int i = 0; i < 4; ++i)
                ini.setValue(HardParaTable[slot2Rows[i]].guid, i);
            for (int i = 0; i < 2; ++i)
                ini.setValue(HardParaTable[slot3Rows[i]].guid, i);
        }
        ASSERT_TRUE(ReadParaTable(HardParaTable, HardParaCount - 1, file));
        EXPECT_EQ(g_hardPara.m_axes[AxisSlotB2ZV].axisIndex, mode.slot2);
        EXPECT_EQ(g_hardPara.m_axes[AxisSlotB1].axisIndex, mode.slot3);

        ASSERT_TRUE(WriteParaTable(HardParaTable, HardParaCount - 1, file));
        const QSettings ini(file, QSettings::IniFormat);
        // Rows of other modes keep what the file held for them.
        for (int i = 0; i < 4; ++i) {
            const CParaDataInfo &info = HardParaTable[slot2Rows[i]];
            const bool takesPart =
                info.TakesPartInMachineMode(mode.machineType, mode.zfConnectType);
            EXPECT_EQ(ini.value(info.guid).toInt(), takesPart ? mode.slot2 : i) << slot2Rows[i];
        }
        for (int i = 0; i < 2; ++i) {
            const CParaDataInfo &info = HardParaTable[slot3Rows[i]];
            const bool takesPart =
                info.TakesPartInMachineMode(mode.machineType, mode.zfConnectType);
            EXPECT_EQ(ini.value(info.guid).toInt(), takesPart ? mode.slot3 : i) << slot3Rows[i];
        }
    }
}

// A user file that never set "X Axis.Max Length" is replaced by the
// installed copy; one that set it is kept.
TEST_F(HardParaStore, UserFileWithoutTheSentinelFallsBackToTheInstalledCopy)
{
    ASSERT_TRUE(QDir().mkpath(GetUserConfigDir() + QStringLiteral("/Hard")));
    ASSERT_TRUE(QDir().mkpath(GetAppConfigDir() + QStringLiteral("/Hard")));
    Live<double>(StepLengthRow) = 7.0;
    Live<double>(SentinelRow) = 2000.0;
    ASSERT_TRUE(WriteParaTable(HardParaTable, HardParaCount - 1, AppHardFile("ParaHard.ini")));
    Live<double>(StepLengthRow) = 3.0;
    Live<double>(SentinelRow) = 1500.0;
    ASSERT_TRUE(WriteParaTable(HardParaTable, HardParaCount - 1, UserHardFile("ParaHard.ini")));

    ResetToDefaults();
    LoadHardParams();
    EXPECT_EQ(Live<double>(StepLengthRow), 3.0);
    EXPECT_EQ(Live<double>(SentinelRow), 1500.0);

    QSettings(UserHardFile("ParaHard.ini"), QSettings::IniFormat).remove(HardParaTable[SentinelRow].guid);
    ResetToDefaults();
    LoadHardParams();
    EXPECT_EQ(Live<double>(StepLengthRow), 7.0);
    EXPECT_EQ(Live<double>(SentinelRow), 2000.0);
}
