/*
 * Fills text-valued fields of the global stores g_hardPara and g_sysPara, runs the parsers and
 * checks the rows, numbers and lists they leave behind. Each parser takes its input from a global
 * text field and writes a separate parsed field, so a test has to set the text before calling it.
 * Slots are often filled with marker values beforehand, which shows what a parser left alone as
 * well as what it wrote. The later tests also pass texts through save and load, and the last one
 * runs loads on one thread while others take snapshots.
 */
#include "ParaTestSupport.h"

#include "params/LiveValueParsers.h"
#include "params/ParaTextForms.h"
#include "params/ParaValueLock.h"

#include <QAtomicInt>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using LiveValueParsers = ParaStoreFixture;

TEST_F(LiveValueParsers, ListRowsOfTheWrongShapeLeaveTheirSlot)
{
    // Distinct old values per slot make a skipped row visible: slot 1 must still hold "old 1" and
    // 101 after the parse.
    for (int slot = 0; slot < CustomListRowCount; ++slot)
        g_hardPara.m_customInfoRows[slot] = {QString("old %1").arg(slot), 100 + slot};
    // Rows are split at #-# and fields at |-|. The middle row has a single field, so slot 1 is
    // skipped rather than filled by the next row, while the non-numeric port x still counts as a
    // row and gives port 0.
    g_hardPara.m_customInfoText = "Door open|-|5#-#no separator#-#Low air|-|x";
    ParseCustomInfoList();
    EXPECT_EQ(g_hardPara.m_customInfoRows[0].text, "Door open");
    EXPECT_EQ(g_hardPara.m_customInfoRows[0].port, 5);
    EXPECT_EQ(g_hardPara.m_customInfoRows[1].text, "old 1");
    EXPECT_EQ(g_hardPara.m_customInfoRows[1].port, 101);
    EXPECT_EQ(g_hardPara.m_customInfoRows[2].text, "Low air");
    EXPECT_EQ(g_hardPara.m_customInfoRows[2].port, 0);
    // Slots past the end of a short list are not cleared.
    for (int slot = 3; slot < CustomListRowCount; ++slot)
        EXPECT_EQ(g_hardPara.m_customInfoRows[slot].port, 100 + slot);
}

TEST_F(LiveValueParsers, FirstThreeWarningsKeepTheirFixedTexts)
{
    // Port and type are taken from the text, but the row's own name is replaced. Rows 1 and 2 get
    // their fixed names even though the text holds only one row.
    g_hardPara.m_customWarningText = "My own text|-|4|-|1";
    ParseCustomWarningList();
    EXPECT_EQ(g_hardPara.m_customWarningRows[0].text, "Emergency Stop Warning");
    EXPECT_EQ(g_hardPara.m_customWarningRows[0].port, 4);
    EXPECT_EQ(g_hardPara.m_customWarningRows[0].type, 1);
    EXPECT_EQ(g_hardPara.m_customWarningRows[1].text, "Laser Warning");
    EXPECT_EQ(g_hardPara.m_customWarningRows[2].text, "Cool Water Warning");
}

TEST_F(LiveValueParsers, EveryListFillsItsRowRecords)
{
    // Fields are positional: type 1, port 3, logic 1, always on, no twinkle, then 500 on and 250
    // off.
    g_hardPara.m_indicatorText = "1|-|3|-|1|-|1|-|0|-|500|-|250";
    g_hardPara.m_customDOText = "Clamp|-|7|-|1|-|1";
    g_hardPara.m_customActionText = "2|-|9|-|1";
    ParseAllListParams();
    const IndicatorRow &indicator = g_hardPara.m_indicatorRows[0];
    EXPECT_EQ(indicator.type, 1);
    EXPECT_EQ(indicator.port, 3);
    EXPECT_EQ(indicator.logic, 1);
    EXPECT_TRUE(indicator.alwaysOn);
    EXPECT_FALSE(indicator.enableTwinkle);
    EXPECT_EQ(indicator.onTime, 500);
    EXPECT_EQ(indicator.offTime, 250);
    EXPECT_EQ(g_hardPara.m_customDORows[0].description, "Clamp");
    EXPECT_EQ(g_hardPara.m_customDORows[0].port, 7);
    EXPECT_TRUE(g_hardPara.m_customDORows[0].selfLock);
    EXPECT_EQ(g_hardPara.m_customActionRows[0].action, 2);
    EXPECT_EQ(g_hardPara.m_customActionRows[0].port, 9);
}

