/*
 * Checks how parameter tables travel between live values in memory and INI files, where an entry's
 * GUID is the file key. The usual path is to set live values through an entry, write a table or
 * save a store, put everything back to the defaults, load, and compare. A store has a user copy
 * and an installed copy, and one sentinel entry in the user copy decides which of the two a load
 * uses. The live values are global and shared by the tests, so the reset between writing and
 * loading is what proves that a value came from a file.
 */
#include "FileBytes.h"
#include "ParaTestSupport.h"

#include "Tools/SysMessenger.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace {

// These texts must match the guid fields of the tables exactly, braces included, since they serve
// both to look up an entry and to read its key from a file.
const char JogSpeedGuid[] = "{D0B9EAC8-B83D-4C87-B331-7F8FA486BB00}";
const char GuideLengthGuid[] = "{BB914E5B-3478-4244-BC90-47BDA19F42AA}";
const char XMaxLengthGuid[] = "{EAA786DF-C407-436C-B90E-458496E823B3}";
const char LiftHeightGuid[] = "{620D7031-4DE1-4203-AE7F-A36062D82197}";
const char PLCInfoValidGuid[] = "{0EE07904-FF46-44A5-8A51-4F1FD80220A1}";
const char BeforeStartGuid[] = "{49A07EDB-F199-4A64-B13F-BD1772A758B2}";
const char CustomPLCValidGuid[] = "{6CE05C62-BBC3-4862-852C-4ECF0B51D8FE}";
const char CustomPLCProcessGuid[] = "{1C2DBB53-EEC6-4B35-8810-D3ED84E0915F}";
const char MachineTypeGuid[] = "{F4C7D90F-F908-4D35-B042-410D739336E7}";
const char ZfConnectTypeGuid[] = "{ADF98FF0-E2ED-4FE1-AE91-52C1AED8974F}";
const char DaRangeGuid[] = "{C07F4D3D-D5EC-4795-8253-8F2ABE78D66C}";
// Listed from the earliest stage to the latest; the pierce test relies on this order when it
// switches on index 2 and expects 0 and 1 to follow.
const char *const PierceGuids[] = {"{FD940A29-A09B-4753-8848-6195E6D08C2C}",
                                   "{0094F3A4-C4EC-479B-8353-6AA0B39A8CA0}",
                                   "{5340DEC9-F7C1-4AB4-879C-CB5529DFD0B4}"};

// Compares addresses, not contents: two entries share when they point at the same variable.
// Entries without storage would match each other as null pointers, so callers check valuePtr
// first.
bool SharesValue(const CParaDataInfo *table, int count, int index)
{
    for (int i = 0; i < count; ++i) {
        if (i != index && table[i].valuePtr == table[index].valuePtr)
            return true;
    }
    return false;
}

// An entry of the table that no other entry shares and that can hold the
// given marker, to tell which file a load took its values from.
const CParaDataInfo *MarkerEntry(const CParaDataInfo *table, int count, const QString &sentinel)
{
    for (int i = 0; i < count; ++i) {
        const CParaDataInfo &entry = table[i];
        // Type codes 3 and 6 are the two that SetMarker writes, as double and as text. Entries
        // with flags above 8192 are left out because the machine type can keep them out of a file,
        // and a shared entry is left out because another key could overwrite the marker.
        if (entry.valuePtr && entry.guid != sentinel && entry.flags <= 8192 &&
            (entry.typeCode == 3 || entry.typeCode == 6) && !SharesValue(table, count, i))
            return &entry;
    }
    return nullptr;
}

// Expects an entry chosen by MarkerEntry: a type code other than 3 is written as a QString. Whole
// numbers are used so that both types give the same live text, for example 71 and "71".
void SetMarker(const CParaDataInfo *entry, int value)
{
    if (entry->typeCode == 3)
        Live<double>(entry) = value;
    else
        Live<QString>(entry) = QString::number(value);
}

// One row per store, so that the sentinel tests run the same steps on all five. The count is the
// number of entries, while the table functions take the last index, hence the count - 1 in the
// calls.
struct SentinelCase
{
    const char *name;
    const CParaDataInfo *table;
    int count;
    QString userPath;
    QString appPath;
    const char *sentinelGuid;
    std::function<void(const CParaDataInfo *)> setUnset; // at the default, or within 1e-4
    std::function<void(const CParaDataInfo *)> setMoved;
    // Takes no argument, so the layer row wraps its loader in a lambda that fixes the layer
    // number.
    std::function<void()> load;
};

QList<SentinelCase> SentinelCases()
{
    // Returns a setter that holds its own copy of v, so it stays valid after this function has
    // returned and the list is in use.
    const auto doubleAt = [](double v) {
        return [v](const CParaDataInfo *e) { Live<double>(e) = v; };
    };
    const auto boolAt = [](bool v) { return [v](const CParaDataInfo *e) { Live<bool>(e) = v; }; };
    // The first setter of a row must count as unset and the second as moved. Lift height shows the
    // tolerance: the default is 34.5 and 34.49995 is 0.00005 away, inside 1e-4, so it still counts
    // as unset. For the X length, 1233.99 is 0.01 away from 1234, which is enough to count as
    // moved.
    return {
        {"Manual", ManualParaTable, ManualParaCount, UserHardFile("ParaManual.ini"),
         AppHardFile("ParaManual.ini"), JogSpeedGuid, doubleAt(12.30005), doubleAt(12.4),
         LoadManualParams},
        {"Hard", HardParaTable, HardParaCount, UserHardFile("ParaHard.ini"),
         AppHardFile("ParaHard.ini"), XMaxLengthGuid, doubleAt(1234.0), doubleAt(1233.99),
         LoadHardParams},
        {"Layer 3", GetLayerParaTableOf(3), LayerParaCount, UserLayerFile(3), AppLayerFile(3),
         LiftHeightGuid, doubleAt(34.49995), doubleAt(3.0), [] { LoadLayerParams(3); }},
        {"PLC", PLCParaTable, PLCParaCount, UserHardFile("ParaPLC.ini"), AppHardFile("ParaPLC.ini"),
         PLCInfoValidGuid, boolAt(false), boolAt(true), LoadPLCParams},
        {"CustomPLC", CustomPLCParaTable, CustomPLCParaCount, UserHardFile("ParaCustomPLC.ini"),
         AppHardFile("ParaCustomPLC.ini"), CustomPLCValidGuid, boolAt(false), boolAt(true),
         LoadCustomPLCParams},
    };
}

