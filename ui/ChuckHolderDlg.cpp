#include "ChuckHolderDlg.h"

#include "AccessLevel.h"
#include "CParaItemWidget.h"
#include "ParaValueWriters.h"
#include "devices/IMCDevice.h"
#include "params/HardPara.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "service/CTQMainService.h"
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

using Hub = CTQMainService;

// The Manual parameter "Main Chuck Logic".
const char *const MainChuckLogicGuid = "{AD1F4F19-0812-4E30-8651-C7E0ADDC756B}";
// The card's cached "Dual Driver Para" (register 1228): its coupling bits.
constexpr int DualDriverParameter = 7;
constexpr int BServosCoupled = 0xC0;
constexpr int YServosCoupled = 0x60;
// The warning state of a card found disconnected.
constexpr int CardDisconnected = -1;

bool hasMiddleChuck(int p_type)
{
    return p_type == MachineTwoChuck || p_type == MachineThreeChuckCutterMove ||
           p_type == MachineThreeChuckMiddleChuckMove;
}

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

ChuckHolderDlg::ChuckHolderDlg(CTQMainService &p_hub, QWidget *p_parent) : QDialog(p_parent), m_hub(p_hub)
{
    setObjectName("ChuckHolderDlg");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    const int type = GetHardPara()->m_machineType;
    auto *main = new QVBoxLayout(this);
    main->setSpacing(6);
    main->addWidget(MakeDialogTitleBar(this, [this] { ConfirmClose(); }));
    main->addWidget(MakeLabel("ChuckTitleLabel", tr("Chuck"), this));
    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap("Resources/Images/ChuckTest.png"));
    main->addWidget(picture);
    main->addLayout(makeChuckRow(type));
    if (hasMiddleChuck(type))
        main->addLayout(makeClutchRow(type));
    main->addWidget(makeSeparator(this));
    addAxisRows(main, type);
    main->addWidget(MakeLabel("ChuckTitleLabel", tr("Holder"), this));
    addHolderRows(main);
    setFixedSize(1000, 700);
}

ChuckHolderDlg::~ChuckHolderDlg() = default;

// Each button is registered with the hub as it is made; the hub connects it.
QAbstractButton *ChuckHolderDlg::makeButton(const ButtonSpec &p_spec)
{
    QAbstractButton *button = makeRegisteredButton(p_spec);
    // The name the hub knows it by, for the relabelling of some machine types.
    button->setProperty("registryName", QString(p_spec.registryName));
    return button;
}

QAbstractButton *ChuckHolderDlg::makeRegisteredButton(const ButtonSpec &p_spec)
{
    const QString caption = tr(p_spec.caption);
    switch (p_spec.kind) {
    case Kind::Check: {
        CManualCheckBtn *button =
            MakeManualCheckButton(p_spec.objectName, caption, QString(), "Resources/Images/Off.png",
                                  "Resources/Images/On.png", QSize(60, 30), this);
        m_hub.RegisterButton(p_spec.registryName, button, p_spec.press);
        return button;
    }
    case Kind::Jog: {
        CAxisMotionBtn *button = MakeAxisMotionButton(p_spec.objectName, caption, caption, this);
        m_hub.RegisterAxisMotionButton(p_spec.registryName, button, p_spec.press, p_spec.release);
        return button;
    }
    case Kind::Plain:
        break;
    }
    auto *button = new QPushButton(caption, this);
    button->setObjectName(p_spec.objectName);
    m_hub.RegisterButton(p_spec.registryName, button, p_spec.press);
    return button;
}

void ChuckHolderDlg::addButtons(QBoxLayout *p_row, std::initializer_list<ButtonSpec> p_buttons)
{
    for (const ButtonSpec &spec : p_buttons) {
        if (spec.caption)
            p_row->addWidget(makeButton(spec));
        else
            p_row->addStretch();
    }
}

QBoxLayout *ChuckHolderDlg::makeRow(std::initializer_list<ButtonSpec> p_buttons, int p_spacing)
{
    auto *row = new QHBoxLayout;
    if (p_spacing >= 0)
        row->setSpacing(p_spacing);
    addButtons(row, p_buttons);
    return row;
}

QBoxLayout *ChuckHolderDlg::makeChuckRow(int p_machineType)
{
    const Kind plain = Kind::Plain;
    QBoxLayout *row = makeRow({{"Main Chuck Clamp", plain, "ChuckCmdBtn", "MainChuckClampBtn", &Hub::MainChuckClamp},
                               {"Main Chuck Loose", plain, "ChuckCmdBtn", "MainChuckLooseBtn", &Hub::MainChuckLoose}});
    auto *logic = new CParaItemWidget("MainChuckLogicItems", this);
    const int index = GetParaIndex(MainChuckLogicGuid);
    logic->BuildParaItems(ManualParaTable, index, index, 1, UserAccessLevel, 0, 0, false);
    logic->UpdateItems(0);
    connect(logic, &CParaItemWidget::SignalItemValueChanged, logic, &StoreParaValueAndSave);
    row->addWidget(logic);
    row->addStretch();
    if (hasMiddleChuck(p_machineType))
        addButtons(row, {{"Mid Chuck Clamp", plain, "ChuckCmdBtn", "MidChuckClampBtn", &Hub::MidChuckClamp},
                         {"Mid Chuck Loose", plain, "ChuckCmdBtn", "MidChuckLooseBtn", &Hub::MidChuckLoose}});
    if (hasTailChuck(p_machineType))
        addButtons(row, {Stretch,
                         {"Tail Chuck Clamp", plain, "ChuckCmdBtn", "TailChuckClampBtn", &Hub::TailChuckClamp},
                         {"Tail Chuck Loose", plain, "ChuckCmdBtn", "TailChuckLooseBtn", &Hub::TailChuckLoose}});
    return row;
}