TEST_F(LiveValueParsers, RowsBeyondTheTableAreDropped)
{
    QStringList indicatorRows;
    QStringList doRows;
    for (int i = 0; i < 30; ++i) {
        indicatorRows.append(QString("1|-|%1|-|0|-|0|-|0|-|1|-|1").arg(i));
        // QString::arg replaces every %1, so row 19 becomes "Out 19" with port 19.
        doRows.append(QString("Out %1|-|%1|-|0|-|1").arg(i));
    }
    g_hardPara.m_indicatorText = indicatorRows.join("#-#");
    g_hardPara.m_customDOText = doRows.join("#-#");
    // No generated row has port -7, so a change here means that parsing one list wrote into
    // another list's table.
    g_hardPara.m_customDORows[0].port = -7;
    g_hardPara.m_customActionRows[0].port = -7;

    ParseIndicatorList();
    EXPECT_EQ(g_hardPara.m_indicatorRows[3].port, 3);
    // Must be checked before ParseCustomDOList, which fills this row from the text.
    EXPECT_EQ(g_hardPara.m_customDORows[0].port, -7);
    ParseCustomDOList();
    EXPECT_EQ(g_hardPara.m_customDORows[19].port, 19);
    EXPECT_EQ(g_hardPara.m_customDORows[19].description, "Out 19");
    EXPECT_EQ(g_hardPara.m_customActionRows[0].port, -7);
}