using ParaStore = ParaStoreFixture;

// With no user file, the marker can reach memory from the installed copy alone. The loop needs no
// cleanup because a case leaves no user file behind, which its last check confirms.
TEST_F(ParaStore, EmptyUserFolderLoadsTheInstalledCopies)
{
    for (const SentinelCase &c : SentinelCases()) {
        SCOPED_TRACE(c.name);
        const CParaDataInfo *sentinel = EntryOf(c.table, c.count, c.sentinelGuid);
        const CParaDataInfo *marker = MarkerEntry(c.table, c.count, c.sentinelGuid);
        // A missing entry ends the whole test here, before the null pointers would be used below.
        ASSERT_TRUE(sentinel && marker);

        c.setMoved(sentinel);
        SetMarker(marker, 71);
        ASSERT_TRUE(WriteParaTable(c.table, c.count - 1, c.appPath));
        // Without this reset the marker would still be 71 in memory, and the check would pass even
        // if the load did nothing.
        ResetAllToDefaults();

        c.load();
        EXPECT_EQ(LiveText(*marker), "71");
        EXPECT_FALSE(QFile::exists(c.userPath)) << "a load never creates the user file";
    }
}

// Both copies exist and differ in their marker, so the marker seen after a load names the file
// that was used: 2 for the installed copy, 1 for the user copy.
TEST_F(ParaStore, SentinelDecidesWhetherTheInstalledCopyIsRead)
{
    for (const SentinelCase &c : SentinelCases()) {
        SCOPED_TRACE(c.name);
        const CParaDataInfo *sentinel = EntryOf(c.table, c.count, c.sentinelGuid);
        const CParaDataInfo *marker = MarkerEntry(c.table, c.count, c.sentinelGuid);
        ASSERT_TRUE(sentinel && marker);

        // Installed copy: marker 2.  User copy: marker 1, the sentinel left unset.
        c.setMoved(sentinel);
        // Both files are written from the same live values, so the values for one file have to be
        // set and written before those for the other are set.
        SetMarker(marker, 2);
        ASSERT_TRUE(WriteParaTable(c.table, c.count - 1, c.appPath));
        c.setUnset(sentinel);
        SetMarker(marker, 1);
        ASSERT_TRUE(WriteParaTable(c.table, c.count - 1, c.userPath));
        ResetAllToDefaults();
        c.load();
        EXPECT_EQ(LiveText(*marker), "2") << "an unset sentinel reads the installed copy in full";

        // The same user copy with the sentinel moved is used as it is.
        c.setMoved(sentinel);
        // The installed copy is not rewritten and still holds 2, so reading 1 below shows that it
        // was left aside this time.
        SetMarker(marker, 1);
        ASSERT_TRUE(WriteParaTable(c.table, c.count - 1, c.userPath));
        ResetAllToDefaults();
        c.load();
        EXPECT_EQ(LiveText(*marker), "1");
    }
}

// The user file holds guide length 9 but the jog speed sentinel at its default, so the load goes
// on to the installed copy. That copy has no guide length key, and the result is the default 5,
// not the 9 read earlier.
TEST_F(ParaStore, InstalledCopyOverwritesEntriesItLacksWithTheirDefaults)
{
    const CParaDataInfo *guide = EntryOf(ManualParaTable, ManualParaCount, GuideLengthGuid);
    Live<double>(guide) = 9.0;
    ASSERT_TRUE(
        WriteParaTable(ManualParaTable, ManualParaCount - 1, UserHardFile("ParaManual.ini")));
    {
        // The temporary QSettings writes the file when it is destroyed at the end of the
        // statement, so the file is on disk before the load.
        QSettings(AppHardFile("ParaManual.ini"), QSettings::IniFormat).setValue("unrelated", "1");
    }
    ResetAllToDefaults();

    LoadManualParams();
    EXPECT_DOUBLE_EQ(Live<double>(guide), 5.0);
}

// Values are changed in memory and then read back from the files themselves, so the check does not
// depend on the loaders.
TEST_F(ParaStore, SaveWritesTheUserCopyAndMirrorsItToTheInstalledCopy)
{
    const CParaDataInfo *jog = EntryOf(ManualParaTable, ManualParaCount, JogSpeedGuid);
    Live<double>(jog) = 15.25;
    ASSERT_TRUE(SaveManualParams());
    EXPECT_EQ(IniValue(UserHardFile("ParaManual.ini"), JogSpeedGuid), "15.25");
    EXPECT_EQ(IniValue(AppHardFile("ParaManual.ini"), JogSpeedGuid), "15.25");

    const CParaDataInfo *xMax = EntryOf(HardParaTable, HardParaCount, XMaxLengthGuid);
    Live<double>(xMax) = 2000.0;
    ASSERT_TRUE(SaveHardParams());
    EXPECT_EQ(IniValue(UserHardFile("ParaHard.ini"), XMaxLengthGuid), "2000");
    EXPECT_EQ(IniValue(AppHardFile("ParaHard.ini"), XMaxLengthGuid), "2000");

    ASSERT_TRUE(SavePLCParams());
    // Pins the number of keys the PLC store writes; adding or removing a stored row in that table
    // changes this number.
    EXPECT_EQ(QSettings(UserHardFile("ParaPLC.ini"), QSettings::IniFormat).allKeys().size(), 5);
    ASSERT_TRUE(SaveCustomPLCParams());
    EXPECT_TRUE(QFile::exists(AppHardFile("ParaCustomPLC.ini")));
    // Layer 6 is the highest valid index. Nothing was changed in it, so its file shows that values
    // still at their default are written as well.
    ASSERT_TRUE(SaveLayerParams(6));
    EXPECT_EQ(IniValue(AppLayerFile(6), LiftHeightGuid), "34.5");
}

