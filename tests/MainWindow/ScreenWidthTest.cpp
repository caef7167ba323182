// The layout by desktop width, on real screens of each width: this
// executable's disabled case runs again in a child process on a private X
// server whose one screen is that wide, and checks there what the window,
// the ribbon and the layer bar chose; on screens 1080, 1600 and 1920 pixels
// wide it compares the whole window with both style sheets against their
// references, and on screens 1600 and 1920 pixels wide the window after
// Open, the nest panel and the manual panel.

#include "WindowFixture.h"
#include "WaitForExposed.h"

#include "PrivateScreen.h"
#include "ManualPanelChecks.h"
#include "SquareRowDocument.h"
#include "ScreenshotCheck.h"
#include "window/CFuncFrame.h"
#include "window/CLayerFrame.h"
#include "widgets/UiHelpers.h"
#include "import/TubeBuilder.h"
#include "nc/OpenDocumentPath.h"
#include "nest/TubeNestEngine.h"
#include "view/GraphService.h"
#include "view/NestFrame.h"

#include <QDesktopWidget>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

// What the layout at one width must be.
struct WidthLayout
{
    bool layerBarInView;   // vertical, right of the 3D view; else horizontal in the bottom dock
    bool axisDock;         // the axis positions in a dock of their own
    bool statusAxisLabels; // the axis positions in the status tool bar
    bool compactSeek;      // the seek commands in one menu; else separate buttons with Vision Calib
    bool compactCraft;     // "Adv Craft" menu; else separate buttons and menus
    bool chuckButtons;
};

WidthLayout LayoutAt(int p_width)
{
    return {p_width <= 1080, p_width <= 1600, p_width > 1080, p_width <= 1080, p_width < 1600, p_width >= 1600};
}

class OnScreen : public WindowTest
{
protected:
    void SetUp() override
    {
        width = qEnvironmentVariableIntValue(ScreenWidthVariable);
        ASSERT_GT(width, 0) << "run only on a screen of its own, by the cases below";
        ASSERT_EQ(DesktopWidth(), width);
        GetSysParaExt()->m_enableSeekWeldSeam = false;
        GetHardPara()->m_machineType = MachineOneChuck;
    }

    QStringList LabelTexts(const char *p_toolBar) const
    {
        QStringList texts;
        auto *bar = window->findChild<QToolBar *>(p_toolBar);
        if (!bar)
            return texts;
        for (QAction *action : bar->actions())
            if (auto *label = qobject_cast<QLabel *>(bar->widgetForAction(action)))
                texts << label->text().section(':', 0, 0);
        return texts;
    }

    int width = 0;
};

void CheckLayerBar(VorlanMainWindow &p_window, bool p_inView)
{
    auto *layers = p_window.findChild<CLayerFrame *>();
    ASSERT_TRUE(layers);
    auto *bar = layers->findChild<QToolBar *>();
    auto *settings = layers->findChild<QToolButton *>("LayerSetBtn");
    ASSERT_TRUE(bar && settings);
    const bool inDock = qobject_cast<QDockWidget *>(layers->parentWidget()) != nullptr;
    EXPECT_EQ(inDock, !p_inView);
    if (inDock) {
        EXPECT_EQ(p_window.dockWidgetArea(static_cast<QDockWidget *>(layers->parentWidget())), Qt::BottomDockWidgetArea);
    }
    EXPECT_EQ(bar->orientation(), p_inView ? Qt::Vertical : Qt::Horizontal);
    if (p_inView) {
        EXPECT_EQ(bar->maximumWidth(), 40);
        EXPECT_EQ(settings->width(), 32);
    } else {
        EXPECT_EQ(bar->maximumHeight(), 40);
        EXPECT_EQ(settings->width(), 120);
    }
}

} // namespace

