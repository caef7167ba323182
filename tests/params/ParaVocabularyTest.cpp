/*
 * Pins the constant tables behind the parameter pages: option texts, units with their
 * alternatives, register names and device register records. A table is checked by its length and a
 * few chosen entries, because code reaches these entries by position and an inserted or lost row
 * would shift the ones after it. The register tests also tie a position to its register number
 * through the conversion functions. The tests only read the tables, so they share no changing
 * state and can run in any order.
 */
#include "params/ParaVocabulary.h"
#include "params/DeviceRegisterTables.h"
#include "params/ParaDataInfo.h"
#include "params/ParaOptionLists.h"
#include "params/RegisterNames.h"

#include <gtest/gtest.h>

#include <iterator>

// Entries near the end of a list are the most telling, since a row added or dropped before them
// moves them. Texts are compared exactly, so the trailing blank of "Normal " and the single blank
// of the first import message count too.
TEST(ParaVocabulary, ListsHaveTheirCountsAndTellingEntries)
{
    const struct
    {
        // A pointer no longer knows the length of its array, so std::size is taken in the case
        // row, where the array itself is still named.
        const QString *list;
        size_t size;
        size_t expectedSize;
        int position;
        const char *text;
    } cases[] = {
        {UnitNames, std::size(UnitNames), 25, 22, "mm(°)"},
        {UnitNames, std::size(UnitNames), 25, 23, "mm/s(°/s)"},
        {UnitNames, std::size(UnitNames), 25, 0, ""},
        {GasNames, std::size(GasNames), 6, 5, "High N2"},
        {MarkPointSelectNames, std::size(MarkPointSelectNames), 7, 0, "Current Mark Pt"},
        {CountingModeNames, std::size(CountingModeNames), 2, 1, "Part Counting mode"},
        {MainChuckClipModeNames, std::size(MainChuckClipModeNames), 2, 0, "Mian Chuck Entad Clip"},
        {ChuckNames, std::size(ChuckNames), 5, 4, "Flip Clutch"},
        {AxisNames, std::size(AxisNames), 10, 2, "B2/Z/V"},
        {OutputFunctionNames, std::size(OutputFunctionNames), 16, 3, "Air"},
        {OutputFunctionNames, std::size(OutputFunctionNames), 16, 15, "Protect Gas"},
        {InputWarningNames, std::size(InputWarningNames), 12, 11, "High N2 Warn"},
        {ManualButtonTexts, std::size(ManualButtonTexts), 18, 0, ""},
        {ManualButtonIds, std::size(ManualButtonIds), 18, 0, ""},
        {ManualButtonIds, std::size(ManualButtonIds), 18, 17, "startCustomPLCProcess"},
        {ImportErrorMessages, std::size(ImportErrorMessages), 7, 0, " "},
        {ProfileTubeTypeNames, std::size(ProfileTubeTypeNames), 4, 0, "Normal "},
        {LaserConnectTypeNames, std::size(LaserConnectTypeNames), 5, 3, "PRX Serial"},
        {IoPortNames, std::size(IoPortNames), 29, 17, "Ext-1"},
        {IoPortNames, std::size(IoPortNames), 29, 28, "Ext-12"},
        {SerialPortNames, std::size(SerialPortNames), 10, 9, "COM9"},
        {LanguageNames, std::size(LanguageNames), 4, 0, "中文简体"},
        {MachineTypeNames, std::size(MachineTypeNames), 7, 4, "One Chuck Six Axes"},
        {ExtendCardModelNames, std::size(ExtendCardModelNames), 1, 0, "Cobalt"},
        {DirectionNames, std::size(DirectionNames), 2, 0, "Negative"},
        {ServoDirectionNames, std::size(ServoDirectionNames), 2, 0, "Positive"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.size, c.expectedSize);
        // The expected texts go through fromUtf8 because some hold characters outside ASCII, such
        // as the degree sign and the Chinese language name.
        EXPECT_EQ(c.list[c.position], QString::fromUtf8(c.text));
    }
    EXPECT_EQ(UnitNames[6], QString::fromUtf8("pulse/\u00B0"));
}

