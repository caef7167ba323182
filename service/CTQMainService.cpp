#include "service/CTQMainService.h"

#include "Tools/IProgressWatcher.h"
#include "Tools/SysLogger.h"
#include "Tools/SysMessenger.h"
#include "arvola/SettingsRegistry.h"
#include "devices/CSysRemoter.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "service/CHubDialogs.h"
#include "service/MachineDialog.h"
#include "ui/AdjustFlatDlg.h"
#include "ui/CLayerParamDlg.h"
#include "ui/CSettingDlg.h"
#include "widgets/DialogOwner.h"
#include "view/CombineContourCmd.h"
#include "view/CommandHistory.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/GuardedCommand.h"
#include "view/NestFrame.h"
#include "vm/CVMState.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CAxisMotionBtn.h"
#include "widgets/CManualCheckBtn.h"
#include "widgets/UiHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMetaMethod>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

CTQMainService g_mainService;

CTQMainService::CTQMainService(CVirtualMachine &p_machine)
    : m_machine(p_machine), m_dialogs(std::make_unique<CHubDialogs>())
{
    // The alarm list crosses to the alarm panel and to queued receivers.
    qRegisterMetaType<std::vector<int>>("std::vector<int>");
}

CTQMainService::CTQMainService()
    : CTQMainService(g_virtualMachine)
{
}

CTQMainService::~CTQMainService()
{
    if (m_frameSourceSet)
        m_machine.SetProcessFrameSources({}, {});
    if (m_viewKeysRegistered)
        CGraph3DWidget::SetHubKeyCommands({});
    // The program's hub goes after the application: its windows are then
    // left to the end of the process.
    if (QCoreApplication::instance()) {
        for (QPointer<QDialog> &dialog : m_keptDialogs)
            delete dialog;
    }
}

void CTQMainService::SetDialogs(std::unique_ptr<CHubDialogs> p_dialogs)
{
    if (p_dialogs)
        m_dialogs = std::move(p_dialogs);
}

bool CTQMainService::nativeEventFilter(const QByteArray &, void *, long *)
{
    return false;
}

void CTQMainService::Init(QWidget *p_mainWindow)
{
    qRegisterMetaType<CAxisCoord>("CAxisCoord");
    m_mainWindow = p_mainWindow;
    if (p_mainWindow)
        m_dialogOwner = std::make_unique<DialogOwner>(*p_mainWindow);
    m_statusTimer = new QTimer(this);
    connect(m_statusTimer, &QTimer::timeout, this, &CTQMainService::updateStatusLabels);
    connect(this, &CTQMainService::SignalSystemStart, this, &CTQMainService::OnSystemStart);
    // Nothing of the program emits it: a file opened by the signal's name.
    connect(this, &CTQMainService::SignalStartOpenFile, this, &CTQMainService::OpenFile);
    connect(this, &CTQMainService::SignalReconnectDone, this, &CTQMainService::OnReconnectDone);
    m_statusTimer->start(StatusIntervalMs);
    // What the hub keeps goes while the application still runs: the
    // program's hub is destroyed after the application.  The kept dialogs
    // have no parent, and a widget deleted then faults inside the toolkit.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        m_settingDialogs.clear();
        m_layerParamDlg.reset();
        m_adjustFlatDlg.reset();
        releaseGraphService();
    });
    connectMachineSignals();
    registerViewKeyCommands();
    startLubricateTimer();
    // The Fn options are read once: a change takes a restart.
    BuildHidKeyMap();
    ConnectRemoter(CSysRemoter::GetInstance());
    // The getters of the library read the live values from now on, so an edit
    // in the parameter dialogs is seen by the next read.
    CSysPara &sys = *GetSysPara();
    RegSortType(&sys.m_sortType, &sys.m_autoSortBySurface);
    RegEdgeCutGuideLength(&sys.m_edgeCutGuideLineLength);
}