QBoxLayout *ChuckHolderDlg::makeClutchRow(int p_machineType)
{
    const Kind plain = Kind::Plain;
    QBoxLayout *row = p_machineType == MachineTwoChuck
        ? makeRow({{"Flip Clutch Clamp", plain, "ChuckCmdBtn", "FlipClutchClampBtn", &Hub::FlipClutchClamp},
                   {"Flip Clutch Loose", plain, "ChuckCmdBtn", "FlipClutchLooseBtn", &Hub::FlipClutchLoose}})
        : makeRow({{"Switch Normal Mode", plain, "SwitchModeBtn", "NormalModeBtn", &Hub::SwitchNormalMode},
                   Stretch,
                   {"Switch Tail Mode", plain, "SwitchModeBtn", "TailModeBtn", &Hub::SwitchTailMode}});
    addButtons(row, {Stretch,
                     {"Aux Clutch Clamp", plain, "ChuckCmdBtn", "AuxClutchClampBtn", &Hub::AuxClutchClamp},
                     {"Aux Clutch Loose", plain, "ChuckCmdBtn", "AuxClutchLooseBtn", &Hub::AuxClutchLoose}});
    return row;
}

void ChuckHolderDlg::addAxisRows(QBoxLayout *p_main, int p_machineType)
{
    const Kind plain = Kind::Plain;
    const Kind check = Kind::Check;
    const Kind jog = Kind::Jog;
    const char *const cmd = "BAxisCmdBtn";
    const char *const sync = "BAxisCheckBtn";
    p_main->addLayout(makeRow({{"B1 Enable", check, cmd, "B1AxisEnableBtn", &Hub::B1ChangeEnable},
                               {"B1 Origin", plain, cmd, "B1AxisOriginBtn", &Hub::B1GoOrigin},
                               Stretch,
                               {"B2 Origin", plain, cmd, "B2AxisOriginBtn", &Hub::B2GoOrigin},
                               Stretch,
                               {"B3 Enable", check, cmd, "B3AxisEnableBtn", &Hub::B3ChangeEnable},
                               {"B3 Origin", plain, cmd, "B3AxisOriginBtn", &Hub::B3GoOrigin}}));
    p_main->addLayout(makeRow({{"B1 -", jog, cmd, "B1AxisSubBtn", &Hub::B1Sub, &Hub::B1Stop},
                               {"B1 +", jog, cmd, "B1AxisPlusBtn", &Hub::B1Plus, &Hub::B1Stop},
                               {"B1/B2 Sync", check, sync, "B1B2AxisSyncBtn", &Hub::B1B2AxisSync},
                               {"B2 -", jog, cmd, "B2AxisSubBtn", &Hub::B2Sub, &Hub::B2Stop},
                               {"B2 +", jog, cmd, "B2AxisPlusBtn", &Hub::B2Plus, &Hub::B2Stop},
                               {"B2/B3 Sync", check, sync, "B2B3AxisSyncBtn", &Hub::B2B3AxisSync},
                               {"B3 -", jog, cmd, "B3AxisSubBtn", &Hub::B3Sub, &Hub::B3Stop},
                               {"B3 +", jog, cmd, "B3AxisPlusBtn", &Hub::B3Plus, &Hub::B3Stop}}));
    if (p_machineType == MachineOneChuckThreeAxesAutoFeed) {
        // The three-axes feeder calls its rotary axes B and V.
        const std::pair<const char *, const char *> captions[] = {
            {"B1AxisEnableBtn", QT_TR_NOOP("B Enable")}, {"B1AxisOriginBtn", QT_TR_NOOP("B Origin")},
            {"B2AxisOriginBtn", QT_TR_NOOP("V Origin")}, {"B2AxisSubBtn", QT_TR_NOOP("V -")},
            {"B2AxisPlusBtn", QT_TR_NOOP("V +")},        {"B2B3AxisSyncBtn", QT_TR_NOOP("B/V Sync")}};
        for (const auto &caption : captions)
            for (QAbstractButton *button : findChildren<QAbstractButton *>())
                if (button->property("registryName").toString() == caption.first)
                    button->setText(tr(caption.second));
    }
    const bool sixAxes = p_machineType == MachineOneChuckSixAxes;
    p_main->addWidget(makeSeparator(this));
    p_main->addLayout(makeRow({{"Y1 Enable", check, cmd, "Y1AxisEnableBtn", &Hub::Y1ChangeEnable},
                               {"Y1 Origin", plain, cmd, "Y1AxisOriginBtn", &Hub::Y1GoOrigin},
                               Stretch,
                               {"Y2 Enable", check, cmd, "Y2AxisEnableBtn",
                                sixAxes ? &Hub::SlagRemoveAxisEnable : &Hub::Y2ChangeEnable},
                               {"Y2 Origin", plain, cmd, "Y2AxisOriginBtn", sixAxes ? &Hub::Y2GoOrigin : &Hub::YGoOrigin},
                               Stretch,
                               {"Y3 Enable", check, cmd, "Y3AxisEnableBtn", &Hub::Y3ChangeEnable},
                               {"Y3 Origin", plain, cmd, "Y3AxisOriginBtn", &Hub::YGoOrigin}}));
    p_main->addLayout(makeRow({{"Y1 -", jog, cmd, "Y1AxisSubBtn", &Hub::Y1Sub, &Hub::Y1Stop},
                               {"Y1 +", jog, cmd, "Y1AxisPlusBtn", &Hub::Y1Plus, &Hub::Y1Stop},
                               {"Y1/Y2 Sync", check, sync, "Y1Y2AxisSyncBtn", &Hub::Y1Y2AxisSync},
                               {"Y2 -", jog, cmd, "Y2AxisSubBtn", sixAxes ? &Hub::Y2Sub : &Hub::YSub,
                                sixAxes ? &Hub::Y2Stop : &Hub::YStop},
                               {"Y2 +", jog, cmd, "Y2AxisPlusBtn", sixAxes ? &Hub::Y2Plus : &Hub::YPlus,
                                sixAxes ? &Hub::Y2Stop : &Hub::YStop},
                               Stretch,
                               {"Y3 -", jog, cmd, "Y3AxisSubBtn", &Hub::YSub, &Hub::YStop},
                               {"Y3 +", jog, cmd, "Y3AxisPlusBtn", &Hub::YPlus, &Hub::YStop}}));
}

