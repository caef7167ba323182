#pragma once

#include "geometry/AxisCoord.h"
#include "devices/CAxisPulse.h"
#include "devices/CDeviceSettings.h"
#include "devices/CAxisRunRecord.h"
#include "devices/CCardProgress.h"
#include "nc/InterpItemQueue.h"
#include "params/HardPara.h"
#include "params/LayerPara.h"
#include "params/IOInfo.h"
#include "vm/CCardPlaceWatch.h"
#include "vm/CCycleLatenessRecorder.h"
#include "vm/CEdgeSeekData.h"
#include "vm/CFollowCurveTracker.h"
#include "vm/CKernelConsole.h"
#include "vm/CMachinePorts.h"
#include "vm/CVMActionRegistry.h"
#include "vm/CVMItemQueue.h"
#include "vm/CVMState.h"
#include "vm/CVMStep.h"
#include "vm/CVMStepLists.h"
#include "vm/PublishedDevice.h"

#include <QObject>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class CVMKernelThread;
class IAFDevice;
class IECDevice;
class ILaserDevice;
class IMCDevice;
class IZFDevice;

// The machine sequencer: owns the devices, the queue of the plan's items on
// their way to the card, the three step lists and the kernel thread that
// drives them.  One instance for the program (g_virtualMachine); tests make
// their own.
//
// Threads: the GUI thread calls Init, builds procedures and posts steps; the
// plan's thread adds items; the kernel thread runs the loop body, the steps
// and the device calls.  The state word and the run flags are atomic; the
// queues and lists have their own locks (CVMItemQueue, CVMStepLists).
//
// One class, so one header: its members are defined one family per source,
// CVirtualMachine.cpp and the CVirtualMachine*.cpp beside it (vm/README.md
// names each), which is why this declaration runs long.
class CVirtualMachine : public QObject, public IInterpItemQueue
{
    Q_OBJECT

public:
    // The devices whose status the kernel cycle polls, each every so many cycles.
    enum PolledDevice { PolledCard = 0, PolledFollower, PolledAutoFocus, PolledExtensionCard, PolledDeviceCount };

    // Without a sink the machine's console lines go to CSysMessenger.
    explicit CVirtualMachine(CKernelConsole::Sink p_consoleSink = CKernelConsole::Sink());
    // Stops the kernel thread and waits for it before anything it uses goes.
    ~CVirtualMachine() override;

    static CVirtualMachine *GetInstance();

    // On the GUI thread, at start-up or after StopKernelThread: reads the
    // kernel settings of "SysConfig.ini", registers the actions (the first
    // time), creates the card and the follower (not opened) and starts the
    // kernel thread.  While a kernel thread runs it does nothing.
    void Init();

    // Device connection (CVirtualMachineConnection.cpp).  Every device call
    // of a connection runs on the kernel thread: these post its steps and
    // return at once.  Both steps refuse, with a message, while a procedure
    // or a run is on (states 2 to 9): closing the card would clear its FIFO
    // under the plan.
    void ConnectDevices();
    void DisconnectDevices();
    // Waits until every disconnect step posted so far has run, at most
    // p_timeoutMs; true when they have.  False at once without a kernel thread.
    bool WaitDevicesDisconnected(int p_timeoutMs);
    // The shutdown's last call: raises the stop flag and waits for the kernel
    // thread, at most p_timeoutMs; true when it has ended (or never ran).
    bool StopKernelThread(int p_timeoutMs);
    int stepConnectDevices(std::vector<QVariant> &p_arguments);
    int stepDisconnectDevices(std::vector<QVariant> &p_arguments);
    // Posts the lighter step that closes and reopens the follower, the laser
    // and the auto-focus head as configured, without version checks and
    // without touching the card.
    void ReconnectPeripherals();
    int stepReconnectPeripherals(std::vector<QVariant> &p_arguments);
    // Closes the follower, laser and auto-focus links of the devices there
    // are, connected or not; done.  Nothing runs it yet.
    int stepCloseDeviceLinks(std::vector<QVariant> &p_arguments);
    // The link settings a connection reads from "SysConfig.ini", with their
    // defaults (the laser's port is "PC Serial.Serial Port").
    enum LinkedDevice { LinkCard, LinkFollower, LinkAutoFocus, LinkExtensionCard, LinkLaser };
    static CDeviceSettings LinkSettingsOf(LinkedDevice p_device);
    // The firmware versions the last connection found, against their
    // minimums; the command hub offers an update for a refused one.
    // The "read" flags tell a device whose version was read from one the
    // connection never reached.
    struct CDeviceVersions
    {
        bool cardRead = false;
        int cardMajor = 0;
        int cardFirmware = 0;
        bool cardAccepted = false;
        int cardMinimum = 0;
        bool followerRead = false;
        int followerMajor = 0;
        int followerFirmware = 0;
        bool followerAccepted = false;
        int followerMinimum = 0;
    };
    CDeviceVersions DeviceVersions() const;

    // Settings read by Init.
    int MaxFifoItemPerFrame() const { return m_maxFifoItemPerFrame; }
    int MinFifoSize() const { return m_minFifoSize; }
    int UpdateFactor(PolledDevice p_device) const { return m_updateFactors[p_device]; }
    int PollCounter(PolledDevice p_device) const { return m_pollCounters[p_device].load(); }
    // Whether the device's status was read successfully by its last poll.
    bool IsStatusFresh(PolledDevice p_device) const { return m_statusFresh[p_device].load(); }

    // Polls a device's status when its counter has reached its update factor,
    // or at once when forced; the counter restarts then.  A device that is
    // missing or not connected is not read.
    void PollMCStatus(bool p_force);
    void PollZFStatus(bool p_force);
    // Also not while the head reports state code -1.
    void PollAFStatus(bool p_force);
    void PollECStatus();
    bool IsSaveSeekCenterInfo() const { return m_saveSeekCenterInfo; }
    // Milliseconds since midnight when Init ran; -1 before.
    int StartTimeOfDay() const { return m_startTimeOfDay; }

    // Devices: the card and the follower from Init, the others from the
    // connection step; null until then.  The FIFO feeder's card is the card.
    IMCDevice *Card() const { return m_card.get(); }
    IMCDevice *FifoCard() const { return m_card.get(); }
    IZFDevice *Follower() const { return m_follower.get(); }
    IAFDevice *AutoFocus() const { return m_autoFocus.get(); }
    IECDevice *ExtensionCard() const { return m_extensionCard.get(); }
    ILaserDevice *Laser() const { return m_laser.get(); }

    // Axes.  Logical axes 0 X, 1 Y, 2 Z, 3 B; physical axes are the machine
    // parameters' axis records.  Pulse equivalents are never below 1.
    double GetAxisPulseEquivalent(int p_logicalAxis) const;
    double GetExtAxisPulseEquivalent(int p_extAxis) const;
    double GetAFAxisPulseEquivalent() const;
    int MapToLogicalAxis(int p_physicalAxis) const;
    int MapToPhysicalAxis(int p_logicalAxis) const;
    int GetActiveYAxis() const { return m_activeYAxis.load(); }
    int GetActiveBAxis() const { return m_activeBAxis.load(); }
    // The drives switched to the card's Y and B channels (1, 5 or 6; 3 or 4).
    void SetActiveAxes(int p_yAxis, int p_bAxis);
    bool IsB3AxisActive() const { return GetActiveBAxis() == 4; }

    // Run flags: set by the procedures on one thread, read by the kernel
    // cycle and the queries on others.  The interpolation's pause is the
    // planner's probe hand-shake, g_deformProbeWaiting.
    bool IsInterpPaused() const;
    bool IsLaserProcess() const { return m_laserProcess.load(); }
    void SetLaserProcess(bool p_laser) { m_laserProcess.store(p_laser); }
    bool IsZeroTailModeStarted() const { return m_zeroTailModeStarted.load(); }
    void SetZeroTailModeStarted(bool p_started) { m_zeroTailModeStarted.store(p_started); }
    // The feed-in sequence is built and running; the resume of the FIFO ends it.
    bool IsFeedInitRunning() const { return m_feedInitRunning.load(); }
    void SetFeedInitRunning(bool p_running) { m_feedInitRunning.store(p_running); }
    int GetActionStepIndex() { return m_steps.ActionIndex(); }
    // A pause whose "Process Stop" the card has not taken waits for it, from
    // the moment the pause is asked: the run cannot be resumed from it, nor
    // moved along.  The asked flag is read first, as the step clears it only
    // after it has recorded a pause the card did not take.
    bool IsPauseWaitingForCard() const { return m_pauseAsked.load() || m_pendingHalt.load() == PendingPause; }
    // The card reached again after it was lost did not keep its place (see
    // CCardPlaceWatch): the machine's position is not known until the axes
    // are homed, and a paused run does not go on from the card's counters.
    bool IsCardPlaceLost() const { return m_cardPlace.IsPlaceLost(); }
    bool HasDrillPoint(const CAxisCoord &p_point) const;
    void SetDrillPoints(const QVector<CAxisCoord> &p_points);
    // The recovery procedures (CVirtualMachineRecoveryProcedures.cpp).  A
    // recovered run waits paused (state 8) for the operator's start, which
    // resumes it; it is no recorded run until that start.
    void RecoverProcess();
    // Back to where an interrupted cut stopped, the rotary axis the shorter
    // way; the list ends with SignalMoveToBreakPtDone.
    void StartMoveToBreakPoint(const CAxisCoord &p_breakPt);
    // A plain move to a position, the rotary axis by the plain difference.
    void StartMoveToAxisCoord(const CAxisCoord &p_coord);
    // The state word set directly.
    void EnterSimulationState();
    void ResetState() { SetState(VMStateIdle); }
    void ClearState() { SetState(VMStateIdle); }
    void SetStateOne() { SetState(VMStateBusy); }