TEST_F(ParaStore, FailedUserWriteIsReportedAndLeavesTheInstalledCopyAlone)
{
    const CParaDataInfo *jog = EntryOf(ManualParaTable, ManualParaCount, JogSpeedGuid);
    Live<double>(jog) = 20.0;
    // Puts 20 into both copies first, so that the later check can tell an untouched installed copy
    // from one that received 33.
    ASSERT_TRUE(SaveManualParams());

    // A folder where the user file should be: nothing can be written there.
    QFile::remove(UserHardFile("ParaManual.ini"));
    ASSERT_TRUE(QDir().mkpath(UserHardFile("ParaManual.ini")));
    Live<double>(jog) = 33.0;
    QStringList messages;
    // The messenger outlives this test while the lambda refers to a local list, so the connection
    // must be undone before the list goes out of scope.
    const QMetaObject::Connection connection =
        QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
                         [&messages](const CMsgInfo &msg) { messages.append(msg.text); });
    EXPECT_FALSE(SaveManualParams());
    // Comes before the first assertion on the messages, since a failing ASSERT returns at once and
    // would leave the connection in place.
    QObject::disconnect(connection);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("ParaManual.ini")) << messages[0].toStdString();
    // Still 20 and not 33: the mirror to the installed copy is skipped when the user copy could
    // not be written.
    EXPECT_EQ(IniValue(AppHardFile("ParaManual.ini"), JogSpeedGuid), "20");

    EXPECT_FALSE(
        WriteParaTable(ManualParaTable, ManualParaCount - 1, UserHardFile("ParaManual.ini")));
}

// A file written from the hard table serves as the wrong file for the manual table and as the
// right one for its own, so the two answers differ by the table alone.
TEST_F(ParaStore, ImportRefusesAFileWithoutTheTablesFirstGuid)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString hardFile = folder.filePath("import-hard.ini");
    ASSERT_TRUE(WriteParaTable(HardParaTable, HardParaCount - 1, hardFile));
    const CParaDataInfo *jog = EntryOf(ManualParaTable, ManualParaCount, JogSpeedGuid);
    Live<double>(jog) = 44.0;

    EXPECT_FALSE(IsParaInIniFile(ManualParaTable, 0, hardFile));
    EXPECT_FALSE(ImportParaTable(ManualParaTable, ManualParaCount - 1, hardFile));
    // A refused import must leave live values as they were; 44 is neither the default nor a value
    // from the file.
    EXPECT_DOUBLE_EQ(Live<double>(jog), 44.0);
    EXPECT_FALSE(ImportParaTable(ManualParaTable, ManualParaCount - 1, hardFile + ".missing"));

    EXPECT_TRUE(IsParaInIniFile(HardParaTable, 0, hardFile));
    EXPECT_TRUE(ImportParaTable(HardParaTable, HardParaCount - 1, hardFile));
    QFile::remove(hardFile);
}

// Gives every stored entry a value other than its default.
void SetDistinctValues(const CParaDataInfo *table, int count, int seed)
{
    // The value depends on the seed and the row index, so neighbouring rows mostly differ and a
    // value landing in the wrong row shows up in the comparison.
    for (int i = 0; i < count; ++i) {
        const CParaDataInfo &entry = table[i];
        // The machine type and the follower type are left alone because they decide which flagged
        // entries are stored. Changing them here would make rows drop out of the file, and the
        // round trip would fail for that reason.
        if (!entry.valuePtr || !HasTextForm(entry.typeCode) || entry.guid == MachineTypeGuid ||
            entry.guid == ZfConnectTypeGuid)
            continue;
        // Numbers stay within their row's range: a file value beyond it loads as the bound.
        const bool ranged = entry.minValue < entry.maxValue;
        // Used only where the range is real. With equal bounds the span is 0, and fmod by 0 gives
        // NaN, so such rows take the plain seed and index instead.
        const double span = entry.maxValue - entry.minValue;
        switch (entry.typeCode) {
        // The + 1 lets the upper bound itself occur. For a row from 0 to 100 with seed 3 and index
        // 120, fmod(123, 101) gives 22; index 97 gives 100.
        case 1:
            Live<int>(&entry) =
                ranged ? static_cast<int>(entry.minValue + std::fmod(seed + i, span + 1))
                       : seed + i;
            break;
        // These codes hold an index into the row's options, so the value wraps at their number:
        // with 3 options, seed 3 and index 2 the result is 5 % 3 = 2. A row without options has
        // nothing to wrap at.
        case 9:
        case 23:
            Live<int>(&entry) = entry.optionCount > 0 ? (seed + i) % entry.optionCount : seed + i;
            break;
        // The .125 makes sure a fraction survives the file. For a row from 0 to 10 with seed 3 and
        // index 20, fmod(23.125, 10) gives 3.125.
        case 3:
        case 5:
            // A value with the ten significant digits the file keeps.
            Live<double>(&entry) =
                ranged
                    ? QString::number(entry.minValue + std::fmod(seed + i + 0.125, span), 'g', 10)
                          .toDouble()
                    : seed + i + 0.125;
            break;
        // A bool has only one other value, so the opposite of the default is taken: default text
        // "1" gives false, any other text gives true.
        case 11:
            Live<bool>(&entry) = entry.defaultText != "1";
            break;
        default:
            // The commas, quotes, semicolon, equals sign and brackets have a meaning in INI files,
            // so this text comes back intact only if the file layer quotes and escapes it
            // properly.
            Live<QString>(&entry) = QString("text %1, of \"%2\" #-# |-| ; = [x]").arg(seed).arg(i);
        }
    }
}

