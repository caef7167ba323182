/*
 * Describes the registers of three devices as constant tables, from which a caller can label,
 * scale and limit a value. Small builder functions turn a short row into a full record, so type
 * codes and default limits are stated in one place, and each getter hands out the first record of
 * its table. QT_TRANSLATE_NOOP only marks the names for translation; the text stored is still
 * English. The records hold QString objects and are built at program start, so static initialisers
 * in other source files must not rely on them.
 */
#include "params/DeviceRegisterTables.h"

#include "params/ParaDataInfo.h"
#include "params/ParaOptionLists.h"

namespace {

// Describes an editable whole number with scale 1. The unit comes before the minimum in the
// parameter list, so a row that needs a minimum must name a unit too: Follow Sensitivity passes
// UnitNone and then 1 to get the range 1 to 30, while the other Int rows start at 0.
CRWDataInfo Int(int p_register, const char *p_name, double p_max, int p_unit = UnitNone,
                double p_min = 0)
{
    // The braces fill the record by position. If fields of the same type, such as minimum and
    // maximum, were swapped in the struct, this would still compile and give wrong limits.
    return {p_register, p_name, 1, 1, p_unit, nullptr, 0, p_min, p_max, 0};
}

// Describes an editable decimal in millimetres with a minimum of 0. The scale turns the register's
// whole steps into the shown value: 1234 reads as 1.234 with scale 0.001 and as 123.4 with scale
// 0.1.
CRWDataInfo Decimal(int p_register, const char *p_name, double p_scale, double p_max,
                    int p_flags = 0)
{
    return {p_register, p_name, p_scale, 3, UnitMm, nullptr, 0, 0, p_max, p_flags};
}

// Describes an on/off register, limited to 0 and 1. It needs no option list, unlike a two-way
// Choice.
CRWDataInfo Flag(int p_register, const char *p_name)
{
    return {p_register, p_name, 1, 11, UnitNone, nullptr, 0, 0, 1, 0};
}

// Describes a register whose value is an index into a list of names. Taking the list as a
// reference to an array lets the compiler supply N, so the count and the maximum follow when a
// name is added: two names give count 2 and the range 0 to 1. A plain pointer would not compile
// here, as it carries no length.
template <int N>
CRWDataInfo Choice(int p_register, const char *p_name, const QString (&p_list)[N], int p_flags = 0)
{
    // Only the address of the list is stored. The list must therefore outlive the record, but it
    // does not matter which of the two is constructed first.
    return {p_register, p_name, 1, 9, UnitNone, p_list, N, 0, N - 1, p_flags};
}

// Describes a read-only value, hence no limits and no flags. The defaults suit a plain count; a
// scaled reading names its type, scale and unit, as Temperature does, where a register holding 253
// with scale 0.1 shows 25.3.
CRegStatusInfo Status(int p_register, const char *p_name, int p_type = 1, double p_scale = 1,
                      int p_unit = UnitNone)
{
    return {p_register, p_name, p_scale, p_type, p_unit};
}

// Passed as the type of a status row that holds a state or configuration word; such rows keep
// scale 1 and no unit.
const int Word = 22;

} // namespace

// clang-format off

const CRegStatusInfo ZFStatusRegTable[ZFStatusRegCount] = {
    Status(0, QT_TRANSLATE_NOOP("QObject", "Software Version")),
    Status(4, QT_TRANSLATE_NOOP("QObject", "Warning State"), Word),
    Status(5, QT_TRANSLATE_NOOP("QObject", "Run State"), Word),
    Status(6, QT_TRANSLATE_NOOP("QObject", "Run Command")),
    Status(7, QT_TRANSLATE_NOOP("QObject", "Signal Strength")),
    Status(9, QT_TRANSLATE_NOOP("QObject", "Axis Position"), 3, 0.001, UnitMm),
    Status(8, QT_TRANSLATE_NOOP("QObject", "Signal Height"), 3, 0.001, UnitMm),
    Status(11, QT_TRANSLATE_NOOP("QObject", "Encoder Position"), 3, 0.001, UnitMm),
    Status(29, QT_TRANSLATE_NOOP("QObject", "Real Time Signal Strength")),
    Status(13, QT_TRANSLATE_NOOP("QObject", "Signal Compensation Value"))};

