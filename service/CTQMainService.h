#pragma once

#include "geometry/AxisCoord.h"
#include "nc/ISimulatorHost.h"
#include "nc/RecoveryInfo.h"
#include "nest/TubeNestEngine.h"
#include "service/AlarmList.h"
#include "service/CHubDialogs.h"
#include "service/IRibbonPages.h"
#include "service/LampBlink.h"
#include "ui/IDialogHost.h"
#include "view/GraphService.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CAxisMotionBtn;
class CContourGroup;
class GraphOperateCommand;
class gp_Ax1;
class CGraph3DWidget;
class CManualCheckBtn;
class CVirtualMachine;
class DialogOwner;
class IProcessRecovery;
class IWorkPart;
class IProgressWatcher;
class QAbstractButton;
class QAction;
class QDialog;
class QJsonObject;
class QTextEdit;
class QTimer;
class QWidget;
class WorkPlanner;
struct CMsgInfo;

// The command hub of the operator console: every ribbon button, menu action,
// manual-panel button, remote key and remote request ends in one of its
// members.  The program has one, g_mainService, constructed before the entry
// point; tests make their own on a machine of their own.  GUI thread only,
// except ComputeProcessFrame, which the machine's kernel thread calls.
//
// One class, so one header: its members are defined one family per source,
// CTQMainService.cpp and the CTQMainService*.cpp beside it
// (service/README.md names each), which is why this declaration runs long.
class CTubeDocument;
class CoatTask;
class CSeekCenterPlanner;
class CLayerParamDlg;
class AdjustFlatDlg;
enum class MachineDialog;
class CSysRemoter;
struct CenterSeekSection;
struct HidKeyEntry;

