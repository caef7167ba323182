/*
 * Implements the motion-control interface for a card that is driven through numbered registers.
 * Moves, outputs, FIFO work and status polls are calls on an object, but the link and the polled
 * words behind them belong to the whole process, so what one object polls the others see as well.
 * Getters that take p_refresh let the caller choose between the last polled word and a fresh read.
 * The FIFO encoder is the only data member declared here, so it alone is separate for each object.
 */
#pragma once

#include "devices/CardFifoEncoder.h"
#include "devices/IMCDevice.h"

// A forward declaration is enough, because the class only returns a reference to the link and
// holds none by value.
class CCardLink;

// The motion-control card over its TCP link.  The link and the two register
// caches are process-wide: every instance speaks through the one card link.
//   status block     registers 1000 + 4 i, i 0..47  (GetStatusValue bank 0)
//   parameter block  registers 1200 + 4 j, j 0..105 (GetStatusValue bank 1)
//   command registers below 200 (FIFO data 100/101, FIFO control 104, ...)
class CAtlasMCDevice : public IMCDevice
{
public:
    using IMCDevice::GetAxisPulses;

    // The last status register is 1000 + 4 * 47 = 1188, which stays below the parameter block at
    // 1200.
    static constexpr int StatusCount = 48;
    // The last parameter register is 1200 + 4 * 105 = 1620.
    static constexpr int ParameterCount = 106;

    int Open(const CDeviceSettings &p_settings) override;
    int Reopen() override;
    int Close() override;
    int IsConnected() override;
    int WriteFirmwareBlock(int p_byteOffset, const QList<int> &p_bytes) override;
    int RestartHardware() override;
    int GetHardwareVersion() override;
    int UpdateStatus() override;
    // p_index counts words, not register numbers: bank 1, index 3 stands for register 1212.
    int GetStatusValue(int p_bank, int p_index) override;
    int ClearWarning() override;
    int GetWarningState() override;
    int AxisSwitchEnd() override;
    int AxisSwitchBegin() override;
    int ClearAxisHomed(int p_axis) override;
    int IsAxisHomed(int p_axis) override;
    int SetAxisHomed(int p_axis, int p_state) override;
    int SendCommand7(int p_a, int p_value) override;
    int SendCommand6(int p_value) override;
    int SetDateTime(int p_value) override;
    int AxisMoveGroup(const CAxisRunGroup &p_axes) override;
    int AxisMoveRel(int p_x, int p_y, int p_b2, int p_b1, int p_speed, int p_acceleration) override;
    int AxisMoveRelEx(int p_x, int p_y, int p_b2, int p_b1, int p_speed, int p_acceleration, int p_extra) override;
    int AxisStop(int p_deceleration) override;
    int ZeroAxisPositions() override;
    // This override would hide the base class's other overloads of the name; the using declaration
    // at the top of the class keeps them callable.
    CAxisPulse GetAxisPulses(bool p_refresh) override;
    int WriteRegister(int p_address, int p_value, int p_wait) override;
    int WriteRegisters(int p_address, const QList<int> &p_values, int p_wait) override;
    int ReadRegister(int p_address, int &p_value) override;
    int ReadRegisters(int p_address, int p_count, QList<int> &p_values) override;
    int SetDO(int p_output, bool p_on) override;
    bool GetDO(int p_output) override;
    bool GetDI(int p_input) override;
    int SetPCOutputControl(int p_mode) override;
    int SetDA(int p_channel, double p_volts) override;
    double GetDA(int p_channel) override;
    int SetPWM(int p_frequency, int p_duty) override;
    int SetPWMOutputEnabled(int p_flag) override;
    int AddFifoItems(const QList<CInterpItem> &p_items, int p_baseFrameIndex, int p_itemsPerFrame) override;
    int AddFifoItemsEx(const QList<CInterpItem> &p_items, int p_baseFrameIndex, int p_itemsPerFrame) override;
    int StartFifo() override;
    int PauseFifo() override;
    int ContinueFifo() override;
    int StopFifo() override;
    int ClearFifo() override;
    int GetFifoSpace(bool p_refresh) override;
    int GetFifoStatus(bool p_refresh) override;
    int GetFifoLastRunCmd(bool p_refresh) override;
    int GetFifoFrameIndex(bool p_refresh) override;
    int ReadFifoFrameIndex(int &p_index) override;
    int GetRunState(bool p_refresh) override;
    int GetCurrentContourIndex(bool p_refresh) override;
    // Use this rather than separate getters when a position must match its contour and item, since
    // all three come from one poll.
    CCardProgress GetProgress() override;
    int GetSafeStopFactor(bool p_refresh) override;
    int ReadEncoderFifo(QList<int> &p_samples) override;
    int SetRegister1620(int p_value) override;
    int GetTubeCurveFlag(bool p_refresh) override;
    int SetTubeCurveFlag(int p_value) override;
    int SetWeldSeamSeek(const SeekWeldSeamInfo &p_info) override;
    int GetWeldSeamSeekResult(bool p_refresh) override;

private:
    // Static because the link outlives and is shared by the single objects.
    static CCardLink &link();
    int writeHomedBit(int p_axis, int p_state);
    int writeFifoControl(int p_command);
    // A cached word, or the register read afresh (0 when the read fails).
    int statusWord(int p_register, bool p_refresh);
    int addFifoItems(const QList<CInterpItem> &p_items, int p_baseFrameIndex, int p_itemsPerFrame, bool p_extended);

    // Held by value, so its state begins and ends with this object, unlike the link and the
    // caches.
    CCardFifoEncoder m_encoder;
};

// Creates a card driver without a Qt parent; the caller owns it.
IMCDevice *newAtlasMCDevice();