    int State() const { return m_state.load(); }
    int GetState() const { return State(); }
    void SetState(int p_state) { m_state.store(p_state); }

    // Step lists (see CVMStepLists).
    void PostImmediateStep(const CVMStep &p_step) { m_steps.PostImmediateStep(p_step); }
    void ClearActionSteps() { m_steps.ClearActionSteps(); }
    int AddActionStep(const CVMStep &p_step) { return m_steps.AddActionStep(p_step); }
    int InsertActionSteps(std::vector<CVMStep>::const_iterator p_first, std::vector<CVMStep>::const_iterator p_last)
    {
        return m_steps.InsertActionSteps(p_first, p_last);
    }
    void InsertActionStepsAt(std::vector<CVMStep>::const_iterator p_first,
                             std::vector<CVMStep>::const_iterator p_last, int p_index)
    {
        m_steps.InsertActionStepsAt(p_first, p_last, p_index);
    }
    void StartActionSteps() { m_steps.StartActionSteps(); }
    void StartProcessActionSteps() { m_steps.StartProcessActionSteps(); }
    void StartHaltSteps() { m_steps.StartHaltSteps(); }
    void StartPausedSteps() { m_steps.StartPausedSteps(); }
    void AddPLCStep(const CVMStep &p_step) { m_steps.AddPLCStep(p_step); }
    int InsertPLCSteps(std::vector<CVMStep>::const_iterator p_first, std::vector<CVMStep>::const_iterator p_last)
    {
        return m_steps.InsertPLCSteps(p_first, p_last);
    }
    void StartPLCSteps() { m_steps.StartPLCSteps(); }
    void ClearAllSteps() { m_steps.ClearAllSteps(); }
    void RunImmediateSteps() { m_steps.RunImmediateSteps(); }
    int RunActionStep() { return m_steps.RunActionStep(); }
    int RunPLCStep() { return m_steps.RunPLCStep(); }
    CVMStepLists &Steps() { return m_steps; }

    // Calls a step.  A step that reads more arguments than its list holds is
    // a fault of its builder: reported and taken as a failure (-2), so that it
    // cannot end the kernel thread.
    int CallStep(CVMStep &p_step);

    // The item queue, as the plan's receiver feeds it (IInterpItemQueue).
    void ResetInterpItems(int p_lookAheadCycles, int p_delayCycles) override;
    // The same with the shift cycles worked out from the follow parameters,
    // as the item receiver does.
    void ResetInterpItems();
    void ClearInterpItems() override;
    void AddInterpItem(const CInterpItem &p_item) override;
    void EndPlanning() override;
    // Posts the stop of the run to the kernel thread.
    void StopRun() override;
    // The plan's end: the mark, then the end-of-plan items.
    void MarkPlanEnd() override;
    bool IsPlanEnd() const { return m_items.IsPlanEnd(); }
    bool IsPlanning() const { return m_items.IsPlanning(); }
    CVMItemQueue &Items() { return m_items; }
    // Kernel thread, once a cycle while the FIFO is fed.
    void TrackFinishedContourItems();
    const CFollowCurveTracker &CurveTracker() const { return m_curveTracker; }
    void SetFollowerCurveBatchLimit(int p_limit) { m_followerCurveBatchLimit.store(p_limit); }

    // The kernel thread's loop: the body, again and again, until the stop
    // flag is set; by default the kernel cycle.  Set the body before Init.
    void KernelLoop();
    // One kernel cycle: the drive watch and the immediate queue; then, with
    // the card connected, the device polls, one PLC step (a failure pauses) and one action step (a failure stops), and a 1 ms sleep
    // unless a step completed; without the card one action step and 30 ms.
    void RunKernelCycle();
    // Kernel thread, states 3 and 5: moves the plan's items into the card's
    // FIFO, starts the card when it holds enough, ends the run when the plan
    // and the card are through, and hands a FIFO halted at a PLC command to
    // the builder of its sequence (state 5).  Items the card did not take go
    // again; a card that refuses them three times running pauses the run.
    void FeedFifo();
    // Builds the PLC list of a halt (command code 4 to 13 and its value) in
    // place of the sequences of the command tables: a test or benchmark that
    // feeds the card without a machine behind it.
    void SetPlcCommandBuilder(std::function<void(int p_code, int p_value)> p_builder)
    {
        m_plcCommandBuilder = std::move(p_builder);
    }
    // Feeder, state 3: with "General.Offload Mode" 1, lifts the tube offloader
    // once the processed length reaches "General.Tube Offloader Lift Up Y Axis
    // Length": once per crossing, not again in every cycle after it.
    void CheckOffloaderLift();

    // The last step of every PLC sequence: ends the feed-in, lets the FIFO run
    // on, at once for a negative argument, else once the card's free space is
    // below it or the plan has ended; state 3 when the card continues.
    int stepResumeFifo(std::vector<QVariant> &p_arguments);

    // Sets the active Y and B drives from the axis-switch inputs (or, for a
    // drive without one, its two enable outputs) on machine types 2 and 6.
    void WatchInputs();
    // The card's and the follower's firmware passed the connection's version
    // check: only then does the kernel cycle poll them.
    void SetVersionsAccepted(bool p_card, bool p_follower);
    void SetLoopBody(std::function<void()> p_body) { m_loopBody = std::move(p_body); }
    bool IsStopRequested() const { return m_stop.load(); }
    // Sleeps the kernel thread and records how late it woke.
    void SleepCycle(int p_milliseconds);
    CCycleLatenessRecorder &Lateness() { return m_lateness; }

    // A console line from the kernel thread: never waits for the log.
    void ReportLine(const QString &p_text, const QColor &p_color) { m_console.Post(p_text, p_color); }
    CKernelConsole &Console() { return m_console; }

    // Inputs and outputs of the port records, on the caller's thread; reads
    // refresh the owning device unless made as polled (see CMachinePorts).
    bool IsInputActive(const CIOInfo &p_input, bool p_default, PortRead p_read = PortRead::Refreshed);
    bool IsOutputActive(const CIOInfo &p_output, bool p_default, PortRead p_read = PortRead::Refreshed);
    // Sets the active level, waits the record's delay and restores the
    // inactive level when the record pulses: on this thread, after a forced
    // card poll, when synchronous; else on a task of the global thread pool,
    // so that the caller (the window's tick among them) never waits for the
    // card.
    void ActivateOutput(const CIOInfo &p_output, bool p_synchronous);
    // Sets the inactive level once, the same way.
    void DeactivateOutput(const CIOInfo &p_output, bool p_synchronous);
    bool GetOutputBit(int p_port);
    bool GetCardDI(int p_port);
    // The indexes of the active warning inputs, each followed by ",".
    QString FormatInputStates(PortRead p_read = PortRead::Refreshed);
    // A gas-pressure warning code for each open gas, each followed by ",".
    QString FormatOutputStates(PortRead p_read = PortRead::Refreshed);
    // The load-tube sensors against their "No Tube Check" (or "Process Done
    // Check") value types: 0 or 1 must match the reading, 2 skips the sensor.
    bool CheckStartConditions();
    bool CheckProcessDoneConditions();
    bool IsLoadTubeSensorActive(int p_sensor);
    bool IsBlockTubeSensorActive();
    bool IsFeedTubeStopSensorActive();
    bool IsCutHeadCheckActive();
    void PressCylinderPress(int p_cylinder);
    void PressCylinderRelease(int p_cylinder, bool p_synchronous, PortRead p_read = PortRead::Refreshed);
    bool IsPressCylinderPressed(int p_cylinder);
    bool IsPressCylinderReleased(int p_cylinder);
    bool IsGasOpen(int p_gas);
    bool IsLaserGateOpen();
    bool IsLaserOn();
    bool IsRedLightOn();
    bool IsLaserConnected();
    // Chucks 0 to 4 and holders 0 to 3: the done input active (an input that
    // is not configured counts as active) and the output at its active level.
    bool IsChuckClamped(int p_chuck, bool p_default, PortRead p_read = PortRead::Refreshed);
    bool IsChuckLoose(int p_chuck, bool p_default);
    bool IsHolderUp(int p_holder);
    bool IsHolderDown(int p_holder);

    // The card.  Coordinates: elements 0 to 3 from the card's four channels
    // in the units of the drives switched to them, B in degrees.
    CAxisCoord GetAxisCoord(bool p_refresh);
    // The coordinates of the card's pulse counters p_pulses (one poll's, as
    // IMCDevice::GetProgress gives them with their contour and item).
    CAxisCoord GetAxisCoord(const CAxisPulse &p_pulses) const;
    CAxisCoord GetAxisStopCoord();
    CAxisCoord GetEdgeSeekCoord();
    CAxisPulse GetAxisPulses(bool p_refresh);
    int UpdateCardStatus();
    int GetCardStatusValue(int p_bank, int p_index);
    double GetDA(int p_channel);
    int ReadCurrentContourIndex(bool p_refresh);
    int GetCurrentItemIndex();
    int GetFifoSpace();
    int GetSafeStopFactor();
    int ReadEncoderFifo(QList<int> &p_values);
    int SetRegister1620(int p_value);
    int GetWarningState();
    int GetRunState();
    bool IsAxisHomeSignalActive(int p_axisMask);
    bool IsAxisSyncOn();
    bool IsY1Y2AxisSyncOn();