TEST_F(LiveValueParsers, PulseEquivalentsOfTheAxesVisibleInTheMachineMode)
{
    const struct
    {
        int machineType;
        int zfConnectType;
        QList<int> parsed;
    } cases[] = {
        {1, 0, {AxisSlotX, AxisSlotY1, AxisSlotY2, AxisSlotY3, AxisSlotAutoFocus}},
        {3, 0, {AxisSlotX, AxisSlotY1, AxisSlotY2, AxisSlotY3, AxisSlotB2ZV, AxisSlotAutoFocus}},
        {4,
         1,
         {AxisSlotX, AxisSlotY1, AxisSlotY2, AxisSlotY3, AxisSlotExtU, AxisSlotExtV, AxisSlotB2ZV,
          AxisSlotAutoFocus}},
        {0, 2, {AxisSlotX, AxisSlotY1, AxisSlotB2ZV, AxisSlotAutoFocus}},
        {4, 2, {AxisSlotX, AxisSlotY1, AxisSlotB2ZV, AxisSlotAutoFocus}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(
            QString("type %1, follower %2").arg(c.machineType).arg(c.zfConnectType).toStdString());
        g_hardPara.m_machineType = c.machineType;
        g_hardPara.m_zfConnectType = c.zfConnectType;
        for (int slot = 0; slot < AxisSlotCount; ++slot) {
            // The expected value is the first number divided by the second: slot 2 holds "300, 2"
            // and should give 150. An axis outside the case's list must keep -1.
            g_hardPara.m_axes[slot].pulseEquivalentText = QString("%1, 2").arg(100 * (slot + 1));
            g_hardPara.m_axes[slot].pulsesPerUnit = -1.0;
        }
        ComputePulseEquivalents();
        for (int slot = 0; slot < AxisSlotCount; ++slot) {
            const double expected = c.parsed.contains(slot) ? 50.0 * (slot + 1) : -1.0;
            EXPECT_DOUBLE_EQ(g_hardPara.m_axes[slot].pulsesPerUnit, expected) << slot;
        }
    }
}

TEST_F(LiveValueParsers, LoadsParseThePLCTextsIntoSteps)
{
    const QList<CPLCDataInfo> steps = {{"Open DO", {{"{X}", "4"}}}};
    g_sysPara.m_plcInfoValid = true;
    g_sysPara.m_plcSequences[2].text = FormatPLCDataJson(steps);
    // Text that is not valid JSON must load as an empty step list.
    g_sysPara.m_plcSequences[0].text = "broken";
    ASSERT_TRUE(SavePLCParams());
    // Clearing both text and steps ensures that the step found below came from the load.
    g_sysPara.m_plcSequences[2].text.clear();
    g_sysPara.m_plcSequences[2].steps.clear();

    LoadPLCParams();
    ASSERT_EQ(g_sysPara.m_plcSequences[2].steps.size(), 1);
    EXPECT_EQ(g_sysPara.m_plcSequences[2].steps[0].ActionCmd, "Open DO");
    EXPECT_TRUE(g_sysPara.m_plcSequences[0].steps.isEmpty());

    // The name the PLC dialogs use parses the texts in place the same way.
    g_sysPara.m_plcSequences[1].text = FormatPLCDataJson(steps);
    ParsePLCPrograms();
    ASSERT_EQ(g_sysPara.m_plcSequences[1].steps.size(), 1);
    EXPECT_EQ(g_sysPara.m_plcSequences[1].steps[0].ActionCmd, "Open DO");

    // This test stores no custom group text, yet four groups are expected, with names numbered
    // from zero.
    LoadCustomPLCParams();
    ASSERT_EQ(g_sysPara.m_customPLCGroups.size(), 4);
    EXPECT_EQ(g_sysPara.m_customPLCGroups[3].groupName, "Custom PLC 3");
}

// Texts and lists replaced by loads on one thread while other threads copy
// them: every copy is whole, one of the texts that were stored.
TEST_F(LiveValueParsers, TextsAndListsReadWhileALoadReplacesThem)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileA = folder.filePath("race-a.ini");
    const QString fileB = folder.filePath("race-b.ini");
    QList<CPLCGroupInfo> groupsA;
    QList<CPLCGroupInfo> groupsB;
    // Both lists have 40 groups, so a reader can expect that size whichever file was loaded last.
    for (int i = 0; i < 40; ++i) {
        groupsA.append(
            {QString("A%1").arg(i), false, {{"Open DO", {{"{A}", QString::number(i)}}}}});
        groupsB.append({QString("B%1").arg(i), true, {}});
    }
    const QString textA = FormatPLCGroupJson(groupsA);
    const QString textB = FormatPLCGroupJson(groupsB);
    g_sysPara.m_customPLCText = textA;
    ASSERT_TRUE(WriteParaTable(CustomPLCParaTable, CustomPLCParaCount - 1, fileA));
    g_sysPara.m_customPLCText = textB;
    ASSERT_TRUE(WriteParaTable(CustomPLCParaTable, CustomPLCParaCount - 1, fileB));
    // The groups must be parsed before the readers start, or an early snapshot could see a list of
    // another size and count as torn.
    ParseCustomPLCGroups();

    std::atomic<bool> stop{false};
    QAtomicInt torn = 0;
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            while (!stop) {
                const QString text = SnapshotParaValue(g_sysPara.m_customPLCText);
                // The two snapshots are taken separately, so the text may come from one load and
                // the groups from another. That is why they are checked independently and not
                // compared with each other.
                const QList<CPLCGroupInfo> groups = SnapshotParaValue(g_sysPara.m_customPLCGroups);
                if ((text != textA && text != textB) || groups.size() != 40)
                    torn.ref();
            }
        });
    }
    for (int round = 0; round < 300; ++round) {
        // Even rounds load file B and odd rounds file A, so from round 1 on each load changes the
        // text.
        ReadParaTable(CustomPLCParaTable, CustomPLCParaCount - 1, round % 2 ? fileA : fileB);
        ParseCustomPLCGroups();
    }
    // The readers loop until this is set, so joining first would hang. Avoid a returning ASSERT
    // between starting and joining them: destroying a joinable std::thread terminates the program.
    stop = true;
    for (std::thread &reader : readers)
        reader.join();
    // A relaxed load is enough because the joins already make the readers' increments visible.
    EXPECT_EQ(torn.loadRelaxed(), 0);
}

} // namespace
