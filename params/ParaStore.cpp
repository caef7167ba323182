#include "ParaStore.h"

#include "params/IniFileWriter.h"
#include "params/LiveValueParsers.h"
#include "params/ParaCatalogue.h"
#include "params/ParaDirs.h"
#include "params/ParaFileError.h"
#include "params/ParaFileNames.h"
#include "params/ParaLiveValues.h"
#include "params/ParaTextForms.h"
#include "params/ParaValueLock.h"

#include <QFile>
#include <QSettings>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Sentinel entries: a table whose sentinel still holds its default after the
// user copy was read is read again from the installed copy.
const char ManualSentinelGuid[] = "{D0B9EAC8-B83D-4C87-B331-7F8FA486BB00}"; // "Jog Speed"
const double ManualSentinelDefault = 12.3;
const char HardSentinelGuid[] = "{EAA786DF-C407-436C-B90E-458496E823B3}"; // "X Axis.Max Length"
const double HardSentinelDefault = 1234.0;
const char LayerSentinelGuid[] = "{620D7031-4DE1-4203-AE7F-A36062D82197}"; // "Hvt.Lift Height"
const double LayerSentinelDefault = 34.5;
const char PLCSentinelGuid[] = "{0EE07904-FF46-44A5-8A51-4F1FD80220A1}"; // "PLC Info Valid"
const char CustomPLCSentinelGuid[] =
    "{6CE05C62-BBC3-4862-852C-4ECF0B51D8FE}"; // "Custom PLC Info Valid"

// Switches of the piercing stages 1, 2 and 3 of a layer.
const char *const PierceStageGuids[] = {"{FD940A29-A09B-4753-8848-6195E6D08C2C}",
                                        "{0094F3A4-C4EC-479B-8353-6AA0B39A8CA0}",
                                        "{5340DEC9-F7C1-4AB4-879C-CB5529DFD0B4}"};

const double SentinelTolerance = 1e-4;

// Appended to the name of a damaged parameter file for the copy kept of it.
const char DamagedCopySuffix[] = ".damaged";

// "Hardware.ZF Connect Type" has a third choice without text, 2, which only a
// parameter file sets and which selects a machine variant.
const char ZfConnectTypeGuid[] = "{ADF98FF0-E2ED-4FE1-AE91-52C1AED8974F}";
const int ZfConnectTypeLargest = 2;

enum class TextForm { None, Int, Double, Text, Bool };

TextForm textFormOf(int typeCode)
{
    switch (typeCode) {
    case ParaTypeInt:
    case ParaTypeOption:
    case ParaTypeRadio:
        return TextForm::Int;
    case ParaTypeDouble:
    case ParaTypeFineDouble:
        return TextForm::Double;
    case ParaTypePulseEquivalent:
    case ParaTypeText:
    case ParaTypeFilePath:
    case ParaTypePlainText:
    case ParaTypeLabelText:
    case ParaTypeTable:
        return TextForm::Text;
    case ParaTypeBool:
        return TextForm::Bool;
    default:
        return TextForm::None;
    }
}

// The machine variant in force decides, entry by entry, whether flagged
// entries take part; within the Hard file the values just read decide.
bool isVisible(const CParaDataInfo &entry)
{
    return entry.TakesPartInMachineMode(g_hardPara.m_machineType, g_hardPara.m_zfConnectType);
}

bool isStored(const CParaDataInfo &entry)
{
    return entry.valuePtr && textFormOf(entry.typeCode) != TextForm::None && isVisible(entry);
}

QString valueText(const CParaDataInfo &entry)
{
    switch (textFormOf(entry.typeCode)) {
    case TextForm::Int:
        return QString::number(*static_cast<const int *>(entry.valuePtr));
    case TextForm::Double:
        return QString::number(*static_cast<const double *>(entry.valuePtr), 'g', 10);
    case TextForm::Text:
        return *static_cast<const QString *>(entry.valuePtr);
    case TextForm::Bool:
        return QLatin1String(*static_cast<const bool *>(entry.valuePtr) ? "1" : "0");
    case TextForm::None:
        break;
    }
    return QString();
}

// An option index read from a file never lies beyond the choices of its entry.
int limitedOption(const CParaDataInfo &entry, int value)
{
    if ((entry.typeCode != ParaTypeOption && entry.typeCode != ParaTypeRadio) ||
        entry.optionCount < 1)
        return value;
    if (entry.guid == QLatin1String(ZfConnectTypeGuid))
        return qBound(0, value, qMax(ZfConnectTypeLargest, entry.optionCount - 1));
    return qBound(0, value, entry.optionCount - 1);
}