// UnitAltIndex leads from a unit to its row of alternatives, and -1 means it has none, so the
// result must be checked before it is used as an index. A value in the base unit times the factor
// gives the value in the alternative.
TEST(ParaVocabulary, UnitAlternativesAndFactors)
{
    EXPECT_EQ(UnitAltIndex(UnitMmPerS), UnitAltSpeed);
    EXPECT_EQ(UnitAltIndex(UnitDegreePerS), UnitAltAngleSpeed);
    EXPECT_EQ(UnitAltIndex(UnitMmPerS2), UnitAltAcceleration);
    EXPECT_EQ(UnitAltIndex(UnitPulsePerDegree), UnitAltAnglePulseEquivalent);
    EXPECT_EQ(UnitAltIndex(UnitMm), -1);
    EXPECT_EQ(UnitAltNames[UnitAltSpeed][1], QStringLiteral("m/min"));
    // 100 mm/s is 6000 mm/min or 6 m/min, a factor of 0.06.
    EXPECT_DOUBLE_EQ(100 * UnitAltFactors[UnitAltSpeed][1], 6.0);
    EXPECT_DOUBLE_EQ(5000 * UnitAltFactors[UnitAltAcceleration][1], 0.5);
    // A full turn has 360 degrees, so 10 pulses per degree make 3600 per turn.
    EXPECT_DOUBLE_EQ(10 * UnitAltFactors[UnitAltAnglePulseEquivalent][1], 3600.0);
    // The comparison is exact, so the table has to hold the quotient itself; a rounded 0.1667
    // would fail.
    EXPECT_EQ(UnitAltFactors[UnitAltAngleSpeed][1], 1.0 / 6.0);
    // Column 0 stands for the unit itself, so its factor leaves a value unchanged.
    for (int i = 0; i < UnitAltCount; ++i)
        EXPECT_EQ(UnitAltFactors[i][0], 1.0);
}

// The cases fit a start number plus a fixed step per position. Card tables step by 4: position 22
// of the monitor names is 1000 + 22 * 4 = 1088, and position 24 of the parameters is 1200 + 24 * 4
// = 1296. The follower steps by 2: position 16 is 1000 + 16 * 2 = 1032. Empty names must keep
// their place, or the names after them would move to wrong registers.
TEST(RegisterNames, TablesFollowTheirRegisterNumbers)
{
    EXPECT_EQ(std::size(CardMonitorNames), 48u);
    EXPECT_EQ(std::size(CardRegisterNames), 106u);
    EXPECT_EQ(std::size(CardRegisterGroupNames), 15u);
    EXPECT_EQ(std::size(FollowerMonitorNames), 39u);
    EXPECT_EQ(CardRegisterKeys[1].key, QStringLiteral("SoftVer"));
    EXPECT_EQ(CardRegisterKeys[1].registerNumber, 1004);

    const struct
    {
        const QString *table;
        // Each row brings the conversion that belongs to its table, since the same position means
        // a different register in another one.
        int (*registerOf)(int);
        int position;
        int registerNumber;
        const char *name;
    } cases[] = {
        {CardMonitorNames, CardMonitorRegister, 1, 1004, "Software Version"},
        {CardMonitorNames, CardMonitorRegister, 22, 1088, "Fifo Frame Index"},
        {CardMonitorNames, CardMonitorRegister, 29, 1116, "Fifo Last Run Cmd"},
        {CardMonitorNames, CardMonitorRegister, 47, 1188, "Current Item Index"},
        {CardRegisterNames, CardParameterRegister, 24, 1296, "Safe Stop Dcceleration"},
        {CardRegisterNames, CardParameterRegister, 39, 1356, "PRXAtlas Hardware Version"},
        {CardRegisterNames, CardParameterRegister, 43, 1372, "HVT Serial Port Baud Rate"},
        {CardRegisterNames, CardParameterRegister, 88, 1552, "Tube Curve Flag"},
        {CardRegisterNames, CardParameterRegister, 103, 1612, "Weld Seam Seek Result"},
        {CardRegisterNames, CardParameterRegister, 104, 1616, ""},
        {CardRegisterNames, CardParameterRegister, 105, 1620, ""},
        {CardRegisterGroupNames, CardCommandRegister, 1, 104, "缓存控制"},
        {CardRegisterGroupNames, CardCommandRegister, 12, 148, "时间日期"},
        {FollowerMonitorNames, FollowerMonitorRegister, 16, 1032, "Follow Error"},
        {FollowerMonitorNames, FollowerMonitorRegister, 20, 1040, "Follow Error"},
        {FollowerMonitorNames, FollowerMonitorRegister, 31, 1062, "Edge Seek Data Number"},
        {FollowerMonitorNames, FollowerMonitorRegister, 32, 1064, ""},
        {FollowerMonitorNames, FollowerMonitorRegister, 38, 1076, ""},
    };
    for (const auto &c : cases) {
        // The position is traced rather than the name, because names can be empty or repeat:
        // "Follow Error" stands at both 16 and 20.
        SCOPED_TRACE(c.position);
        EXPECT_EQ(c.registerOf(c.position), c.registerNumber);
        EXPECT_EQ(c.table[c.position], QString::fromUtf8(c.name));
    }
}

