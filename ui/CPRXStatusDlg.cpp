/*
 * Shows the card's registers and its 16 outputs and 16 inputs, and lets the operator switch an
 * output or reset the machine. The register rows are laid out once, while the port rows are built
 * again at each show from the machine parameters. RefreshValues then writes the present values
 * over whatever the widgets hold, so a check box follows the machine and not the click. Commands
 * go to the machine, and only while its state is low enough.
 */
#include "CPRXStatusDlg.h"

#include "CardPortLabels.h"
#include "RegisterTableHelpers.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "params/RegisterNames.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/UiHelpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <iterator>

namespace {

constexpr int PortCount = 16;
constexpr int StatusRegisterCount = int(std::size(CardMonitorNames));
// The card's parameter registers go on after the named ones up to 1620.
constexpr int ParameterRegisterCount = 106;
// Both groups share one table: rows below StatusRegisterCount are status registers, the rest
// parameter registers.
constexpr int RegisterRowCount = StatusRegisterCount + ParameterRegisterCount;
constexpr int StatusBase = 1000;
constexpr int ParameterBase = 1200;
// Addresses rise by 4 a row: the last of the 106 parameter registers, index 105, stands at 1200 +
// 4 * 105 = 1620.
constexpr int RegisterStride = 4;
constexpr int LabelColumn = 1;
constexpr int StateColumn = 2;
// Only an idle or merely busy machine takes an output or a reset from here.
constexpr int HighestCommandState = 1;

// Ports count from 1 and rows from 0, so output 16 is in row 15.
int outputRow(int p_port)
{
    return p_port - 1;
}

// The inputs follow the outputs: input 1 is in row 1 + 16 - 1 = 16 and input 16 in row 31, the
// last of 32.
int inputRow(int p_port)
{
    return p_port + PortCount - 1;
}

QTableWidgetItem *centredItem(const QString &p_text)
{
    auto *item = new QTableWidgetItem(p_text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QLabel *inputStateLabel(QWidget *p_parent)
{
    auto *label = new QLabel(QStringLiteral("OFF"), p_parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

CPRXStatusDlg::CPRXStatusDlg(CVirtualMachine &p_machine, QWidget *p_parent)
    : CLiveDlg(p_parent),
      m_machine(p_machine),
      m_registerTable(MakeRegisterTable({tr("PRX ADD"), tr("NAME"), tr("VALUE")}, {100, 222, 100},
                                        RegisterRowCount, this)),
      m_ioTable(MakeRegisterTable({tr("INDEX"), tr("INFO"), tr("VALUE")}, {100, 272, 50}, 2 * PortCount,
                                  this))
{
    setObjectName("CPRXStatusDlg");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setMinimumSize(900, 600);
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { close(); });
    buildRegisterRows();
    FitRegisterTableWidth(*m_ioTable);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto *reset = new QPushButton(tr("Reset"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(cancel);
    connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    auto *tables = new QHBoxLayout;
    tables->addWidget(m_registerTable);
    tables->addWidget(m_ioTable);
    auto *main = new QVBoxLayout(this);
    main->setSpacing(10);
    main->addWidget(titleBar);
    main->addLayout(tables);
    main->addLayout(buttons);
    KeepLayoutWhole();
    RefreshWhileShown(RefreshIntervalMs, [this] { RefreshValues(); });
}

CPRXStatusDlg::~CPRXStatusDlg() = default;

void CPRXStatusDlg::buildRegisterRows()
{
    for (int i = 0; i < StatusRegisterCount; ++i)
        SetRegisterRow(*m_registerTable, i, StatusBase + RegisterStride * i, CardMonitorNames[i]);
    for (int j = 0; j < ParameterRegisterCount; ++j) {
        // The list of names may be shorter than the register range; the rows past its end show an
        // address and an empty name.
        const QString name = j < int(std::size(CardRegisterNames)) ? CardRegisterNames[j] : QString();
        SetRegisterRow(*m_registerTable, StatusRegisterCount + j, ParameterBase + RegisterStride * j, name);
    }
    FitRegisterTableWidth(*m_registerTable);
}

// Every show builds the pages anew from the machine parameters, so that a
// changed assignment shows at the next opening and old labels never pile up.
void CPRXStatusDlg::BuildIoPages()
{
    // The map leads from a check box to its port. Setting new cell widgets below deletes the old
    // boxes, so their entries must go first or the map would keep pointers to them.
    m_outputs.clear();
    for (int n = 1; n <= PortCount; ++n) {
        // Pads to two digits, so port 7 reads DO07 and DI07.
        const QString number = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        m_ioTable->setItem(outputRow(n), 0, centredItem(QStringLiteral("DO") + number));
        // The empty item is needed: appendPortLabel reads the text of this cell's item without
        // testing that there is one.
        m_ioTable->setItem(outputRow(n), LabelColumn, new QTableWidgetItem);
        auto *check = new QCheckBox(m_ioTable);
        check->setObjectName("IOCheckBox");
        m_ioTable->setCellWidget(outputRow(n), StateColumn, check);
        m_outputs.insert(check, n);
        // clicked comes from the operator only, while toggled would also fire on the setChecked of
        // each refresh and send output commands by itself.
        connect(check, &QCheckBox::clicked, this, [this] { ToggleDigitalOutput(); });

        m_ioTable->setItem(inputRow(n), 0, centredItem(QStringLiteral("DI") + number));
        m_ioTable->setItem(inputRow(n), LabelColumn, new QTableWidgetItem);
        m_ioTable->setCellWidget(inputRow(n), StateColumn, inputStateLabel(m_ioTable));
    }
    for (const CardPortLabel &label : StatusWindowPortLabels(*GetHardPara(), *GetSysPara()))
        appendPortLabel(label);
}

// A port with several functions lists them all: "A" followed by "B" reads "A / B". The port must
// lie in 1 to 16, as output 17 would land in row 16, which belongs to input 1.
void CPRXStatusDlg::appendPortLabel(const CardPortLabel &p_label)
{
    QTableWidgetItem *item = m_ioTable->item(p_label.output ? outputRow(p_label.port) : inputRow(p_label.port),
                                             LabelColumn);
    QString text = item->text();
    if (!text.isEmpty())
        text += tr(" / ");
    item->setText(text + p_label.text);
}

bool CPRXStatusDlg::outputState(int p_port) const
{
    return m_machine.GetOutputBit(p_port);
}

void CPRXStatusDlg::RefreshValues()
{
    // There may be no card; the registers then read 0 and the inputs OFF, while the outputs still
    // come from the machine.
    IMCDevice *card = m_machine.Card();
    for (int i = 0; i < RegisterRowCount; ++i) {
        const bool status = i < StatusRegisterCount;
        // The first argument selects the group, the second counts within it from 0, so row
        // StatusRegisterCount reads parameter register 0.
        const int value = card ? card->GetStatusValue(status ? 0 : 1, status ? i : i - StatusRegisterCount) : 0;
        SetRegisterValue(*m_registerTable, i, QString::number(value));
    }
    for (int n = 1; n <= PortCount; ++n) {
        // A cell without its widget is passed over, as before the first show has built the port
        // rows.
        if (auto *check = qobject_cast<QCheckBox *>(m_ioTable->cellWidget(outputRow(n), StateColumn)))
            check->setChecked(outputState(n));
        if (auto *label = qobject_cast<QLabel *>(m_ioTable->cellWidget(inputRow(n), StateColumn))) {
            const bool on = card && card->GetDI(n);
            label->setText(on ? QStringLiteral("<font color=#00DD00>ON</font>")
                              : QStringLiteral("<font color=#C8C8C8>OFF</font>"));
        }
    }
}

// The box's own toggle is undone by the next refresh when the machine does
// not take the command.
void CPRXStatusDlg::ToggleDigitalOutput()
{
    if (m_machine.State() > HighestCommandState)
        return;
    // The lambda was connected with this dialog as its context, so sender() still gives the
    // clicked box. A box missing from the map yields 0, which is no port because they count from
    // 1.
    const int port = m_outputs.value(qobject_cast<QCheckBox *>(sender()), 0);
    if (port == 0)
        return;
    // The new state is the opposite of what the machine reports, not of the tick in the box, which
    // the click has already changed.
    m_machine.SetOutput(port, !outputState(port));
    // Holds this thread for the settling time, so a refresh on it cannot read the output back too
    // early and flip the box for a moment.
    QThread::msleep(OutputSettleMs);
}

// Bound to the same state limit as the outputs: above it the press does nothing and shows no
// message.
void CPRXStatusDlg::OnReset()
{
    if (m_machine.State() > HighestCommandState)
        return;
    m_machine.ZeroAxisPositions();
    m_machine.ClearWarning();
}

void CPRXStatusDlg::showEvent(QShowEvent *p_event)
{
    // The port rows come first, so that whatever the base class starts on showing finds the boxes
    // and labels in place.
    BuildIoPages();
    CLiveDlg::showEvent(p_event);
}
