/*
 * Builds a bench of buttons for chucks, clutches, axes and holders and ties each button to a named
 * command of the hub. The constructor stacks the rows from top to bottom; a row is a list of
 * ButtonSpec entries that makeRow and addButtons turn into widgets through makeButton. One
 * setting, the main chuck logic, is edited in place and stored on change instead of being sent as
 * a command. The window is sized last, because its width depends on the translated captions
 * already in the rows. The title bar's exit runs ConfirmClose, which looks at the card's coupling
 * bits before rejecting.
 */
#include "ChuckHolderDlg.h"

#include "AccessLevel.h"
#include "CParaItemWidget.h"
#include "ParaValueWriters.h"
#include "devices/IMCDevice.h"
#include "params/HardPara.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CAxisMotionBtn.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/CManualCheckBtn.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The Manual parameter "Main Chuck Logic".
const char *const MainChuckLogicGuid = "{AD1F4F19-0812-4E30-8651-C7E0ADDC756B}";
// The card's cached "Dual Driver Para" (register 1228): its coupling bits.
constexpr int DualDriverParameter = 7;
// Bits 6 and 7 have to be set together, so the masked value is compared with the whole mask: a
// status of 0x40 gives 0x40, not 0xC0, and counts as uncoupled.
constexpr int BServosCoupled = 0xC0;
// Bits 5 and 6, tested together in the same way: 0x20 alone does not count as coupled.
constexpr int YServosCoupled = 0x60;
// The warning state of a card found disconnected.
constexpr int CardDisconnected = -1;
// The widest a button's caption stands on one line: the chuck row holds six buttons
// beside the chuck logic, and on one line each its captions ran past the
// bench's edge, a translation's the further.
constexpr int CaptionLineWidth = 80;
// The bench's size where its rows have room in it.
constexpr QSize BenchSize(1000, 700);

// Decides on the middle chuck's buttons and on the whole clutch row. Both types that hasTailChuck
// accepts are accepted here too, so tail buttons do not appear without middle ones; a type added
// there needs adding here to keep that.
bool hasMiddleChuck(int p_type)
{
    return p_type == MachineTwoChuck || p_type == MachineThreeChuckCutterMove ||
           p_type == MachineThreeChuckMiddleChuckMove;
}

// MachineTwoChuck passes hasMiddleChuck but not this test, so its chuck row ends with four buttons
// where the three-chuck types have six.
bool hasTailChuck(int p_type)
{
    return p_type == MachineThreeChuckCutterMove || p_type == MachineThreeChuckMiddleChuckMove;
}

QWidget *makeSeparator(QWidget *p_parent)
{
    auto *separator = new QWidget(p_parent);
    separator->setFixedHeight(3);
    return separator;
}

} // namespace

// The order of the calls is the order on the screen. The machine type is read once here for the
// buttons, whereas ConfirmClose reads it again at each attempt to leave.
ChuckHolderDlg::ChuckHolderDlg(IDialogHost &p_hub, QWidget *p_parent) : QDialog(p_parent), m_hub(p_hub)
{
    setObjectName("ChuckHolderDlg");
    // A frameless window gets no close button from the system, so the title bar made below has to
    // supply the exit that asks first.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    const int type = GetHardPara()->m_machineType;
    auto *main = new QVBoxLayout(this);
    main->setSpacing(6);
    main->addWidget(MakeDialogTitleBar(this, [this] { ConfirmClose(); }));
    main->addWidget(MakeLabel("ChuckTitleLabel", tr("Chuck"), this));
    auto *picture = new QLabel(this);
    // The path is relative and so is looked up from the working directory; when the image cannot
    // be loaded the pixmap is null and the label shows no picture.
    picture->setPixmap(QPixmap("Resources/Images/ChuckTest.png"));
    main->addWidget(picture);
    // The layout is kept at hand because standChuckLogicBelow may have to take the setting out of
    // it and find its place in the main layout.
    QBoxLayout *chuckRow = makeChuckRow(type);
    main->addLayout(chuckRow);
    if (hasMiddleChuck(type))
        main->addLayout(makeClutchRow(type));
    main->addWidget(makeSeparator(this));
    addAxisRows(main, type);
    main->addWidget(MakeLabel("ChuckTitleLabel", tr("Holder"), this));
    addHolderRows(main);
    // Wider where the operator's language has longer texts than the rows had
    // room for, but past its own size never wider than the screen.
    FixSizeAtLeast(*this, BenchSize);
    // The limit is the larger of the bench's own width and the desktop's. On a desktop 1080 wide a
    // bench of 1300 gives up its wide row; on one 800 wide a bench of exactly 1000 does not, since
    // 1000 > 1000 is false.
    if (width() > qMax(BenchSize.width(), DesktopWidth())) {
        standChuckLogicBelow(main, chuckRow);
        // The first call sized the window for the wide row, so the size is worked out again now
        // that the setting has moved.
        FixSizeAtLeast(*this, BenchSize);
    }
}

