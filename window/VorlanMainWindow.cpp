/*
 * Builds the frameless main window around the command hub: title bar, docks, status bar, 3D view
 * and floating view buttons. Static tables list the controls, and the Build methods turn each row
 * into a widget that is registered with the hub and, for a button, connected to a command by name.
 * A click therefore goes from the widget through HubCommand to the hub, which also gets the
 * frames, the console and the view handed over. The desktop width, read once before the Build
 * methods run, decides where the layer frame and the axis labels go. Closing the window is put to
 * the hub first.
 */
#include "VorlanMainWindow.h"

#include "CFuncFrame.h"
#include "CLayerFrame.h"
#include "CManuFrame.h"
#include "CWarningFrame.h"
#include "HubCommand.h"
#include "MainWindowHelpers.h"
#include "RibbonItems.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "service/CTQMainService.h"
#include "view/Graph3DWidget.h"
#include "view/NestFrame.h"
#include "widgets/UiHelpers.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <V3d_View.hxx>

namespace {

// Up to and including this width the layer frame stands beside the 3D view and the status bar
// carries no axis labels; from 1081 on the frame has a bottom dock and the labels are in the
// status bar.
constexpr int NarrowDesktopMaxWidth = 1080;
// Up to and including this width the right column gets a dock with the axis labels. A desktop 1024
// wide has them only there, one 1920 wide only in the status bar, and one 1280 wide passes both
// tests.
constexpr int AxisDockMaxWidth = 1600;
constexpr int ManualPanelHeight = 540;
constexpr int ConsoleMinimumHeight = 65;
constexpr int StatusBarHeight = 28;

// A tab's text doubles as its tool tip. The command is a plain string that is looked up on the
// click, so a misspelled name still compiles and shows only when the tab is used.
struct TitleTab
{
    const char *text;
    const char *registryName;
    const char *command;
};

// QT_TRANSLATE_NOOP only marks the text for the translation files; tr() translates it when the
// button is made. Its context must stay the class name, or tr() finds no entry. The first row is
// the tab that starts checked.
const TitleTab TitleTabs[] = {
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "START"), "StartTabBtn", "StartFunc"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "DRAW"), "DrawTabBtn", "DrawFunc"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "CRAFT"), "CraftTabBtn", "CraftFunc"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "ADV"), "AdvTabBtn", "AdvFunc"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "DYNAMICS"), "DynamicsTabBtn", "DynamicsFunc"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "NEST"), "NestTabBtn", "NestFunc"},
};

// Title-bar buttons at the right: text (also the tool tip), normal and
// disabled pictures (none: one picture), registry name and command.
struct TitleButton
{
    const char *text;
    const char *image;
    // Null selects the one-picture maker in BuildTitleToolBar.
    const char *disabledImage;
    const char *registryName;
    const char *command;
};

// The order here is the order on the bar, from left to right. The last two rows have no text and
// so no tool tip either.
const TitleButton TitleButtons[] = {
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Undo"), "Undo.png", "Undo_Disabled.png", "UndoBtn",
     "Undo"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Redo"), "Redo.png", "Redo_Disabled.png", "RedoBtn",
     "Redo"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Options"), "Options.png", nullptr, "OptionsBtn",
     "Options"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "About"), "About.png", nullptr, "AboutBtn", "About"},
    {"", "MinWnd.png", nullptr, "MinWndBtn", "MinWnd"},
    {"", "ExitSys.png", nullptr, "ExitSysBtn", "ExitSys"},
};

struct StatusButton
{
    const char *text;
    // An empty string here means no tool tip; it must not be null, as its first character is read.
    const char *toolTip;
    const char *registryName;
    const char *command;
};

