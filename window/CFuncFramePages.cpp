// The CRAFT, ADV, NEST and DYNAMICS pages of the ribbon.
#include "CFuncFrame.h"

#include "RibbonEntry.h"
#include "RibbonItems.h"
#include "Tools/SysMessenger.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "service/CTQMainService.h"
#include "view/ViewConstants.h"
#include "vm/CVirtualMachine.h"
#include "widgets/UiHelpers.h"

#include <QToolBar>
#include <QToolButton>

namespace {

using E = RibbonEntry;

// Order in this table is behaviour: an Action or CheckAction lands in the menu opened by the
// closest menu entry above it. So Advanced Select goes under Select, the two micro link actions
// under Micro Link, and Clear Cool Pt under Cool Pt. Moving a row past another menu button moves
// it to a different menu. The menu buttons here carry a command of their own besides their menu.
const RibbonEntry CraftEditEntries[] = {
    {E::CheckMenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Select"), nullptr, "Select.png",
     "SelectModeBtn", "SelectMode", 0},
    {E::CheckAction, QT_TRANSLATE_NOOP("CFuncFrame", "Advanced Select"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Advanced Select Mode"), nullptr, "AdvSelectModeBtn",
     "AdvSelectMode", 0},
    {E::CheckMenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Micro Link"), nullptr, "MicroLink.png",
     "MicroLinkBtn", "ManualMicroLink", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Micro Link Settings"), nullptr, "MicroLink.png",
     "MicroLinkSetBtn", "MicroLinkSettings", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Micro Link"), nullptr, "MicroLink.png",
     "ClearMicroLinkBtn", "ClearMicroLink", 0},
    {E::CheckButton, QT_TRANSLATE_NOOP("CFuncFrame", "Lead Pos"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Lead Position"), "StartPt.png", "StartPtBtn", "StartPt", 0},
    {E::CheckButton, QT_TRANSLATE_NOOP("CFuncFrame", "Break"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Break Contour"), "BreakContour.png", "BreakContourBtn",
     "BreakContour", 0},
    {E::CheckMenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Cool Pt"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Cool Down Point"), "CoolPt.png", "CoolPtBtn", "CoolPt", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Cool Pt"), nullptr, "CoolPt.png",
     "ClearCoolPtBtn", "ClearCoolPt", 0},
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Lead Line"), nullptr, "GuideLine.png",
     "GuideLineBtn", "GuideLine", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Lead Line"), nullptr, "GuideLine.png",
     "ClearGuideLineBtn", "ClearGuideLine", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Reverse"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Reverse Direction"), "ReverseDir.png", "ReverseDirBtn",
     "ReverseDir", 0},
};

// The narrow-screen form of the craft tools: a single InstantMenu button holds every action, so
// the page needs one button's width instead of a row. That button has no command because it only
// opens the menu. The commands are the same ones WideCraftEntries offers, so a tool added to one
// table must be added to the other or it disappears at some desktop widths.
const RibbonEntry CompactCraftEntries[] = {
    {E::InstantMenu, QT_TRANSLATE_NOOP("CFuncFrame", "Adv Craft"), nullptr, "Offset.png",
     "SelectGraphBtn", nullptr, 80},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "In/Out"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Cut From In/Out"), "InOut.png", "ReverseInOutBtn",
     "ReverseInOut", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Gap"), nullptr, "GapPt.png", "GapPtBtn", "Gap", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Gap"), nullptr, "GapPt.png", "ClearGapBtn",
     "ClearGap", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Offset"), nullptr, "Offset.png", "OffsetBtn",
     "Offset", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Offset"), nullptr, "Offset.png",
     "ClearOffsetBtn", "ClearOffset", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Weld Offset"), nullptr, "WeldOffset.png",
     "WeldOffsetBtn", "WeldCompensation", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Weld Offset"), nullptr, "WeldOffset.png",
     "ClearWeldOffsetBtn", "ClearWeldCompensation", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Intersect"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Intersect Hole"), "Intersect.png", "IntersectBtn",
     "Intersect", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Intersect"), nullptr, "Intersect.png",
     "ClearIntersectBtn", "ClearIntersect", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Combine"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Combine Contour"), "CombineContour.png", "CombineContourBtn",
     "CombineContour", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Straight Line Fly Cut"), nullptr,
     "CombineContour.png", "StraightLineFlyCutBtn", "StraightLineFlyCut", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Fly Cut"), nullptr, "btnFlyCutClean.png",
     "ClearFlyCutBtn", "ClearFlyCut", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "L/U/H Path"), nullptr, "LUPath.png", "LUPathBtn",
     "LUHPath", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear L/U Path"), nullptr, "LUPath.png",
     "ClearLUPathBtn", "ClearLUPath", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Inner Contour"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Set Inner Contour"), "InnerContour.png", "InnerContourBtn",
     "setInnerContour", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Inner Contour"), nullptr, "InnerContour.png",
     "ClearInnerContourBtn", "ClearInnerContour", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