    // The follower.
    int GetZFRunState();
    int GetZFStatusValue(int p_bank, int p_index);
    int GetZFStateCode();
    double GetZFPosition(bool p_readNow);
    double ReadZFRegister1062();
    void ReadZFRegisters1016(double &p_value1018, double &p_value1016);
    int ReadZFRegister1076();
    int ReadZFSamples(int p_count, QList<int> &p_values);

    // The auto-focus head and the extension card.
    int GetAFStatusValue(int p_bank, int p_index);
    int GetAFStateCode();
    double GetAFPosition();
    CAxisCoord GetExtAxisCoord(bool p_refresh);
    int GetExtRunState();
    int GetExtStatusValue(int p_index);

    // One-step device commands (CVirtualMachineImmediateCommands.cpp): any
    // thread; each posts its step (two for a few) to the immediate queue and
    // returns at once.  Card axes 0 X, 1 Y, 2 the third, 3 B; output ports
    // 1-16 the card's, above 16 the extension card's.
    void RestartCard();
    void ClearWarning();
    void WriteCardFirmware(const QByteArray &p_image);
    void AxisMoveRel(int p_cardAxis, double p_distance, double p_speed, double p_acceleration);
    void AxisMoveTo(const CAxisCoord &p_target, double p_speed, double p_acceleration);
    void AxisStop(int p_cardAxis, double p_deceleration);
    void AxisGoOrigin(int p_axisMask);
    void ZeroAxisPositions();
    void SetOutput(int p_port, bool p_on);
    void SetDA(int p_channel, double p_volts);
    void SetPWM(int p_frequency, int p_duty);
    void EnableSoftLimit();
    void DisableSoftLimit();
    void SetAxisSync();
    void ClearAxisSync();
    void SetY1Y2AxisSync();
    void ClearY1Y2AxisSync();
    void SendCardCommand6();
    void StartZFFollow(double p_height, double p_speed);
    void ZFMoveAbs(double p_position, double p_speed);
    void ZFJog(double p_distance, double p_speed);
    void ZFJogDebug(double p_speed);
    void ZFStop();
    void SetZFMode2(int p_value);
    void SetZFRealTimeMonitor(bool p_on);
    void SetZFCurveSampling(int p_on, int p_period);
    void RefreshZFStatus();
    void RefreshZFParams();
    void WriteZFParam(int p_index, int p_value);
    void SaveZFParams();
    void RestartZF();
    // Whether the parameter writes above reach the follower: it is linked,
    // connected and on a connect type whose steps write parameters.
    bool CanWriteZFParams() const { return isFollowerReady(); }
    void SetZFSignalCompensation(bool p_on);
    void StartZFServoCalibration();
    void ResetZFFactorySettings();
    void WriteZFFirmware(const QByteArray &p_image);
    // Gas index 0-5: normal-pressure air, O2, N2, then high-pressure air, O2, N2.
    void SetGas(int p_gasIndex, double p_pressure);
    void GasOff();
    void StartManualLaser(int p_current, int p_duty, int p_frequency);
    void SetLaserEmission();
    void LaserGateOn();
    void LaserGateOff();
    void RedLightOn();
    void RedLightOff();
    // The auto-focus head: lengths in millimetres, as the focus steps take them.
    void AFJog(double p_distance, double p_speed);
    void AFStop();
    void AFGoOrigin();
    void WriteAFParam(int p_index, int p_value);
    void RefreshAFParams();
    void SaveAFParams();
    void RestartAF();
    // Whether the parameter writes above reach the focus head: it is
    // configured and reports itself connected.
    bool CanWriteAFParams() const { return connectedFocusHead(true) != nullptr; }
    // The extension card's axes: 0 U, 1 V.
    void ExtAxisJog(int p_axis, double p_distance, double p_speed);
    void ExtAxisMoveTo(int p_axis, double p_position, double p_speed);
    void ExtAxisStop(int p_axis, int p_deceleration);

    // The run's procedures (CVirtualMachineProcessStart.cpp, ...PauseStop.cpp),
    // on the caller's thread: each replaces the action list and returns at
    // once; the kernel runs it.  The start resumes a paused run (state 8)
    // with the steps that do not belong to a start from idle.  Pause and
    // stop return state - 2 when the state rules them out, else 0; the pause
    // list runs in state 8, the stop list in state 9.  Only the operator's
    // stop ends a run whose stop waits for a card that has not taken it, or
    // makes a pause that waits so a stop; the machine's own (an alarm, a
    // failed step) leaves either halt waiting.
    void StartProcess();
    void StartDetermination();
    int PauseProcess();
    int StopProcess() { return stopProcess(false); }
    int StopProcessByOperator() { return stopProcess(true); }
    // The line every stop list ends with, for a stop that runs none: the
    // simulation's, which moves nothing of the machine.
    void ReportStopDone();
    void StartBackForwardManu();
    bool IsTailAxisChanged() const { return m_tailAxisChanged.load(); }
    bool IsFlipClutchClamped() const { return m_flipClutchClamped.load(); }

    // The PLC sequences (CVirtualMachinePLCCutSequences.cpp,
    // ...PLCFeedSequences.cpp): the builders of the PLC command tables, run
    // on the kernel thread when the card's FIFO halts at their command; each
    // fills the PLC-command list, whose last step lets the FIFO run on.
    void plcProcessCut();
    void plcProcessPierce();
    void AddPierceStageSteps(const CLayerPara &p_layer, int p_stage);
    void plcProcessEdgeCut();
    void plcProcessStdClose();
    void plcProcessFindFollowPos();
    void plcProcessFindAdjustZPos();
    void plcProcessZMoveToSafePos();
    void plcProcessResumeInterp();
    void plcProcessZeroTailModeStart();
    void plcProcessStdEnd();
    void plcWorkPartFeedInit();
    void plcWorkPartFeedTube();
    void plcWorkPartTubeCutForward();
    void plcWorkPartTailAxisChange();
    void plcWorkPartNormalAxisChange();
    void plcWorkPartTubeFlipActionStart();
    void plcWorkPartTubeFlipActionEnd();
    // Kernel thread: the height the last pierce stage left (-1 before one),
    // the card's pulses when the zero-tail mode started.
    double PierceHeight() const { return m_pierceHeight; }
    CAxisPulse ZeroTailPulses() const { return m_zeroTailPulses; }

    // The fixed PLC action points of a process.
    enum PLCPoint { PLCPointBeforeStart = 0, PLCPointAfterProcessDone, PLCPointAfterProcessPaused, PLCPointCustomProcess };
    // PLC action groups (CVirtualMachineCustomPLC.cpp): fixed points 0 to 3
    // ("Software.Enable Custom PLC" on) or custom groups from 1.  Only
    // registered actions with their registered parameters, each value inside
    // its parameter's range, make steps: a group with an entry that is not
    // is refused whole, reported with group and entry, before any of it
    // runs.  An auxiliary function runs while the list is built and fills the
    // list being built.
    void StartCustomPLCProcess(int p_index, const bool &p_isCustomGroup);
    void AppendPLCGroupActionSteps(int p_index, const bool &p_isCustomGroup);
    // Kernel thread, inside a PLC sequence.
    void AppendPLCGroupCommandSteps(int p_index, const bool &p_isCustomGroup);
    void AppendFinishReturnSteps();
    // The fixed cut-off of the tube's head with the cut values of process
    // layer 0: Y to the start, follow, gas and laser on, B turns the cut
    // round, everything off and the follower up.  Nothing runs it yet.
    void AppendCutHeadSteps();
    // Follower to its safe position, the move to the mechanical rotation
    // centre and its wait (the tube-head seek of a start goes before the wait).
    void AppendReturnMechCenterSteps();

    // Edge-seek data (CEdgeSeekData): read from the card and the follower,
    // written by the console's writer to "yyyyMMdd-hhmmss-EdgeSeekDataFile.csv"
    // in the system log folder (an existing file of that name is kept).
    void ReadCardEdgeSeekData();
    void ReadFollowerEdgeSeekData();
    void SaveEdgeSeekData();
    CEdgeSeekData &EdgeSeekData() { return m_edgeSeekData; }

