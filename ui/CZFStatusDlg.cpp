/*
 * Shows and edits the registers of a height follower on three pages: parameters, debugging with
 * jog buttons, and a sampled chart. Each Show method checks its button, sets the machine's
 * monitoring and sampling for its page, reads the page and then switches the stack. A timer keeps
 * the live part of the current page fresh while the dialog is shown. Edits on the two register
 * pages gather in m_pending until WriteProperties posts them; showPage drops them. EndLiveWork
 * switches off what the current page had running.
 */
#include "CZFStatusDlg.h"

#include "CCustomComboBox.h"
#include "CHvtSampleChart.h"
#include "CParaItemWidget.h"
#include "CRegItemWidget.h"
#include "PageLabels.h"
#include "RegisterTableHelpers.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CAxisMotionBtn.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/UiHelpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

namespace {

// Model 0 leaves out the last four parameter rows.
constexpr int LastParameterRowOfModel0 = 45;
// The bank handed to GetStatusValue: the status table and the positions are read from 0, the
// direction boxes from 1.
constexpr int FollowerStatusBank = 0;
constexpr int FollowerParameterBank = 1;
// The debug page's live rows, then its direction rows.
constexpr int DebugPositionRows[] = {0, 1};
constexpr int DebugDirectionRows[] = {2, 3};

// Decides whether the page buttons are shown and how many parameter rows are built. Both are
// settled while the dialog is being made, so a model changed later does not alter an existing
// dialog.
bool hasPages()
{
    return GetHardPara()->m_zfModel > 0;
}

} // namespace

CZFStatusDlg::CZFStatusDlg(IDialogHost &p_hub, QWidget *p_parent)
    : CLiveDlg(p_parent),
      m_hub(p_hub),
      m_machine(p_hub.Machine()),
      m_titleToolBar(new QToolBar(this)),
      m_pages(new QStackedWidget(this)),
      m_chart(new CHvtSampleChart(m_machine, this)),
      m_statusTable(MakeRegisterTable({tr("ZF ADD"), tr("NAME"), tr("VALUE")}, {100, 222, 100},
                                     ZFStatusRegCount, this)),
      m_parameterRegisters(new CRegItemWidget("AxisParaItems", m_machine, this)),
      m_debugRegisters(new CRegItemWidget("AxisParaItems", m_machine, this))
{
    setObjectName("CZFStatusDlg");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setMinimumSize(900, 600);
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { close(); });
    makePageButtons();
    // A widget in a tool bar is shown and hidden through its action.
    titleBar->insertWidget(titleBar->actions().value(0), m_titleToolBar)->setVisible(hasPages());

    // The order of adding gives the stack index, which is compared with ParameterPage, DebugPage
    // and MonitorPage and is also the number each page button passes on. A new page has to be put
    // in the same place here and in makePageButtons.
    m_pages->addWidget(makeParameterPage());
    m_pages->addWidget(makeDebugPage());
    m_pages->addWidget(makeMonitorPage());
    auto *main = new QVBoxLayout(this);
    main->addWidget(titleBar);
    main->addWidget(m_pages);
    for (CRegItemWidget *page : {m_parameterRegisters, m_debugRegisters})
        connect(page, &CRegItemWidget::SignalRegValueChanged, this, &CZFStatusDlg::OnRegValueChanged);
    // The register page's column as wide as its longest row: the least size
    // alone left it running past the right edge on a screen 1280 wide.
    KeepLayoutWhole();
    RefreshWhileShown(RefreshIntervalMs, [this] { OnRefreshTimer(); });
}

CZFStatusDlg::~CZFStatusDlg() = default;

