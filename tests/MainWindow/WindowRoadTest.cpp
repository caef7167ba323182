// The road of a cut through the real window, in virtual mode: a ".tbf" part
// opened with the ribbon's Open button and the program's open dialog shows in
// the window's 3D view; the manual panel's Start cuts it on the simulated
// card to the console's actual time, and closing the window meanwhile is
// refused; a program saved in the PLC configuration dialog runs at the start.

#include "CustomPLCDialogTest.h"
#include "WaitForExposed.h"
#include "DispatchFixture.h"
#include "SquareRowDocument.h"
#include "UiTestSupport.h"
#include "VirtualRunParameters.h"
#include "WaitFor.h"
#include "app/StartupSequence.h"
#include "devices/CSimMCDevice.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "service/CHubDialogs.h"
#include "service/CTQMainService.h"
#include "ui/AccessLevel.h"
#include "ui/CPreviewFileDlg.h"
#include "view/Graph3DWidget.h"
#include "widgets/CAxisMotionBtn.h"
#include "view/GraphService.h"
#include "vm/CVirtualMachine.h"
#include "window/VorlanMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <functional>
#include <vector>

namespace {

constexpr int RoadPatienceMs = 300000;
constexpr double JogRoadTravel = 1234.0;

// Told by the simulated card, on its consumer's thread, that it took an item.
class CardTookItems : public ISimCardObserver
{
public:
    void ItemConsumed(const CInterpItem &, int, int, const CAxisPulse &) override { took = true; }
    void TickEnded() override {}

    std::atomic<bool> took{false};
};

// Holds a jog button for half a second at least and until the axis has
// moved, so that the hold reaches the card however loaded the machine is.
// The button ends a hold when its window loses the activation, and the test
// display is shared with other tests' windows, which may take it: such a
// hold is let go and the button pressed again, as an operator would. The
// caller releases the button.
bool HoldUntilTheAxisMoves(CAxisMotionBtn &p_button, const std::function<bool()> &p_moved)
{
    int holdsEnded = 0;
    const QMetaObject::Connection ends =
        QObject::connect(&p_button, &CAxisMotionBtn::SignalMouseRelease, [&holdsEnded] { ++holdsEnded; });
    const auto disconnect = qScopeGuard([ends] { QObject::disconnect(ends); });
    for (int presses = 1;; ++presses) {
        QApplication::setActiveWindow(p_button.window());
        QTest::mousePress(&p_button, Qt::LeftButton);
        QTest::qWait(500);
        if (!WaitFor([&] { return p_moved() || holdsEnded == presses; }, RoadPatienceMs))
            return false;
        if (p_moved())
            return true;
        QTest::mouseRelease(&p_button, Qt::LeftButton);
    }
}

// The program's machine runs once a process, as in the program: its kernel
// thread starts with the first case and ends after the last.
class WindowRoad : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_parameters = std::make_unique<DispatchParameters>();
        SetVirtualRunParameters();
        SetJogRoadParameters();
        StartVirtualMachine();
        g_virtualMachine.ConnectDevices();
        s_connected = WaitFor([] { return g_virtualMachine.Card() && g_virtualMachine.Card()->IsConnected() == 1; },
                              RoadPatienceMs);
    }
    // The homing, jog and manual panel cases' values, set before the
    // machine's threads start, as they read them while they run: X and Y
    // home on their switches, travel 1234 mm inside the soft limits the
    // homing switches on, jog continuously at 100 mm/s and return to the
    // dock point at the origin.
    static void SetJogRoadParameters()
    {
        CHardPara &hard = *GetHardPara();
        for (int slot : {AxisSlotX, AxisSlotY1}) {
            hard.m_axes[slot].goOriginSampleSignal = 0;
            hard.m_axes[slot].maxLength = JogRoadTravel;
        }
        CSysPara &sys = *GetSysPara();
        sys.m_enableSoftLimit = true;
        sys.m_stepMove = false;
        sys.m_fastMode = true;
        sys.m_jogSpeed = 100.0;
        // The manual panel's dock point, the origin, is returned to along X and Y.
        hard.m_returnHomeEnableX = true;
        hard.m_returnHomeEnableY = true;
        sys.m_processDockX = 0.0;
        sys.m_processDockY = 0.0;
        sys.m_processDockA = 0.0;
    }
    static void TearDownTestSuite()
    {
        StopVirtualMachine();
        // The machine's values outlive its kernel thread.
        s_parameters.reset();
    }

    void SetUp() override
    {
        if (!QFileInfo::exists("Resources"))
            QFile::link(QString(PELMORA_SOURCE_DIR) + "/Resources", "Resources");
        ASSERT_TRUE(s_connected) << "the simulated card never connected";
        hub = std::make_unique<CTQMainService>(g_virtualMachine);
        window = std::make_unique<VorlanMainWindow>(hub.get());
        window->resize(1280, 900);
        window->show();
        ASSERT_TRUE(WaitForExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override
    {
        if (hub && hub->Planner())
            hub->Planner()->StopWorkParts();
        window.reset();
        hub.reset();
    }

    // A part of squares on the tube's top face, written by the program's save.
    QString SavedPart(int p_squares)
    {
        hub->GetGraphService()->SetDocument(MakeSquareRow(p_squares, 400.0, 30.0).document);
        const QString path = folder.filePath("squares.tbf");
        EXPECT_EQ(hub->SaveToFile(path, "Tube Graph files (*.tbf)"), CTQMainService::SaveOutcome::Written);
        hub->GetGraphService()->SetDocument(MakePlanDocument(100.0));
        SetOpenDocumentPath(QString());
        return path;
    }

    // The ribbon's Open button, and the file typed into the open dialog with
    // preview as the operator does.
    void OpenFromTheRibbon(const QString &p_path)
    {
        bool typed = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<CPreviewFileDlg *>(QApplication::activeModalWidget());
            if (!dialog || typed)
                return;
            typed = true;
            auto *files = dialog->findChild<QFileDialog *>();
            files->setDirectory(folder.path());
            auto *list = files->findChild<QListView *>("listView");
            WaitFor([list] { return list->model()->rowCount(list->rootIndex()) > 0; }, RoadPatienceMs);
            auto *name = files->findChild<QLineEdit *>("fileNameEdit");
            name->clear();
            QTest::keyClicks(name, QFileInfo(p_path).fileName());
            QTest::mouseClick(files->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open), Qt::LeftButton);
        });
        answer.start(20);
        hub->Button("OpenBtn")->click();
        EXPECT_TRUE(typed) << "no open dialog came";
    }

    bool Consoled(const QString &p_text) const { return window->findChild<QTextEdit *>("ConsoleEdit")->toPlainText().contains(p_text); }

    static inline std::unique_ptr<DispatchParameters> s_parameters;
    static inline bool s_connected = false;
    RecordedBoxes boxes;
    QTemporaryDir folder;
    std::unique_ptr<CTQMainService> hub;
    std::unique_ptr<VorlanMainWindow> window;
};

} // namespace

