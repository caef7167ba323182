#pragma once

#include "devices/IMCDevice.h"
#include "devices/ISimCardObserver.h"
#include "nc/InterpItem.h"

#include <QElapsedTimer>
#include <QMutex>

#include <array>
#include <atomic>
#include <deque>
#include <memory>

class CSimMCKernelThread;

// A motion card without hardware.  Items go into an in-memory FIFO that a
// thread of its own consumes every 10 ms, up to 51 motion items per tick:
// motion items move the pulse counters, contour items set the contour and
// item indexes (which a start of the FIFO keeps), a dwell command pauses the consumption, and a PLC-command
// item halts the FIFO as the card does, reporting itself in the last run
// command (type in bits 28-31, low 16 bits of its value below).
// A relative move runs at its speed on the same thread (a move without a
// speed at once), and a grouped move each axis at its own speed, as far as
// the soft limits let it (a real machine cannot end beyond its travel), until
// it ends (the run state is 0 again, as the card reports it), a new move
// takes its place from where it is, or `AxisStop` stops it there; a homing sets the homed bits of
// its axes at their origin.  The parameter registers written are kept in
// the register image, where the card's own readers find them.
class CSimMCDevice : public IMCDevice
{
public:
    using IMCDevice::GetAxisPulses;

    static constexpr int FifoSize = 8000;
    static constexpr int MotionItemsPerTick = 50;
    static constexpr int TickMs = 10;
    static constexpr int StatusCount = 48;
    static constexpr int ParameterCount = 104;

    CSimMCDevice();
    ~CSimMCDevice() override;

    int Open(const CDeviceSettings &p_settings) override;
    int Reopen() override;
    int Close() override;
    int IsConnected() override;
    int WriteFirmwareBlock(int, const QList<int> &) override { return 1; }
    int RestartHardware() override { return 1; }
    int GetHardwareVersion() override;
    int UpdateStatus() override { return 1; }
    int GetStatusValue(int p_bank, int p_index) override;
    int ClearWarning() override;
    int GetWarningState() override;
    int AxisSwitchEnd() override { return 1; }
    int AxisSwitchBegin() override { return 1; }
    int ClearAxisHomed(int p_axis) override;
    int IsAxisHomed(int) override { return 1; }
    int SetAxisHomed(int p_axis, int p_state) override;
    int SendCommand7(int, int) override { return 1; }
    int SendCommand6(int) override { return 1; }
    int SetDateTime(int) override { return 1; }
    int AxisMoveGroup(const CAxisRunGroup &p_axes) override;
    int AxisMoveRel(int p_x, int p_y, int p_b2, int p_b1, int p_speed, int p_acceleration) override;
    int AxisMoveRelEx(int, int, int, int, int, int, int) override { return 1; }
    int AxisStop(int p_deceleration) override;
    int ZeroAxisPositions() override;
    CAxisPulse GetAxisPulses(bool p_refresh) override;
    int WriteRegister(int p_register, int p_value, int p_flag) override;
    int WriteRegisters(int p_register, const QList<int> &p_values, int p_flag) override;
    int ReadRegister(int, int &) override { return 1; }
    int ReadRegisters(int, int, QList<int> &) override { return 1; }
    int SetDO(int p_output, bool p_on) override;
    bool GetDO(int p_output) override;
    bool GetDI(int p_input) override;
    int SetPCOutputControl(int) override { return 1; }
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
    int GetFifoFrameIndex(bool) override { return 0; }
    int ReadFifoFrameIndex(int &p_index) override
    {
        p_index = 0;
        return 1;
    }
    int GetRunState(bool p_refresh) override;
    int GetCurrentContourIndex(bool p_refresh) override;
    CCardProgress GetProgress() override;
    int GetSafeStopFactor(bool) override { return 0; }
    int ReadEncoderFifo(QList<int> &) override { return 0; }
    int SetRegister1620(int) override { return 0; }
    int GetTubeCurveFlag(bool p_refresh) override;
    int SetTubeCurveFlag(int p_value) override;
    int SetWeldSeamSeek(const SeekWeldSeamInfo &) override { return 1; }
    int GetWeldSeamSeekResult(bool) override { return 1; }

    // One step of the consumer thread; true when the tick has ended and the
    // thread is to sleep before the next.
    bool consumeNext();
    // The consumer thread's end of a tick.
    void endTick();
    // The consumer thread's step of a relative move, once a tick.
    void advanceAxisMove();
    // Null for none.  Once it returns no call to the previous observer runs
    // any more, so that one may be destroyed.
    void SetObserver(ISimCardObserver *p_observer);

private:
    enum FifoState { Idle = 0, Armed = 1, Stopped = 2, Running = 4, Halted = 5 };

    // A move under way: how far each axis goes, how far it has gone, in how
    // many seconds it gets there (0: at once), since when.
    struct AxisMove
    {
        std::array<qint64, 4> delta{};
        std::array<qint64, 4> done{};
        std::array<double, 4> seconds{};
        QElapsedTimer clock;
    };

    void applyMotion(const CInterpItem &p_item);
    // Takes the place of the move under way; one that has no time to take
    // has ended when this returns.
    void startAxisMove(std::unique_ptr<AxisMove> p_move);
    // Moves the axes to where the move is by now; true when it has ended
    // (its end reached or a soft limit met).  Under the move's lock.
    bool stepAxisMove(AxisMove &p_move);
    // The soft limit that holds a linear axis, when it is on; true when
    // p_pulses had to be held.
    bool holdBySoftLimit(int p_axis, qint64 &p_pulses) const;
    void storeParameter(int p_register, int p_value);
    void homeAxes(int p_axisBits);
    // Applies a consumed item; true when it ends the tick.
    bool applyItem(const CInterpItem &p_item);

    // The register image in the positions of the card's blocks; written by
    // the operations and the consumer, read without the lock.
    std::array<std::atomic<int>, StatusCount> m_status{};
    std::array<std::atomic<int>, ParameterCount> m_parameters{};

    QMutex m_mutex; // the queue, the FIFO state and the dwell
    std::deque<CInterpItem> m_queue;
    std::atomic<int> m_fifoState{Idle};
    std::atomic<int> m_lastRunCommand{0};
    QElapsedTimer m_dwellClock;
    qint64 m_dwellMs = -1; // no dwell
    std::atomic<bool> m_connected{false};
    std::unique_ptr<CSimMCKernelThread> m_consumer;
    QMutex m_moveMutex; // the relative move
    std::unique_ptr<AxisMove> m_move;
    QMutex m_observerMutex; // the observer, held while it is told
    ISimCardObserver *m_observer = nullptr;
    bool m_consumedThisTick = false; // the consumer thread's own
};

// Creates a simulated card without a Qt parent; the caller owns it.
IMCDevice *newSimMCDevice();
