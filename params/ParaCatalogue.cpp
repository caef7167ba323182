// The statics of the parameter catalogue, all in this one unit so that they
// are constructed in this order before main() runs (and destroyed in the
// reverse order): vocabulary, version, GUID index, live blocks, option lists,
// then the five tables.  The custom PLC group list must exist before the
// tables read its size, and every list before the table that points to it.

#include "params/ParaCatalogue.h"

#include "params/ParaCatalogueRows.h"
#include "params/ParaOptionLists.h"
#include "params/ParaVocabulary.h"

#include <QDateTime>
#include <QLocale>

// clang-format off

// Vocabulary.
const QString UnitNames[25] = {
    "", QT_TRANSLATE_NOOP("QObject", "mm"), QT_TRANSLATE_NOOP("QObject", "°"), QT_TRANSLATE_NOOP("QObject", "Hz"),
    QT_TRANSLATE_NOOP("QObject", "%"), QT_TRANSLATE_NOOP("QObject", "pulse/mm"),
    QT_TRANSLATE_NOOP("QObject", "pulse/°"), QT_TRANSLATE_NOOP("QObject", "us"), QT_TRANSLATE_NOOP("QObject", "ms"),
    QT_TRANSLATE_NOOP("QObject", "s"), QT_TRANSLATE_NOOP("QObject", "min"), QT_TRANSLATE_NOOP("QObject", "mm/s"),
    QT_TRANSLATE_NOOP("QObject", "°/s"), QT_TRANSLATE_NOOP("QObject", "mm/s2"), QT_TRANSLATE_NOOP("QObject", "°/s2"),
    QT_TRANSLATE_NOOP("QObject", "mm/s3"), QT_TRANSLATE_NOOP("QObject", "°/s3"), QT_TRANSLATE_NOOP("QObject", "Bit"),
    QT_TRANSLATE_NOOP("QObject", "°C"), QT_TRANSLATE_NOOP("QObject", "g/cm3"),
    QT_TRANSLATE_NOOP("QObject", "Bit/mm"), QT_TRANSLATE_NOOP("QObject", "Bar"),
    QT_TRANSLATE_NOOP("QObject", "mm(°)"), QT_TRANSLATE_NOOP("QObject", "mm/s(°/s)"),
    QT_TRANSLATE_NOOP("QObject", "V")};
// Each row pairs a unit from UnitNames with a second unit for the same quantity, and row i belongs
// to row i of UnitAltFactors, so both arrays must grow and be reordered together. The first column
// has to stay letter for letter equal to the UnitNames text, or a comparison by text finds no row.
// Units without a row here, such as "mm" or "Bar", have no second unit.
const QString UnitAltNames[UnitAltCount][2] = {
    {QT_TRANSLATE_NOOP("QObject", "mm/s"), QT_TRANSLATE_NOOP("QObject", "m/min")},
    {QT_TRANSLATE_NOOP("QObject", "°/s"), QT_TRANSLATE_NOOP("QObject", "round/min")},
    {QT_TRANSLATE_NOOP("QObject", "mm/s2"), QT_TRANSLATE_NOOP("QObject", "G")},
    {QT_TRANSLATE_NOOP("QObject", "pulse/°"), QT_TRANSLATE_NOOP("QObject", "pulse/round")}};
const double UnitAltFactors[UnitAltCount][2] = {
    {1.0, 0.06}, {1.0, 1.0 / 6.0}, {1.0, 0.0001}, {1.0, 360.0}};