TEST_F(WindowRoad, APartOpenedFromTheRibbonShowsAndStartCutsItToTheActualTime)
{
    const QString path = SavedPart(8);
    OpenFromTheRibbon(path);
    EXPECT_EQ(OpenDocumentPath(), path);
    const std::shared_ptr<CTubeDocument> shown = window->View3D()->Document();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown, hub->GetGraphService()->Document());
    EXPECT_EQ(shown->GetContourGroups().size(), 8u);

    // The card's run may be shorter than one pass of this thread's events
    // (a repaint), so the card itself tells when it takes an item.
    auto *card = dynamic_cast<CSimMCDevice *>(g_virtualMachine.Card());
    ASSERT_TRUE(card) << "virtual mode runs the simulated card";
    CardTookItems cardRan;
    card->SetObserver(&cardRan);
    const auto forget = qScopeGuard([card] { card->SetObserver(nullptr); });
    // The operator's click on the window after the dialog made it active.
    QApplication::setActiveWindow(window.get());
    QTest::mouseClick(hub->Button("StartBtn"), Qt::LeftButton);
    ASSERT_TRUE(hub->Planner()) << "the start was refused: " << boxes.Texts().join(" / ").toStdString() << " "
                                << window->findChild<QTextEdit *>("ConsoleEdit")->toPlainText().toStdString();

    // Closing while the card runs leaves the window with the hub's refusal.
    const bool cardRuns = WaitFor([&cardRan] { return cardRan.took.load(); }, RoadPatienceMs);
    if (cardRuns && g_virtualMachine.State() >= 2) {
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(boxes.Texts().contains("System is running, please stop process first"));
    }
    const bool reported = WaitFor([this] { return Consoled("squares.tbf: Actual Time:"); }, RoadPatienceMs);
    EXPECT_TRUE(reported) << window->findChild<QTextEdit *>("ConsoleEdit")->toPlainText().toStdString();
    EXPECT_TRUE(cardRuns) << "the card never ran";
    EXPECT_TRUE(WaitFor([] { return g_virtualMachine.State() <= 1; }, RoadPatienceMs));
    // The Laser lamp follows the card: no emission once the cut has ended.
    EXPECT_FALSE(g_virtualMachine.IsLaserOn()) << "PWM duty " << g_virtualMachine.GetCardStatusValue(1, 5);
}