void ChuckHolderDlg::addHolderRows(QBoxLayout *p_main)
{
    const Kind plain = Kind::Plain;
    const char *const holder = "HolderCmdBtn";
    p_main->addLayout(makeRow({{"Holder 1 Lift", plain, holder, "Holder1LiftBtn", &Hub::Holder1Lift},
                               Stretch,
                               {"Holder 2 Lift", plain, holder, "Holder2LiftBtn", &Hub::Holder2Lift},
                               Stretch,
                               {"Holder 3 Lift", plain, holder, "Holder3LiftBtn", &Hub::Holder3Lift},
                               Stretch,
                               {"Holder 4 Lift", plain, holder, "Holder4LiftBtn", &Hub::Holder4Lift},
                               Stretch,
                               {"Offload Holder Lift", plain, holder, "OffloadHolderLifBtn", &Hub::TubeOffloaderLift},
                               Stretch,
                               {"All Holder Lift", plain, holder, "AllHolderLiftBtn", &Hub::AllHolderLift}},
                              -1));
    p_main->addLayout(makeRow({{"Holder 1 Down", plain, holder, "Holder1DownBtn", &Hub::Holder1Down},
                               Stretch,
                               {"Holder 2 Down", plain, holder, "Holder2DownBtn", &Hub::Holder2Down},
                               Stretch,
                               {"Holder 3 Down", plain, holder, "Holder3DownBtn", &Hub::Holder3Down},
                               Stretch,
                               {"Holder 4 Down", plain, holder, "Holder4DownBtn", &Hub::Holder4Down},
                               Stretch,
                               {"Offload Holder Down", plain, holder, "OffloadHolderDownBtn", &Hub::TubeOffloaderDown},
                               Stretch,
                               {"All Holder Down", plain, holder, "AllHolderDownBtn", &Hub::AllHolderDown}},
                              -1));
}

// Without the card's driver no coupling can be read: the bench closes at once.
void ChuckHolderDlg::ConfirmClose()
{
    const CHardPara &hard = *GetHardPara();
    IMCDevice *card = m_hub.Machine().Card();
    const bool bPair = hard.m_axes[AxisSlotB2ZV].doubleDriver &&
                       (hard.m_axes[AxisSlotB1].doubleDriver || hard.m_axes[AxisSlotB3].doubleDriver);
    if (card && bPair && card->GetWarningState() != CardDisconnected) {
        const int coupling = card->GetStatusValue(1, DualDriverParameter);
        if ((coupling & BServosCoupled) != BServosCoupled) {
            if (AnswerIsYes(tr("B Axis dual servo is not synchronized, continue exit?")))
                reject();
            return;
        }
    }
    if (card && hard.m_machineType == MachineOneChuckSixAxes &&
        (card->GetStatusValue(1, DualDriverParameter) & YServosCoupled) == YServosCoupled) {
        if (AnswerIsYes(tr("Y Axis dual servo has been synchronized, continue exit?")))
            reject();
        return;
    }
    reject();
}
