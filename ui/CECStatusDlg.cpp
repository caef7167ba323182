/*
 * Builds a frameless tool window with a row of axis buttons over a register table and an editable
 * parameter page. The constructor writes the addresses and names once, and RefreshRegisters then
 * rewrites only the values. Both walk ECStatusRegTable by row number, so a table row and its
 * register share one index. Buttons are handed to the hub with the names of their commands, and
 * the dialog itself sends nothing to the axes.
 */
#include "CECStatusDlg.h"

#include "CParaItemWidget.h"
#include "ParaValueWriters.h"
#include "RegisterTableHelpers.h"
#include "devices/IECDevice.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CAxisMotionBtn.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The Manual parameters "Fast Mode" to "Jog Speed".
const char *const ManualJogFirst = "{6125C419-17BC-4BCA-8EF3-26E89D59A512}";
const char *const ManualJogLast = "{46C341C8-87CC-4DCC-9F27-B52C7C0D2B7B}";

} // namespace

CECStatusDlg::CECStatusDlg(IDialogHost &p_hub, QWidget *p_parent)
    : CLiveDlg(p_parent),
      m_hub(p_hub),
      m_registerTable(MakeRegisterTable({tr("EC ADD"), tr("NAME"), tr("VALUE")}, {100, 222, 100},
                                        ECStatusRegCount, this))
{
    setObjectName("CECStatusDlg");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setMinimumSize(900, 600);
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { close(); });
    // Address and name depend only on the table, so they are filled here and stay out of the
    // periodic refresh.
    for (int row = 0; row < ECStatusRegCount; ++row) {
        const CRegStatusInfo &info = ECStatusRegTable[row];
        SetRegisterRow(*m_registerTable, row, ExtensionRegisterAddress(info.registerNumber), info.name);
    }
    FitRegisterTableWidth(*m_registerTable);

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_registerTable);
    middle->addWidget(makeJogParameters());
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    bottom->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(cancel);

    auto *main = new QVBoxLayout(this);
    main->setSpacing(10);
    main->addWidget(titleBar);
    main->addLayout(makeAxisButtons());
    main->addLayout(middle);
    main->addLayout(bottom);
    KeepLayoutWhole();
    // Passed on as 100 ms, so the values are asked for about ten times a second.
    RefreshWhileShown(RefreshIntervalMs, [this] { RefreshRegisters(); });
}

CECStatusDlg::~CECStatusDlg() = default;

QLayout *CECStatusDlg::makeAxisButtons()
{
    // Made without a parent; the constructor's addLayout takes it over.
    auto *row = new QHBoxLayout;
    row->setSpacing(5);
    // A hold button carries two commands: "U -" has USub for the press and UStop for the release.
    // Both directions of an axis share its stop command.
    const auto jog = [this, row](const QString &p_text, const char *p_name, const char *p_press,
                                 const char *p_release) {
        CAxisMotionBtn *button = MakeAxisMotionButton("ECCmdBtn", p_text, QString(), this);
        m_hub.RegisterHoldCommandButton(p_name, button, p_press, p_release);
        row->addWidget(button);
    };
    // Unlike a hold button, this has one command for the click and none for the release.
    const auto push = [this, row](const QString &p_text, const char *p_name, const char *p_click) {
        QPushButton *button = MakePushButton("ECCmdBtn", p_text, QString(), QIcon(), QSize(), this, QRect());
        m_hub.RegisterCommandButton(p_name, button, p_click);
        row->addWidget(button);
    };
    jog(tr("U -"), "USubBtn", "USub", "UStop");
    jog(tr("U +"), "UPlusBtn", "UPlus", "UStop");
    push(tr("U Origin"), "UGoOriginBtn", "UGoOrigin");
    jog(tr("V -"), "VSubBtn", "VSub", "VStop");
    jog(tr("V +"), "VPlusBtn", "VPlus", "VStop");
    push(tr("V Origin"), "VGoOriginBtn", "VGoOrigin");
    push(tr("Stop"), "ExtAxisStopBtn", "ExtAxisStop");
    return row;
}

// An edit of the page is stored and the Manual file saved at once.
QWidget *CECStatusDlg::makeJogParameters()
{
    auto *page = new CParaItemWidget("AxisParaItems", this);
    page->BuildParaItems(ManualParaTable, GetParaIndex(ManualJogFirst), GetParaIndex(ManualJogLast), 1, 1,
                         10, 5, false);
    // Filled before the signal is connected, so nothing emitted while filling can reach the writer
    // that saves the file.
    page->UpdateItems(0);
    connect(page, &CParaItemWidget::SignalItemValueChanged, page, &StoreParaValueAndSave);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName("RegScrollArea");
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

void CECStatusDlg::RefreshRegisters()
{
    // Asked for anew at each refresh instead of being kept, so a card that comes or goes is
    // noticed. Without a card each row shows the text of raw value 0.
    IECDevice *card = m_hub.Machine().ExtensionCard();
    for (int row = 0; row < ECStatusRegCount; ++row) {
        const CRegStatusInfo &info = ECStatusRegTable[row];
        const int raw = card ? card->GetStatusValue(info.registerNumber) : 0;
        SetRegisterValue(*m_registerTable, row, RegisterStatusText(info, raw));
    }
}
