#include "params/DeviceRegisterTables.h"

#include "params/ParaDataInfo.h"
#include "params/ParaOptionLists.h"

#define TR(text) QT_TRANSLATE_NOOP("QObject", text)

namespace {

CRWDataInfo Int(int p_register, const char *p_name, double p_max, int p_unit = UnitNone,
                double p_min = 0)
{
    return {p_register, p_name, 1, 1, p_unit, nullptr, 0, p_min, p_max, 0};
}

CRWDataInfo Decimal(int p_register, const char *p_name, double p_scale, double p_max,
                    int p_flags = 0)
{
    return {p_register, p_name, p_scale, 3, UnitMm, nullptr, 0, 0, p_max, p_flags};
}

CRWDataInfo Flag(int p_register, const char *p_name)
{
    return {p_register, p_name, 1, 11, UnitNone, nullptr, 0, 0, 1, 0};
}

template <int N>
CRWDataInfo Choice(int p_register, const char *p_name, const QString (&p_list)[N], int p_flags = 0)
{
    return {p_register, p_name, 1, 9, UnitNone, p_list, N, 0, N - 1, p_flags};
}

CRegStatusInfo Status(int p_register, const char *p_name, int p_type = 1, double p_scale = 1,
                      int p_unit = UnitNone)
{
    return {p_register, p_name, p_scale, p_type, p_unit};
}

const int Word = 22;

} // namespace

// clang-format off

const CRegStatusInfo ZFStatusRegTable[ZFStatusRegCount] = {
    Status(0, TR("Software Version")),
    Status(4, TR("Warning State"), Word),
    Status(5, TR("Run State"), Word),
    Status(6, TR("Run Command")),
    Status(7, TR("Signal Strength")),
    Status(9, TR("Axis Position"), 3, 0.001, UnitMm),
    Status(8, TR("Signal Height"), 3, 0.001, UnitMm),
    Status(11, TR("Encoder Position"), 3, 0.001, UnitMm),
    Status(29, TR("Real Time Signal Strength")),
    Status(13, TR("Signal Compensation Value"))};