void CZFStatusDlg::makePageButtons()
{
    m_titleToolBar->setObjectName("TitleToolBar");
    m_titleToolBar->setMovable(false);
    m_titleToolBar->setIconSize(QSize(32, 16));
    const QString texts[3] = {tr("PARAMETER"), tr("DEBUG"), tr("MONITOR")};
    for (int page = 0; page < 3; ++page) {
        QToolButton *button =
            MakeToolButton("ToolBarBtn", texts[page], texts[page], QIcon(), this, true, Qt::ToolButtonTextOnly);
        button->setMinimumSize(80, 16);
        m_titleToolBar->addWidget(button);
        m_pageButtons[page] = button;
        // The number is captured by value, so each button keeps its own after the loop has moved
        // on.
        connect(button, &QToolButton::clicked, this, [this, page] { SwitchPage(page); });
    }
}

QWidget *CZFStatusDlg::makeRegisterScroll(CRegItemWidget *p_page)
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName("RegScrollArea");
    scroll->setWidgetResizable(true);
    // The scroll area becomes the parent of the register page and deletes it with itself.
    scroll->setWidget(p_page);
    ShowWholeWidth(*scroll);
    return scroll;
}

QWidget *CZFStatusDlg::makeParameterPage()
{
    auto *frame = new QFrame(this);
    auto *commands = new QHBoxLayout;
    commands->setSpacing(5);
    const struct
    {
        QString text;
        const char *name;
        const char *command;
    } calibrations[] = {{tr("HVT Calibration"), "ZFCalibBtn", "ZCalib"},
                        {tr("Servo Calibration"), "ZFServoCalibBtn", "ZServoCalib"}};
    for (const auto &calibration : calibrations) {
        auto *button = new QPushButton(calibration.text, frame);
        button->setObjectName("StatusCmdBtn");
        // No click is connected here: the hub gets the button together with its command. Factory
        // Reset below is handed over the same way.
        m_hub.RegisterCommandButton(calibration.name, button, calibration.command);
        commands->addWidget(button);
    }
    commands->addStretch();

    for (int row = 0; row < ZFStatusRegCount; ++row) {
        const CRegStatusInfo &info = ZFStatusRegTable[row];
        // The address column shows 1000 plus twice the register number, so register 3 is listed as
        // 1006.
        SetRegisterRow(*m_statusTable, row, 1000 + 2 * info.registerNumber, info.name);
    }
    // Squeezed by the register page beside it, the table hid its values.
    FitRegisterTableWidth(*m_statusTable);
    // The last row is included: model 0 builds rows 0 to 45, which makes 46 rows.
    const int lastRow = hasPages() ? ZFParaRegCount - 1 : LastParameterRowOfModel0;
    m_parameterRegisters->BuildRegItems(ZFParaRegTable, 0, lastRow, 1, 10, 5);
    m_parameterRegisters->AddStretch();
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_statusTable);
    middle->addWidget(makeRegisterScroll(m_parameterRegisters));

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    auto *factoryReset = new QPushButton(tr("Factory Reset"), frame);
    m_hub.RegisterCommandButton("ZFFactoryResetBtn", factoryReset, "ZFactoryReset");
    auto *write = new QPushButton(tr("Write Prop"), frame);
    auto *update = new QPushButton(tr("Update Prop"), frame);
    auto *cancel = new QPushButton(tr("Cancel"), frame);
    connect(write, &QPushButton::clicked, this, &CZFStatusDlg::WriteProperties);
    connect(update, &QPushButton::clicked, this, &CZFStatusDlg::UpdateProperties);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    for (QPushButton *button : {factoryReset, write, update, cancel})
        buttons->addWidget(button);

    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(10);
    layout->addLayout(commands);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    return frame;
}