// The wide form gives each tool its own button and hangs the matching clear action below it. A
// tool with no clear action, such as In/Out or Combine, is a plain Button and opens no menu. Fly
// cut differs from the other menus: its button is an InstantMenu without a command, so both the
// straight line cut and its clearing are reached through the menu. The closing Separator sets the
// row apart from the Sort button that follows.
const RibbonEntry WideCraftEntries[] = {
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "In/Out"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Cut From In/Out"), "InOut.png", "ReverseInOutBtn",
     "ReverseInOut", 0},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Gap"), nullptr, "GapPt.png", "GapPtBtn", "Gap",
     0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Gap"), nullptr, "GapPt.png", "ClearGapBtn",
     "ClearGap", 0},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Offset"), nullptr, "Offset.png", "OffsetBtn",
     "Offset", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Offset"), nullptr, "Offset.png",
     "ClearOffsetBtn", "ClearOffset", 0},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Weld Offset"), nullptr, "WeldOffset.png",
     "WeldOffsetBtn", "WeldCompensation", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Weld Offset"), nullptr, "WeldOffset.png",
     "ClearWeldOffsetBtn", "ClearWeldCompensation", 0},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Intersect"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Intersect Hole"), "Intersect.png", "IntersectBtn",
     "Intersect", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Intersect"), nullptr, "Intersect.png",
     "ClearIntersectBtn", "ClearIntersect", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Combine"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Combine Contour"), "CombineContour.png", "CombineContourBtn",
     "CombineContour", 0},
    {E::InstantMenu, QT_TRANSLATE_NOOP("CFuncFrame", "flyCut"),
     QT_TRANSLATE_NOOP("CFuncFrame", "fly Cut"), "btnFlyCut.png", "FlyCutBtn", nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Straight Line Fly Cut"), nullptr, "btnFlyCut.png",
     "StraightLineFlyCutBtn", "StraightLineFlyCut", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Fly Cut"), nullptr, "btnFlyCutClean.png",
     "ClearFlyCutBtn", "ClearFlyCut", 0},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "L/U/H Path"), nullptr, "LUPath.png",
     "LUHPathBtn", "LUHPath", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear L/U Path"), nullptr, "InnerContour.png",
     "ClearLUPathBtn", "ClearLUPath", 0},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "Inner Contour"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Set Inner Contour"), "InnerContour.png", "InnerContourBtn",
     "setInnerContour", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Inner Contour"), nullptr, "InnerContour.png",
     "ClearInnerContourBtn", "ClearInnerContour", 0},
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