// The high-pressure variants repeat the first three gases in the same order, so the high form of
// gas i is i + 3: O2 is 1 and High O2 is 4. OutputFunctionNames and InputWarningNames contain the
// six gases in this order too, so a change of order here has to be made there as well.
const QString GasNames[6] = {QT_TRANSLATE_NOOP("QObject", "Air"), QT_TRANSLATE_NOOP("QObject", "O2"), QT_TRANSLATE_NOOP("QObject", "N2"), QT_TRANSLATE_NOOP("QObject", "High Air"), QT_TRANSLATE_NOOP("QObject", "High O2"), QT_TRANSLATE_NOOP("QObject", "High N2")};
const QString MarkPointNames[6] = {QT_TRANSLATE_NOOP("QObject", "Mark Pt 1"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 2"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 3"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 4"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 5"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 6")};
// The leading "Current Mark Pt" shifts this list by one against MarkPointNames: choice 3 is "Mark
// Pt 3", which is MarkPointNames[2]. Choice 0 has no counterpart there and must be handled before
// 1 is subtracted.
const QString MarkPointSelectNames[7] = {QT_TRANSLATE_NOOP("QObject", "Current Mark Pt"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 1"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 2"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 3"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 4"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 5"), QT_TRANSLATE_NOOP("QObject", "Mark Pt 6")};
const QString CountingModeNames[2] = {QT_TRANSLATE_NOOP("QObject", "File Counting Mode"), QT_TRANSLATE_NOOP("QObject", "Part Counting mode")};
// QT_TRANSLATE_NOOP only marks a text for extraction and leaves the source text in the array; the
// translation is looked up by that exact text when it is needed. Changing even one letter of such
// a text therefore detaches it from translations entered under the old spelling.
const QString MainChuckClipModeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Mian Chuck Entad Clip"), QT_TRANSLATE_NOOP("QObject", "Mian Chuck External Support")};
const QString PauseStopActionNames[3] = {QT_TRANSLATE_NOOP("QObject", "Processing Pause"), QT_TRANSLATE_NOOP("QObject", "Processing Stop"), QT_TRANSLATE_NOOP("QObject", "Do Nothing")};
const QString MoveModeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Linear"), QT_TRANSLATE_NOOP("QObject", "Smooth")};
const QString ChuckNames[5] = {QT_TRANSLATE_NOOP("QObject", "Main Chuck"), QT_TRANSLATE_NOOP("QObject", "Middle Chuck"), QT_TRANSLATE_NOOP("QObject", "Tail Chuck"), QT_TRANSLATE_NOOP("QObject", "Aux Clutch"), QT_TRANSLATE_NOOP("QObject", "Flip Clutch")};
const QString PierceModeNames[5] = {QT_TRANSLATE_NOOP("QObject", "Direct Cut"), QT_TRANSLATE_NOOP("QObject", "Pierce 1"), QT_TRANSLATE_NOOP("QObject", "Pierce 2"), QT_TRANSLATE_NOOP("QObject", "Pierce 3"), QT_TRANSLATE_NOOP("QObject", "Custom")};
// These are the keys of rows 1 to 4 of PLCParaTable, in the same order. Point i is row i + 1 of
// the table and m_plcSequences[i] in g_sysPara: "After Process Paused" is point 2, row 3 and
// m_plcSequences[2]. Row 0 of the table is the valid flag and has no entry here.
const QString PLCProcessPointNames[4] = {QT_TRANSLATE_NOOP("QObject", "Before Start Process"), QT_TRANSLATE_NOOP("QObject", "After Process Done"), QT_TRANSLATE_NOOP("QObject", "After Process Paused"), QT_TRANSLATE_NOOP("QObject", "Custom PLC Process")};
// The first seven entries are in the order of MotionAxisNames, so an index from 0 to 6 means the
// same axis in both lists. Indices 7 to 9 are the extension axes and lie beyond the end of
// MotionAxisNames.
const QString AxisNames[10] = {QT_TRANSLATE_NOOP("QObject", "X"), QT_TRANSLATE_NOOP("QObject", "Y1"), QT_TRANSLATE_NOOP("QObject", "B2/Z/V"), QT_TRANSLATE_NOOP("QObject", "B1"), QT_TRANSLATE_NOOP("QObject", "B3"), QT_TRANSLATE_NOOP("QObject", "Y2"), QT_TRANSLATE_NOOP("QObject", "Y3"), QT_TRANSLATE_NOOP("QObject", "Ext-U"), QT_TRANSLATE_NOOP("QObject", "Ext-V"), QT_TRANSLATE_NOOP("QObject", "Ext-W")};
const QString HolderNames[3] = {QT_TRANSLATE_NOOP("QObject", "Holder 1"), QT_TRANSLATE_NOOP("QObject", "Holder 2"), QT_TRANSLATE_NOOP("QObject", "Holder 3")};
const QString WarningKindNames[3] = {QT_TRANSLATE_NOOP("QObject", "Emergency Stop Warning"), QT_TRANSLATE_NOOP("QObject", "Laser Warning"), QT_TRANSLATE_NOOP("QObject", "Cool Water Warning")};
const QString IndicatorLampNames[4] = {QT_TRANSLATE_NOOP("QObject", "Wait Indicator"), QT_TRANSLATE_NOOP("QObject", "Running Indicator"), QT_TRANSLATE_NOOP("QObject", "Warning Indicator"), QT_TRANSLATE_NOOP("QObject", "Warning Ring")};
// Entries 3 to 8 are the six gases in the order of GasNames, so the valve of gas i is function 3 +
// i: High Air, gas 3, is function 6. Inserting an entry before them moves that offset.
const QString OutputFunctionNames[16] = {
    QT_TRANSLATE_NOOP("QObject", "Laser Gate"), QT_TRANSLATE_NOOP("QObject", "Laser"), QT_TRANSLATE_NOOP("QObject", "Red Light"), QT_TRANSLATE_NOOP("QObject", "Air"), QT_TRANSLATE_NOOP("QObject", "O2"), QT_TRANSLATE_NOOP("QObject", "N2"), QT_TRANSLATE_NOOP("QObject", "High Air"), QT_TRANSLATE_NOOP("QObject", "High O2"),
    QT_TRANSLATE_NOOP("QObject", "High N2"), QT_TRANSLATE_NOOP("QObject", "Air DA Power"), QT_TRANSLATE_NOOP("QObject", "O2 DA Power"), QT_TRANSLATE_NOOP("QObject", "N2 DA Power"), QT_TRANSLATE_NOOP("QObject", "Self-Lubricate"),
    QT_TRANSLATE_NOOP("QObject", "System Start Auto Open"), QT_TRANSLATE_NOOP("QObject", "After Process Done Output"), QT_TRANSLATE_NOOP("QObject", "Protect Gas")};
// The three general gas warnings come first, at 3 to 5, and the warnings of single gases follow
// from 6 in the order of GasNames. Gas i has warning 6 + i, so N2, gas 2, is entry 8.
const QString InputWarningNames[12] = {
    QT_TRANSLATE_NOOP("QObject", "Emergency Stop"), QT_TRANSLATE_NOOP("QObject", "Zero Tail Mode Start"), QT_TRANSLATE_NOOP("QObject", "Zero Tail Mode Safe Check"), QT_TRANSLATE_NOOP("QObject", "Gas Warn"),
    QT_TRANSLATE_NOOP("QObject", "Low Gas Warn"), QT_TRANSLATE_NOOP("QObject", "High Gas Warn"), QT_TRANSLATE_NOOP("QObject", "Air Warn"), QT_TRANSLATE_NOOP("QObject", "O2 Warn"), QT_TRANSLATE_NOOP("QObject", "N2 Warn"),
    QT_TRANSLATE_NOOP("QObject", "High Air Warn"), QT_TRANSLATE_NOOP("QObject", "High O2 Warn"), QT_TRANSLATE_NOOP("QObject", "High N2 Warn")};
// Runs parallel to ManualButtonIds: text i labels the button whose identifier is entry i there.
// Entry 0 is empty in both, which leaves index 0 free to mean no button. A new button needs an
// entry at the same position in both arrays.
const QString ManualButtonTexts[18] = {
    "", QT_TRANSLATE_NOOP("QObject", "Start Manu"), QT_TRANSLATE_NOOP("QObject", "Pause Manu"), QT_TRANSLATE_NOOP("QObject", "Stop Manu"), QT_TRANSLATE_NOOP("QObject", "Main Chuck Clamp"), QT_TRANSLATE_NOOP("QObject", "Main Chuck Loose"),
    QT_TRANSLATE_NOOP("QObject", "Mid Chuck Clamp"), QT_TRANSLATE_NOOP("QObject", "Mid Chuck Loose"), QT_TRANSLATE_NOOP("QObject", "Tail Chuck Clamp"), QT_TRANSLATE_NOOP("QObject", "Tail Chuck Loose"),
    QT_TRANSLATE_NOOP("QObject", "Aux Clutch Clamp"), QT_TRANSLATE_NOOP("QObject", "Aux Clutch Loose"), QT_TRANSLATE_NOOP("QObject", "Switch Normal Mode"), QT_TRANSLATE_NOOP("QObject", "Switch Tail Mode"),
    QT_TRANSLATE_NOOP("QObject", "Seek Tube Head"), QT_TRANSLATE_NOOP("QObject", "Basic Load Tube"), QT_TRANSLATE_NOOP("QObject", "Seek Weld Seam"), QT_TRANSLATE_NOOP("QObject", "Custom PLC Process")};
// Identifiers rather than labels, so they carry no translation mark and stay the same in every
// language. Their spelling is not uniform, some starting with a small "start", so they have to be
// compared exactly as written and cannot be derived from the texts above.
const QString ManualButtonIds[18] = {
    "", "Start", "Pause", "Stop", "MainChuckClamp", "MainChuckLoose", "MidChuckClamp", "MidChuckLoose",
    "TailChuckClamp", "TailChuckLoose", "AuxClutchClamp", "AuxClutchLoose", "SwitchNormalMode",
    "SwitchTailMode", "startSeekTubeHead", "startBasicLoadTube", "startSeekWeldSeam",
    "startCustomPLCProcess"};
// Entry 0 holds a single space, so it is not empty when tested with isEmpty(); entries 1 to 6 each
// name one reason why an import was refused. The index selects the message, so a new reason
// belongs at the end.
const QString ImportErrorMessages[7] = {
    QT_TRANSLATE_NOOP("QObject", " "), QT_TRANSLATE_NOOP("QObject", "The import part's shape type is not valid"), QT_TRANSLATE_NOOP("QObject", "The import part's file read failure"),
    QT_TRANSLATE_NOOP("QObject", "The import part's tube type is not match"), QT_TRANSLATE_NOOP("QObject", "The import part's width is not match"),
    QT_TRANSLATE_NOOP("QObject", "The import part's height is not match"), QT_TRANSLATE_NOOP("QObject", "The import part's radius is not match")};

// clang-format on

// Version of the program and the stamp of this build.
const QVersionNumber SoftVersionNumber(1, 1, 29);

// Turns the two texts into ten digits, year first, so that stamps of the same century sort by age
// when compared as text. Month and day "Mar  5" with time "14:07:09" end in "03051407"; the
// seconds are dropped. If the texts do not parse, the date is invalid and the result is an empty
// string.
QString BuildStampFromCompilerTexts(const char *p_date, const char *p_time)
{
    QString date = QString::fromLatin1(p_date);
    // The compiler pads a day below 10 with a space, but "dd" in the format below expects two
    // digits. "Mar  5" becomes "Mar 05", while a day of two digits has no double space and passes
    // unchanged.
    date.replace(QStringLiteral("  "), QStringLiteral(" 0"));
    const QString joined = date + QString::fromLatin1(p_time);
    // The locale is fixed to English because the compiler writes English month names on every
    // system; the user's own locale could reject them. Date and time are joined without a
    // separator, so the format runs "yyyy" straight into "hh" and must keep doing so.
    const QDateTime stamp = QLocale(QLocale::English, QLocale::AnyCountry)
                                .toDateTime(joined, QStringLiteral("MMM dd yyyyhh:mm:ss"));
    // Without an AM/PM field "hh" counts from 00 to 23, so morning and evening builds get
    // different stamps.
    return stamp.toString(QStringLiteral("yyMMddhhmm"));
}

// Computed once, while the statics of this unit are built. The two texts come from another unit,
// whose dynamic initialisation has no fixed order against this one, so they must remain character
// arrays with constant contents and not become QString objects.
const QString BuildStampText = BuildStampFromCompilerTexts(BuildDateText, BuildTimeText);

// Empty until the store fills it. The value is only a row number and does not tell the table: row
// 1 of the custom PLC table and row 1 of the PLC table both give 1, so the caller must already
// know which table a GUID belongs to. Looking up an unknown GUID with value() gives 0, which is
// also a valid row; test with contains() first.
QMap<QString, int> ParaIndexMap;

// The live blocks.
CSysPara g_sysPara;
CHardPara g_hardPara;
CLayerPara g_layerParas[LayerCount];
// A reference to the array inside g_sysPara, not a copy: writing a name here changes the machine
// block, and assigning a whole new block to g_sysPara changes the names seen here.
QString (&OutputPortNames)[PortNameCount] = g_sysPara.m_outputPortNames;
QString (&InputPortNames)[PortNameCount] = g_sysPara.m_inputPortNames;
// The flag is atomic, so it can be set in one thread and polled in another. That covers the flag
// alone: the height list below is a plain QList inside g_sysPara and must not be changed while
// another thread reads it.
std::atomic<bool> g_deformProbeWaiting{false};
QList<double> &g_deformProbeHeights = g_sysPara.m_deformProbeHeights;

// clang-format off

// Option lists of the machine and manual tables.
const QString AxisTypeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Normal Axis"), QT_TRANSLATE_NOOP("QObject", "Disabled")};
const QString SwitchTypeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Normal On"), QT_TRANSLATE_NOOP("QObject", "Normal Off")};
const QString AxisIndexNames[4] = {QT_TRANSLATE_NOOP("QObject", "1"), QT_TRANSLATE_NOOP("QObject", "2"), QT_TRANSLATE_NOOP("QObject", "3"), QT_TRANSLATE_NOOP("QObject", "4")};
const QString DirectionNames[2] = {QT_TRANSLATE_NOOP("QObject", "Negative"), QT_TRANSLATE_NOOP("QObject", "Positive")};
const QString GoOriginSignalNames[3] = {QT_TRANSLATE_NOOP("QObject", "Home"), QT_TRANSLATE_NOOP("QObject", "Limit"), QT_TRANSLATE_NOOP("QObject", "None")};
const QString ZfConnectTypeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "Network")};
const QString ZfModelNames[3] = {QT_TRANSLATE_NOOP("QObject", "PRXAtlasNB/NA"), QT_TRANSLATE_NOOP("QObject", "Luma"), QT_TRANSLATE_NOOP("QObject", "LumaP")};
const QString ExtendCardConnectTypeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "Network")};
const QString ExtendCardModelNames[1] = {QT_TRANSLATE_NOOP("QObject", "Cobalt")};
// Index 0 switches following on here, whereas in the connection type lists around it index 0 means
// disabled. A zeroed value therefore means that following is enabled.
const QString CurveFollowModeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Enable Follow"), QT_TRANSLATE_NOOP("QObject", "Disable Follow")};
const QString AfConnectTypeNames[3] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "PRX Serial"), QT_TRANSLATE_NOOP("QObject", "PRXCobalt-A")};
const QString LaserConnectTypeNames[5] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "IO"), QT_TRANSLATE_NOOP("QObject", "Network"), QT_TRANSLATE_NOOP("QObject", "PRX Serial"), QT_TRANSLATE_NOOP("QObject", "PC Serial")};
const QString LaserModelNames[3] = {QT_TRANSLATE_NOOP("QObject", "Raycus"), QT_TRANSLATE_NOOP("QObject", "IPG"), QT_TRANSLATE_NOOP("QObject", "Misc")};
// Index 0 is "Disabled", so DA1 is index 1. DaChannelNames has no such entry and puts channel 1 at
// index 0; an index from one list must be shifted by one before it is used with the other.
const QString DaIndexNames[3] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "DA1"), QT_TRANSLATE_NOOP("QObject", "DA2")};
// The ranges are not sorted by voltage: index 2 is the smallest one. Code has to select by index
// and cannot compare indices to find the larger range.
const QString DaRangeNames[3] = {QT_TRANSLATE_NOOP("QObject", "0-5V"), QT_TRANSLATE_NOOP("QObject", "0-10V"), QT_TRANSLATE_NOOP("QObject", "0-4V")};
const QString SerialPortNames[10] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "COM1"), QT_TRANSLATE_NOOP("QObject", "COM2"), QT_TRANSLATE_NOOP("QObject", "COM3"), QT_TRANSLATE_NOOP("QObject", "COM4"), QT_TRANSLATE_NOOP("QObject", "COM5"), QT_TRANSLATE_NOOP("QObject", "COM6"), QT_TRANSLATE_NOOP("QObject", "COM7"), QT_TRANSLATE_NOOP("QObject", "COM8"), QT_TRANSLATE_NOOP("QObject", "COM9")};
// Each language is written in its own script. QString decodes these literals as UTF-8, so this
// source must stay saved in UTF-8, or these names and the degree signs in the unit texts come out
// garbled.
const QString LanguageNames[4] = {QT_TRANSLATE_NOOP("QObject", "中文简体"), QT_TRANSLATE_NOOP("QObject", "English"), QT_TRANSLATE_NOOP("QObject", "Español"), QT_TRANSLATE_NOOP("QObject", "русский")};
const QString ThemeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Black"), QT_TRANSLATE_NOOP("QObject", "White")};
// These two texts are marked under the context "OutputLogic", not "QObject" as elsewhere in this
// unit. A lookup has to name that context, or it misses the translation; in return "Open" and
// "Close" can be translated differently here than in other places.
const QString OutputLogicNames[2] = {QT_TRANSLATE_NOOP("OutputLogic", "Open"), QT_TRANSLATE_NOOP("OutputLogic", "Close")};
const QString InputTypeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Normal On"), QT_TRANSLATE_NOOP("QObject", "Normal Off")};
const QString SensorCheckNames[3] = {QT_TRANSLATE_NOOP("QObject", "Off"), QT_TRANSLATE_NOOP("QObject", "On"), QT_TRANSLATE_NOOP("QObject", "No Check")};
const QString EdgeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Rising Edge"), QT_TRANSLATE_NOOP("QObject", "Falling Edge")};
const QString MappingPortNames[9] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
// Indices 0 to 16 equal the port number and "Ext-k" is index 16 + k, so "Ext-5" is 21 and the
// last, "Ext-12", is 28. Port 3 is index 3 here but entry 2 in OutputPortNames and InputPortNames,
// which start at port 1.
const QString IoPortNames[29] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
    "Ext-1", "Ext-2", "Ext-3", "Ext-4", "Ext-5", "Ext-6", "Ext-7", "Ext-8", "Ext-9", "Ext-10", "Ext-11", "Ext-12"};