    // Height-follower steps.  Argument 0 of the stage-driven ones is the stage
    // kind: 0 cutting, 1 to 3 a pierce stage of the current layer, 4 (or no
    // argument) the explicit values that follow.  A follower that is not
    // connected, or whose connect type rules it out, makes a step return 1
    // without acting; so does a layer whose follow is disabled, or a dry cut,
    // for the layer-driven kinds.
    int stepZFFollow(std::vector<QVariant> &p_arguments);
    int stepZFWaitFollow(std::vector<QVariant> &p_arguments);
    int stepZFStageMove(std::vector<QVariant> &p_arguments);
    int stepZFEdgeFollow(std::vector<QVariant> &p_arguments);
    int stepZFWaitEdgeFollowStart(std::vector<QVariant> &p_arguments);
    int stepZFJog(std::vector<QVariant> &p_arguments);
    int stepZFJogDebug(std::vector<QVariant> &p_arguments);
    int stepZFMoveRel(std::vector<QVariant> &p_arguments);
    int stepZFLiftUp(std::vector<QVariant> &p_arguments);
    int stepZFMoveAbs(std::vector<QVariant> &p_arguments);
    int stepZMoveToSafePosition(std::vector<QVariant> &p_arguments);
    int stepZFLiftToSafe(std::vector<QVariant> &p_arguments);
    int stepZWaitMoveDone(std::vector<QVariant> &p_arguments);
    int stepZWaitLiftDone(std::vector<QVariant> &p_arguments);
    int stepZGoOrigin(std::vector<QVariant> &p_arguments);
    int stepZWaitOriginDone(std::vector<QVariant> &p_arguments);
    int stepZFSavePosition(std::vector<QVariant> &p_arguments);
    int stepZFSaveDepth(std::vector<QVariant> &p_arguments);
    int stepZFSetMode2(std::vector<QVariant> &p_arguments);
    int stepZFRealTimeMonitor(std::vector<QVariant> &p_arguments);
    int stepZFCurveSampling(std::vector<QVariant> &p_arguments);
    int stepZFEdgeSeek(std::vector<QVariant> &p_arguments);
    int stepZFVibrationRestrain(std::vector<QVariant> &p_arguments);
    int stepZFRefreshStatus(std::vector<QVariant> &p_arguments);
    int stepZFRefreshParams(std::vector<QVariant> &p_arguments);
    int stepZFWriteParam(std::vector<QVariant> &p_arguments);
    int stepZFSaveParams(std::vector<QVariant> &p_arguments);
    int stepZFRestart(std::vector<QVariant> &p_arguments);
    int stepZFFactoryReset(std::vector<QVariant> &p_arguments);
    int stepZFServoCalibration(std::vector<QVariant> &p_arguments);
    int stepZFCalibrate(std::vector<QVariant> &p_arguments);
    int stepZFWaitCalibration(std::vector<QVariant> &p_arguments);
    int stepZFSignalCorrection(std::vector<QVariant> &p_arguments);
    int stepZFSignalCompensation(std::vector<QVariant> &p_arguments);
    int stepWriteFollowerFirmware(std::vector<QVariant> &p_arguments);
    // The signal correction measures its interval on this clock (monotonic
    // milliseconds); tests set their own before Init.
    void SetMonotonicClock(std::function<qint64()> p_clock) { m_monotonicClock = std::move(p_clock); }

    // The extension card's and the laser's objects: made by the first
    // connection that needs them and kept for every later one.
    IECDevice *CreateExtensionCard();
    ILaserDevice *CreateLaser();
    IAFDevice *CreateAutoFocus();

    // Axis move and basic output steps (CVirtualMachineAxisSteps.cpp).
    // Logical axes 0 X, 1 Y, 2 Z, 3 B; units become pulses through the
    // axis's pulse equivalent (at least 1), truncated toward zero.  A move
    // that the card did not confirm, or whose pulses do not fit the card's
    // int, fails (-2): it is never sent again, as the card may have run it.
    int stepSetState(std::vector<QVariant> &p_arguments);
    int stepClearWarning(std::vector<QVariant> &p_arguments);
    int stepSetOutput(std::vector<QVariant> &p_arguments);
    int stepSetDA(std::vector<QVariant> &p_arguments);
    int stepSetPWM(std::vector<QVariant> &p_arguments);
    int stepComputeProcessFrame(std::vector<QVariant> &p_arguments);
    int stepComputeProcessFrameAt(std::vector<QVariant> &p_arguments);
    int stepAxisMoveRel(std::vector<QVariant> &p_arguments);
    int stepAxisMoveRelAlt(std::vector<QVariant> &p_arguments);
    int stepAxisMoveRelDirect(std::vector<QVariant> &p_arguments);
    int stepAxisMoveRelCoord(std::vector<QVariant> &p_arguments);
    int stepAxisMoveAbs(std::vector<QVariant> &p_arguments);
    int stepAxisMoveTo(std::vector<QVariant> &p_arguments);
    int stepAxisMoveToGroup(std::vector<QVariant> &p_arguments);
    int stepAxisMoveToPulses(std::vector<QVariant> &p_arguments);
    int stepAxisMovePulseAbs(std::vector<QVariant> &p_arguments);
    int stepAxisDistanceJogAll(std::vector<QVariant> &p_arguments);
    // Sets bit p_bit of p_mask when p_value is 1, clears it otherwise; returns p_value.
    static int SetMaskBit(int p_value, int p_bit, int &p_mask);
    // An NC coordinate (rotation in radians at element 4) as a machine
    // coordinate (element 3 the rotation in degrees).
    static CAxisCoord ToMachineCoord(const CAxisCoord &p_coord);
    // The work frame of the current cut: origin and two axes, as pairs.
    CAxisCoord WorkFrame() const;
    // The command hub computes the work frame of a machine coordinate; it
    // registers both forms at start-up.
    using ProcessFrameSource = std::function<CAxisCoord(const CAxisCoord &, bool, double)>;
    using ProcessFrameAtSource = std::function<CAxisCoord(const CAxisCoord &)>;
    void SetProcessFrameSources(ProcessFrameSource p_frame, ProcessFrameAtSource p_frameAt);

    // Output, chuck, holder and offloader steps (CVirtualMachineOutputSteps.cpp).
    // Chucks 0 to 4 (a type outside them does nothing and returns 1),
    // holders 1 to 4, offloaders 1 to 3; outputs written synchronously.
    int stepLoadTubeOutputsPulse(std::vector<QVariant> &p_arguments);
    int stepLoadTubeOutputsOff(std::vector<QVariant> &p_arguments);
    int stepClearDustOn(std::vector<QVariant> &p_arguments);
    int stepClearDustOff(std::vector<QVariant> &p_arguments);
    int stepAutoLoadDoneOutputOn(std::vector<QVariant> &p_arguments);
    int stepAutoLoadDoneOutputOff(std::vector<QVariant> &p_arguments);
    int stepReleasePressCylinders(std::vector<QVariant> &p_arguments);
    int stepNormalModeDoneOutput(std::vector<QVariant> &p_arguments);
    int stepTailModeDoneOutput(std::vector<QVariant> &p_arguments);
    int stepBasicLoadDoneOutput(std::vector<QVariant> &p_arguments);
    int stepSeekTubeDoneOutput(std::vector<QVariant> &p_arguments);
    int stepChuckClamp(std::vector<QVariant> &p_arguments);
    int stepWaitChuckClamped(std::vector<QVariant> &p_arguments);
    int stepChuckLoose(std::vector<QVariant> &p_arguments);
    int stepWaitChuckLoose(std::vector<QVariant> &p_arguments);
    int stepExtendYSoftLimit(std::vector<QVariant> &p_arguments);
    int stepAllHolderLiftUp(std::vector<QVariant> &p_arguments);
    int stepWaitAllHolderUp(std::vector<QVariant> &p_arguments);
    int stepAllHolderLayDown(std::vector<QVariant> &p_arguments);
    int stepWaitAllHolderDown(std::vector<QVariant> &p_arguments);
    int stepOffloaderDown(std::vector<QVariant> &p_arguments);
    int stepDelay(std::vector<QVariant> &p_arguments);
    // Argument 0 a bool's address (void*), 1 the step to go back to, 2 the
    // most jumps in a row; counts with the action list's loop counter.
    int stepLoopBack(std::vector<QVariant> &p_arguments);
    // Raises the three offloaders on tasks of the global thread pool and
    // returns at once: the feeder calls it.
    void AutoLiftTubeOffloader();

    // Gas and laser steps (CVirtualMachineGasLaserSteps.cpp).  Argument 0 of
    // the stage steps: 0 the layer's cut stage, 1 to 3 its pierce stages,
    // 4 explicit values in the further arguments.
    int stepGasOn(std::vector<QVariant> &p_arguments);
    int stepAllGasOff(std::vector<QVariant> &p_arguments);
    int stepSideProtectGasOn(std::vector<QVariant> &p_arguments);
    int stepSideProtectGasOff(std::vector<QVariant> &p_arguments);
    int stepLaserGateOn(std::vector<QVariant> &p_arguments);
    int stepLaserGateOff(std::vector<QVariant> &p_arguments);
    int stepSetPeakCurrent(std::vector<QVariant> &p_arguments);
    int stepResetPeakCurrent(std::vector<QVariant> &p_arguments);
    int stepLaserOn(std::vector<QVariant> &p_arguments);
    int stepLaserOff(std::vector<QVariant> &p_arguments);
    int stepRedLightOn(std::vector<QVariant> &p_arguments);
    int stepRedLightOff(std::vector<QVariant> &p_arguments);

