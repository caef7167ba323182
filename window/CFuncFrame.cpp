/*
 * Builds the ribbon, a stack of tool bars of which ShowToolBar leaves one visible. Constant tables
 * describe buttons, menu entries and separators, and addEntries turns their rows into widgets and
 * actions, handing each to the registering helpers with the service, a name and a command.
 * m_currentMenu carries the menu being filled from row to row and from one table to the next, so
 * the order of rows and of addEntries calls decides where an action lands. Desktop width, machine
 * type and options are read once, during the build. The Open button's menu alone is rebuilt later,
 * when the service signals a new file list.
 */
#include "CFuncFrame.h"

#include "CRibbonOverflow.h"
#include "HubCommand.h"
#include "RibbonEntry.h"
#include "RibbonItems.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "service/CTQMainService.h"
#include "service/RecentFileList.h"
#include "ui/CToolCheckBtn.h"
#include "ui/ToolBarHelpers.h"
#include "widgets/UiHelpers.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using E = RibbonEntry;

// The columns are kind, text, tool tip, picture, registry name, command and minimum width. A null
// tool tip means the text serves as one, and a width of 0 sets no minimum. The two actions go into
// the menu of the "New" button above them.
const RibbonEntry StartFileEntries[] = {
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "New"), nullptr, "New.png", "NewBtn", "New", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "New Component"), nullptr, "New.png", "ToolBarBtn",
     "NewComponent", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "New Rail Component"), nullptr, "New.png",
     "ToolBarBtn", "NewRailComponent", 0},
};

// An InstantMenu row has no command because its click only opens the menu. The rows after it fill
// that menu until the next menu button: three selection actions under "Select", five toggles under
// "View".
const RibbonEntry StartSelectEntries[] = {
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Save"), nullptr, "Save.png", "SaveBtn", "Save", 0},
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::InstantMenu, QT_TRANSLATE_NOOP("CFuncFrame", "Select"), nullptr, "Select.png",
     "SelectGraphBtn", nullptr, 70},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Select All Curve"), nullptr, "Select.png",
     "SelectAllBtn", "SelectAll", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Invert Selection Curve"), nullptr, "Select.png",
     "InvertSelectBtn", "SelectInvert", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Select Unclosed Curve"), nullptr, "Select.png",
     "SelectUnclosedBtn", "SelectUnclosed", 0},
    {E::InstantMenu, QT_TRANSLATE_NOOP("CFuncFrame", "View"), nullptr, "View.png", "ViewBtn",
     nullptr, 70},
    {E::CheckAction, QT_TRANSLATE_NOOP("CFuncFrame", "Show Path Start"), nullptr, nullptr,
     "ShowPathStartBtn", "ShowPathStart", 0},
    {E::CheckAction, QT_TRANSLATE_NOOP("CFuncFrame", "Show Path Direction"), nullptr, nullptr,
     "ShowPathDirBtn", "ShowPathDir", 0},
    {E::CheckAction, QT_TRANSLATE_NOOP("CFuncFrame", "Show Path Index"), nullptr, nullptr,
     "ShowPathIndexBtn", "ShowPathIndex", 0},
    {E::CheckAction, QT_TRANSLATE_NOOP("CFuncFrame", "Show Jump Path"), nullptr, nullptr,
     "ShowJumpPathBtn", "ShowJumpPath", 0},
    {E::CheckAction, QT_TRANSLATE_NOOP("CFuncFrame", "Show Cross Section"), nullptr, nullptr,
     "ShowCrossSectionBtn", "ShowCrossSection", 0},
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

// For narrow desktops everything folds into one menu button. Most rows keep the registry name and
// command they have in WideSeekEntries, so a change to either usually belongs in both tables.
const RibbonEntry CompactSeekEntries[] = {
    {E::InstantMenu, QT_TRANSLATE_NOOP("CFuncFrame", "Seek Center/Adjust Flat"), nullptr,
     "SeekCenter.png", "SeekMenuBtn", nullptr, 100},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Adjust Flat"), nullptr, "Adjust Flat.png",
     "AdjustFlatBtn", "AdjustFlat", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Seek Center"), nullptr, "SeekCenter.png",
     "SeekCenterBtn", "SeekCenterEx", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Single Sided Center"), nullptr, "SeekCenter.png",
     "SingleSidedBtn", "SingleSidedCenter", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Seek Rotate Mech Center"), nullptr,
     "SeekRotateMechCenter.png", "SeekRotateMechCenterBtn", "SeekRotateMechCenter", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Calib Center"), nullptr, "SeekCenter.png",
     "CalibCenterBtn", "CalibCenter", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Seek Head"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Seek Tube Head"), "SeekTubeHead.png", "SeekTubeHeadBtn",
     "SeekTubeHead", 0},
};
// A bare action with no menu button of its own: it joins the seek menu only because it is added
// directly after CompactSeekEntries.
const RibbonEntry CompactWeldSeamEntry[] = {
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Seek Weld Seam"), nullptr, "CoolPt.png",
     "SeekWeldSeamBtn", "SeekWeldSeam", 0},
};