ChuckHolderDlg::~ChuckHolderDlg() = default;

// The text is measured with the dialog's font, not the button's. The lookup happens at run time
// through a variable, so the translation tools find a caption only where its literal is marked
// with QT_TR_NOOP.
QString ChuckHolderDlg::fittedCaption(const char *p_source) const
{
    return TwoLineText(tr(p_source), fontMetrics(), CaptionLineWidth);
}

// Each button is registered with the hub as it is made; the hub connects it.
QAbstractButton *ChuckHolderDlg::makeButton(const ButtonSpec &p_spec)
{
    // Object names such as BAxisCmdBtn are shared by many buttons and cannot tell one from
    // another, so addAxisRows searches by the property set below instead.
    QAbstractButton *button = makeRegisteredButton(p_spec);
    // The name the hub knows it by, for the relabelling of some machine types.
    button->setProperty("registryName", QString(p_spec.registryName));
    return button;
}

QAbstractButton *ChuckHolderDlg::makeRegisteredButton(const ButtonSpec &p_spec)
{
    // A check box's caption stands beside its picture on one line.
    const QString caption = p_spec.kind == Kind::Check ? tr(p_spec.caption) : fittedCaption(p_spec.caption);
    // Check and Jog return from inside the switch, while Plain leaves it and is built underneath;
    // a new kind without a case of its own would also end up as a plain push button.
    switch (p_spec.kind) {
    case Kind::Check: {
        CManualCheckBtn *button =
            MakeManualCheckButton(p_spec.objectName, caption, QString(), "Resources/Images/Off.png",
                                  "Resources/Images/On.png", QSize(60, 30), this);
        m_hub.RegisterCommandButton(p_spec.registryName, button, p_spec.press);
        return button;
    }
    // A jog button carries two commands: "B1 -" has B1Sub for the press and B1Stop for the
    // release. Its spec therefore has to fill the last field, which is null when left out.
    case Kind::Jog: {
        CAxisMotionBtn *button = MakeAxisMotionButton(p_spec.objectName, caption, caption, this);
        m_hub.RegisterHoldCommandButton(p_spec.registryName, button, p_spec.press, p_spec.release);
        return button;
    }
    case Kind::Plain:
        break;
    }
    auto *button = new QPushButton(caption, this);
    button->setObjectName(p_spec.objectName);
    m_hub.RegisterCommandButton(p_spec.registryName, button, p_spec.press);
    return button;
}

// The chuck row's widest part, the chuck logic setting, on a row of its own
// under the main chuck's buttons: a translation's six two-line captions
// beside it leave the bench wider than a screen 1080 pixels wide.
void ChuckHolderDlg::standChuckLogicBelow(QBoxLayout *p_main, QBoxLayout *p_chuckRow)
{
    // The search goes by the name given to the widget in makeChuckRow, so the two strings have to
    // stay the same.
    auto *logic = findChild<CParaItemWidget *>("MainChuckLogicItems");
    // Taking the widget out of the layout neither deletes it nor changes its parent; it stays a
    // child of the dialog until the new row takes it up.
    p_chuckRow->removeWidget(logic);
    auto *logicRow = new QHBoxLayout;
    logicRow->addWidget(logic);
    logicRow->addStretch();
    // The title bar, heading and picture hold places 0 to 2 and the chuck row place 3, so the new
    // row goes in at 4, ahead of the clutch row or the separator.
    p_main->insertLayout(p_main->indexOf(p_chuckRow) + 1, logicRow);
}

void ChuckHolderDlg::addButtons(QBoxLayout *p_row, std::initializer_list<ButtonSpec> p_buttons)
{
    for (const ButtonSpec &spec : p_buttons) {
        // A null caption marks the Stretch entry, which becomes elastic space and registers
        // nothing with the hub. A real button must therefore have a caption, or it would silently
        // turn into a gap.
        if (spec.caption)
            p_row->addWidget(makeButton(spec));
        else
            p_row->addStretch();
    }
}

QBoxLayout *ChuckHolderDlg::makeRow(std::initializer_list<ButtonSpec> p_buttons, int p_spacing)
{
    auto *row = new QHBoxLayout;
    // A negative spacing leaves the layout at the style's default; the holder rows ask for that
    // with -1, and rows that name no spacing get 5.
    if (p_spacing >= 0)
        row->setSpacing(p_spacing);
    addButtons(row, p_buttons);
    return row;
}