// What reading one value met: a number text that is not a finite number
// (stored as 0) or a number outside the row's range (stored as the bound).
struct ValueFault
{
    bool notANumber = false;
    bool limited = false;
    double bound = 0.0;
};

// A number outside the range of its row is set to the nearest bound; a row
// whose bounds give no range keeps what it read.
double limitedToRange(const CParaDataInfo &entry, double value, ValueFault &fault)
{
    if (entry.typeCode == ParaTypeOption || entry.typeCode == ParaTypeRadio ||
        !(entry.minValue < entry.maxValue) || (value >= entry.minValue && value <= entry.maxValue))
        return value;
    fault.limited = true;
    fault.bound = value < entry.minValue ? entry.minValue : entry.maxValue;
    return fault.bound;
}

// A text that is not a number stores 0, whatever the range.
int intValue(const CParaDataInfo &entry, const QString &text, ValueFault &fault)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    fault.notANumber = !ok;
    return limitedOption(entry, ok ? static_cast<int>(limitedToRange(entry, value, fault)) : 0);
}

double doubleValue(const CParaDataInfo &entry, const QString &text, ValueFault &fault)
{
    double value = 0.0;
    fault.notANumber = !ParseParaNumber(text, value);
    return fault.notANumber ? 0.0 : limitedToRange(entry, value, fault);
}

ValueFault storeValueText(const CParaDataInfo &entry, const QString &text)
{
    ValueFault fault;
    switch (textFormOf(entry.typeCode)) {
    case TextForm::Int:
        *static_cast<int *>(entry.valuePtr) = intValue(entry, text, fault);
        break;
    case TextForm::Double:
        *static_cast<double *>(entry.valuePtr) = doubleValue(entry, text, fault);
        break;
    case TextForm::Text:
        *static_cast<QString *>(entry.valuePtr) = text;
        break;
    case TextForm::Bool:
        *static_cast<bool *>(entry.valuePtr) = text == QLatin1String("1");
        break;
    case TextForm::None:
        break;
    }
    return fault;
}