// The rows do not follow the register numbers: register 40 stands at index 1 and register 2 at
// index 2. Code that looks for a register must compare registerNumber, not use it as an index. The
// row count must equal ZFParaRegCount: a surplus row fails to compile, but a missing one leaves an
// empty record at the end that claims register 0.
const CRWDataInfo ZFParaRegTable[ZFParaRegCount] = {
    Flag(0, QT_TRANSLATE_NOOP("QObject", "Enable Encoder")),
    Choice(40, QT_TRANSLATE_NOOP("QObject", "Servo Type"), ServoTypeNames),
    Choice(2, QT_TRANSLATE_NOOP("QObject", "Servo Direction"), ServoDirectionNames),
    Choice(3, QT_TRANSLATE_NOOP("QObject", "Encoder Direction"), ServoDirectionNames),
    Choice(41, QT_TRANSLATE_NOOP("QObject", "Clamp Direction"), ServoDirectionNames),
    Choice(7, QT_TRANSLATE_NOOP("QObject", "Limit Type"), LimitSwitchLogicNames),
    Decimal(4, QT_TRANSLATE_NOOP("QObject", "Screw Thread"), 0.1, 10000),
    Int(5, QT_TRANSLATE_NOOP("QObject", "Pulse Per Cycle"), 20000),
    Int(25, QT_TRANSLATE_NOOP("QObject", "Encoder Pulse Per Cycle"), 20000),
    Int(6, QT_TRANSLATE_NOOP("QObject", "Speed Gain"), 5000),
    Int(10, QT_TRANSLATE_NOOP("QObject", "Axis Empty Move Speed"), 10000),
    Int(11, QT_TRANSLATE_NOOP("QObject", "Axis Acceleration"), 30000),
    Int(12, QT_TRANSLATE_NOOP("QObject", "Axis Acc Time"), 5000),
    Int(13, QT_TRANSLATE_NOOP("QObject", "Follow Tolerance"), 500),
    Int(38, QT_TRANSLATE_NOOP("QObject", "Drill Tolerance"), 500),
    Int(14, QT_TRANSLATE_NOOP("QObject", "Follow Sensitivity"), 30, UnitNone, 1),
    Flag(15, QT_TRANSLATE_NOOP("QObject", "Auto Go Origin When Power Up")),
    Int(84, QT_TRANSLATE_NOOP("QObject", "Go Origin Delay When Power Up"), 10000),
    Int(17, QT_TRANSLATE_NOOP("QObject", "Go Origin Fast Speed"), 200),
    Decimal(19, QT_TRANSLATE_NOOP("QObject", "Go Origin Offset"), 0.1, 50),
    Flag(22, QT_TRANSLATE_NOOP("QObject", "Enable Soft Limit")),
    Decimal(24, QT_TRANSLATE_NOOP("QObject", "First Soft Limit"), 0.001, 2000),
    Decimal(81, QT_TRANSLATE_NOOP("QObject", "Second Soft Limit"), 0.001, 2000),
    Int(26, QT_TRANSLATE_NOOP("QObject", "Touch Sheet Alarm Signal"), 500000),
    Int(27, QT_TRANSLATE_NOOP("QObject", "Touch Sheet Alarm Delay"), 9999, UnitMillisecond),
    Decimal(28, QT_TRANSLATE_NOOP("QObject", "Follow Error Alarm Height"), 0.001, 50),
    Int(29, QT_TRANSLATE_NOOP("QObject", "Follow Error Alarm Delay"), 9999, UnitMillisecond),
    Flag(30, QT_TRANSLATE_NOOP("QObject", "Enable Encoder Alarm")),
    Int(32, QT_TRANSLATE_NOOP("QObject", "Alarm Keep Time"), 9999, UnitMillisecond),
    Int(33, QT_TRANSLATE_NOOP("QObject", "Connect Timeout"), 9999, UnitMillisecond),
    Int(34, QT_TRANSLATE_NOOP("QObject", "Signal Filter Factor"), 9999, UnitMillisecond),
    Int(35, QT_TRANSLATE_NOOP("QObject", "Calib Height"), 9999),
    Int(36, QT_TRANSLATE_NOOP("QObject", "Empty Move Touch Sheet Alarm Delay"), 9999, UnitMillisecond),
    Int(37, QT_TRANSLATE_NOOP("QObject", "Drill Touch Sheet Alarm Delay"), 9999, UnitMillisecond),
    Flag(39, QT_TRANSLATE_NOOP("QObject", "Signal Compensate")),
    Int(67, QT_TRANSLATE_NOOP("QObject", "Follow P Val"), 5000),
    Int(65, QT_TRANSLATE_NOOP("QObject", "Thin Plates Vibration Restrain Factor"), 90),
    Int(74, QT_TRANSLATE_NOOP("QObject", "Enabled Corner Follow Compensation"), 1),
    Int(76, QT_TRANSLATE_NOOP("QObject", "Follow Deceleration Time"), 999, UnitMillisecond),
    Int(78, QT_TRANSLATE_NOOP("QObject", "Follow Safe Speed"), 99, UnitMmPerS),
    Int(80, QT_TRANSLATE_NOOP("QObject", "Signal Abnormal Change Limit"), 999999),
    Int(82, QT_TRANSLATE_NOOP("QObject", "Empty Move Touch Sheet Alarm Saturability"), 999999),
    Flag(83, QT_TRANSLATE_NOOP("QObject", "Enable Touch Sheet Auto Up")),
    Flag(85, QT_TRANSLATE_NOOP("QObject", "Enabled Corner Follow Control")),
    Flag(86, QT_TRANSLATE_NOOP("QObject", "Enabled Corner Signal Compensate")),
    Int(87, QT_TRANSLATE_NOOP("QObject", "CornerSignal Compensate Factor"), 999),
    Flag(91, QT_TRANSLATE_NOOP("QObject", "Enable Brake")),
    Decimal(60, QT_TRANSLATE_NOOP("QObject", "Signal Detection Range"), 0.1, 25),
    Decimal(61, QT_TRANSLATE_NOOP("QObject", "Signal Detection Displacement"), 0.001, 20),
    Decimal(62, QT_TRANSLATE_NOOP("QObject", "Signal Alarm Threshold"), 0.001, 20)};