// From left to right: the main chuck's buttons, the chuck logic setting, a stretch, then the
// middle and tail buttons the type calls for. The stretch pushes those last ones to the right
// edge.
QBoxLayout *ChuckHolderDlg::makeChuckRow(int p_machineType)
{
    const Kind plain = Kind::Plain;
    QBoxLayout *row = makeRow({{QT_TR_NOOP("Main Chuck Clamp"), plain,
                                "ChuckCmdBtn", "MainChuckClampBtn", "MainChuckClamp"},
                               {QT_TR_NOOP("Main Chuck Loose"), plain,
                                "ChuckCmdBtn", "MainChuckLooseBtn", "MainChuckLoose"}});
    auto *logic = new CParaItemWidget("MainChuckLogicItems", this);
    const int index = GetParaIndex(MainChuckLogicGuid);
    // The same index is given as first and last, so the widget holds this one parameter out of the
    // Manual table.
    logic->BuildParaItems(ManualParaTable, index, index, 1, UserAccessLevel, 0, 0, false);
    logic->UpdateItems(0);
    // Connected after the first fill, so a change signalled during the fill would not be stored.
    // With the widget as context, the connection ends when the widget is destroyed.
    connect(logic, &CParaItemWidget::SignalItemValueChanged, logic, &StoreParaValueAndSave);
    row->addWidget(logic);
    row->addStretch();
    if (hasMiddleChuck(p_machineType))
        addButtons(row, {{QT_TR_NOOP("Mid Chuck Clamp"), plain, "ChuckCmdBtn", "MidChuckClampBtn", "MidChuckClamp"},
                         {QT_TR_NOOP("Mid Chuck Loose"), plain, "ChuckCmdBtn", "MidChuckLooseBtn", "MidChuckLoose"}});
    if (hasTailChuck(p_machineType))
        addButtons(row, {Stretch,
                         {QT_TR_NOOP("Tail Chuck Clamp"), plain, "ChuckCmdBtn", "TailChuckClampBtn", "TailChuckClamp"},
                         {QT_TR_NOOP("Tail Chuck Loose"), plain,
                          "ChuckCmdBtn", "TailChuckLooseBtn", "TailChuckLoose"}});
    return row;
}

// Meant for types that pass hasMiddleChuck, as the constructor ensures. Only MachineTwoChuck is
// told apart, so any other type gets the two mode buttons in place of the flip clutch; the
// auxiliary clutch follows in both cases.
QBoxLayout *ChuckHolderDlg::makeClutchRow(int p_machineType)
{
    const Kind plain = Kind::Plain;
    QBoxLayout *row = p_machineType == MachineTwoChuck
        ? makeRow({{QT_TR_NOOP("Flip Clutch Clamp"), plain, "ChuckCmdBtn", "FlipClutchClampBtn", "FlipClutchClamp"},
                   {QT_TR_NOOP("Flip Clutch Loose"), plain, "ChuckCmdBtn", "FlipClutchLooseBtn", "FlipClutchLoose"}})
        : makeRow({{QT_TR_NOOP("Switch Normal Mode"), plain, "SwitchModeBtn", "NormalModeBtn", "SwitchNormalMode"},
                   Stretch,
                   {QT_TR_NOOP("Switch Tail Mode"), plain, "SwitchModeBtn", "TailModeBtn", "SwitchTailMode"}});
    addButtons(row, {Stretch,
                     {QT_TR_NOOP("Aux Clutch Clamp"), plain, "ChuckCmdBtn", "AuxClutchClampBtn", "AuxClutchClamp"},
                     {QT_TR_NOOP("Aux Clutch Loose"), plain, "ChuckCmdBtn", "AuxClutchLooseBtn", "AuxClutchLoose"}});
    return row;
}