TEST_F(OnScreen, DISABLED_LayoutFollowsTheDesktopWidth)
{
    const WidthLayout expected = LayoutAt(width);
    BuildWindow();
    window->setGeometry(QApplication::desktop()->geometry());
    window->show();
    ASSERT_TRUE(WaitForExposed(window.get()));
    EXPECT_EQ(window->ScreenWidth(), width);
    CheckLayerBar(*window, expected.layerBarInView);
    auto *manual = window->findChild<CManuFrame *>();
    ASSERT_TRUE(manual);
    ExpectTheManualPanelReads(*manual);

    const QStringList axes{"X", "Y", "B1", "B2", "HVT", "ECH"};
    EXPECT_EQ(LabelTexts("AxisPosToolBar"), expected.axisDock ? QStringList{"Current Pos"} + axes : QStringList());
    EXPECT_EQ(LabelTexts("StatusToolBar"), expected.statusAxisLabels ? QStringList{"Fifo"} + axes : QStringList{"Fifo"});

    QAbstractButton *seekMenu = hub->Button("SeekMenuBtn");
    EXPECT_EQ(seekMenu != nullptr, expected.compactSeek);
    EXPECT_EQ(hub->Button("VisionCalibBtn") != nullptr, !expected.compactSeek);
    if (seekMenu) {
        auto *menuButton = qobject_cast<QToolButton *>(seekMenu);
        EXPECT_EQ(menuButton->menu()->actions().size(), 6);
    }

    EXPECT_EQ(MenuAction("In/Out") != nullptr, expected.compactCraft);
    const bool inAdvCraftMenu = hub->Button("ReverseInOutBtn") == nullptr;
    EXPECT_EQ(inAdvCraftMenu, expected.compactCraft);
    if (expected.compactCraft) {
        QMenu *menu = nullptr;
        for (QToolButton *button : window->findChildren<QToolButton *>())
            if (button->text() == "Adv Craft")
                menu = button->menu();
        ASSERT_TRUE(menu);
        int entries = 0;
        int separators = 0;
        for (QAction *action : menu->actions())
            action->isSeparator() ? ++separators : ++entries;
        EXPECT_EQ(entries, 16);
        EXPECT_EQ(separators, 9);
        EXPECT_TRUE(menu->actions().last()->isSeparator());
    }

    // The chuck pairs by machine type.
    for (int type = MachineOneChuck; type <= MachineThreeChuckMiddleChuckMove; ++type) {
        SCOPED_TRACE(type);
        GetHardPara()->m_machineType = type;
        CTQMainService pageHub(machine);
        CFuncFrame ribbon(&pageHub);
        const bool middle = type == 1 || type == 2 || type == 6;
        const bool tail = type == 2 || type == 6;
        EXPECT_EQ(pageHub.Button("MainChuckClampBtn") != nullptr, expected.chuckButtons);
        EXPECT_EQ(pageHub.Button("MainChuckLooseBtn") != nullptr, expected.chuckButtons);
        EXPECT_EQ(pageHub.Button("MidChuckClampBtn") != nullptr, expected.chuckButtons && middle);
        EXPECT_EQ(pageHub.Button("MidChuckLooseBtn") != nullptr, expected.chuckButtons && middle);
        EXPECT_EQ(pageHub.Button("TailChuckClampBtn") != nullptr, expected.chuckButtons && tail);
        EXPECT_EQ(pageHub.Button("TailChuckLooseBtn") != nullptr, expected.chuckButtons && tail);
        auto *goOrigin = qobject_cast<QToolButton *>(pageHub.Button("GoOriginBtn"));
        ASSERT_TRUE(goOrigin);
        EXPECT_EQ(goOrigin->menu()->actions().size(), type == MachineOneChuckSixAxes ? 9 : 7);
    }

    // The six-axes machine shows Y2, U and V among the axis positions.
    GetHardPara()->m_machineType = MachineOneChuckSixAxes;
    BuildWindow();
    const QStringList sixAxes{"X", "Y", "Y2", "B1", "B2", "HVT", "ECH", "U", "V"};
    EXPECT_EQ(LabelTexts(expected.axisDock ? "AxisPosToolBar" : "StatusToolBar"),
              (expected.axisDock ? QStringList{"Current Pos"} : QStringList{"Fifo"}) + sixAxes);

    // Weld seam seeking adds its command to either seek layout.
    GetSysParaExt()->m_enableSeekWeldSeam = true;
    CTQMainService seamHub(machine);
    CFuncFrame seamRibbon(&seamHub);
    ASSERT_TRUE(seamHub.Button("SeekWeldSeamBtn") || seamHub.Action("SeekWeldSeamBtn"));
    if (expected.compactSeek) {
        EXPECT_EQ(qobject_cast<QToolButton *>(seamHub.Button("SeekMenuBtn"))->menu()->actions().size(), 7);
    }
}