// TogglePartList is among the plain members listed in HubCommand.cpp, which are reached by member
// pointer when the hub's meta-object has no such method.
const StatusButton DeviceButtons[] = {
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "PartList"),
     QT_TRANSLATE_NOOP("VorlanMainWindow", "PartList"), "PartBtn", "TogglePartList"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "PRX"), QT_TRANSLATE_NOOP("VorlanMainWindow", "PRX"),
     "PRXBtn", "PRXStatus"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "HVT"), QT_TRANSLATE_NOOP("VorlanMainWindow", "HVT"),
     "HVTBtn", "HVTStatus"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "ECH"), QT_TRANSLATE_NOOP("VorlanMainWindow", "ECH"),
     "ECHBtn", "ECHStatus"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Chuck Holder"),
     QT_TRANSLATE_NOOP("VorlanMainWindow", "Chuck Holder"), "ChuckHolderBtn", "ChuckHolderTest"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "EXT"),
     QT_TRANSLATE_NOOP("VorlanMainWindow", "Ext Card"), "ExtendCardBtn", "EXTStatus"},
};

const StatusButton CounterButtons[] = {
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Process Number:  0"), "", "ProcessRecordBtn",
     "ProcessRecord"},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Circular Process Number:  0"), "",
     "CircularProcessRecordBtn", "CircularProcessRecord"},
};

struct AxisLabel
{
    const char *text;
    const char *registryName;
    // True leaves the label out on every machine type but MachineOneChuckSixAxes.
    bool sixAxesOnly;
};

// Three of the nine rows are for six axes only, so other machines show six labels. The texts are
// what the labels start with.
const AxisLabel AxisLabels[] = {
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "X: 9999.999"), "XPosLabel", false},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Y: 9999.999"), "YPosLabel", false},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Y2: 9999.999"), "Y2PosLabel", true},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "B1: 9999.999"), "B1PosLabel", false},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "B2: 9999.999"), "B2PosLabel", false},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "HVT: 999.999"), "HVTPosLabel", false},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "ECH: 99.9"), "ECHPosLabel", false},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "U: 9999.999"), "UPosLabel", true},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "V: 9999.999"), "VPosLabel", true},
};

// The floating view buttons: text (also the tool tip), picture, checkable,
// registry name, command, and the extra gap below the button.
struct ViewButton
{
    const char *text;
    const char *image;
    bool checkable;
    const char *registryName;
    const char *command;
    // Added to the button's side to find the next one's top: 3 within a group, 13 after the last
    // button of a group.
    int gapBelow;
};

// The gaps split the column into groups of three, six and four buttons. Only the first three are
// checkable, and no button group joins them here, so their checked states are not made exclusive
// by this window.
const ViewButton FloatingViewButtons[] = {
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Process View"), "ProcessView.png", true,
     "ProcessViewBtn", "ProcessViewMode", 3},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "3D View"), "3DView.png", true, "3DViewBtn",
     "P3DViewMode", 3},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Contour View"), "ContourView.png", true,
     "ContourViewBtn", "WireViewMode", 13},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Top View"), "TopView.png", false, "TopViewBtn",
     "TopView", 3},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Bottom View"), "BottomView.png", false, "BottomViewBtn",
     "BottomView", 3},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Front View"), "FrontView.png", false, "FrontViewBtn",
     "FrontView", 3},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Back View"), "BackView.png", false, "BackViewBtn",
     "BackView", 3},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Left View"), "LeftView.png", false, "LeftViewBtn",
     "LeftView", 3},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "Right View"), "RightView.png", false, "RightViewBtn",
     "RightView", 13},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "SouthWest View"), "SouthWestView.png", false,
     "SouthWestViewBtn", "SouthWestView", 3},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "NorthEast View"), "NorthEastView.png", false,
     "NorthEastViewBtn", "NorthEastView", 3},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "SouthEast View"), "SouthEastView.png", false,
     "SouthEastViewBtn", "SouthEastView", 3},
    {QT_TRANSLATE_NOOP("VorlanMainWindow", "NorthWest View"), "NorthWestView.png", false,
     "NorthWestViewBtn", "NorthWestView", 3},
};

