#pragma once

#include "devices/CAxisPulse.h"
#include "devices/CAxisRunRecord.h"
#include "devices/CCardProgress.h"
#include "devices/CDeviceSettings.h"

#include <QList>
#include <QObject>

struct CInterpItem;
struct SeekWeldSeamInfo;

// The motion-control card as the virtual machine sees it, so that the card
// driver and the simulated card stand in the same place.  Results: 1 success,
// 0 failure, -1 from IsConnected when there is no link; register operations
// pass the exchange code of the card link (see CCardLink).  Axes 0 to 3 are
// the card's X, Y, B2 and B1 pulse channels.
class IMCDevice : public QObject
{
public:
    virtual int Open(const CDeviceSettings &p_settings) = 0;
    // Opens the link again with the settings of the last Open, for a card
    // counted lost that may answer again; 0 when it was never opened, was
    // closed since, or cannot be reached.
    virtual int Reopen() = 0;
    virtual int Close() = 0;
    virtual int IsConnected() = 0;
    virtual int WriteFirmwareBlock(int p_byteOffset, const QList<int> &p_bytes) = 0;
    virtual int RestartHardware() = 0;
    virtual int GetHardwareVersion() = 0;
    virtual int UpdateStatus() = 0;
    // Bank 0 the status block (indexes 0-47), bank 1 the parameter block (0-105).
    virtual int GetStatusValue(int p_bank, int p_index) = 0;
    virtual int ClearWarning() = 0;
    virtual int GetWarningState() = 0;
    virtual int AxisSwitchEnd() = 0;
    virtual int AxisSwitchBegin() = 0;
    virtual int ClearAxisHomed(int p_axis) = 0;
    virtual int IsAxisHomed(int p_axis) = 0;
    virtual int SetAxisHomed(int p_axis, int p_state) = 0;
    virtual int SendCommand7(int p_a, int p_value) = 0;
    virtual int SendCommand6(int p_value) = 0;
    virtual int SetDateTime(int p_value) = 0;
    virtual int AxisMoveGroup(const CAxisRunGroup &p_axes) = 0;
    virtual int AxisMoveRel(int p_x, int p_y, int p_b2, int p_b1, int p_speed, int p_acceleration) = 0;
    virtual int AxisMoveRelEx(int p_x, int p_y, int p_b2, int p_b1, int p_speed, int p_acceleration, int p_extra) = 0;
    virtual int AxisStop(int p_deceleration) = 0;
    virtual int ZeroAxisPositions() = 0;
    virtual CAxisPulse GetAxisPulses(bool p_refresh) = 0;
    virtual int WriteRegister(int p_address, int p_value, int p_wait) = 0;
    virtual int WriteRegisters(int p_address, const QList<int> &p_values, int p_wait) = 0;
    virtual int ReadRegister(int p_address, int &p_value) = 0;
    virtual int ReadRegisters(int p_address, int p_count, QList<int> &p_values) = 0;
    virtual int SetDO(int p_output, bool p_on) = 0;
    virtual bool GetDO(int p_output) = 0;
    virtual bool GetDI(int p_input) = 0;
    virtual int SetPCOutputControl(int p_mode) = 0;
    virtual int SetDA(int p_channel, double p_volts) = 0;
    virtual double GetDA(int p_channel) = 0;
    virtual int SetPWM(int p_frequency, int p_duty) = 0;
    virtual int SetPWMOutputEnabled(int p_flag) = 0;
    virtual int AddFifoItems(const QList<CInterpItem> &p_items, int p_baseFrameIndex, int p_itemsPerFrame) = 0;
    virtual int AddFifoItemsEx(const QList<CInterpItem> &p_items, int p_baseFrameIndex, int p_itemsPerFrame) = 0;
    virtual int StartFifo() = 0;
    virtual int PauseFifo() = 0;
    virtual int ContinueFifo() = 0;
    virtual int StopFifo() = 0;
    virtual int ClearFifo() = 0;
    virtual int GetFifoSpace(bool p_refresh) = 0;
    virtual int GetFifoStatus(bool p_refresh) = 0;
    virtual int GetFifoLastRunCmd(bool p_refresh) = 0;
    virtual int GetFifoFrameIndex(bool p_refresh) = 0;
    // The card's frame index read afresh, with the exchange's result: a read
    // that failed leaves p_index as it was, where GetFifoFrameIndex gives 0,
    // an index the card may have passed long ago.
    virtual int ReadFifoFrameIndex(int &p_index) = 0;
    virtual int GetRunState(bool p_refresh) = 0;
    virtual int GetCurrentContourIndex(bool p_refresh) = 0;
    // From the status as the last poll left it, without an exchange.
    virtual CCardProgress GetProgress() = 0;
    virtual int GetSafeStopFactor(bool p_refresh) = 0;
    virtual int ReadEncoderFifo(QList<int> &p_samples) = 0;
    virtual int SetRegister1620(int p_value) = 0;
    virtual int GetTubeCurveFlag(bool p_refresh) = 0;
    virtual int SetTubeCurveFlag(int p_value) = 0;
    virtual int SetWeldSeamSeek(const SeekWeldSeamInfo &p_info) = 0;
    virtual int GetWeldSeamSeekResult(bool p_refresh) = 0;

    // The forms the machine's procedures call: the pulse counters into a
    // record of the caller's, and the weld-seam search record handed over
    // whole (the card receives it as SetWeldSeamSeek sends it).
    void GetAxisPulses(CAxisPulse &p_pulses, bool p_refresh);
    int WriteParameterBlock(const SeekWeldSeamInfo &p_block);
};
