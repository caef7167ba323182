#include "params/RegisterNames.h"

#define TR(text) QT_TRANSLATE_NOOP("QObject", text)

// clang-format off

const CardRegisterKey CardRegisterKeys[2] = {{"ProductMark", 1000}, {"SoftVer", 1004}};

const QString CardMonitorNames[48] = {
    TR("Product Mark"), TR("Software Version"), TR("DI State"), TR("Axis Go Origin State"), TR("Warning State"),
    TR("Run State"), TR("Fifo Space"), TR("Fifo Status"), TR("X Axis Pulse"), TR("Y Axis Pulse"),
    TR("B2 Axis Pulse"), TR("B1 Axis Pulse"), TR("X Axis Encoder"), TR("Y Axis Encoder"), TR("B2 Axis Encoder"),
    TR("B1 Axis Encoder"), TR("FPGA Fifo Space"), TR("Fifo Capacity"), TR("AD Value"), TR("Date"),
    TR("Time"), TR("USB Joystick State"), TR("Fifo Frame Index"), TR("X Axis Stop Pulse"), TR("Y Axis Stop Pulse"),
    TR("B2 Axis Stop Pulse"), TR("B1 Axis Stop Pulse"), TR("Encoder Fifo Number"), TR("DO State"), TR("Fifo Last Run Cmd"),
    TR("Raycus Laser Warning State"), TR("Fifo Stop Space"), TR("X Axis Current Speed"), TR("Y Axis Current Speed"), TR("B2 Axis Current Speed"),
    TR("B1 Axis Current Speed"), TR("Flycut Fifo Space"), TR("Flycut Enabled"), TR("Flycut Fifo Capacity"), TR("Joystick Address High 4"),
    TR("Joystick Address Mid 4"), TR("Joystick Address Low 4"), TR("Joystick Real Time Key"), TR("Joystick Match Key"), TR("USB Address High 4"),
    TR("USB Address Low 4"), TR("Current Contour Index"), TR("Current Item Index")};