QWidget *CZFStatusDlg::makeDebugPage()
{
    auto *frame = new QFrame(this);
    m_debugRegisters->BuildRegItems(ZFDebugRegTable, 0, ZFAxisRegCount - 1, 1, 10, 5);
    m_debugRegisters->AddStretch();
    // The position fields only display: RefreshDebugPositions sets their text again and again, so
    // typed text would be lost. Read-only stops the typing but not setText.
    for (int row : DebugPositionRows)
        if (auto *edit = qobject_cast<QLineEdit *>(m_debugRegisters->FindItemWidget(&ZFDebugRegTable[row])))
            edit->setReadOnly(true);
    auto *jog = new QFormLayout;
    jog->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The names and the hints count Z in opposite ways: ZPlusDebug belongs to the Z- hint, moving
    // up with a falling coordinate, and ZSubDebug to Z+, moving down. Go by the hint when changing
    // an entry.
    const struct
    {
        const char *image;
        const char *name;
        const char *press;
        QString hint;
    } jogs[] = {{"Resources/Images/ZPlus.png", "ZPlusBtn", "ZPlusDebug",
                 tr("Z-,Move up,coordinate position decreases")},
                {"Resources/Images/ZSub.png", "ZSubBtn", "ZSubDebug",
                 tr("Z+,Move down,coordinate position increase")}};
    for (const auto &entry : jogs) {
        CAxisMotionBtn *button = MakeAxisMotionButton("AxisMoveBtn", QIcon(entry.image), QSize(50, 50), frame, QRect());
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Both directions are registered with the same stop command, ZStop, beside their own press
        // command.
        m_hub.RegisterHoldCommandButton(entry.name, button, entry.press, "ZStop");
        jog->addRow(button, MakeLabel("HintTitleLabel", entry.hint, frame));
    }
    auto *upper = new QHBoxLayout;
    upper->setSpacing(5);
    // Equal stretch factors share the spare width evenly between the registers and the jog
    // buttons.
    upper->addWidget(makeRegisterScroll(m_debugRegisters), 1);
    upper->addLayout(jog, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    auto *write = new QPushButton(tr("Write Prop"), frame);
    auto *update = new QPushButton(tr("Update Prop"), frame);
    auto *cancel = new QPushButton(tr("Cancel"), frame);
    connect(write, &QPushButton::clicked, this, &CZFStatusDlg::WriteProperties);
    // Goes straight to RefreshDebugPage, which tests the machine's state itself; the parameter
    // page's button takes the way through UpdateProperties.
    connect(update, &QPushButton::clicked, this, &CZFStatusDlg::RefreshDebugPage);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    for (QPushButton *button : {write, update, cancel})
        buttons->addWidget(button);

    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(10);
    layout->addLayout(upper);
    layout->addLayout(buttons);
    return frame;
}

QWidget *CZFStatusDlg::makeMonitorPage()
{
    auto *frame = new QFrame(this);
    // A changed interval restarts the chart at once, by the same call that opening the page uses.
    connect(m_chart->IntervalPage(), &CParaItemWidget::SignalItemValueChanged, this, [this] { RestartMonitor(); });
    auto *intervalRow = new QHBoxLayout;
    intervalRow->setSpacing(5);
    intervalRow->addWidget(m_chart->IntervalPage());
    intervalRow->addStretch();
    auto *chartRow = new QVBoxLayout;
    chartRow->addWidget(m_chart->View());
    auto *layout = new QVBoxLayout(frame);
    layout->addLayout(intervalRow);
    layout->addLayout(chartRow);
    return frame;
}

int CZFStatusDlg::CurrentPage() const
{
    return m_pages->currentIndex();
}

// Sets each button outright instead of toggling, so clicking the button of the current page leaves
// it checked.
void CZFStatusDlg::checkPageButton(int p_page)
{
    for (int page = 0; page < 3; ++page)
        m_pageButtons[page]->setChecked(page == p_page);
}

// Every page change drops the edits not written.
void CZFStatusDlg::showPage(int p_page)
{
    m_pending.Clear();
    m_pages->setCurrentIndex(p_page);
}

// A number that belongs to no page changes nothing, so the pending edits stay as well.
void CZFStatusDlg::SwitchPage(int p_page)
{
    switch (p_page) {
    case ParameterPage:
        ShowParameterPage();
        break;
    case DebugPage:
        ShowDebugPage();
        break;
    case MonitorPage:
        ShowMonitorPage();
        break;
    default:
        break;
    }
}

// Stops both kinds of live work before reading. Choosing the page again while it is already shown
// also comes through here, so it reads the registers anew and drops the edits not written.
void CZFStatusDlg::ShowParameterPage()
{
    checkPageButton(ParameterPage);
    m_machine.SetZFRealTimeMonitor(false);
    m_machine.SetZFCurveSampling(false, 0);
    readParameterPage();
    showPage(ParameterPage);
}

void CZFStatusDlg::ShowDebugPage()
{
    checkPageButton(DebugPage);
    // The debug page is the one that needs monitoring on; the other two Show methods turn it off
    // again, and so does EndLiveWork when this page is current.
    m_machine.SetZFRealTimeMonitor(true);
    m_machine.SetZFCurveSampling(false, 0);
    // Read before showPage on purpose: a direction box changed by the read may be reported as an
    // edit, and showPage then clears it. The other way round, it would wait in m_pending and go
    // out with the next write.
    RefreshDebugPage();
    showPage(DebugPage);
}

void CZFStatusDlg::ShowMonitorPage()
{
    checkPageButton(MonitorPage);
    m_machine.SetZFRealTimeMonitor(false);
    // Sampling is not set here directly as on the other pages; the chart is restarted instead.
    // Leaving the page ends the sampling through the other Show methods or EndLiveWork.
    RestartMonitor();
    showPage(MonitorPage);
}

void CZFStatusDlg::readParameterPage()
{
    m_machine.RefreshZFStatus();
    m_machine.RefreshZFParams();
    // Gives the refreshes asked for above time to arrive before the fields are filled; without the
    // pause they could show the previous values. It blocks the calling thread, so this read does
    // not belong in the refresh timer.
    QThread::msleep(ReadSettleMs);
    m_parameterRegisters->UpdateRegValues(CRegItemWidget::Follower);
}

void CZFStatusDlg::RefreshCurrentPage()
{
    switch (CurrentPage()) {
    case DebugPage:
        RefreshDebugPage();
        break;
    case MonitorPage:
        RestartMonitor();
        break;
    // The parameter page falls under the default.
    default:
        readParameterPage();
        break;
    }
}

// The edits not written yet stay.
void CZFStatusDlg::UpdateProperties()
{
    // States 0 and 1 let the read through, 2 and above do not. The > 1 tests in RefreshDebugPage
    // and WriteProperties draw the same line.
    if (m_machine.State() >= 2)
        return;
    RefreshCurrentPage();
}

void CZFStatusDlg::RefreshStatusTable()
{
    IZFDevice *follower = m_machine.Follower();
    for (int row = 0; row < ZFStatusRegCount; ++row) {
        const CRegStatusInfo &info = ZFStatusRegTable[row];
        // Without a follower the raw value is 0 and is formatted like a real reading, so the table
        // does not keep the last values of a lost device.
        const int raw = follower ? follower->GetStatusValue(FollowerStatusBank, info.registerNumber) : 0;
        SetRegisterValue(*m_statusTable, row, RegisterStatusText(info, raw));
    }
}

// The positions are put into their fields without being reported as edits;
// the unit stands beside each field on its row.
void CZFStatusDlg::RefreshDebugPositions()
{
    IZFDevice *follower = m_machine.Follower();
    for (int row : DebugPositionRows) {
        const CRWDataInfo &info = ZFDebugRegTable[row];
        const int raw = follower ? follower->GetStatusValue(FollowerStatusBank, info.registerNumber) : 0;
        // The raw count is scaled and shown with three decimals: at a scale of 0.001, 12345
        // appears as 12.345. A row whose widget is not a line edit is passed over.
        if (auto *edit = qobject_cast<QLineEdit *>(m_debugRegisters->FindItemWidget(&info)))
            edit->setText(QString::number(raw * info.scale, 'f', 3));
    }
}

// From the second read on the page already reports: a direction the read
// changes then counts as an edit.
void CZFStatusDlg::RefreshDebugPage()
{
    if (m_machine.State() > 1)
        return;
    m_machine.RefreshZFStatus();
    m_machine.RefreshZFParams();
    QThread::msleep(ReadSettleMs);
    IZFDevice *follower = m_machine.Follower();
    for (int row : DebugDirectionRows) {
        const CRWDataInfo &info = ZFDebugRegTable[row];
        const int value = follower ? follower->GetStatusValue(FollowerParameterBank, info.registerNumber) : 0;
        auto *combo = qobject_cast<CCustomComboBox *>(m_debugRegisters->FindItemWidget(&info));
        // A value without an entry leaves the choice as it is: in a box of two, 0 and 1 are taken
        // and 2 is ignored. Without a follower the value is 0, which selects the first entry.
        if (combo && value >= 0 && value < combo->count())
            combo->setCurrentIndex(value);
    }
    // Comes after the boxes are filled, so the first read is not taken for edits. The early return
    // above skips this too, and the page is then still waiting for its first read.
    m_debugRegisters->SetReady();
}

void CZFStatusDlg::RestartMonitor()
{
    m_chart->Restart(true);
}

void CZFStatusDlg::ReadHvtMonitorSamples()
{
    m_chart->ReadSamples();
}

// On the two register pages the timer touches just the status table and the read-only positions,
// so it does not overwrite a value being edited.
void CZFStatusDlg::OnRefreshTimer()
{
    switch (CurrentPage()) {
    case ParameterPage:
        RefreshStatusTable();
        break;
    case DebugPage:
        RefreshDebugPositions();
        break;
    case MonitorPage:
        ReadHvtMonitorSamples();
        break;
    default:
        break;
    }
}

// Both register pages report here. Since showPage clears the list, edits made on one page are not
// written from the other.
void CZFStatusDlg::OnRegValueChanged(const CRWDataInfo *p_row, const QString &p_text)
{
    m_pending.Set(p_row, p_text);
}

// The writes are only posted: "OK" says they were queued to a follower that
// takes them.  Without such a follower nothing is posted and the edits stay
// for a later write.
void CZFStatusDlg::WriteProperties()
{
    // A busy machine or an empty list ends the call without a message, and in the busy case the
    // edits are kept.
    if (m_machine.State() > 1 || m_pending.IsEmpty())
        return;
    if (!m_machine.CanWriteZFParams()) {
        CPendingRegisterEdits::ReportNotWritten(tr("HVT properties were not written: the height follower is not connected"));
        return;
    }
    // WriteAll passes a register index and a raw value for each write to the lambda; its result
    // decides whether the follower is restarted below.
    const bool restart =
        m_pending.WriteAll([this](int p_index, int p_raw) { m_machine.WriteZFParam(p_index, p_raw); });
    // Asked a second time because the list may have changed in WriteAll; if nothing is left, no
    // save, restart or message follows.
    if (m_pending.IsEmpty())
        return;
    // The save is requested after the writes and ahead of the restart, so that the new values are
    // kept before the follower starts again.
    m_machine.SaveZFParams();
    if (restart)
        m_machine.RestartZF();
    CPendingRegisterEdits::ReportQueued(tr("HVT property write OK"));
    // Cleared once everything is posted, so pressing the button again does not send the same edits
    // twice.
    m_pending.Clear();
}

// Undoes what the current page switched on, judged by the stack and not by the buttons. The
// parameter page needs nothing, as ShowParameterPage has already turned both off.
void CZFStatusDlg::EndLiveWork()
{
    if (CurrentPage() == DebugPage)
        m_machine.SetZFRealTimeMonitor(false);
    else if (CurrentPage() == MonitorPage)
        m_machine.SetZFCurveSampling(false, 0);
}
