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

#define TR(text) QT_TRANSLATE_NOOP("QObject", text)

// clang-format off

// Vocabulary.
const QString UnitNames[25] = {
    "", "mm", "°", "Hz", "%", "pulse/mm", "pulse/°", "us", "ms", "s", "min", "mm/s", "°/s",
    "mm/s2", "°/s2", "mm/s3", "°/s3", "Bit", "°C", "g/cm3", "Bit/mm", "Bar", "mm(°)",
    "mm/s(°/s)", "V"};
const QString UnitAltNames[UnitAltCount][2] = {
    {TR("mm/s"), TR("m/min")},
    {TR("°/s"), TR("round/min")},
    {TR("mm/s2"), TR("G")},
    {TR("pulse/°"), TR("pulse/round")}};
const double UnitAltFactors[UnitAltCount][2] = {
    {1.0, 0.06}, {1.0, 1.0 / 6.0}, {1.0, 0.0001}, {1.0, 360.0}};
const QString GasNames[6] = {TR("Air"), TR("O2"), TR("N2"), TR("High Air"), TR("High O2"), TR("High N2")};
const QString MarkPointNames[6] = {TR("Mark Pt 1"), TR("Mark Pt 2"), TR("Mark Pt 3"), TR("Mark Pt 4"), TR("Mark Pt 5"), TR("Mark Pt 6")};
const QString MarkPointSelectNames[7] = {TR("Current Mark Pt"), TR("Mark Pt 1"), TR("Mark Pt 2"), TR("Mark Pt 3"), TR("Mark Pt 4"), TR("Mark Pt 5"), TR("Mark Pt 6")};
const QString CountingModeNames[2] = {TR("File Counting Mode"), TR("Part Counting mode")};
const QString MainChuckClipModeNames[2] = {TR("Mian Chuck Entad Clip"), TR("Mian Chuck External Support")};
const QString PauseStopActionNames[3] = {TR("Processing Pause"), TR("Processing Stop"), TR("Do Nothing")};
const QString MoveModeNames[2] = {TR("Linear"), TR("Smooth")};
const QString ChuckNames[5] = {TR("Main Chuck"), TR("Middle Chuck"), TR("Tail Chuck"), TR("Aux Clutch"), TR("Flip Clutch")};
const QString PierceModeNames[5] = {TR("Direct Cut"), TR("Pierce 1"), TR("Pierce 2"), TR("Pierce 3"), TR("Custom")};
const QString PLCProcessPointNames[4] = {TR("Before Start Process"), TR("After Process Done"), TR("After Process Paused"), TR("Custom PLC Process")};
const QString AxisNames[10] = {TR("X"), TR("Y1"), TR("B2/Z/V"), TR("B1"), TR("B3"), TR("Y2"), TR("Y3"), TR("Ext-U"), TR("Ext-V"), TR("Ext-W")};
const QString HolderNames[3] = {TR("Holder 1"), TR("Holder 2"), TR("Holder 3")};
const QString WarningKindNames[3] = {TR("Emergency Stop Warning"), TR("Laser Warning"), TR("Cool Water Warning")};
const QString IndicatorLampNames[4] = {TR("Wait Indicator"), TR("Running Indicator"), TR("Warning Indicator"), TR("Warning Ring")};
const QString OutputFunctionNames[16] = {
    TR("Laser Gate"), TR("Laser"), TR("Red Light"), TR("Air"), TR("O2"), TR("N2"), TR("High Air"), TR("High O2"),
    TR("High N2"), TR("Air DA Power"), TR("O2 DA Power"), TR("N2 DA Power"), TR("Self-Lubricate"),
    TR("System Start Auto Open"), TR("After Process Done Output"), TR("Protect Gas")};
const QString InputWarningNames[12] = {
    TR("Emergency Stop"), TR("Zero Tail Mode Start"), TR("Zero Tail Mode Safe Check"), TR("Gas Warn"),
    TR("Low Gas Warn"), TR("High Gas Warn"), TR("Air Warn"), TR("O2 Warn"), TR("N2 Warn"),
    TR("High Air Warn"), TR("High O2 Warn"), TR("High N2 Warn")};
const QString ManualButtonTexts[18] = {
    "", TR("Start Manu"), TR("Pause Manu"), TR("Stop Manu"), TR("Main Chuck Clamp"), TR("Main Chuck Loose"),
    TR("Mid Chuck Clamp"), TR("Mid Chuck Loose"), TR("Tail Chuck Clamp"), TR("Tail Chuck Loose"),
    TR("Aux Clutch Clamp"), TR("Aux Clutch Loose"), TR("Switch Normal Mode"), TR("Switch Tail Mode"),
    TR("Seek Tube Head"), TR("Basic Load Tube"), TR("Seek Weld Seam"), TR("Custom PLC Process")};
