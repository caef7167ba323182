#include "CPLCConfigDlg.h"

#include "CellFrame.h"
#include "IoFunctionNames.h"
#include "PLCDialogHelpers.h"
#include "PageLabels.h"
#include "ParaFileTransfer.h"
#include "params/LiveValueParsers.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/ParaTextForms.h"
#include "params/ParaValueLock.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace {

bool HasOptionList(const CParaDataInfo &p_description)
{
    return p_description.typeCode == ParaTypeOption || p_description.typeCode == ParaTypeSelector;
}

bool ConfirmedByYes(const QString &p_question)
{
    return RunFramelessBox(QMessageBox::Question, p_question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void ReportSuccess(const QString &p_text)
{
    RunFramelessBox(QMessageBox::Information, p_text, QMessageBox::Ok);
}

} // namespace

CPLCConfigDlg::CPLCConfigDlg(const CVirtualMachine &p_machine, QWidget *p_parent)
    : QDialog(p_parent, Qt::Tool | Qt::FramelessWindowHint), m_machine(p_machine)
{
    setObjectName("PLCConfigDlg");
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { SlotClose(); });
    QWidget *buttonRow = BuildButtonRow();

    m_programList = new QListWidget(this);
    m_programList->setFixedWidth(180);
    for (const QString &name : PLCProcessPointNames)
        m_programList->addItem(TranslatedPageText(name));
    BuildTable();
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_programList);
    middle->addWidget(m_stepTable);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addWidget(buttonRow);
    layout->addLayout(middle);
    layout->addWidget(BuildBottomRow());
    setMinimumSize(1000, 700);

    connect(m_programList, &QListWidget::currentRowChanged, this, &CPLCConfigDlg::SlotProgramChanged);
    m_currentProgram = 0;
    m_programList->setCurrentRow(0);
}

QWidget *CPLCConfigDlg::BuildButtonRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();

    QToolButton *enable = MakeBarToolButton(tr("Enable Plc"));
    QIcon checkIcon;
    checkIcon.addFile("Resources/Images/CheckOff.png", QSize(), QIcon::Normal, QIcon::Off);
    checkIcon.addFile("Resources/Images/CheckOn.png", QSize(), QIcon::Normal, QIcon::On);
    enable->setIcon(checkIcon);
    enable->setCheckable(true);
    enable->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    enable->setChecked(GetSysPara()->m_enableCustomPLC);
    connect(enable, &QToolButton::toggled, this, &CPLCConfigDlg::SlotEnablePlc);
    layout->addWidget(enable);

    // The menus and the editors they make show the ports' current functions.
    BuildIoFunctionNames();
    layout->addWidget(MakeMenuToolButton(tr("Insert After"), BuildInsertMenu(InsertMode::After)));
    layout->addWidget(MakeMenuToolButton(tr("Insert Before"), BuildInsertMenu(InsertMode::Before)));

    const std::pair<QString, void (CPLCConfigDlg::*)()> buttons[] = {
        {tr("Move Up"), &CPLCConfigDlg::SlotMoveUp},
        {tr("Move Down"), &CPLCConfigDlg::SlotMoveDown},
        {tr("Delete"), &CPLCConfigDlg::SlotDelete},
        {tr("Clear"), &CPLCConfigDlg::SlotClear},
    };
    for (const auto &button : buttons) {
        QToolButton *made = MakeBarToolButton(button.first);
        connect(made, &QToolButton::clicked, this, button.second);
        layout->addWidget(made);
    }
    QToolButton *save = MakeBarToolButton(tr("Save"));
    connect(save, &QToolButton::clicked, this, [this] { SaveCurrentProgram(); });
    layout->addWidget(save);
    return row;
}

QToolButton *CPLCConfigDlg::MakeBarToolButton(const QString &p_text)
{
    return MakeFixedToolButton("MenuToolBtn", p_text, this);
}

QToolButton *CPLCConfigDlg::MakeMenuToolButton(const QString &p_text, QMenu *p_menu)
{
    return ::MakeMenuToolButton("MenuToolBtn", p_text, this, p_menu);
}

void CPLCConfigDlg::BuildTable()
{
    m_stepTable = new QTableWidget(0, StepColumnCount, this);
    m_stepTable->setObjectName("RegTable");
    m_stepTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stepTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_stepTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_stepTable->setFocusPolicy(Qt::NoFocus);
    m_stepTable->setHorizontalHeaderLabels({"CMD", "ACTION", "PARAM1", "PARAM2", "PARAM3"});
    m_stepTable->verticalHeader()->setVisible(true);
    const int widths[StepColumnCount] = {100, 150, 200, 200, 200};
    for (int column = 0; column < StepColumnCount; ++column)
        m_stepTable->setColumnWidth(column, widths[column]);
    m_stepTable->setColumnHidden(CmdColumn, true);
}

