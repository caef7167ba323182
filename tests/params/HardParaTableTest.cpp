/*
 * Pins the hardware parameter table, HardParaTable, against values written out here, so that a
 * shifted row, a changed default or a wrong binding shows up. Some tests tally the whole table,
 * some compare chosen rows column by column, and others derive what a row must hold from its key
 * text, its axis group or its family. Small helpers split a key at its point, compare a row with a
 * pattern and turn a bound address into an offset within its record. The tests read the table and
 * g_hardPara without writing to either, so their order does not matter.
 */
#include "params/ParaCatalogue.h"
#include "params/ParaOptionLists.h"
#include "params/ParaVocabulary.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

QString Section(const CParaDataInfo &p_info)
{
    const int point = p_info.keyText.indexOf('.');
    return point < 0 ? QString() : p_info.keyText.left(point);
}

// The part of a key after its first point. Without a point indexOf gives -1, so mid starts at 0
// and the whole key comes back: "DI Port" stays "DI Port", which lets the name patterns cover
// column definitions as well.
QString Name(const CParaDataInfo &p_info)
{
    return p_info.keyText.mid(p_info.keyText.indexOf('.') + 1);
}

// Gives gtest messages a plain character pointer to a QString's UTF-8 text. The pointer leads into
// one buffer per thread, which outlives the call but is overwritten by the next one on that
// thread, so use the result before calling again.
const char *ToText(const QString &p_text)
{
    static thread_local QByteArray buffer;
    buffer = p_text.toUtf8();
    return buffer.constData();
}

// The shape that a row pattern gives a row.
struct Pattern
{
    int type;
    // Compared by address, not by content: two lists with the same texts still count as different.
    // Null means that the row offers no list.
    const QString *list;
    double min;
    double max;
    int unit;
    const char *defaultText;
};

const Pattern PortPattern = {ParaTypeOption, IoPortNames, 0, 28, UnitNone, "0"};
const Pattern OutputLogicPattern = {ParaTypeOption, OutputLogicNames, 0, 1, UnitNone, "0"};
const Pattern InputTypePattern = {ParaTypeOption, InputTypeNames, 0, 1, UnitNone, "0"};
const Pattern DelayPattern = {ParaTypeInt, nullptr, 0, 100000000, UnitMillisecond, "0"};
const Pattern SwitchPattern = {ParaTypeBool, nullptr, 0, 1, UnitNone, "0"};

// Compares a row with a pattern in six columns: type, list, both limits, unit and default. Level,
// flags and the bound address are left to other checks. A non-null p_default replaces the
// pattern's default, and an empty string counts as such a replacement, which is how the first
// column definitions are checked for having no default. The checks are EXPECTs, so a row with
// several wrong columns reports each of them.
void ExpectPattern(const CParaDataInfo &p_info, const Pattern &p_pattern,
                   const char *p_default = nullptr)
{
    SCOPED_TRACE(ToText(p_info.keyText));
    EXPECT_EQ(p_info.typeCode, p_pattern.type);
    EXPECT_EQ(p_info.optionList, p_pattern.list);
    EXPECT_EQ(p_info.minValue, p_pattern.min);
    EXPECT_EQ(p_info.maxValue, p_pattern.max);
    EXPECT_EQ(p_info.unitCode, p_pattern.unit);
    EXPECT_EQ(p_info.defaultText,
              QString::fromLatin1(p_default ? p_default : p_pattern.defaultText));
}

// Tells whether an address lies in a block of p_size bytes. The end is excluded, because in an
// array of records the byte after one record is the first byte of the next, and a field of holder
// 2 must not pass as one of holder 1.
bool IsWithin(const void *p_pointer, const void *p_block, size_t p_size)
{
    const char *pointer = static_cast<const char *>(p_pointer);
    const char *block = static_cast<const char *>(p_block);
    return pointer >= block && pointer < block + p_size;
}

// The distance in bytes from the start of a block. Two addresses with the same offset in two
// records of one type name the same field, and this is how the family tests compare members
// without listing the fields. It means something only for a pointer inside the block, so
// ExpectFamilyMember asks IsWithin first.
ptrdiff_t OffsetIn(const void *p_pointer, const void *p_block)
{
    return static_cast<const char *>(p_pointer) - static_cast<const char *>(p_block);
}

} // namespace

// Walks the table once and compares the tallies with fixed totals. Adding, removing or retyping a
// row therefore means changing the numbers here too; the types, like the levels, add up to 638
// rows, and the 619 rows in the flag tally plus the 19 column definitions give the same sum.
TEST(HardParaTable, CountsOfTypesLevelsAndFlags)
{
    std::map<int, int> types, levels, flags;
    QSet<int> units;
    int columnRows = 0;
    for (const CParaDataInfo &info : HardParaTable) {
        ++types[info.typeCode];
        ++levels[info.accessLevel];
        units.insert(info.unitCode);
        EXPECT_EQ(info.groupText, QStringLiteral("Hard"));
        EXPECT_TRUE(info.extraText.isEmpty());
        if (!info.keyText.contains('.')) {
            // Column definitions carry their width.
            ++columnRows;
            EXPECT_TRUE(QSet<int>({100, 110, 130, 200, 300, 320, 420}).contains(info.flags))
                << ToText(info.keyText);
            // Column definitions keep a width in the flags column, so they must not reach the flag
            // tally: a width of 320 would be counted as a flag value of its own. Their type, level
            // and unit have been counted by then.
            continue;
        }
        ++flags[info.flags];
        if (info.typeCode != ParaTypeInt && info.typeCode != ParaTypeDouble &&
            info.typeCode != ParaTypeFineDouble) {
            EXPECT_EQ(info.unitCode, UnitNone) << ToText(info.keyText);
        }
    }
    EXPECT_EQ(types, (std::map<int, int>{{ParaTypeOption, 320},
                                         {ParaTypeBool, 127},
                                         {ParaTypeDouble, 119},
                                         {ParaTypeInt, 53},
                                         {ParaTypePulseEquivalent, 10},
                                         {ParaTypeTable, 5},
                                         {ParaTypeFineDouble, 4}}));
    EXPECT_EQ(levels, (std::map<int, int>{{0, 12}, {1, 612}, {2, 14}}));
    EXPECT_EQ(columnRows, 19);
    // A value here is a sum of bits: 16385 is the mode bit 16384 plus the restart bit 1, held by
    // one row, the axis index of "V Axis". The three rows with 32769 are the axis indexes of "Z
    // Axis", "B Axis" and "AF Axis". The counts of the six values from 16384 up add to 90, the
    // number that MachineModeBitsFollowTheirSections expects.
    EXPECT_EQ(flags, (std::map<int, int>{{0, 464},
                                         {1, 61},
                                         {5, 4},
                                         {16384, 13},
                                         {16385, 1},
                                         {32768, 25},
                                         {32769, 3},
                                         {65536, 47},
                                         {65537, 1}}));
    EXPECT_EQ(units, QSet<int>({UnitNone, UnitMm, UnitDegree, UnitPulsePerDegree, UnitMicrosecond,
                                UnitMillisecond, UnitSecond, UnitMmPerS, UnitDegreePerS,
                                UnitMmPerS2, UnitDegreePerS2, UnitBar}));
}

// Lists the rows of the two rare levels by key, in the order of the table, so a row that moves
// past another of its level fails as well as one that changes level. The twelve and fourteen keys
// match the counts of levels 0 and 2 above.
TEST(HardParaTable, LevelsNamedByTheirKeys)
{
    QStringList level0, level2;
    for (const CParaDataInfo &info : HardParaTable) {
        if (info.accessLevel == 0)
            level0 << info.keyText;
        else if (info.accessLevel == 2)
            level2 << info.keyText;
    }
    EXPECT_EQ(level0,
              QStringList({"Software.Software Language", "Software.Software theme colors",
                           "Unit.Speed Unit", "Unit.Angle Speed Unit", "Unit.Acceleration Unit",
                           "Unit.Angle Pulse Equivalent Unit",
                           "Joystick.Advanced Joystick Command Need Press Fn+ Button",
                           "Joystick.Chuck Joystick Command Need Press Fn+ Button",
                           "Machine.Machine Type", "DI Action", "Warning Info", "Custom DI Info"}));
    EXPECT_EQ(
        level2,
        QStringList({"Software.Acc Ratio", "Software.Enable Virtual Mode",
                     "Software.Ask Go Origin When Software Start",
                     "Software.Enable Reconnect All GoOrigin", "Software.Fifo Warn Threshold Num",
                     "Software.Enable Message log", "Software.Enable Modbus Interface",
                     "Software.Modbus Interface Port", "Software.Enable Advanced Fifo Mode",
                     "Motion Planner.Interp Cycle", "Motion Planner.Max Pulse Num Per Cycle",
                     "General.Enable Tube Flip Side Action",
                     "General.Enable Tube Flip Clutch Assist Feed Tube",
                     "General.Enable Circle Tube Flip Side Action"}));
}