// Ctrl+O, Ctrl+P, Alt+V, Alt+B and a key with Shift alone, in whichever view
// has the focus; the hooks go with the hub.
void CTQMainService::registerViewKeyCommands()
{
    CGraph3DWidget::HubKeyCommands keys;
    keys.open = [this] { Open(); };
    keys.options = [this] { Options(); };
    keys.motionBound = [this] { MotionBound(); };
    keys.clearMotionBound = [this] { ClearMotionBound(); };
    keys.advancedSelectMode = [this] { AdvSelectMode(); };
    CGraph3DWidget::SetHubKeyCommands(keys);
    m_viewKeysRegistered = true;
}

// Signals of the machine's kernel thread arrive queued on the GUI thread; the
// start step asks for the frame of a run on the kernel thread itself.
void CTQMainService::connectMachineSignals()
{
    connect(&m_machine, &CVirtualMachine::SignalStopManuDone, this, &CTQMainService::stopManuDone);
    connect(&m_machine, &CVirtualMachine::SignalMoveToBreakPtDone, this, &CTQMainService::moveToBreakPtDone);
    // Re-emitted first: the planners release their time estimate before the
    // run is closed.
    connect(&m_machine, &CVirtualMachine::SignalAllProcessDone, this, &CTQMainService::SignalAllProcessDone);
    connect(&m_machine, &CVirtualMachine::SignalAllProcessDone, this, &CTQMainService::SlotAllProcessDone);
    connect(&m_machine, &CVirtualMachine::SignalResumeProcess, this, &CTQMainService::resumeProcess);
    // A pause the machine makes itself pauses the plan as the operator's
    // does: a plan left running would be planned on and cut again at the resume.
    connect(&m_machine, &CVirtualMachine::SignalPausedByMachine, this, [this] {
        if (m_planner)
            m_planner->PauseWorkParts();
    });
    connect(&m_machine, &CVirtualMachine::SignalSeekCenterDone, this, &CTQMainService::seekCenterDone);
    connect(&m_machine, &CVirtualMachine::SignalSeekRotateMechCenterDone, this,
            &CTQMainService::seekRotateMechCenterDone);
    connect(&m_machine, &CVirtualMachine::SignalFourPtSeekCenterDone, this, &CTQMainService::multiPtSeekCenterDone);
    connect(&m_machine, &CVirtualMachine::SignalFourPtSeekCenterExDone, this,
            &CTQMainService::fourPtSeekCenterExDone);
    connect(&m_machine, &CVirtualMachine::SignalFivePtSeekCenterExDone, this,
            &CTQMainService::fivePtSeekCenterExDone);
    connect(&m_machine, &CVirtualMachine::SignalSeekHeadDone, this, &CTQMainService::seekTubeHeadDone);
    m_machine.SetProcessFrameSources(
        [this](const CAxisCoord &p_axisPos, bool p_keepGroups, double p_yShift) {
            return ComputeProcessFrame(p_axisPos, p_keepGroups, p_yShift);
        },
        [this](const CAxisCoord &p_axisPos) { return ComputeProcessFrameAt(p_axisPos); });
    m_frameSourceSet = true;
}

void CTQMainService::SetConsoleEdit(QTextEdit *p_console)
{
    m_console = p_console;
    m_console->setContextMenuPolicy(Qt::NoContextMenu);
    m_console->setReadOnly(true);
    m_console->document()->setMaximumBlockCount(200);
    connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg, this, &CTQMainService::OnOutputMsg,
            Qt::QueuedConnection);
}

void CTQMainService::CreateGraphService(CGraph3DWidget *p_view)
{
    if (m_graphService)
        return;
    m_graphService = new CGraphService(p_view);
    m_graphService->setParent(this);
    m_graphService->Simulator().SetHost(this);
    connect(p_view, &CGraph3DWidget::SignalMouseLeftBtnDown, this, &CTQMainService::OnViewLeftClick);
    if (auto *nest = qobject_cast<NestFrame *>(m_nestFrame))
        nest->SetGraphService(m_graphService);
}