QWidget *CPLCConfigDlg::BuildBottomRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    const auto addButton = [this, layout](const QString &p_text, void (CPLCConfigDlg::*p_slot)()) {
        auto *button = new QPushButton(p_text, this);
        connect(button, &QPushButton::clicked, this, p_slot);
        layout->addWidget(button);
    };
    addButton(tr("Import"), &CPLCConfigDlg::SlotImport);
    addButton(tr("Export"), &CPLCConfigDlg::SlotExport);
    layout->addStretch();
    addButton(tr("Cancel"), &CPLCConfigDlg::SlotClose);
    return row;
}

// Submenus follow the registry: a group's submenu comes where its first
// action is registered.
QMenu *CPLCConfigDlg::BuildInsertMenu(InsertMode p_mode)
{
    auto *top = new QMenu(this);
    const QStringList groupNames = VMActionGroupNames();
    std::map<int, QMenu *> groupMenus;
    const auto handler = p_mode == InsertMode::After ? &CPLCConfigDlg::SlotInsertAfter
                                                     : &CPLCConfigDlg::SlotInsertBefore;
    for (int i = 0; const CVMActionInfo *action = m_machine.ActionInfoAt(i); ++i) {
        QMenu *&groupMenu = groupMenus[action->group];
        if (!groupMenu)
            groupMenu = top->addMenu(groupNames.value(action->group));
        const InsertEntries entries = InsertEntriesOf(i, *action);
        if (entries.namesAndTexts.isEmpty())
            continue;
        QMenu *menu = entries.optionMenu ? groupMenu->addMenu(action->label) : groupMenu;
        for (const auto &entry : entries.namesAndTexts) {
            QAction *made = MakeNamedAction(entry.first, entry.second, this);
            connect(made, &QAction::triggered, this, handler);
            menu->addAction(made);
        }
    }
    return top;
}

CPLCConfigDlg::InsertEntries CPLCConfigDlg::InsertEntriesOf(int p_index, const CVMActionInfo &p_action)
{
    InsertEntries entries;
    if (p_action.parameterGuids.empty()) {
        entries.namesAndTexts.append({QString::number(p_index), p_action.label});
        return entries;
    }
    const CParaDataInfo *first = ActionParameterEntry(p_action.parameterGuids.front());
    if (!first)
        return entries;
    entries.optionMenu = HasOptionList(*first);
    if (!entries.optionMenu) {
        entries.namesAndTexts.append({QString::number(p_index), p_action.label});
        return entries;
    }
    for (int option = 0; option < first->optionCount; ++option)
        entries.namesAndTexts.append(
            {QStringLiteral("%1.%2").arg(p_index).arg(option), TranslatedPageText(first->OptionText(option))});
    return entries;
}

// The live value only: the manual parameters are saved when the program ends.
void CPLCConfigDlg::SlotEnablePlc(bool p_checked)
{
    GetSysPara()->m_enableCustomPLC = p_checked;
}

void CPLCConfigDlg::SlotInsertBefore()
{
    const int row = m_stepTable->currentRow();
    InsertStepRow(row, sender()->objectName());
    m_stepTable->selectRow(row);
}

void CPLCConfigDlg::SlotInsertAfter()
{
    const int current = m_stepTable->currentRow();
    const int row = (current >= 0 ? current : m_stepTable->rowCount()) + 1;
    InsertStepRow(row, sender()->objectName());
    m_stepTable->selectRow(row);
}

void CPLCConfigDlg::InsertStepRow(int p_row, const QString &p_entry)
{
    const QStringList parts = p_entry.split(QLatin1Char('.'));
    if (parts.size() > 2)
        return;
    bool isIndex = false;
    const int index = parts.at(0).toInt(&isIndex);
    const int option = parts.size() == 2 ? parts.at(1).toInt() : 0;
    if (const CVMActionInfo *action = isIndex ? m_machine.ActionInfoAt(index) : nullptr)
        InsertStepRowFromInfo(p_row, *action, option);
    m_dirty = true;
}

void CPLCConfigDlg::InsertStepRowFromInfo(int p_row, const CVMActionInfo &p_action, int p_option)
{
    const int row = OpenRow(p_row);
    SetActionItems(row, p_action);
    for (int j = 0; j < int(p_action.parameterGuids.size()); ++j) {
        if (const CParaDataInfo *description = ActionParameterEntry(p_action.parameterGuids.at(j)))
            CreateCellEditor(row, FirstParamColumn + j, description, p_option);
    }
}

