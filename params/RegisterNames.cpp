/*
 * Names the registers of the card and the follower by list position and turns a position into its
 * register number. Each area has a base and a step: card monitors start at 1000, card parameters
 * at 1200 and card command groups at 100, all in steps of 4, while follower monitors start at 1000
 * in steps of 2. Order is the only link between a name and its register, so inserting or removing
 * an entry moves the later names onto other registers. The functions check no range; the caller
 * keeps the position within the matching list.
 */
#include "params/RegisterNames.h"

// clang-format off

const CardRegisterKey CardRegisterKeys[2] = {{"ProductMark", 1000}, {"SoftVer", 1004}};

// Position p belongs to register 1000 + 4 * p. The first two entries thus fall on 1000 and 1004,
// the numbers CardRegisterKeys also holds, so the two tables have to change together.
// QT_TRANSLATE_NOOP only marks a text for Qt's translation tools and leaves the English literal in
// the array; whoever shows a name has to translate it in the context "QObject", and an edited text
// no longer matches its existing translation. Runs of four axis entries go X, Y, B2, B1, as at
// positions 8 to 11, registers 1032 to 1044.
const QString CardMonitorNames[48] = {
    QT_TRANSLATE_NOOP("QObject", "Product Mark"), QT_TRANSLATE_NOOP("QObject", "Software Version"), QT_TRANSLATE_NOOP("QObject", "DI State"), QT_TRANSLATE_NOOP("QObject", "Axis Go Origin State"), QT_TRANSLATE_NOOP("QObject", "Warning State"),
    QT_TRANSLATE_NOOP("QObject", "Run State"), QT_TRANSLATE_NOOP("QObject", "Fifo Space"), QT_TRANSLATE_NOOP("QObject", "Fifo Status"), QT_TRANSLATE_NOOP("QObject", "X Axis Pulse"), QT_TRANSLATE_NOOP("QObject", "Y Axis Pulse"),
    QT_TRANSLATE_NOOP("QObject", "B2 Axis Pulse"), QT_TRANSLATE_NOOP("QObject", "B1 Axis Pulse"), QT_TRANSLATE_NOOP("QObject", "X Axis Encoder"), QT_TRANSLATE_NOOP("QObject", "Y Axis Encoder"), QT_TRANSLATE_NOOP("QObject", "B2 Axis Encoder"),
    QT_TRANSLATE_NOOP("QObject", "B1 Axis Encoder"), QT_TRANSLATE_NOOP("QObject", "FPGA Fifo Space"), QT_TRANSLATE_NOOP("QObject", "Fifo Capacity"), QT_TRANSLATE_NOOP("QObject", "AD Value"), QT_TRANSLATE_NOOP("QObject", "Date"),
    QT_TRANSLATE_NOOP("QObject", "Time"), QT_TRANSLATE_NOOP("QObject", "USB Joystick State"), QT_TRANSLATE_NOOP("QObject", "Fifo Frame Index"), QT_TRANSLATE_NOOP("QObject", "X Axis Stop Pulse"), QT_TRANSLATE_NOOP("QObject", "Y Axis Stop Pulse"),
    QT_TRANSLATE_NOOP("QObject", "B2 Axis Stop Pulse"), QT_TRANSLATE_NOOP("QObject", "B1 Axis Stop Pulse"), QT_TRANSLATE_NOOP("QObject", "Encoder Fifo Number"), QT_TRANSLATE_NOOP("QObject", "DO State"), QT_TRANSLATE_NOOP("QObject", "Fifo Last Run Cmd"),
    QT_TRANSLATE_NOOP("QObject", "Raycus Laser Warning State"), QT_TRANSLATE_NOOP("QObject", "Fifo Stop Space"), QT_TRANSLATE_NOOP("QObject", "X Axis Current Speed"), QT_TRANSLATE_NOOP("QObject", "Y Axis Current Speed"), QT_TRANSLATE_NOOP("QObject", "B2 Axis Current Speed"),
    QT_TRANSLATE_NOOP("QObject", "B1 Axis Current Speed"), QT_TRANSLATE_NOOP("QObject", "Flycut Fifo Space"), QT_TRANSLATE_NOOP("QObject", "Flycut Enabled"), QT_TRANSLATE_NOOP("QObject", "Flycut Fifo Capacity"), QT_TRANSLATE_NOOP("QObject", "Joystick Address High 4"),
    QT_TRANSLATE_NOOP("QObject", "Joystick Address Mid 4"), QT_TRANSLATE_NOOP("QObject", "Joystick Address Low 4"), QT_TRANSLATE_NOOP("QObject", "Joystick Real Time Key"), QT_TRANSLATE_NOOP("QObject", "Joystick Match Key"), QT_TRANSLATE_NOOP("QObject", "USB Address High 4"),
    QT_TRANSLATE_NOOP("QObject", "USB Address Low 4"), QT_TRANSLATE_NOOP("QObject", "Current Contour Index"), QT_TRANSLATE_NOOP("QObject", "Current Item Index")};

