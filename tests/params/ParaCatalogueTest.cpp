/*
 * Checks the static parameter tables, first by rules that hold for each defined row and then by
 * pinning chosen rows to exact values. The general rules run through ForEachDefinedRow, which
 * walks the list from AllTables and hands table, row index and row to a lambda. The pinned tests
 * index the tables directly, so a row's position is part of what they check, and inserting a row
 * in the middle of a table shifts them. Live blocks serve as expected addresses and are not
 * written here, so the tests need no order. The last tests cover the machine mode rule, option
 * texts beyond their list and the build stamp.
 */
#include "params/ParaCatalogue.h"
#include "params/ParaOptionLists.h"
#include "params/ParaVocabulary.h"

#include <QRegularExpression>
#include <QSet>

#include <QDateTime>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <vector>

namespace {

// Pairs a table with the group text its rows must carry. The rows pointer refers to the
// catalogue's own array, which lets tests tell tables apart by comparing it with ManualParaTable
// and the like.
struct Table
{
    const char *group;
    const CParaDataInfo *rows;
    int count;
};

// The list is built once, on the first call, and handed out by reference. A table left out here
// escapes the checks that walk the whole catalogue.
const std::vector<Table> &AllTables()
{
    static const std::vector<Table> tables = {{"Manual", ManualParaTable, ManualParaCount},
                                              {"Layer", LayerParaTable, LayerParaCount},
                                              {"CustomPLC", CustomPLCParaTable, CustomPLCParaCount},
                                              {"Hard", HardParaTable, HardParaCount},
                                              {"PLC", PLCParaTable, PLCParaCount}};
    return tables;
}

// Rows of the two big tables are added over time; a row without a GUID is
// one that is not written yet.
template <typename Check> void ForEachDefinedRow(Check p_check)
{
    for (const Table &table : AllTables()) {
        for (int i = 0; i < table.count; ++i) {
            // Skipped rows still count: p_check receives the real index in the table, so row
            // numbers in failure messages and in conditions such as row == 333 stay correct after
            // a gap.
            if (!table.rows[i].guid.isEmpty())
                p_check(table, i, table.rows[i]);
        }
    }
}

// These three type codes store an index into a list of names. Rows of other types must have no
// list and an option count of 0, which OptionCountsMatchTheirLists relies on.
bool IsChoice(const CParaDataInfo &p_info)
{
    return p_info.typeCode == ParaTypeOption || p_info.typeCode == ParaTypeRadio ||
           p_info.typeCode == ParaTypeSelector;
}

// The range is half open: the first byte of the block is inside, the address just behind it is
// not. Only the start of the value is tested, not whether its whole size fits.
bool IsInsideBlock(const void *p_pointer, const void *p_block, size_t p_size)
{
    const char *pointer = static_cast<const char *>(p_pointer);
    const char *block = static_cast<const char *>(p_block);
    return pointer >= block && pointer < block + p_size;
}

} // namespace

TEST(ParaCatalogue, TablesHaveTheirSizesAndGroups)
{
    // Literal sizes make a change of table length a deliberate one, since the tests below depend
    // on fixed row numbers.
    EXPECT_EQ(ManualParaCount, 410);
    EXPECT_EQ(LayerParaCount, 67);
    EXPECT_EQ(CustomPLCParaCount, 2);
    EXPECT_EQ(HardParaCount, 638);
    EXPECT_EQ(PLCParaCount, 5);
    ForEachDefinedRow([](const Table &table, int row, const CParaDataInfo &info) {
        EXPECT_EQ(info.groupText, QString::fromLatin1(table.group)) << row;
        EXPECT_TRUE(info.extraText.isEmpty()) << table.group << " row " << row;
    });
    // The small tables are complete.
    for (const Table &table : AllTables()) {
        // The layer table is the largest complete one. With 67 as the limit, the tables of 67, 2
        // and 5 rows are checked for gaps, while those of 410 and 638 rows may have some.
        if (table.count > LayerParaCount)
            continue;
        for (int i = 0; i < table.count; ++i)
            EXPECT_FALSE(table.rows[i].guid.isEmpty()) << table.group << " row " << i;
    }
}

