/*
 * Lists the current alarm codes in a one-column table beside a button that runs the selected
 * alarm's handler. Each state change replaces the stored codes and the rows together, so a row's
 * index is also its code's index; a row click relies on this to find the code. The selected code
 * is the only link to the button, which looks its handler up when clicked. The parent widget is
 * shown while there are codes and hidden when there are none.
 */
#include "CWarningFrame.h"

#include "AlarmTable.h"
#include "HubCommand.h"
#include "Tools/SysMessenger.h"
#include "service/CTQMainService.h"
#include "view/ViewConstants.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QColor AllClearColour(80, 127, 128);
const char *const MessageStyleSheet = "QFrame { background-color: rgb(255, 204, 0); }";

} // namespace

CWarningFrame::CWarningFrame(CTQMainService *p_hub)
    : m_hub(p_hub)
{
    BuildAlarmTable();
    setObjectName("WarningFrame");
    m_funcButton = new QPushButton(tr(""), this);
    m_funcButton->setObjectName("WarningFuncBtn");
    connect(m_funcButton, &QPushButton::clicked, this, &CWarningFrame::OnFuncButtonClicked);

    m_alarmList = new QTableWidget(1, 1, this);
    m_alarmList->setObjectName("WarningTable");
    m_alarmList->horizontalHeader()->hide();
    m_alarmList->verticalHeader()->hide();
    m_alarmList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_alarmList->setColumnWidth(0, 100);
    m_alarmList->horizontalHeader()->setStretchLastSection(true);
    m_alarmList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_alarmList->setGridStyle(Qt::NoPen);

    auto *layout = new QHBoxLayout;
    layout->addWidget(m_funcButton);
    layout->addWidget(m_alarmList);
    setLayout(layout);
    connect(m_alarmList, &QTableWidget::itemClicked, this, &CWarningFrame::OnRowClicked);
}

void CWarningFrame::OnWarningStateChanged(std::vector<int> p_codes, QString p_message)
{
    m_currentCodes = p_codes;
    // Removes the items but keeps the rows; a cell without an item sends no itemClicked, so blank
    // rows select nothing.
    m_alarmList->clearContents();
    QWidget *dock = parentWidget();
    if (p_codes.empty()) {
        if (dock)
            dock->hide();
        m_selectedCode = -1;
        CSysMessenger::GetInstance()->OutputMsg(tr("All warnings are clear"), AllClearColour, false, true);
        return;
    }
    if (dock)
        dock->show();
    m_alarmList->setRowCount(0);
    for (int code : p_codes) {
        const CAlarmInfo *info = FindAlarmInfo(code);
        QString text;
        // A message, when given, replaces the table's text in every row, even for known codes, and
        // then nothing goes to the messenger.
        if (info && p_message.isEmpty()) {
            // Padded to four digits: 37 gives "0037", shown as "E0037"; a longer code keeps all
            // its digits.
            const QString number = QString("%1").arg(code, 4, 10, QChar('0'));
            text = tr("E%1    %2").arg(number, info->text);
            CSysMessenger::GetInstance()->OutputMsg(tr("E%1-%2").arg(number, info->text), WarningColour, false, true);
        } else {
            setStyleSheet(MessageStyleSheet);
            text = tr("%1").arg(p_message);
        }
        // Appending at the end keeps rows in the order of m_currentCodes.
        const int row = m_alarmList->rowCount();
        m_alarmList->insertRow(row);
        m_alarmList->setItem(row, 0, new QTableWidgetItem(text));
    }
    // Selecting a row in code sends no itemClicked, so the first code is selected explicitly; the
    // early return above guarantees there is one.
    m_alarmList->selectRow(0);
    selectCode(p_codes.front());
}

void CWarningFrame::OnRowClicked(QTableWidgetItem *p_item)
{
    const int row = p_item ? p_item->row() : -1;
    if (row >= 0 && row < int(m_currentCodes.size()))
        selectCode(m_currentCodes[size_t(row)]);
    else
        m_selectedCode = -1;
}

void CWarningFrame::OnFuncButtonClicked()
{
    if (const CAlarmInfo *info = FindAlarmInfo(m_selectedCode))
        InvokeHubCommand(m_hub, info->handler);
}

// The caption follows the selected code when the table knows it, and stays
// as it was otherwise.
void CWarningFrame::selectCode(int p_code)
{
    // Kept even if the table lacks the code; the button then finds no handler and does nothing.
    m_selectedCode = p_code;
    if (const CAlarmInfo *info = FindAlarmInfo(p_code))
        m_funcButton->setText(info->buttonText);
}