constexpr int ViewButtonX = 5;
constexpr int FirstViewButtonY = 190;
constexpr int ViewButtonSide = 32;

QString Image(const char *p_file)
{
    return QString("Resources/Images/") + p_file;
}

// The bar's marker "»" of the items it has no room for unfolds the bar over
// the view, a row more for each row of items left out, until the pointer
// leaves it.  The toolkit does the unfolding; the bar's one-row height is
// lifted while it lasts, as it would hold the bar to that row and the
// marker's click would show nothing.
void UnfoldOnTheMarker(QToolBar &p_bar)
{
    // The marker is found by the object name Qt itself gives it. If no such child exists, the bar
    // simply keeps its one row.
    auto *marker = p_bar.findChild<QToolButton *>("qt_toolbar_ext_button", Qt::FindDirectChildrenOnly);
    if (!marker)
        return;
    QObject::connect(marker, &QToolButton::toggled, &p_bar, [&p_bar](bool p_unfolded) {
        // setFixedHeight() set both limits, but only the upper one has to move: the bar may grow
        // past 28 while unfolded and is held to 28 again when the marker is switched off.
        p_bar.setMaximumHeight(p_unfolded ? QWIDGETSIZE_MAX : StatusBarHeight);
    });
}

} // namespace

VorlanMainWindow::VorlanMainWindow(CTQMainService *p_service)
    : QMainWindow(nullptr)
    , m_service(p_service)
{
    // The hub gets the window before any Build method registers controls with it.
    m_service->Init(this);
    // Setting window flags hides a window that is already visible, so this belongs here, before
    // the first show.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // QMainWindow's own context menu would let the operator hide the tool bars.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Must come before the Build methods, since three of them choose their layout by this width.
    m_screenWidth = DesktopWidth();
    BuildTitleToolBar();
    BuildMainDocks();
    BuildStatusToolBar();
    BuildViewToolBar();
}

VorlanMainWindow::~VorlanMainWindow() = default;

void VorlanMainWindow::BuildTitleToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName("TitleToolBar");
    bar->setMovable(false);
    bar->setIconSize(QSize(45, 16));
    addToolBar(Qt::TopToolBarArea, bar);

    auto *tabs = new QButtonGroup(this);
    // One tab stays checked at a time, and a click on the checked tab does not clear it.
    tabs->setExclusive(true);
    for (const TitleTab &tab : TitleTabs) {
        QToolButton *button = MakeToolButton("ToolBarBtn", tr(tab.text), tr(tab.text), QIcon(), this, true,
                                             Qt::ToolButtonTextOnly);
        button->setMinimumSize(100, 32);
        // The group is still empty only for the first tab, so that one starts checked, in line
        // with the StartPage that BuildMainDocks shows.
        button->setChecked(tabs->buttons().isEmpty());
        tabs->addButton(button);
        // All tabs share one object name, so the registry name is what tells them apart.
        AddRegisteredToolBarWidget(bar, m_service, tab.registryName, button, tab.command);
    }
    AddToolBarSpacer(bar);
    for (const TitleButton &item : TitleButtons) {
        const QString text = *item.text ? tr(item.text) : QString();
        // Undo and Redo bring a second picture and need an icon with two modes.
        QToolButton *button = item.disabledImage
                                  ? MakeStatusToolButton("StartToolBarBtn", text, text, Image(item.image),
                                                         Image(item.disabledImage), this)
                                  : MakeToolButton("StartToolBarBtn", text, text, ImageIcon(item.image), this, false,
                                                   Qt::ToolButtonIconOnly);
        AddRegisteredToolBarWidget(bar, m_service, item.registryName, button, item.command);
    }
}