const CRWDataInfo ZFParaRegTable[ZFParaRegCount] = {
    Flag(0, TR("Enable Encoder")),
    Choice(40, TR("Servo Type"), ServoTypeNames),
    Choice(2, TR("Servo Direction"), ServoDirectionNames),
    Choice(3, TR("Encoder Direction"), ServoDirectionNames),
    Choice(41, TR("Clamp Direction"), ServoDirectionNames),
    Choice(7, TR("Limit Type"), LimitSwitchLogicNames),
    Decimal(4, TR("Screw Thread"), 0.1, 10000),
    Int(5, TR("Pulse Per Cycle"), 20000),
    Int(25, TR("Encoder Pulse Per Cycle"), 20000),
    Int(6, TR("Speed Gain"), 5000),
    Int(10, TR("Axis Empty Move Speed"), 10000),
    Int(11, TR("Axis Acceleration"), 30000),
    Int(12, TR("Axis Acc Time"), 5000),
    Int(13, TR("Follow Tolerance"), 500),
    Int(38, TR("Drill Tolerance"), 500),
    Int(14, TR("Follow Sensitivity"), 30, UnitNone, 1),
    Flag(15, TR("Auto Go Origin When Power Up")),
    Int(84, TR("Go Origin Delay When Power Up"), 10000),
    Int(17, TR("Go Origin Fast Speed"), 200),
    Decimal(19, TR("Go Origin Offset"), 0.1, 50),
    Flag(22, TR("Enable Soft Limit")),
    Decimal(24, TR("First Soft Limit"), 0.001, 2000),
    Decimal(81, TR("Second Soft Limit"), 0.001, 2000),
    Int(26, TR("Touch Sheet Alarm Signal"), 500000),
    Int(27, TR("Touch Sheet Alarm Delay"), 9999, UnitMillisecond),
    Decimal(28, TR("Follow Error Alarm Height"), 0.001, 50),
    Int(29, TR("Follow Error Alarm Delay"), 9999, UnitMillisecond),
    Flag(30, TR("Enable Encoder Alarm")),
    Int(32, TR("Alarm Keep Time"), 9999, UnitMillisecond),
    Int(33, TR("Connect Timeout"), 9999, UnitMillisecond),
    Int(34, TR("Signal Filter Factor"), 9999, UnitMillisecond),
    Int(35, TR("Calib Height"), 9999),
    Int(36, TR("Empty Move Touch Sheet Alarm Delay"), 9999, UnitMillisecond),
    Int(37, TR("Drill Touch Sheet Alarm Delay"), 9999, UnitMillisecond),
    Flag(39, TR("Signal Compensate")),
    Int(67, TR("Follow P Val"), 5000),
    Int(65, TR("Thin Plates Vibration Restrain Factor"), 90),
    Int(74, TR("Enabled Corner Follow Compensation"), 1),
    Int(76, TR("Follow Deceleration Time"), 999, UnitMillisecond),
    Int(78, TR("Follow Safe Speed"), 99, UnitMmPerS),
    Int(80, TR("Signal Abnormal Change Limit"), 999999),
    Int(82, TR("Empty Move Touch Sheet Alarm Saturability"), 999999),
    Flag(83, TR("Enable Touch Sheet Auto Up")),
    Flag(85, TR("Enabled Corner Follow Control")),
    Flag(86, TR("Enabled Corner Signal Compensate")),
    Int(87, TR("CornerSignal Compensate Factor"), 999),
    Flag(91, TR("Enable Brake")),
    Decimal(60, TR("Signal Detection Range"), 0.1, 25),
    Decimal(61, TR("Signal Detection Displacement"), 0.001, 20),
    Decimal(62, TR("Signal Alarm Threshold"), 0.001, 20)};

const CRWDataInfo ZFAxisRegTable[ZFAxisRegCount] = {
    Decimal(0, TR("Axis Position"), 0.001, 500000, 8),
    Decimal(11, TR("Encoder Position"), 0.001, 500000, 8),
    Choice(2, TR("Servo Direction"), ServoDirectionNames),
    Choice(3, TR("Encoder Direction"), ServoDirectionNames)};

const CRWDataInfo (&ZFDebugRegTable)[ZFAxisRegCount] = ZFAxisRegTable;

const CRegStatusInfo AFStatusRegTable[AFStatusRegCount] = {
    Status(0, TR("Product Mark")),
    Status(1, TR("Software Version")),
    Status(2, TR("Input State"), Word),
    Status(3, TR("Output State"), Word),
    Status(4, TR("Warning State"), Word),
    Status(5, TR("Run State"), Word),
    Status(6, TR("Run Command"), Word),
    Status(7, TR("Axis Position"), 3, 0.001, UnitMm),
    Status(8, TR("Current Speed"), 3, 0.001, UnitMmPerS),
    Status(9, TR("Gas Pressure"), 3, 1, UnitBar),
    Status(10, TR("Temperature"), 3, 0.1, UnitCelsius),
    Status(11, TR("Target Gas Pressure"), 3, 1, UnitBar),
    Status(12, TR("LED RGB"))};

const CRWDataInfo AFParaRegTable[AFParaRegCount] = {
    Decimal(0, TR("Track Length"), 0.001, 50000),
    Decimal(10, TR("Go Origin Offset"), 0.001, 30000),
    Choice(12, TR("Run Mode"), RunModeNames, 2)};