// Gives a snapshot in table order that can be compared as one list. The GUID in front of the text
// tells which row differs when a comparison fails.
QStringList LiveTexts(const CParaDataInfo *table, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        if (table[i].valuePtr && HasTextForm(table[i].typeCode))
            texts.append(table[i].guid + "=" + LiveText(table[i]));
    }
    return texts;
}

// The tables take turns on one file. Values are captured as text before the export, wiped by the
// reset, and must come back identical from the import.
TEST_F(ParaStore, ExportThenImportGivesBackEveryValue)
{
    const struct
    {
        const char *name;
        const CParaDataInfo *table;
        int count;
    } tables[] = {{"Manual", ManualParaTable, ManualParaCount},
                  {"Hard", HardParaTable, HardParaCount},
                  {"Layer 5", GetLayerParaTableOf(5), LayerParaCount},
                  {"PLC", PLCParaTable, PLCParaCount},
                  {"CustomPLC", CustomPLCParaTable, CustomPLCParaCount}};
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString exported = folder.filePath("export.ini");
    for (const auto &t : tables) {
        SCOPED_TRACE(t.name);
        // A write keeps keys it does not own, so the file starts afresh for each table and holds
        // no keys of the one before.
        QFile::remove(exported);
        SetDistinctValues(t.table, t.count, 3);
        const QStringList before = LiveTexts(t.table, t.count);
        ASSERT_TRUE(WriteParaTable(t.table, t.count - 1, exported));
        ResetAllToDefaults();
        // Guards the test itself: if the reset had changed nothing, the comparison after the
        // import would prove nothing.
        ASSERT_NE(LiveTexts(t.table, t.count), before);

        ASSERT_TRUE(ImportParaTable(t.table, t.count - 1, exported));
        EXPECT_EQ(LiveTexts(t.table, t.count), before);
    }
    QFile::remove(exported);
}

// All layers are filled before a single save, and all are reset before a single load, so a file
// written or read under the wrong layer number would show.
TEST_F(ParaStore, AllSevenLayerFilesRoundTripWithStagesAndCurves)
{
    const char curveGuid[] = "{4D4C1497-B15F-45B6-B96C-7C01A52D9DD6}";
    const char freqGuid[] = "{99C864D2-1110-4ACA-AFD0-F5055E84779D}";
    QList<QStringList> saved;
    for (int layer = 0; layer < LayerCount; ++layer) {
        const CParaDataInfo *table = GetLayerParaTableOf(layer);
        SetDistinctValues(table, LayerParaCount, 10 * layer);
        // Replaces the filler text with one in the curve's own form, pairs of two numbers joined
        // by a slash. The first pair has the larger first number on purpose, so the load has
        // something to sort.
        Live<QString>(EntryOf(table, LayerParaCount, curveGuid)) =
            QString("%1/20,5/60").arg(layer + 50);
        Live<QString>(EntryOf(table, LayerParaCount, freqGuid)) = QString("0/%1").arg(layer);
    }
    ASSERT_TRUE(SaveAllLayerParams());
    // Captured after the save, because saving can change live values: a later pierce stage that is
    // on switches on the earlier ones.
    for (int layer = 0; layer < LayerCount; ++layer)
        saved.append(LiveTexts(GetLayerParaTableOf(layer), LayerParaCount));
    ResetAllToDefaults();

    LoadAllLayerParams();
    for (int layer = 0; layer < LayerCount; ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(LiveTexts(GetLayerParaTableOf(layer), LayerParaCount), saved[layer]);
        // For layer 3 the text "53/20,5/60" must come back as the points (5, 60) and (53, 20),
        // ordered by the first number and not by their place in the text.
        const ParaCurve pwm = {{5, 60}, {layer + 50, 20}};
        const ParaCurve freq = {{0, layer}};
        EXPECT_EQ(g_layerParas[layer].m_pwmCurve, pwm);
        EXPECT_EQ(g_layerParas[layer].m_frequencyCurve, freq);
    }
}

// Setting just the last stage is enough: the save corrects the earlier ones in memory and in both
// copies.
TEST_F(ParaStore, EnablingALaterPierceStageEnablesTheEarlierOnes)
{
    const CParaDataInfo *table = GetLayerParaTableOf(2);
    Live<double>(EntryOf(table, LayerParaCount, LiftHeightGuid)) = 8.0;
    Live<bool>(EntryOf(table, LayerParaCount, PierceGuids[2])) = true;
    ASSERT_TRUE(SaveLayerParams(2));
    for (const char *guid : PierceGuids) {
        SCOPED_TRACE(guid);
        EXPECT_TRUE(Live<bool>(EntryOf(table, LayerParaCount, guid)));
        EXPECT_EQ(IniValue(UserLayerFile(2), guid), "1");
        EXPECT_EQ(IniValue(AppLayerFile(2), guid), "1");
    }
    // The layers have their own storage, so the correction in layer 2 must not reach layer 1.
    EXPECT_FALSE(Live<bool>(EntryOf(GetLayerParaTableOf(1), LayerParaCount, PierceGuids[0])));

    // All three are switched off before saving; a later stage left on would bring the first one
    // back during the save.
    Live<bool>(EntryOf(table, LayerParaCount, PierceGuids[2])) = false;
    Live<bool>(EntryOf(table, LayerParaCount, PierceGuids[1])) = false;
    Live<bool>(EntryOf(table, LayerParaCount, PierceGuids[0])) = false;
    ASSERT_TRUE(SaveLayerParams(2));
    EXPECT_EQ(IniValue(UserLayerFile(2), PierceGuids[0]), "0");
    // Layers run from 0 to 6, so 7 is refused with false.
    EXPECT_FALSE(SaveLayerParams(7));
}

TEST_F(ParaStore, PLCStepDescriptionsNeverReachTheManualFile)
{
    ASSERT_TRUE(SaveManualParams());
    const QStringList keys =
        QSettings(UserHardFile("ParaManual.ini"), QSettings::IniFormat).allKeys();
    // Makes sure the file was really filled, since an empty key list would satisfy all the absence
    // checks below.
    EXPECT_TRUE(keys.contains(JogSpeedGuid));
    // These 25 rows are addressed by position, so adding or removing a row before them in the
    // manual table means moving these bounds too. They have no storage, which is what keeps them
    // out of the file.
    for (int i = 309; i <= 333; ++i) {
        EXPECT_EQ(ManualParaTable[i].valuePtr, nullptr);
        EXPECT_FALSE(keys.contains(ManualParaTable[i].guid)) << i;
    }
}

