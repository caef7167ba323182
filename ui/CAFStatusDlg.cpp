/*
 * Shows the focusing head's status registers next to its jog buttons and, for a head on its own
 * link, its editable properties. The connect type picks the register table, the row count and the
 * buttons when the dialog is built, and is read again by each tick and each property action.
 * Status values go from the device through OnRefreshTimer into the table. Property edits collect
 * in m_pending until WriteProperties posts them or UpdateProperties discards them and shows the
 * head's values again.
 */
#include "CAFStatusDlg.h"

#include "CParaItemWidget.h"
#include "CRegItemWidget.h"
#include "ParaValueWriters.h"
#include "RegisterTableHelpers.h"
#include "devices/IAFDevice.h"
#include "devices/IECDevice.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

// "Hardware.AF Connect Type": the head on a link of its own, or driven
// through the extension card.
constexpr int HeadOnOwnLink = 1;
constexpr int HeadOnExtensionCard = 2;
constexpr int HeadStatusBank = 0;
// The catalogue's "Step Length" to "Move Speed In Process".
const char *const FocusJogFirst = "{4ABF01AA-8A60-40C6-9B62-86785B23DB61}";
const char *const FocusJogLast = "{B58A9913-B7FE-461A-83A6-799E8F4CADC4}";

int focusConnectType()
{
    return GetHardPara()->m_afConnectType;
}

// Any type other than the two known ones gives 0 rows, so the table stays empty.
int statusRowCount(int p_connectType)
{
    if (p_connectType == HeadOnOwnLink)
        return AFStatusRegCount;
    return p_connectType == HeadOnExtensionCard ? ECStatusRegCount : 0;
}

// Falls back to the extension card's table for an unknown type; statusRowCount gives 0 there, so
// no entry of it is read.
const CRegStatusInfo *statusTableOf(int p_connectType)
{
    return p_connectType == HeadOnOwnLink ? AFStatusRegTable : ECStatusRegTable;
}

} // namespace

// m_registers is built from m_machine, and members are initialised in the order of their
// declaration, so m_machine has to stay declared before it.
CAFStatusDlg::CAFStatusDlg(IDialogHost &p_hub, QWidget *p_parent)
    : CLiveDlg(p_parent),
      m_hub(p_hub),
      m_machine(p_hub.Machine()),
      m_statusTable(MakeRegisterTable({tr("ADD"), tr("NAME"), tr("VALUE")}, {100, 222, 100},
                                     statusRowCount(focusConnectType()), this)),
      m_registers(new CRegItemWidget("AxisParaItems", m_machine, this))
{
    setObjectName("CAFStatusDlg");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setMinimumSize(900, 600);
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { close(); });
    const int type = focusConnectType();
    fillStatusTable(type);
    // The property items exist only for a head on its own link. With another type the scroll area
    // is still laid out, but empty. The last index is inclusive, hence the count minus 1.
    if (type == HeadOnOwnLink) {
        m_registers->BuildRegItems(AFParaRegTable, 0, AFParaRegCount - 1, 1, 10, 5);
        m_registers->AddStretch();
        connect(m_registers, &CRegItemWidget::SignalRegValueChanged, this, &CAFStatusDlg::OnRegValueChanged);
    }
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_statusTable);
    middle->addWidget(makeRegisterScroll());

    auto *main = new QVBoxLayout(this);
    main->setSpacing(10);
    main->addWidget(titleBar);
    main->addLayout(makeJogRow());
    main->addLayout(middle);
    main->addLayout(makeButtonRow(type == HeadOnOwnLink));
    KeepLayoutWhole();
    RefreshWhileShown(RefreshIntervalMs, [this] { OnRefreshTimer(); });
}

CAFStatusDlg::~CAFStatusDlg() = default;

void CAFStatusDlg::fillStatusTable(int p_connectType)
{
    const CRegStatusInfo *table = statusTableOf(p_connectType);
    for (int row = 0; row < m_statusTable->rowCount(); ++row)
        SetRegisterRow(*m_statusTable, row, ExtensionRegisterAddress(table[row].registerNumber), table[row].name);
    FitRegisterTableWidth(*m_statusTable);
}

QLayout *CAFStatusDlg::makeJogRow()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(5);
    const struct
    {
        QString text;
        const char *name;
        const char *command;
    } buttons[] = {{tr("Jog Up"), "FocusSubBtn", "AFSub"},
                   {tr("Jog Down"), "FocusPlusBtn", "AFPlus"},
                   {tr("Focus Stop"), "FocusStopBtn", "AFStop"},
                   {tr("Focus Go Origin"), "FocusGoOriginBtn", "AFGoOrigin"}};
    for (const auto &entry : buttons) {
        auto *button = new QPushButton(entry.text, this);
        button->setObjectName("StatusCmdBtn");
        // No click is connected here: the hub receives the button together with its command name,
        // so the string must be one the hub knows.
        m_hub.RegisterCommandButton(entry.name, button, entry.command);
        row->addWidget(button);
    }
    auto *jogParameters = new CParaItemWidget("AFParaItems", this);
    jogParameters->BuildParaItems(ManualParaTable, GetParaIndex(FocusJogFirst), GetParaIndex(FocusJogLast),
                                  1, 1, 6, 5);
    jogParameters->UpdateItems(0);
    // Connected after UpdateItems, so the first filling of the items does not reach this handler.
    // A later edit is stored and saved at once, unlike the register properties, which wait for
    // Write Prop.
    connect(jogParameters, &CParaItemWidget::SignalItemValueChanged, jogParameters, &StoreParaValueAndSave);
    row->addWidget(jogParameters);
    return row;
}