// "Seek Center" is a MenuButton, so a click on its face runs the command and only the arrow opens
// the menu, which holds "Single Sided Center".
const RibbonEntry WideSeekEntries[] = {
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Adjust Flat"), nullptr, "Adjust Flat.png",
     "AdjustFlatBtn", "AdjustFlat", 80},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Seek Center"), nullptr, "SeekCenter.png",
     "SeekCenterBtn", "SeekCenterEx", 80},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Single Sided Center"), nullptr, "SeekCenter.png",
     "ToolBarBtn", "SingleSidedCenter", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Seek Rotate Mech Center"), nullptr,
     "SeekRotateMechCenter.png", "SeekRotateMechCenterBtn", "SeekRotateMechCenter", 80},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Calib Center"), nullptr, "SeekCenter.png",
     "CalibCenterBtn", "CalibCenter", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Vision Calib"), nullptr, "SeekCenter.png",
     "VisionCalibBtn", "VisionCalib", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Seek Head"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Seek Tube Head"), "SeekTubeHead.png", "SeekTubeHeadBtn",
     "SeekTubeHead", 80},
};
const RibbonEntry WideWeldSeamEntry[] = {
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Seek Weld Seam"), nullptr, "CoolPt.png",
     "SeekWeldSeamBtn", "SeekWeldSeam", 80},
};

const RibbonEntry SeparatorEntry[] = {
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

// Opens the "Go Origin" menu, which ExtraAxesOriginEntries and OriginSettingEntries continue. No
// table with a menu button may be added between them, or the later actions would end up in that
// button's menu.
const RibbonEntry GoOriginEntries[] = {
    {E::InstantMenu, QT_TRANSLATE_NOOP("CFuncFrame", "Go Origin"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Go Orgin"), "EdgeSeek.png", "GoOriginBtn", nullptr, 80},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "All Go Origin"), nullptr, "EdgeSeek.png",
     "AllGoOriginBtn", "AllGoOrigin", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "XY Go Orgin"), nullptr, "EdgeSeek.png",
     "XYGoOriginBtn", "XYGoOrigin", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "X Go Orgin"), nullptr, "EdgeSeek.png",
     "XGoOriginBtn", "XGoOrigin", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Y Go Orgin"), nullptr, "EdgeSeek.png",
     "YGoOriginBtn", "YGoOrigin", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "B Go Orgin"), nullptr, "EdgeSeek.png",
     "BGoOriginBtn", "BGoOrigin", 0},
};
const RibbonEntry ExtraAxesOriginEntries[] = {
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Ext U Go Orgin"), nullptr, "EdgeSeek.png",
     "ExtUGoOriginBtn", "UGoOrigin", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Ext V Go Orgin"), nullptr, "EdgeSeek.png",
     "ExtVGoOriginBtn", "VGoOrigin", 0},
};
const RibbonEntry OriginSettingEntries[] = {
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "HVT Go Orgin"), nullptr, "EdgeSeek.png",
     "ZFGoOriginBtn", "HVTGoOrigin", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Go Origin Setting"), nullptr, "EdgeSeek.png",
     "GoOriginSettingBtn", "GoOriginSetting", 0},
};