// The Submenu row redirects what comes after it: the six manual actions below it go into Manual
// Sort, not into Sort itself. No row leads back to the outer menu, so an entry meant for Sort must
// stand above the Submenu row. The Submenu needs neither a registry name nor a command, as it only
// groups its actions.
const RibbonEntry SortEntries[] = {
    {E::InstantMenu, QT_TRANSLATE_NOOP("CFuncFrame", "Sort"), nullptr, "Sort.png", "SortBtn",
     nullptr, 80},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Y From Small to Large"), nullptr, "Sort.png",
     "SortFromSmallToLargeBtn", "SortByAscendY", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Y From Large to Small"), nullptr, "Sort.png",
     "SortFromLargeToSmallBtn", "SortByDescendY", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::CheckAction, QT_TRANSLATE_NOOP("CFuncFrame", "Sort By Surface"), nullptr, nullptr,
     "SortBySurfaceBtn", "SortBySurface", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Submenu, QT_TRANSLATE_NOOP("CFuncFrame", "Manual Sort"), nullptr, "ManualSort.png", nullptr,
     nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Pure Manual Sort"), nullptr, nullptr,
     "ManualPureCustomSortBtn", "ManualPureCustomSort", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Forward One Step"), nullptr, nullptr,
     "ManualSortForwardBtn", "ManualSortForwardOneStep", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Backward One Step"), nullptr, nullptr,
     "ManualSortBackwardBtn", "ManualSortBackwardOneStep", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Set First Step"), nullptr, nullptr,
     "ManualSortSetFirstBtn", "ManualSortSetFirstStep", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Set Last Step"), nullptr, nullptr,
     "ManualSortSetLastBtn", "ManualSortSetLastStep", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Set Custom"), nullptr, nullptr,
     "ManualSortSetCustomBtn", "ManualSortSetCustom", 0},
};

// The first InstantMenu collects the actions down to Hard Reconnect, with MenuSeparator rows
// dividing the menu and Separator rows dividing the bar. PLC Config then opens a new menu, which
// is why Custom PLC appears there and not under ToolBox. The command strings are lookup keys, so
// their spelling must stay equal to the names the hub knows.
const RibbonEntry ToolBoxEntries[] = {
    {E::InstantMenu, QT_TRANSLATE_NOOP("CFuncFrame", "ToolBox"), nullptr, "btnTool.png",
     "ToolBoxBtn", nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Joystick Match"), nullptr, "JoystickMatch.png",
     "JoystickMatchBtn", "JoystickMatch", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "IP Set"), nullptr, "IPSet.png", "IPSetBtn",
     "IPSet", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Net Test"), nullptr, "NetTest.png", "NetTestBtn",
     "NetTest", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "PRX Update"), nullptr, "Update.png",
     "HardwareUpdateBtn", "PRXHardwareUpate", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "HVT Update"), nullptr, "Update.png",
     "HVTUpdateBtn", "HVTHardwareUpate", 0},
    {E::MenuSeparator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "PRX Restart"), nullptr, "HardRestart.png",
     "PRXRestartBtn", "PRXHardwareRestart", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Hard Reconnect"), nullptr, "Reconnect.png",
     "HardReconnectBtn", "Reconnect", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Trajectory Error Determination"), nullptr,
     "btnErrorDetermination.png", "TrajectoryErrorDeterminationBtn", "TrajectoryErrorDetermination",
     80},
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::MenuButton, QT_TRANSLATE_NOOP("CFuncFrame", "PLC Config"), nullptr, "PLC.png",
     "PLCConfigBtn", "PLCConfig", 0},
    {E::Action, QT_TRANSLATE_NOOP("CFuncFrame", "Custom PLC"), nullptr, "PLCProcess.png",
     "ToolBarBtn", "CustomPLC", 0},
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Recovery"), nullptr, "Recovery.png", "RecoveryBtn",
     "Recovery", 0},
};

// Plain buttons only, in working order: bring parts in, nest them, then export or clear the
// result. With no menu button in the table, an Action row added here would have no menu of its own
// to go into.
const RibbonEntry NestEntries[] = {
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Import Part"), nullptr, "ImportPart.png",
     "ImportPartBtn", "ImportNestPart", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Import Current"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Import Current Graph"), "Import.png", "ImportCurrentDocBtn",
     "ImportCurrentDocument", 0},
    {E::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Auto Nest"), nullptr, "AutoNest.png",
     "AutoNestBtn", "AutoNest", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Export Result"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Export Nest Result"), "ExportNestResult.png",
     "ExportNestResultBtn", "ExportNestResult", 0},
    {E::Button, QT_TRANSLATE_NOOP("CFuncFrame", "Clear Result"),
     QT_TRANSLATE_NOOP("CFuncFrame", "Clear Nest Result"), "ClearNestResult.png",
     "ClearNestResultBtn", "ClearNestResult", 0},
};