// The view's service stops its simulation as it goes, and the simulation's
// planner starts its thread anew as it stops: gone after the application, it
// started a thread that ran its event loop without one ("QEventLoop: Cannot
// be used without QApplication").  The window's view and nest panel outlive
// it: the service lets its view go itself, the panel is told here.
void CTQMainService::releaseGraphService()
{
    if (auto *nest = qobject_cast<NestFrame *>(m_nestFrame))
        nest->SetGraphService(nullptr);
    delete m_graphService;
    m_graphService = nullptr;
}

void CTQMainService::ConnectWarningFrame(QObject *p_warningFrame)
{
    connect(this, SIGNAL(SignalWarningStateChanged(std::vector<int>, QString)), p_warningFrame,
            SLOT(OnWarningStateChanged(std::vector<int>, QString)));
}

void CTQMainService::SetNestFrame(QWidget *p_nestFrame)
{
    m_nestFrame = p_nestFrame;
    auto *nest = qobject_cast<NestFrame *>(p_nestFrame);
    if (!nest)
        return;
    nest->SetEngine(&m_nestEngine);
    nest->SetGraphService(m_graphService);
    connect(this, &CTQMainService::SignalNestPartChanged, nest, &NestFrame::RefreshParts);
    connect(this, &CTQMainService::SignalNestResultChanged, nest, &NestFrame::RefreshResults);
    // A part or result loaded for cutting replaces the document as Open
    // does: an edited part is offered for saving first, and the run's
    // messages name what was loaded, not the file shown before.
    nest->SetReplaceCheck([this] { return IsIdle() && AskSaveCurrentGraphics(); });
    connect(nest, &NestFrame::LoadedForCutting, this, [](const QString &p_name) { SetUnsavedDocumentName(p_name); });
    // "Auto Combine Contour After Nest": the loaded result's contours are
    // combined by the view's combine command.
    connect(nest, &NestFrame::CombineContoursRequested, this,
            [](CGraph3DWidget *p_view, bool p_selectedOnly, bool p_orderCutOffs, bool p_singleLead) {
                p_view->SetGraphOperateCmd(
                    std::make_shared<CCombineContourCmd>(p_view, p_selectedOnly, p_orderCutOffs, p_singleLead));
            });
}

void CTQMainService::SetProgressWatcher(std::shared_ptr<IProgressWatcher> p_watcher)
{
    m_progressWatcher = std::move(p_watcher);
}

// Registries ---------------------------------------------------------------
// A name whose button is gone (a closed window deleted with its buttons) is
// free again: the next registration of it wins.

void CTQMainService::ReportMissingCommand(const char *p_command)
{
    static QSet<QByteArray> reported;
    if (reported.contains(p_command))
        return;
    reported.insert(p_command);
    CSysLogger::Write(QString("The command hub offers no command \"%1\".").arg(QString::fromLatin1(p_command)));
}

// Every handler a control runs goes through the one guard of the operator's
// commands: a fault is reported and the program goes on.
std::function<void()> CTQMainService::guarded(Command p_handler)
{
    return [this, p_handler] { RunGuardedCommand([this, p_handler] { (this->*p_handler)(); }); };
}

// Looked up once, when the control is registered; a name the hub does not
// offer is logged once and its control does nothing.
std::function<void()> CTQMainService::guarded(const char *p_command)
{
    const int index = metaObject()->indexOfMethod((QByteArray(p_command) + "()").constData());
    if (index < 0) {
        ReportMissingCommand(p_command);
        return [] {};
    }
    const QMetaMethod method = metaObject()->method(index);
    return [this, method] { RunGuardedCommand([this, &method] { method.invoke(this, Qt::DirectConnection); }); };
}