const QString CardRegisterNames[106] = {
    TR("Fifo Command Flag"), TR("DO Output Control"), TR("DA1 Value"), TR("DA2 Value"), TR("PWM Frequency"),
    TR("PWM Duty Cycle"), TR("Z Signal Go Origin Para"), TR("Dual Driver Para"), TR("Dual Driver Tolerance"), TR("Dual Driver Tolerance Time"),
    TR("Enable Flag 1 Para"), TR("Enable Flag 2 Para"), TR("Axis Limit Type Para"), TR("X Axis Positive Soft Limit"), TR("X Axis Negative Soft Limit"),
    TR("Y Axis Positive Soft Limit"), TR("Y Axis Negative Soft Limit"), TR("B2 Axis Positive Soft Limit"), TR("B2 Axis Negative Soft Limit"), TR("B1 Axis Positive Soft Limit"),
    TR("B1 Axis Negative Soft Limit"), TR("Servo Enabled Output"), TR("Emergency Stop DI Port"), TR("Soft Emergency Stop Flag"), TR("Safe Stop Dcceleration"),
    TR("Safe Stop Jerk"), TR("Axis Config Para"), TR("Safe Stop Factor"), TR("Network Timeout"), TR("Network IP Address"),
    TR("Network Subnet Mask"), TR("Network Default Gateway"), TR("Serial Port Baud Rate"), TR("Laser Type"), TR("DA1 Adjust Value"),
    TR("DA2 Adjust Value"), TR("PWM Output Enabled"), TR("Flycut Encoder Check Tolerance"), TR("AD Adjust Value"), TR("PRXAtlas Hardware Version"),
    TR("Joystick Match Address High 4"), TR("Joystick Match Address Mid 4"), TR("Joystick Match Address Low 4"), TR("HVT Serial Port Baud Rate"), TR("Output In/Out Control Flag"),
    TR("USB Match Address High 4"), TR("USB Match Address Low 4"), TR("X Axis PC Send Pulse"), TR("Y Axis PC Send Pulse"), TR("B2 Axis PC Send Pulse"),
    TR("B1 Axis PC Send Pulse"), TR("Fifo Alarm Number"), TR("DO Mask"), TR("X Axis Pulse Offset"), TR("Y Axis Pulse Offset"),
    TR("B2 Axis Pulse Offset"), TR("B1 Axis Pulse Offset"), TR("DA Internal Control Flag"), TR("DA Internal Voltage Range"), TR("RS485 Baud Rate"),
    TR("Multi Config Para"), TR("Hardware Update Para"), TR("PWM Enabled Fifo Control Flag"), TR("Fifo Protocol Version Flag"), TR("DI1 Filter Time"),
    TR("DI2 Filter Time"), TR("DI3 Filter Time"), TR("DI4 Filter Time"), TR("DI5 Filter Time"), TR("DI6 Filter Time"),
    TR("DI7 Filter Time"), TR("DI8 Filter Time"), TR("DI9 Filter Time"), TR("DI10 Filter Time"), TR("DI11 Filter Time"),
    TR("DI12 Filter Time"), TR("DI13 Filter Time"), TR("DI14 Filter Time"), TR("DI15 Filter Time"), TR("DI16 Filter Time"),
    TR("Enable Axis 4 Times Frequency"), TR("Axis In/Out Control Flag"), TR("Edge Seek Flag"), TR("X Axis Edge Seek Position"), TR("Y Axis Edge Seek Position"),
    TR("B2 Axis Edge Seek Position"), TR("B1 Axis Edge Seek Position"), TR("DA3 Value"), TR("Tube Curve Flag"), TR("DA3 Adjust Value"),
    TR("X Axis Z Encoder"), TR("Y Axis Z Encoder"), TR("Z Axis Z Encoder"), TR("W Axis Z Encoder"), TR("Edge Seek Data Num"),
    TR("A Axis Positive Limit Mapping DI Port"), TR("A Axis Negative Limit Mapping DI Port"), TR("Z Axis Positive Limit Mapping DI Port"), TR("Z Axis Negative Limit Mapping DI Port"), TR("Z Axis Origin Mapping DI Port"),
    TR("Reserved"), TR("Tube Curve Output"), TR("FPGA Config"), TR("Weld Seam Seek Result"), "", ""};

// Positions 10, 11, 13 and 14 name card areas that nothing in the program
// uses; they are named by their register numbers.
const QString CardRegisterGroupNames[15] = {
    "写缓存数据", "缓存控制", "IO高级控制", "轴回零", "轴运行", "轴减速停止", "标准控制", "高级控制",
    "读缓存的编码器数据", "写缓存的飞切编码器数据", "保留140", "保留144", "时间日期", "保留152", "保留156"};

const QString FollowerMonitorNames[39] = {
    TR("Product Mark"), TR("Software Version"), TR("Input State"), TR("Output State"), TR("Warning State"),
    TR("Run State"), TR("Run Command"), TR("Signal Strength"), TR("Signal Height"), TR("Axis Position"),
    TR("Axis Pulse Position"), TR("Axis Encoder Position"), TR("Axis Current Speed"), TR("Signal Compensate"), TR("Follow Time"),
    TR("Button State"), TR("Follow Error"), TR("DA Value"), TR("Follow Lib Version"), TR("Servo Position"),
    TR("Follow Error"), TR("Position"), TR("Real Time Speed"), TR("Command Position"), TR("DA Output"),
    TR("Output Speed"), TR("State"), TR("Reserved"), TR("Current Soft Negative Limit"), TR("Real Time Signal Strength"),
    TR("Curve Fifo Rest Number"), TR("Edge Seek Data Number"), "", "", "", "", "", "", ""};

// clang-format on

int CardMonitorRegister(int p_position)
{
    return 1000 + 4 * p_position;
}

int CardParameterRegister(int p_position)
{
    return 1200 + 4 * p_position;
}

int CardCommandRegister(int p_position)
{
    return 100 + 4 * p_position;
}

int FollowerMonitorRegister(int p_position)
{
    return 1000 + 2 * p_position;
}