// A register number has a meaning only together with its table: 11 is the encoder position here
// and in ZFStatusRegTable, but Axis Acceleration in ZFParaRegTable. The two direction rows repeat
// registers 2 and 3 of ZFParaRegTable, so a change to either description belongs in both tables.
const CRWDataInfo ZFAxisRegTable[ZFAxisRegCount] = {
    Decimal(9, QT_TRANSLATE_NOOP("QObject", "Axis Position"), 0.001, 500000, 8),
    Decimal(11, QT_TRANSLATE_NOOP("QObject", "Encoder Position"), 0.001, 500000, 8),
    Choice(2, QT_TRANSLATE_NOOP("QObject", "Servo Direction"), ServoDirectionNames),
    Choice(3, QT_TRANSLATE_NOOP("QObject", "Encoder Direction"), ServoDirectionNames)};

// A reference to the same array, not a copy, so any change to the rows above appears under both
// names.
const CRWDataInfo (&ZFDebugRegTable)[ZFAxisRegCount] = ZFAxisRegTable;

// Here each row's index equals its register number, from 0 to 12. A row inserted in the middle
// would end that match. Both gas pressures are decimals with scale 1, so the register value is
// shown as it is.
const CRegStatusInfo AFStatusRegTable[AFStatusRegCount] = {
    Status(0, QT_TRANSLATE_NOOP("QObject", "Product Mark")),
    Status(1, QT_TRANSLATE_NOOP("QObject", "Software Version")),
    Status(2, QT_TRANSLATE_NOOP("QObject", "Input State"), Word),
    Status(3, QT_TRANSLATE_NOOP("QObject", "Output State"), Word),
    Status(4, QT_TRANSLATE_NOOP("QObject", "Warning State"), Word),
    Status(5, QT_TRANSLATE_NOOP("QObject", "Run State"), Word),
    Status(6, QT_TRANSLATE_NOOP("QObject", "Run Command"), Word),
    Status(7, QT_TRANSLATE_NOOP("QObject", "Axis Position"), 3, 0.001, UnitMm),
    Status(8, QT_TRANSLATE_NOOP("QObject", "Current Speed"), 3, 0.001, UnitMmPerS),
    Status(9, QT_TRANSLATE_NOOP("QObject", "Gas Pressure"), 3, 1, UnitBar),
    Status(10, QT_TRANSLATE_NOOP("QObject", "Temperature"), 3, 0.1, UnitCelsius),
    Status(11, QT_TRANSLATE_NOOP("QObject", "Target Gas Pressure"), 3, 1, UnitBar),
    Status(12, QT_TRANSLATE_NOOP("QObject", "LED RGB"))};