void CTQMainService::RegisterButton(QString p_name, QAbstractButton *p_button, Command p_handler)
{
    if (!m_buttons.value(p_name))
        m_buttons.insert(p_name, p_button);
    if (p_button && p_handler)
        connect(p_button, &QAbstractButton::clicked, this, guarded(p_handler));
}

void CTQMainService::RegisterButtonFn(QString p_name, QAbstractButton *p_button, FreeCommand p_handler)
{
    if (!m_buttons.value(p_name))
        m_buttons.insert(p_name, p_button);
    if (p_button && p_handler)
        connect(p_button, &QAbstractButton::clicked, this, [p_handler] { RunGuardedCommand(p_handler); });
}

void CTQMainService::RegisterAction(QString p_name, QAction *p_action, Command p_handler)
{
    if (!m_actions.contains(p_name))
        m_actions.insert(p_name, p_action);
    if (p_action && p_handler)
        connect(p_action, &QAction::triggered, this, guarded(p_handler));
}

void CTQMainService::RegisterCommandButton(QString p_name, QAbstractButton *p_button, const char *p_command)
{
    if (!m_buttons.value(p_name))
        m_buttons.insert(p_name, p_button);
    if (p_button && p_command)
        connect(p_button, &QAbstractButton::clicked, this, guarded(p_command));
}

void CTQMainService::RunCommand(const char *p_command)
{
    if (p_command)
        guarded(p_command)();
}

bool CTQMainService::AskPassword()
{
    return m_dialogs->AskPassword();
}

// The manual panel's buttons act while held: press starts, release ends.
template <class PressButton, class Handler>
void CTQMainService::registerHoldButton(const QString &p_name, PressButton *p_button, Handler p_press,
                                        Handler p_release)
{
    if (!m_buttons.value(p_name))
        m_buttons.insert(p_name, p_button);
    if (p_button && p_press)
        connect(p_button, &PressButton::SignalMousePress, this, guarded(p_press));
    if (p_button && p_release)
        connect(p_button, &PressButton::SignalMouseRelease, this, guarded(p_release));
}

void CTQMainService::RegisterAxisMotionButton(QString p_name, CAxisMotionBtn *p_button, Command p_press,
                                              Command p_release)
{
    registerHoldButton(p_name, p_button, p_press, p_release);
}

void CTQMainService::RegisterManualCheckButton(QString p_name, CManualCheckBtn *p_button, Command p_press,
                                               Command p_release)
{
    registerHoldButton(p_name, p_button, p_press, p_release);
}

void CTQMainService::RegisterHoldCommandButton(QString p_name, CAxisMotionBtn *p_button, const char *p_press,
                                               const char *p_release)
{
    registerHoldButton(p_name, p_button, p_press, p_release);
}

void CTQMainService::RegisterWidget(QString p_name, QWidget *p_widget)
{
    if (!m_widgets.contains(p_name))
        m_widgets.insert(p_name, p_widget);
    else
        m_widgetCopies.insert(p_name, p_widget);
}

QAbstractButton *CTQMainService::Button(const QString &p_name) const
{
    return m_buttons.value(p_name);
}

QAction *CTQMainService::Action(const QString &p_name) const
{
    return m_actions.value(p_name);
}

QWidget *CTQMainService::Widget(const QString &p_name) const
{
    return m_widgets.value(p_name);
}

void CTQMainService::SetWidgetText(QString p_name, const QString &p_text)
{
    // Every status widget is a label; one that is not is left alone.
    if (auto *label = qobject_cast<QLabel *>(Widget(p_name)))
        label->setText(p_text);
    for (const QPointer<QWidget> &copy : m_widgetCopies.values(p_name)) {
        if (auto *label = qobject_cast<QLabel *>(copy.data()))
            label->setText(p_text);
    }
}

// A text its panel has wrapped onto two lines is the same text: set again
// on every refresh, it would be wrapped anew ten times a second.
void CTQMainService::SetButtonText(QString p_name, const QString &p_text)
{
    QAbstractButton *button = Button(p_name);
    if (button && UnwrappedText(button->text()) != p_text)
        button->setText(p_text);
}