const QString SeekAxisNames[4] = {QT_TRANSLATE_NOOP("QObject", "X Axis"), QT_TRANSLATE_NOOP("QObject", "Y Axis"), QT_TRANSLATE_NOOP("QObject", "Z Axis"), QT_TRANSLATE_NOOP("QObject", "B Axis")};
const QString MachineTypeNames[7] = {
    QT_TRANSLATE_NOOP("QObject", "One Chuck"), QT_TRANSLATE_NOOP("QObject", "Two Chuck"), QT_TRANSLATE_NOOP("QObject", "Three Chuck Cutter Move"), QT_TRANSLATE_NOOP("QObject", "One Chuck Three Axes Auto Feed"),
    QT_TRANSLATE_NOOP("QObject", "One Chuck Six Axes"), QT_TRANSLATE_NOOP("QObject", "Two Chuck Middle Chuck Move"), QT_TRANSLATE_NOOP("QObject", "Three Chuck Middle Chuck Move")};
const QString OffloadModeNames[3] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "IO"), QT_TRANSLATE_NOOP("QObject", "Axis")};
const QString TimeoutModeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Timeout Warning"), QT_TRANSLATE_NOOP("QObject", "Timeout Error")};

const QString ReturnPointNames[3] = {QT_TRANSLATE_NOOP("QObject", "None"), QT_TRANSLATE_NOOP("QObject", "Home Pt"), QT_TRANSLATE_NOOP("QObject", "Mark Pt")};
const QString CoordinateModeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Fixed"), QT_TRANSLATE_NOOP("QObject", "Float")};
const QString GuideLineTypeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Line"), QT_TRANSLATE_NOOP("QObject", "Arc")};
const QString CornerNames[4] = {QT_TRANSLATE_NOOP("QObject", "Lower Left"), QT_TRANSLATE_NOOP("QObject", "Lower Right"), QT_TRANSLATE_NOOP("QObject", "Upper Left"), QT_TRANSLATE_NOOP("QObject", "Upper Right")};
const QString ArrayTypeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Contour Distance"), QT_TRANSLATE_NOOP("QObject", "Contour Offset")};
const QString StretchDirectionNames[4] = {QT_TRANSLATE_NOOP("QObject", "X"), QT_TRANSLATE_NOOP("QObject", "Y"), QT_TRANSLATE_NOOP("QObject", "Z"), QT_TRANSLATE_NOOP("QObject", "Auto")};
const QString ProfileTubeTypeNames[4] = {QT_TRANSLATE_NOOP("QObject", "Normal "), QT_TRANSLATE_NOOP("QObject", "L-U-H"), QT_TRANSLATE_NOOP("QObject", "Rotate"), QT_TRANSLATE_NOOP("QObject", "Special")};
const QString OffsetTypeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Inner"), QT_TRANSLATE_NOOP("QObject", "Outer")};
const QString ReplaceGraphTypeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Circle"), QT_TRANSLATE_NOOP("QObject", "Trivial")};
const QString MaterialTubeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Circle Tube"), QT_TRANSLATE_NOOP("QObject", "Rectangle Tube")};
const QString TrajectoryTestShapeNames[3] = {QT_TRANSLATE_NOOP("QObject", "Circularity Test"), QT_TRANSLATE_NOOP("QObject", "Rectangular Test"), QT_TRANSLATE_NOOP("QObject", "Round Tube Wrapping Test")};
const QString SeekDirectionNames[2] = {QT_TRANSLATE_NOOP("QObject", "Y Negative"), QT_TRANSLATE_NOOP("QObject", "Y Positive")};
const QString TimeoutActionNames[3] = {QT_TRANSLATE_NOOP("QObject", "Continue"), QT_TRANSLATE_NOOP("QObject", "Warning"), QT_TRANSLATE_NOOP("QObject", "Exit")};
const QString DaChannelNames[2] = {"1", "2"};
const QString MotionAxisNames[7] = {QT_TRANSLATE_NOOP("QObject", "X Axis"), QT_TRANSLATE_NOOP("QObject", "Y1 Axis"), QT_TRANSLATE_NOOP("QObject", "B2/Z/V Axis"), QT_TRANSLATE_NOOP("QObject", "B1 Axis"), QT_TRANSLATE_NOOP("QObject", "B3 Axis"), QT_TRANSLATE_NOOP("QObject", "Y2 Axis"), QT_TRANSLATE_NOOP("QObject", "Y3 Axis")};
const QString ExtAxisNames[4] = {QT_TRANSLATE_NOOP("QObject", "Ext Axis 1"), QT_TRANSLATE_NOOP("QObject", "Ext Axis 2"), QT_TRANSLATE_NOOP("QObject", "Ext Axis 3"), QT_TRANSLATE_NOOP("QObject", "Ext Axis 4")};
const QString MoveDirectionNames[2] = {QT_TRANSLATE_NOOP("QObject", "X Direction"), QT_TRANSLATE_NOOP("QObject", "Y Direction")};
// Differs from MoveDirectionNames only in entry 0, where the angle takes the place of X; index 1
// is the Y direction in both.
const QString RotaryMoveDirectionNames[2] = {QT_TRANSLATE_NOOP("QObject", "Angle Direction"), QT_TRANSLATE_NOOP("QObject", "Y Direction")};
const QString ShapeZoomTypeNames[3] = {QT_TRANSLATE_NOOP("QObject", "None"), QT_TRANSLATE_NOOP("QObject", "Fixed Width"), QT_TRANSLATE_NOOP("QObject", "Fixed Height")};
const QString TrajectoryDirectionNames[2] = {QT_TRANSLATE_NOOP("QObject", "Clockwise"), QT_TRANSLATE_NOOP("QObject", "Anticlockwise")};
const QString RotateAxisModeNames[3] = {QT_TRANSLATE_NOOP("QObject", "Double Drive"), QT_TRANSLATE_NOOP("QObject", "B1 Axis Single"), QT_TRANSLATE_NOOP("QObject", "B2 Axis Single")};
const QString CutDownAxisNames[2] = {QT_TRANSLATE_NOOP("QObject", "X Axis"), QT_TRANSLATE_NOOP("QObject", "Z Axis")};
const QString SamplingIntervalNames[2] = {QT_TRANSLATE_NOOP("QObject", "100 ms"), QT_TRANSLATE_NOOP("QObject", "500 ms")};