// These numbers overlap those of the status table with other meanings: 9 is Track Length here and
// Gas Pressure there. Run Mode is the one row with flags set.
const CRWDataInfo AFParaRegTable[AFParaRegCount] = {
    Decimal(9, QT_TRANSLATE_NOOP("QObject", "Track Length"), 0.001, 50000),
    Decimal(10, QT_TRANSLATE_NOOP("QObject", "Go Origin Offset"), 0.001, 30000),
    Choice(12, QT_TRANSLATE_NOOP("QObject", "Run Mode"), RunModeNames, 2)};

// Index and register number agree only up to 30. The two axis configuration blocks follow
// directly, so register 100 stands at index 31, register 110 at index 39 and register 117 at index
// 46, the last of 47 rows. The blocks have the same layout, with each axis 2 register 10 above its
// axis 1 counterpart; a change to one block normally needs the same change in the other.
const CRegStatusInfo ECStatusRegTable[ECStatusRegCount] = {
    Status(0, QT_TRANSLATE_NOOP("QObject", "Product Mark")),
    Status(1, QT_TRANSLATE_NOOP("QObject", "Software Version")),
    Status(2, QT_TRANSLATE_NOOP("QObject", "Input State"), Word),
    Status(3, QT_TRANSLATE_NOOP("QObject", "Output State"), Word),
    Status(4, QT_TRANSLATE_NOOP("QObject", "Sys Warning State"), Word),
    Status(5, QT_TRANSLATE_NOOP("QObject", "Axis Go Origin State"), Word),
    Status(6, QT_TRANSLATE_NOOP("QObject", "Run State"), Word),
    Status(7, QT_TRANSLATE_NOOP("QObject", "AD Value"), 3, 0.001, UnitVolt),
    Status(8, QT_TRANSLATE_NOOP("QObject", "DA Value"), 3, 0.001, UnitVolt),
    Status(9, QT_TRANSLATE_NOOP("QObject", "PWM Frequency"), 1, 1, UnitHz),
    Status(10, QT_TRANSLATE_NOOP("QObject", "PWM Duty Cycle"), 1, 1, UnitPercent),
    Status(11, QT_TRANSLATE_NOOP("QObject", "Fifo Frame Index")),
    Status(12, QT_TRANSLATE_NOOP("QObject", "Fifo Space")),
    Status(13, QT_TRANSLATE_NOOP("QObject", "Process Command Num")),
    Status(14, QT_TRANSLATE_NOOP("QObject", "Process State")),
    Status(15, QT_TRANSLATE_NOOP("QObject", "Axis Input State")),
    Status(16, QT_TRANSLATE_NOOP("QObject", "Process Fill Info")),
    Status(17, QT_TRANSLATE_NOOP("QObject", "Axis1 Position"), 3, 0.001, UnitMm),
    Status(18, QT_TRANSLATE_NOOP("QObject", "Axis2 Position"), 3, 0.001, UnitMm),
    Status(19, QT_TRANSLATE_NOOP("QObject", "Axis3 Position"), 3, 0.001, UnitMm),
    Status(20, QT_TRANSLATE_NOOP("QObject", "Axis4 Position"), 3, 0.001, UnitMm),
    Status(21, QT_TRANSLATE_NOOP("QObject", "Axis1 Speed"), 3, 0.001, UnitMmPerS),
    Status(22, QT_TRANSLATE_NOOP("QObject", "Axis2 Speed"), 3, 0.001, UnitMmPerS),
    Status(23, QT_TRANSLATE_NOOP("QObject", "Axis3 Speed"), 3, 0.001, UnitMmPerS),
    Status(24, QT_TRANSLATE_NOOP("QObject", "Axis4 Speed"), 3, 0.001, UnitMmPerS),
    Status(25, QT_TRANSLATE_NOOP("QObject", "Axis1 Encode Position"), 3, 0.001, UnitMm),
    Status(26, QT_TRANSLATE_NOOP("QObject", "Axis2 Encode Position"), 3, 0.001, UnitMm),
    Status(27, QT_TRANSLATE_NOOP("QObject", "Axis3 Encode Position"), 3, 0.001, UnitMm),
    Status(28, QT_TRANSLATE_NOOP("QObject", "Axis4 Encode Position"), 3, 0.001, UnitMm),
    Status(29, QT_TRANSLATE_NOOP("QObject", "Process Position")),
    Status(30, QT_TRANSLATE_NOOP("QObject", "Process Num")),
    Status(100, QT_TRANSLATE_NOOP("QObject", "Axis 1 Config"), Word),
    Status(101, QT_TRANSLATE_NOOP("QObject", "Axis 1 Stroke"), 1, 1, UnitMmOrDegree),
    Status(102, QT_TRANSLATE_NOOP("QObject", "Axis 1 Pulse")),
    Status(103, QT_TRANSLATE_NOOP("QObject", "Axis 1 Fast Speed"), 3, 0.001, UnitMmPerS),
    Status(104, QT_TRANSLATE_NOOP("QObject", "Axis 1 Slow Speed"), 3, 0.001, UnitMmPerS),
    Status(105, QT_TRANSLATE_NOOP("QObject", "Axis 1 Offset"), 3, 0.001, UnitMm),
    Status(106, QT_TRANSLATE_NOOP("QObject", "Axis 1 Negative"), 3, 0.001, UnitMm),
    Status(107, QT_TRANSLATE_NOOP("QObject", "Axis 1 Positive"), 3, 0.001, UnitMm),
    Status(110, QT_TRANSLATE_NOOP("QObject", "Axis 2 Config"), Word),
    Status(111, QT_TRANSLATE_NOOP("QObject", "Axis 2 Stroke"), 1, 1, UnitMmOrDegree),
    Status(112, QT_TRANSLATE_NOOP("QObject", "Axis 2 Pulse")),
    Status(113, QT_TRANSLATE_NOOP("QObject", "Axis 2 Fast Speed"), 3, 0.001, UnitMmPerS),
    Status(114, QT_TRANSLATE_NOOP("QObject", "Axis 2 Slow Speed"), 3, 0.001, UnitMmPerS),
    Status(115, QT_TRANSLATE_NOOP("QObject", "Axis 2 Offset"), 3, 0.001, UnitMm),
    Status(116, QT_TRANSLATE_NOOP("QObject", "Axis 2 Negative"), 3, 0.001, UnitMm),
    Status(117, QT_TRANSLATE_NOOP("QObject", "Axis 2 Positive"), 3, 0.001, UnitMm)};

// clang-format on

const CRegStatusInfo *GetZFStatusRegTable()
{
    // The array decays to a pointer and loses its length, so the caller must stop after
    // ZFStatusRegCount records.
    return ZFStatusRegTable;
}

const CRWDataInfo *GetZFParaRegTable()
{
    // Pairs with ZFParaRegCount. The records live as long as the program, and the caller must not
    // free them.
    return ZFParaRegTable;
}

const CRWDataInfo *GetZFAxisRegTable()
{
    // Serves the debug table too, since ZFDebugRegTable names these same four records.
    return ZFAxisRegTable;
}

const CRegStatusInfo *GetAFStatusRegTable()
{
    // Pairs with AFStatusRegCount.
    return AFStatusRegTable;
}

const CRWDataInfo *GetAFParaRegTable()
{
    // Pairs with AFParaRegCount, only 3; using the status count of 13 would read past the end.
    return AFParaRegTable;
}

const CRegStatusInfo *GetECStatusRegTable()
{
    // Pairs with ECStatusRegCount, which is greater than the highest index by one but far below
    // the highest register number, 117.
    return ECStatusRegTable;
}