const QString ManualButtonIds[18] = {
    "", "Start", "Pause", "Stop", "MainChuckClamp", "MainChuckLoose", "MidChuckClamp", "MidChuckLoose",
    "TailChuckClamp", "TailChuckLoose", "AuxClutchClamp", "AuxClutchLoose", "SwitchNormalMode",
    "SwitchTailMode", "startSeekTubeHead", "startBasicLoadTube", "startSeekWeldSeam",
    "startCustomPLCProcess"};
const QString ImportErrorMessages[7] = {
    TR(" "), TR("The import part's shape type is not valid"), TR("The import part's file read failure"),
    TR("The import part's tube type is not match"), TR("The import part's width is not match"),
    TR("The import part's height is not match"), TR("The import part's radius is not match")};

// clang-format on

// Version of the program and the stamp of this build.
const QVersionNumber SoftVersionNumber(1, 1, 29);

QString BuildStampFromCompilerTexts(const char *p_date, const char *p_time)
{
    QString date = QString::fromLatin1(p_date);
    date.replace(QStringLiteral("  "), QStringLiteral(" 0"));
    const QString joined = date + QString::fromLatin1(p_time);
    const QDateTime stamp = QLocale(QLocale::English, QLocale::AnyCountry)
                                .toDateTime(joined, QStringLiteral("MMM dd yyyyhh:mm:ss"));
    return stamp.toString(QStringLiteral("yyMMddhhmm"));
}

const QString BuildStampText = BuildStampFromCompilerTexts(BuildDateText, BuildTimeText);

QMap<QString, int> ParaIndexMap;

// The live blocks.
CSysPara g_sysPara;
CHardPara g_hardPara;
CLayerPara g_layerParas[LayerCount];
QString (&OutputPortNames)[PortNameCount] = g_sysPara.m_outputPortNames;
QString (&InputPortNames)[PortNameCount] = g_sysPara.m_inputPortNames;
std::atomic<bool> g_deformProbeWaiting{false};
QList<double> &g_deformProbeHeights = g_sysPara.m_deformProbeHeights;

// clang-format off

// Option lists of the machine and manual tables.
const QString AxisTypeNames[2] = {TR("Normal Axis"), TR("Disabled")};
const QString SwitchTypeNames[2] = {TR("Normal On"), TR("Normal Off")};
const QString AxisIndexNames[4] = {TR("1"), TR("2"), TR("3"), TR("4")};
const QString DirectionNames[2] = {TR("Negative"), TR("Positive")};
const QString GoOriginSignalNames[3] = {TR("Home"), TR("Limit"), TR("None")};
const QString ZfConnectTypeNames[2] = {TR("Disabled"), TR("Network")};
const QString ZfModelNames[3] = {TR("PRXAtlasNB/NA"), TR("Luma"), TR("LumaP")};
const QString ExtendCardConnectTypeNames[2] = {TR("Disabled"), TR("Network")};
const QString ExtendCardModelNames[1] = {TR("Cobalt")};
const QString CurveFollowModeNames[2] = {TR("Enable Follow"), TR("Disable Follow")};
const QString AfConnectTypeNames[3] = {TR("Disabled"), TR("PRX Serial"), TR("PRXCobalt-A")};
const QString LaserConnectTypeNames[5] = {TR("Disabled"), TR("IO"), TR("Network"), TR("PRX Serial"), TR("PC Serial")};
const QString LaserModelNames[3] = {TR("Raycus"), TR("IPG"), TR("Misc")};
const QString DaIndexNames[3] = {TR("Disabled"), TR("DA1"), TR("DA2")};
const QString DaRangeNames[3] = {TR("0-5V"), TR("0-10V"), TR("0-4V")};
const QString SerialPortNames[10] = {TR("Disabled"), TR("COM1"), TR("COM2"), TR("COM3"), TR("COM4"), TR("COM5"), TR("COM6"), TR("COM7"), TR("COM8"), TR("COM9")};
const QString LanguageNames[4] = {TR("中文简体"), TR("English"), TR("Español"), TR("русский")};
const QString ThemeNames[2] = {TR("Black"), TR("White")};
const QString OutputLogicNames[2] = {TR("Open"), TR("Close")};
const QString InputTypeNames[2] = {TR("Normal On"), TR("Normal Off")};
const QString SensorCheckNames[3] = {TR("Off"), TR("On"), TR("No Check")};
const QString EdgeNames[2] = {TR("Rising Edge"), TR("Falling Edge")};
const QString MappingPortNames[9] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
const QString IoPortNames[29] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
    "Ext-1", "Ext-2", "Ext-3", "Ext-4", "Ext-5", "Ext-6", "Ext-7", "Ext-8", "Ext-9", "Ext-10", "Ext-11", "Ext-12"};