// Right after the open dialog has closed, no window may be active yet (a
// window manager gives the activation back a moment later, and without one
// nobody does): the Start clicked then still starts the cut.
TEST_F(WindowRoad, TheFirstStartRightAfterAnOpenStartsBeforeTheWindowIsActiveAgain)
{
    const QString path = SavedPart(2);
    OpenFromTheRibbon(path);
    ASSERT_EQ(OpenDocumentPath(), path);
    QApplication::setActiveWindow(nullptr);
    QTest::mouseClick(hub->Button("StartBtn"), Qt::LeftButton);
    ASSERT_TRUE(hub->Planner()) << "the click was lost: " << boxes.Texts().join(" / ").toStdString() << " "
                                << window->findChild<QTextEdit *>("ConsoleEdit")->toPlainText().toStdString();
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_TRUE(WaitFor([this] { return Consoled("squares.tbf: Actual Time:"); }, RoadPatienceMs))
        << window->findChild<QTextEdit *>("ConsoleEdit")->toPlainText().toStdString();
    EXPECT_TRUE(WaitFor([] { return g_virtualMachine.State() <= 1; }, RoadPatienceMs));
}

// Virtual mode moves like a machine: All Go Origin homes the simulated
// card's axes, so that Start asks no homing question, and a held X+ moves
// at the jog's speed until it is released, inside the axis's travel.
TEST_F(WindowRoad, AfterAllGoOriginAHeldJogStopsWhereReleasedAndStartAsksNoHomingQuestion)
{
    const QString path = SavedPart(4);

    // The ribbon's Go Origin menu, "All Go Origin".
    QAction *allGoOrigin = hub->Action("AllGoOriginBtn");
    ASSERT_TRUE(allGoOrigin);
    allGoOrigin->trigger();
    ASSERT_TRUE(WaitFor([] { return (g_virtualMachine.GetCardStatusValue(0, 3) & 0x3) == 0x3; }, RoadPatienceMs))
        << "the homing sets the homed bits of X and Y";
    ASSERT_TRUE(WaitFor([] { return g_virtualMachine.State() <= 1; }, RoadPatienceMs));

    const double travel = JogRoadTravel;
    const double before = g_virtualMachine.GetAxisCoord(true)[0];
    auto *xPlus = qobject_cast<CAxisMotionBtn *>(hub->Button("XPlusBtn"));
    ASSERT_TRUE(xPlus);
    // The status tick enables the jog once the machine is idle again.
    ASSERT_TRUE(WaitFor([xPlus] { return xPlus->isEnabled(); }, RoadPatienceMs));
    const bool xMoved = HoldUntilTheAxisMoves(*xPlus, [before] { return g_virtualMachine.GetAxisCoord(true)[0] > before; });
    QTest::mouseRelease(xPlus, Qt::LeftButton);
    ASSERT_TRUE(xMoved) << "the held key moved X";
    // X moved, so the card ran the jog: it stands still again once the stop
    // that followed the release was taken.
    ASSERT_TRUE(WaitFor([] { return g_virtualMachine.Card()->GetRunState(true) == 0; }, RoadPatienceMs));
    const double after = g_virtualMachine.GetAxisCoord(true)[0];
    EXPECT_GT(after, before) << "the held key moved X: "
                             << window->findChild<QTextEdit *>("ConsoleEdit")->toPlainText().toStdString();
    EXPECT_GE(after, 0.0);
    EXPECT_LT(after, travel) << "released, X stops short of the jog's target";

    OpenFromTheRibbon(path);
    QApplication::setActiveWindow(window.get());
    QTest::mouseClick(hub->Button("StartBtn"), Qt::LeftButton);
    for (const QString &box : boxes.Texts())
        EXPECT_FALSE(box.contains("has not go origin")) << box.toStdString();
    QTest::mouseClick(hub->Button("StopBtn"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([] { return g_virtualMachine.State() <= 1; }, RoadPatienceMs));
}

// A "Before Start Process" of "Open DO 5, Delay 200, Close DO 5" composed and
// saved in the PLC configuration dialog the hub opens, with "Enable Plc" on:
// the cut started from the window switches output 5 of the simulated card
// on and then off before it cuts.
TEST_F(WindowRoad, ABeforeStartProgramSavedInThePLCDialogSwitchesItsOutputWhenACutStarts)
{
    constexpr int Port = 5;
    CSysPara &sys = *GetSysPara();
    const int accessLevel = UserAccessLevel;
    const bool enabledBefore = sys.m_enableCustomPLC;
    const CPLCSequence programBefore = sys.m_plcSequences[CVirtualMachine::PLCPointBeforeStart];
    // The road's values again for the next case.
    const auto restore = qScopeGuard([&] {
        UserAccessLevel = accessLevel;
        sys.m_enableCustomPLC = enabledBefore;
        sys.m_plcSequences[CVirtualMachine::PLCPointBeforeStart] = programBefore;
    });
    UserAccessLevel = 3;
    sys.m_enableCustomPLC = false;
    const QString path = SavedPart(2);

    int opened = 0;
    const QMetaObject::Connection answer = QObject::connect(
        &hub->Dialogs(), &CHubDialogs::DialogStarted, window.get(), [&](QDialog *p_dialog) {
            ++opened;
            QPointer<QDialog> dialog(p_dialog);
            QTimer::singleShot(0, p_dialog, [dialog] {
                if (!dialog)
                    return;
                const auto close = qScopeGuard([dialog] {
                    if (dialog && dialog->isVisible())
                        dialog->reject();
                });
                ASSERT_EQ(dialog->findChild<QListWidget *>()->currentRow(),
                          CVirtualMachine::PLCPointBeforeStart);
                ToolButton(*dialog, "Enable Plc")->click();
                ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After",
                                              {"DO", "Open DO", QString::number(Port)}));
                ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Logic", "Delay"}));
                auto *table = dialog->findChild<QTableWidget *>("RegTable");
                qobject_cast<CellFrame *>(table->cellWidget(1, 2))->SetValueText("200");
                ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After",
                                              {"DO", "Close DO", QString::number(Port)}));
                QTest::mouseClick(ToolButton(*dialog, "Save"), Qt::LeftButton);
                QTest::mouseClick(ButtonNamed(*dialog, "Cancel"), Qt::LeftButton);
            });
        });
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "PLCConfig"));
    QObject::disconnect(answer);
    ASSERT_EQ(opened, 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(" / ").toStdString();
    ASSERT_TRUE(sys.m_enableCustomPLC);
    ASSERT_EQ(sys.m_plcSequences[CVirtualMachine::PLCPointBeforeStart].steps.size(), 3);

    OpenFromTheRibbon(path);
    auto *card = dynamic_cast<CSimMCDevice *>(g_virtualMachine.Card());
    ASSERT_TRUE(card) << "virtual mode runs the simulated card";
    ASSERT_FALSE(card->GetDO(Port));
    CardTookItems cardRan;
    card->SetObserver(&cardRan);
    const auto forget = qScopeGuard([card] { card->SetObserver(nullptr); });
    QApplication::setActiveWindow(window.get());
    QTest::mouseClick(hub->Button("StartBtn"), Qt::LeftButton);
    ASSERT_TRUE(hub->Planner()) << "the start was refused: " << boxes.Texts().join(" / ").toStdString();
    // The kernel thread runs the start's steps on its own: the output is
    // watched without this thread's events, whose repaints could outlast the
    // program's 200 ms, until the card cuts.
    std::vector<bool> changes;
    bool last = false;
    PollFor(
        [&] {
            const bool on = card->GetDO(Port);
            if (on != last)
                changes.push_back(last = on);
            return changes.size() >= 2 || cardRan.took.load();
        },
        RoadPatienceMs);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}))
        << window->findChild<QTextEdit *>("ConsoleEdit")->toPlainText().toStdString();
    EXPECT_FALSE(cardRan.took.load()) << "the card cut before the program had run";
    EXPECT_TRUE(WaitFor([this] { return Consoled("squares.tbf: Actual Time:"); }, RoadPatienceMs))
        << window->findChild<QTextEdit *>("ConsoleEdit")->toPlainText().toStdString();
    EXPECT_TRUE(WaitFor([] { return g_virtualMachine.State() <= 1; }, RoadPatienceMs));
    EXPECT_FALSE(card->GetDO(Port));
}