const QString ServoTypeNames[5] = {QT_TRANSLATE_NOOP("QObject", "Custom"), QT_TRANSLATE_NOOP("QObject", "Panasonic"), QT_TRANSLATE_NOOP("QObject", "Delta"), QT_TRANSLATE_NOOP("QObject", "Yaskawa"), QT_TRANSLATE_NOOP("QObject", "Inovance")};
// The reverse of DirectionNames: here 0 is positive and 1 is negative. An index must not be passed
// between the two lists without swapping it.
const QString ServoDirectionNames[2] = {QT_TRANSLATE_NOOP("QObject", "Positive"), QT_TRANSLATE_NOOP("QObject", "Negative")};
// The index can be read as two bits: bit 0 is set when the upper switch is NC, bit 1 when the
// lower one is. "Up NO Down NC" is therefore 2, and both NC is 1 + 2 = 3.
const QString LimitSwitchLogicNames[4] = {QT_TRANSLATE_NOOP("QObject", "Up NO Down NO"), QT_TRANSLATE_NOOP("QObject", "Up NC Down NO"), QT_TRANSLATE_NOOP("QObject", "Up NO Down NC"), QT_TRANSLATE_NOOP("QObject", "Up NC Down NC")};
const QString RunModeNames[3] = {QT_TRANSLATE_NOOP("QObject", "Normal"), QT_TRANSLATE_NOOP("QObject", "Test Mode 1"), QT_TRANSLATE_NOOP("QObject", "Test Mode 2")};