class CTQMainService : public QObject,
                       public QAbstractNativeEventFilter,
                       public ISimulatorHost,
                       public IDialogHost
{
    Q_OBJECT

public:
    static constexpr int StatusIntervalMs = 100;
    using Command = void (CTQMainService::*)();
    using FreeCommand = void (*)();
    using RecoveryInfo = NCAlgorithm::RecoveryInfo;

    explicit CTQMainService(CVirtualMachine &p_machine);
    CTQMainService();
    ~CTQMainService() override;

    CVirtualMachine &Machine() const override { return m_machine; }

    // Installed as the application's native event filter before the main
    // window exists; always lets the event through.
    bool nativeEventFilter(const QByteArray &p_eventType, void *p_message, long *p_result) override;

    // Once, from the main window's constructor, before it builds its bars.
    void Init(QWidget *p_mainWindow);

    // Arrival (0x8000) or completed removal (0x8004) of a HID device, given by
    // its device interface name; the HID remote is opened or marked
    // disconnected.  The device watcher of the main window reports here.
    void SlotDeviceChanged(int p_eventCode, const QString &p_deviceName);

    // Set-up operations of the main window.
    void SetConsoleEdit(QTextEdit *p_console);
    void CreateGraphService(CGraph3DWidget *p_view);
    void ConnectWarningFrame(QObject *p_warningFrame);
    void SetFuncFrame(IRibbonPages *p_funcFrame) { m_funcFrame = p_funcFrame; }
    void SetNestFrame(QWidget *p_nestFrame);
    void SetViewButtons(QList<QWidget *> *p_buttons) { m_viewButtons = p_buttons; }
    CGraphService *GetGraphService() const { return m_graphService; }
    QTextEdit *Console() const { return m_console; }
    TubeNestEngine &NestEngine() { return m_nestEngine; }

    // The recovery manager that keeps the backups; until one is registered
    // real runs write no backup and nothing can be resumed from one.
    void SetRecoveryManager(IProcessRecovery *p_recovery) { m_recovery = p_recovery; }

    // Registries by object name: the first registration of a name wins, the
    // handler of every registration is connected.
    void RegisterButton(QString p_name, QAbstractButton *p_button, Command p_handler);
    void RegisterButtonFn(QString p_name, QAbstractButton *p_button, FreeCommand p_handler);
    void RegisterAction(QString p_name, QAction *p_action, Command p_handler);
    void RegisterAxisMotionButton(QString p_name, CAxisMotionBtn *p_button, Command p_press, Command p_release);
    void RegisterManualCheckButton(QString p_name, CManualCheckBtn *p_button, Command p_press, Command p_release);
    void RegisterWidget(QString p_name, QWidget *p_widget);
    // The dialogs' registrations and commands, by command name.
    void RegisterCommandButton(QString p_name, QAbstractButton *p_button, const char *p_command) override;
    void RegisterHoldCommandButton(QString p_name, CAxisMotionBtn *p_button, const char *p_press,
                                   const char *p_release) override;
    void RunCommand(const char *p_command) override;
    bool AskPassword() override;
    QAbstractButton *Button(const QString &p_name) const;
    QAction *Action(const QString &p_name) const;
    QWidget *Widget(const QString &p_name) const;

    // Operations by name; a name that no registry holds changes nothing.
    void SetWidgetText(QString p_name, const QString &p_text);
    void SetButtonText(QString p_name, const QString &p_text);
    void SetButtonChecked(QString p_name, bool p_checked);
    void SetActionChecked(QString p_name, bool p_checked);
    void SetCommandEnabled(QString p_name, bool p_enabled);
    void SetCommandVisible(QString p_name, bool p_visible);
    void SetActionVisible(QString p_name, bool p_visible);

    // The machine state guards.
    bool IsIdle() const;
    bool IsPlanDone() const;
    bool CanMove() const;
    bool IsPaused() const;
    bool IsRunning() const;

    // ISimulatorHost.
    void SetMachineState(int p_state) override;
    std::vector<std::shared_ptr<CContourGroup>> SelectedContourGroups() const override;

    // Long operations: the watcher of the running one.
    std::shared_ptr<IProgressWatcher> ProgressWatcher() const { return m_progressWatcher; }
    void SetProgressWatcher(std::shared_ptr<IProgressWatcher> p_watcher);

    // Devices were reconnected on request: the start-up question is not asked.
    void SetReconnecting(bool p_reconnecting) { m_reconnecting = p_reconnecting; }
    // The lubrication timer that Init starts (none while the interval is 0).
    QTimer *LubricateTimer() const { return m_lubricateTimer; }

    // Process control helpers shared with the run-time commands.
    bool CheckProcessStart(bool p_documentOnly, bool p_resuming, bool p_checkYRange);
    bool CheckGraphRange(bool p_checkYRange);
    std::vector<std::shared_ptr<CContourGroup>> ProcessGroups() const;
    QSharedPointer<WorkPlanner> CreateWorkPlanner();
    QSharedPointer<WorkPlanner> CreateDeterminationPlanner();
    bool CheckDeterminationRange();
    CGraphService *DeterminationGraphService() const;
    // The planner of the process run: set by a fresh start and a recovery,
    // on the GUI thread, with the run's groups as ProcessGroups gives them
    // then, which the process frame reads on the kernel thread.
    QSharedPointer<WorkPlanner> Planner() const { return m_planner; }
    void SetProcessPlanner(QSharedPointer<WorkPlanner> p_planner);
    bool IsAlarmActive() const { return m_alarmActive; }
    const CAxisCoord &BreakPoint() const { return m_breakPoint; }
    // The clock of the run, restarted at every fresh start.
    QElapsedTimer &StatusClock() { return m_statusClock; }
    void ReportProcessTime();
    // "<document name>: Actual Time: <seconds, one decimal> s", with the
    // name OpenDocumentName gives.
    static QString ProcessTimeText(const QString &p_documentName, qint64 p_elapsedMs);
    void OnViewLeftClick();
    // The next cycle of circular processing waits for its interval.
    bool IsCycleRestartPending() const;
    // The guards of the process commands.
    bool IsMainWindowActive();
    bool IsDocumentEmpty() const;

    // The process origin; the two frame computations run on the kernel thread
    // as steps of the machine's start and determination procedures.
    CAxisCoord MechanicalOrigin();
    CAxisCoord ProcessOrigin();
    CAxisCoord ComputeProcessFrame(CAxisCoord p_axisPos, bool p_keepGroups, double p_yShift);
    CAxisCoord ComputeProcessFrameAt(CAxisCoord p_axisPos);
    CAxisCoord LastProcessOrigin() const;
    // The origin of the manual moves around the part and of the centre
    // seeking: standard, measured, multi-point or the current position.
    CAxisCoord UpdateProcessOrigin(bool p_useMultiPt);
    // The result of the last multi-point centre search: its origin and the
    // location (X, Z) of its rotation axis relative to it.
    void SetMultiPointResult(const CAxisCoord &p_origin, double p_axisX, double p_axisZ)
    {
        m_multiPtOrigin = p_origin;
        m_multiPtAxisX = p_axisX;
        m_multiPtAxisZ = p_axisZ;
    }
    void SetDeterminationRun(CGraphService *p_graphService, QSharedPointer<WorkPlanner> p_planner);

    // The status timer, started by Init.
    QTimer *StatusTimer() const { return m_statusTimer; }
    int TickCount() const { return m_tickCount; }
    // A reconnect starts the count again: the start signal comes once more.
    void ResetTickCount() { m_tickCount = 0; }
    // The next tick publishes the alarm list even when nothing changed.
    void SetWarningCleared() { m_warningCleared = true; }
    // The alarm codes of the last change (the Modbus server reports them).
    const std::vector<int> &CurrentAlarmList() const { return m_alarmList; }
    // The status lamps: 0 running, 1 idle, 2 alarm; -1 set by the exit.
    int LampState() const { return m_lamps->Current(); }
    void SetLampState(int p_state) { m_lamps->Set(p_state); }

    // Pings each address with an argument list, stopping at the first
    // failure; each result goes to the console.
    static bool PingAddresses(const QStringList &p_addresses);
    static QStringList NetTestAddresses();

    static QString JsonObjectToText(const QJsonObject &p_object);

signals:
    void SignalStartOpenFile(QString p_fileName);
    void SignalWarningStateChanged(std::vector<int> p_warningList, QString AlertgStr = QString());
    void SignalUpdateOpenFileList(QStringList p_fileList);
    void SignalSystemStart();
    void SignalAllProcessDone();
    void SignalNestPartChanged();
    void SignalNestResultChanged();
    void SignalReconnectDone();

public slots:
    void SlotSignalCorrection(bool);

public:
    // The command vocabulary: signals, the slot and the invokable commands
    // are declared in the order of the hub's command list, which the
    // meta-object keeps.  Members that are not commands of that list are
    // plain members below, reached by member pointer.
    // Title bar, device status and record buttons (CTQMainServiceDialogs.cpp).
    Q_INVOKABLE void NullCmd() {}
    Q_INVOKABLE void SendWndID() {}
    Q_INVOKABLE void Undo();
    Q_INVOKABLE void Redo();
    Q_INVOKABLE void Options();
    Q_INVOKABLE void About();
    Q_INVOKABLE void MinWnd();
    Q_INVOKABLE void ExitSys();
    Q_INVOKABLE bool confirmExitSys();
    Q_INVOKABLE void closeSys();
    // The device status dialogs are made once and kept; the chuck and holder
    // test is made again after it closed.
    Q_INVOKABLE void PRXStatus();
    Q_INVOKABLE void HVTStatus();
    Q_INVOKABLE void ECHStatus();
    Q_INVOKABLE void ChuckHolderTest();
    Q_INVOKABLE void EXTStatus();
    Q_INVOKABLE void ProcessRecord();
    Q_INVOKABLE void CircularProcessRecord();

    // The manual panel and the remote's keys (CTQMainServiceOrigin.cpp,
    // ...Remote.cpp, ...Manual.cpp): homing, jogs, axis enables, mark points,
    // the follower, laser and gas, the auto-focus head.
    Q_INVOKABLE void AllGoOrigin();
    Q_INVOKABLE void XYGoOrigin();
    Q_INVOKABLE void XBGoOrigin();
    Q_INVOKABLE void XGoOrigin();
    Q_INVOKABLE void YGoOrigin();
    Q_INVOKABLE void BGoOrigin();
    Q_INVOKABLE void HVTGoOrigin();
    Q_INVOKABLE void GoOriginSetting();
    Q_INVOKABLE void JoystickCustomFn();
    Q_INVOKABLE void XSub();
    Q_INVOKABLE void XPlus();
    Q_INVOKABLE void XStop() { StopJogAxis(0); }
    Q_INVOKABLE void YSub();
    Q_INVOKABLE void YPlus();
    Q_INVOKABLE void YStop() { StopJogAxis(1); }
    Q_INVOKABLE void Y1Sub();
    Q_INVOKABLE void Y1Plus();
    Q_INVOKABLE void Y1GoOrigin();
    Q_INVOKABLE void Y1Stop() { StopJogAxis(1); }
    Q_INVOKABLE void Y2Sub();
    Q_INVOKABLE void Y2Plus();
    Q_INVOKABLE void Y2GoOrigin();
    Q_INVOKABLE void Y2Stop() { StopJogAxis(2); }
    Q_INVOKABLE void Y1Y2AxisSync();
    Q_INVOKABLE void Y1ChangeEnable();
    Q_INVOKABLE void Y2ChangeEnable();
    Q_INVOKABLE void Y3ChangeEnable();
    Q_INVOKABLE void SlagRemoveAxisEnable();
    Q_INVOKABLE void ASub() { JogAxis(3, false); }
    Q_INVOKABLE void APlus() { JogAxis(3, true); }
    Q_INVOKABLE void AStop() { StopJogAxis(3); }
    Q_INVOKABLE void ZSub();
    Q_INVOKABLE void ZPlus();
    Q_INVOKABLE void ZSubDebug();
    Q_INVOKABLE void ZPlusDebug();
    Q_INVOKABLE void ZStop();
    Q_INVOKABLE void B1Sub() { JogAxis(3, false); }
    Q_INVOKABLE void B1Plus() { JogAxis(3, true); }
    Q_INVOKABLE void B1GoOrigin() { BGoOrigin(); }
    Q_INVOKABLE void B1Stop() { StopJogAxis(3); }
    Q_INVOKABLE void B2Sub() { JogAxis(2, false); }
    Q_INVOKABLE void B2Plus() { JogAxis(2, true); }
    Q_INVOKABLE void B2GoOrigin() { Y2GoOrigin(); }
    Q_INVOKABLE void B2Stop() { StopJogAxis(2); }
    Q_INVOKABLE void B3Sub() { JogAxis(3, false); }
    Q_INVOKABLE void B3Plus() { JogAxis(3, true); }
    Q_INVOKABLE void B3GoOrigin() { BGoOrigin(); }
    Q_INVOKABLE void B3Stop() { StopJogAxis(3); }
    Q_INVOKABLE void USub();
    Q_INVOKABLE void UPlus();
    Q_INVOKABLE void UStop();
    Q_INVOKABLE void UGoOrigin();
    Q_INVOKABLE void VSub();
    Q_INVOKABLE void VPlus();
    Q_INVOKABLE void VStop();
    Q_INVOKABLE void VGoOrigin();
    Q_INVOKABLE void ExtAxisStop();
    Q_INVOKABLE void B1B2AxisSync();
    Q_INVOKABLE void B2B3AxisSync() { B1B2AxisSync(); }
    Q_INVOKABLE void B1ChangeEnable();
    Q_INVOKABLE void B3ChangeEnable();
    Q_INVOKABLE void SaveMarkPt();
    Q_INVOKABLE void ReturnMarkPt();
    Q_INVOKABLE void MarkPtIndexSet();
    Q_INVOKABLE void ZCalib();
    Q_INVOKABLE void ZServoCalib();
    Q_INVOKABLE void ZFactoryReset();
    Q_INVOKABLE void ZFollow();
    Q_INVOKABLE void LaserGate();
    Q_INVOKABLE void RedLight();
    Q_INVOKABLE void Laser();
    Q_INVOKABLE void LaserOff();
    Q_INVOKABLE void Gas();
    Q_INVOKABLE void QuickStandbyParam();
    Q_INVOKABLE void QuickWorkDebugParam();
    Q_INVOKABLE void AFSub();
    Q_INVOKABLE void AFPlus();
    Q_INVOKABLE void AFStop();
    Q_INVOKABLE void AFGoOrigin();
    Q_INVOKABLE void AFRestart();

    // Process control and the run around it (CTQMainServiceProcess.cpp,
    // ...RunTime.cpp).
    Q_INVOKABLE void startProcess(bool p_isDryCut);
    Q_INVOKABLE void resumeProcess();
    Q_INVOKABLE void Start() { startProcess(false); }
    Q_INVOKABLE void CuttingOff();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void StopDetermination() override;
    Q_INVOKABLE void EStop() { Stop(); }
    Q_INVOKABLE void Recovery();
    Q_INVOKABLE void stopManuDone();
    Q_INVOKABLE void moveToBreakPtDone();
    Q_INVOKABLE bool recoveryProcess(RecoveryInfo p_recoveryInfo);
    Q_INVOKABLE void drawStopPt(bool p_toShow);
    Q_INVOKABLE void drawPlaneStopPt(bool p_toShow);
    Q_INVOKABLE void DryCut();
    Q_INVOKABLE void Border();
    Q_INVOKABLE void Sim();
    Q_INVOKABLE void Backward();
    Q_INVOKABLE void Forward();
    Q_INVOKABLE void ReturnDockPt();
    Q_INVOKABLE void BreakPt();
    Q_INVOKABLE void ReturnRotateCenter();
    Q_INVOKABLE void ReturnRotateCenterEx();
    Q_INVOKABLE void Reconnect();
    Q_INVOKABLE void ClearWarning();
    Q_INVOKABLE void ExtCardClearWarning() {}

    // Ribbon pages (CTQMainServiceDisplay.cpp).
    Q_INVOKABLE void StartFunc();
    Q_INVOKABLE void DrawFunc();
    Q_INVOKABLE void CraftFunc();
    Q_INVOKABLE void AdvFunc();
    Q_INVOKABLE void DynamicsFunc();
    Q_INVOKABLE void NestFunc();

    // Files (CTQMainServiceFiles.cpp).
    // A standard tube from the new part wizard, after the save prompt.
    Q_INVOKABLE void New();
    // The wizard with its drawing page, after the save prompt; it builds
    // nothing here.
    Q_INVOKABLE void WrapDxf();
    Q_INVOKABLE void Open();
    Q_INVOKABLE void OpenRecent();
    // A DXF drawing as a new flat part; the work shown is not asked about,
    // the history and the recent list stay.
    Q_INVOKABLE void Import();
    Q_INVOKABLE void Save();
    Q_INVOKABLE void SaveAs();

    // Selection and display switches (CTQMainServiceDisplay.cpp).
    Q_INVOKABLE void SelectAll();
    Q_INVOKABLE void SelectInvert();
    Q_INVOKABLE void SelectUnclosed();
    Q_INVOKABLE void ShowPathStart();
    Q_INVOKABLE void ShowPathDir();
    Q_INVOKABLE void ShowPathIndex();
    Q_INVOKABLE void ShowJumpPath();
    Q_INVOKABLE void ShowCrossSection();
    Q_INVOKABLE void Measure();

    // Chucks, clutches and holders (CTQMainServiceChucks.cpp).
    Q_INVOKABLE void MainChuckClamp();
    Q_INVOKABLE void MainChuckLoose();
    Q_INVOKABLE void MainChuckSwitch();
    Q_INVOKABLE void MidChuckClamp();
    Q_INVOKABLE void MidChuckLoose();
    Q_INVOKABLE void MidChuckSwitch();
    Q_INVOKABLE void TailChuckClamp();
    Q_INVOKABLE void TailChuckLoose();
    Q_INVOKABLE void TailChuckSwitch();
    Q_INVOKABLE void AuxClutchClamp();
    Q_INVOKABLE void AuxClutchLoose();
    Q_INVOKABLE void FlipClutchClamp();
    Q_INVOKABLE void FlipClutchLoose();
    Q_INVOKABLE void SwitchNormalMode();
    Q_INVOKABLE void SwitchTailMode();
    Q_INVOKABLE void Holder1Lift() { holderLift(0); }
    Q_INVOKABLE void Holder1Down() { holderDown(0); }
    Q_INVOKABLE void Holder1Switch() { holderSwitch(0); }
    Q_INVOKABLE void Holder2Lift() { holderLift(1); }
    Q_INVOKABLE void Holder2Down() { holderDown(1); }
    Q_INVOKABLE void Holder2Switch() { holderSwitch(1); }
    Q_INVOKABLE void Holder3Lift() { holderLift(2); }
    Q_INVOKABLE void Holder3Down() { holderDown(2); }
    Q_INVOKABLE void Holder3Switch() { holderSwitch(2); }
    Q_INVOKABLE void Holder4Lift() { holderLift(3); }
    Q_INVOKABLE void Holder4Down() { holderDown(3); }
    Q_INVOKABLE void Holder4Switch() { holderSwitch(3); }
    Q_INVOKABLE void TubeOffloaderLift();
    Q_INVOKABLE void TubeOffloaderDown();
    Q_INVOKABLE void AllHolderLift();
    Q_INVOKABLE void AllHolderDown();
    Q_INVOKABLE void AllHolderSwitch();
    // The hole cut into the part (CTQMainServiceEditing.cpp) and the drawing
    // wrap (CTQMainServiceWrap.cpp).
    Q_INVOKABLE void AddContour();
    Q_INVOKABLE void AddWrap();

    // Editing commands (CTQMainServiceEditing.cpp): the idle guard and a
    // document with contours (CanEdit), a parameter page where the command
    // has values, then a new editing command for the 3D view.  Cut order
    // (CTQMainServiceOrder.cpp): the manual moves need an automatic order
    // first.
    Q_INVOKABLE void Array();
    Q_INVOKABLE void Intersect();
    Q_INVOKABLE void ClearIntersect();
    Q_INVOKABLE void CutDown();
    Q_INVOKABLE void FixedLengthCutDown();
    Q_INVOKABLE void ReplacePt();
    Q_INVOKABLE void setReplacePt();
    Q_INVOKABLE void ClearReplacePt();
    Q_INVOKABLE void SectionInfo();
    Q_INVOKABLE void CombineContour();
    Q_INVOKABLE void StraightLineFlyCut();
    Q_INVOKABLE void CircleFlyCut();
    Q_INVOKABLE void ClearFlyCut();
    Q_INVOKABLE void setLUPath();
    Q_INVOKABLE void setHPath();
    Q_INVOKABLE void LUHPath();
    Q_INVOKABLE void ClearLUPath();
    Q_INVOKABLE void setInnerContour();
    Q_INVOKABLE void ClearInnerContour();
    Q_INVOKABLE void GuideLine();
    Q_INVOKABLE void ClearGuideLine();
    Q_INVOKABLE void ManualMicroLink();
    Q_INVOKABLE void AutoMicroLink() {}
    Q_INVOKABLE void MicroLinkSettings();
    Q_INVOKABLE void ClearMicroLink();
    Q_INVOKABLE void DockPt() {}
    Q_INVOKABLE void ReverseDir();
    Q_INVOKABLE void ReverseInOut();
    Q_INVOKABLE void FlipTube();
    Q_INVOKABLE void ContourMove();
    Q_INVOKABLE void setContourMove();
    Q_INVOKABLE void setGap();
    Q_INVOKABLE void Gap();
    Q_INVOKABLE void ClearGap();
    Q_INVOKABLE void setOffset();
    Q_INVOKABLE void Offset();
    Q_INVOKABLE void ClearOffset();
    Q_INVOKABLE void clearProperty(int p_type);
    Q_INVOKABLE void SelectMode();
    Q_INVOKABLE void AdvSelectMode();
    Q_INVOKABLE void NodePt();
    Q_INVOKABLE void StartPt();
    Q_INVOKABLE void BreakContour();
    Q_INVOKABLE void CombineLinkContour();
    Q_INVOKABLE void CoolPt();
    Q_INVOKABLE void ClearCoolPt();
    Q_INVOKABLE void SortByAscendY();
    Q_INVOKABLE void SortByDescendY();
    Q_INVOKABLE void SortBySurface();
    Q_INVOKABLE void ManualPureCustomSort();
    Q_INVOKABLE void ManualSortForwardOneStep();
    Q_INVOKABLE void ManualSortBackwardOneStep();
    Q_INVOKABLE void ManualSortSetFirstStep();
    Q_INVOKABLE void ManualSortSetLastStep();
    Q_INVOKABLE void ManualSortSetCustom();
    Q_INVOKABLE void WeldCompensation();
    Q_INVOKABLE void ClearWeldCompensation();
    // The levelling and its dialog (CTQMainServiceSeekDialogs.cpp).
    Q_INVOKABLE void AdjustFlat();
    Q_INVOKABLE void startAdjustFlat();
    Q_INVOKABLE void adjustFlatDone() {}

    // Centre seeking, tube head and weld seam (CTQMainServiceMeasure.cpp).
    // The setting dialogs of the searches and calibrations
    // (CTQMainServiceSeekDialogs.cpp), created on first use and kept.
    Q_INVOKABLE void SeekCenter();
    Q_INVOKABLE void SeekCenterEx();
    Q_INVOKABLE void SingleSidedCenter();
    Q_INVOKABLE void startSeekCenter();
    Q_INVOKABLE void rotateMechCenter();
    Q_INVOKABLE void seekCenterDone();
    Q_INVOKABLE void seekRotateMechCenterDone();
    Q_INVOKABLE void SeekSettings();
    Q_INVOKABLE void MultiPtSeekCenter();
    Q_INVOKABLE void FourPtSeekCenterEx();
    Q_INVOKABLE void FivePtSeekCenterEx();
    Q_INVOKABLE void multiPtSeekCenterDone();
    Q_INVOKABLE void fourPtSeekCenterExDone();
    Q_INVOKABLE void fivePtSeekCenterExDone();
    Q_INVOKABLE void clearSeekCenterResult();
    Q_INVOKABLE void startSeekTubeHead();
    Q_INVOKABLE void seekTubeHeadDone();
    Q_INVOKABLE void startBasicLoadTube();
    Q_INVOKABLE void startSeekWeldSeam();
    Q_INVOKABLE void PLCConfig();
    Q_INVOKABLE void CustomPLC();
    Q_INVOKABLE void JoystickMatch();
    Q_INVOKABLE void IPSet();
    Q_INVOKABLE void StandardRotateCenter();
    Q_INVOKABLE void SeekRotateMechCenter();
    Q_INVOKABLE void CalibCenter();
    Q_INVOKABLE void VisionCalib();
    Q_INVOKABLE void SeekTubeHead();
    // The determination's dialog, run modal with its own view.
    Q_INVOKABLE void TrajectoryErrorDetermination();

    // PLC, calibration and device tools of the ADV page (CTQMainServiceDialogs.cpp,
    // ...Measure.cpp, ...Determination.cpp, ...Firmware.cpp).
    Q_INVOKABLE void HVTMonitoring();
    // A dialog's test figure run dry while the card records the path.
    Q_INVOKABLE void StartDetermination(CGraphService *graphService) override;
    Q_INVOKABLE void SeekWeldSeam() { startSeekWeldSeam(); }
    Q_INVOKABLE void NetTest();
    Q_INVOKABLE void manualCenterSeek();
    Q_INVOKABLE void startCustomPLCProcess();
    Q_INVOKABLE void startCustomPLCProcessEx(int p_plcType);
    Q_INVOKABLE void PRXHardwareUpate();
    Q_INVOKABLE void PRXHardwareRestart();
    Q_INVOKABLE void HVTHardwareUpate();
    Q_INVOKABLE void FrameConfigSave();

    // DYNAMICS page, layer bar and the remote's jog stop.
    Q_INVOKABLE void ShortTail();
    Q_INVOKABLE void HolderMainValve();
    Q_INVOKABLE void LayerParams();
    Q_INVOKABLE void SetLayer();
    Q_INVOKABLE void HidJogStop();

    // View modes and directions (CTQMainServiceDisplay.cpp); they stay for
    // later documents.
    Q_INVOKABLE void ProcessViewMode();
    Q_INVOKABLE void WireViewMode();
    Q_INVOKABLE void P3DViewMode();
    Q_INVOKABLE void TopView();
    Q_INVOKABLE void BottomView();
    Q_INVOKABLE void FrontView();
    Q_INVOKABLE void BackView();
    Q_INVOKABLE void LeftView();
    Q_INVOKABLE void RightView();
    Q_INVOKABLE void SouthWestView();
    Q_INVOKABLE void SouthEastView();
    Q_INVOKABLE void NorthWestView();
    Q_INVOKABLE void NorthEastView();
    Q_INVOKABLE void ViewCenter();
    Q_INVOKABLE void setMotionBound();
    Q_INVOKABLE void MotionBound();
    Q_INVOKABLE void ClearMotionBound();

    // The planner's error report and the text server's queries and moves.
    Q_INVOKABLE void ProcessPathPlanError(QString p_str);
    Q_INVOKABLE double AxisGetPos(int p_axisID);
    Q_INVOKABLE CAxisCoord AxisGetCoord();
    // The text server's move and output: remote values, refused when not
    // finite, out of the travel, at no speed or on a port not configured.
    Q_INVOKABLE void AxisMoveTo(CAxisCoord p_axisCoord, double p_speed);
    Q_INVOKABLE int AxisGetRunState();
    Q_INVOKABLE void MarkCross(CAxisCoord p_centerAxisCoord, double p_crossWidth, double p_markSpeed,
                               int p_markLaserPower, double p_camOffsetX, double p_camOffsetY, double p_camOffsetZ);
    Q_INVOKABLE void SetRotateCenterAxisBPos(double p_axisBPos);
    Q_INVOKABLE void SetDO(int p_doIndex, bool p_doIsOn);
    Q_INVOKABLE bool GetDO(int p_doIndex);
    Q_INVOKABLE bool GetDI(int p_diIndex);
    // Connected to the machine's end of a process.
    Q_INVOKABLE void SlotAllProcessDone();

public:
    // Files (CTQMainServiceFiles.cpp).  A save ends written, cancelled in
    // its dialog, or failed (the operator told why).
    enum class SaveOutcome { Written, Cancelled, Failed };
    // A recent-file menu entry "path||stretch||type".
    void OpenRecentEntry(const QString &p_entryText);
    void OpenFileWithProgress(QString p_path);
    // False, with the operator told and nothing else changed, when the file
    // could not be opened.
    bool OpenFile(QString p_path);
    // The same open into that graph service (the main window's or the
    // quick-draw window's): the current file path and the recent list
    // follow the file; the main document's break point is not touched.
    bool OpenFileInto(CGraphService &p_service, const QString &p_path);
    SaveOutcome SaveToFile(const QString &p_fileName, const QString &p_nameFilter);
    // The same save of that graph service's document; false, with the
    // operator told and the current file path kept, when nothing was written.
    bool SaveDocumentOf(CGraphService &p_service, const QString &p_fileName, const QString &p_nameFilter);
    // The quick-draw window, run modally once the machine is idle and the
    // save question is answered; no control of the window calls it.  A part
    // handed over from it becomes the main window's document.
    void QuickDraw();
    void ShowHandedOverDocument(std::shared_ptr<CTubeDocument> p_document);
    // The name a save writes: the suffix of the chosen filter appended
    // unless the name ends with it already (in any case).
    static QString SaveFileName(const QString &p_fileName, const QString &p_nameFilter);
    // The save prompt of the commands that replace the document; false when
    // the operator's save failed, and the replacing command stops.
    bool AskSaveCurrentGraphics();
    bool SaveDone() const { return m_saveDone; }
    // The remote interfaces' own file members; each gets the state guard of
    // its ribbon twin.  A new part from the stock sizes of the section kind
    // m_newPartProfile; the part saved as IGES into the remote project
    // folder only (RemoteProjectFolder).
    void CreateStandardTube();
    // The smallest radius a new round part is built with.
    static constexpr double MinNewRoundRadius = 2.0;
    // The New button's menu entry "New Component": a part of the part
    // library, after the save prompt (idle only).  The part is built from
    // the profile kind, end style and sizes the library left in the live
    // values, shown and offered to nesting once.
    void NewComponent();
    void CreateComponent();
    // The stair railing (CTQMainServiceRailing.cpp): after the save prompt,
    // the rail-component dialog; accepted, its four members are built from
    // the live values and offered for nesting.  The ribbon's menu entry
    // reaches it by its name.
    void NewRailComponent();
    // Builds the montants, the surface pipe, the columns and the crosspieces
    // and adds each to the nest list with its plan count; a member that
    // cannot be built is reported and the others are offered.
    void CreateRailComponent();
    void SaveProjectForRemoteUI(QString p_path);
    // The operator chooses a part file (with preview) or a DXF drawing over
    // the main window for the remote peer, which gets the path through the
    // JSON client; nothing is loaded here, and the machine state does not
    // matter.  Refused while another of the busy members runs.
    void OpenGraphFileForRemoteUI();
    void SelectDxfForRemoteUI();

    // The network set-up tool: "Resources/ipset" of the application folder,
    // started by that absolute path only.
    static QString IPSetToolPath();
    // The kept dialog of that kind, null before its first use.
    QDialog *KeptDialogOf(CHubDialogs::KeptDialog p_kind) const;

    // The dialogs the hub asks with; its own default until a factory is given.
    CHubDialogs &Dialogs() const { return *m_dialogs; }
    void SetDialogs(std::unique_ptr<CHubDialogs> p_dialogs);

    // Editing commands (CTQMainServiceEditing.cpp): the idle guard and a
    // document with contours (CanEdit), a parameter page where the command
    // has values, then a new editing command for the 3D view.
    bool CanEdit() const;
    static gp_Ax1 FixedLengthCutAxis(double p_yDistance, int p_rotateAxis, double p_angleDegrees);
    // The lead lines and the array copies with the values set now (the
    // commands of the same name ask for them first).
    void ApplyGuideLine();
    void ApplyArray();
    // The wrap's task runs on a worker thread while a modal dialog follows
    // the progress watcher; returns once the thread has ended.
    void RunCoatTask(CoatTask &p_task);

    // Nest commands (CTQMainServiceNest.cpp); all but the panel's two act
    // only while the machine is idle.  The window reaches the first two and
    // the panel toggle under the names of its buttons' entries.
    void ImportPart();
    void ImportCurrentDoc();
    void ImportNestPart() { ImportPart(); }
    void ImportCurrentDocument() { ImportCurrentDoc(); }
    void AutoNest();
    void ExportNestResult();
    void ClearNestResult();
    void PartList();
    void TogglePartList() { PartList(); }
    void ShowPartList();
    // The file a nest result is exported to, within the chosen folder.
    static QString NestResultFileName(const QString &p_tubeName, const QString &p_description);

    // Console, start-up question and lubrication.
    void OnOutputMsg(const CMsgInfo &p_message);
    void OnSystemStart();
    void OnLubricateTimer();
    // The status timer's tick.
    void updateStatusLabels();

    // The machine by hand (CTQMainServiceRemote.cpp, ...Manual.cpp,
    // ...Chucks.cpp): the remote's keys, the jog with its soft limits, the
    // manual panel's axis, device, chuck and holder commands and the text
    // server's queries and moves.
    // The remote whose key words the hub obeys (Init takes the program's).
    void ConnectRemoter(CSysRemoter *p_remoter);
    // The key table as the Fn options of the Hard parameters read now.
    void BuildHidKeyMap();
    void OnHidValChanged(unsigned p_value);
    void JogAxis(int p_axis, bool p_positive);
    void StopJogAxis(int p_axis);
    double JogDistance(int p_axis);
    double JogSpeed(int p_axis);
    int JogKind() const { return m_jogKind; }
    bool IsStepJog() const { return m_stepJog; }
    // The remote-UI server found a device disconnected: the reconnect
    // question.
    void OnPRXNotConnected();
    void OnZFNotConnected();
    void OnAFNotConnected();
    // The layer of the selection (the layer buttons' SetLayer reads it from
    // the button's name).
    void SetLayerImpl(int p_layer);
    // The layer parameter dialog, kept from its first opening; null before.
    CLayerParamDlg *LayerParamDialog() const;
    // The kept setting dialog of that kind; null until its command first
    // opened it.
    QDialog *SettingDialog(MachineDialog p_kind) const;
    // The levelling dialog, kept from its first opening; null before.
    AdjustFlatDlg *AdjustFlatDialog() const { return m_adjustFlatDlg.get(); }
    // The mark point's report after its index changed (MarkPtIndexSet).
    void ReportMarkPoint(int p_index);

    // Centre seeking (CTQMainServiceMeasure.cpp).
    CAxisCoord RotateMechCenterResult();
    // The open tube's section with the face a search probes and its angle;
    // false when the tube has no face to probe.
    bool SeekFace(CenterSeekSection &p_section);
    bool HasPendingSeekPlan() const { return m_seekCenterPlanner != nullptr; }
    bool IsMultiPointCentreValid() const { return m_multiPtCenterValid; }

    // Firmware and device commands (CTQMainServiceFirmware.cpp).
    // The firmware file shipped for a card (or follower) model at its
    // required version; empty for a model without one.
    static QString ShippedFirmwarePath(bool p_card, int p_model, int p_version);
    void CheckPRXFirmware();
    void CheckHVTFirmware();
    void LoadPRXFirmwareFile(QString p_path);
    void LoadHVTFirmwareFile(QString p_path);
    void OnReconnectDone();
    // A control named a command the hub does not offer: logged once per name,
    // so a control clicked again says nothing new.
    static void ReportMissingCommand(const char *p_command);

private:
    template <class PressButton, class Handler>
    void registerHoldButton(const QString &p_name, PressButton *p_button, Handler p_press, Handler p_release);
    std::function<void()> guarded(Command p_handler);
    // The invokable command of that name, run guarded; nothing for a name the hub does not offer.
    std::function<void()> guarded(const char *p_command);
    void connectMachineSignals();
    // The view's service goes as the event loop ends.
    void releaseGraphService();
    // The keys of every 3D view that run this hub's commands.
    void registerViewKeyCommands();
    void startLubricateTimer();
    void emptyViewCommand();
    void runEdit(std::shared_ptr<GraphOperateCommand> p_command);
    void runEdit(std::shared_ptr<GraphOperateCommand> p_command, Qt::CursorShape p_cursor);
    bool askManual(const QString &p_firstGuid, const QString &p_lastGuid);
    void sortAlongTube(int p_sortType);
    void toggleDisplaySwitch(bool &p_switch);
    void toggleTubeView(bool &p_switch, void (CTubeDocument::*p_display)(bool));
    void showRibbonPage(int p_page);
    void fitView(int p_orientation);
    bool checkSortedForManualOrder();
    void showOrderNumbers();
    void placeSelectedContour(int p_needed, const std::function<int(int, int)> &p_target);
    CGraph3DWidget *view() const;
    std::shared_ptr<CTubeDocument> processDocument() const;
    void setPlannerFrame(WorkPlanner &p_planner, const CAxisCoord &p_origin) const;
    CAxisCoord startAxisPosition(const CAxisCoord &p_axisPos) const;
    void storeDockPoint(const CAxisCoord &p_axisPos);
    void setProcessOrigin(const CAxisCoord &p_origin);
    CAxisCoord standardOrigin(const CAxisCoord &p_position);
    CAxisCoord multiPointOrigin(const CAxisCoord &p_position, int p_prefix);
    CAxisCoord edgeSeekOrigin(const CAxisCoord &p_position, bool p_measuredFace);
    void closeStopDisplay();
    // p_byOperator: the operator's stop, the only one that ends a run whose
    // stop waits for a card that has not taken it.
    void stopRunOf(CGraphService *p_service, const QSharedPointer<WorkPlanner> &p_planner, bool p_byOperator);
    void stopRun(bool p_byOperator);
    bool recoverState(bool p_fromDisk, NCAlgorithm::RecoveryInfo &p_info);
    // A command that goes on from a pause the card has not taken is refused
    // with its console line; true when refused.
    bool refusesWhilePauseWaitsForCard(const QString &p_refusal);
    bool refusesResumeOfUntakenPause();
    void cancelCycleRestart();
    // Said and true while the card reached again after a loss has not kept
    // its place: nothing of an interrupted run goes on until the axes are homed.
    bool refusesRunOnUnplacedCard();
    SaveOutcome saveWithDialog();
    QDialog &showKeptDialog(CHubDialogs::KeptDialog p_kind);
    void runPLCDialog(CHubDialogs::PLCDialog p_kind);
    bool hasUnsavedWork() const;
    void scheduleNextCycle(int p_intervalMs);
    bool resumeFromBackup();
    void prepareMachinePresentation(const QSharedPointer<WorkPlanner> &p_planner);

    // Steps of the status tick (CTQMainServiceStatus.cpp).
    void tickStartSignal();
    void tickRotationRecord();
    void tickRunProgress(int p_state, const CAxisCoord &p_coords);
    void showRunPose(const IWorkPart &p_part, int p_item, const CAxisCoord &p_coords);
    CAxisCoord shownRunPosition(int p_item, const CAxisCoord &p_coords) const;
    void tickLabels(const CAxisCoord &p_coords, int p_syncBits);
    void tickHeadLabels(const CAxisCoord &p_coords);
    void tickRunEnd(int p_state);
    AlarmSources readAlarmSources();
    void tickAlarms(int p_state);
    bool cardRunsUnheld(int p_cardWarning) const;
    void tickCommandChecks();
    void tickCommandStates(int p_state);
    void tickDeviceChecks();
    void tickAxisButtons(int p_syncBits);
    void tickHolders(int p_state, double p_y);
    void tickPressCylinders(int p_state, double p_x);
    void tickInputFunctions();
    void tickLamps(int p_state);

    bool askReconnect(const QString &p_text);
    bool holdersSafe(std::initializer_list<int> p_holders);
    void holderLift(int p_holder);
    void holderDown(int p_holder);
    void holderSwitch(int p_holder);
    void extAxisJog(int p_axis, bool p_positive);
    void zJog(bool p_sub);

    void showStopPoint(CGraphService *p_service, const QSharedPointer<WorkPlanner> &p_planner, bool p_toShow);
    void stepAlongPausedRun(bool p_forward);
    void switchManualLaserOff();
    int requiredHomedBits(int p_asked) const;
    bool confirmBDrivesSynchronised();

    std::shared_ptr<struct CStopPointMarker> m_stopPointMarker;
    QByteArray readFirmwareFile(const QString &p_path);
    bool transferFirmware(const std::function<void()> &p_post, const QString &p_failed, const QString &p_done);
    QSharedPointer<WorkPlanner> createPlannerFor(std::shared_ptr<CTubeDocument> p_document);
    static QString xRangeRefusalText(double p_min, double p_max, const std::pair<double, double> &p_travel,
                                     double p_originX);
    bool edgeSeekReady(CenterSeekSection &p_section);
    int seekTubeType() const;
    bool idleWithATube();
    double seekTubeSize() const;
    void setSeekLimits();
    void preloadSeekResults();
    bool checkSeekTube();
    bool checkSeekStart();
    bool planSeek(const CAxisCoord &p_origin, int p_minProbes, const QString &p_refusal);
    void discardSeekPlan();
    bool takeMeasuredHeights(int p_minProbes);
    bool takeMultiPointCentre(CAxisCoord &p_origin, double &p_centreX, double &p_centreZ);
    void reportCenterSeekRefusal(const QString &p_message);
    void reportLevelRefusal(const QString &p_message);

    // The probe plan of a pending multi-point search, with the document
    // whose tube it reads.
    std::shared_ptr<CSeekCenterPlanner> m_seekCenterPlanner;
    std::map<MachineDialog, std::unique_ptr<QDialog>> m_settingDialogs;
    std::unique_ptr<AdjustFlatDlg> m_adjustFlatDlg;
    std::unique_ptr<CLayerParamDlg> m_layerParamDlg;
    std::unique_ptr<QDialog> newSettingDialog(MachineDialog p_kind);
    QDialog *showSettingDialog(MachineDialog p_kind);
    void showCentreDeviationDialog(MachineDialog p_kind);
    void refreshSettingDialog(MachineDialog p_kind);
    void setSeekInfo(const QString &p_text);
    std::shared_ptr<CTubeDocument> m_seekCenterDocument;
    CAxisCoord m_seekStartOrigin;
    CAxisCoord m_lastSeekOrigin;
    CSysRemoter *m_remoter = nullptr;
    std::map<unsigned, const HidKeyEntry *> m_hidKeyMap;
    int m_hidMode = 0;
    bool m_hidFast = false;
    bool m_hidStep = false;
    bool m_stepJog = false;
    // What a held key moves: 0 nothing, 1 an axis jog, 2 the follower's
    // jog, 3 the laser.
    int m_jogKind = 0;

    CVirtualMachine &m_machine;

    QMap<QString, QPointer<QAbstractButton>> m_buttons;
    QMap<QString, QPointer<QAction>> m_actions;
    QMap<QString, QPointer<QWidget>> m_widgets;
    // Further widgets of a name already taken (the axis positions in the
    // status bar beside those of the axis dock): their texts follow the first.
    QMultiMap<QString, QPointer<QWidget>> m_widgetCopies;

    QWidget *m_mainWindow = nullptr;
    // Places the program's dialogs over the main window.
    std::unique_ptr<DialogOwner> m_dialogOwner;
    IRibbonPages *m_funcFrame = nullptr;
    QWidget *m_nestFrame = nullptr;
    QList<QWidget *> *m_viewButtons = nullptr;
    QTimer *m_statusTimer = nullptr;
    QTimer *m_lubricateTimer = nullptr;
    QTextEdit *m_console = nullptr;
    CGraphService *m_graphService = nullptr;
    // The determination dialog's own view: the dialog may go while a tick
    // still looks for it.
    QPointer<CGraphService> m_determinationGraphService;
    IProcessRecovery *m_recovery = nullptr;

    // Alarm sources of the previous tick and the list they gave.
    AlarmSources m_alarmSources;
    std::vector<int> m_alarmList;
    bool m_warningCleared = false;
    bool m_alarmActive = false;

    bool m_frameSourceSet = false;
    bool m_viewKeysRegistered = false;
    bool m_saveDone = false;
    bool m_multiPtCenterValid = false;
    int m_prevState = 0;
    bool m_reconnecting = false;
    int m_tickCount = 0;
    int m_followerRunState = 0;

    QSharedPointer<WorkPlanner> m_planner;
    QSharedPointer<WorkPlanner> m_determinationPlanner;
    // The groups of the run, copied on the GUI thread when its planner was
    // set: the view's selection, which ProcessGroups may give, changes on the
    // GUI thread while the kernel thread computes the frame.
    mutable QMutex m_runGroupsMutex;
    std::vector<std::shared_ptr<CContourGroup>> m_runGroups;
    mutable QMutex m_originMutex;
    CAxisCoord m_processOrigin;
    CAxisCoord m_breakPoint;
    CAxisCoord m_multiPtOrigin;
    double m_multiPtAxisX = 0.0;
    double m_multiPtAxisZ = 0.0;
    bool m_busy = false;

    TubeNestEngine m_nestEngine;
    std::unique_ptr<CHubDialogs> m_dialogs;
    // The kept dialogs by kind (CHubDialogs::KeptDialog): machine
    // parameters, card, follower, focus head, extension card, chuck and
    // holder test.  Windows of their own, deleted with the hub while the
    // application still exists.
    QPointer<QDialog> m_keptDialogs[int(CHubDialogs::KeptDialog::ChuckHolder) + 1];
    // The advanced selection picks single contours instead of whole groups.
    bool m_advancedSelect = false;
    std::shared_ptr<IProgressWatcher> m_progressWatcher;
    std::vector<int> m_determinationSamples;
    int m_jogActive = 0;
    QElapsedTimer m_statusClock;
    // The wait between two cycles of circular processing: a single shot that
    // Stop, Pause and an alarm cancel, never a sleep deaf to them.
    QTimer *m_cycleTimer = nullptr;
    // The inputs of the digital-input functions at the previous tick.
    bool m_diLastState[CustomListRowCount] = {};
    std::shared_ptr<CLampState> m_lamps = std::make_shared<CLampState>();
    int m_previousLamp = 0;
};

extern CTQMainService g_mainService;