const CRegStatusInfo ECStatusRegTable[ECStatusRegCount] = {
    Status(0, TR("Product Mark")),
    Status(1, TR("Software Version")),
    Status(2, TR("Input State"), Word),
    Status(3, TR("Output State"), Word),
    Status(4, TR("Sys Warning State"), Word),
    Status(5, TR("Axis Go Origin State"), Word),
    Status(6, TR("Run State"), Word),
    Status(7, TR("AD Value"), 3, 0.001, UnitVolt),
    Status(8, TR("DA Value"), 3, 0.001, UnitVolt),
    Status(9, TR("PWM Frequency"), 1, 1, UnitHz),
    Status(10, TR("PWM Duty Cycle"), 1, 1, UnitPercent),
    Status(11, TR("Fifo Frame Index")),
    Status(12, TR("Fifo Space")),
    Status(13, TR("Process Command Num")),
    Status(14, TR("Process State")),
    Status(15, TR("Axis Input State")),
    Status(16, TR("Process Fill Info")),
    Status(17, TR("Axis1 Position"), 3, 0.001, UnitMm),
    Status(18, TR("Axis2 Position"), 3, 0.001, UnitMm),
    Status(19, TR("Axis3 Position"), 3, 0.001, UnitMm),
    Status(20, TR("Axis4 Position"), 3, 0.001, UnitMm),
    Status(21, TR("Axis1 Speed"), 3, 0.001, UnitMmPerS),
    Status(22, TR("Axis2 Speed"), 3, 0.001, UnitMmPerS),
    Status(23, TR("Axis3 Speed"), 3, 0.001, UnitMmPerS),
    Status(24, TR("Axis4 Speed"), 3, 0.001, UnitMmPerS),
    Status(25, TR("Axis1 Encode Position"), 3, 0.001, UnitMm),
    Status(26, TR("Axis2 Encode Position"), 3, 0.001, UnitMm),
    Status(27, TR("Axis3 Encode Position"), 3, 0.001, UnitMm),
    Status(28, TR("Axis4 Encode Position"), 3, 0.001, UnitMm),
    Status(29, TR("Process Position")),
    Status(30, TR("Process Num")),
    Status(100, TR("Axis 1 Config"), Word),
    Status(101, TR("Axis 1 Stroke"), 1, 1, UnitMmOrDegree),
    Status(102, TR("Axis 1 Pulse")),
    Status(103, TR("Axis 1 Fast Speed"), 3, 0.001, UnitMmPerS),
    Status(104, TR("Axis 1 Slow Speed"), 3, 0.001, UnitMmPerS),
    Status(105, TR("Axis 1 Offset"), 3, 0.001, UnitMm),
    Status(106, TR("Axis 1 Negative"), 3, 0.001, UnitMm),
    Status(107, TR("Axis 1 Positive"), 3, 0.001, UnitMm),
    Status(110, TR("Axis 2 Config"), Word),
    Status(111, TR("Axis 2 Stroke"), 1, 1, UnitMmOrDegree),
    Status(112, TR("Axis 2 Pulse")),
    Status(113, TR("Axis 2 Fast Speed"), 3, 0.001, UnitMmPerS),
    Status(114, TR("Axis 2 Slow Speed"), 3, 0.001, UnitMmPerS),
    Status(115, TR("Axis 2 Offset"), 3, 0.001, UnitMm),
    Status(116, TR("Axis 2 Negative"), 3, 0.001, UnitMm),
    Status(117, TR("Axis 2 Positive"), 3, 0.001, UnitMm)};

// clang-format on

const CRegStatusInfo *GetZFStatusRegTable()
{
    return ZFStatusRegTable;
}

const CRWDataInfo *GetZFParaRegTable()
{
    return ZFParaRegTable;
}

const CRWDataInfo *GetZFAxisRegTable()
{
    return ZFAxisRegTable;
}

const CRegStatusInfo *GetAFStatusRegTable()
{
    return AFStatusRegTable;
}

const CRWDataInfo *GetAFParaRegTable()
{
    return AFParaRegTable;
}

const CRegStatusInfo *GetECStatusRegTable()
{
    return ECStatusRegTable;
}
