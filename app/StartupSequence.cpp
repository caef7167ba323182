#include "StartupSequence.h"

#include "Server/CVorlanWebClient.h"
#include "Server/CVorlanWebServer.h"
#include "Server/TQKelmZMQServer.h"
#include "Server/TQModbusServer.h"
#include "Tools/SysLogger.h"
#include "app/CTranslatorManager.h"
#include "app/DumpWatcher.h"
#include "app/SysLogStart.h"
#include "app/VorlanApplication.h"
#include "devices/CSysRemoter.h"
#include "nc/VMItemReceiver.h"
#include "params/FlatConfig.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "platform/HidDeviceWatcher.h"
#include "platform/QuitSignalWatcher.h"
#include "service/CTQMainService.h"
#include "service/RecoveryManager.h"
#include "view/GraphService.h"
#include "view/GuardedCommand.h"
#include "view/ViewFlatShapeService.h"
#include "vm/CVirtualMachine.h"
#include "widgets/TestHooks.h"
#include "window/VorlanMainWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QSplashScreen>

#include <cstring>
#include <memory>

void LoadAllParams()
{
    BuildManualParaIndex();
    LoadCustomPLCParams();
    BuildHardParaIndex();
    LoadHardParams();
    LoadPLCParams();
    LoadManualParams();
    LoadAllLayerParams();
}

void ApplyStyleSheet(QApplication &p_app)
{
    const bool black = GetSysParaExt()->m_themeColor == 0;
    QFile file(black ? "Resources/QSS/Vorlan-Black.qss" : "Resources/QSS/Vorlan-White.qss");
    file.open(QIODevice::ReadOnly); // an unreadable file leaves the default look
    p_app.setStyleSheet(QString::fromLocal8Bit(file.readAll()));
}