TEST_F(OnScreen, DISABLED_WindowMatchesItsReferences)
{
    for (const char *sheet : {"White", "Black"}) {
        SCOPED_TRACE(sheet);
        PinnedScreenshotLook look;
        QFile file(QString(PELMORA_SOURCE_DIR) + "/Resources/QSS/Vorlan-" + sheet + ".qss");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
        BuildWindow();
        window->setGeometry(QApplication::desktop()->geometry());
        window->show();
        ASSERT_TRUE(WaitForExposed(window.get()));
        QCoreApplication::processEvents();
        auto *manual = window->findChild<CManuFrame *>();
        ASSERT_TRUE(manual);
        ExpectTheManualPanelReads(*manual);
        EXPECT_TRUE(MatchesReferenceScreenshot(*window, QString("MainWindow%1%2").arg(width).arg(sheet)));
        window.reset();
        qApp->setStyleSheet(QString());
    }
}

// A rectangular tube part of that length for the nest panel.
static std::shared_ptr<CTubeDocument> NestPart(double p_length)
{
    TubeBuilder builder(p_length, 0.0, 0.0);
    EXPECT_TRUE(builder.BuildRectTube(40, 40, 4, 2));
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    return document;
}

// The operator's road in pictures, in the white look: the window after a
// part was opened, the nest panel with four parts and a result, and the
// manual panel.
TEST_F(OnScreen, DISABLED_OpenedPartAndPanelsMatchTheirReferences)
{
    PinnedScreenshotLook look;
    QFile file(QString(PELMORA_SOURCE_DIR) + "/Resources/QSS/Vorlan-White.qss");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    const auto plainLook = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    BuildWindow();
    window->setGeometry(QApplication::desktop()->geometry());
    window->show();
    ASSERT_TRUE(WaitForExposed(window.get()));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    hub->GetGraphService()->SetDocument(MakeSquareRow(4, 300.0, SquareRowPitch).document);
    const QString part = folder.filePath("squares.tbf");
    ASSERT_EQ(hub->SaveToFile(part, "Tube Graph files (*.tbf)"), CTQMainService::SaveOutcome::Written);
    hub->GetGraphService()->SetDocument(MakePlanDocument(100.0));
    SetOpenDocumentPath(QString());
    hub->OpenFileWithProgress(part);
    ASSERT_EQ(OpenDocumentPath(), part);
    QCoreApplication::processEvents();
    EXPECT_TRUE(MatchesReferenceScreenshot(*window, QString("MainWindowOpened%1").arg(width)));

    auto *manual = window->findChild<CManuFrame *>();
    ASSERT_TRUE(manual);
    EXPECT_TRUE(MatchesReferenceScreenshot(*manual, QString("ManualPanel%1").arg(width)));

    window->NestDock()->show();
    auto *nest = window->findChild<NestFrame *>();
    ASSERT_TRUE(nest);
    TubeNestEngine &engine = hub->NestEngine();
    for (double length : {300.0, 450.0, 600.0, 750.0})
        engine.AddDocument(NestPart(length), 1);
    nest->RefreshParts();
    engine.Nest(engine.entities, 1, 6000, 5);
    nest->RefreshResults();
    ASSERT_FALSE(engine.results.empty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(MatchesReferenceScreenshot(*nest, QString("NestPanel%1").arg(width)));
}

TEST(ScreenWidth, AnOpenedPartAndThePanelsMatchTheirReferences)
{
    for (int width : {1600, 1920})
        EXPECT_TRUE(RunOnScreen(width, "OnScreen.DISABLED_OpenedPartAndPanelsMatchTheirReferences"));
}

TEST(ScreenWidth, TheLayoutFollowsTheDesktopWidthAtEachThreshold)
{
    for (int width : {1080, 1081, 1599, 1600, 1601, 1920})
        EXPECT_TRUE(RunOnScreen(width, "OnScreen.DISABLED_LayoutFollowsTheDesktopWidth"));
}

TEST(ScreenWidth, TheWindowMatchesItsReferencesWithBothStyleSheets)
{
    for (int width : {1080, 1600, 1920})
        EXPECT_TRUE(RunOnScreen(width, "OnScreen.DISABLED_WindowMatchesItsReferences"));
}