    // Centre-seeking, tube-head and flattening steps.  Seek indexes 0 to 3
    // name the machine block's seek records; a step given another fails.
    int stepSaveSeekEdge(std::vector<QVariant> &p_arguments);
    int stepSaveSeekStart(std::vector<QVariant> &p_arguments);
    int stepMoveToSeekStart(std::vector<QVariant> &p_arguments);
    int stepComputeSeekCenter(std::vector<QVariant> &p_arguments);
    int stepMoveToFirstSideCenter(std::vector<QVariant> &p_arguments);
    int stepWriteSeekCenterLog(std::vector<QVariant> &p_arguments);
    int stepSaveSeekHead(std::vector<QVariant> &p_arguments);
    int stepMoveToTubeHead(std::vector<QVariant> &p_arguments);
    int stepAdjustFlatInit(std::vector<QVariant> &p_arguments);
    int stepAdjustFlatInitFixed(std::vector<QVariant> &p_arguments);
    int stepAdjustFlatXJog(std::vector<QVariant> &p_arguments);
    int stepSaveFlatPoint(std::vector<QVariant> &p_arguments);
    int stepFlatJudgeAndRotate(std::vector<QVariant> &p_arguments);

    // Builders of the centre-seeking and flattening chains: each appends its
    // steps to the action list (GUI thread, while the list is idle) and
    // neither clears nor starts it.  21 steps for one seek pass of a record,
    // 23 or 24 for a stand-alone flattening, 20 for a levelling of a record.
    void AppendSeekCenterSteps(int p_seekIndex);
    // On seek record 0 unless the procedure names another.
    void AppendAdjustFlatSteps(int p_seekIndex = 0);
    void AppendLevelingSteps(int p_seekIndex);

    // Procedures of the GUI thread: each replaces the action list, starts it
    // and ends it by restoring the state word of its start.  They refuse, with
    // a message and the running list untouched, while the machine is busy
    // (state 2 or above; the return to the mark point also runs while paused).
    // True, after the message, when p_procedure may not start now.
    bool RefuseProcedureWhileBusy(const QString &p_procedure, bool p_allowedWhilePaused = false);
    // Returns, marking and border (CVirtualMachineReturnProcedures.cpp).
    // p_origin: X, Y, Z, then the origin's rotation in radians at index 4.
    void StartReturnMarkPoint();
    void StartReturnDockPoint();
    void StartReturnRotateCenter(const CAxisCoord &p_origin);
    void StartReturnRotateCenterEx();
    // Refused, with a message, for values that are not finite, a power
    // outside 0 to 100, a width or speed not above 0, or a stroke or camera
    // target outside the travel of X or Y.
    void MarkCross(const CAxisCoord &p_centerAxisCoord, double p_crossWidth, double p_markSpeed, int p_markLaserPower,
                   double p_camOffsetX, double p_camOffsetY, double p_camOffsetZ);
    void StartBorder(double p_xMin, double p_xMax, double p_yMin, double p_yMax);
    // Flattening and centre seeking (CVirtualMachineCentreSeekProcedures.cpp).
    // Probe targets: X, Y, Z, and the rotation in radians at index 4.  In fast
    // mode at most four passes are built, one per seek record.
    void StartAdjustFlat();
    void StartSeekCenter();
    void StartRotateMechCenter();
    void StartSingleSideSeekCenter();
    void StartMultiPtSeekCenter(const std::vector<CAxisCoord> &p_targets, const CAxisCoord &p_returnPos);
    void StartFourPtSeekCenterEx(const std::vector<CAxisCoord> &p_targets, const CAxisCoord &p_returnPos);
    void StartFivePtSeekCenterEx(const std::vector<CAxisCoord> &p_targets);
    // Homing (also while paused), the follower's calibration, mode switches,
    // chucks, holders and loading (CVirtualMachineHomingProcedures.cpp,
    // ...ModeSwitch.cpp, ...ChuckProcedures.cpp, ...TubeLoading.cpp).  Homing
    // masks: bit 0 X, 1 the active Y drive, 2 the third channel, 3 the active
    // B drive, 4 and 5 the extension axes U and V.
    void StartGoOrigin(int p_axisMask);
    void StartZFGoOrigin();
    void StartExtAxisGoOrigin(int p_extAxis);
    void StartZFCalibration();
    // A mode switch or drive change that would wait for a drive this machine
    // type never switches in is refused (see SwitchesDrives).
    void SwitchTailMode();
    void SwitchNormalMode();
    void ChangeEnableAxis(int p_drive);
    // Chucks 0 to 4, holders 0 to 3; another index does nothing.  The clamp
    // returns -2 when it refuses (a middle chuck where a homed Y beyond its
    // length would clash, or a busy machine), else 1.
    int ChuckClamp(int p_chuck);
    void ChuckLoose(int p_chuck);
    void HolderLiftUp(int p_holder);
    void HolderLayDown(int p_holder);
    void AllHolderLiftUp();
    void AllHolderLayDown();
    // The toggles remember what they did last (chucks start clamped, holders
    // down), also when the procedure refused; the command hub's switches
    // read the same flags.
    void ToggleChuck(int p_chuck);
    void ToggleHolder(int p_holder);
    // Lifts all holders or lays them all down, by holder 1's flag; returns
    // whether they were lifted.
    bool ToggleAllHolders();
    bool IsChuckLoosened(int p_chuck) const;
    bool IsHolderLifted(int p_holder) const;
    // The three offloader outputs, on tasks of the global thread pool.
    void TubeOffloaderLift();
    void TubeOffloaderDown();
    // Every head seek starts with no result (NoTubeHeadPosition).
    void StartSeekTubeHead();
    void StartBasicLoadTube();
    void StartSeekWeldSeam();

    // Process-flow, return and signal steps.  The start procedure stores the
    // index of its "All Process Done" step, where the feed-stop sensor ends a run.
    int stepStartFifoRun(std::vector<QVariant> &p_arguments);
    int stepWaitFifoDone(std::vector<QVariant> &p_arguments);
    // Argument: what becomes of the card's FIFO, paused (a pause) or stopped
    // and cleared (a stop, and without an argument); or stopped and cleared by
    // a Stop given while an earlier stop waited for the card, which ends the
    // run in the program when the card does not take it either.  The step is
    // done only when the card took its axis stop and the FIFO's halt: until
    // then it waits (see m_pendingHalt).
    enum ProcessStopFifo { ProcessStopPausesFifo = 0, ProcessStopEndsFifo = 1, ProcessStopEndsRun = 2 };
    int stepProcessStop(std::vector<QVariant> &p_arguments);
    int stepClearPlanEnd(std::vector<QVariant> &p_arguments);
    // First step of the resume-interpolation sequence: clears the plan-end
    // flag and, when the planner waits for a deformation probe, hands it the
    // follower positions the probe's find-height steps saved, which releases it.
    int stepResumeInterp(std::vector<QVariant> &p_arguments);
    // Argument 0 the feed axis: 3 a card axis, 4 an extension-card axis.
    int stepWaitFeedStopSensor(std::vector<QVariant> &p_arguments);
    int stepStartWeldSeamSeek(std::vector<QVariant> &p_arguments);
    int stepWaitWeldSeamResult(std::vector<QVariant> &p_arguments);
    int stepReturnMarkPoint(std::vector<QVariant> &p_arguments);
    int stepReturnDockPoint(std::vector<QVariant> &p_arguments);
    int stepEmitAllProcessDone(std::vector<QVariant> &p_arguments);
    int stepEmitAdjustFlatDone(std::vector<QVariant> &p_arguments);
    int stepEmitSeekCenterDone(std::vector<QVariant> &p_arguments);
    int stepEmitSeekRotateMechCenterDone(std::vector<QVariant> &p_arguments);
    int stepEmitFourPtSeekCenterDone(std::vector<QVariant> &p_arguments);
    int stepEmitFourPtSeekCenterExDone(std::vector<QVariant> &p_arguments);
    int stepEmitFivePtSeekCenterExDone(std::vector<QVariant> &p_arguments);
    int stepEmitSeekHeadDone(std::vector<QVariant> &p_arguments);
    int stepEmitStopManuDone(std::vector<QVariant> &p_arguments);
    int stepEmitMoveToBreakPtDone(std::vector<QVariant> &p_arguments);
    void SetFeedStopJumpTarget(int p_stepIndex) { m_feedStopJumpTarget.store(p_stepIndex); }
    int WeldSeamResult() const { return m_weldSeamResult.load(); }

    // Axis, sensor and homing steps (CVirtualMachineHomingSteps.cpp).  Axis
    // masks have bit n for logical axis n; a drive record is one of the
    // machine's axis records, Y1, Y2, Y3, B1 and B3 being the switchable ones.
    int stepMoveUntilSensor(std::vector<QVariant> &p_arguments);
    int stepStopAtSensor(std::vector<QVariant> &p_arguments);
    int stepAxisStop(std::vector<QVariant> &p_arguments);
    int stepGoOrigin(std::vector<QVariant> &p_arguments);
    int stepWaitMotionDone(std::vector<QVariant> &p_arguments);
    int stepResetCardAxes(std::vector<QVariant> &p_arguments);
    int stepSoftLimitOn(std::vector<QVariant> &p_arguments);
    int stepSoftLimitOff(std::vector<QVariant> &p_arguments);
    int stepSetSoftLimits(std::vector<QVariant> &p_arguments);
    // The end of a homing: the card's homed axes may give back the place a
    // card reached again after a loss did not keep.
    int stepNoteAxesHomed(std::vector<QVariant> &p_arguments);
    int stepYDoubleDriverOn(std::vector<QVariant> &p_arguments);
    int stepYDoubleDriverOff(std::vector<QVariant> &p_arguments);
    int stepBDoubleDriverOn(std::vector<QVariant> &p_arguments);
    int stepBDoubleDriverOff(std::vector<QVariant> &p_arguments);
    int stepEnableAxis(std::vector<QVariant> &p_arguments);
    int stepWaitAxisEnabled(std::vector<QVariant> &p_arguments);
    int stepSendCardCommand6(std::vector<QVariant> &p_arguments);
    int stepRestartCard(std::vector<QVariant> &p_arguments);
    int stepWriteCardFirmware(std::vector<QVariant> &p_arguments);
    // "Enable Flag 2 Para" with the soft limits switched on (bits 8 and 9) or
    // off (bits 8 to 11 cleared).
    static int SoftLimitFlags(int p_flags, bool p_on);