// Position p belongs to register 1200 + 4 * p: "PWM Frequency" at 4 is 1216 and "DI1 Filter Time"
// at 64 is 1456. Related entries need not be neighbours: the DA1 and DA2 values stand at 2 and 3
// (1208 and 1212), the DA3 value at 87 (1548). Soft limits at 13 to 20 go by axis X, Y, B2, B1,
// positive before negative, whereas the Z encoder entries at 90 to 93 go X, Y, Z, W. The two empty
// names at the end hold positions 104 and 105, registers 1616 and 1620.
const QString CardRegisterNames[106] = {
    QT_TRANSLATE_NOOP("QObject", "Fifo Command Flag"), QT_TRANSLATE_NOOP("QObject", "DO Output Control"), QT_TRANSLATE_NOOP("QObject", "DA1 Value"), QT_TRANSLATE_NOOP("QObject", "DA2 Value"), QT_TRANSLATE_NOOP("QObject", "PWM Frequency"),
    QT_TRANSLATE_NOOP("QObject", "PWM Duty Cycle"), QT_TRANSLATE_NOOP("QObject", "Z Signal Go Origin Para"), QT_TRANSLATE_NOOP("QObject", "Dual Driver Para"), QT_TRANSLATE_NOOP("QObject", "Dual Driver Tolerance"), QT_TRANSLATE_NOOP("QObject", "Dual Driver Tolerance Time"),
    QT_TRANSLATE_NOOP("QObject", "Enable Flag 1 Para"), QT_TRANSLATE_NOOP("QObject", "Enable Flag 2 Para"), QT_TRANSLATE_NOOP("QObject", "Axis Limit Type Para"), QT_TRANSLATE_NOOP("QObject", "X Axis Positive Soft Limit"), QT_TRANSLATE_NOOP("QObject", "X Axis Negative Soft Limit"),
    QT_TRANSLATE_NOOP("QObject", "Y Axis Positive Soft Limit"), QT_TRANSLATE_NOOP("QObject", "Y Axis Negative Soft Limit"), QT_TRANSLATE_NOOP("QObject", "B2 Axis Positive Soft Limit"), QT_TRANSLATE_NOOP("QObject", "B2 Axis Negative Soft Limit"), QT_TRANSLATE_NOOP("QObject", "B1 Axis Positive Soft Limit"),
    QT_TRANSLATE_NOOP("QObject", "B1 Axis Negative Soft Limit"), QT_TRANSLATE_NOOP("QObject", "Servo Enabled Output"), QT_TRANSLATE_NOOP("QObject", "Emergency Stop DI Port"), QT_TRANSLATE_NOOP("QObject", "Soft Emergency Stop Flag"), QT_TRANSLATE_NOOP("QObject", "Safe Stop Dcceleration"),
    QT_TRANSLATE_NOOP("QObject", "Safe Stop Jerk"), QT_TRANSLATE_NOOP("QObject", "Axis Config Para"), QT_TRANSLATE_NOOP("QObject", "Safe Stop Factor"), QT_TRANSLATE_NOOP("QObject", "Network Timeout"), QT_TRANSLATE_NOOP("QObject", "Network IP Address"),
    QT_TRANSLATE_NOOP("QObject", "Network Subnet Mask"), QT_TRANSLATE_NOOP("QObject", "Network Default Gateway"), QT_TRANSLATE_NOOP("QObject", "Serial Port Baud Rate"), QT_TRANSLATE_NOOP("QObject", "Laser Type"), QT_TRANSLATE_NOOP("QObject", "DA1 Adjust Value"),
    QT_TRANSLATE_NOOP("QObject", "DA2 Adjust Value"), QT_TRANSLATE_NOOP("QObject", "PWM Output Enabled"), QT_TRANSLATE_NOOP("QObject", "Flycut Encoder Check Tolerance"), QT_TRANSLATE_NOOP("QObject", "AD Adjust Value"), QT_TRANSLATE_NOOP("QObject", "PRXAtlas Hardware Version"),
    QT_TRANSLATE_NOOP("QObject", "Joystick Match Address High 4"), QT_TRANSLATE_NOOP("QObject", "Joystick Match Address Mid 4"), QT_TRANSLATE_NOOP("QObject", "Joystick Match Address Low 4"), QT_TRANSLATE_NOOP("QObject", "HVT Serial Port Baud Rate"), QT_TRANSLATE_NOOP("QObject", "Output In/Out Control Flag"),
    QT_TRANSLATE_NOOP("QObject", "USB Match Address High 4"), QT_TRANSLATE_NOOP("QObject", "USB Match Address Low 4"), QT_TRANSLATE_NOOP("QObject", "X Axis PC Send Pulse"), QT_TRANSLATE_NOOP("QObject", "Y Axis PC Send Pulse"), QT_TRANSLATE_NOOP("QObject", "B2 Axis PC Send Pulse"),
    QT_TRANSLATE_NOOP("QObject", "B1 Axis PC Send Pulse"), QT_TRANSLATE_NOOP("QObject", "Fifo Alarm Number"), QT_TRANSLATE_NOOP("QObject", "DO Mask"), QT_TRANSLATE_NOOP("QObject", "X Axis Pulse Offset"), QT_TRANSLATE_NOOP("QObject", "Y Axis Pulse Offset"),
    QT_TRANSLATE_NOOP("QObject", "B2 Axis Pulse Offset"), QT_TRANSLATE_NOOP("QObject", "B1 Axis Pulse Offset"), QT_TRANSLATE_NOOP("QObject", "DA Internal Control Flag"), QT_TRANSLATE_NOOP("QObject", "DA Internal Voltage Range"), QT_TRANSLATE_NOOP("QObject", "RS485 Baud Rate"),
    QT_TRANSLATE_NOOP("QObject", "Multi Config Para"), QT_TRANSLATE_NOOP("QObject", "Hardware Update Para"), QT_TRANSLATE_NOOP("QObject", "PWM Enabled Fifo Control Flag"), QT_TRANSLATE_NOOP("QObject", "Fifo Protocol Version Flag"), QT_TRANSLATE_NOOP("QObject", "DI1 Filter Time"),
    QT_TRANSLATE_NOOP("QObject", "DI2 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI3 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI4 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI5 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI6 Filter Time"),
    QT_TRANSLATE_NOOP("QObject", "DI7 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI8 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI9 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI10 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI11 Filter Time"),
    QT_TRANSLATE_NOOP("QObject", "DI12 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI13 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI14 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI15 Filter Time"), QT_TRANSLATE_NOOP("QObject", "DI16 Filter Time"),
    QT_TRANSLATE_NOOP("QObject", "Enable Axis 4 Times Frequency"), QT_TRANSLATE_NOOP("QObject", "Axis In/Out Control Flag"), QT_TRANSLATE_NOOP("QObject", "Edge Seek Flag"), QT_TRANSLATE_NOOP("QObject", "X Axis Edge Seek Position"), QT_TRANSLATE_NOOP("QObject", "Y Axis Edge Seek Position"),
    QT_TRANSLATE_NOOP("QObject", "B2 Axis Edge Seek Position"), QT_TRANSLATE_NOOP("QObject", "B1 Axis Edge Seek Position"), QT_TRANSLATE_NOOP("QObject", "DA3 Value"), QT_TRANSLATE_NOOP("QObject", "Tube Curve Flag"), QT_TRANSLATE_NOOP("QObject", "DA3 Adjust Value"),
    QT_TRANSLATE_NOOP("QObject", "X Axis Z Encoder"), QT_TRANSLATE_NOOP("QObject", "Y Axis Z Encoder"), QT_TRANSLATE_NOOP("QObject", "Z Axis Z Encoder"), QT_TRANSLATE_NOOP("QObject", "W Axis Z Encoder"), QT_TRANSLATE_NOOP("QObject", "Edge Seek Data Num"),
    QT_TRANSLATE_NOOP("QObject", "A Axis Positive Limit Mapping DI Port"), QT_TRANSLATE_NOOP("QObject", "A Axis Negative Limit Mapping DI Port"), QT_TRANSLATE_NOOP("QObject", "Z Axis Positive Limit Mapping DI Port"), QT_TRANSLATE_NOOP("QObject", "Z Axis Negative Limit Mapping DI Port"), QT_TRANSLATE_NOOP("QObject", "Z Axis Origin Mapping DI Port"),
    QT_TRANSLATE_NOOP("QObject", "Reserved"), QT_TRANSLATE_NOOP("QObject", "Tube Curve Output"), QT_TRANSLATE_NOOP("QObject", "FPGA Config"), QT_TRANSLATE_NOOP("QObject", "Weld Seam Seek Result"), "", ""};