void VorlanMainWindow::BuildMainDocks()
{
    // The right column takes both corners and so runs from the title bar to the status bar; the
    // top and bottom docks end at its left edge.
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    auto *warnings = new CWarningFrame(m_service);
    m_service->ConnectWarningFrame(warnings);
    m_warningDock = MakeDock(Qt::TopDockWidgetArea, this, warnings);
    m_warningDock->setFixedHeight(80);
    // There is no alarm to show yet, so the strip takes no room at the start.
    m_warningDock->hide();

    auto *ribbon = new CFuncFrame(m_service);
    ribbon->ShowToolBar(CFuncFrame::StartPage);
    m_service->SetFuncFrame(ribbon);
    QDockWidget *ribbonDock = MakeDock(Qt::TopDockWidgetArea, this, ribbon);
    ribbonDock->setFixedHeight(77);
    // The alarm dock was added first, but splitting the ribbon's place moves it below the ribbon.
    splitDockWidget(ribbonDock, m_warningDock, Qt::Vertical);

    // The opposite test in BuildViewToolBar covers the narrow desktop, so exactly one layer frame
    // is built; change both together.
    if (m_screenWidth > NarrowDesktopMaxWidth)
        MakeDock(Qt::BottomDockWidgetArea, this, new CLayerFrame(m_service));

    auto *manual = new CManuFrame(m_service);
    QScrollArea *manualArea = MakeScrollArea("ManuScrollArea", manual, QSize(200, ManualPanelHeight), this);
    QDockWidget *manualDock = MakeDock(Qt::RightDockWidgetArea, this, manualArea);
    manualDock->setMinimumWidth(310);
    // The panel's area is as wide as its buttons with their margin beside
    // the scroll bar, which widens the dock past its own minimum: the
    // right column is never cut off.
    constexpr int ManualPanelMargin = 10;
    // QRect::right() is the last pixel inside, hence the 1. If the buttons end at pixel 279, the
    // scroll bar is 17 wide and the frame 1, the minimum is 280 + 10 + 17 + 2 = 309. Hidden
    // children do not count in childrenRect().
    manualArea->setMinimumWidth(manual->childrenRect().right() + 1 + ManualPanelMargin +
                                manualArea->verticalScrollBar()->sizeHint().width() + 2 * manualArea->frameWidth());
    manualDock->setMaximumHeight(ManualPanelHeight);

    if (m_screenWidth <= AxisDockMaxWidth) {
        auto *axes = new QToolBar(this);
        axes->setObjectName("AxisPosToolBar");
        axes->setMovable(false);
        axes->setIconSize(QSize(24, 24));
        axes->setMinimumWidth(310);
        axes->setOrientation(Qt::Vertical);
        RegisterLabel(axes, m_service, "CurrentPosLabel", MakeLabel("CurrentBarLabel", tr("Current Pos"), this));
        BuildAxisPosLabels(axes);
        MakeDock(Qt::RightDockWidgetArea, this, axes)->setFixedHeight(160);
    }

    auto *console = new QTextEdit(this);
    console->setObjectName("ConsoleEdit");
    m_service->SetConsoleEdit(console);
    QDockWidget *consoleDock = MakeDock(Qt::RightDockWidgetArea, this, console);
    consoleDock->setMinimumHeight(ConsoleMinimumHeight);
    // The manual panel is as high as its page and the console takes the
    // rest of the column; on a screen too low for that the panel gives way
    // and scrolls, so that the status bar and the console's newest lines
    // stay on the screen.
    resizeDocks({manualDock, consoleDock}, {ManualPanelHeight, ConsoleMinimumHeight}, Qt::Vertical);

    // The nest column is built at once but starts hidden, which leaves the left side to the view.
    auto *nest = new NestFrame(this);
    m_nestDock = MakeDock(Qt::LeftDockWidgetArea, this, nest);
    m_nestDock->setMinimumWidth(310);
    m_nestDock->hide();
    m_service->SetNestFrame(nest);
}