    // Auto-focus and extension-axis steps (CVirtualMachineFocusSteps.cpp).
    // The focus axis is the head of its own or an extension-card axis, by
    // "Hardware.AF Connect Type"; lengths and speeds go in thousandths.
    int stepAFRefreshParams(std::vector<QVariant> &p_arguments);
    int stepAFWriteParam(std::vector<QVariant> &p_arguments);
    int stepAFSaveParams(std::vector<QVariant> &p_arguments);
    int stepAFRestart(std::vector<QVariant> &p_arguments);
    int stepAFJog(std::vector<QVariant> &p_arguments);
    int stepAFMoveToFocus(std::vector<QVariant> &p_arguments);
    int stepAFWaitMoveDone(std::vector<QVariant> &p_arguments);
    int stepAFStop(std::vector<QVariant> &p_arguments);
    int stepAFGoOrigin(std::vector<QVariant> &p_arguments);
    int stepExtAxisStop(std::vector<QVariant> &p_arguments);

    // Named actions of user-defined PLC sequences.  Init registers them (its
    // registrars below) before the kernel thread starts; afterwards the
    // registry never changes, so the lookups take no lock.
    const CVMActionInfo *GetActionInfo(const QString &p_name) const { return m_actionRegistry.Find(p_name); }
    const CVMActionInfo *ActionInfoAt(int p_index) const { return m_actionRegistry.At(p_index); }
    int ActionCount() const { return m_actionRegistry.Count(); }
    // Puts the tube-head seek steps into the action list (true) or the PLC
    // list (false) being built, in front of its last step; returns 1.
    int AppendSeekTubeHeadSteps(bool p_actionList);

    // The actions (CVirtualMachineAxisActions.cpp, ...OutputActions.cpp,
    // ...LogicActions.cpp).  An option value out of its range fails (-2) with
    // a message naming the action.
    int actAxisMoveRel(std::vector<QVariant> &p_arguments);
    int actAxisMoveAbs(std::vector<QVariant> &p_arguments);
    int actAxisSingleGoOrigin(std::vector<QVariant> &p_arguments);
    int actAxisWaitMotionDone(std::vector<QVariant> &p_arguments);
    int actAxisReturnCenter(std::vector<QVariant> &p_arguments);
    int actAxisReturnMarkPt(std::vector<QVariant> &p_arguments);
    int actAxisChange(std::vector<QVariant> &p_arguments);
    int actDOOpen(std::vector<QVariant> &p_arguments);
    int actDOClose(std::vector<QVariant> &p_arguments);
    int actDIWaitOn(std::vector<QVariant> &p_arguments);
    int actDAOpen(std::vector<QVariant> &p_arguments);
    int actDAClose(std::vector<QVariant> &p_arguments);
    int actGasOpen(std::vector<QVariant> &p_arguments);
    int actGasClose(std::vector<QVariant> &p_arguments);
    int actZFCustomFollow(std::vector<QVariant> &p_arguments);
    int actZFWaitCustomFollowDone(std::vector<QVariant> &p_arguments);
    int actZFMoveUp(std::vector<QVariant> &p_arguments);
    int actZFAbsoluteMove(std::vector<QVariant> &p_arguments);
    int actZFWaitZFMoveDone(std::vector<QVariant> &p_arguments);
    int actLaserGateOpen(std::vector<QVariant> &p_arguments);
    int actLaserGateClose(std::vector<QVariant> &p_arguments);
    int actLaserSetPeakPower(std::vector<QVariant> &p_arguments);
    int actLaserEmissionOn(std::vector<QVariant> &p_arguments);
    int actLaserEmissionOff(std::vector<QVariant> &p_arguments);
    int actChuckClampOn(std::vector<QVariant> &p_arguments);
    int actChuckWaitClampOn(std::vector<QVariant> &p_arguments);
    int actChuckLooseOff(std::vector<QVariant> &p_arguments);
    int actChuckWaitLooseOff(std::vector<QVariant> &p_arguments);
    int actHolderLiftUp(std::vector<QVariant> &p_arguments);
    int actHolderWaitLiftUpDone(std::vector<QVariant> &p_arguments);
    int actHolderLayDown(std::vector<QVariant> &p_arguments);
    int actHolderWaitLayDownDone(std::vector<QVariant> &p_arguments);
    int actLogicDelay(std::vector<QVariant> &p_arguments);
    int actLogicLoop(std::vector<QVariant> &p_arguments);
    int actLogicResumeProcess(std::vector<QVariant> &p_arguments);
    int actAuxiliaryFunctionSeekTubeHead(std::vector<QVariant> &p_arguments);
    int actECAxisMoveRel(std::vector<QVariant> &p_arguments);
    int actECAxisMoveAbs(std::vector<QVariant> &p_arguments);
    int actECAxisGoOrigin(std::vector<QVariant> &p_arguments);
    int actECAxisWaitMoveDone(std::vector<QVariant> &p_arguments);
    // The "Loop Times" of the last loop action run.
    int LoopLimit() const { return m_loopLimit.load(); }

    // The registrars, in the order of the action list: Init invokes every
    // method whose name holds "addActionInfo" (CVirtualMachineActionRegistry.cpp).
    Q_INVOKABLE void addActionInfoactAxisMoveRel();
    Q_INVOKABLE void addActionInfoactAxisMoveAbs();
    Q_INVOKABLE void addActionInfoactAxisSingleGoOrigin();
    Q_INVOKABLE void addActionInfoactAxisWaitMotionDone();
    Q_INVOKABLE void addActionInfoactAxisReturnCenter();
    Q_INVOKABLE void addActionInfoactAxisReturnMarkPt();
    Q_INVOKABLE void addActionInfoactAxisChange();
    Q_INVOKABLE void addActionInfoactDOOpen();
    Q_INVOKABLE void addActionInfoactDOClose();
    Q_INVOKABLE void addActionInfoactDIWaitOn();
    Q_INVOKABLE void addActionInfoactDAOpen();
    Q_INVOKABLE void addActionInfoactDAClose();
    Q_INVOKABLE void addActionInfoactGasOpen();
    Q_INVOKABLE void addActionInfoactGasClose();
    Q_INVOKABLE void addActionInfoactZFCustomFollow();
    Q_INVOKABLE void addActionInfoactZFWaitCustomFollowDone();
    Q_INVOKABLE void addActionInfoactZFMoveUp();
    Q_INVOKABLE void addActionInfoactZFAbsoluteMove();
    Q_INVOKABLE void addActionInfoactZFWaitZFMoveDone();
    Q_INVOKABLE void addActionInfoactLaserGateOpen();
    Q_INVOKABLE void addActionInfoactLaserGateClose();
    Q_INVOKABLE void addActionInfoactLaserSetPeakPower();
    Q_INVOKABLE void addActionInfoactLaserEmissionOn();
    Q_INVOKABLE void addActionInfoactLaserEmissionOff();
    Q_INVOKABLE void addActionInfoactChuckClampOn();
    Q_INVOKABLE void addActionInfoactChuckWaitClampOn();
    Q_INVOKABLE void addActionInfoactChuckLooseOff();
    Q_INVOKABLE void addActionInfoactChuckWaitLooseOff();
    Q_INVOKABLE void addActionInfoactHolderLiftUp();
    Q_INVOKABLE void addActionInfoactHolderWaitLiftUpDone();
    Q_INVOKABLE void addActionInfoactHolderLayDown();
    Q_INVOKABLE void addActionInfoactHolderWaitLayDownDone();
    Q_INVOKABLE void addActionInfoactLogicDelay();
    Q_INVOKABLE void addActionInfoactLogicLoop();
    Q_INVOKABLE void addActionInfoactLogicResumeProcess();
    Q_INVOKABLE void addActionInfoactAuxiliaryFunctionSeekTubeHead();
    Q_INVOKABLE void addActionInfoactECAxisMoveRel();
    Q_INVOKABLE void addActionInfoactECAxisMoveAbs();
    Q_INVOKABLE void addActionInfoactECAxisGoOrigin();
    Q_INVOKABLE void addActionInfoactECAxisWaitMoveDone();

signals:
    void SignalAdjustFlatDone();
    void SignalSeekCenterDone();
    void SignalSeekRotateMechCenterDone();
    void SignalFourPtSeekCenterDone();
    void SignalFourPtSeekCenterExDone();
    void SignalFivePtSeekCenterExDone();
    void SignalSeekHeadDone();
    void SignalStopManuDone();
    void SignalMoveToBreakPtDone();
    void SignalAllProcessDone();
    void SignalDrillPtSave(CAxisCoord p_drillPt);
    void SignalResumeProcess();
    // The machine paused a run by itself (a failed PLC step, refused FIFO
    // frames, an unknown halt, the planned count): the plan is paused with
    // it, as the operator's pause does, so that the resume cuts nothing twice.
    void SignalPausedByMachine();

private:
    void readKernelSettings();
    void registerActions();
    void createCardAndFollower();
    // Whether the drive is switched in, by its check input or its two outputs.
    bool isDriveSwitchedIn(int p_axis, bool p_default);
    int stepStopRun(std::vector<QVariant> &p_arguments);
    // The pause a condition of the run itself calls for; the owner of the
    // plan hears of it.
    void pauseRunItself();
    // The stop of StopProcess and StopProcessByOperator.
    int stopProcess(bool p_byOperator);
    // The card's axes stopped and its FIFO paused, or stopped and cleared: 1
    // when the card took both, else the exchange code of a halt it did not
    // take, its FIFO's first.
    int haltCardMotion(bool p_pause);
    int haltCardFifo(bool p_pause);
    int haltNotTaken(int p_fifo, int p_result);
    static QString haltNotTakenText(bool p_pause, bool p_refused, int p_result);
    // A lost card's link opened again while a halt waits for it.
    void reachCardForPendingHalt();
    // The card's place kept at its loss and checked at the first status read
    // after it is reached again, whatever reached it (kernel thread).
    void noteCardLost();
    void watchCardPlace();
    // A status read of the card in its own counts.  It is put in the
    // machine's units only where it is compared, at the loss and at the
    // first read after it: the axis scales are live parameters that the
    // operator's save writes while the kernel runs.
    struct CardReading
    {
        CCardProgress progress;
        int homedAxes = 0;
        int frameIndex = 0;
    };
    CCardPlace cardPlaceOf(const CardReading &p_reading) const;
    // The last read since the card was last reached.
    std::optional<CardReading> m_lastCardReading;
    CCardPlaceWatch m_cardPlace;
    // The FIFO halt a "Process Stop" could not hand a card it had been
    // connected to (the link lost, the writes unanswered or refused): none, a
    // pause or a stop.  While one is pending its list waits at that step, the
    // kernel opens a lost card's link again each cycle, and the halt goes to
    // the card before anything else.  Read by the GUI thread's Stop.
    enum PendingHalt { NoPendingHalt = 0, PendingPause = 1, PendingStop = 2 };
    std::atomic<int> m_pendingHalt{NoPendingHalt};
    // A pause list whose "Process Stop" has not yet tried the card: set
    // before the list starts, cleared by the first "Process Stop" that runs
    // (the pause's, or a stop's that replaced it).
    std::atomic<bool> m_pauseAsked{false};