// A hand-written INI value with an unquoted "," reads as a list; its text is
// the items joined again.
QString iniText(const QVariant &value)
{
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool holdsKey(const QSettings &settings, const QString &key)
{
    return settings.allKeys().contains(key);
}

// What a read of a table from one file met.
struct ReadFaults
{
    int notANumber = 0;
    QStringList absentKeys;
};

// Reads entries 0..lastIndex, an absent key giving the entry's default.
// Values set to a bound of their range are reported.
ReadFaults readEntries(const CParaDataInfo *table, int lastIndex, const QSettings &settings)
{
    ReadFaults faults;
    struct LimitedValue
    {
        const CParaDataInfo *entry;
        QString text;
        double bound;
    };
    QVector<LimitedValue> limited;
    {
        // Texts are replaced under the value lock, taken once for the table.
        QWriteLocker locker(&ParaValueLock());
        for (int i = 0; i <= lastIndex; ++i) {
            const CParaDataInfo &entry = table[i];
            if (!isStored(entry))
                continue;
            if (!settings.contains(entry.guid)) {
                faults.absentKeys.append(entry.guid);
                storeValueText(entry, entry.defaultText);
                continue;
            }
            const QString text = iniText(settings.value(entry.guid));
            const ValueFault fault = storeValueText(entry, text);
            faults.notANumber += fault.notANumber ? 1 : 0;
            if (fault.limited)
                limited.append({&entry, text, fault.bound});
        }
        DeriveParaValues();
    }
    // Reported outside the lock: a listener may read parameters.
    for (const LimitedValue &value : limited)
        ReportParaValueLimited(settings.fileName(), value.entry->keyText, value.text, value.bound);
    return faults;
}

const CParaDataInfo *findEntry(const CParaDataInfo *table, int count, const char *guid)
{
    const QString key = QLatin1String(guid);
    for (int i = 0; i < count; ++i) {
        if (table[i].guid == key)
            return &table[i];
    }
    return nullptr;
}

bool isDoubleUnset(const CParaDataInfo *entry, double defaultValue)
{
    if (!entry || !entry->valuePtr)
        return true;
    return std::fabs(*static_cast<const double *>(entry->valuePtr) - defaultValue) <
           SentinelTolerance;
}

bool isBoolUnset(const CParaDataInfo *entry)
{
    return !entry || !entry->valuePtr || !*static_cast<const bool *>(entry->valuePtr);
}

// One table and its pair of files.
struct TableFiles
{
    const CParaDataInfo *table;
    int count;
    QString userPath;
    QString appPath;
};

TableFiles hardFolderTable(const CParaDataInfo *table, int count, const char *fileName)
{
    return {table, count, GetUserHardDir() + QLatin1String(fileName),
            GetAppHardDir() + QLatin1String(fileName)};
}

TableFiles layerTable(int layer)
{
    const QString fileName =
        QLatin1String(LayerParaFilePrefix) + QString::number(layer) + QLatin1String(".ini");
    return {GetLayerParaTableOf(layer), LayerParaCount, GetUserLayerDir() + fileName,
            GetAppLayerDir() + fileName};
}

ReadFaults readTable(const TableFiles &files, const QString &path)
{
    return readEntries(files.table, files.count - 1, QSettings(path, QSettings::IniFormat));
}

int countHeldKeys(const QStringList &keys, const QString &path)
{
    const QStringList held = QSettings(path, QSettings::IniFormat).allKeys();
    return static_cast<int>(std::count_if(
        keys.begin(), keys.end(), [&held](const QString &key) { return held.contains(key); }));
}

// The file as it was found is kept beside it before a save overwrites it.
QString keepDamagedCopy(const QString &path)
{
    const QString copyPath = path + QLatin1String(DamagedCopySuffix);
    QFile::remove(copyPath);
    QFile::copy(path, copyPath);
    return copyPath;
}

// A file is damaged when values fell back to their defaults: number texts that
// are not numbers, and, in the user copy, keys it lacks that the installed copy
// holds (a file cut short, since new parameters are absent from both).
// Returns the file whose values were loaded.
template <typename IsUnset> QString loadWithFallback(const TableFiles &files, IsUnset isUnset)
{
    if (!files.table)
        return QString();
    QString source = files.userPath;
    ReadFaults faults = readTable(files, files.userPath);
    int fallenBack = faults.notANumber + countHeldKeys(faults.absentKeys, files.appPath);
    if (isUnset()) {
        source = files.appPath;
        faults = readTable(files, files.appPath);
        fallenBack = faults.notANumber;
    }
    if (fallenBack > 0)
        ReportDamagedParaFile(source, fallenBack, keepDamagedCopy(source));
    return source;
}

bool saveWithMirror(const TableFiles &files)
{
    if (!files.table)
        return false;
    if (!WriteParaTable(files.table, files.count - 1, files.userPath))
        return false;
    return WriteParaTable(files.table, files.count - 1, files.appPath);
}

TableFiles manualFiles()
{
    return hardFolderTable(ManualParaTable, ManualParaCount, ManualParaFileName);
}

TableFiles hardFiles()
{
    return hardFolderTable(HardParaTable, HardParaCount, HardParaFileName);
}

TableFiles plcFiles()
{
    return hardFolderTable(PLCParaTable, PLCParaCount, PLCParaFileName);
}

TableFiles customPLCFiles()
{
    return hardFolderTable(CustomPLCParaTable, CustomPLCParaCount, CustomPLCParaFileName);
}

bool isLayer(int layer)
{
    return layer >= 0 && layer < LayerCount;
}

void afterHardLoadOrSave()
{
    ComputePulseEquivalents();
    ParseAllListParams();
}

// Enabling a later piercing stage enables every earlier one.
void makePierceStagesCumulative(int layer)
{
    const CParaDataInfo *table = GetLayerParaTableOf(layer);
    if (!table)
        return;
    bool *stages[3] = {};
    for (int k = 0; k < 3; ++k) {
        const CParaDataInfo *entry = findEntry(table, LayerParaCount, PierceStageGuids[k]);
        if (!entry || !entry->valuePtr)
            return;
        stages[k] = static_cast<bool *>(entry->valuePtr);
    }
    for (int k = 2; k >= 0; --k) {
        if (*stages[k]) {
            for (int earlier = 0; earlier <= k; ++earlier)
                *stages[earlier] = true;
        }
    }
}

} // namespace

bool WriteParaTable(const CParaDataInfo *p_table, int p_lastIndex, const QString &p_iniPath)
{
    if (!p_table || p_lastIndex < 0)
        return false;
    IniValues values;
    try {
        // Texts are copied under the value lock, taken once for the table.
        QReadLocker locker(&ParaValueLock());
        for (int i = 0; i <= p_lastIndex; ++i) {
            if (isStored(p_table[i]))
                values.append({p_table[i].guid, valueText(p_table[i])});
        }
    } catch (...) {
        return false;
    }

    return WriteIniValues(p_iniPath, values);
}

bool ReadParaTable(const CParaDataInfo *p_table, int p_lastIndex, const QString &p_iniPath)
{
    if (!p_table || p_lastIndex < 0)
        return false;
    readEntries(p_table, p_lastIndex, QSettings(p_iniPath, QSettings::IniFormat));
    return true;
}