const QString SeekAxisNames[4] = {TR("X Axis"), TR("Y Axis"), TR("Z Axis"), TR("B Axis")};
const QString MachineTypeNames[7] = {
    TR("One Chuck"), TR("Two Chuck"), TR("Three Chuck Cutter Move"), TR("One Chuck Three Axes Auto Feed"),
    TR("One Chuck Six Axes"), TR("Two Chuck Middle Chuck Move"), TR("Three Chuck Middle Chuck Move")};
const QString OffloadModeNames[3] = {TR("Disabled"), TR("IO"), TR("Axis")};
const QString TimeoutModeNames[2] = {TR("Timeout Warning"), TR("Timeout Error")};

const QString ReturnPointNames[3] = {TR("None"), TR("Home Pt"), TR("Mark Pt")};
const QString CoordinateModeNames[2] = {TR("Fixed"), TR("Float")};
const QString GuideLineTypeNames[2] = {TR("Line"), TR("Arc")};
const QString CornerNames[4] = {TR("Lower Left"), TR("Lower Right"), TR("Upper Left"), TR("Upper Right")};
const QString ArrayTypeNames[2] = {TR("Contour Distance"), TR("Contour Offset")};
const QString StretchDirectionNames[4] = {TR("X"), TR("Y"), TR("Z"), TR("Auto")};
const QString ProfileTubeTypeNames[4] = {TR("Normal "), TR("L-U-H"), TR("Rotate"), TR("Special")};
const QString OffsetTypeNames[2] = {TR("Inner"), TR("Outer")};
const QString ReplaceGraphTypeNames[2] = {TR("Circle"), TR("Trivial")};
const QString MaterialTubeNames[2] = {TR("Circle Tube"), TR("Rectangle Tube")};
const QString TrajectoryTestShapeNames[3] = {TR("Circularity Test"), TR("Rectangular Test"), TR("Round Tube Wrapping Test")};
const QString SeekDirectionNames[2] = {TR("Y Negative"), TR("Y Positive")};
const QString TimeoutActionNames[3] = {TR("Continue"), TR("Warning"), TR("Exit")};
const QString DaChannelNames[2] = {"1", "2"};
const QString MotionAxisNames[7] = {TR("X Axis"), TR("Y1 Axis"), TR("B2/Z/V Axis"), TR("B1 Axis"), TR("B3 Axis"), TR("Y2 Axis"), TR("Y3 Axis")};
const QString ExtAxisNames[4] = {TR("Ext Axis 1"), TR("Ext Axis 2"), TR("Ext Axis 3"), TR("Ext Axis 4")};
const QString MoveDirectionNames[2] = {TR("X Direction"), TR("Y Direction")};
const QString RotaryMoveDirectionNames[2] = {TR("Angle Direction"), TR("Y Direction")};
const QString ShapeZoomTypeNames[3] = {TR("None"), TR("Fixed Width"), TR("Fixed Height")};
const QString TrajectoryDirectionNames[2] = {TR("Clockwise"), TR("Anticlockwise")};
const QString RotateAxisModeNames[3] = {TR("Double Drive"), TR("B1 Axis Single"), TR("B2 Axis Single")};
const QString CutDownAxisNames[2] = {TR("X Axis"), TR("Z Axis")};
const QString SamplingIntervalNames[2] = {TR("100 ms"), TR("500 ms")};

const QString ServoTypeNames[5] = {TR("Custom"), TR("Panasonic"), TR("Delta"), TR("Yaskawa"), TR("Inovance")};
const QString ServoDirectionNames[2] = {TR("Positive"), TR("Negative")};
const QString LimitSwitchLogicNames[4] = {TR("Up NO Down NO"), TR("Up NC Down NO"), TR("Up NO Down NC"), TR("Up NC Down NC")};
const QString RunModeNames[3] = {TR("Normal"), TR("Test Mode 1"), TR("Test Mode 2")};

// clang-format on

// The tables, each filled completely before the next one is built.
CParaDataInfo ManualParaTable[ManualParaCount];
static const bool ManualParaTableBuilt = (FillManualParaTable(ManualParaTable), true);

// clang-format off
const QString ProcessModeNames[2] = {TR("Standard"), TR("Circle Fix Height Cut")};
const QString VibrationRestrainModeNames[3] = {TR("Disabled"), TR("Thin Plates Vibration Restrain"), TR("Thick Plates Vibration Restrain")};
// clang-format on

CParaDataInfo LayerParaTable[LayerParaCount];
static const bool LayerParaTableBuilt = (FillLayerParaTable(LayerParaTable), true);

QList<CParaDataInfo *> LayerParaCopies;

CParaDataInfo CustomPLCParaTable[CustomPLCParaCount];
static const bool CustomPLCParaTableBuilt = (FillCustomPLCParaTable(CustomPLCParaTable), true);

CParaDataInfo HardParaTable[HardParaCount];
static const bool HardParaTableBuilt = (FillHardParaTable(HardParaTable), true);

CParaDataInfo PLCParaTable[PLCParaCount];
static const bool PLCParaTableBuilt = (FillPLCParaTable(PLCParaTable), true);