// The manual panel's laser, gas and dock-point buttons in virtual mode with
// the catalogue's devices: no laser connected, no gas output, the dock point
// at the origin.  Each click says on the console what it did or why it did
// nothing.
TEST_F(WindowRoad, TheLaserGasAndDockPointClicksSayWhatTheyDid)
{
    struct Click
    {
        const char *button;
        const char *line;
    };
    const Click clicks[] = {
        {"LaserBtn", "The laser is disabled in the machine parameters (Laser Connect Type), no laser was switched on"},
        {"GasBtn", "has no output port in the machine parameters, no gas was opened"},
        {"DockPtBtn", "Return to the dock point X: "},
    };
    for (const Click &click : clicks) {
        SCOPED_TRACE(click.button);
        QAbstractButton *button = hub->Button(click.button);
        ASSERT_TRUE(button);
        ASSERT_TRUE(WaitFor([button] { return button->isEnabled(); }, RoadPatienceMs));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return Consoled(click.line); }, RoadPatienceMs))
            << window->findChild<QTextEdit *>("ConsoleEdit")->toPlainText().toStdString();
        // The lamp shows the laser as the status refresh reads it.
        EXPECT_TRUE(WaitFor([this] { return !hub->Button("LaserBtn")->isChecked(); }, RoadPatienceMs));
    }
    EXPECT_TRUE(WaitFor([] { return g_virtualMachine.State() <= 1; }, RoadPatienceMs));
}