bool IsParaInIniFile(const CParaDataInfo *p_entry, int, const QString &p_iniPath)
{
    if (!p_entry)
        return false;
    return holdsKey(QSettings(p_iniPath, QSettings::IniFormat), p_entry->guid);
}

bool ImportParaTable(const CParaDataInfo *p_table, int p_lastIndex, const QString &p_iniPath)
{
    if (!p_table || p_lastIndex < 0)
        return false;
    // One parse of the file serves both the check and the read.
    const QSettings settings(p_iniPath, QSettings::IniFormat);
    if (!holdsKey(settings, p_table->guid))
        return false;
    readEntries(p_table, p_lastIndex, settings);
    return true;
}

void LoadManualParams()
{
    loadWithFallback(manualFiles(), IsManualParaUnset);
}

bool SaveManualParams()
{
    return saveWithMirror(manualFiles());
}

void LoadHardParams()
{
    loadWithFallback(hardFiles(), IsHardParaUnset);
    afterHardLoadOrSave();
}

bool SaveHardParams()
{
    const bool saved = saveWithMirror(hardFiles());
    afterHardLoadOrSave();
    return saved;
}

void LoadLayerParams(int p_layer)
{
    if (!isLayer(p_layer))
        return;
    loadWithFallback(layerTable(p_layer), [p_layer] { return IsLayerParaUnset(p_layer); });
}

bool SaveLayerParams(int p_layer)
{
    if (!isLayer(p_layer))
        return false;
    makePierceStagesCumulative(p_layer);
    const bool saved = saveWithMirror(layerTable(p_layer));
    ParseLayerCurves(p_layer);
    return saved;
}

void LoadAllLayerParams()
{
    for (int layer = 0; layer < LayerCount; ++layer) {
        LoadLayerParams(layer);
        ParseLayerCurves(layer);
    }
}

bool SaveAllLayerParams()
{
    bool saved = true;
    for (int layer = 0; layer < LayerCount; ++layer)
        saved = SaveLayerParams(layer) && saved;
    return saved;
}

void LoadPLCParams()
{
    loadWithFallback(plcFiles(), IsPLCParaUnset);
    ParsePLCSequences();
}

bool SavePLCParams()
{
    const bool saved = saveWithMirror(plcFiles());
    ParsePLCSequences();
    return saved;
}

void LoadCustomPLCParams()
{
    const QString source = loadWithFallback(customPLCFiles(), IsCustomPLCParaUnset);
    if (!ParseCustomPLCGroups())
        ReportUnreadableCustomPLCGroups(source);
}

bool SaveCustomPLCParams()
{
    const bool saved = saveWithMirror(customPLCFiles());
    ParseCustomPLCGroups();
    return saved;
}

const CParaDataInfo *GetManualParaTable()
{
    return ManualParaTable;
}

const CParaDataInfo *GetHardParaTable()
{
    return HardParaTable;
}

const CParaDataInfo *GetLayerParaTable()
{
    return LayerParaTable;
}

const CParaDataInfo *GetPLCParaTable()
{
    return PLCParaTable;
}

const CParaDataInfo *GetCustomPLCParaTable()
{
    return CustomPLCParaTable;
}

int GetManualParaCount()
{
    return ManualParaCount;
}

int GetHardParaCount()
{
    return HardParaCount;
}

int GetLayerParaCount()
{
    return LayerParaCount;
}

int GetPLCParaCount()
{
    return PLCParaCount;
}

int GetCustomPLCParaCount()
{
    return CustomPLCParaCount;
}

bool IsManualParaUnset()
{
    return isDoubleUnset(findEntry(ManualParaTable, ManualParaCount, ManualSentinelGuid),
                         ManualSentinelDefault);
}

bool IsHardParaUnset()
{
    return isDoubleUnset(findEntry(HardParaTable, HardParaCount, HardSentinelGuid),
                         HardSentinelDefault);
}

bool IsLayerParaUnset(int p_layer)
{
    const CParaDataInfo *table = GetLayerParaTableOf(p_layer);
    if (!table)
        return true;
    return isDoubleUnset(findEntry(table, LayerParaCount, LayerSentinelGuid), LayerSentinelDefault);
}

bool IsPLCParaUnset()
{
    return isBoolUnset(findEntry(PLCParaTable, PLCParaCount, PLCSentinelGuid));
}

bool IsCustomPLCParaUnset()
{
    return isBoolUnset(findEntry(CustomPLCParaTable, CustomPLCParaCount, CustomPLCSentinelGuid));
}

void ParaNoOp1() {}

void ParaNoOp2() {}

void ParaNoOp3() {}