TEST_F(ParaStore, LaterKeyOfASharedValueDecides)
{
    int first = -1;
    int second = -1;
    // Finds the first two rows of type 3 with one variable between them. The break leaves just the
    // inner loop; the test on second ends the outer one. Starting j at i + 1 makes second the
    // later row of the table.
    for (int i = 0; i < ManualParaCount && second < 0; ++i) {
        for (int j = i + 1; j < ManualParaCount; ++j) {
            if (ManualParaTable[i].valuePtr &&
                ManualParaTable[i].valuePtr == ManualParaTable[j].valuePtr &&
                ManualParaTable[i].typeCode == 3) {
                first = i;
                second = j;
                break;
            }
        }
    }
    ASSERT_GE(first, 0) << "the manual table shares value locations";
    const QString file = UserHardFile("ParaManual.ini");
    {
        // The later row's key is set first, the reverse of the table order, so that 7.5 can win by
        // its place in the table and not by being set last. The block ends before the load so that
        // QSettings has written the file.
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(ManualParaTable[second].guid, "7.5");
        ini.setValue(ManualParaTable[first].guid, "2.5");
        // Moves the sentinel off its default; otherwise the load would turn to the installed copy
        // and lose both test values.
        ini.setValue(JogSpeedGuid, "99");
    }
    LoadManualParams();
    EXPECT_DOUBLE_EQ(Live<double>(&ManualParaTable[first]), 7.5);
}

// Calls ReadParaTable directly on a file with a single key, so the sentinel and the installed copy
// play no part in the result.
TEST_F(ParaStore, ValueTextsReadByTheirTypeCode)
{
    const QString file = UserHardFile("ParaHard.ini");
    const CParaDataInfo *xMax = EntryOf(HardParaTable, HardParaCount, XMaxLengthGuid);
    const CParaDataInfo *daRange = EntryOf(HardParaTable, HardParaCount, DaRangeGuid);
    const CParaDataInfo *zf = EntryOf(HardParaTable, HardParaCount, ZfConnectTypeGuid);
    const CParaDataInfo *boolEntry = nullptr;
    for (int i = 0; i < HardParaCount && !boolEntry; ++i) {
        // Takes a bool row that is stored whatever the machine type and that no other key can
        // overwrite, so its live value depends on the tested text alone.
        if (HardParaTable[i].typeCode == 11 && HardParaTable[i].valuePtr &&
            HardParaTable[i].flags <= 8192 && !SharesValue(HardParaTable, HardParaCount, i))
            boolEntry = &HardParaTable[i];
    }
    ASSERT_TRUE(boolEntry);

    // A text that is no number reads as 0 and not as the default. A bool is true for "1" but not
    // for "true" or for a "1" with a space in front. A choice beyond its options is pulled to the
    // nearest end, so 7 becomes 2 and -3 becomes 0.
    const struct
    {
        const CParaDataInfo *entry;
        const char *text;
        const char *expected;
    } cases[] = {
        {xMax, "not a number", "0"},
        {xMax, "1500.5", "1500.5"},
        {boolEntry, "true", "false"},
        {boolEntry, "1", "true"},
        {boolEntry, " 1", "false"},
        {daRange, "7", "2"}, // beyond the three ranges: the last one
        {daRange, "-3", "0"},
        {daRange, "1", "1"},
        {zf, "2", "2"}, // a choice without text, set only by files
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.entry->guid.toStdString()) + " " + c.text);
        QFile::remove(file);
        {
            QSettings(file, QSettings::IniFormat).setValue(c.entry->guid, c.text);
        }
        ReadParaTable(HardParaTable, HardParaCount - 1, file);
        EXPECT_EQ(LiveText(*c.entry), c.expected);
    }
}

// The last index is inclusive, so 0 means one entry and -1 means none. Both directions then return
// false, and neither the file nor the live value changes.
TEST_F(ParaStore, NegativeLastIndexTouchesNothing)
{
    const QString file = UserHardFile("ParaManual.ini");
    const CParaDataInfo *jog = EntryOf(ManualParaTable, ManualParaCount, JogSpeedGuid);
    Live<double>(jog) = 1.0;
    EXPECT_FALSE(WriteParaTable(ManualParaTable, -1, file));
    EXPECT_FALSE(QFileInfo::exists(file));
    {
        QSettings(file, QSettings::IniFormat).setValue(JogSpeedGuid, "2");
    }
    EXPECT_FALSE(ReadParaTable(ManualParaTable, -1, file));
    EXPECT_DOUBLE_EQ(Live<double>(jog), 1.0);
}

// Entries that carry a machine-variant bit.
QList<const CParaDataInfo *> FlaggedHardEntries()
{
    QList<const CParaDataInfo *> entries;
    for (int i = 0; i < HardParaCount; ++i) {
        // 8192 is 0x2000, and the machine-variant bits used in the next test start above it at
        // 0x4000.
        if (HardParaTable[i].flags > 8192 && HardParaTable[i].valuePtr &&
            HasTextForm(HardParaTable[i].typeCode))
            entries.append(&HardParaTable[i]);
    }
    return entries;
}

