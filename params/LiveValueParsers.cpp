/*
 * Turns the texts held in the live parameter blocks into the numbers, rows, step lists and curves
 * that go with them. Each parser takes a snapshot of a text, parses that copy and stores the
 * result beside the text, so a changed text has no effect on the parsed form until its parser runs
 * again. The five list parsers share one splitting routine and differ only in field count and
 * target row.
 */
#include "LiveValueParsers.h"

#include "params/ParaCatalogue.h"
#include "params/ParaTextForms.h"
#include "params/ParaValueLock.h"

#include <QCoreApplication>

static void parsePulseRatioOf(int slot)
{
    // The slot is used as an index without a check, so callers must pass one of the AxisSlot
    // constants.
    CAxisPara &axis = g_hardPara.m_axes[slot];
    axis.pulsesPerUnit = ParsePulseRatio(SnapshotParaValue(axis.pulseEquivalentText));
}

void ComputePulseEquivalents()
{
    // X and Y1 are computed in every mode. An axis that the current mode skips keeps its earlier
    // pulsesPerUnit, so this has to run again after the connect type or machine type changes.
    parsePulseRatioOf(AxisSlotX);
    parsePulseRatioOf(AxisSlotY1);
    // Connect type 2 settles the axis set by itself: X, Y1, B2ZV and AutoFocus. The machine type
    // is not looked at.
    if (g_hardPara.m_zfConnectType == 2) {
        parsePulseRatioOf(AxisSlotB2ZV);
        parsePulseRatioOf(AxisSlotAutoFocus);
        return;
    }
    parsePulseRatioOf(AxisSlotY2);
    parsePulseRatioOf(AxisSlotY3);
    if (g_hardPara.m_machineType == MachineOneChuckSixAxes) {
        parsePulseRatioOf(AxisSlotExtU);
        parsePulseRatioOf(AxisSlotExtV);
    }
    // The six-axis machine passes both tests and gets ExtU, ExtV and B2ZV; the auto-feed machine
    // gets only B2ZV of these.
    if (g_hardPara.m_machineType == MachineOneChuckThreeAxesAutoFeed || g_hardPara.m_machineType == MachineOneChuckSixAxes)
        parsePulseRatioOf(AxisSlotB2ZV);
    parsePulseRatioOf(AxisSlotAutoFocus);
}

static int intField(const QString &text)
{
    // Text that is not a decimal integer gives 0, the same as a real "0": both "" and "0x10"
    // become 0.
    return text.toInt(nullptr, 10);
}

static bool flagField(const QString &text)
{
    // Only the exact text "1" is true; "true", "01" or " 1" count as false.
    return text == QLatin1String("1");
}

// Splits a list text into its rows and calls store(slot, fields) for every row
// that has the expected field count and a slot in the table.
template <typename StoreRow>
static void parseListText(const QString &text, int slotCount, int fieldCount, StoreRow store)
{
    // Empty rows are kept so that a row's position stays its slot: in "A#-##-#B", B belongs to
    // slot 2, not 1. An empty text gives one row with a single empty field, which matches none of
    // the field counts used below, so nothing is stored.
    const QStringList rows = text.split(QStringLiteral("#-#"), Qt::KeepEmptyParts);
    const int rowCount = qMin(rows.size(), slotCount);
    // Held over the whole loop, so the table changes in one step for readers that take the lock.
    // The store callbacks run under it and write the fields directly.
    QWriteLocker locker(&ParaValueLock());
    for (int slot = 0; slot < rowCount; ++slot) {
        // Empty fields count too: "Lamp|-|3|-||-|1" still has 4 fields, and its empty third one is
        // read as 0.
        const QStringList fields = rows.at(slot).split(QStringLiteral("|-|"), Qt::KeepEmptyParts);
        if (fields.size() == fieldCount)
            store(slot, fields);
    }
}