void VorlanMainWindow::BuildStatusToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName("StatusToolBar");
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setFixedHeight(StatusBarHeight);
    // The lambda there changes only the maximum height, so the fixed height set above still gives
    // the lower limit.
    UnfoldOnTheMarker(*bar);
    addToolBar(Qt::BottomToolBarArea, bar);
    auto addButton = [this, bar](const StatusButton &p_item) {
        QToolButton *button = MakeToolButton("StatusBarBtn", tr(p_item.text),
                                             *p_item.toolTip ? tr(p_item.toolTip) : QString(), QIcon(), this, false,
                                             Qt::ToolButtonTextOnly);
        AddRegisteredToolBarWidget(bar, m_service, p_item.registryName, button, p_item.command);
    };
    for (const StatusButton &item : DeviceButtons)
        addButton(item);
    AddToolBarSpacer(bar);
    for (const StatusButton &item : CounterButtons)
        addButton(item);
    RegisterLabel(bar, m_service, "FifoLabel", MakeLabel("StatusBarLabel", tr("Fifo: 0"), this));
    if (m_screenWidth > NarrowDesktopMaxWidth)
        BuildAxisPosLabels(bar);
}

void VorlanMainWindow::BuildAxisPosLabels(QToolBar *p_toolBar)
{
    // The machine type is read while the window is being built, so the parameters must be loaded
    // by then, and a later change does not add or remove labels.
    const bool sixAxes = GetHardPara()->m_machineType == MachineOneChuckSixAxes;
    for (const AxisLabel &label : AxisLabels) {
        if (label.sixAxesOnly && !sixAxes)
            continue;
        RegisterLabel(p_toolBar, m_service, label.registryName, MakeLabel("StatusBarLabel", tr(label.text), this));
    }
}

void VorlanMainWindow::BuildViewToolBar()
{
    m_view3d = new CGraph3DWidget(this);
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    // With stretch 1 against the layer frame's 0, the view takes all spare width.
    layout->addWidget(m_view3d, 1);
    if (m_screenWidth <= NarrowDesktopMaxWidth) {
        layout->addWidget(new CLayerFrame(m_service), 0);
        layout->setSpacing(5);
    }
    central->setLayout(layout);
    setCentralWidget(central);
    // setLayout() has by now made the view a child of the central widget, so the service is
    // created on a view that is already in its final place.
    m_service->CreateGraphService(m_view3d);

    // Tops run 190, 225, 260, then 305 after the wider gap; the last of the thirteen is at 630 and
    // ends at 662.
    int y = FirstViewButtonY;
    for (const ViewButton &item : FloatingViewButtons) {
        // The buttons are children of the window, not of a layout, so they keep their place when
        // it is resized. Made after the central widget, they lie above it.
        QToolButton *button = MakePlacedToolButton(
            "ViewToolBtn", tr(item.text), tr(item.text), ImageIcon(item.image), QSize(24, 24), this,
            QRect(ViewButtonX, y, ViewButtonSide, ViewButtonSide), item.checkable);
        // There is no bar action to register here, unlike in AddRegisteredToolBarWidget.
        m_service->RegisterButton(item.registryName, button, nullptr);
        ConnectHubCommand(button, m_service, item.command);
        m_viewButtons.append(button);
        y += ViewButtonSide + item.gapBelow;
    }
    // The list is complete at this point. The pointer is to a member, so it is valid only as long
    // as this window exists.
    m_service->SetViewButtons(&m_viewButtons);
}

void VorlanMainWindow::closeEvent(QCloseEvent *p_event)
{
    // A refusal ignores the event, which keeps the window open, and returns before closeSys(), so
    // nothing is shut down unless the exit was confirmed.
    if (!m_service->confirmExitSys()) {
        p_event->ignore();
        return;
    }
    m_service->closeSys();
    p_event->accept();
}

void VorlanMainWindow::showEvent(QShowEvent *)
{
    // The view handle can still be null when the window is shown; there is then nothing to mark
    // for a new size.
    if (!m_view3d->View().IsNull())
        m_view3d->MarkResized();
}