// Each chuck table brings its own leading separator, so a pair that is left out leaves no stray
// line in the bar.
const RibbonEntry MainChuckEntries[] = {
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Main Chuck Clamp"), nullptr, "MainClamp.png",
     "MainChuckClampBtn", "MainChuckClamp", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Main Chuck Loose"), nullptr, "MainLoose.png",
     "MainChuckLooseBtn", "MainChuckLoose", 0},
};
const RibbonEntry MidChuckEntries[] = {
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Mid Chuck Clamp"), nullptr, "MidClamp.png",
     "MidChuckClampBtn", "MidChuckClamp", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Mid Chuck Loose"), nullptr, "MidLoose.png",
     "MidChuckLooseBtn", "MidChuckLoose", 0},
};
const RibbonEntry TailChuckEntries[] = {
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Tail Chuck Clamp"), nullptr, "TailClamp.png",
     "TailChuckClampBtn", "TailChuckClamp", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Tail Chuck Loose"), nullptr, "TailLoose.png",
     "TailChuckLooseBtn", "TailChuckLoose", 0},
};

// "Cut Down" and "Replace Pt" each own the single action that follows them. A plain button in
// between does not close a menu, so an action added after "Flip" would still go under "Cut Down".
const RibbonEntry DrawEntries[] = {
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Add Contour"), nullptr, "AddContour.png",
     "AddContourBtn", "AddContour", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Add Wrap"), nullptr, "AddWrap.png", "AddWrapBtn",
     "AddWrap", 0},
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Array"), nullptr, "Array.png", "ArrayBtn", "Array",
     0},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Cut Down"), nullptr, "CutDown.png",
     "CutDownBtn", "CutDown", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Fixed Length Cut Down"), nullptr, "CutDown.png",
     "FixedCutDownBtn", "FixedLengthCutDown", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Flip"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Tube Flip"), "Mirror.png", "TubeMirrorBtn", "FlipTube", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Contour Move"), nullptr, "ContourMove.png",
     "ContourMoveBtn", "ContourMove", 0},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Replace Pt"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Replace Circle To Point"), "ReplacePt.png", "ReplacePtBtn",
     "ReplacePt", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Replace Pt"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Clear Replace Point"), "ReplacePt.png", "ClearReplacePtBtn",
     "ClearReplacePt", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Section Info"), nullptr, "SectionInfo.png",
     "SectionInfoBtn", "SectionInfo", 0},
    {E::CheckButton, QT_TRANSLATE_NOOP("CFuncFrame", "Measure"), nullptr, "Measure.png",
     "MeasureBtn", "Measure", 0},
};

// The chuck pairs of each machine type beyond the main chuck.
bool HasMiddleChuck(int p_machineType)
{
    // A MachineTwoChuck thus shows the main and middle pairs, the two three-chuck types show all
    // three, and other types show the main pair only.
    return p_machineType == MachineTwoChuck || p_machineType == MachineThreeChuckCutterMove ||
           p_machineType == MachineThreeChuckMiddleChuckMove;
}

bool HasTailChuck(int p_machineType)
{
    return p_machineType == MachineThreeChuckCutterMove || p_machineType == MachineThreeChuckMiddleChuckMove;
}

// Both limits are inclusive. A desktop 1080 wide is compact and one of 1081 is wide, but the chuck
// buttons wait for 1600; at 1366 the page has the wide seek buttons and no chuck buttons.
constexpr int CompactLayoutMaxWidth = 1080;
constexpr int ChuckButtonsMinWidth = 1600;
// A text under a button's icon wider than this goes onto two lines: about
// the width of the longest English texts, which Russian and Spanish exceed
// by a third.
constexpr int RibbonTextMaxWidth = 110;

} // namespace

// m_screenWidth has to be set before the body runs, since BuildStartToolBar chooses its layout
// from it.
CFuncFrame::CFuncFrame(CTQMainService *p_service)
    : m_service(p_service)
    , m_screenWidth(DesktopWidth())
{
    setObjectName("FuncFrame");
    // The place in this list is the page index that ShowToolBar takes: 0 is the start page, 1 the
    // draw page, 5 the dynamics page.
    m_toolBars = {BuildStartToolBar(), BuildDrawToolBar(), BuildCraftToolBar(),
                  BuildToolBoxToolBar(), BuildNestToolBar(), BuildDynamicsToolBar()};
    auto *layout = new QVBoxLayout;
    // Each bar is hidden explicitly; otherwise all of them would appear together with the frame.
    // No page shows until ShowToolBar is called.
    for (QToolBar *bar : m_toolBars) {
        layout->addWidget(bar, 0);
        bar->hide();
        new CRibbonOverflow(bar);
    }
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    // Every page as high as the highest (a page whose texts run onto two
    // lines), so that the 3-D view below does not move as pages change.
    int height = 0;
    // A pass of its own, because the greatest height is known only after every bar has been
    // measured. Hints of 70, 70 and 84 would make every page at least 84 high.
    for (QToolBar *bar : m_toolBars)
        height = qMax(height, bar->sizeHint().height());
    for (QToolBar *bar : m_toolBars)
        bar->setMinimumHeight(height);
}