TEST_F(ParaStore, MachineModeDecidesWhichFlaggedEntriesAreStored)
{
    const QList<const CParaDataInfo *> flagged = FlaggedHardEntries();
    ASSERT_FALSE(flagged.isEmpty());
    // The expected outcome per pair of types. Type 3 stores the flagged entries with bit 0x4000,
    // and type 4 those with 0x10000. Type 0 depends on the follower: 2 limits it to 0x8000, while
    // 1 stores them all.
    const struct
    {
        int machineType;
        int zfConnectType;
        int bit; // 0: every flagged entry
    } cases[] = {{3, 0, 0x4000}, {4, 2, 0x10000}, {0, 2, 0x8000}, {0, 1, 0},
                 {1, 2, 0},      {2, 0, 0},       {5, 0, 0},      {6, 2, 0}};
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("mode.ini");
    for (const auto &c : cases) {
        SCOPED_TRACE(
            QString("type %1, follower %2").arg(c.machineType).arg(c.zfConnectType).toStdString());
        // A write leaves the keys of hidden entries in an existing file, so without a fresh file
        // the keys of the previous mode would look as if this one had stored them.
        QFile::remove(file);
        g_hardPara.m_machineType = c.machineType;
        g_hardPara.m_zfConnectType = c.zfConnectType;
        ASSERT_TRUE(WriteParaTable(HardParaTable, HardParaCount - 1, file));
        const QStringList keys = QSettings(file, QSettings::IniFormat).allKeys();
        // Compares for equality so that both mistakes are caught: an entry stored though its mode
        // hides it, and one missing though its mode needs it.
        for (const CParaDataInfo *entry : flagged)
            EXPECT_EQ(keys.contains(entry->guid), c.bit == 0 || (entry->flags & c.bit) != 0)
                << entry->keyText.toStdString();
    }
    QFile::remove(file);
}

TEST_F(ParaStore, HiddenEntryKeepsItsFileKeyAndItsLiveValue)
{
    // The machine type entry of the catalogue and an entry of the "Z Axis" kind.
    double zAxisValue = 5.0;
    // The first row is a copy but still points at the live machine type, so reading it switches
    // the mode for the row after it. The second row points at the local variable, which keeps the
    // test independent of the catalogue's flagged rows.
    CParaDataInfo table[2];
    table[0] = *EntryOf(HardParaTable, HardParaCount, MachineTypeGuid);
    table[1].guid = "{0C6E3A52-55A1-4D57-9E38-3D0F2A7B9C11}";
    table[1].valuePtr = &zAxisValue;
    table[1].typeCode = 3;
    table[1].defaultText = "1";
    // Bit 0x8000 is not among those that machine type 3 stores, so the row is hidden there and
    // takes part again with type 1.
    table[1].flags = 0x8000;
    const QString file = UserHardFile("ParaHard.ini");

    // The file switches the machine to type 3 before the flagged entry.
    {
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(MachineTypeGuid, "3");
        ini.setValue(table[1].guid, "777");
    }
    ASSERT_TRUE(ReadParaTable(table, 1, file));
    EXPECT_EQ(g_hardPara.m_machineType, 3);
    // Neither the 777 of the file nor the default of 1 is applied: a hidden entry is passed over,
    // not reset.
    EXPECT_DOUBLE_EQ(zAxisValue, 5.0);

    zAxisValue = 6.0;
    ASSERT_TRUE(WriteParaTable(table, 1, file));
    // The live value was 6 at the time of the write, so 777 shows that the key of a hidden entry
    // is left as found. Its value is there again when the machine type changes back.
    EXPECT_EQ(IniValue(file, table[1].guid), "777");
    EXPECT_EQ(IniValue(file, MachineTypeGuid), "3");

    // On a two-chuck machine the same entry takes part both ways.
    g_hardPara.m_machineType = 1;
    ASSERT_TRUE(WriteParaTable(table, 1, file));
    EXPECT_EQ(IniValue(file, table[1].guid), "6");
    {
        QSettings(file, QSettings::IniFormat).setValue(table[1].guid, "8");
    }
    // The write above also stored machine type 1, so this read does not switch the mode back and
    // the second row stays visible.
    ASSERT_TRUE(ReadParaTable(table, 1, file));
    EXPECT_DOUBLE_EQ(zAxisValue, 8.0);
}

} // namespace

namespace {

const char ManualLaserPwmGuid[] = "{F93F5C8B-E37E-4DED-BA63-A8434EC6676F}"; // int, 0 .. 100

// Every message the operator is shown while the object lives.
class ConsoleMessages
{
public:
    // The lambda keeps the address of this object, so the object must stay where it was created.
    // The destructor cuts the connection because the messenger lives on and would otherwise call
    // into a dead object.
    ConsoleMessages()
        : m_connection(QObject::connect(CSysMessenger::GetInstance(),
                                        &CSysMessenger::SignalOutputMsg,
                                        [this](const CMsgInfo &msg) { m_texts.append(msg.text); }))
    {}
    ~ConsoleMessages() { QObject::disconnect(m_connection); }
    const QStringList &Texts() const { return m_texts; }

private:
    // Declared before the connection, so the list exists before the first message can arrive.
    QStringList m_texts;
    QMetaObject::Connection m_connection;
};

// Writes raw bytes past QSettings, which would quote or repair what it is given; this is how the
// tests get damaged files onto the disk. The file is closed when the function returns, so it can
// be loaded right after.
void WriteFileBytes(const QString &p_path, const QByteArray &p_bytes)
{
    QDir().mkpath(QFileInfo(p_path).path());
    QFile file(p_path);
    // A failing ASSERT leaves this helper but not the calling test, which goes on without the file
    // content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(p_bytes);
}

} // namespace