// A row at or beyond the end (an append after the last row, or after no
// row) grows the table; before it, a row is inserted there.
int CPLCConfigDlg::OpenRow(int p_row)
{
    const int rows = m_stepTable->rowCount();
    if (p_row >= rows) {
        m_stepTable->setRowCount(rows + 1);
        return rows;
    }
    const int row = qMax(p_row, 0);
    m_stepTable->insertRow(row);
    return row;
}

void CPLCConfigDlg::SetActionItems(int p_row, const CVMActionInfo &p_action)
{
    m_stepTable->setItem(p_row, CmdColumn, new QTableWidgetItem(p_action.name));
    m_stepTable->setItem(p_row, ActionColumn, new QTableWidgetItem(p_action.description));
}

void CPLCConfigDlg::CreateCellEditor(int p_row, int p_column, const CParaDataInfo *p_description, int p_option)
{
    CellFrame *editor = MakeCellFrame(p_description);
    if (!editor)
        return;
    if (p_description->typeCode == ParaTypeSelector)
        editor->SetValueText(QString::number(p_option));
    PlaceEditor(p_row, p_column, editor);
}

void CPLCConfigDlg::CreateCellEditorWithValue(int p_row, int p_column, const CParaDataInfo *p_description,
                                              const QString &p_value)
{
    CellFrame *editor = MakeCellFrame(p_description);
    if (!editor)
        return;
    editor->SetValueText(p_value);
    PlaceEditor(p_row, p_column, editor);
}

// A value edited in a cell is as much an unsaved change as a moved row:
// closing after it asks too.  Editors are connected after their value was
// set, so loading a program leaves the flag alone.
void CPLCConfigDlg::PlaceEditor(int p_row, int p_column, CellFrame *p_editor)
{
    if (p_column >= StepColumnCount) {
        delete p_editor;
        return;
    }
    connect(p_editor, &CellFrame::ValueChanged, this, [this] { m_dirty = true; });
    m_stepTable->setCellWidget(p_row, p_column, p_editor);
}

void CPLCConfigDlg::FillStepRow(int p_row, const CPLCDataInfo &p_step)
{
    const CVMActionInfo *action = m_machine.GetActionInfo(p_step.ActionCmd);
    if (!action)
        return;
    SetActionItems(p_row, *action);
    for (int j = 0; j < p_step.PLCParaDataList.size(); ++j) {
        const CPLCParaData &value = p_step.PLCParaDataList.at(j);
        if (const CParaDataInfo *description = ActionParameterEntry(value.ParaID))
            CreateCellEditorWithValue(p_row, FirstParamColumn + j, description, value.ParaValStr);
    }
}

void CPLCConfigDlg::LoadProgramTable(const QList<CPLCDataInfo> &p_steps)
{
    m_stepTable->clearContents();
    m_stepTable->setRowCount(p_steps.size());
    for (int row = 0; row < p_steps.size(); ++row)
        FillStepRow(row, p_steps.at(row));
}

void CPLCConfigDlg::SlotMoveUp()
{
    const int row = m_stepTable->currentRow();
    if (row <= 0 || row >= m_stepTable->rowCount())
        return;
    SwapRows(row - 1, row);
    m_stepTable->selectRow(row - 1);
    m_dirty = true;
}

void CPLCConfigDlg::SlotMoveDown()
{
    const int row = m_stepTable->currentRow();
    if (row < 0 || row >= m_stepTable->rowCount() - 1)
        return;
    SwapRows(row, row + 1);
    m_stepTable->selectRow(row + 1);
    m_dirty = true;
}

// Items and editors change places; an editor taken out of its cell would be
// deleted by the table, so both rows' widgets are lifted out first.
void CPLCConfigDlg::SwapRows(int p_first, int p_second)
{
    for (int column = 0; column < StepColumnCount; ++column) {
        QTableWidgetItem *first = m_stepTable->takeItem(p_first, column);
        QTableWidgetItem *second = m_stepTable->takeItem(p_second, column);
        m_stepTable->setItem(p_first, column, second);
        m_stepTable->setItem(p_second, column, first);
        QWidget *firstWidget = m_stepTable->cellWidget(p_first, column);
        QWidget *secondWidget = m_stepTable->cellWidget(p_second, column);
        if (!firstWidget && !secondWidget)
            continue;
        const auto lift = [](QWidget *p_widget) {
            if (p_widget)
                p_widget->setParent(nullptr);
        };
        lift(firstWidget);
        lift(secondWidget);
        m_stepTable->removeCellWidget(p_first, column);
        m_stepTable->removeCellWidget(p_second, column);
        if (secondWidget)
            m_stepTable->setCellWidget(p_first, column, secondWidget);
        if (firstWidget)
            m_stepTable->setCellWidget(p_second, column, firstWidget);
    }
}