// An index outside the pages matches none of them and so hides them all.
void CFuncFrame::ShowToolBar(int p_index)
{
    for (int i = 0; i < PageCount; ++i)
        m_toolBars[size_t(i)]->setVisible(i == p_index);
}

// All pages share one object name, so a single style rule covers them. The icon height is fixed at
// 30 and only the width varies, so makePage(50) gives icons of 50 x 30.
QToolBar *CFuncFrame::makePage(int p_iconWidth)
{
    auto *bar = new QToolBar(this);
    bar->setObjectName("FuncToolBar");
    bar->setMovable(false);
    bar->setIconSize(QSize(p_iconWidth, 30));
    return bar;
}

// Walks the rows in order. A button goes into the bar and, if it has a menu, makes that menu the
// current one; an action goes into the current menu. Because m_currentMenu outlives the call, a
// following table may begin with actions that continue the last menu. The first action ever added
// needs a menu button before it, as the pointer is used unchecked.
void CFuncFrame::addEntries(QToolBar *p_bar, const RibbonEntry *p_first, size_t p_count)
{
    for (const RibbonEntry *e = p_first; e != p_first + p_count; ++e) {
        const QString text = e->text ? tr(e->text) : QString();
        // Taken from the unbroken text, so the tool tip stays on one line even when the caption is
        // split in two below.
        const QString toolTip = e->toolTip ? tr(e->toolTip) : text;
        const QIcon icon = ImageIcon(QString::fromLatin1(e->icon));
        // Stays null for the kinds that add themselves to a menu or the bar inside the switch,
        // which then skip the button steps after it.
        QToolButton *button = nullptr;
        switch (e->kind) {
        case E::Button:
            button = MakeToolButton("ToolBarBtn", text, toolTip, icon, this, false, Qt::ToolButtonTextUnderIcon);
            break;
        case E::MenuButton:
        case E::InstantMenu:
            button = MakeMenuToolButton("ToolBarBtn", text, toolTip, icon, this,
                                        e->kind == E::MenuButton ? QToolButton::MenuButtonPopup
                                                                 : QToolButton::InstantPopup);
            break;
        case E::CheckButton:
            button = MakeToolCheckBtn("SelectToolBtn", text, toolTip, icon, this, Qt::ToolButtonTextUnderIcon);
            break;
        case E::CheckMenuButton:
            button = MakeMenuToolCheckBtn("SelectMenuBtn", text, toolTip, icon, this);
            break;
        case E::Action:
        case E::CheckAction:
            AddRegisteredAction(m_currentMenu, m_service, e->registryName,
                                MakeCheckableAction("ToolBarBtn", text, toolTip, icon, e->kind == E::CheckAction, this),
                                e->command);
            break;
        case E::Submenu:
            // The rows that follow go into the submenu. No row kind leads back to the parent menu;
            // only the next button with a menu moves the target.
            m_currentMenu = m_currentMenu->addMenu(icon, text);
            break;
        case E::Separator:
            p_bar->addSeparator();
            break;
        case E::MenuSeparator:
            m_currentMenu->addSeparator();
            break;
        }
        if (!button)
            continue;
        // The caption must be split before the size hint is read below, or the minimum width would
        // be that of the text on one line.
        button->setText(TwoLineText(text, button->fontMetrics(), RibbonTextMaxWidth));
        // Never narrower than its text: a tool bar short of room squeezes a
        // button down to its minimum width, and the style then elides the text.
        if (e->minimumWidth > 0)
            button->setMinimumWidth(qMax(e->minimumWidth, button->sizeHint().width()));
        KeepTextClearOfMenuArrow(*button);
        // A button without a menu leaves the current menu as it is.
        if (button->menu())
            m_currentMenu = button->menu();
        AddRegisteredToolBarWidget(p_bar, m_service, e->registryName, button, e->command);
    }
}