// Positions 10, 11, 13 and 14 name card areas that nothing in the program
// uses; they are named by their register numbers.
const QString CardRegisterGroupNames[15] = {
    "写缓存数据", "缓存控制", "IO高级控制", "轴回零", "轴运行", "轴减速停止", "标准控制", "高级控制",
    "读缓存的编码器数据", "写缓存的飞切编码器数据", "保留140", "保留144", "时间日期", "保留152", "保留156"};

// Position p belongs to register 1000 + 2 * p, so "Software Version" at 1 is 1002 here but 1004 on
// the card. "Follow Error" stands at 16 and again at 20, registers 1032 and 1040, so a name cannot
// serve as a key; the position has to. Seven empty names fill positions 32 to 38, up to register
// 1076, and code that lists the names has to expect them.
const QString FollowerMonitorNames[39] = {
    QT_TRANSLATE_NOOP("QObject", "Product Mark"), QT_TRANSLATE_NOOP("QObject", "Software Version"), QT_TRANSLATE_NOOP("QObject", "Input State"), QT_TRANSLATE_NOOP("QObject", "Output State"), QT_TRANSLATE_NOOP("QObject", "Warning State"),
    QT_TRANSLATE_NOOP("QObject", "Run State"), QT_TRANSLATE_NOOP("QObject", "Run Command"), QT_TRANSLATE_NOOP("QObject", "Signal Strength"), QT_TRANSLATE_NOOP("QObject", "Signal Height"), QT_TRANSLATE_NOOP("QObject", "Axis Position"),
    QT_TRANSLATE_NOOP("QObject", "Axis Pulse Position"), QT_TRANSLATE_NOOP("QObject", "Axis Encoder Position"), QT_TRANSLATE_NOOP("QObject", "Axis Current Speed"), QT_TRANSLATE_NOOP("QObject", "Signal Compensate"), QT_TRANSLATE_NOOP("QObject", "Follow Time"),
    QT_TRANSLATE_NOOP("QObject", "Button State"), QT_TRANSLATE_NOOP("QObject", "Follow Error"), QT_TRANSLATE_NOOP("QObject", "DA Value"), QT_TRANSLATE_NOOP("QObject", "Follow Lib Version"), QT_TRANSLATE_NOOP("QObject", "Servo Position"),
    QT_TRANSLATE_NOOP("QObject", "Follow Error"), QT_TRANSLATE_NOOP("QObject", "Position"), QT_TRANSLATE_NOOP("QObject", "Real Time Speed"), QT_TRANSLATE_NOOP("QObject", "Command Position"), QT_TRANSLATE_NOOP("QObject", "DA Output"),
    QT_TRANSLATE_NOOP("QObject", "Output Speed"), QT_TRANSLATE_NOOP("QObject", "State"), QT_TRANSLATE_NOOP("QObject", "Reserved"), QT_TRANSLATE_NOOP("QObject", "Current Soft Negative Limit"), QT_TRANSLATE_NOOP("QObject", "Real Time Signal Strength"),
    QT_TRANSLATE_NOOP("QObject", "Curve Fifo Rest Number"), QT_TRANSLATE_NOOP("QObject", "Edge Seek Data Number"), "", "", "", "", "", "", ""};

// clang-format on

int CardMonitorRegister(int p_position)
{
    // The 48 names reach 1188. Positions 48 and 49 would still lie below the parameter area, but
    // position 50 would give 1200, the register of parameter 0.
    return 1000 + 4 * p_position;
}

// Covers CardRegisterNames, from 1200 for position 0 to 1620 for position 105. A negative position
// raises no error but lands in the monitor area: -3 gives 1188, the register of "Current Item
// Index".
int CardParameterRegister(int p_position)
{
    return 1200 + 4 * p_position;
}

// Covers CardRegisterGroupNames, from 100 to 156 for its 15 entries. The numbered names there
// depend on this formula: position 10 gives 100 + 40 = 140 and position 13 gives 152, as their
// texts say, so a change of base, step or order has to change those texts too.
int CardCommandRegister(int p_position)
{
    return 100 + 4 * p_position;
}

// Covers FollowerMonitorNames. It cannot stand in for CardMonitorRegister although both areas
// start at 1000: position 3 gives 1006 here and 1012 on the card. A bare number such as 1000 does
// not tell which device it belongs to, so the device has to be known along with it.
int FollowerMonitorRegister(int p_position)
{
    return 1000 + 2 * p_position;
}