void ParseIndicatorList()
{
    parseListText(SnapshotParaValue(g_hardPara.m_indicatorText), IndicatorRowCount, 7,
                  [](int slot, const QStringList &f) {
                      IndicatorRow &row = g_hardPara.m_indicatorRows[slot];
                      row.type = intField(f[0]);
                      row.port = intField(f[1]);
                      row.logic = intField(f[2]);
                      row.alwaysOn = flagField(f[3]);
                      row.enableTwinkle = flagField(f[4]);
                      row.onTime = intField(f[5]);
                      row.offTime = intField(f[6]);
                  });
}

void ParseCustomDOList()
{
    parseListText(SnapshotParaValue(g_hardPara.m_customDOText), CustomListRowCount, 4,
                  [](int slot, const QStringList &f) {
                      CustomDORow &row = g_hardPara.m_customDORows[slot];
                      row.description = f[0];
                      row.port = intField(f[1]);
                      row.logic = intField(f[2]);
                      row.selfLock = flagField(f[3]);
                  });
}

void ParseCustomActionList()
{
    parseListText(SnapshotParaValue(g_hardPara.m_customActionText), CustomListRowCount, 3,
                  [](int slot, const QStringList &f) {
                      CustomActionRow &row = g_hardPara.m_customActionRows[slot];
                      row.action = intField(f[0]);
                      row.port = intField(f[1]);
                      row.logic = intField(f[2]);
                  });
}

void ParseCustomWarningList()
{
    parseListText(SnapshotParaValue(g_hardPara.m_customWarningText), CustomListRowCount, 3,
                  [](int slot, const QStringList &f) {
                      CustomWarningRow &row = g_hardPara.m_customWarningRows[slot];
                      row.text = f[0];
                      row.port = intField(f[1]);
                      row.type = intField(f[2]);
                  });
    // The first three warnings are fixed; their texts follow the language.
    const char *fixedWarnings[] = {QT_TRANSLATE_NOOP("QObject", "Emergency Stop Warning"),
                                   QT_TRANSLATE_NOOP("QObject", "Laser Warning"),
                                   QT_TRANSLATE_NOOP("QObject", "Cool Water Warning")};
    // Runs after the list was parsed, so these texts replace whatever the list gave slots 0 to 2,
    // while port and type stay as parsed. The lock taken inside parseListText is already released
    // here.
    QWriteLocker locker(&ParaValueLock());
    for (int slot = 0; slot < 3; ++slot)
        g_hardPara.m_customWarningRows[slot].text =
            QCoreApplication::translate("QObject", fixedWarnings[slot]);
}

void ParseCustomInfoList()
{
    parseListText(SnapshotParaValue(g_hardPara.m_customInfoText), CustomListRowCount, 2,
                  [](int slot, const QStringList &f) {
                      CustomInfoRow &row = g_hardPara.m_customInfoRows[slot];
                      row.text = f[0];
                      row.port = intField(f[1]);
                  });
}

void ParseAllListParams()
{
    ParseIndicatorList();
    ParseCustomDOList();
    ParseCustomActionList();
    ParseCustomWarningList();
    ParseCustomInfoList();
}

void ParsePLCSequences()
{
    for (CPLCSequence &sequence : g_sysPara.m_plcSequences)
        AssignParaValue(sequence.steps, ParsePLCDataJson(SnapshotParaValue(sequence.text)));
}

bool ParseCustomPLCGroups()
{
    // One snapshot serves both the parse and the verdict, so the result describes the text that
    // was actually parsed even if the live text changes meanwhile.
    const QString text = SnapshotParaValue(g_sysPara.m_customPLCText);
    AssignParaValue(g_sysPara.m_customPLCGroups, ParsePLCGroupJson(text));
    return IsPLCGroupJson(text);
}

void ParseLayerCurves(int p_layer)
{
    // An index outside 0 to 6 is ignored silently, before it can reach the array.
    if (p_layer < 0 || p_layer >= LayerCount)
        return;
    CLayerPara &layer = g_layerParas[p_layer];
    AssignParaValue(layer.m_pwmCurve, ParseCurveText(SnapshotParaValue(layer.m_pwmCurveText)));
    AssignParaValue(layer.m_frequencyCurve,
                    ParseCurveText(SnapshotParaValue(layer.m_frequencyCurveText)));
}