// The lowest desktop width that gets the wide craft layout: 1599 still builds the compact table,
// 1600 the wide one.
constexpr int WideCraftMinWidth = 1600;

// The check picture of the DYNAMICS page's switches.
QIcon CheckSwitchIcon()
{
    QIcon icon;
    // The two pictures are filed under the Off and On states of one icon, so a checkable button
    // swaps them by itself when it is toggled and no code has to change the icon. The paths are
    // relative and are therefore resolved against the working directory of the process.
    icon.addFile("Resources/Images/CheckOff.png", QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile("Resources/Images/CheckOn.png", QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

// Where the group a button was built for stands now: its own place when the
// name there is still its name, else the first group of that name; -1 when
// the group is gone.  Group 0 is the "no custom PLC" placeholder.
int FindCustomPLCGroup(const QList<CPLCGroupInfo> &p_groups, int p_builtIndex, const QString &p_name)
{
    // The range tests must come before the indexing, since the list may have shrunk since the
    // button was built. Trying the old place first also keeps groups of equal name apart: with the
    // same name at 2 and 4, the button built for 4 still finds 4 as long as that place keeps the
    // name.
    if (p_builtIndex > 0 && p_builtIndex < p_groups.size() && p_groups[p_builtIndex].groupName == p_name)
        return p_builtIndex;
    // Reached when the group moved or was renamed. For example, with the placeholder, A, B and C
    // in the list, C's button is built for 3; once A is deleted the list has three entries, 3 is
    // out of range, and the scan finds C at 2. The scan starts at 1 so that the placeholder can't
    // match, even if it bears the same name.
    for (int i = 1; i < p_groups.size(); ++i) {
        if (p_groups[i].groupName == p_name)
            return i;
    }
    // Valid results start at 1, so a negative value can't be mistaken for a group. A renamed group
    // also ends here, because the name is the only thing that identifies it.
    return -1;
}

} // namespace

// Puts the page together from three tables: the editing tools, one of the two craft layouts, and
// the sort menu. Each table opens a menu of its own before its first Action, so none of them
// relies on the menu left current by the table before it.
QToolBar *CFuncFrame::BuildCraftToolBar()
{
    QToolBar *bar = makePage(50);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addEntries(bar, CraftEditEntries, EntryCount(CraftEditEntries));
    // The choice is made once, from the width stored in the frame. A later change of desktop size
    // leaves the page as it was built.
    if (m_screenWidth < WideCraftMinWidth)
        addEntries(bar, CompactCraftEntries, EntryCount(CompactCraftEntries));
    else
        addEntries(bar, WideCraftEntries, EntryCount(WideCraftEntries));
    // Sorting is the same in both layouts, so it is kept in a table of its own and added after
    // either one.
    addEntries(bar, SortEntries, EntryCount(SortEntries));
    return bar;
}

// This page comes wholly from its table and depends on no parameter.
QToolBar *CFuncFrame::BuildToolBoxToolBar()
{
    QToolBar *bar = makePage(60);
    addEntries(bar, ToolBoxEntries, EntryCount(ToolBoxEntries));
    return bar;
}

QToolBar *CFuncFrame::BuildNestToolBar()
{
    QToolBar *bar = makePage(60);
    addEntries(bar, NestEntries, EntryCount(NestEntries));
    return bar;
}

// Built by hand instead of through makePage and a table, because which items exist depends on the
// hardware parameters and on the custom PLC groups. These are read while the page is built, so a
// later change to them adds or removes no button.
QToolBar *CFuncFrame::BuildDynamicsToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName("DynamicsToolBar");
    bar->setMovable(false);
    // A reference, not a copy: the assignment in the else branch below has to reach the shared
    // parameters.
    CSysPara &sys = *GetSysPara();
    // The hardware parameter decides whether the switch exists at all, while the system parameter
    // supplies the value the switch is built with.
    if (GetHardPara()->m_enableShortTail) {
        QToolButton *shortTail = MakeCheckToolButton("ToolBarBtn", tr("Short Tail"), tr("Short Tail"),
                                                     CheckSwitchIcon(), this, sys.m_shortTailEnable);
        AddRegisteredToolBarWidget(bar, m_service, "ShortTailBtn", shortTail, "ShortTail");
        bar->addSeparator();
    } else {
        // Without the hardware option there is no switch on this page to turn the function off, so
        // a value left on from earlier is cleared here. Building the page thus has a side effect
        // on the system parameters.
        sys.m_shortTailEnable = false;
    }
    // The valve gets a button only when an output port above 0 is configured for it.
    if (GetHardPara()->m_holderMainValveOutput.port > 0) {
        QToolButton *valve = MakeToolButton("ToolBarBtn", tr("Holder Main Valve"), tr("Holder Main Valve"),
                                            CheckSwitchIcon(), this, true, Qt::ToolButtonTextUnderIcon);
        // Registration ties the button to the HolderMainValve command, so no click handler is
        // connected here.
        AddRegisteredToolBarWidget(bar, m_service, "HolderMainValveBtn", valve, "HolderMainValve");
        bar->addSeparator();
    }
    addCustomPLCButtons(bar);
    return bar;
}

// Adds one text-only button for each group marked as a button. Unlike the other items on this
// page, these are not registered with the hub: each click goes straight to runCustomPLCGroup.
void CFuncFrame::addCustomPLCButtons(QToolBar *p_bar)
{
    const QList<CPLCGroupInfo> &groups = GetSysPara()->m_customPLCGroups;
    bool added = false;
    // i is the place in the group list, not a count of buttons. If groups 1 and 3 are marked and 2
    // is not, the two buttons carry 1 and 3. Starting at 1 leaves out the placeholder.
    for (int i = 1; i < groups.size(); ++i) {
        if (!groups[i].isButton)
            continue;
        // A copy is needed, because the click handler outlives this loop and the list entry may
        // have changed or gone by the time it runs.
        const QString name = groups[i].groupName;
        // The name is only known at run time, so tr looks it up as it stands and gives back the
        // same text when there is no translation. The temporary byte array lives until the end of
        // the whole statement, which keeps the pointer valid during the call.
        QToolButton *button = MakeToolButton("ToolBarBtn", tr(name.toUtf8().constData()),
                                             tr(name.toUtf8().constData()), QIcon(), this, false,
                                             Qt::ToolButtonTextOnly);
        p_bar->addWidget(button);
        // The handler captures the index and the name by value, and takes the untranslated name,
        // since that is what gets compared with groupName later. Passing this as the context ends
        // the connection when the frame is destroyed.
        connect(button, &QToolButton::clicked, this, [this, i, name] { runCustomPLCGroup(i, name); });
        added = true;
    }
    // Avoids a stray separator at the end of the bar when no group is marked as a button.
    if (added)
        p_bar->addSeparator();
}

// The groups may have changed since the page was built (a group deleted and
// the restart declined): the button runs the group it was made for, wherever
// it stands now, and says so when it is gone rather than run another.
void CFuncFrame::runCustomPLCGroup(int p_builtIndex, const QString &p_groupName)
{
    CVirtualMachine &machine = m_service->Machine();
    // In a state above 1 the click is dropped without a message, before the group is even looked
    // up, so a missing group is not reported then either.
    if (machine.State() > 1)
        return;
    // The list is read afresh at each click; the index stored with the button serves only as a
    // first guess.
    const int index = FindCustomPLCGroup(GetSysPara()->m_customPLCGroups, p_builtIndex, p_groupName);
    if (index < 0) {
        CSysMessenger::GetInstance()->OutputMsg(
            tr("The custom PLC group \"%1\" no longer exists").arg(p_groupName), WarningColour, false, true);
        return;
    }
    // Starts the place just found, which may differ from p_builtIndex. It is at least 1 here, so
    // the placeholder is never started.
    machine.StartCustomPLCProcess(index, true);
}