void StartModbusServer(TQModbusServer &p_server)
{
    if (!GetHardPara()->m_enableModbusInterface)
        return;
    p_server.SetHub(&g_mainService);
    const quint16 port = quint16(GetHardPara()->m_modbusInterfacePort);
    if (p_server.startServer(port))
        return;
    QMessageBox box(QMessageBox::Question, QString(),
                    QObject::tr("Listening port %1 is occupied, now reset the modbus interface "
                                "to enable status")
                        .arg(port),
                    QMessageBox::Yes, nullptr,
                    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    if (ExecModalBox(box) != 0)
        GetHardPara()->m_enableModbusInterface = false;
}

RepServerThread *StartRemoteCommandServer()
{
    const QString mode = ReadSysConfig(QStringLiteral("Web_Server_Mode"), QStringLiteral("none")).toString();
    if (mode == QLatin1String("none"))
        return nullptr;
    if (mode == QLatin1String("json")) {
        CVorlanWebServer *server = CVorlanWebServer::instance();
        server->SetHub(&g_mainService);
        server->start();
        return server;
    }
    if (mode != QLatin1String("text")) {
        CSysLogger::Write(QObject::tr("Web_Server_Mode \"%1\" is none of none, json and text; no remote command "
                                      "server is started")
                              .arg(mode.left(40)));
        return nullptr;
    }
    TQKelmZMQServer *server = TQKelmZMQServer::instance();
    server->SetHub(&g_mainService);
    server->start();
    return server;
}

void StopRemoteCommandServer(RepServerThread *p_server)
{
    if (p_server)
        p_server->StopAndJoin();
}

void StartVirtualMachine()
{
    g_virtualMachine.Init();
    // Every plan's items go to the machine through the library's receiver.
    g_vmItemReceiver.SetItemQueue(&g_virtualMachine);
}

void StopVirtualMachine()
{
    constexpr int DisconnectLimitMs = 3000;
    constexpr int JoinLimitMs = 5000;
    g_virtualMachine.DisconnectDevices();
    if (!g_virtualMachine.WaitDevicesDisconnected(DisconnectLimitMs))
        CSysLogger::Write(QString("The machine's devices were not disconnected within %1 ms.").arg(DisconnectLimitMs));
    QElapsedTimer clock;
    clock.start();
    if (g_virtualMachine.StopKernelThread(JoinLimitMs))
        CSysLogger::Write(QString("Machine kernel thread stopped in %1 ms.").arg(clock.elapsed()));
    else
        CSysLogger::Write(QString("Machine kernel thread still busy after %1 ms; the exit waits for it.").arg(JoinLimitMs));
}

void SaveParamsOnExit()
{
    SaveManualParams();
}

static void setIcons(QApplication &p_app, QMainWindow &p_window)
{
    p_app.setWindowIcon(QIcon("Resources/Images/Vorlan.ico"));
    p_window.setWindowIcon(QIcon("Resources/Images/Vorlan.ico"));
}

// HID arrivals and removals, reported for as long as the window lives.
static void watchHidDevices(QMainWindow &p_window)
{
    auto *watcher = new CHidDeviceWatcher(&p_window);
    watcher->Start();
    // The hub reopens the HID remote on its arrival and reports its removal.
    QObject::connect(watcher, &CHidDeviceWatcher::SignalDeviceChanged, &g_mainService,
                     &CTQMainService::SlotDeviceChanged);
}

// A quit signal ends the event loop as the window's close does, so the run
// takes the normal shutdown: parameters saved, exit line logged.
static void quitOnSignal(int p_signal)
{
    CSysLogger::Write(QString("Quit requested by signal %1 (%2).")
                          .arg(p_signal)
                          .arg(QString::fromLocal8Bit(::strsignal(p_signal))));
    QCoreApplication::exit(0);
}

int RunApplication(VorlanApplication &p_app)
{
    CQuitSignalWatcher quitSignals;
    QObject::connect(&quitSignals, &CQuitSignalWatcher::SignalQuitRequested, &quitOnSignal);
    QSplashScreen splash(QPixmap("Resources/Images/Splash.png"));
    splash.show();
    StartDumpWatcher();
    StartSysLog();
    ReportDumpWatcherStart();
    LoadAllParams();
    ApplyStyleSheet(p_app);
    CTranslatorManager::LoadLanguage();
    LoadHardParams(); // again, now that the translation is installed
    RegisterViewServices();
    p_app.installNativeEventFilter(&g_mainService);
    TQModbusServer modbusServer;
    StartModbusServer(modbusServer);
    StartVirtualMachine();
    // The remote operator program's address and time-outs, before the first
    // report the hub sends it.
    CVorlanWebClient::instance()->LoadConfig();
    RepServerThread *const remoteServer = StartRemoteCommandServer();
    // Opens, checks and configures the devices on the kernel thread.
    g_virtualMachine.ConnectDevices();
    // The window initialises the hub and registers every control with it.
    auto window = std::make_unique<VorlanMainWindow>(&g_mainService);
    // The backups of real runs and their recovery, for as long as the hub
    // runs the machine.
    RecoveryManager recovery(g_virtualMachine, [](const QString &p_path, QString &p_reason) {
        CGraphService *graph = g_mainService.GetGraphService();
        return graph != nullptr && graph->OpenTubeFile(p_path, &p_reason);
    });
    g_mainService.SetRecoveryManager(&recovery);
    window->setWindowTitle("Pelmora");
    setIcons(p_app, *window);
    watchHidDevices(*window);
    CSysRemoter::GetInstance()->Open();
    // Maximising is the window manager's work; on a display without one the
    // window kept a default size of two thirds of the screen, and the title
    // bar's buttons on the right (Options, About, minimise, exit) lay outside
    // it or folded away into the bar's overflow.
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    // Shown first: the splash waits (up to a second) for the window it hands
    // over to, so it closes as the window appears.
    window->showMaximized();
    splash.finish(window.get());
    WatchMainWindow(window.get());
    WatchQuickDrawRequest(window.get(), [] { RunGuardedCommand([] { g_mainService.QuickDraw(); }); });
    WatchFirstStatusTick(g_mainService.StatusTimer());
    // A quit signal during the start-up skips the event loop.
    const int result = quitSignals.IsQuitRequested() ? 0 : p_app.exec();

    StopRemoteCommandServer(remoteServer);
    CSysRemoter::GetInstance()->Stop();
    StopVirtualMachine();
    g_mainService.SetRecoveryManager(nullptr);
    modbusServer.stopServer();
    SaveParamsOnExit();
    WriteExitSysLog();
    // The dump tool keeps waiting until the process is gone (it ends with
    // it): a fault of what is torn down after the exit line still gets its
    // dump.
    FaultAtExitOnRequest();
    window.reset();
    return result;
}
