// The window on screens of 1280 x 800, 1280 x 1024, 1600 x 1000 and
// 1920 x 1080 (a child of this executable on a private X server of each
// size), in every language and both looks, for a machine of one chuck and one
// of six axes: its least height fits the screen, the status bar with its
// device buttons and what else it shows (what it has no room for once its
// marker "»" is clicked), the layer bar and the console's newest line lie on
// the screen, also with the part list open, and where the
// screen has room the right-hand column keeps the manual panel and the axis
// positions at their full heights.

#include "TranslatedOnScreen.h"

#include "Tools/MsgInfo.h"
#include "WaitFor.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

struct FitScreenSize
{
    int width;
    int height;
};

const FitScreenSize FitScreenSizes[] = {{1280, 800}, {1280, 1024}, {1600, 1000}, {1920, 1080}};

// The heights the right-hand column gives its panels where it has room.
constexpr int ManualPanelHeight = 540;
constexpr int AxisPositionsHeight = 160;
// The column has room for both at their full heights on these screens.
constexpr int RoomyScreenHeight = 1000;
// The status bar's one row.
constexpr int StatusBarHeight = 28;
// How long the status bar may take to unfold or fold: far above its
// animation's few frames.
constexpr int UnfoldPatienceMs = 60000;

// Where a widget lies on the screen.
QRect PlaceOnScreen(const QWidget &p_widget)
{
    return QRect(p_widget.mapToGlobal(QPoint(0, 0)), p_widget.size());
}

QDockWidget *DockOf(const QWidget *p_widget)
{
    for (QWidget *parent = p_widget ? p_widget->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        if (auto *dock = qobject_cast<QDockWidget *>(parent))
            return dock;
    return nullptr;
}

} // namespace

class WindowOnScreen : public TranslatedOnScreen
{
protected:
    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Shown whole on the screen, and the widget the screen has at its centre.
    static void ExpectReachable(const QWidget *p_widget, const QString &p_name)
    {
        SCOPED_TRACE(p_name.toStdString());
        ASSERT_TRUE(p_widget);
        EXPECT_TRUE(p_widget->isVisible());
        const QRect place = PlaceOnScreen(*p_widget);
        EXPECT_TRUE(Screen().contains(place)) << "at y " << place.top() << " to " << place.bottom() << " of "
                                              << Screen().height();
        const QWidget *atCentre = QApplication::widgetAt(place.center());
        EXPECT_TRUE(atCentre == p_widget || p_widget->isAncestorOf(atCentre))
            << "covered by " << (atCentre ? atCentre->objectName().toStdString() : "nothing");
    }