// Every row whose columns are all stated, compared column by column.
TEST(HardParaTable, TellingRowsWithAllTheirColumns)
{
    // One entry per row, with numbers and texts written out instead of taken from the table. The
    // type codes stand as numbers, which pins the values of the enumerators too: rows with
    // IoPortNames have type 9 here, and OptionListsServeTheirRows wants ParaTypeOption for the
    // same rows, so both hold only while ParaTypeOption is 9.
    const struct
    {
        int row;
        const char *key;
        const char *guid;
        int type;
        const char *defaultText;
        double min, max;
        const QString *list;
        int unit;
        int level;
        // For a row with a section these are bits, as in 32769 for "AF Axis.Axis Index"; for a
        // column definition it is the column's width, as in 320 for "DI Action".
        int flags;
    } cases[] = {
        {0, "Software.Acc Ratio", "{4043A18A-2707-4E11-B07B-D1770383F349}", 1, "10", 5, 15, nullptr,
         UnitNone, 2, 1},
        {1, "Software.Software Language", "{027A55C2-6769-4EC6-AAF0-3D1C333CBDB8}", 9, "0", 0, 3,
         LanguageNames, UnitNone, 0, 1},
        {2, "Software.Software theme colors", "{CF406111-AFEF-4B4E-AEA4-5EA01593A507}", 9, "0", 0,
         1, ThemeNames, UnitNone, 0, 1},
        {3, "Software.Enable Virtual Mode", "{D2BBF014-9CFB-43C0-A26F-6FB32CC32DDB}", 11, "0", 0, 1,
         nullptr, UnitNone, 2, 1},
        {4, "Software.Ask Go Origin When Software Start", "{C510A12D-C65F-4BB5-BA8F-44648F545200}",
         11, "1", 0, 1, nullptr, UnitNone, 2, 1},
        {5, "Software.Contour Move Step Length", "{063BB410-07A7-4EB1-8A7C-619F4CF9DA24}", 3, "1",
         0, 10000, nullptr, UnitMm, 1, 0},
        {6, "Software.Enable Reconnect All GoOrigin", "{E298E87E-FF48-4D19-BAF3-36E600F9E4C3}", 11,
         "1", 0, 1, nullptr, UnitNone, 2, 0},
        {7, "Software.Fifo Warn Threshold Num", "{1E27A6E9-54F7-4D1B-8ADD-58406A28B892}", 1, "30",
         0, 30, nullptr, UnitNone, 2, 1},
        {8, "Software.Enable Message log", "{F2D154E4-E0ED-4ED5-A639-0B709E175B37}", 11, "0", 0, 1,
         nullptr, UnitNone, 2, 0},
        {9, "Software.Enable Modbus Interface", "{A5352B86-E0A7-41AF-A52E-065F8D279841}", 11, "0",
         0, 1, nullptr, UnitNone, 2, 1},
        {10, "Software.Modbus Interface Port", "{15DF1641-E87F-4446-912F-001121A1A438}", 1, "9002",
         0, 65535, nullptr, UnitNone, 2, 1},
        {11, "Unit.Speed Unit", "{BACC281D-DFBA-4EFF-9A80-0BA453F5457E}", 9, "0", 0, 1,
         UnitAltNames[UnitAltSpeed], UnitNone, 0, 1},
        {12, "Unit.Angle Speed Unit", "{A8089D72-58F6-4210-9D82-FC41D47324E5}", 9, "0", 0, 1,
         UnitAltNames[UnitAltAngleSpeed], UnitNone, 0, 1},
        {13, "Unit.Acceleration Unit", "{30F365F2-4D08-45BC-AD78-65EE36BB32B7}", 9, "0", 0, 1,
         UnitAltNames[UnitAltAcceleration], UnitNone, 0, 1},
        {14, "Unit.Angle Pulse Equivalent Unit", "{265B30AF-D011-46F1-BD7E-6DAA3567A4FC}", 9, "0",
         0, 1, UnitAltNames[UnitAltAnglePulseEquivalent], UnitNone, 0, 1},
        {15, "Joystick.Advanced Joystick Command Need Press Fn+ Button",
         "{96B4BE7E-7EB5-4F95-9E89-7609298BE72D}", 11, "1", 0, 1, nullptr, UnitNone, 0, 1},
        {16, "Joystick.Chuck Joystick Command Need Press Fn+ Button",
         "{AF939A80-68FF-41A4-BA67-70EE86EBCC96}", 11, "0", 0, 1, nullptr, UnitNone, 0, 1},
        {17, "Machine.Machine Type", "{F4C7D90F-F908-4D35-B042-410D739336E7}", 9, "1", 0, 6,
         MachineTypeNames, UnitNone, 0, 1},
        {18, "Software.Enable Advanced Fifo Mode", "{AB0AC2B4-5DBC-4C4C-856E-EA302539AEEA}", 11,
         "1", 0, 1, nullptr, UnitNone, 2, 1},
        {19, "Motion Planner.Interp Cycle", "{A7354191-A341-4FC7-881F-B89808986E9D}", 1, "250", 0,
         100000000, nullptr, UnitMicrosecond, 2, 0},
        {20, "Motion Planner.Max Pulse Num Per Cycle", "{045F3C5E-41A2-4F5E-9F17-9837B9ACA711}", 1,
         "255", 0, 100000000, nullptr, UnitNone, 2, 0},
        {21, "Hardware.ZF Connect Type", "{ADF98FF0-E2ED-4FE1-AE91-52C1AED8974F}", 9, "0", 0, 1,
         ZfConnectTypeNames, UnitNone, 1, 1},
        {22, "Hardware.ZF Model", "{180D8F6E-9FC7-41A3-B56D-AF5CF087642C}", 9, "1", 0, 2,
         ZfModelNames, UnitNone, 1, 1},
        {23, "Follow.Curve Interp Merge Count", "{A5986691-265D-4A5E-89CB-952DCB8E33A8}", 1, "10",
         1, 100000000, nullptr, UnitNone, 1, 0},
        {24, "Advanced.Motion Card Curve DO Port", "{5EFF47F5-66A4-4C59-954A-7596F669C4D3}", 9, "0",
         0, 28, IoPortNames, UnitNone, 1, 0},
        {25, "Advanced.Follow Done Control DO Port", "{E4C6AA20-2C4A-446A-8DFE-8B63F81C1610}", 9,
         "0", 0, 28, IoPortNames, UnitNone, 1, 0},
        {26, "Follow.Curve Forward Time", "{70F8C5D1-2F38-4EAD-9AE2-F5BD75014832}", 1, "0", 0,
         100000000, nullptr, UnitMillisecond, 1, 0},
        {27, "Follow.Curve Follow Delay Time", "{CE121D97-5DA6-48A5-A03F-92C40DE3092C}", 1, "0",
         -100000000, 100000000, nullptr, UnitMillisecond, 1, 0},
        {28, "Follow.Curve Follow Mode", "{B306857E-9BDE-44A1-B484-0584A370B462}", 9, "0", 0, 1,
         CurveFollowModeNames, UnitNone, 1, 0},
        {29, "Follow.Curve Follow Change Time", "{6518DC17-1795-47A6-BDB2-8C83120F8F6A}", 1, "0", 0,
         100000000, nullptr, UnitMillisecond, 1, 0},
        {30, "Follow.Edge Follow Signal Time", "{C3917A9B-4417-4305-AF60-D9ABA816453F}", 1, "100",
         0, 100000000, nullptr, UnitMillisecond, 1, 0},
        {31, "Follow.Enable PRX Control", "{734F4093-49C0-44F1-B423-0637A1409E40}", 11, "1", 0, 1,
         nullptr, UnitNone, 1, 0},
        {229, "Advanced.Use Double Go Origin Mode", "{5E1990A5-C438-44A7-A851-706E032FBBFF}", 11,
         "0", 0, 1, nullptr, UnitNone, 1, 0},
        {230, "Advanced.Enable Double Driver Alarm", "{5B599D89-20C6-4D62-960D-5E37C59DD902}", 11,
         "0", 0, 1, nullptr, UnitNone, 1, 0},
        {231, "Advanced.Double Driver Tolerance", "{3F75A042-6863-4D15-90ED-E152C382FD84}", 3,
         "0.1", 0, 1000000, nullptr, UnitDegree, 1, 0},
        {232, "Advanced.Double Driver Tolerance Time", "{DE7ACF18-BB93-4A4A-98B5-4A8459C09506}", 1,
         "200", 0, 1000000, nullptr, UnitMillisecond, 1, 0},
        {233, "Advanced.Enable Encoder 4 Multiplier Freqency",
         "{73C37677-7C06-4E67-8993-03543DB54396}", 11, "0", 0, 1, nullptr, UnitNone, 1, 0},
        {234, "Advanced.Mark Point Enable X Axis", "{8E4BE881-219E-4D00-8D07-844B0EBA70E5}", 11,
         "1", 0, 1, nullptr, UnitNone, 1, 0},
        {235, "Advanced.Mark Point Enable Y Axis", "{70C7FA44-510E-407F-A401-183E2E442B33}", 11,
         "0", 0, 1, nullptr, UnitNone, 1, 0},
        {236, "Advanced.Mark Point Enable B Axis", "{7E5CA017-8F59-4FBA-82BB-DEFF6F6ACD8E}", 11,
         "1", 0, 1, nullptr, UnitNone, 1, 0},
        {237, "Advanced.Return Home Point Enable X Axis", "{30042EED-8A89-4A65-B737-353DE3659049}",
         11, "1", 0, 1, nullptr, UnitNone, 1, 0},
        {238, "Advanced.Return Home Point Enable Y Axis", "{9CDAF3CC-234D-4331-8CA1-5059D0E862F4}",
         11, "1", 0, 1, nullptr, UnitNone, 1, 0},
        {239, "Advanced.Return Home Point Enable B Axis", "{5324719A-D1C4-43AD-8711-D35EB730F941}",
         11, "0", 0, 1, nullptr, UnitNone, 1, 0},
        {240, "Advanced.X/Y Axis Manual Jog Change", "{FF03DBF8-C465-41EA-99F2-1AE77012321C}", 11,
         "0", 0, 1, nullptr, UnitNone, 1, 0},
        {241, "Advanced.X Axis Manual Jog Reverse Direction",
         "{37F64EFD-341B-46F6-A539-84C3979A254D}", 11, "0", 0, 1, nullptr, UnitNone, 1, 0},
        {242, "Advanced.Y Axis Manual Jog Reverse Direction",
         "{BA2E983F-ABCA-47FE-92D6-D31C1FBB3A7E}", 11, "0", 0, 1, nullptr, UnitNone, 1, 0},
        {243, "Seek Center.X Axis Center Offset", "{203224B1-7DD2-4168-A586-E61B5824CFA8}", 3, "0",
         -1000000, 1000000, nullptr, UnitMm, 1, 0},
        {244, "Seek Center.Z Axis Center Offset", "{9CD3D149-1943-41E7-B0F7-D125278A16BB}", 3, "0",
         -1000000, 1000000, nullptr, UnitMm, 1, 0},
        {245, "Axis Mapping.Z Axis Positive Limit Mapping DI Port",
         "{273CFCD7-0834-444A-9901-0018C450713E}", 9, "0", 0, 8, MappingPortNames, UnitNone, 1, 0},
        {246, "Axis Mapping.Z Axis Negative Limit Mapping DI Port",
         "{4A95B9CD-49B2-40A0-A2D2-4FAC1A788B6F}", 9, "0", 0, 8, MappingPortNames, UnitNone, 1, 0},
        {247, "Axis Mapping.Z Axis Origin Mapping DI Port",
         "{AFE36FBE-BC2A-4AB7-9D48-46FC17E8F248}", 9, "0", 0, 8, MappingPortNames, UnitNone, 1, 0},
        {248, "Axis Mapping.A Axis Positive Limit Mapping DI Port",
         "{EE566D79-757E-4A1D-B501-9EE87B815DB8}", 9, "0", 0, 8, MappingPortNames, UnitNone, 1, 0},
        {249, "Axis Mapping.A Axis Negative Limit Mapping DI Port",
         "{FFC5A91B-422E-41B3-BA51-397136E9C94D}", 9, "0", 0, 8, MappingPortNames, UnitNone, 1, 0},
        {250, "Short Tail.Enable Short Tail", "{FA0BC68C-D3ED-47A5-8693-1A157D524734}", 11, "0", 0,
         1, nullptr, UnitNone, 1, 1},
        {251, "Short Tail.Y Axis Extra Distance Length", "{3002C484-C42F-4624-97C7-9E618D06C170}",
         3, "500", 0, 10000000, nullptr, UnitMm, 1, 0},
        {252,
         "Short Tail.Short Tail Tube Trigger Condition Y Axis Position(Need To Be Less Than Y Axis "
         "Travel)",
         "{4841B478-111C-43B4-A87A-10D2C0E1480D}", 3, "10000", 0, 10000000, nullptr, UnitMm, 1, 0},
        {253, "Short Tail Straddle Chuck.Straddle Chuck Action",
         "{49020B4D-4ACA-436A-885F-E4A73D65141F}", 9, "0", 0, -1, nullptr, UnitNone, 1, 0},
        {254, "Short Tail Straddle Chuck.Straddle Chuck Restore Action",
         "{5483AE12-9D99-4228-B61C-C2E387C51304}", 9, "0", 0, -1, nullptr, UnitNone, 1, 0},
        {255, "Short Tail.Short Tail Tube Mode Open Max Position",
         "{2BCAFFED-70DC-4A9D-806D-71D5AECC5383}", 3, "11000", 0, 10000000, nullptr, UnitMm, 1, 0},
        {256, "Hardware.AF Connect Type", "{EA8F0AB7-BA3D-409E-B784-A73927E3734D}", 9, "0", 0, 2,
         AfConnectTypeNames, UnitNone, 1, 1},
        {257, "Hardware.Enable Advanced AF Serial Port", "{A5B064A1-3BDB-4E5F-A1EE-55903B0081DE}",
         11, "1", 0, 1, nullptr, UnitNone, 1, 1},
        {258, "AF Axis.Axis Index", "{CA62264A-1A2B-4098-8FAC-2CC65A877CE1}", 9, "0", 0, 3,
         AxisIndexNames, UnitNone, 1, 32769},
        {259, "AF Axis.Reverse Axis Direction", "{BBCEA268-559D-41D8-95AA-8F4E43E545E0}", 11, "1",
         0, 1, nullptr, UnitNone, 1, 0},
        {260, "AF Axis.Pulse Equivalent", "{6E481629-95FE-448C-8789-1924077819C4}", 4,
         "1000.0, 1.0", 0, 100000000, nullptr, UnitNone, 1, 65536},
        {261, "AF Axis.Min Position", "{B7566E23-F55F-47B8-8EF3-B3A07A6AD5C5}", 3, "-20.0", -999,
         999, nullptr, UnitMm, 1, 65536},
        {262, "AF Axis.Max Position", "{CB7BD8E8-BA2D-4CD7-9A1A-6F71CCBA9518}", 3, "20.0", -999,
         999, nullptr, UnitMm, 1, 65536},
        {263, "AF Axis.Limit Type", "{62C9E22D-7597-46B4-B26D-0B5458326606}", 9, "0", 0, 1,
         SwitchTypeNames, UnitNone, 1, 65536},
        {264, "AF Axis.Home Type", "{5A80A86A-9957-45D4-8ACC-528BD8558F8A}", 9, "0", 0, 1,
         SwitchTypeNames, UnitNone, 1, 65536},
        {265, "AF Axis.Move Acc", "{95CF1045-9D52-46F8-ADBF-9B4D59196F2A}", 3, "4000", 1, 1000000,
         nullptr, UnitMmPerS2, 1, 65536},
        {266, "AF Axis Go Origin.Go Origin Sample Signal", "{0A298650-B37C-437E-B8A5-8FAC6D7B7AEF}",
         9, "1", 0, 2, GoOriginSignalNames, UnitNone, 1, 65536},
        {267, "AF Axis Go Origin.Go Origin Direction", "{11AC9468-216F-47DC-BBA6-D19FF89B3DBA}", 9,
         "0", 0, 1, DirectionNames, UnitNone, 1, 65536},
        {268, "AF Axis Go Origin.Go Origin Offset", "{CF0160C8-F037-43CD-BF07-A033E21E42BD}", 3,
         "10", 0, 1000000, nullptr, UnitMm, 1, 65536},
        {269, "AF Axis Go Origin.Go Origin Use Z Signal", "{C3AF3EF7-C341-4058-9496-43D99A2EAFEA}",
         11, "0", 0, 1, nullptr, UnitNone, 1, 65536},
        {270, "AF Axis Go Origin.Go Origin Fast Speed", "{AAA95A3D-1D30-4681-9557-1502C4313879}", 3,
         "50", 1, 1000000, nullptr, UnitMmPerS, 1, 65536},
        {271, "AF Axis Go Origin.Go Origin Slow Speed", "{15464467-A560-49E6-BCDE-DF1A985F02F0}", 3,
         "10", 1, 1000000, nullptr, UnitMmPerS, 1, 65536},
        {272, "Hardware.Extend Card Connect Type", "{71EF2EF4-FA98-4E26-AFF8-CE0E5C89B667}", 9, "0",
         0, 1, ExtendCardConnectTypeNames, UnitNone, 1, 1},
        {273, "Hardware.Extend Card Model", "{6E8CE967-5D4F-46D6-AA16-703804D2BD13}", 9, "0", 0, 0,
         ExtendCardModelNames, UnitNone, 1, 1},
        {274, "Hardware.Laser Connect Type", "{695B3350-6141-4BFB-97DA-DDDC4C5D8BB9}", 9, "0", 0, 4,
         LaserConnectTypeNames, UnitNone, 1, 1},
        {275, "Hardware.Laser Model", "{2612E7E5-6D65-495F-87B6-2903BBEBF88B}", 9, "0", 0, 2,
         LaserModelNames, UnitNone, 1, 1},
        {276, "IO.Laser Gate", "{ECAB1F60-F67B-4C73-B95F-CB7AFC8A7AA8}", 9, "0", 0, 28, IoPortNames,
         UnitNone, 1, 0},
        {277, "IO.Laser", "{20AF0081-6E10-4808-A9C8-1B5A73D48901}", 9, "0", 0, 28, IoPortNames,
         UnitNone, 1, 0},
        {278, "IO.Red Light", "{5F0ED0C6-9314-419A-8E69-199E9F87FF0C}", 9, "0", 0, 28, IoPortNames,
         UnitNone, 1, 0},
        {279, "DA.DA Index", "{A996E240-5774-4DC2-B7C4-307D8C2F721B}", 9, "0", 0, 2, DaIndexNames,
         UnitNone, 1, 0},
        {280, "DA.DA Range", "{C07F4D3D-D5EC-4795-8253-8F2ABE78D66C}", 9, "1", 0, 2, DaRangeNames,
         UnitNone, 1, 0},
        {281, "DA.DA Default Enable", "{0C3C9E77-DC15-4BD7-93C7-00405262F5B9}", 11, "1", 0, 1,
         nullptr, UnitNone, 1, 0},
        {282, "PC Serial.Serial Port", "{EFB15B55-0A29-4010-A27C-79A619CB52C3}", 9, "0", 0, 9,
         SerialPortNames, UnitNone, 1, 0},
        {618, "DI Action", "{977EF107-2099-4868-97EC-E8DC4DAFC154}", 9, "", 0, 17,
         ManualButtonTexts, UnitNone, 0, 320},
        {619, "DI Port", "{10DC3709-9B29-4B07-8D55-543519C60326}", 9, "", 0, 28, IoPortNames,
         UnitNone, 1, 200},
        {620, "DI Logic", "{DF2920AF-7BC4-48B2-8855-53D8C87640CC}", 9, "", 0, 1, EdgeNames,
         UnitNone, 1, 200},
        {621, "Warning Info", "{CE4097B2-6905-4DE5-A467-1A164EDC6E1C}", 9, "", 0, 2,
         WarningKindNames, UnitNone, 0, 320},
        {622, "DI Port", "{93A6468E-9ED6-4809-BCA5-B1080E86B338}", 9, "", 0, 28, IoPortNames,
         UnitNone, 1, 200},
        {623, "DI Type", "{AB5F61CF-8971-435C-8180-D53F6E07DD0B}", 9, "", 0, 1, InputTypeNames,
         UnitNone, 1, 200},
        {624, "Advanced.Enable Only Warn During Process", "{BFD17C05-5B55-401A-8BF7-55862DA9E0DD}",
         11, "0", 0, 1, nullptr, UnitNone, 1, 0},
        {625, "Custom DI Info", "{30741D11-8454-4DD7-9862-83EB1B80E6BB}", 9, "", 0, 0, nullptr,
         UnitNone, 0, 420},
        {626, "DI Port", "{E7126A5A-FCA0-4AFF-A3BB-04C9CC8E9132}", 9, "0", 0, 28, IoPortNames,
         UnitNone, 1, 300},
        {627, "Indicator Type", "{30D22CFF-7AFB-4624-8CF6-D9C407F63C34}", 9, "0", 0, 3,
         IndicatorLampNames, UnitNone, 1, 110},
        {628, "DO Port", "{6493FAD8-C6A6-4F06-AC49-C6CE5AB549B0}", 9, "0", 0, 28, IoPortNames,
         UnitNone, 1, 110},
        {629, "DO Logic", "{DE26815A-E0AD-4D76-B458-F6A987252FB0}", 9, "0", 0, 1, OutputLogicNames,
         UnitNone, 1, 110},
        {630, "Always On", "{C1E21A03-8ACD-4F77-8673-01A528C7381F}", 11, "0", 0, 1, nullptr,
         UnitNone, 1, 100},
        {631, "Enable Twinkle", "{13A31990-E3D9-435F-84EF-96B834835A25}", 11, "0", 0, 1, nullptr,
         UnitNone, 1, 100},
        {632, "On Time (ms)", "{D479F86E-7D05-4EB1-9DCE-7F7CE9807D78}", 1, "500", 0, 100000000,
         nullptr, UnitMillisecond, 1, 100},
        {633, "Off Time (ms)", "{E401D781-C53C-44A5-98A8-46C5D701F130}", 1, "500", 0, 100000000,
         nullptr, UnitMillisecond, 1, 100},
        {634, "Custom Do Desc", "{8E5DECC6-ADD5-41D2-A9D7-1856CBC0A67F}", 9, "", 0, 0, nullptr,
         UnitNone, 1, 200},
        {635, "DO Port", "{0747B8AD-4F6F-467D-A418-7D00C6CDB76E}", 9, "0", 0, 28, IoPortNames,
         UnitNone, 1, 200},
        {636, "DO Logic", "{6857DEC7-7C7A-49A5-B95E-09801D2AE18F}", 9, "0", 0, 1, OutputLogicNames,
         UnitNone, 1, 200},
        {637, "Self Lock", "{2BAE8B57-5366-4B37-B688-E41E9478C78A}", 11, "0", 0, 1, nullptr,
         UnitNone, 1, 130},
        {319,
         "Indicator.{30D22CFF-7AFB-4624-8CF6-D9C407F63C34}/{6493FAD8-C6A6-4F06-AC49-C6CE5AB549B0}/"
         "{DE26815A-E0AD-4D76-B458-F6A987252FB0}/{C1E21A03-8ACD-4F77-8673-01A528C7381F}/"
         "{13A31990-E3D9-435F-84EF-96B834835A25}/{D479F86E-7D05-4EB1-9DCE-7F7CE9807D78}/"
         "{E401D781-C53C-44A5-98A8-46C5D701F130}",
         "{7C1EE4B4-B27E-4693-A7B7-173DE5F649AF}", 25, "", 0, 4, nullptr, UnitNone, 1, 5},
        {320,
         "Custom "
         "DO.{8E5DECC6-ADD5-41D2-A9D7-1856CBC0A67F}/{0747B8AD-4F6F-467D-A418-7D00C6CDB76E}/"
         "{6857DEC7-7C7A-49A5-B95E-09801D2AE18F}/{2BAE8B57-5366-4B37-B688-E41E9478C78A}",
         "{4A47FABD-9520-4AD4-9C43-8351B56FB892}", 25, "", 0, 20, nullptr, UnitNone, 1, 5},
        {334,
         "Custom "
         "Action.{977EF107-2099-4868-97EC-E8DC4DAFC154}/{10DC3709-9B29-4B07-8D55-543519C60326}/"
         "{DF2920AF-7BC4-48B2-8855-53D8C87640CC}",
         "{94AAE139-FE63-436B-906F-D61DBBC77429}", 25, "", 0, 20, nullptr, UnitNone, 1, 1},
        {335,
         "Custom "
         "Warning.{CE4097B2-6905-4DE5-A467-1A164EDC6E1C}/{93A6468E-9ED6-4809-BCA5-B1080E86B338}/"
         "{AB5F61CF-8971-435C-8180-D53F6E07DD0B}",
         "{861A18D0-96F9-4FE6-957F-2CD9664839C8}", 25, "", 0, 20, nullptr, UnitNone, 1, 5},
        {336,
         "Custom "
         "Info.{30741D11-8454-4DD7-9862-83EB1B80E6BB}/{E7126A5A-FCA0-4AFF-A3BB-04C9CC8E9132}",
         "{7F6BFAA5-9095-4013-A1CB-EF16001D8C3B}", 25, "", 0, 20, nullptr, UnitNone, 1, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        const CParaDataInfo &info = HardParaTable[c.row];
        EXPECT_EQ(info.keyText, QString::fromUtf8(c.key));
        EXPECT_EQ(info.guid, QString::fromLatin1(c.guid));
        EXPECT_EQ(info.typeCode, c.type);
        EXPECT_EQ(info.defaultText, QString::fromLatin1(c.defaultText));
        EXPECT_EQ(info.minValue, c.min);
        EXPECT_EQ(info.maxValue, c.max);
        // The list is compared by address. The count that follows comes from the maximum: rows
        // with LanguageNames and 0 to 3 must offer 4 entries, and those with ExtendCardModelNames
        // and 0 to 0 must offer 1. Without a list the count must be 0 whatever the maximum is, be
        // it 10000 for a length or -1 for row 253.
        EXPECT_EQ(info.optionList, c.list);
        // Rows without a list of their own offer no choices of their own.
        EXPECT_EQ(info.optionCount, c.list ? int(c.max) + 1 : 0);
        EXPECT_EQ(info.unitCode, c.unit);
        EXPECT_EQ(info.accessLevel, c.level);
        EXPECT_EQ(info.flags, c.flags);
    }
}

// The rows other code finds by GUID.
TEST(HardParaTable, RowsAddressedByGuid)
{
    // Checks position, key and GUID together. Many of the entries are the first and the last row
    // of a block, for example 32 and 45 for "X Axis" or 414 and 429 for the main chuck, so a row
    // inserted or lost inside a block shifts its end and is caught here. The other columns are not
    // looked at.
    const struct
    {
        int row;
        const char *key;
        const char *guid;
    } cases[] = {
        {32, "X Axis.Pulse Equivalent", "{91008CA3-2215-47FC-AED9-A7D8E574FA8A}"},
        {45, "X Axis Go Origin.Go Origin Slow Speed", "{79794C19-1322-4CB8-8A02-FDD6C4FCC88A}"},
        {46, "Y1 Axis.Pulse Equivalent", "{9C1D2D80-62EB-4A0D-BA27-582C1B3E00C4}"},
        {59, "Y1 Axis Go Origin.Go Origin Slow Speed", "{447B6177-4C02-4DC4-9931-914EF6CB7D03}"},
        {64, "Y1 Axis Switch.Enable Axis Check DI Port", "{6681A7D8-DEB4-4546-9382-D01D7BC00C44}"},
        {65, "Y2 Axis.Pulse Equivalent", "{173C0A67-160B-4B04-A795-8C8EF373A173}"},
        {83, "Y2 Axis Switch.Enable Axis Check DI Port", "{3FA67FDE-675B-43E8-9E38-FB7F8CD1882C}"},
        {84, "Y3 Axis.Pulse Equivalent", "{22A3A189-C295-4119-8E46-747CBEFD739A}"},
        {102, "Y3 Axis Switch.Enable Axis Check DI Port", "{76598E72-1A8F-453D-8566-D4B540676455}"},
        {103, "B1 Axis.Pulse Equivalent", "{C5F0E2ED-8C2B-4D03-AD61-9092F44E3E7A}"},
        {112, "B1 Axis Go Origin.Go Origin Offset", "{7EE04861-D00B-4686-A5E2-9A8AD7A603C0}"},
        {115, "B1 Axis Go Origin.Go Origin Slow Speed", "{3DA2FDEF-0794-4742-BF6D-A55156F6AE24}"},
        {120, "B1 Axis Switch.Enable Axis Check DI Port", "{656E4221-E819-4E66-96C3-5178F1612434}"},
        {121, "B2 Axis.Pulse Equivalent", "{78C4B086-5A34-4E5B-9C77-F19253C3AE21}"},
        {130, "B2 Axis Go Origin.Go Origin Offset", "{15756EDD-4D22-4E90-B2ED-09493CA78695}"},
        {133, "B2 Axis Go Origin.Go Origin Slow Speed", "{EA4B9596-6B0E-4C78-96CC-7717E9CA68E6}"},
        {134, "B3 Axis.Pulse Equivalent", "{733B1111-E32A-490F-BD51-335D01A1AAB2}"},
        {151, "B3 Axis Switch.Enable Axis Check DI Port", "{271796F9-2CCB-4ACB-A6BF-1E70E48C4544}"},
        {152, "V Axis.Pulse Equivalent", "{CF383110-D5A6-48BE-948D-40060D5FE3F0}"},
        {165, "V Axis Go Origin.Go Origin Slow Speed", "{7EE8CAD6-25D6-4F09-A676-157702CE835C}"},
        {166, "Z Axis.Pulse Equivalent", "{8F5BE3AF-DDCB-4EB7-80E2-44592F674F9B}"},
        {179, "Z Axis Go Origin.Go Origin Slow Speed", "{2E7F684F-B78E-4868-9EEC-B0F49D2B6842}"},
        {180, "B Axis.Pulse Equivalent", "{0CA81AC3-4B68-464F-A358-9959F53A516A}"},
        {192, "B Axis Go Origin.Go Origin Slow Speed", "{A4B97151-9043-4AB2-94F4-9B8963A0334D}"},
        {193, "Ext U Axis.Pulse Equivalent", "{0A8633BC-EC21-449A-9801-C0ECFAC197B4}"},
        {203, "Ext U Axis Go Origin.Go Origin Slow Speed",
         "{7863A0C2-7553-4EC8-8A22-4132F23DCBBF}"},
        {204, "Ext V Axis.Pulse Equivalent", "{CDBE62EB-0F00-4B12-AB5D-353FE65A3686}"},
        {214, "Ext V Axis Go Origin.Go Origin Slow Speed",
         "{FB688064-9607-4141-82D2-CB01E2067753}"},
        {215, "Y2 Axis.Pulse Equivalent", "{15DCCC93-3305-43A1-B48F-5C1ED4C6DFEB}"},
        {228, "Y2 Axis Go Origin.Go Origin Slow Speed", "{9ED2B4E7-B804-4C21-895C-8DEAE6071CE5}"},
        {283, "Normal Pressure.Air", "{9CEA3B03-1F50-49A0-B92E-CF5656D58435}"},
        {289, "Advanced.Side Protect Gas", "{617C9FEC-2955-413D-86DF-29B51C51CC9A}"},
        {290, "Proportional Valve.Air Power DO Port", "{E0A95040-C399-4AB2-B816-C1EFFFD43AC5}"},
        {299, "Proportional Valve.DA Range", "{C4EE0BEA-3EE7-409C-A57C-75900741E3FF}"},
        {300, "Total.Gas Warn DI", "{97CB36D5-8021-43A9-B7E7-09D580FD2A94}"},
        {317, "High Pressure.High N2 Warn DI Type", "{47527E8F-BD03-4F3A-805D-20D052932D57}"},
        {321, "Lubricate.Self-Lubricate DO Port", "{4238255B-55A7-4C3A-B787-777BA2C9D130}"},
        {325, "Lubricate.Self-Luricate DO Auto Close After Delay",
         "{D6615900-253E-4379-974D-2D4EEBF7D28F}"},
        {326, "Advanced.System Start Auto Open DO Port", "{E3EF7760-A7D8-4E26-84EB-06BB02539986}"},
        {331, "Advanced.After Process Done DO Auto Close After Delay",
         "{5A5176B4-C5B2-408A-ABA0-93B6CB18D564}"},
        {333, "Advanced.After ZF Move To Safe Position DO Logic",
         "{926759CC-420E-42FF-8EBD-9AD2985E1B3E}"},
        {337, "Holder 1.Auto Down Position", "{064C64FF-C020-4E75-82B8-BBE95677B94B}"},
        {347, "Holder 1 Lay Down.Lay Down Done DI Type", "{16BC541D-713F-46E0-91A9-C51C2F7490E6}"},
        {355, "Holder 2.Auto Down Position", "{176016EC-3FA1-4DE5-A4A8-B36C48686BE2}"},
        {365, "Holder 2 Lay Down.Lay Down Done DI Type", "{6A1DF819-DAC3-40A2-94C6-2BF1D5D6B699}"},
        {373, "Holder 3.Auto Down Position", "{BF33F513-E903-4619-A6B3-A928457DB1BE}"},
        {383, "Holder 3 Lay Down.Lay Down Done DI Type", "{9DC4C0C9-16E6-4908-AA50-DB35EEE9BE5A}"},
        {391, "Holder 4.Auto Down Position", "{ABE3342D-084F-4F0C-96DF-EB7FB96BC503}"},
        {401, "Holder 4 Lay Down.Lay Down Done DI Type", "{2A13A5F1-4EEB-4DF3-98F5-20A5C304EA4C}"},
        {409, "Advanced.Holder Main Valve DO Port", "{37A3E4CE-083F-4EF1-99B1-A793EC0C25DA}"},
        {413, "Advanced.Allow Holder Lift Up DI Type", "{4EF78A39-AE8C-43CD-8E01-919A94429F61}"},
        {414, "Main Chuck Clamp.Clamp DO Port", "{EF25581C-04E9-42DE-BD6C-F0CD228A0FD8}"},
        {429, "Main Chuck Loose.Delay After Loose Chuck", "{2D82A446-3E74-4780-98D8-F83045F3A8BC}"},
        {430, "Middle Chuck Clamp.Clamp DO Port", "{4DD47560-9DED-4BE8-AE90-0586420A3B51}"},
        {445, "Middle Chuck Loose.Delay After Loose Chuck",
         "{BDC211E1-6B66-48D2-8A7C-68654AACD8C7}"},
        {446, "Tail Chuck Clamp.Clamp DO Port", "{C964ACDD-2577-4C9D-BD12-69DB93EBB4D0}"},
        {461, "Tail Chuck Loose.Delay After Loose Chuck", "{E02A8ABD-DFED-4DA5-AB58-DC09A0926CC0}"},
        {462, "General.Offload Mode", "{ABD4FDD2-1CAD-4DF7-B73F-6B7D660139FD}"},
        {470, "Offloader 3.Control DO Logic", "{87B2C814-06EE-48C5-B53E-8DD6572C1E07}"},
        {471, "Auto Feed Tube.Enable Loop Feed", "{D4623C25-0061-413A-A733-3E99EB9C3FDB}"},
        {474, "Auto Feed Tube.Enable Aux Clutch When Process Start",
         "{7EDB1709-6619-4258-896C-FE720FC5FB47}"},
        {483, "Y1 Axis.Y1 Cut Start Position", "{47EFCBD6-E182-4B84-80FB-25C4F9D84479}"},
        {486, "Y1 Axis.Y1 Feed Tube Max Acc", "{79FF4EF3-387A-45E2-AE77-10B7E74D7F43}"},
        {497, "X Axis.X Cut Position", "{0B9D8967-AE20-4F7F-A82E-57D9C6625A56}"},
        {498, "Auxiliary Clutch Clamp.Clamp DO Port", "{DB342062-EC18-46B6-96B9-C0F17D188974}"},
        {511, "Auxiliary Clutch Loose.Loose Done DI Type",
         "{46426E25-060B-4E82-A4BA-386E18372C11}"},
        {512, "General.Enable Tube Flip Side Action", "{AF692159-3D6F-4D5A-B3B1-5289841B2AD8}"},
        {529, "Tube Flip Clutch Loose.Loose Done DI Type",
         "{2DAA388E-703D-4C44-BB7F-2BD0E86601D4}"},
        {530, "Normal Mode.After Switch Normal Mode Done Open DO Port",
         "{FE1DE043-33EC-4C51-A2FB-F8D667955745}"},
        {537, "Tail Mode.After Switch Tail Mode Done DO Auto Close After Delay",
         "{8699913D-76BB-4567-A373-11E0C2434AE7}"},
        {538, "General.Auto Close Press Tube Gas Cylinder When Main Chuck Is Clamp",
         "{0C1BE2F3-250C-44E7-AD8E-B1534FCB76C2}"},
        {548, "Press Tube Gas Cylinder 3.Feed Tube Axis Safe Position",
         "{CD10B27D-1895-465C-B1AB-FEA86E5BED3B}"},
        {549, "Clear Dust.Open DO Port", "{530B5958-3222-4038-BCB2-DD8E2715EB2F}"},
        {550, "Clear Dust.Open DO Logic", "{49CB7BD0-1E8F-4B5F-9EB1-34B2B4B4CAFA}"},
        {551, "Load Tube Output 1.Load Output 1 DO Port", "{25DB2635-E0B9-47F2-8EC9-708874C1172C}"},
        {566, "Block Tube Sensor.Block Tube Sensor DI Type",
         "{C3098AB0-369B-44B9-9B14-04ED45A64143}"},
        {567, "Cut Head Check.Cut Head Check DI Port", "{A626EF0B-6A1A-44D3-86DF-754D467F9C7B}"},
        {588, "Process Done Check.Load Tube Sensor 3 Value Type",
         "{03AB1502-1391-414D-A187-139628BD8CF8}"},
        {591, "Slag Remove Axis.Slag Remove Axis Return Dock Speed",
         "{83261A40-8EBE-4E00-BC3F-E69EDB1941CD}"},
        {592, "Basic Load Tube.Before Y Axis Move Delay", "{30177531-A4E1-46EA-81D4-96C7E87D9A6F}"},
        {600, "Advanced Load Tube.Load Tube Y Axis Final Position",
         "{81279CF9-499E-4421-A302-EC8BD38A49A5}"},
        {601, "Seek Weld Seam.Enable Seek Weld Seam", "{809A018D-B61C-406A-A36D-E59B2C2D07BF}"},
        {602, "Seek Weld Seam.Axis ID", "{B21B70F6-ECB8-477A-B907-7DDC10756692}"},
        {609, "Seek Weld Seam.Time Process Mode", "{68393BEB-E302-40CF-B5A1-07E8029B99E4}"},
        {610, "DI.Weld Seam Check DI Port", "{0FAFBEDE-D478-43FF-880F-90511EF69BD6}"},
        {617, "Seek Error DO.Seek Error DO Auto Close After Delay",
         "{A5002473-0CBB-48DE-A265-D134FAC1C5F3}"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HardParaTable[c.row].keyText, QString::fromUtf8(c.key)) << c.row;
        EXPECT_EQ(HardParaTable[c.row].guid, QString::fromLatin1(c.guid)) << c.row;
    }
}

// The GUID is the name a value has in the settings file, so two rows with one GUID would read and
// write the same entry. The test wants braces around upper-case hexadecimal digits in groups of 8,
// 4, 4, 4 and 12, and no GUID shared within this table or with the four other tables.
TEST(HardParaTable, GuidsAreWellFormedAndOwnedByOneRowOfAllTables)
{
    const QRegularExpression form(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    QSet<QString> others;
    for (const CParaDataInfo &info : ManualParaTable)
        others.insert(info.guid);
    for (const CParaDataInfo &info : LayerParaTable)
        others.insert(info.guid);
    for (const CParaDataInfo &info : CustomPLCParaTable)
        others.insert(info.guid);
    for (const CParaDataInfo &info : PLCParaTable)
        others.insert(info.guid);
    QSet<QString> seen;
    for (int row = 0; row < HardParaCount; ++row) {
        const QString &guid = HardParaTable[row].guid;
        EXPECT_TRUE(form.match(guid).hasMatch()) << row;
        // The lookup comes before the insertion at the end of the loop; the other way round each
        // row would find itself.
        EXPECT_FALSE(seen.contains(guid)) << row;
        EXPECT_FALSE(others.contains(guid)) << row;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), HardParaCount);
}

// Only the keys the catalogue names repeat.
TEST(HardParaTable, RepeatedKeys)
{
    QMap<QString, QList<int>> rowsOfKey;
    for (int row = 0; row < HardParaCount; ++row)
        rowsOfKey[HardParaTable[row].keyText] << row;
    QMap<QString, QList<int>> repeated;
    for (auto it = rowsOfKey.cbegin(); it != rowsOfKey.cend(); ++it) {
        if (it.value().size() > 1)
            repeated.insert(it.key(), it.value());
    }
    QMap<QString, QList<int>> expected;
    // "Y2 Axis" occurs twice, at rows 65 to 83 and 215 to 228. The second group repeats the first
    // fourteen rows, so each partner lies 215 - 65 = 150 rows on: 65 pairs with 215 and 78 with
    // 228. Rows 79 to 83, the axis switch rows, have no partner. The keys are read from the table
    // here, so what is checked is that both rows agree.
    for (int row = 65; row <= 78; ++row)
        expected.insert(HardParaTable[row].keyText, {row, row + 150});
    // Column titles are short and recur from table to table: 619, 622 and 626 belong to the tables
    // at rows 334, 335 and 336, and 628 and 635 to those at 319 and 320.
    expected.insert(QStringLiteral("DI Port"), {619, 622, 626});
    expected.insert(QStringLiteral("DO Port"), {628, 635});
    expected.insert(QStringLiteral("DO Logic"), {629, 636});
    EXPECT_EQ(repeated, expected);
    EXPECT_TRUE(HardParaTable[65].keyText.startsWith(QStringLiteral("Y2 Axis.")));
    // One key ends with a blank; without it the key names no row.
    EXPECT_EQ(rowsOfKey.value(
                  QStringLiteral("Auto Feed Tube.Return Rotate Center B Axis Deviation Angle ")),
              QList<int>{473});
    EXPECT_FALSE(rowsOfKey.contains(
        QStringLiteral("Auto Feed Tube.Return Rotate Center B Axis Deviation Angle")));
}

// Each list serves exactly the rows named for it, with its full range.
TEST(HardParaTable, OptionListsServeTheirRows)
{
    // The row counts of these twenty lists add up to 301 of the 320 option rows. The others use a
    // list that is not named here, as row 1 does, or have none, as row 253.
    const struct
    {
        const QString *list;
        int length;
        int rows;
    } lists[] = {
        {IoPortNames, 29, 110},     {OutputLogicNames, 2, 48},    {InputTypeNames, 2, 37},
        {AxisTypeNames, 2, 13},     {SwitchTypeNames, 2, 28},     {AxisIndexNames, 4, 12},
        {DirectionNames, 2, 14},    {GoOriginSignalNames, 3, 14}, {SensorCheckNames, 3, 6},
        {MappingPortNames, 9, 5},   {DaIndexNames, 3, 4},         {DaRangeNames, 3, 2},
        {ManualButtonTexts, 18, 1}, {WarningKindNames, 3, 1},     {IndicatorLampNames, 4, 1},
        {EdgeNames, 2, 1},          {OffloadModeNames, 3, 1},     {SeekAxisNames, 4, 1},
        {TimeoutModeNames, 2, 1},   {ExtendCardModelNames, 1, 1},
    };
    for (const auto &l : lists) {
        int rows = 0;
        for (const CParaDataInfo &info : HardParaTable) {
            if (info.optionList != l.list)
                continue;
            ++rows;
            SCOPED_TRACE(ToText(info.keyText));
            EXPECT_EQ(info.typeCode, ParaTypeOption);
            EXPECT_EQ(info.optionCount, l.length);
            EXPECT_EQ(info.minValue, 0.0);
            // The index runs from 0, so the maximum is the length less one: 28 for the 29 port
            // names. A list that grows has to take the maximum of its rows along, or its new last
            // entry would lie outside the range.
            EXPECT_EQ(info.maxValue, l.length - 1.0);
            EXPECT_EQ(info.unitCode, UnitNone);
        }
        // Without this count a row that lost its list would just be skipped above. The first entry
        // of the list serves as its name in the message.
        EXPECT_EQ(rows, l.rows) << ToText(l.list[0]);
    }
}

// Names tell the pattern: "... DO Logic" is an output logic, "... DI Type" an
// input type, "... DO Port", "... DI Port" and "... Warn DI" a port.
TEST(HardParaTable, NamesFollowTheirPatterns)
{
    // Works from the key text to the columns and, for output logics and input types, back again: a
    // name with the ending must have the pattern, and a name without it must not use the list.
    // Ports are checked in the first direction only.
    for (int row = 0; row < HardParaCount; ++row) {
        const CParaDataInfo &info = HardParaTable[row];
        const QString name = Name(info);
        SCOPED_TRACE(ToText(info.keyText));
        // The first column definitions start empty; their tables fill the cells.
        const char *columnDefault = row >= 618 && row <= 623 ? "" : nullptr;
        // Enable outputs of axes keep a logic of their own.
        const bool axisLogic = Section(info).endsWith(QStringLiteral(" Switch")) &&
                               info.defaultText == QStringLiteral("1");
        // An axis switch row whose default is "1" is held to "1"; otherwise columnDefault applies,
        // which is null outside rows 618 to 623 and lets the pattern's "0" stand. Which axis
        // switch rows have "1" is settled by AxisGroupsBindTheirSlotKindByKind, not here.
        if (name.endsWith(QStringLiteral("DO Logic")))
            ExpectPattern(info, OutputLogicPattern, axisLogic ? "1" : columnDefault);
        else
            EXPECT_NE(info.optionList, OutputLogicNames);
        if (name.endsWith(QStringLiteral("DI Type")))
            ExpectPattern(info, InputTypePattern, columnDefault);
        else
            EXPECT_NE(info.optionList, InputTypeNames);
        const bool portName = name.endsWith(QStringLiteral("DO Port")) ||
                              name.endsWith(QStringLiteral("DI Port")) ||
                              name.endsWith(QStringLiteral("Warn DI"));
        // The axis mapping rows 245 to 249 end in "DI Port" too, but they choose from
        // MappingPortNames with 0 to 8, so the port pattern would not fit them.
        if (portName && Section(info) != QStringLiteral("Axis Mapping"))
            ExpectPattern(info, PortPattern, columnDefault);
        // The type has to be asked for, because switches such as "Clamp DO Auto Close After Delay"
        // end in the same word and have neither a unit nor this range. "Curve Follow Delay Time",
        // whose minimum is negative, has another ending and stays out.
        if (info.typeCode == ParaTypeInt && name.endsWith(QStringLiteral("Delay"))) {
            // The gas warning delay alone counts microseconds.
            if (info.keyText == QStringLiteral("Other.Gas Warn Detection Delay"))
                EXPECT_EQ(info.unitCode, UnitMicrosecond);
            else
                EXPECT_EQ(info.unitCode, UnitMillisecond);
            EXPECT_EQ(info.minValue, 0.0);
            EXPECT_EQ(info.maxValue, 100000000.0);
        }
    }
}

// Recognises two patterns by one telling limit each and checks the remaining columns of the rows
// found. A row whose telling limit changes is no longer recognised, which is why the numbers found
// are compared at the end.
TEST(HardParaTable, PositionAndSpeedPatterns)
{
    int positions = 0, speeds = 0;
    for (int row = 0; row < HardParaCount; ++row) {
        const CParaDataInfo &info = HardParaTable[row];
        if (info.typeCode != ParaTypeDouble)
            continue;
        SCOPED_TRACE(ToText(info.keyText));
        // The minimum of -10000000 marks a position that may lie on either side of zero. Rows with
        // a minimum of 0 and the same maximum, such as the short tail lengths or the holder
        // positions, are not counted.
        if (info.minValue == -10000000.0) {
            ++positions;
            EXPECT_EQ(info.maxValue, 10000000.0);
            EXPECT_EQ(info.unitCode, UnitMm);
            EXPECT_TRUE(row >= 462 && row <= 600) << row;
        }
        if (info.maxValue == 100000.0) {
            ++speeds;
            EXPECT_EQ(info.minValue, 0.0);
            EXPECT_EQ(info.unitCode, UnitMmPerS);
            EXPECT_EQ(info.defaultText, QStringLiteral("100"));
            EXPECT_TRUE(Name(info).endsWith(QStringLiteral("Speed")));
        }
    }
    EXPECT_EQ(positions, 19);
    EXPECT_EQ(speeds, 4);
    // Move-back distances are shorter than the position pattern.
    for (int row : {576, 582}) {
        EXPECT_TRUE(Name(HardParaTable[row]).startsWith(QStringLiteral("Aftern ")));
        EXPECT_EQ(HardParaTable[row].minValue, -10000.0);
        EXPECT_EQ(HardParaTable[row].maxValue, 10000.0);
    }
}

namespace {

// The kinds of row an axis group can have, in the order in which the rows follow each other;
// KindsOf drops kinds but never reorders them. The texts are the names in the keys and the lookup
// keys of AxisField at once, so a changed text must be changed in both places. The first fourteen
// make up a full linear axis, the last five its switch.
const char *const AxisKinds[] = {"Pulse Equivalent",
                                 "Max Length",
                                 "Axis Index",
                                 "Axis Type",
                                 "Double Driver",
                                 "Encoder Reversed",
                                 "Limit Type",
                                 "Home Type",
                                 "Go Origin Sample Signal",
                                 "Go Origin Direction",
                                 "Go Origin Offset",
                                 "Go Origin Use Z Signal",
                                 "Go Origin Fast Speed",
                                 "Go Origin Slow Speed",
                                 "Enable Axis Low Bit DO Port",
                                 "Enable Axis Low Bit DO Logic",
                                 "Enable Axis High Bit DO Port",
                                 "Enable Axis High Bit DO Logic",
                                 "Enable Axis Check DI Port"};

// The field of an axis record that a row kind binds.
const void *AxisField(const CAxisPara &p_axis, const QString &p_kind, bool p_rotary)
{
    // Pairs each kind with the address of a field. The pulse equivalent is the one kind that
    // depends on the axis: a rotary axis binds the number pulsesPerUnit, a linear one the text
    // pulseEquivalentText. These two differ in type, so the cast gives both branches of the
    // conditional a common pointer type.
    const std::map<QString, const void *> fields = {
        {"Pulse Equivalent",
         p_rotary ? static_cast<const void *>(&p_axis.pulsesPerUnit) : &p_axis.pulseEquivalentText},
        {"Max Length", &p_axis.maxLength},
        {"Axis Index", &p_axis.axisIndex},
        {"Axis Type", &p_axis.axisType},
        {"Double Driver", &p_axis.doubleDriver},
        {"Encoder Reversed", &p_axis.encoderReversed},
        {"Limit Type", &p_axis.limitType},
        {"Home Type", &p_axis.homeType},
        {"Go Origin Sample Signal", &p_axis.goOriginSampleSignal},
        {"Go Origin Direction", &p_axis.goOriginDirection},
        {"Go Origin Offset", &p_axis.goOriginOffset},
        {"Go Origin Use Z Signal", &p_axis.goOriginUseZSignal},
        {"Go Origin Fast Speed", &p_axis.goOriginFastSpeed},
        {"Go Origin Slow Speed", &p_axis.goOriginSlowSpeed},
        {"Enable Axis Low Bit DO Port", &p_axis.enableLowBitOutput.port},
        {"Enable Axis Low Bit DO Logic", &p_axis.enableLowBitOutput.logic},
        {"Enable Axis High Bit DO Port", &p_axis.enableHighBitOutput.port},
        {"Enable Axis High Bit DO Logic", &p_axis.enableHighBitOutput.logic},
        {"Enable Axis Check DI Port", &p_axis.enableCheckInput.port}};
    // at throws for a kind without an entry, so a kind added to AxisKinds and forgotten here fails
    // the test instead of comparing with null.
    return fields.at(p_kind);
}

// Which of the nineteen kinds a group has, and so how many rows: Full has 14, FullSwitch 19,
// NoLength 13, NoLengthSwitch 18 and Extension 11. KindsOf turns the value into the list of names.
enum AxisGroupKinds { Full, FullSwitch, NoLength, NoLengthSwitch, Extension };

// One axis group of the table: where its rows are, which record they bind and the defaults that
// differ between groups. What is the same for linear or for rotary axes is not stored; the test
// derives it from the flag rotary.
struct AxisGroup
{
    const char *section;
    // First and last row are both included, so the number of rows is last - first + 1.
    int first;
    int last;
    int slot;
    AxisGroupKinds kinds;
    bool rotary;
    // This and the texts after it are defaults; an empty one belongs to a kind the group does not
    // have, and is then never compared.
    const char *maxLength;
    const char *axisIndex;
    const char *axisType;
    const char *lowLogic;
    const char *highLogic;
    // The mode bit that each row of the group carries in its flags, 0 for the groups without one.
    int modeBit;
};

// Thirteen groups that follow each other without a gap from row 32 to row 228. The first seven
// have no mode bit, the last six have one. Two groups are named "Y2 Axis": rows 65 to 83 bind
// AxisSlotY2, rows 215 to 228 bind AxisSlotB2ZV, so a group is identified by its rows and not by
// its section.
const AxisGroup AxisGroups[] = {
    {"X Axis", 32, 45, AxisSlotX, Full, false, "1234.0", "0", "0", "", "", 0},
    {"Y1 Axis", 46, 64, AxisSlotY1, FullSwitch, false, "10000.0", "3", "0", "0", "1", 0},
    {"Y2 Axis", 65, 83, AxisSlotY2, FullSwitch, false, "10000.0", "1", "0", "1", "0", 0},
    {"Y3 Axis", 84, 102, AxisSlotY3, FullSwitch, false, "10000.0", "1", "0", "0", "0", 0},
    {"B1 Axis", 103, 120, AxisSlotB1, NoLengthSwitch, true, "", "1", "0", "0", "1", 0},
    {"B2 Axis", 121, 133, AxisSlotB2ZV, NoLength, true, "", "2", "0", "", "", 0},
    {"B3 Axis", 134, 151, AxisSlotB3, NoLengthSwitch, true, "", "2", "0", "0", "0", 0},
    {"V Axis", 152, 165, AxisSlotB2ZV, Full, false, "1234.0", "2", "0", "", "", 16384},
    {"Z Axis", 166, 179, AxisSlotB2ZV, Full, false, "10000.0", "1", "0", "", "", 32768},
    {"B Axis", 180, 192, AxisSlotB1, NoLength, true, "", "2", "0", "", "", 32768},
    {"Ext U Axis", 193, 203, AxisSlotExtU, Extension, false, "1234.0", "", "0", "", "", 65536},
    {"Ext V Axis", 204, 214, AxisSlotExtV, Extension, false, "1234.0", "", "0", "", "", 65536},
    {"Y2 Axis", 215, 228, AxisSlotB2ZV, Full, false, "10000.0", "1", "1", "", "", 65536},
};

// Filters AxisKinds down to the kinds of one group and keeps their order, so that entry i belongs
// to row first + i. For "Ext U Axis" the five switch kinds and three more fall away, which leaves
// 19 - 5 - 3 = 11 names for rows 193 to 203.
QStringList KindsOf(const AxisGroup &p_group)
{
    const bool hasSwitch = p_group.kinds == FullSwitch || p_group.kinds == NoLengthSwitch;
    const bool hasLength = p_group.kinds != NoLength && p_group.kinds != NoLengthSwitch;
    const QSet<QString> notOnExtensions = {"Axis Index", "Double Driver", "Encoder Reversed"};
    QStringList kinds;
    for (const char *kind : AxisKinds) {
        const QString name = QString::fromLatin1(kind);
        if (name == QStringLiteral("Max Length") && !hasLength)
            continue;
        if (p_group.kinds == Extension && notOnExtensions.contains(name))
            continue;
        if (name.startsWith(QStringLiteral("Enable Axis")) && !hasSwitch)
            continue;
        kinds << name;
    }
    return kinds;
}

} // namespace

// Checks the 197 rows of the axis groups. For each group it builds the list of kinds, and for each
// kind it derives the key, the bound field, the flags and further columns. The bindings are
// compared as addresses, so a row that edits the right field of a wrong slot fails too.
TEST(HardParaTable, AxisGroupsBindTheirSlotKindByKind)
{
    for (const AxisGroup &group : AxisGroups) {
        SCOPED_TRACE(group.first);
        const QStringList kinds = KindsOf(group);
        // Stops the test at once, because with a wrong count rows and kinds would be paired
        // wrongly from the first difference on.
        ASSERT_EQ(group.last - group.first + 1, kinds.size());
        const CAxisPara &axis = g_hardPara.m_axes[group.slot];
        for (int i = 0; i < kinds.size(); ++i) {
            const QString &kind = kinds[i];
            const CParaDataInfo &info = HardParaTable[group.first + i];
            SCOPED_TRACE(ToText(info.keyText));
            QString section = QString::fromLatin1(group.section);
            // The kinds of an axis are spread over up to three sections. "Max Length" of the X
            // axis is "X Axis.Max Length", "Go Origin Offset" is "X Axis Go Origin.Go Origin
            // Offset", and the switch kinds come under " Switch", as in "Y1 Axis Switch.Enable
            // Axis Check DI Port".
            if (kind.startsWith(QStringLiteral("Go Origin")))
                section += QStringLiteral(" Go Origin");
            else if (kind.startsWith(QStringLiteral("Enable Axis")))
                section += QStringLiteral(" Switch");
            EXPECT_EQ(info.keyText, section + '.' + kind);
            EXPECT_EQ(info.valuePtr, AxisField(axis, kind, group.rotary));
            // The axis index carries the restart bit in each group that has it, the double driver
            // switch only in groups without a mode bit. For "V Axis" this gives 16384 + 1 = 16385
            // for the index and 16384 for the double driver; for "X Axis" both have 1.
            const bool restart = kind == QStringLiteral("Axis Index") ||
                                 (kind == QStringLiteral("Double Driver") && !group.modeBit);
            EXPECT_EQ(info.flags, group.modeBit + (restart ? 1 : 0));

            const bool linear = !group.rotary;
            if (kind == QStringLiteral("Pulse Equivalent")) {
                EXPECT_EQ(info.typeCode, linear ? ParaTypePulseEquivalent : ParaTypeFineDouble);
                EXPECT_EQ(info.defaultText, linear ? "1000.0, 1.0" : "100.0");
                EXPECT_EQ(info.unitCode, linear ? UnitNone : UnitPulsePerDegree);
                EXPECT_EQ(info.maxValue, 100000000.0);
            } else if (kind == QStringLiteral("Max Length")) {
                EXPECT_EQ(info.defaultText, QString::fromLatin1(group.maxLength));
                EXPECT_EQ(info.minValue, 1.0);
                EXPECT_EQ(info.maxValue, 1000000.0);
                EXPECT_EQ(info.unitCode, UnitMm);
            } else if (kind == QStringLiteral("Axis Index")) {
                EXPECT_EQ(info.optionList, AxisIndexNames);
                EXPECT_EQ(info.defaultText, QString::fromLatin1(group.axisIndex));
            } else if (kind == QStringLiteral("Axis Type")) {
                EXPECT_EQ(info.optionList, AxisTypeNames);
                EXPECT_EQ(info.defaultText, QString::fromLatin1(group.axisType));
            } else if (kind.endsWith(QStringLiteral(" Type"))) {
                // Limit Type and Home Type arrive here. Axis Type ends in the same word, but its
                // own list and default were dealt with one branch earlier, so that branch has to
                // stay in front.
                EXPECT_EQ(info.optionList, SwitchTypeNames);
                EXPECT_EQ(info.defaultText, QStringLiteral("0"));
            } else if (kind == QStringLiteral("Go Origin Sample Signal")) {
                EXPECT_EQ(info.optionList, GoOriginSignalNames);
                EXPECT_EQ(info.defaultText, linear ? "1" : "0");
            } else if (kind == QStringLiteral("Go Origin Direction")) {
                EXPECT_EQ(info.optionList, DirectionNames);
            } else if (kind == QStringLiteral("Go Origin Offset")) {
                EXPECT_EQ(info.defaultText, QStringLiteral("10"));
                EXPECT_EQ(info.maxValue, 1000000.0);
                EXPECT_EQ(info.unitCode, linear ? UnitMm : UnitDegree);
            } else if (kind.endsWith(QStringLiteral("Speed"))) {
                const bool fast = kind.contains(QStringLiteral("Fast"));
                EXPECT_EQ(info.typeCode, ParaTypeDouble);
                EXPECT_EQ(info.defaultText, linear ? (fast ? "50" : "10") : (fast ? "20" : "5"));
                EXPECT_EQ(info.minValue, 1.0);
                EXPECT_EQ(info.maxValue, 1000000.0);
                EXPECT_EQ(info.unitCode, linear ? UnitMmPerS : UnitDegreePerS);
            } else if (kind.endsWith(QStringLiteral("Port"))) {
                ExpectPattern(info, PortPattern);
            } else if (kind.endsWith(QStringLiteral("Logic"))) {
                // The logics of the low and the high bit have defaults that differ by group: "Y1
                // Axis" has 0 and 1, "Y2 Axis" 1 and 0.
                ExpectPattern(info, OutputLogicPattern,
                              kind.contains(QStringLiteral("Low")) ? group.lowLogic
                                                                   : group.highLogic);
            } else {
                // What is left are the three switches Double Driver, Encoder Reversed and Go
                // Origin Use Z Signal.
                ExpectPattern(info, SwitchPattern);
            }
        }
    }
}

// Rows share a live value only within the alias groups of axis slots 2 and 3.
TEST(HardParaTable, SharedValuesAreTheAxisAliasGroups)
{
    // Maps each bound address to the rows that bind it, in rising order. An address with two or
    // more rows is a shared value.
    QMap<const void *, QList<int>> rowsOfValue;
    for (int row = 0; row < HardParaCount; ++row)
        rowsOfValue[HardParaTable[row].valuePtr] << row;
    EXPECT_FALSE(rowsOfValue.contains(nullptr));
    const CAxisPara &slot2 = g_hardPara.m_axes[AxisSlotB2ZV];
    const CAxisPara &slot3 = g_hardPara.m_axes[AxisSlotB1];
    const QSet<QString> slot2Groups = {"B2 Axis", "V Axis", "Z Axis", "Y2 Axis"};
    const QSet<QString> slot3Groups = {"B1 Axis", "B Axis"};
    int shared = 0;
    for (auto it = rowsOfValue.cbegin(); it != rowsOfValue.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        ++shared;
        const bool inSlot2 = IsWithin(it.key(), &slot2, sizeof(CAxisPara));
        const bool inSlot3 = IsWithin(it.key(), &slot3, sizeof(CAxisPara));
        // Asserted, because the choice of allowed groups below takes anything outside slot 2 to be
        // in slot 3.
        ASSERT_TRUE(inSlot2 || inSlot3) << HardParaTable[it.value().first()].keyText.toStdString();
        QString name;
        for (int row : it.value()) {
            const CParaDataInfo &info = HardParaTable[row];
            QString group = Section(info);
            // Folds a section into its axis, so that "V Axis Go Origin" counts as "V Axis".
            group.remove(QStringLiteral(" Go Origin"));
            EXPECT_TRUE((inSlot2 ? slot2Groups : slot3Groups).contains(group)) << row;
            // The first "Y2 Axis" group binds a slot of its own.
            EXPECT_FALSE(row >= 65 && row <= 83) << row;
            // The first row sets the name and the later ones must repeat it, so a value is shared
            // between rows of the same kind and never, say, between an offset and a speed.
            if (name.isEmpty())
                name = Name(info);
            EXPECT_EQ(Name(info), name) << row;
        }
    }
    // Slot 2: the fourteen fields of the linear groups ("V Axis", "Z Axis",
    // the second "Y2 Axis"), all but the text pulse equivalent also bound by
    // "B2 Axis"; slot 3: the thirteen fields of "B Axis".
    EXPECT_EQ(shared, 27);
    // The index is the third row of a linear group and the second of a rotary one, which has no
    // length: 121 + 1 = 122, 152 + 2 = 154, 166 + 2 = 168 and 215 + 2 = 217.
    EXPECT_EQ(rowsOfValue.value(&slot2.axisIndex), QList<int>({122, 154, 168, 217}));
    // The pulse equivalent is where the alias splits: the three linear groups share the text,
    // while "B2 Axis" alone binds the number, which is thus not among the shared values.
    EXPECT_EQ(rowsOfValue.value(&slot2.pulseEquivalentText), QList<int>({152, 166, 215}));
    EXPECT_EQ(rowsOfValue.value(&slot2.pulsesPerUnit), QList<int>({121}));
    EXPECT_EQ(rowsOfValue.value(&slot3.goOriginOffset), QList<int>({112, 189}));
}

// Derives the mode bit a row must have from its section and compares it with the bits in its
// flags. A wrong bit would make a row take part under the wrong machine type, so each row is
// checked, including those that must have none.
TEST(HardParaTable, MachineModeBitsFollowTheirSections)
{
    int moded = 0;
    for (int row = 0; row < HardParaCount; ++row) {
        const CParaDataInfo &info = HardParaTable[row];
        QString group = Section(info);
        group.remove(QStringLiteral(" Go Origin"));
        int expected = 0;
        // The sections are compared whole, so "Y2 Axis Switch" or "Y1 Axis" match nothing here and
        // stay at 0. "Y2 Axis" needs the row numbers as well, because rows 65 to 78 belong to the
        // same axis name and have no mode bit.
        if (group == QStringLiteral("V Axis"))
            expected = ParaFlagThreeAxesAutoFeed;
        else if (group == QStringLiteral("Z Axis") || group == QStringLiteral("B Axis"))
            expected = ParaFlagOneChuckFollowerTwo;
        else if (group == QStringLiteral("Ext U Axis") || group == QStringLiteral("Ext V Axis") ||
                 (group == QStringLiteral("Y2 Axis") && row >= 215 && row <= 228))
            expected = ParaFlagSixAxes;
        else if (group == QStringLiteral("AF Axis"))
            expected = info.keyText == QStringLiteral("AF Axis.Axis Index")
                           ? ParaFlagOneChuckFollowerTwo
                       : info.keyText == QStringLiteral("AF Axis.Reverse Axis Direction")
                           ? 0
                           : ParaFlagSixAxes;
        const bool column = !info.keyText.contains('.');
        // Clears what lies below the mode bits: the 32769 of "Z Axis.Axis Index" leaves 32768 once
        // the restart bit is gone. A column definition holds a width instead of bits and counts as
        // 0.
        const int bits = column ? 0 : info.flags & ~(ParaFlagModeBitsFrom - 1);
        EXPECT_EQ(bits, expected) << row << " " << ToText(info.keyText);
        if (bits) {
            ++moded;
            // The machine type and the follower connect type are read first.
            EXPECT_GT(row, 21);
            EXPECT_GT(info.flags, ParaFlagModeBitsFrom);
        }
    }
    // 14 for "V Axis", 14 + 13 + 1 = 28 for "Z Axis", "B Axis" and the AF axis index, and 11 + 11
    // + 14 + 12 = 48 for the two extension axes, the second "Y2 Axis" and the other AF rows with a
    // bit.
    EXPECT_EQ(moded, 90);
    // This row and row 21 decide which mode applies, so they carry the restart bit alone and no
    // mode bit of their own.
    EXPECT_EQ(HardParaTable[17].flags, ParaFlagRestart);
    EXPECT_EQ(HardParaTable[21].flags, ParaFlagRestart);
}

namespace {

// One row of a family of like blocks, such as the four holders. A family lists the rows of its
// first member once; the keys of the others come from replacing the member's name.
struct FamilyRow
{
    const char *key; // of the first member
    const Pattern *pattern;
    // Passed to ExpectPattern, where null lets the pattern's default stand. The holder test puts a
    // default per holder in place of null.
    const char *defaultText;
};

const Pattern HolderPositionPattern = {ParaTypeDouble, nullptr, 0, 10000000, UnitMm, "100"};
const Pattern ChuckWaitPattern = {ParaTypeInt, nullptr, 0, 10000000, UnitMillisecond, "0"};

// Compares member p_member of a family, whose rows begin at p_first, with
// the first member's rows and their offsets within the member's block.
void ExpectFamilyMember(const std::vector<FamilyRow> &p_rows, int p_first, const void *p_block,
                        const QString &p_from, const QString &p_to, int p_firstOfFirst,
                        const void *p_firstBlock, size_t p_size)
{
    // Defaults are not compared here, because members may differ in them; the callers check them
    // with ExpectPattern. For the first member the row and its model are the same row, so there
    // the key, level, flags and block checks do the work.
    for (int i = 0; i < int(p_rows.size()); ++i) {
        const CParaDataInfo &info = HardParaTable[p_first + i];
        const CParaDataInfo &model = HardParaTable[p_firstOfFirst + i];
        SCOPED_TRACE(p_first + i);
        // The replacement turns "Holder 1 Lift Up.Lift Up DO Port" into "Holder 2 Lift Up.Lift Up
        // DO Port" for the second holder.
        EXPECT_EQ(info.keyText, QString::fromLatin1(p_rows[i].key).replace(p_from, p_to));
        EXPECT_EQ(info.typeCode, model.typeCode);
        EXPECT_EQ(info.optionList, model.optionList);
        EXPECT_EQ(info.minValue, model.minValue);
        EXPECT_EQ(info.maxValue, model.maxValue);
        EXPECT_EQ(info.unitCode, model.unitCode);
        EXPECT_EQ(info.accessLevel, 1);
        EXPECT_EQ(info.flags, 0);
        // Asserted before the offsets are taken, since an address in another record has no useful
        // offset in this one. A failure leaves this function, and the caller goes on with the next
        // member.
        ASSERT_TRUE(IsWithin(info.valuePtr, p_block, p_size));
        // Equal offsets mean that both rows bind the same field, each in its own member's record.
        EXPECT_EQ(OffsetIn(info.valuePtr, p_block), OffsetIn(model.valuePtr, p_firstBlock));
    }
}

} // namespace

TEST(HardParaTable, HolderFamily)
{
    // The eighteen rows of a holder in table order; the index here is the offset from the holder's
    // first row. The order is not by section: the install position stands at offset 11, between
    // the lay down rows and the delays.
    const std::vector<FamilyRow> rows = {
        {"Holder 1.Auto Down Position", &HolderPositionPattern, nullptr},
        {"Holder 1.Warning Position(Greater Than Auto Down Position)", &HolderPositionPattern,
         nullptr},
        {"Holder 1.Auto Up Position(Less Than Auto Down Position)", &HolderPositionPattern, "100"},
        {"Holder 1 Lift Up.Lift Up DO Port", &PortPattern, "0"},
        {"Holder 1 Lift Up.Lift Up DO Logic", &OutputLogicPattern, "0"},
        {"Holder 1 Lift Up.Lift Up Done DI Port", &PortPattern, "0"},
        {"Holder 1 Lift Up.Lift Up Done DI Type", &InputTypePattern, "0"},
        {"Holder 1 Lay Down.Lay Down DO Port", &PortPattern, "0"},
        {"Holder 1 Lay Down.Lay Down DO Logic", &OutputLogicPattern, "0"},
        {"Holder 1 Lay Down.Lay Down Done DI Port", &PortPattern, "0"},
        {"Holder 1 Lay Down.Lay Down Done DI Type", &InputTypePattern, "0"},
        {"Holder 1.Install Position", &HolderPositionPattern, nullptr},
        {"Holder 1 Lift Up.Lift Up Delay", &DelayPattern, "0"},
        {"Holder 1 Lift Up.Lift Up DO Auto Close After Delay", &SwitchPattern, "0"},
        {"Holder 1 Lift Up.Lift Up DO Auto Close After Done", &SwitchPattern, "0"},
        {"Holder 1 Lay Down.Lay Down Delay", &DelayPattern, "0"},
        {"Holder 1 Lay Down.Lay Down DO Auto Close After Delay", &SwitchPattern, "0"},
        {"Holder 1 Lay Down.Lay Down DO Auto Close After Done", &SwitchPattern, "0"},
    };
    // Defaults of offsets 0, 1 and 11 per holder.
    const char *const positions[HolderCount][3] = {{"1000", "1900", "2000"},
                                                   {"2000", "2900", "3000"},
                                                   {"4000", "4900", "5000"},
                                                   {"6000", "6900", "7000"}};
    // With four holders the blocks start at 337, 355, 373 and 391, and the row after them is 337 +
    // 4 * 18 = 409, the main valve checked at the end.
    for (int n = 0; n < HolderCount; ++n) {
        const int first = 337 + 18 * n;
        SCOPED_TRACE(n);
        for (int i = 0; i < int(rows.size()); ++i) {
            // Offsets 0, 1 and 11 have null in the list above and take the holder's own texts: for
            // holder 3 these are 4000, 4900 and 5000. In each holder the warning position lies 900
            // and the install position 1000 beyond the auto down position.
            const char *byHolder = i == 0    ? positions[n][0]
                                   : i == 1  ? positions[n][1]
                                   : i == 11 ? positions[n][2]
                                             : rows[i].defaultText;
            ExpectPattern(HardParaTable[first + i], *rows[i].pattern, byHolder);
        }
        ExpectFamilyMember(rows, first, &g_hardPara.m_holders[n], QStringLiteral("Holder 1"),
                           QStringLiteral("Holder %1").arg(n + 1), 337, &g_hardPara.m_holders[0],
                           sizeof(CHolderPara));
    }
    EXPECT_EQ(HardParaTable[409].keyText, QStringLiteral("Advanced.Holder Main Valve DO Port"));
    EXPECT_EQ(HardParaTable[409].flags, ParaFlagRestart);
}

TEST(HardParaTable, ChuckAndClutchFamilies)
{
    // A chuck has sixteen rows, eight for clamping and eight for loosening; a clutch has fourteen,
    // because it lacks the last row of each action, the wait after it. Both lists are filled from
    // the same texts.
    std::vector<FamilyRow> chuckRows;
    std::vector<FamilyRow> clutchRows;
    // FamilyRow keeps bare character pointers, so the texts have to stay in place as long as the
    // two vectors are used. The static arrays are not changed after they are built, which keeps
    // the constData pointers valid.
    static const QByteArray keys[2][8] = {
        {"Main Chuck Clamp.Clamp DO Port", "Main Chuck Clamp.Clamp DO Logic",
         "Main Chuck Clamp.Clamp Delay", "Main Chuck Clamp.Clamp DO Auto Close After Delay",
         "Main Chuck Clamp.Clamp DO Auto Close After Done", "Main Chuck Clamp.Clamp Done DI Port",
         "Main Chuck Clamp.Clamp Done DI Type", "Main Chuck Clamp.Delay After Clamp Chuck"},
        {"Main Chuck Loose.Loose DO Port", "Main Chuck Loose.Loose DO Logic",
         "Main Chuck Loose.Loose Delay", "Main Chuck Loose.Loose DO Auto Close After Delay",
         "Main Chuck Loose.Loose DO Auto Close After Done", "Main Chuck Loose.Loose Done DI Port",
         "Main Chuck Loose.Loose Done DI Type", "Main Chuck Loose.Delay After Loose Chuck"}};
    const Pattern *const patterns[8] = {&PortPattern,      &OutputLogicPattern, &DelayPattern,
                                        &SwitchPattern,    &SwitchPattern,      &PortPattern,
                                        &InputTypePattern, &ChuckWaitPattern};
    // The 200 belongs to the delay and replaces the 0 of DelayPattern.
    const char *const defaults[8] = {"0", "0", "200", "0", "0", "0", "0", "0"};
    for (const auto &action : keys) {
        for (int i = 0; i < 8; ++i) {
            chuckRows.push_back({action[i].constData(), patterns[i], defaults[i]});
            // i = 7 is the wait after the action, so the loose rows of a clutch start at offset 7
            // while those of a chuck start at offset 8.
            if (i < 7)
                clutchRows.push_back({action[i].constData(), patterns[i], defaults[i]});
        }
    }
    const struct
    {
        // The chucks lie 16 rows apart. The flip clutch starts at 516 and not at 498 + 14 = 512,
        // because rows 512 to 515 belong to neither clutch.
        int first;
        int slot;
        const char *name;
    } members[] = {{414, ChuckMain, "Main Chuck"},
                   {430, ChuckMiddle, "Middle Chuck"},
                   {446, ChuckTail, "Tail Chuck"},
                   {498, ChuckAuxClutch, "Auxiliary Clutch"},
                   {516, ChuckFlipClutch, "Tube Flip Clutch"}};
    for (const auto &m : members) {
        SCOPED_TRACE(m.name);
        // Relies on the slot numbers of the clutches coming after those of the chucks; a new chuck
        // slot added behind them would be taken for a clutch.
        const bool clutch = m.slot >= ChuckAuxClutch;
        const std::vector<FamilyRow> &rows = clutch ? clutchRows : chuckRows;
        for (int i = 0; i < int(rows.size()); ++i)
            ExpectPattern(HardParaTable[m.first + i], *rows[i].pattern, rows[i].defaultText);
        // Chucks are measured against the main chuck at row 414, clutches against the auxiliary
        // clutch at row 498, since equal row offsets do not mean equal fields between lists of
        // different length. The texts all begin with "Main Chuck", so that is the name to be
        // replaced for a clutch as well.
        ExpectFamilyMember(
            rows, m.first, &g_hardPara.m_chucks[m.slot], QStringLiteral("Main Chuck"),
            QString::fromLatin1(m.name), clutch ? 498 : 414,
            &g_hardPara.m_chucks[clutch ? ChuckAuxClutch : ChuckMain], sizeof(CChuckPara));
    }
    // The clutches keep the chucks' layout; they have no wait after an action.
    for (int i = 0; i < 7; ++i) {
        // Ties the two models together, as the calls above never compare a clutch with a chuck.
        // The first seven rows, the clamp action, have the same index in both lists; after them
        // the chuck has its extra row, so row 505 of the clutch would face row 421 of the chuck,
        // which is the wait and not an output port.
        EXPECT_EQ(OffsetIn(HardParaTable[498 + i].valuePtr, &g_hardPara.m_chucks[ChuckAuxClutch]),
                  OffsetIn(HardParaTable[414 + i].valuePtr, &g_hardPara.m_chucks[ChuckMain]));
    }
}

// A table row names its columns in its own key: after the point stand the GUIDs of the column
// definitions, joined by slashes. The test follows them to the rows and compares their widths. For
// row 336 the two GUIDs are those of rows 625 and 626, with widths 420 and 300.
TEST(HardParaTable, IOTableColumnsAndTheirWidths)
{
    const struct
    {
        int tableRow;
        QList<int> columns;
        QList<int> widths;
    } tables[] = {{319, {627, 628, 629, 630, 631, 632, 633}, {110, 110, 110, 100, 100, 100, 100}},
                  {320, {634, 635, 636, 637}, {200, 200, 200, 130}},
                  {334, {618, 619, 620}, {320, 200, 200}},
                  {335, {621, 622, 623}, {320, 200, 200}},
                  {336, {625, 626}, {420, 300}}};
    for (const auto &table : tables) {
        const CParaDataInfo &info = HardParaTable[table.tableRow];
        // Name takes the text after the first point, and a GUID has neither a point nor a slash,
        // so splitting at the slash gives one GUID per column.
        const QStringList guids = Name(info).split('/');
        // Asserted, since the loop indexes both lists by the number of GUIDs.
        ASSERT_EQ(guids.size(), table.columns.size()) << table.tableRow;
        for (int i = 0; i < guids.size(); ++i) {
            EXPECT_EQ(HardParaTable[table.columns[i]].guid, guids[i]);
            EXPECT_EQ(HardParaTable[table.columns[i]].flags, table.widths[i]);
        }
    }
    // The column rows edit the first entry of their table's rows.
    EXPECT_EQ(HardParaTable[627].valuePtr, &g_hardPara.m_indicatorRows[0].type);
    EXPECT_EQ(HardParaTable[637].valuePtr, &g_hardPara.m_customDORows[0].selfLock);
    EXPECT_EQ(HardParaTable[620].valuePtr, &g_hardPara.m_customActionRows[0].logic);
    EXPECT_EQ(HardParaTable[623].valuePtr, &g_hardPara.m_customWarningRows[0].type);
    EXPECT_EQ(HardParaTable[626].valuePtr, &g_hardPara.m_customInfoRows[0].port);
}

// Gas warning inputs take the slots of their warnings; the first three
// warnings have no row.
TEST(HardParaTable, GasWarningInputsFollowTheWarningNames)
{
    // Each warning from 3 on has two rows, the port and then the type: warning 3 is at 300 and
    // 301, warning 4 at 302 and 303. The rows follow from the number of the warning, so a new
    // warning has to bring its pair of rows at the matching place.
    for (int warning = 3; warning < InputWarningCount; ++warning) {
        const CParaDataInfo &port = HardParaTable[300 + 2 * (warning - 3)];
        const CParaDataInfo &type = HardParaTable[301 + 2 * (warning - 3)];
        SCOPED_TRACE(warning);
        // Row 300 is "Total.Gas Warn DI", so its name "Gas Warn DI" makes warning 3 "Gas Warn".
        // The section is not compared.
        EXPECT_EQ(Name(port), InputWarningNames[warning] + QStringLiteral(" DI"));
        EXPECT_EQ(port.valuePtr, &g_hardPara.m_inputWarnings[warning].port);
        // The row called a type binds the member logic of the same record as the port.
        EXPECT_EQ(type.valuePtr, &g_hardPara.m_inputWarnings[warning].logic);
        EXPECT_EQ(port.flags, ParaFlagRestart);
        EXPECT_EQ(type.flags, ParaFlagRestart);
    }
}
