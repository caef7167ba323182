// The road of a cut through the real window, in virtual mode: a ".tbf" part
// opened with the ribbon's Open button and the program's open dialog shows in
// the window's 3D view; the manual panel's Start cuts it on the simulated
// card to the console's actual time, and closing the window meanwhile is
// refused.

#include "DispatchFixture.h"
#include "SquareRowDocument.h"
#include "VirtualRunParameters.h"
#include "UiTestSupport.h"
#include "WaitFor.h"
#include "app/StartupSequence.h"
#include "devices/CSimMCDevice.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "service/CTQMainService.h"
#include "ui/COpenFileDlg.h"
#include "ui/VorlanMainWindow.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "vm/CVirtualMachine.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <atomic>

namespace {

constexpr int RoadPatienceMs = 300000;

// Told by the simulated card, on its consumer's thread, that it took an item.
class CardTookItems : public ISimCardObserver
{
public:
    void ItemConsumed(const CInterpItem &, int, int, const CAxisPulse &) override { took = true; }
    void TickEnded() override {}

    std::atomic<bool> took{false};
};

class WindowRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists("Resources"))
            QFile::link(QString(PELMORA_SOURCE_DIR) + "/Resources", "Resources");
        SetVirtualRunParameters();
        StartVirtualMachine();
        g_virtualMachine.ConnectDevices();
        ASSERT_TRUE(WaitFor([] { return g_virtualMachine.Card() && g_virtualMachine.Card()->IsConnected() == 1; },
                            RoadPatienceMs));
        hub = std::make_unique<CTQMainService>(g_virtualMachine);
        window = std::make_unique<VorlanMainWindow>(hub.get());
        window->resize(1280, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override
    {
        if (hub && hub->Planner())
            hub->Planner()->StopWorkParts();
        window.reset();
        hub.reset();
        StopVirtualMachine();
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

    // The ribbon's Open button, and the file typed into the open dialog as
    // the operator does.
    void OpenFromTheRibbon(const QString &p_path)
    {
        bool typed = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<COpenFileDlg *>(QApplication::activeModalWidget());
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

    // Declared first, gone last: the machine's values outlive its kernel thread.
    DispatchParameters parameters;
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
}