// Adds two B rows, a separator and two Y rows. In each pair the first row enables and homes the
// axes, and the second jogs and couples them.
void ChuckHolderDlg::addAxisRows(QBoxLayout *p_main, int p_machineType)
{
    const Kind plain = Kind::Plain;
    const Kind check = Kind::Check;
    const Kind jog = Kind::Jog;
    const char *const cmd = "BAxisCmdBtn";
    const char *const sync = "BAxisCheckBtn";
    p_main->addLayout(makeRow({{QT_TR_NOOP("B1 Enable"), check, cmd, "B1AxisEnableBtn", "B1ChangeEnable"},
                               {QT_TR_NOOP("B1 Origin"), plain, cmd, "B1AxisOriginBtn", "B1GoOrigin"},
                               Stretch,
                               {QT_TR_NOOP("B2 Origin"), plain, cmd, "B2AxisOriginBtn", "B2GoOrigin"},
                               Stretch,
                               {QT_TR_NOOP("B3 Enable"), check, cmd, "B3AxisEnableBtn", "B3ChangeEnable"},
                               {QT_TR_NOOP("B3 Origin"), plain, cmd, "B3AxisOriginBtn", "B3GoOrigin"}}));
    p_main->addLayout(makeRow({{QT_TR_NOOP("B1 -"), jog, cmd, "B1AxisSubBtn", "B1Sub", "B1Stop"},
                               {QT_TR_NOOP("B1 +"), jog, cmd, "B1AxisPlusBtn", "B1Plus", "B1Stop"},
                               {QT_TR_NOOP("B1/B2 Sync"), check, sync, "B1B2AxisSyncBtn", "B1B2AxisSync"},
                               {QT_TR_NOOP("B2 -"), jog, cmd, "B2AxisSubBtn", "B2Sub", "B2Stop"},
                               {QT_TR_NOOP("B2 +"), jog, cmd, "B2AxisPlusBtn", "B2Plus", "B2Stop"},
                               {QT_TR_NOOP("B2/B3 Sync"), check, sync, "B2B3AxisSyncBtn", "B2B3AxisSync"},
                               {QT_TR_NOOP("B3 -"), jog, cmd, "B3AxisSubBtn", "B3Sub", "B3Stop"},
                               {QT_TR_NOOP("B3 +"), jog, cmd, "B3AxisPlusBtn", "B3Plus", "B3Stop"}}));
    if (p_machineType == MachineOneChuckThreeAxesAutoFeed) {
        // The three-axes feeder calls its rotary axes B and V.
        const std::pair<const char *, const char *> captions[] = {
            {"B1AxisEnableBtn", QT_TR_NOOP("B Enable")}, {"B1AxisOriginBtn", QT_TR_NOOP("B Origin")},
            {"B2AxisOriginBtn", QT_TR_NOOP("V Origin")}, {"B2AxisSubBtn", QT_TR_NOOP("V -")},
            {"B2AxisPlusBtn", QT_TR_NOOP("V +")},        {"B2B3AxisSyncBtn", QT_TR_NOOP("B/V Sync")}};
        // Runs after the B rows exist, since it searches the buttons already made. Only the
        // caption changes: "B2 Origin" reads "V Origin" but keeps its registry name and its
        // command B2GoOrigin.
        for (const auto &caption : captions)
            for (QAbstractButton *button : findChildren<QAbstractButton *>())
                if (button->property("registryName").toString() == caption.first)
                    button->setText(fittedCaption(caption.second));
    }
    // The type changes the commands of the Y2 buttons, not their registry names. With six axes "Y2
    // -" has Y2Sub and Y2Stop; otherwise it has YSub and YStop, the same pair as "Y3 -", so both
    // buttons then give the same commands.
    const bool sixAxes = p_machineType == MachineOneChuckSixAxes;
    p_main->addWidget(makeSeparator(this));
    p_main->addLayout(makeRow({{QT_TR_NOOP("Y1 Enable"), check, cmd, "Y1AxisEnableBtn", "Y1ChangeEnable"},
                               {QT_TR_NOOP("Y1 Origin"), plain, cmd, "Y1AxisOriginBtn", "Y1GoOrigin"},
                               Stretch,
                               {QT_TR_NOOP("Y2 Enable"), check, cmd, "Y2AxisEnableBtn",
                                sixAxes ? "SlagRemoveAxisEnable" : "Y2ChangeEnable"},
                               {QT_TR_NOOP("Y2 Origin"), plain,
                                cmd, "Y2AxisOriginBtn", sixAxes ? "Y2GoOrigin" : "YGoOrigin"},
                               Stretch,
                               {QT_TR_NOOP("Y3 Enable"), check, cmd, "Y3AxisEnableBtn", "Y3ChangeEnable"},
                               {QT_TR_NOOP("Y3 Origin"), plain, cmd, "Y3AxisOriginBtn", "YGoOrigin"}}));
    p_main->addLayout(makeRow({{QT_TR_NOOP("Y1 -"), jog, cmd, "Y1AxisSubBtn", "Y1Sub", "Y1Stop"},
                               {QT_TR_NOOP("Y1 +"), jog, cmd, "Y1AxisPlusBtn", "Y1Plus", "Y1Stop"},
                               {QT_TR_NOOP("Y1/Y2 Sync"), check, sync, "Y1Y2AxisSyncBtn", "Y1Y2AxisSync"},
                               {QT_TR_NOOP("Y2 -"), jog, cmd, "Y2AxisSubBtn", sixAxes ? "Y2Sub" : "YSub",
                                sixAxes ? "Y2Stop" : "YStop"},
                               {QT_TR_NOOP("Y2 +"), jog, cmd, "Y2AxisPlusBtn", sixAxes ? "Y2Plus" : "YPlus",
                                sixAxes ? "Y2Stop" : "YStop"},
                               Stretch,
                               {QT_TR_NOOP("Y3 -"), jog, cmd, "Y3AxisSubBtn", "YSub", "YStop"},
                               {QT_TR_NOOP("Y3 +"), jog, cmd, "Y3AxisPlusBtn", "YPlus", "YStop"}}));
}