// GetParaIndex takes a GUID without a table, so a GUID must be unique over the whole catalogue and
// not just within its table. One set therefore collects the GUIDs of all tables.
TEST(ParaCatalogue, GuidsAreWellFormedAndDistinctAcrossTables)
{
    // The form demands braces and upper-case hex digits; a GUID typed in lower case fails.
    const QRegularExpression form(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    QSet<QString> seen;
    ForEachDefinedRow([&](const Table &table, int row, const CParaDataInfo &info) {
        EXPECT_TRUE(form.match(info.guid).hasMatch()) << table.group << " row " << row;
        EXPECT_FALSE(seen.contains(info.guid))
            << table.group << " row " << row << " repeats " << info.guid.toStdString();
        seen.insert(info.guid);
    });
    // The three complete tables give 67 + 2 + 5 = 74 GUIDs. A larger set proves that the walk also
    // reached defined rows of the manual or hard table.
    EXPECT_GT(seen.size(), LayerParaCount + CustomPLCParaCount + PLCParaCount);
}

// Ties three numbers of a choice row together: the maximum is the last valid index, so a list of
// three names has optionCount 3 and maxValue 2. Adding a name to a list means changing the rows
// that use it.
TEST(ParaCatalogue, OptionCountsMatchTheirLists)
{
    ForEachDefinedRow([](const Table &table, int row, const CParaDataInfo &info) {
        SCOPED_TRACE(std::string(table.group) + " row " + std::to_string(row));
        if (!IsChoice(info)) {
            EXPECT_EQ(info.optionList, nullptr);
            EXPECT_EQ(info.optionCount, 0);
            return;
        }
        // The value is an index counted from 0, so a choice row starts its range there.
        EXPECT_EQ(info.minValue, 0.0);
        if (info.optionList) {
            EXPECT_EQ(info.maxValue, info.optionCount - 1);
            EXPECT_GE(info.optionListSize, 1);
        } else {
            // The custom PLC group choices (maximum -1) and the free-text
            // description columns (maximum 0).
            EXPECT_EQ(info.optionCount, 0);
            EXPECT_LE(info.maxValue, 0.0);
        }
        // Only "Holder Type" offers more choices than its list names.
        if (!(table.rows == ManualParaTable && row == 333)) {
            // Rows without a list get here too, so their optionListSize has to be 0 like their
            // count.
            EXPECT_EQ(info.optionCount, info.optionListSize);
        }
    });
}

TEST(ParaCatalogue, DefaultsLieWithinTheirRanges)
{
    // These rows run from a minimum to a maximum of -1, which leaves no room for a default. They
    // are known by GUID, so the lambda needs no table and row numbers, and they must still show
    // the -1.
    const QSet<QString> emptyRange = {ManualParaTable[66].guid, ManualParaTable[67].guid,
                                      HardParaTable[253].guid, HardParaTable[254].guid};
    ForEachDefinedRow([&](const Table &table, int row, const CParaDataInfo &info) {
        SCOPED_TRACE(std::string(table.group) + " row " + std::to_string(row));
        switch (info.typeCode) {
        case ParaTypeBool:
            // Boolean defaults are compared as text, so "true" or an empty default fails.
            EXPECT_TRUE(info.defaultText == "0" || info.defaultText == "1");
            break;
        case ParaTypeInt:
        case ParaTypeDouble:
        case ParaTypeFineDouble:
        case ParaTypeOption:
        case ParaTypeRadio:
        case ParaTypeSelector: {
            // Column definitions of the I/O tables start empty.
            if (info.defaultText.isEmpty() && info.flags > 8)
                break;
            bool ok = false;
            const double value = info.defaultText.toDouble(&ok);
            // A fatal assertion inside the lambda leaves only the lambda: the check of this row
            // ends and the walk goes on with the next.
            ASSERT_TRUE(ok) << info.defaultText.toStdString();
            if (emptyRange.contains(info.guid)) {
                EXPECT_EQ(info.maxValue, -1.0);
                break;
            }
            // Both ends belong to the range. Hard row 7, for example, has default 30 and maximum
            // 30 and passes.
            EXPECT_GE(value, info.minValue);
            EXPECT_LE(value, info.maxValue);
            break;
        }
        default:
            break;
        }
    });
}

// A valuePtr outside its block would make an edit of that parameter write to unrelated memory. The
// test compares addresses only and reads no value through them.
TEST(ParaCatalogue, RowsAreBoundIntoTheirBlocks)
{
    ForEachDefinedRow([](const Table &table, int row, const CParaDataInfo &info) {
        SCOPED_TRACE(std::string(table.group) + " row " + std::to_string(row));
        // These 25 manual rows carry type, list and range but no storage, so code that follows
        // valuePtr has to test it for null first.
        if (table.rows == ManualParaTable && row >= 309 && row <= 333) {
            EXPECT_EQ(info.valuePtr, nullptr);
            return;
        }
        ASSERT_NE(info.valuePtr, nullptr);
        // The layer table itself points into block 0 only. Hard rows may be bound into either of
        // two blocks, and the remaining tables into g_sysPara alone.
        if (table.rows == LayerParaTable)
            EXPECT_TRUE(IsInsideBlock(info.valuePtr, &g_layerParas[0], sizeof(CLayerPara)));
        else if (table.rows == HardParaTable)
            EXPECT_TRUE(IsInsideBlock(info.valuePtr, &g_sysPara, sizeof(CSysPara)) ||
                        IsInsideBlock(info.valuePtr, &g_hardPara, sizeof(CHardPara)));
        else
            EXPECT_TRUE(IsInsideBlock(info.valuePtr, &g_sysPara, sizeof(CSysPara)));
    });
}

TEST(ParaCatalogue, EveryLayerRowHasAMemberOfItsOwn)
{
    // Two rows bound to the same member would collapse into one set entry and leave fewer than 67.
    // Sharing is legal elsewhere, as manual rows 78 and 80 show, but not in the layer table.
    QSet<void *> members;
    for (const CParaDataInfo &info : LayerParaTable)
        members.insert(info.valuePtr);
    EXPECT_EQ(members.size(), LayerParaCount);
}

// Samples from the start, middle and end of the table catch rows that slipped by one, which the
// general rules would not notice as long as each row is sound in itself.
TEST(ParaCatalogue, TellingLayerRows)
{
    const CLayerPara &layer = g_layerParas[0];
    // The type column holds raw codes instead of the ParaType constants, so the numbers themselves
    // are pinned. The value column holds addresses in block 0, which shows that a row reaches the
    // right stage and not just the right kind of member.
    const struct
    {
        int row;
        const char *key;
        const char *guid;
        int type;
        const char *defaultText;
        double min, max;
        int unit;
        const void *value;
    } cases[] = {
        {0, "General.Process Mode", "{95CCBB9A-92F6-4FAE-88D6-CB43533EE92E}", 9, "0", 0, 1,
         UnitNone, &layer.m_processMode},
        {2, "Hvt.Lift Height", "{620D7031-4DE1-4203-AE7F-A36062D82197}", 3, "34.5", 0, 1e8, UnitMm,
         &layer.m_stages[LayerStageCut].liftHeight},
        {6, "Laser.Focus Position", "{F5AC2C52-07CD-458D-801B-357BEEB767D0}", 3, "0.0", -100, 100,
         UnitMm, &layer.m_stages[LayerStageCut].focusPosition},
        {22, "Laser.Curve HVT Height", "{C3B1CA58-3EDE-46DE-9631-C8F4EB455A15}", 3, "2.0", 0, 5,
         UnitMm, &layer.m_stages[LayerStageCut].curveFollowHeight},
        {34, "Delay.Dwell Time", "{BDAB968D-C24B-4B7F-9479-6CE004826FD1}", 1, "100", 0, 1e8,
         UnitMillisecond, &layer.m_stages[LayerStagePierce1].dwellDelay},
        {47, "General.Enable 3 Stage Pierce", "{5340DEC9-F7C1-4AB4-879C-CB5529DFD0B4}", 11, "0", 0,
         1, UnitNone, &layer.m_stages[LayerStagePierce3].enable},
        {60, "Laser Curve.Points", "{4D4C1497-B15F-45B6-B96C-7C01A52D9DD6}", 6, "10/50,80/100", 0,
         0, UnitNone, &layer.m_pwmCurveText},
        {63, "Freq Curve.Points", "{99C864D2-1110-4ACA-AFD0-F5055E84779D}", 6, "10/50,80/100", 0, 0,
         UnitNone, &layer.m_frequencyCurveText},
        {66, "Delay.Before Laser Off Delay", "{D9719B68-D587-4B31-BA11-D5FAE2C90B1A}", 1, "0", 0,
         1e8, UnitMillisecond, &layer.m_stages[LayerStagePierce3].beforeLaserOffDelay},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        const CParaDataInfo &info = LayerParaTable[c.row];
        EXPECT_EQ(info.keyText, QString::fromUtf8(c.key));
        EXPECT_EQ(info.guid, QString::fromLatin1(c.guid));
        EXPECT_EQ(info.typeCode, c.type);
        EXPECT_EQ(info.defaultText, QString::fromLatin1(c.defaultText));
        EXPECT_EQ(info.minValue, c.min);
        EXPECT_EQ(info.maxValue, c.max);
        EXPECT_EQ(info.unitCode, c.unit);
        EXPECT_EQ(info.valuePtr, c.value);
        // Access level and flags have no column because all the sampled rows share the same ones.
        EXPECT_EQ(info.accessLevel, 1);
        EXPECT_EQ(info.flags, 0);
    }
    // Compares the address of the list, not its names: another array with equal texts would fail.
    EXPECT_EQ(LayerParaTable[10].optionList, GasNames);
    EXPECT_EQ(LayerParaTable[59].optionList, MoveModeNames);
    EXPECT_EQ(LayerParaTable[3].optionList, VibrationRestrainModeNames);
}

TEST(ParaCatalogue, TellingManualRows)
{
    const CParaDataInfo &jog = ManualParaTable[3];
    EXPECT_EQ(jog.guid, QStringLiteral("{D0B9EAC8-B83D-4C87-B331-7F8FA486BB00}"));
    EXPECT_EQ(jog.defaultText, QStringLiteral("12.3"));
    EXPECT_EQ(jog.unitCode, UnitMmPerS);
    EXPECT_EQ(ManualParaTable[2].guid, QStringLiteral("{AA397911-EBCC-47AB-BBE9-1C3E828BA441}"));
    EXPECT_EQ(ManualParaTable[37].minValue, 0.0001);
    // Minimum and maximum are both 1, so this row admits a single value.
    EXPECT_EQ(ManualParaTable[57].minValue, 1.0);
    EXPECT_EQ(ManualParaTable[57].maxValue, 1.0);
    // Rows 78 and 80 show one value, in mm and in mm or degrees.
    EXPECT_EQ(ManualParaTable[78].valuePtr, ManualParaTable[80].valuePtr);
    // Two rows with one valuePtr means that an edit through either changes both, though they carry
    // different unit codes.
    EXPECT_EQ(ManualParaTable[80].unitCode, UnitMmOrDegree);
    // The custom PLC group choices hold no list while the groups are not loaded.
    for (int row : {66, 67}) {
        EXPECT_EQ(ManualParaTable[row].typeCode, ParaTypeOption);
        EXPECT_EQ(ManualParaTable[row].optionCount, 0);
        EXPECT_EQ(ManualParaTable[row].maxValue, -1.0);
    }
    EXPECT_EQ(ManualParaTable[320].optionList, OutputPortNames);
    EXPECT_EQ(ManualParaTable[321].optionList, InputPortNames);
    // The option list is the live array inside g_sysPara, so port names changed there appear in
    // the choices without touching the table.
    EXPECT_EQ(&OutputPortNames[0], &g_sysPara.m_outputPortNames[0]);
    EXPECT_EQ(ManualParaTable[320].optionCount, PortNameCount);
    EXPECT_TRUE(ManualParaTable[309].keyText.isEmpty());
}

// valuePtr is untyped and the type code tells a reader how to interpret it, so type and member are
// pinned together.
TEST(ParaCatalogue, SettingsRegistryRowsAreBoundToFixedMembers)
{
    EXPECT_EQ(ManualParaTable[47].keyText, QStringLiteral("General.Edge Cut Guide Line Length"));
    EXPECT_EQ(ManualParaTable[47].valuePtr, &g_sysPara.m_edgeCutGuideLineLength);
    EXPECT_EQ(ManualParaTable[352].keyText, QStringLiteral("Sort Type"));
    EXPECT_EQ(ManualParaTable[352].typeCode, ParaTypeInt);
    EXPECT_EQ(ManualParaTable[352].valuePtr, &g_sysPara.m_sortType);
    EXPECT_EQ(ManualParaTable[353].typeCode, ParaTypeBool);
    EXPECT_EQ(ManualParaTable[353].valuePtr, &g_sysPara.m_autoSortBySurface);
}

TEST(ParaCatalogue, TellingHardRows)
{
    const CParaDataInfo &accRatio = HardParaTable[0];
    EXPECT_EQ(accRatio.keyText, QStringLiteral("Software.Acc Ratio"));
    EXPECT_EQ(accRatio.valuePtr, &g_sysPara.m_accRatio);
    EXPECT_EQ(accRatio.accessLevel, 2);
    EXPECT_EQ(accRatio.flags, ParaFlagRestart);
    // This member sits in the extension part of g_sysPara, and rows bound there still pass the
    // block check above.
    EXPECT_EQ(HardParaTable[1].valuePtr, &g_sysPara.m_ext.m_softwareLanguage);
    EXPECT_EQ(HardParaTable[1].optionList, LanguageNames);
    EXPECT_EQ(HardParaTable[1].accessLevel, 0);
    // Each unit choice takes its names from the entry of UnitAltNames for its own kind of
    // quantity, so the speed and angle pulse rows must not share a list.
    EXPECT_EQ(HardParaTable[11].optionList, UnitAltNames[UnitAltSpeed]);
    EXPECT_EQ(HardParaTable[14].optionList, UnitAltNames[UnitAltAnglePulseEquivalent]);
    EXPECT_EQ(HardParaTable[17].keyText, QStringLiteral("Machine.Machine Type"));
    EXPECT_EQ(HardParaTable[17].defaultText, QStringLiteral("1"));
    EXPECT_EQ(HardParaTable[21].keyText, QStringLiteral("Hardware.ZF Connect Type"));
    EXPECT_EQ(HardParaTable[7].defaultText, QStringLiteral("30"));
    EXPECT_EQ(HardParaTable[7].maxValue, 30.0);
    EXPECT_EQ(HardParaTable[27].minValue, -100000000.0);
    // The sentinel of the machine file.
    EXPECT_EQ(HardParaTable[33].guid, QStringLiteral("{EAA786DF-C407-436C-B90E-458496E823B3}"));
    EXPECT_EQ(HardParaTable[33].defaultText, QStringLiteral("1234.0"));
    EXPECT_EQ(HardParaTable[33].valuePtr, &g_hardPara.m_axes[AxisSlotX].maxLength);
    EXPECT_EQ(HardParaTable[273].maxValue, 0.0);
    EXPECT_EQ(HardParaTable[604].keyText, QStringLiteral("Seek Weld Seam.Axis Acc"));
    EXPECT_EQ(HardParaTable[604].valuePtr, &g_sysPara.m_ext.m_seekWeldSeamAxisAcc);
    EXPECT_EQ(HardParaTable[637].keyText, QStringLiteral("Self Lock"));
    EXPECT_EQ(HardParaTable[637].flags, 130);
}

// Rows 152 to 165, 166 to 179 and 215 to 228 are three runs of 14 rows over the same axis slot,
// which row 121 uses as well. Writing a value through one group changes it for the others; the
// mode bit in the flags decides which group takes part on a given machine.
TEST(ParaCatalogue, AxisSlotTwoIsSharedByFourGroupsWithTheirModeBits)
{
    const CAxisPara &slot = g_hardPara.m_axes[AxisSlotB2ZV];
    // Unlike the other three groups, this one binds its pulse row to the number pulsesPerUnit and
    // not to the text pulseEquivalentText.
    EXPECT_EQ(HardParaTable[121].typeCode, ParaTypeFineDouble);
    EXPECT_EQ(HardParaTable[121].valuePtr, &slot.pulsesPerUnit);
    const struct
    {
        int pulseRow;
        int lastRow;
        int flags;
    } groups[] = {{152, 165, 16384}, {166, 179, 32768}, {215, 228, 65536}};
    for (const auto &group : groups) {
        SCOPED_TRACE(group.pulseRow);
        EXPECT_EQ(HardParaTable[group.pulseRow].typeCode, ParaTypePulseEquivalent);
        EXPECT_EQ(HardParaTable[group.pulseRow].valuePtr, &slot.pulseEquivalentText);
        EXPECT_EQ(HardParaTable[group.pulseRow].flags, group.flags);
        // Checking the last row as well as the first shows that the run in between has kept its
        // length: 152 + 13 = 165.
        EXPECT_EQ(HardParaTable[group.lastRow].valuePtr, &slot.goOriginSlowSpeed);
        // "Axis Index" needs a restart besides its mode bit.
        EXPECT_EQ(HardParaTable[group.pulseRow + 2].flags, group.flags + 1);
    }
    EXPECT_EQ(HardParaTable[215].keyText, QStringLiteral("Y2 Axis.Pulse Equivalent"));
    EXPECT_EQ(HardParaTable[218].defaultText, QStringLiteral("1")); // second "Y2 Axis.Axis Type"
}

// A table row lists its columns inside its key text: a name, a dot, then column GUIDs separated by
// slashes. A GUID that matches no column row would leave the table with an unknown column.
TEST(ParaCatalogue, TableRowsNameColumnsOfTheSameTable)
{
    for (int row : {319, 320, 334, 335, 336}) {
        const CParaDataInfo &info = HardParaTable[row];
        SCOPED_TRACE(row);
        ASSERT_EQ(info.typeCode, ParaTypeTable);
        // Everything behind the first dot is the column list. Without a dot indexOf gives -1, the
        // text is kept whole, and the name then fails as an unknown GUID.
        const QString columns = info.keyText.mid(info.keyText.indexOf('.') + 1);
        for (const QString &guid : columns.split('/')) {
            bool found = false;
            // Only rows from 618 to the end count as columns; a GUID that belongs to an ordinary
            // row further up is not accepted.
            for (int i = 618; i < HardParaCount; ++i)
                found = found || HardParaTable[i].guid == guid;
            EXPECT_TRUE(found) << guid.toStdString();
        }
    }
    EXPECT_EQ(HardParaTable[319].maxValue, 4.0);
    EXPECT_EQ(HardParaTable[335].maxValue, 20.0);
    EXPECT_EQ(HardParaTable[334].flags, 1);
    EXPECT_EQ(HardParaTable[335].flags, 5);
}

TEST(ParaCatalogue, PLCRowsFollowTheProcessPoints)
{
    EXPECT_EQ(PLCParaTable[0].keyText, QStringLiteral("PLC Info Valid"));
    EXPECT_EQ(PLCParaTable[0].valuePtr, &g_sysPara.m_plcInfoValid);
    for (int i = 0; i < PLCProcessPointCount; ++i) {
        // Row 0 is the validity flag, so process point i sits in row i + 1. Names and sequences
        // must keep the same order, or a sequence would be stored under another point's label.
        EXPECT_EQ(PLCParaTable[i + 1].keyText, PLCProcessPointNames[i]);
        EXPECT_EQ(PLCParaTable[i + 1].valuePtr, &g_sysPara.m_plcSequences[i].text);
        EXPECT_TRUE(PLCParaTable[i + 1].defaultText.isEmpty());
    }
    EXPECT_EQ(CustomPLCParaTable[0].valuePtr, &g_sysPara.m_customPLCInfoValid);
    EXPECT_EQ(CustomPLCParaTable[1].valuePtr, &g_sysPara.m_customPLCText);
    EXPECT_EQ(CustomPLCParaTable[1].defaultText.size(), 169);
    // Both rows show the same label, so only the GUID tells them apart; looking them up by key
    // text would be ambiguous.
    EXPECT_EQ(CustomPLCParaTable[1].keyText, PLCParaTable[4].keyText);
    EXPECT_NE(CustomPLCParaTable[1].guid, PLCParaTable[4].guid);
}

// Bits 16384, 32768 and 65536 tie a row to machine modes; flags without them, such as 420 or 8192,
// take part in the types tried here. Type 0 decides by connect type: 16384 passes with 0 and 1 but
// not with 2, where 32768 passes. Type 3 accepts 16384 and refuses 65536, type 4 does the reverse.
// An added 1, as in 16385, changes nothing.
TEST(ParaCatalogue, MachineModeRule)
{
    const struct
    {
        int flags;
        int machineType;
        int zfConnectType;
        bool takesPart;
    } cases[] = {
        {16384, 1, 0, true}, {65536, 2, 2, true}, {16384, 5, 0, true},  {65536, 6, 0, true},
        {16384, 0, 0, true}, {16384, 0, 1, true}, {16384, 0, 2, false}, {32768, 0, 2, true},
        {32769, 0, 2, true}, {16385, 3, 0, true}, {65536, 3, 0, false}, {16385, 4, 0, false},
        {65536, 4, 0, true}, {65537, 4, 2, true}, {32768, 3, 2, false}, {420, 3, 0, true},
        {1, 4, 0, true},     {8192, 3, 0, true},
    };
    for (const auto &c : cases) {
        CParaDataInfo info;
        // Nothing but the flags is set, so the answer must not depend on the row's GUID, type or
        // group.
        info.flags = c.flags;
        EXPECT_EQ(info.TakesPartInMachineMode(c.machineType, c.zfConnectType), c.takesPart)
            << c.flags << " in type " << c.machineType << " with connect type " << c.zfConnectType;
    }
}

// Option values come from files and may lie beyond their list; "Holder Type"
// offers a fourth choice that its list of three names does not hold.
TEST(ParaCatalogue, OptionTextsOfIndexesBeyondTheListAreEmpty)
{
    const CParaDataInfo &holder = ManualParaTable[333];
    EXPECT_EQ(holder.optionCount, 4);
    EXPECT_EQ(holder.maxValue, 3.0);
    EXPECT_EQ(holder.OptionText(2), QStringLiteral("Holder 3"));
    // Index 3 is within the row's range but behind the last name, so OptionText has to check
    // against the size of the list and not against optionCount.
    EXPECT_TRUE(holder.OptionText(3).isEmpty());
    const CParaDataInfo &laser = HardParaTable[274];
    EXPECT_EQ(laser.OptionText(3), QStringLiteral("PRX Serial"));
    for (int index : {-1, 5, 1000})
        EXPECT_TRUE(laser.OptionText(index).isEmpty()) << index;
    // Even index 0 gives an empty text where the row has no list.
    EXPECT_TRUE(ManualParaTable[66].OptionText(0).isEmpty());
}

TEST(ParaCatalogue, VersionAndBuildStamp)
{
    EXPECT_EQ(SoftVersionNumber.toString(), QStringLiteral("1.1.29"));
    // The date text pads a one-digit day with a blank, which must become a 0. The stamp is year,
    // month, day, hour and minute with two digits each: 24 02 01 08 05. Seconds are dropped.
    EXPECT_EQ(BuildStampFromCompilerTexts("Feb  1 2024", "08:05:30"), QStringLiteral("2402010805"));
    EXPECT_EQ(BuildStampFromCompilerTexts("Mar  5 2024", "17:42:08"), QStringLiteral("2403051742"));
    EXPECT_EQ(BuildStampFromCompilerTexts("Dec 14 2026", "23:59:59"), QStringLiteral("2612142359"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{10}$")).match(BuildStampText).hasMatch());
}

// The stamp is written at every build, just before the library is linked: it
// is the time of the build that made the library, not of the first build
// whose result a compiler cache kept.
TEST(ParaCatalogue, BuildStampIsTheTimeOfTheLibrarysOwnBuild)
{
    // dladdr names the loaded file that contains the address of BuildDateText, so the test
    // examines the library actually in use, wherever it lies. It returns 0 if no file matches.
    Dl_info library = {};
    ASSERT_NE(::dladdr(BuildDateText, &library), 0);
    // The file's modification time stands for the moment of linking, so a library that is copied
    // or touched hours later fails the test below.
    const QDateTime linked = QFileInfo(QString::fromLocal8Bit(library.dli_fname)).lastModified();
    const QDateTime stamp = QDateTime::fromString(BuildStampText, QStringLiteral("yyMMddhhmm"))
                                .addYears(100); // two-digit years count from 1900
    ASSERT_TRUE(stamp.isValid()) << BuildStampText.toStdString();
    EXPECT_EQ(BuildStampText, BuildStampFromCompilerTexts(BuildDateText, BuildTimeText));
    // Dropping the seconds rounds the stamp down, so it stays at or before the link time even when
    // both fall in the same minute.
    EXPECT_LE(stamp, linked);
    // A whole build on a slow machine takes well under six hours.
    EXPECT_GT(stamp, linked.addSecs(-6 * 3600)) << BuildStampText.toStdString();
}