// Texts Qt's parser reads as NaN or infinity store 0; a number outside the
// row's range stores the nearest bound and is reported; the save writes only
// numbers.
TEST_F(ParaStore, HostileNumberTextsLoadAsNumbersTheRowHolds)
{
    const QString file = UserHardFile("ParaManual.ini");
    // What matters is whether the text fits the type. 1e308 is a valid double and goes to the
    // bound 1000, while 1e400 is too large for one and falls back to 0. Likewise -2147483648 fits
    // an int and goes to the bound 0, but 99999999999 does not fit and becomes 0, not 100.
    const struct
    {
        const char *guid;
        const char *text;
        double expected;
        const char *message; // a part of the one message expected, or none
    } cases[] = {
        {JogSpeedGuid, "nan", 0.0, "1 values fell back"},
        {JogSpeedGuid, "-nan", 0.0, "1 values fell back"},
        {JogSpeedGuid, "inf", 0.0, "1 values fell back"},
        {JogSpeedGuid, "-inf", 0.0, "1 values fell back"},
        {JogSpeedGuid, "1e400", 0.0, "1 values fell back"},
        {JogSpeedGuid, "-1e400", 0.0, "1 values fell back"},
        {JogSpeedGuid, "1e308", 1000.0, "set to 1000"},
        {JogSpeedGuid, "-0.5", 0.0, "set to 0"},
        {JogSpeedGuid, "999.5", 999.5, nullptr},
        {ManualLaserPwmGuid, "150", 100.0, "set to 100"},
        {ManualLaserPwmGuid, "-2147483648", 0.0, "set to 0"},
        {ManualLaserPwmGuid, "1e400", 0.0, "1 values fell back"},
        {ManualLaserPwmGuid, "99999999999", 0.0, "1 values fell back"},
        {ManualLaserPwmGuid, "55", 55.0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.guid) + " " + c.text);
        // The save at the end of a round fills both copies, so they are removed first. With no
        // installed copy to compare with, the many keys absent from the short user file are not
        // reported, and a good value can expect silence.
        ClearFolders();
        ResetAllToDefaults();
        // Jog Speed, the sentinel, is set so that this file is the one read.
        const QByteArray sentinel = QString(JogSpeedGuid) == c.guid
                                        ? ""
                                        : "%7BD0B9EAC8-B83D-4C87-B331-7F8FA486BB00%7D=40\n";
        // QSettings stores the braces of a key as %7B and %7D, so the hand-written line does the
        // same. For a jog speed case the added line is left out, as the key would stand there
        // twice; the tested values themselves are far enough from the default to count as moved.
        WriteFileBytes(file, "[General]\n" + sentinel +
                                 QByteArray(c.guid).replace("{", "%7B").replace("}", "%7D") + "=" +
                                 c.text + "\n");
        // Confirms that the hand-made file gives the intended text under the intended key before
        // the load is judged.
        ASSERT_EQ(IniValue(file, c.guid), c.text);
        const CParaDataInfo *entry = EntryOf(ManualParaTable, ManualParaCount, c.guid);
        ConsoleMessages messages;
        LoadManualParams();
        // Goes through the text form so that the int row and the double row can share one check.
        EXPECT_EQ(LiveText(*entry).toDouble(), c.expected);
        if (c.message) {
            ASSERT_EQ(messages.Texts().size(), 1) << messages.Texts().join('\n').toStdString();
            EXPECT_TRUE(messages.Texts()[0].contains(c.message))
                << messages.Texts()[0].toStdString();
            EXPECT_TRUE(messages.Texts()[0].contains("ParaManual.ini"));
        } else {
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
        }
        ASSERT_TRUE(SaveManualParams());
        for (const QString &copy : {file, AppHardFile("ParaManual.ini")}) {
            bool isNumber = false;
            const double saved = IniValue(copy, c.guid).toDouble(&isNumber);
            // Qt converts "nan" and "inf" without an error, so a successful conversion is not
            // enough and the value must be finite as well.
            EXPECT_TRUE(isNumber && std::isfinite(saved)) << IniValue(copy, c.guid).toStdString();
            EXPECT_EQ(saved, c.expected);
        }
    }
}

// A user copy that lost values (cut short after the sentinel, numbers
// replaced by text) still loads as before, but the operator learns which file
// and how many values, and the damaged file is kept before a save replaces it.
TEST_F(ParaStore, DamagedUserFileIsReportedAndKept)
{
    const QString user = UserHardFile("ParaManual.ini");
    const QString installed = AppHardFile("ParaManual.ini");
    const CParaDataInfo *jog = EntryOf(ManualParaTable, ManualParaCount, JogSpeedGuid);
    // Keeps everything up to and including the line break of the sentinel's line. The file stays
    // well-formed and its sentinel readable, but the keys after it are gone.
    const auto cutAfterSentinel = [](const QByteArray &p_bytes) {
        const int sentinel = p_bytes.indexOf("%7BD0B9EAC8");
        return p_bytes.left(p_bytes.indexOf('\n', sentinel) + 1);
    };
    // Replaces what stands between the equals sign and the line break, leaving the break in place
    // so that the count of "=text\n" below finds it. Both keys must be present in the file, as the
    // position is worked out from where they are found.
    const auto numbersToText = [](const QByteArray &p_bytes) {
        QByteArray damaged = p_bytes;
        for (const char *guid : {GuideLengthGuid, "{6438948C-8087-49BF-AB9D-1BF0B5D18944}"}) {
            const QByteArray key = QByteArray(guid).replace("{", "%7B").replace("}", "%7D") + "=";
            const int at = damaged.indexOf(key) + key.size();
            damaged.replace(at, damaged.indexOf('\n', at) - at, "text");
        }
        return damaged;
    };
    // The last row changes nothing and is the control: the same steps must then give no message
    // and no kept file.
    const struct
    {
        const char *name;
        std::function<QByteArray(const QByteArray &)> damage;
        bool reported;
    } cases[] = {
        {"cut short after the sentinel", cutAfterSentinel, true},
        {"numbers replaced by text", numbersToText, true},
        {"whole", [](const QByteArray &p_bytes) { return p_bytes; }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ClearFolders();
        ResetAllToDefaults();
        Live<double>(jog) = 40.0;
        // Writes both copies, and only the user copy is damaged afterwards, so the installed one
        // remains as the measure of which keys are missing.
        ASSERT_TRUE(SaveManualParams());
        const QByteArray damaged = c.damage(FileBytes(user));
        WriteFileBytes(user, damaged);
        // What fell back, counted from the two files: keys the installed
        // copy holds that the user copy lacks, and values that are text.
        const QStringList userKeys = QSettings(user, QSettings::IniFormat).allKeys();
        // Counts the replaced numbers, 2 in the second case. The loop below adds 1 for each key
        // that the cut removed, so the expected number follows the table and need not be written
        // down here.
        int expectedCount = static_cast<int>(damaged.count("=text\n"));
        for (const QString &key : QSettings(installed, QSettings::IniFormat).allKeys())
            expectedCount += userKeys.contains(key) ? 0 : 1;
        // Checks that the damage did what the case promises before the loader is judged by it.
        ASSERT_EQ(expectedCount > 0, c.reported);

        ResetAllToDefaults();
        ConsoleMessages messages;
        LoadManualParams();
        EXPECT_EQ(Live<double>(jog),
                  40.0); // the sentinel was read: no fallback to the installed copy
        if (!c.reported) {
            EXPECT_TRUE(messages.Texts().isEmpty());
            EXPECT_FALSE(QFile::exists(user + ".damaged"));
            continue;
        }
        ASSERT_EQ(messages.Texts().size(), 1);
        const QString text = messages.Texts()[0];
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(user))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString("%1 values fell back").arg(expectedCount)))
            << text.toStdString() << " expected " << expectedCount;
        EXPECT_TRUE(text.contains("ParaManual.ini.damaged")) << text.toStdString();
        ASSERT_TRUE(SaveManualParams());
        // Compared after the save has rewritten the user file, so these bytes can come only from
        // the copy that was put aside, and they must match exactly.
        EXPECT_EQ(FileBytes(user + ".damaged"), damaged);
    }
}