// Both rows list the holders in the same order with the same stretches, which puts each Down
// button under its Lift button; an entry added to one row needs its partner in the other.
void ChuckHolderDlg::addHolderRows(QBoxLayout *p_main)
{
    const Kind plain = Kind::Plain;
    const char *const holder = "HolderCmdBtn";
    p_main->addLayout(makeRow({{QT_TR_NOOP("Holder 1 Lift"), plain, holder, "Holder1LiftBtn", "Holder1Lift"},
                               Stretch,
                               {QT_TR_NOOP("Holder 2 Lift"), plain, holder, "Holder2LiftBtn", "Holder2Lift"},
                               Stretch,
                               {QT_TR_NOOP("Holder 3 Lift"), plain, holder, "Holder3LiftBtn", "Holder3Lift"},
                               Stretch,
                               {QT_TR_NOOP("Holder 4 Lift"), plain, holder, "Holder4LiftBtn", "Holder4Lift"},
                               Stretch,
                               {QT_TR_NOOP("Offload Holder Lift"), plain,
                                holder, "OffloadHolderLifBtn", "TubeOffloaderLift"},
                               Stretch,
                               {QT_TR_NOOP("All Holder Lift"), plain, holder, "AllHolderLiftBtn", "AllHolderLift"}},
                              -1));
    p_main->addLayout(makeRow({{QT_TR_NOOP("Holder 1 Down"), plain, holder, "Holder1DownBtn", "Holder1Down"},
                               Stretch,
                               {QT_TR_NOOP("Holder 2 Down"), plain, holder, "Holder2DownBtn", "Holder2Down"},
                               Stretch,
                               {QT_TR_NOOP("Holder 3 Down"), plain, holder, "Holder3DownBtn", "Holder3Down"},
                               Stretch,
                               {QT_TR_NOOP("Holder 4 Down"), plain, holder, "Holder4DownBtn", "Holder4Down"},
                               Stretch,
                               {QT_TR_NOOP("Offload Holder Down"), plain,
                                holder, "OffloadHolderDownBtn", "TubeOffloaderDown"},
                               Stretch,
                               {QT_TR_NOOP("All Holder Down"), plain, holder, "AllHolderDownBtn", "AllHolderDown"}},
                              -1));
}

// Without the card's driver no coupling can be read: the bench closes at once.
void ChuckHolderDlg::ConfirmClose()
{
    const CHardPara &hard = *GetHardPara();
    IMCDevice *card = m_hub.Machine().Card();
    // The B check needs a double driver on B2 and on at least one of B1 and B3; B1 and B3 without
    // B2 make no pair here.
    const bool bPair = hard.m_axes[AxisSlotB2ZV].doubleDriver &&
                       (hard.m_axes[AxisSlotB1].doubleDriver || hard.m_axes[AxisSlotB3].doubleDriver);
    if (card && bPair && card->GetWarningState() != CardDisconnected) {
        const int coupling = card->GetStatusValue(1, DualDriverParameter);
        // Leaving expects the B servos coupled, so a single missing bit is enough to ask.
        if ((coupling & BServosCoupled) != BServosCoupled) {
            if (AnswerIsYes(tr("B Axis dual servo is not synchronized, continue exit?")))
                reject();
            // Ends the attempt whatever the answer: a No keeps the bench open, and the Y question
            // is not put as well.
            return;
        }
    }
    // The reverse of the B test: here it is the coupled state that raises the question. With six
    // axes and a B pair, a status of 0xE0 passes the B test, as 0xE0 & 0xC0 is 0xC0, and then asks
    // here, as 0xE0 & 0x60 is 0x60.
    if (card && hard.m_machineType == MachineOneChuckSixAxes &&
        (card->GetStatusValue(1, DualDriverParameter) & YServosCoupled) == YServosCoupled) {
        if (AnswerIsYes(tr("Y Axis dual servo has been synchronized, continue exit?")))
            reject();
        return;
    }
    reject();
}