    // The status bar on the screen, its device buttons reachable there, and
    // the counters and positions it shows on the screen too.  What it has no
    // room for (at 1280 pixels its last positions, which the axis dock shows
    // as well) a click on its marker "»" shows on the screen, over the view,
    // and a second click folds the bar to its row again.
    void ExpectTheStatusBarOnTheScreen()
    {
        auto *bar = window->findChild<QToolBar *>("StatusToolBar");
        ASSERT_TRUE(bar);
        EXPECT_TRUE(Screen().contains(PlaceOnScreen(*bar)));
        for (const char *button : {"PartBtn", "PRXBtn", "HVTBtn", "ECHBtn", "ChuckHolderBtn", "ExtendCardBtn"})
            ExpectReachable(hub->Button(button), button);
        QList<QWidget *> leftOut;
        for (QAction *action : bar->actions()) {
            QWidget *item = bar->widgetForAction(action);
            if (item && action->isVisible() && !item->isVisible())
                leftOut << item;
        }
        ExpectTheItemsReachable(*bar);
        if (leftOut.isEmpty())
            return;
        auto *marker = bar->findChild<QToolButton *>("qt_toolbar_ext_button", Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(marker && marker->isVisible()) << leftOut.size() << " items left out without the marker";
        QTest::mouseClick(marker, Qt::LeftButton);
        EXPECT_TRUE(WaitFor(
            [&] {
                return std::all_of(leftOut.cbegin(), leftOut.cend(), [](const QWidget *p_item) {
                    return p_item->isVisible() && Screen().contains(PlaceOnScreen(*p_item));
                });
            },
            UnfoldPatienceMs))
            << "the marker's click left items of the bar unseen";
        // Its last frame laid out.
        QCoreApplication::processEvents();
        ExpectTheItemsReachable(*bar);
        QTest::mouseClick(marker, Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return bar->height() == StatusBarHeight; }, UnfoldPatienceMs));
    }

    // Every item the bar shows lies whole on the screen and is the widget
    // there.
    static void ExpectTheItemsReachable(const QToolBar &p_bar)
    {
        for (QAction *action : p_bar.actions()) {
            QWidget *item = p_bar.widgetForAction(action);
            if (!item || !item->isVisible())
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(item))
                ExpectReachable(button, button->text());
            else if (auto *label = qobject_cast<QLabel *>(item))
                ExpectReachable(label, label->text());
        }
    }

    // A full console's newest line, as the hub writes it, reads in its view
    // on the screen.
    void ExpectTheNewestConsoleLineOnTheScreen()
    {
        auto *console = window->findChild<QTextEdit *>("ConsoleEdit");
        ASSERT_TRUE(console);
        CMsgInfo message;
        message.time = "12:00:00";
        for (int line = 0; line < 30; ++line) {
            message.text = QString("line %1").arg(line);
            hub->OnOutputMsg(message);
        }
        message.text = QCoreApplication::translate("CVirtualMachine", "All Go Origin Done");
        hub->OnOutputMsg(message);
        QCoreApplication::processEvents();
        QTextCursor last(console->document());
        last.movePosition(QTextCursor::End);
        ASSERT_TRUE(last.block().text().endsWith(message.text));
        const QRect lastLine = console->cursorRect(last);
        const QRect view = console->viewport()->rect();
        EXPECT_TRUE(view.contains(lastLine)) << "the newest line at y " << lastLine.top() << " to "
                                             << lastLine.bottom() << " of a view " << view.height() << " high";
        ExpectReachable(console->viewport(), "console");
    }

    // Where the screen has room, the manual panel and the axis positions keep
    // their full heights.
    void ExpectTheRightColumnsFullHeights()
    {
        QDockWidget *manual = DockOf(window->findChild<QScrollArea *>("ManuScrollArea"));
        QDockWidget *axes = DockOf(window->findChild<QToolBar *>("AxisPosToolBar"));
        ASSERT_TRUE(manual);
        EXPECT_EQ(manual->height(), ManualPanelHeight);
        if (width <= 1600) {
            ASSERT_TRUE(axes);
            EXPECT_EQ(axes->height(), AxisPositionsHeight);
        }
    }
};

TEST_F(WindowOnScreen, DISABLED_EveryControlAndTheNewestConsoleLineLieOnTheScreen)
{
    for (int machineType : {MachineOneChuck, MachineOneChuckSixAxes}) {
        SCOPED_TRACE(machineType == MachineOneChuck ? "one chuck" : "six axes");
        GetHardPara()->m_machineType = machineType;
        for (const char *sheet : {"Vorlan-Black.qss", "Vorlan-White.qss"}) {
            SCOPED_TRACE(sheet);
            InEachLanguage(EveryLanguage, sheet, [this](const Language &, const QTranslator &) {
                ASSERT_TRUE(WaitForExposed(window.get()));
                QCoreApplication::processEvents();
                EXPECT_LE(window->minimumSizeHint().height(), Screen().height());
                EXPECT_LE(window->minimumHeight(), Screen().height());
                EXPECT_TRUE(Screen().contains(window->frameGeometry()))
                    << "the window " << window->height() << " high on a screen " << Screen().height() << " high";
                ExpectTheStatusBarOnTheScreen();
                auto *layers = window->findChild<QWidget *>("LayerFrame");
                ExpectReachable(layers, "layer bar");
                ExpectTheNewestConsoleLineOnTheScreen();
                if (Screen().height() >= RoomyScreenHeight)
                    ExpectTheRightColumnsFullHeights();
                // The part list opened beside the view leaves the window on
                // the screen.
                QTest::mouseClick(hub->Button("PartBtn"), Qt::LeftButton);
                QCoreApplication::processEvents();
                EXPECT_TRUE(window->NestDock()->isVisible());
                EXPECT_LE(window->minimumHeight(), Screen().height());
                ExpectTheStatusBarOnTheScreen();
            });
        }
    }
}

TEST(ScreenFit, EveryControlAndTheNewestConsoleLineLieOnScreensFrom1280x800To1920x1080)
{
    for (const FitScreenSize &size : FitScreenSizes)
        EXPECT_TRUE(RunOnScreen(size.width, "WindowOnScreen.DISABLED_EveryControlAndTheNewestConsoleLineLieOnTheScreen",
                                size.height));
}