// The calls below run in the order the bar shows from left to right, and the tables that continue
// a menu directly follow the one that opens it.
QToolBar *CFuncFrame::BuildStartToolBar()
{
    QToolBar *bar = makePage(50);
    addEntries(bar, StartFileEntries, EntryCount(StartFileEntries));
    // Made by hand rather than from a table because the frame keeps the button to refill its menu
    // later. m_currentMenu is not touched here and still points at the menu of "New" until
    // "Select" replaces it.
    m_openBtn = MakeMenuToolButton("ToolBarBtn", tr("Open"), tr("Open"), ImageIcon("Open.png"), this,
                                   QToolButton::MenuButtonPopup);
    AddRegisteredToolBarWidget(bar, m_service, "OpenBtn", m_openBtn, "Open");
    // Needs m_openBtn, whose menu it fills. The connection below then hands every later list to
    // the same slot.
    LoadRecentFiles();
    connect(m_service, &CTQMainService::SignalUpdateOpenFileList, this, &CFuncFrame::RebuildRecentFileMenu);
    addEntries(bar, StartSelectEntries, EntryCount(StartSelectEntries));

    const bool weldSeam = GetSysParaExt()->m_enableSeekWeldSeam;
    if (m_screenWidth <= CompactLayoutMaxWidth) {
        addEntries(bar, CompactSeekEntries, EntryCount(CompactSeekEntries));
        if (weldSeam)
            addEntries(bar, CompactWeldSeamEntry, 1);
    } else {
        addEntries(bar, WideSeekEntries, EntryCount(WideSeekEntries));
        if (weldSeam)
            addEntries(bar, WideWeldSeamEntry, 1);
    }
    addEntries(bar, SeparatorEntry, 1);

    // Read once, so a machine type changed afterwards shows in the ribbon only when the frame is
    // built again.
    const int machineType = GetHardPara()->m_machineType;
    addEntries(bar, GoOriginEntries, EntryCount(GoOriginEntries));
    // Has to stand between the two other origin tables: the U and V actions continue the "Go
    // Origin" menu and come before the follower's origin and the settings.
    if (machineType == MachineOneChuckSixAxes)
        addEntries(bar, ExtraAxesOriginEntries, EntryCount(ExtraAxesOriginEntries));
    addEntries(bar, OriginSettingEntries, EntryCount(OriginSettingEntries));

    // The main pair depends on the width alone; the others also need a machine type that has the
    // chuck.
    if (m_screenWidth >= ChuckButtonsMinWidth) {
        addEntries(bar, MainChuckEntries, EntryCount(MainChuckEntries));
        if (HasMiddleChuck(machineType))
            addEntries(bar, MidChuckEntries, EntryCount(MidChuckEntries));
        if (HasTailChuck(machineType))
            addEntries(bar, TailChuckEntries, EntryCount(TailChuckEntries));
    }
    return bar;
}

QToolBar *CFuncFrame::BuildDrawToolBar()
{
    QToolBar *bar = makePage(50);
    addEntries(bar, DrawEntries, EntryCount(DrawEntries));
    return bar;
}

// Turns the stored list into entry texts first, so that the start of the program and the service's
// signal go through one and the same rebuild.
void CFuncFrame::LoadRecentFiles()
{
    RebuildRecentFileMenu(RecentFileList::EntryTexts(RecentFileList::Load()));
}

// Replaces the whole menu instead of patching it, so p_entries must be the complete list in
// display order. An empty list leaves an empty menu.
void CFuncFrame::RebuildRecentFileMenu(const QStringList &p_entries)
{
    QMenu *menu = m_openBtn->menu();
    // The old entries go with the menu's clearing; the registry keeps the
    // first entry registered only while it lives (it holds a guarded pointer).
    const QList<QAction *> old = menu->actions();
    // The actions were listed beforehand because the menu no longer knows them after this. clear()
    // deletes only actions that the menu itself owns, and these were made for the frame, so
    // without the explicit deletion they would pile up with each new list.
    menu->clear();
    qDeleteAll(old);
    for (const QString &text : p_entries) {
        RecentFileList::Entry entry;
        // A text that cannot be parsed gets no menu entry, and the remaining ones are still added.
        if (!RecentFileList::ParseEntryText(text, entry))
            continue;
        QAction *action = MakeAction(text, entry.path, entry.path, ImageIcon("Open.png"), this);
        // All entries share one registry name and one command; they differ only in the text and
        // path given to the action.
        AddRegisteredAction(menu, m_service, "NewWrapBtn", action, "OpenRecent");
    }
}