    std::unique_ptr<CVMKernelThread> m_kernel;
    std::atomic<bool> m_stop{false};
    // Disconnect steps posted and run, for WaitDevicesDisconnected.
    std::mutex m_disconnectMutex;
    std::condition_variable m_disconnectRun;
    qint64 m_disconnectsPosted = 0;
    qint64 m_disconnectsRun = 0;
    bool refuseWhileBusy(const QString &p_what);
    void closeConnectedDevices();
    bool connectCard();
    bool connectFollower();
    void writeFollowerUpdateTimeout();
    void configureCard();
    void writeAxisConfiguration();
    int limitTypeWord() const;
    int dualDriverWord() const;
    int dualDriverTolerance() const;
    void setUpFocusAxisOnExtensionCard();
    mutable std::mutex m_versionMutex;
    CDeviceVersions m_versions;
    // A firmware download refuses to start in states 2 and above.
    bool refuseFirmwareWhileBusy();
    void postImmediate(CVMStep::Callback p_callback, std::vector<QVariant> p_arguments = {},
                       const QString &p_description = QString());
    std::function<void()> m_loopBody;

    CMachinePorts ports(PortRead p_read = PortRead::Refreshed) const
    {
        return CMachinePorts(m_card.get(), m_extensionCard.get(), p_read);
    }
    bool followerInUse() const;
    bool isChuckActionDone(int p_chuck, bool p_clamp, bool p_default, PortRead p_read = PortRead::Refreshed);
    bool sendNextBatch(bool p_sendPartial);
    void sendNewToFifo(const std::vector<CInterpItem> &p_items);
    void sendToFifo(const std::vector<CInterpItem> &p_items, int p_baseFrame);
    // Three failed FIFO writes in a row pause the run.
    void countFifoWriteFailure(int p_result);
    void dispatchPlcHalt(bool p_refresh);
    CAxisCoord coordFromPulses(const int p_pulses[4], bool p_oneTurnPositive) const;
    // The poll rule of the four devices: p_read runs when due or forced.
    void poll(PolledDevice p_device, bool p_connected, bool p_force, const std::function<int()> &p_read);

    int m_updateFactors[PolledDeviceCount] = {1, 1, 1, 1};
    std::atomic<int> m_pollCounters[PolledDeviceCount] = {{1}, {1}, {1}, {1}};
    std::atomic<bool> m_statusFresh[PolledDeviceCount] = {{false}, {false}, {false}, {false}};
    int m_maxFifoItemPerFrame = 0;
    int m_minFifoSize = 0;
    bool m_saveSeekCenterInfo = false;
    int m_startTimeOfDay = -1;

    CVMItemQueue m_items;
    CFollowCurveTracker m_curveTracker;
    std::atomic<int> m_followerCurveBatchLimit{0};

    CVMStepLists m_steps{*this};
    std::atomic<int> m_state{VMStateIdle};
    std::atomic<int> m_activeYAxis{1};
    std::atomic<int> m_activeBAxis{3};
    std::atomic<bool> m_laserProcess{false};
    std::atomic<bool> m_zeroTailModeStarted{false};
    std::atomic<bool> m_feedInitRunning{false};

    mutable std::mutex m_drillPointMutex;
    QVector<CAxisCoord> m_drillPoints;

    // Procedures.
    void resetRunValues(bool p_fromIdle);
    // The planned part count reached: reported and acted on; true when the
    // run stops or pauses (p_pause) instead of going on.
    bool haltAtPlannedCount(bool p_pause);
    void appendStartHead();
    void appendStandardStart(bool p_fromIdle, bool p_shortTail);
    void appendAutoLoadStart(int p_machineType);
    void appendAutoFeedStart(int p_machineType, bool p_fromIdle);
    void appendFeedAxisMove(int p_machineType, int p_axis, bool p_absolute, double p_position, double p_speed,
                            const QString &p_description);
    void appendFeedAxisWait(int p_machineType, int p_axis, const QString &p_description);
    void appendTubeHeadSeek();
    void appendMiddleChuckClamp(bool p_shortTail);
    void appendFifoRun(bool p_gated);
    void appendSlagAxisReturn(double p_position, const QString &p_move, const QString &p_done);
    // p_endsRun: a stop that finds an earlier stop still waiting for the card.
    void appendHaltSteps(int p_firstState, bool p_stopList, bool p_endsRun = false);
    static QString stopDoneText();
    bool slagRemoveAxisInUse() const;
    struct PLCGroupEntry;
    bool checkedPLCGroup(int p_index, bool p_isCustomGroup, std::vector<PLCGroupEntry> &p_entries);
    void appendPLCGroup(int p_index, bool p_isCustomGroup, bool p_actionList);
    // PLC sequences.
    int appendPLCStep(CVMStep::Callback p_callback, std::vector<QVariant> p_arguments = {},
                      const QString &p_description = QString());
    // The contour the card halted in, reported as it plus p_shownOffset.
    int reportHaltContour(int p_shownOffset);
    void appendResumeFifo(const char *p_builder, int p_threshold);
    bool recordContourEnd(int p_contour);
    void countFinishedPart();
    void appendFindHeight(const CVMStep &p_follow, const char *p_builder);
    // False (the run paused, reported) when the plan recorded no such position.
    bool recordedPosition(int p_contour, const char *p_name, double &p_position);
    void appendFlipClutch(bool p_clamp);
    bool tailDrivesReported();
    double m_pierceHeight = -1.0;   // kernel thread only
    CAxisPulse m_zeroTailPulses;     // kernel thread only
    std::atomic<bool> m_tailAxisChanged{false};
    std::atomic<bool> m_flipClutchClamped{false};
    std::function<void(int, int)> m_plcCommandBuilder;
    int m_fifoWriteFailures = 0; // kernel thread only
    bool m_unknownHaltReported = false; // kernel thread only
    // The halt whose sequence was built last (kernel thread only).
    struct DispatchedHalt
    {
        uint32_t command = 0;
        int itemIndex = -1;
        // A card may still report the halt its sequence has already let go:
        // the same command at the same item is the same halt.
        bool operator==(const DispatchedHalt &p_other) const
        {
            return command == p_other.command && itemIndex == p_other.itemIndex;
        }
    };
    DispatchedHalt m_dispatchedHalt;
    // Whether the card's FIFO has been started since the run's start step
    // cleared it (kernel thread only): until then the halt the card reports
    // is one of the FIFO it held before, which no sequence of this run owns.
    bool m_fifoStartedInRun = true;
    // The PLC command at which the card holds its FIFO; false when it holds none.
    bool cardHalt(bool p_refresh, DispatchedHalt &p_halt);
    // Whether the card holds its FIFO at a PLC command whose sequence has not
    // been built: such a FIFO is never started past it, the sequence comes first.
    bool holdsUndispatchedHalt(bool p_refresh);
    bool m_offloaderLifted = false; // kernel thread only: beyond the lift length
    std::atomic<bool> m_cardVersionAccepted{false};
    std::atomic<bool> m_followerVersionAccepted{false};
    CCycleLatenessRecorder m_lateness;
    CKernelConsole m_console;