QLayout *CAFStatusDlg::makeButtonRow(bool p_ownLink)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    // The restart and property buttons act on the head's own link, so other types get just Cancel,
    // with the stretch keeping it on the right.
    if (p_ownLink) {
        auto *restart = new QPushButton(tr("Restart"), this);
        connect(restart, &QPushButton::clicked, this, [this] { m_hub.RunCommand("AFRestart"); });
        row->addWidget(restart);
        row->addStretch();
        auto *write = new QPushButton(tr("Write Prop"), this);
        auto *update = new QPushButton(tr("Update Prop"), this);
        connect(write, &QPushButton::clicked, this, &CAFStatusDlg::WriteProperties);
        connect(update, &QPushButton::clicked, this, &CAFStatusDlg::UpdateProperties);
        row->addWidget(write);
        row->addWidget(update);
    } else {
        row->addStretch();
    }
    auto *cancel = new QPushButton(tr("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    row->addWidget(cancel);
    return row;
}

QWidget *CAFStatusDlg::makeRegisterScroll()
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName("RegScrollArea");
    scroll->setWidgetResizable(true);
    // The scroll area takes over m_registers as its child and from then on deletes it; the member
    // is a plain pointer to it.
    scroll->setWidget(m_registers);
    return scroll;
}

// The tick reads by the connect type in force, within the rows built.
void CAFStatusDlg::OnRefreshTimer()
{
    const int type = focusConnectType();
    if (type != HeadOnOwnLink && type != HeadOnExtensionCard)
        return;
    IAFDevice *head = m_machine.AutoFocus();
    IECDevice *card = m_machine.ExtensionCard();
    // Only a result of exactly 1 counts as connected.
    const bool headLinked = head && head->IsConnected() == 1;
    const CRegStatusInfo *table = statusTableOf(type);
    // The table's rows were fixed when the dialog was built, while the type may have changed
    // since. The smaller count keeps the loop inside both: with 20 rows built and 12 registers in
    // the current table, rows 0 to 11 are refreshed.
    const int rows = qMin(m_statusTable->rowCount(), statusRowCount(type));
    for (int row = 0; row < rows; ++row) {
        const int index = table[row].registerNumber;
        // Stays 0 when the device is absent or the head is not linked, so the row shows the text
        // for 0 and not the last value read.
        int raw = 0;
        if (type == HeadOnOwnLink && headLinked)
            raw = head->GetStatusValue(HeadStatusBank, index);
        else if (type == HeadOnExtensionCard && card)
            raw = card->GetStatusValue(index);
        SetRegisterValue(*m_statusTable, row, RegisterStatusText(table[row], raw));
    }
}

void CAFStatusDlg::RefreshProperties()
{
    if (focusConnectType() != HeadOnOwnLink)
        return;
    m_machine.RefreshAFParams();
    // Gives the head time to answer before the items are refilled. The sleep blocks the calling
    // thread, so the dialog does not react or repaint meanwhile.
    QThread::msleep(ReadSettleMs);
    m_registers->UpdateRegValues(CRegItemWidget::FocusHead);
}

void CAFStatusDlg::UpdateProperties()
{
    // Nothing is read while the machine state is 2 or higher, and pending edits are then kept.
    if (focusConnectType() != HeadOnOwnLink || m_machine.State() >= 2)
        return;
    RefreshProperties();
    // Cleared last, so that edits recorded up to the end of the refresh go too; otherwise a later
    // write would send values the items no longer show.
    m_pending.Clear();
}

void CAFStatusDlg::OnRegValueChanged(const CRWDataInfo *p_row, const QString &p_text)
{
    m_pending.Set(p_row, p_text);
}

// The writes are only posted: "OK" says they were queued to a head that
// takes them.  Without such a head nothing is posted and the edits stay for
// a later write.
void CAFStatusDlg::WriteProperties()
{
    // Leaves without a message when the type, the machine state or an empty list rules out a
    // write; a head that cannot take writes is reported below.
    if (focusConnectType() != HeadOnOwnLink || m_machine.State() >= 2 || m_pending.IsEmpty())
        return;
    if (!m_machine.CanWriteAFParams()) {
        CPendingRegisterEdits::ReportNotWritten(tr("ECH properties were not written: the auto-focus head is not connected"));
        return;
    }
    // WriteAll posts each value through the callback, and its result tells whether a restart must
    // follow.
    const bool restart =
        m_pending.WriteAll([this](int p_index, int p_raw) { m_machine.WriteAFParam(p_index, p_raw); });
    // Checked again because WriteAll may leave nothing pending; then there is no save, no restart
    // and no report.
    if (m_pending.IsEmpty())
        return;
    // The save goes before the restart, so the new values are on their way to storage before the
    // head is told to start again.
    m_machine.SaveAFParams();
    if (restart)
        m_machine.RestartAF();
    CPendingRegisterEdits::ReportQueued(tr("ECH property write OK"));
    m_pending.Clear();
}