// clang-format on

// The tables, each filled completely before the next one is built.
CParaDataInfo ManualParaTable[ManualParaCount];
// The flag exists only for its initialiser: the comma expression runs the fill and then yields
// true. Initialisers within one unit run from top to bottom, so this line must stay below the
// table, the live blocks and the lists that the fill uses; moved above them, it would work on
// objects not yet constructed.
static const bool ManualParaTableBuilt = (FillManualParaTable(ManualParaTable), true);

// clang-format off
const QString ProcessModeNames[2] = {QT_TRANSLATE_NOOP("QObject", "Standard"), QT_TRANSLATE_NOOP("QObject", "Circle Fix Height Cut")};
// This list and the one before it are constructed after the manual table has been filled, so only
// the tables further down may use them. A manual row that needs one of them requires moving the
// list above ManualParaTable.
const QString VibrationRestrainModeNames[3] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "Thin Plates Vibration Restrain"), QT_TRANSLATE_NOOP("QObject", "Thick Plates Vibration Restrain")};
// clang-format on

CParaDataInfo LayerParaTable[LayerParaCount];
// Builds the definitions for layer 0 alone; the other layers get theirs from the copies the store
// makes later, so a change to a row after that point does not reach them by itself.
static const bool LayerParaTableBuilt = (FillLayerParaTable(LayerParaTable), true);

// The list holds plain pointers, and destroying or clearing it does not free the tables they point
// to.
QList<CParaDataInfo *> LayerParaCopies;

CParaDataInfo CustomPLCParaTable[CustomPLCParaCount];
// Row 1 takes its default from a text defined in another unit. That is sound at this early stage
// because the text is a character array initialised from a literal, which exists before any
// constructor runs.
static const bool CustomPLCParaTableBuilt = (FillCustomPLCParaTable(CustomPLCParaTable), true);

CParaDataInfo HardParaTable[HardParaCount];
// The table size comes from HardParaCount in the header, and the array does not grow. A new row
// needs both a higher count and an assignment in the fill; a row that the fill leaves out stays as
// its default constructor made it.
static const bool HardParaTableBuilt = (FillHardParaTable(HardParaTable), true);

CParaDataInfo PLCParaTable[PLCParaCount];
// The last static of the unit. Since destruction runs in reverse, the tables go first and the
// option lists and live blocks they refer to go afterwards, so no table outlives what its rows
// point to.
static const bool PLCParaTableBuilt = (FillPLCParaTable(PLCParaTable), true);