    // Follower steps (CVirtualMachineFollowerSteps.cpp).
    bool isFollowerReady() const;
    bool isFollowerPresent() const;
    static bool layerSkipsFollow();
    // Forces a follower poll and reads its run state: state word, sub-state.
    void readFollowerRunState(int p_state[2]);
    // Forces a card poll; true when no axis moves.
    bool cardAxesStill();
    int waitFollowerState(std::vector<QVariant> &p_arguments, int p_state);
    qint64 monotonicNow() const;
    // Seek steps (CVirtualMachineSeekSteps.cpp).
    struct EdgePosition
    {
        double axis; // X or Y
        double z;
        bool latched; // where the card latched the axes, not where they are
    };
    // Where the follower found an edge along logical axis p_axis.
    EdgePosition edgePosition(int p_axis);
    // Moves one axis of the current coordinate, at p_speed and ten times that acceleration.
    int moveAxisOfCoord(int p_axis, double p_position, double p_speed);
    // An edge search whose axis stopped without an edge failed.
    int failWhenAxesStopWithoutEdge(const QString &p_message);
    // Builders (CVirtualMachineSeekBuilders.cpp).
    int appendStep(CVMStep::Callback p_callback, std::vector<QVariant> p_arguments = {},
                   const QString &p_description = QString());
    void appendFlatProbes(int p_seekIndex, const std::vector<QVariant> &p_edgeSeek,
                          const std::vector<QVariant> &p_backOff);
    // Procedures: the follower lifted to its safe position, a move to a
    // coordinate and its wait, the travel check of MarkCross.
    void appendLiftToSafe();
    void appendMoveToCoord(CVMStep::Callback p_move, const CAxisCoord &p_target, double p_speed,
                           double p_acceleration, bool p_shortest);
    void startReturnToPoint(CVMStep::Callback p_return, std::vector<QVariant> p_arguments);
    bool middleChuckToLooseForBreakPoint(const CAxisCoord &p_breakPt);
    void startReturnToCentre(const QString &p_procedure, double p_x, double p_bDegrees);
    QString markCrossRefusal(const CAxisCoord &p_center, double p_width, double p_speed, int p_power,
                             const CAxisCoord &p_camera, bool p_cameraMove) const;
    QString travelRefusal(int p_axis, double p_position) const;
    void startSeekPasses(const QString &p_procedure, CVMStep::Callback p_signal);
    void appendHeightMeasurement();
    void startHeightProbes(const QString &p_procedure, const std::vector<CAxisCoord> &p_targets,
                           const CAxisCoord &p_returnPos, CVMStep::Callback p_signal);
    // The tube-head search and the move to the head offset: the first ten
    // steps of every tube-head seek.
    std::vector<CVMStep> seekTubeHeadSearchSteps() const;
    // Flow steps (CVirtualMachineFlowSteps.cpp): a grouped move of the card's
    // channels back to a point, at the return speeds.
    int returnByPulses(const int p_pulses[4]);
    std::atomic<int> m_feedStopJumpTarget{-1};
    std::atomic<int> m_weldSeamResult{0};
    CEdgeSeekData m_edgeSeekData;
    int m_lastVibrationMode = -1;  // kernel thread only
    int m_lastVibrationFactor = 0; // kernel thread only
    std::function<qint64()> m_monotonicClock;
    std::atomic<qint64> m_signalCorrectionMark{0};

    // Axis steps: a move the card is asked for, and its result as a step's.
    struct PulseMove;
    int moveAxisBy(int p_axis, double p_distance, double p_speed, double p_acceleration);
    int moveToCoord(std::vector<QVariant> &p_arguments, bool p_group);
    bool commonRate(const double p_distances[4], double p_rate, int &p_pulseRate) const;
    bool toPulses(const double p_distances[4], PulseMove &p_move) const;
    int sendMove(const PulseMove &p_move);
    int sendGroupMove(const CAxisRunGroup &p_group);
    int moveResult(int p_cardResult);
    // The result of a step that sent one device command: done when the
    // device confirmed it (1), else failed with the command and the device's
    // answer named.  A refusal passed on would read as "not yet" and be sent
    // again every cycle, unseen, for ever.
    int commandResult(const QString &p_command, int p_deviceResult);
    int reportNoAxis(int p_axis);
    int reportPulseRange();
    int writePwm(int p_frequency, int p_duty);
    void setWorkFrame(const CAxisCoord &p_frame);
    int reportNoFrameSource();

    // Output steps.
    const CChuckAction &chuckAction(int p_chuck, bool p_clamp) const;
    int finishChuckAction(int p_chuck, bool p_clamp);
    int writeYSoftLimit(double p_extraLength);
    bool isYAxisHomed();
    int waitHolders(std::vector<QVariant> &p_arguments, bool p_up);
    bool refuseMiddleChuckClamp();

    // Procedures.
    void startProcedure(const std::vector<CVMStep> &p_steps);
    CVMStep restoreStateStep(const QString &p_description = QString()) const;
    void appendSwitchMoveOffs(std::vector<CVMStep> &p_steps, int p_axisMask, bool p_doubleDrive);
    void appendRotateCenterMove(std::vector<CVMStep> &p_steps, int p_axisMask);
    void appendModeSwitchOpening(std::vector<CVMStep> &p_steps, bool p_tailMode);
    void appendEnableDrive(std::vector<CVMStep> &p_steps, int p_record);
    void appendParkY2(std::vector<CVMStep> &p_steps, double p_position, double p_acceleration,
                      const QString &p_description);
    void appendHomeBPair(std::vector<CVMStep> &p_steps, bool p_tailMode);
    void appendXToCutPosition(std::vector<CVMStep> &p_steps, double p_acceleration);
    void startModeSwitch(const std::vector<CVMStep> &p_steps);
    bool m_chuckLoosened[ChuckCount] = {};  // GUI thread only
    bool m_holderLifted[HolderCount] = {};  // GUI thread only

    // Homing steps.  The go-origin block of the card's axes in p_mask (all,
    // or only those not homed yet), each channel's six values ending in
    // p_channelTail; 1 when no axis takes part.
    int writeGoOriginBlock(int p_mask, bool p_all, int p_channelTail);
    // Switches the card's channel to the drive of axis record p_record
    // through its two enable outputs (a port of 0 is left alone).
    void switchCardDrive(int p_record);
    bool softLimitPulses(int p_axis, double p_extraLength, int &p_positive, int &p_negative) const;
    bool yPassesMiddleChuck();
    int changeDualDriverBits(int p_set, int p_clear);
    bool isSwitchableDrive(int p_record) const;
    bool isActiveDrive(int p_record) const;
    int m_stillPolls = 0; // kernel thread only: still polls in a row

    // Focus steps: the head (of connect type 1, or of any type but 0) and the
    // extension card of connect type 2, each when connected; null otherwise.
    IAFDevice *connectedFocusHead(bool p_anyConnectType) const;
    IECDevice *connectedFocusCard() const;
    bool focusAxisIndex(int &p_axis);
    int reportFocusRange();

    // Actions.
    CVMActionRegistry m_actionRegistry;
    std::atomic<int> m_loopLimit{0};
    // The card channel of an action's axis (0 to 6); -2 for the extension
    // axes 7 to 10 when they pass; -1, reported with p_refusal, for an axis
    // that is not switched in, has no channel or does not exist.
    int cardChannelOfAction(int p_axis, const QString &p_refusal, bool p_extensionAxesPass);
    int reportBadOption(const QString &p_action, const QString &p_option, int p_value);
    void closeAfterDone(const CIOInfo &p_output);
    int writeCardOutput(int p_port, bool p_on, const QString &p_message);
    int writeCardDA(int p_channel, double p_volts, const QString &p_message);
    int waitChuckAction(const QString &p_action, int p_chuck, bool p_clamp);
    int waitHolderAction(const QString &p_action, int p_holder, bool p_up);
    // The follower actions act only with a follower connected and no dry cut.
    bool followerActionsApply() const;
    // Milliseconds since the running step started, on the step lists' clock.
    qint64 stepElapsedMs() const;

    // Gas and laser steps.
    int openGas(int p_gas, double p_pressure, bool p_wait);
    int reportNoStage(int p_kind);
    int setPeakCurrent(int p_percent);
    bool laserControlled() const;

    mutable std::mutex m_workFrameMutex;
    CAxisCoord m_workFrame;
    ProcessFrameSource m_processFrameSource;
    ProcessFrameAtSource m_processFrameAtSource;

    std::unique_ptr<IMCDevice> m_card;
    std::unique_ptr<IZFDevice> m_follower;
    CPublishedDevice<IAFDevice> m_autoFocus;
    CPublishedDevice<IECDevice> m_extensionCard;
    CPublishedDevice<ILaserDevice> m_laser;
};

extern CVirtualMachine g_virtualMachine;