void CTQMainService::SetButtonChecked(QString p_name, bool p_checked)
{
    if (QAbstractButton *button = Button(p_name))
        button->setChecked(p_checked);
}

void CTQMainService::SetActionChecked(QString p_name, bool p_checked)
{
    if (QAction *action = Action(p_name))
        action->setChecked(p_checked);
}

void CTQMainService::SetCommandEnabled(QString p_name, bool p_enabled)
{
    if (QAbstractButton *button = Button(p_name))
        button->setEnabled(p_enabled);
    if (QAction *action = Action(p_name))
        action->setEnabled(p_enabled);
}

void CTQMainService::SetCommandVisible(QString p_name, bool p_visible)
{
    if (QAbstractButton *button = Button(p_name))
        button->setVisible(p_visible);
    if (QAction *action = Action(p_name))
        action->setVisible(p_visible);
}

void CTQMainService::SetActionVisible(QString p_name, bool p_visible)
{
    if (QAction *action = Action(p_name))
        action->setVisible(p_visible);
}

// Guards -------------------------------------------------------------------

bool CTQMainService::IsIdle() const
{
    return unsigned(m_machine.State()) <= VMStateBusy;
}

bool CTQMainService::IsPlanDone() const
{
    return m_machine.State() == VMStateBusy;
}

bool CTQMainService::CanMove() const
{
    const int state = m_machine.State();
    return (state & ~(VMStateBusy | VMStatePaused)) == 0 && state != VMStateHalting;
}

bool CTQMainService::IsPaused() const
{
    return m_machine.State() == VMStatePaused;
}

bool CTQMainService::IsRunning() const
{
    const int state = m_machine.State();
    return state >= VMStateFifoRunning && state <= VMStateFifoEnded;
}

// ISimulatorHost -------------------------------------------------------------

void CTQMainService::SetMachineState(int p_state)
{
    m_machine.SetState(p_state);
}

std::vector<std::shared_ptr<CContourGroup>> CTQMainService::SelectedContourGroups() const
{
    if (CGraph3DWidget *widget = view())
        return widget->SelectedContourGroups();
    return {};
}

// Undo and Redo ----------------------------------------------------------------

CGraph3DWidget *CTQMainService::view() const
{
    return m_graphService ? m_graphService->Widget() : nullptr;
}

// The view cancels a command in progress as it becomes idle, so an editing
// command never acts on a state that Undo or a run wrote back under it.
void CTQMainService::emptyViewCommand()
{
    if (CGraph3DWidget *widget = view())
        widget->SetGraphOperateCmd(nullptr);
}

void CTQMainService::Undo()
{
    CCommandHistory &history = *CCommandHistory::Instance();
    if (!IsIdle() || !history.CanUndo())
        return;
    emptyViewCommand();
    history.Undo();
    if (CGraph3DWidget *widget = view())
        widget->update();
}

void CTQMainService::Redo()
{
    CCommandHistory &history = *CCommandHistory::Instance();
    if (!IsIdle() || !history.CanRedo())
        return;
    emptyViewCommand();
    history.Redo();
    if (CGraph3DWidget *widget = view())
        widget->update();
}

// Procedures of the machine started from the ribbon, the remote and the
// digital-input functions: only while the machine is idle.
void CTQMainService::startSeekTubeHead()
{
    if (!IsIdle())
        return;
    GetSysPara()->SeekStartFlag = 1;
    m_machine.StartSeekTubeHead();
}

void CTQMainService::startBasicLoadTube()
{
    if (IsIdle())
        m_machine.StartBasicLoadTube();
}

void CTQMainService::startSeekWeldSeam()
{
    if (IsIdle())
        m_machine.StartSeekWeldSeam();
}

void CTQMainService::SlotSignalCorrection(bool p_on)
{
    m_machine.SetZFSignalCompensation(p_on);
}