// Files with an INI format error, as editors leave them, are rewritten
// well-formed; the save reports the write's own status, not the error of the
// read before it.
TEST_F(ParaStore, SaveAfterAFormatErrorReportsTheWritesOwnStatus)
{
    const QString user = UserHardFile("ParaManual.ini");
    // All the changes leave the key lines in place and disturb only what surrounds them. The
    // UTF-16 mark is put in front of text that is still 8-bit, as two stray bytes.
    const struct
    {
        const char *name;
        std::function<QByteArray(const QByteArray &)> damage;
    } cases[] = {
        {"UTF-8 byte-order mark",
         [](const QByteArray &p_bytes) { return "\xEF\xBB\xBF" + p_bytes; }},
        {"UTF-16 byte-order mark", [](const QByteArray &p_bytes) { return "\xFF\xFE" + p_bytes; }},
        {"line without =", [](const QByteArray &p_bytes) { return p_bytes + "just words\n"; }},
        {"unclosed section",
         [](const QByteArray &p_bytes) {
             // Works on a copy, since replace changes the array it is called on and the parameter
             // is const.
             return QByteArray(p_bytes).replace("[General]", "[General");
         }},
    };
    const CParaDataInfo *jog = EntryOf(ManualParaTable, ManualParaCount, JogSpeedGuid);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ClearFolders();
        ResetAllToDefaults();
        Live<double>(jog) = 60.0;
        ASSERT_TRUE(SaveManualParams());
        WriteFileBytes(user, c.damage(FileBytes(user)));
        LoadManualParams();
        // The new value is set after the load, so the result does not depend on how much of the
        // damaged file could be read.
        Live<double>(jog) = 77.0;
        // Starts listening after the load, so anything reported about reading the damaged file is
        // not mixed with the messages of the save.
        ConsoleMessages messages;
        EXPECT_TRUE(SaveManualParams());
        EXPECT_TRUE(messages.Texts().filter("Cannot write").isEmpty())
            << messages.Texts().join('\n').toStdString();
        EXPECT_EQ(IniValue(user, JogSpeedGuid), "77");
        EXPECT_EQ(IniValue(AppHardFile("ParaManual.ini"), JogSpeedGuid), "77");
    }
}

// A group text that is neither blank nor a JSON array loads no group, and
// the operator learns which file holds it; readable texts say nothing.
TEST_F(ParaStore, UnreadableCustomPLCGroupsAreReportedWithTheirFile)
{
    const QString user = UserHardFile("ParaCustomPLC.ini");
    const CParaDataInfo *valid = EntryOf(CustomPLCParaTable, CustomPLCParaCount, CustomPLCValidGuid);
    ASSERT_NE(valid, nullptr);
    // Being valid JSON is not enough: an object and a plain number are reported as well, because
    // the groups must form an array. Blank text means no groups and is not an error. In the last
    // case a group with nothing but a name still counts.
    const struct
    {
        const char *name;
        QString text;
        int groups;
        bool reported;
    } cases[] = {
        {"no JSON", "groups {", 0, true},
        {"cut short", "[{\"groupName\": \"Disabled\", \"dataList\": [", 0, true},
        {"an object", "{\"groupName\": \"Disabled\"}", 0, true},
        {"a number", "5", 0, true},
        {"blank", "  ", 0, false},
        {"two groups", "[{\"groupName\": \"Disabled\"}, {\"groupName\": \"Mine\"}]", 2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ClearFolders();
        ResetAllToDefaults();
        // Moves this store's sentinel off its default of false, so that the load uses the user
        // file and the message names that path.
        Live<bool>(valid) = true;
        g_sysPara.m_customPLCText = c.text;
        ASSERT_TRUE(WriteParaTable(CustomPLCParaTable, CustomPLCParaCount - 1, user));
        // Clears the text from memory, so what is checked after the load was read from the file.
        ResetAllToDefaults();
        ConsoleMessages messages;
        LoadCustomPLCParams();
        // The text is kept as it was read even when no group could be made from it.
        EXPECT_EQ(g_sysPara.m_customPLCText, c.text);
        EXPECT_EQ(g_sysPara.m_customPLCGroups.size(), c.groups);
        if (!c.reported) {
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(messages.Texts().size(), 1) << messages.Texts().join('\n').toStdString();
        // Compares the whole message, with the path in the separators of the platform, so a change
        // to the wording has to be made here too.
        EXPECT_EQ(messages.Texts()[0],
                  QString("The custom PLC groups of the file %1 can not be read: no custom PLC group is loaded")
                      .arg(QDir::toNativeSeparators(user)));
    }
}