TEST(DeviceRegisterTables, TablesHaveTheirCountsAndTellingRecords)
{
    EXPECT_EQ(std::size(ZFStatusRegTable), 10u);
    EXPECT_EQ(std::size(ZFParaRegTable), 50u);
    EXPECT_EQ(std::size(ZFAxisRegTable), 4u);
    EXPECT_EQ(std::size(AFStatusRegTable), 13u);
    EXPECT_EQ(std::size(AFParaRegTable), 3u);
    EXPECT_EQ(std::size(ECStatusRegTable), 47u);
    // Compares addresses: the function has to return the debug table itself, not a table with
    // equal content.
    EXPECT_EQ(&ZFDebugRegTable[0], GetZFAxisRegTable());

    const CRWDataInfo &servo = ZFParaRegTable[1];
    EXPECT_EQ(servo.registerNumber, 40);
    EXPECT_EQ(servo.typeCode, 9);
    // Option lists are compared as pointers too, so a copy of the list with the same texts would
    // fail.
    EXPECT_EQ(servo.optionList, ServoTypeNames);
    EXPECT_EQ(servo.optionCount, 5);
    EXPECT_EQ(ZFParaRegTable[5].optionList, LimitSwitchLogicNames);
    EXPECT_EQ(ZFParaRegTable[15].name, QStringLiteral("Follow Sensitivity"));
    EXPECT_EQ(ZFParaRegTable[15].minValue, 1.0);
    // A record carries its own register number, which does not follow from its position: record 1
    // is register 40, while record 49 is register 62.
    EXPECT_EQ(ZFParaRegTable[49].registerNumber, 62);
    EXPECT_EQ(ZFAxisRegTable[1].flags, 8);
    EXPECT_EQ(AFParaRegTable[2].optionList, RunModeNames);
    EXPECT_EQ(AFParaRegTable[2].flags, 2);
    EXPECT_EQ(AFStatusRegTable[10].unitCode, UnitCelsius);
    EXPECT_EQ(ECStatusRegTable[31].registerNumber, 100);
    EXPECT_EQ(ECStatusRegTable[46].name, QStringLiteral("Axis 2 Positive"));
    EXPECT_EQ(ECStatusRegTable[32].unitCode, UnitMmOrDegree);
    // A decimal register of scale 0.001 shows 12345 as 12.345.
    EXPECT_DOUBLE_EQ(12345 * ZFAxisRegTable[0].scale, 12.345);
}