void CPLCConfigDlg::SlotDelete()
{
    if (!ConfirmedByYes(tr("Do you want to delete the select row?")))
        return;
    const int row = m_stepTable->currentRow();
    if (row >= 0)
        m_stepTable->removeRow(row);
    m_dirty = true;
}

void CPLCConfigDlg::SlotClear()
{
    if (!ConfirmedByYes(tr("Do you want to clear the table?")))
        return;
    m_stepTable->setRowCount(0);
    m_dirty = true;
}

bool CPLCConfigDlg::CollectSteps(QList<CPLCDataInfo> &p_steps, int &p_badRow) const
{
    for (int row = 0; row < m_stepTable->rowCount(); ++row) {
        p_badRow = row;
        const QTableWidgetItem *cmd = m_stepTable->item(row, CmdColumn);
        const QString name = cmd ? cmd->text().trimmed() : QString();
        const CVMActionInfo *action = cmd ? m_machine.GetActionInfo(name) : nullptr;
        if (!action)
            return false;
        CPLCDataInfo step;
        step.ActionCmd = name;
        for (int j = 0; j < int(action->parameterGuids.size()); ++j) {
            QWidget *cell = m_stepTable->cellWidget(row, FirstParamColumn + j);
            if (!IsCellFrame(cell))
                return false;
            step.PLCParaDataList.append({action->parameterGuids.at(j), static_cast<CellFrame *>(cell)->ValueText()});
        }
        p_steps.append(step);
    }
    return true;
}

bool CPLCConfigDlg::SaveCurrentProgram()
{
    QList<CPLCDataInfo> steps;
    int badRow = -1;
    if (!CollectSteps(steps, badRow)) {
        ShowWarningBox(tr("Row %1 holds no complete step of a registered action: the program was not saved")
                           .arg(badRow + 1));
        return false;
    }
    CSysPara &sys = *GetSysPara();
    sys.m_plcInfoValid = true;
    CPLCSequence &program = sys.m_plcSequences[m_currentProgram];
    AssignParaValue(program.steps, steps);
    AssignParaValue(program.text, FormatPLCDataJson(steps));
    if (!SavePLCParams()) {
        ShowWarningBox(tr("The PLC parameter file could not be written"));
        return false;
    }
    m_dirty = false;
    return true;
}

bool CPLCConfigDlg::AskSaveChanges()
{
    if (m_dirty && ConfirmedByYes(tr("Save current changed settings?")) && !SaveCurrentProgram())
        return false;
    m_dirty = false;
    return true;
}

// A program whose save failed stays shown, its list row selected again.
void CPLCConfigDlg::SlotProgramChanged(int p_row)
{
    if (p_row < 0 || p_row >= PLCProcessPointCount)
        return;
    if (!AskSaveChanges()) {
        const QSignalBlocker quiet(m_programList);
        m_programList->setCurrentRow(m_currentProgram);
        return;
    }
    m_currentProgram = p_row;
    LoadProgramTable(SnapshotParaValue(GetSysPara()->m_plcSequences[p_row].steps));
}

void CPLCConfigDlg::SlotImport()
{
    const QString path = ChooseIniImportFile();
    if (path.isEmpty() || !AnswerOverwriteParameters())
        return;
    if (!IsParaInIniFile(&GetPLCParaTable()[0], 0, path)) {
        ShowWarningBox(tr("Not the correct file type"));
        return;
    }
    if (!ReadParaTable(GetPLCParaTable(), LastPLCParaIndex, path)) {
        ShowWarningBox(tr("System parameters import Failed"));
        return;
    }
    if (!SavePLCParams())
        ShowWarningBox(tr("The PLC parameter file could not be written"));
    ParsePLCPrograms();
    LoadProgramTable(SnapshotParaValue(GetSysPara()->m_plcSequences[m_currentProgram].steps));
    ReportSuccess(tr("System parameters import OK"));
}

void CPLCConfigDlg::SlotExport()
{
    if (!AskSaveChanges())
        return;
    const QString chosen = ChooseIniExportFile();
    if (chosen.isEmpty())
        return;
    if (WriteParaTable(GetPLCParaTable(), LastPLCParaIndex, IniExportPath(chosen)))
        ReportSuccess(tr("System parameters export OK"));
    else
        ShowWarningBox(tr("System parameters export Failed"));
}

void CPLCConfigDlg::SlotClose()
{
    if (AskSaveChanges())
        done(QDialog::Rejected);
}
