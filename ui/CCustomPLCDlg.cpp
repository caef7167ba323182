#include "ui/CCustomPLCDlg.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/ParaTextForms.h"
#include "params/ParaValueLock.h"
#include "platform/RestartProgram.h"
#include "ui/COpenFileDlg.h"
#include "ui/CSaveFileDlg.h"
#include "ui/CellFrame.h"
#include "ui/IoFunctionNames.h"
#include "ui/PLCDialogHelpers.h"
#include "ui/PageLabels.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace {

enum { CmdColumn = 0, ActionColumn = 1, FirstParamColumn = 2, StepColumnCount = 5 };

QList<CPLCGroupInfo> LiveGroups()
{
    return SnapshotParaValue(GetSysPara()->m_customPLCGroups);
}

// Every change goes through a whole copy: the store replaces the list under
// the value lock, and so does the dialog.
template <typename Edit> void EditLiveGroups(Edit p_edit)
{
    QList<CPLCGroupInfo> groups = LiveGroups();
    p_edit(groups);
    AssignParaValue(GetSysPara()->m_customPLCGroups, groups);
}

bool IsOptionList(const CParaDataInfo *p_description)
{
    return p_description
           && (p_description->typeCode == ParaTypeOption || p_description->typeCode == ParaTypeSelector);
}

QMessageBox::StandardButton Ask(const QString &p_question)
{
    return RunFramelessBox(QMessageBox::Question, p_question, QMessageBox::Yes | QMessageBox::No);
}

void Inform(const QString &p_text)
{
    RunFramelessBox(QMessageBox::Information, p_text, QMessageBox::Ok);
}

// What a group name reads as after a rename to p_typed on list row p_row.
QString RenamedGroupName(const QString &p_typed, int p_row)
{
    return QStringLiteral("%1 (%2 %3)").arg(p_typed.section(QLatin1Char('('), 0, 0), QStringLiteral("PLC"),
                                             QString::number(p_row + 1));
}

} // namespace

struct CCustomPLCDlg::RowContent
{
    QString cmdText, actionText;
    bool hasItems = false;
    // Column to the editor's description and value text.
    std::map<int, std::pair<CParaDataInfo, QString>> editors;
};

CCustomPLCDlg::CCustomPLCDlg(const CVirtualMachine &p_machine, QWidget *p_parent)
    : QDialog(p_parent), m_machine(p_machine), m_restartProgram(RestartProgramPath())
{
    setObjectName("CustomPLCDlg");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    BuildIoFunctionNames();
    BuildLayout();
    m_currentRow = 0;
    m_groupList->setCurrentRow(0);
}

void CCustomPLCDlg::BuildLayout()
{
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { SlotClose(); });

    auto *toolRow = new QHBoxLayout;
    toolRow->addStretch();
    toolRow->addWidget(MakeMenuToolButton("MenuToolBtn", tr("Insert After"), this, BuildActionMenu(false)));
    toolRow->addWidget(MakeMenuToolButton("MenuToolBtn", tr("Insert Before"), this, BuildActionMenu(true)));
    const struct
    {
        QString text;
        void (CCustomPLCDlg::*slot)();
    } buttons[] = {{tr("Move Up"), &CCustomPLCDlg::SlotMoveUp},
                   {tr("Move Down"), &CCustomPLCDlg::SlotMoveDown},
                   {tr("Delete"), &CCustomPLCDlg::SlotDeleteRow},
                   {tr("Clear"), &CCustomPLCDlg::SlotClearTable},
                   {tr("Save"), &CCustomPLCDlg::SlotSave}};
    for (const auto &button : buttons) {
        QToolButton *tool = MakeFixedToolButton("MenuToolBtn", button.text, this);
        connect(tool, &QToolButton::clicked, this, button.slot);
        toolRow->addWidget(tool);
    }

    m_groupList = new QListWidget(this);
    m_groupList->setFixedWidth(180);
    m_groupList->setContextMenuPolicy(Qt::CustomContextMenu);
    FillGroupList();
    connect(m_groupList, &QListWidget::currentRowChanged, this, &CCustomPLCDlg::SlotGroupChanged);
    connect(m_groupList, &QListWidget::customContextMenuRequested, this, &CCustomPLCDlg::SlotGroupMenu);

    m_stepTable = new QTableWidget(0, StepColumnCount, this);
    m_stepTable->setObjectName("RegTable");
    m_stepTable->setHorizontalHeaderLabels({"CMD", "ACTION", "PARAM1", "PARAM2", "PARAM3"});
    const int widths[StepColumnCount] = {100, 150, 200, 200, 200};
    for (int column = 0; column < StepColumnCount; ++column)
        m_stepTable->setColumnWidth(column, widths[column]);
    m_stepTable->setColumnHidden(CmdColumn, true);
    m_stepTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stepTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_stepTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_stepTable->setFocusPolicy(Qt::NoFocus);
    m_stepTable->verticalHeader()->setVisible(true);

    auto *listAndTable = new QHBoxLayout;
    listAndTable->addWidget(m_groupList);
    listAndTable->addWidget(m_stepTable);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->setSpacing(10);
    auto *importButton = new QPushButton(tr("Import"), this);
    auto *exportButton = new QPushButton(tr("Export"), this);
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    connect(importButton, &QPushButton::clicked, this, &CCustomPLCDlg::SlotImport);
    connect(exportButton, &QPushButton::clicked, this, &CCustomPLCDlg::SlotExport);
    connect(cancelButton, &QPushButton::clicked, this, &CCustomPLCDlg::SlotClose);
    bottomRow->addWidget(importButton);
    bottomRow->addWidget(exportButton);
    bottomRow->addStretch();
    bottomRow->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addLayout(toolRow);
    layout->addLayout(listAndTable);
    layout->addLayout(bottomRow);
    setMinimumSize(1000, 700);
}

void CCustomPLCDlg::FillGroupList()
{
    const QSignalBlocker quiet(m_groupList);
    m_groupList->clear();
    const QList<CPLCGroupInfo> groups = LiveGroups();
    for (int group = 1; group < groups.size(); ++group)
        m_groupList->addItem(TranslatedPageText(groups.at(group).groupName));
}

QMenu *CCustomPLCDlg::BuildActionMenu(bool p_before)
{
    auto *top = new QMenu(this);
    const QStringList groupNames = VMActionGroupNames();
    std::map<int, QMenu *> groupMenus;
    for (int i = 0; const CVMActionInfo *action = m_machine.ActionInfoAt(i); ++i) {
        QMenu *&groupMenu = groupMenus[action->group];
        if (!groupMenu)
            groupMenu = top->addMenu(groupNames.value(action->group));
        const CParaDataInfo *first =
            action->parameterGuids.empty() ? nullptr : ActionParameterEntry(action->parameterGuids.front());
        QList<QAction *> entries;
        if (IsOptionList(first)) {
            QMenu *options = groupMenu->addMenu(action->label);
            for (int option = 0; option < first->optionCount; ++option) {
                entries.append(MakeNamedAction(QStringLiteral("%1.%2").arg(i).arg(option),
                                               TranslatedPageText(first->OptionText(option)), this));
                options->addAction(entries.last());
            }
        } else {
            entries.append(MakeNamedAction(QString::number(i), action->label, this));
            groupMenu->addAction(entries.last());
        }
        for (QAction *entry : entries)
            connect(entry, &QAction::triggered, this,
                    p_before ? &CCustomPLCDlg::SlotInsertBefore : &CCustomPLCDlg::SlotInsertAfter);
    }
    return top;
}

void CCustomPLCDlg::SlotInsertBefore()
{
    const int row = m_stepTable->currentRow();
    InsertStep(row, sender()->objectName());
    m_stepTable->selectRow(row);
}

void CCustomPLCDlg::SlotInsertAfter()
{
    const int current = m_stepTable->currentRow();
    const int row = current >= 0 ? current + 1 : m_stepTable->rowCount() + 1;
    InsertStep(row, sender()->objectName());
    m_stepTable->selectRow(row);
}

void CCustomPLCDlg::InsertStep(int p_row, const QString &p_key)
{
    const QStringList parts = p_key.split(QLatin1Char('.'));
    if (parts.size() != 1 && parts.size() != 2)
        return;
    bool isIndex = false;
    const int index = parts.at(0).toInt(&isIndex);
    const int option = parts.size() == 2 ? parts.at(1).toInt() : 0;
    const CVMActionInfo *action = isIndex ? m_machine.ActionInfoAt(index) : nullptr;
    if (action) {
        const int rows = m_stepTable->rowCount();
        int row = p_row;
        if (row >= rows) {
            // An append, also for a row beyond the table.
            row = rows;
            m_stepTable->setRowCount(rows + 1);
        } else {
            row = qMax(row, 0);
            m_stepTable->insertRow(row);
        }
        SetActionItems(row, action->name, action->description);
        for (int j = 0; j < int(action->parameterGuids.size()); ++j) {
            if (const CParaDataInfo *description = ActionParameterEntry(action->parameterGuids.at(j)))
                SetParamCell(row, FirstParamColumn + j, description, option);
        }
    }
    m_tableChanged = true;
}

void CCustomPLCDlg::SetActionItems(int p_row, const QString &p_name, const QString &p_description)
{
    m_stepTable->setItem(p_row, CmdColumn, new QTableWidgetItem(p_name));
    m_stepTable->setItem(p_row, ActionColumn, new QTableWidgetItem(p_description));
}

void CCustomPLCDlg::SetParamCell(int p_row, int p_column, const CParaDataInfo *p_description, int p_option)
{
    CellFrame *editor = MakeCellFrame(p_description);
    if (!editor)
        return;
    if (p_description->typeCode == ParaTypeSelector && p_option >= 0)
        editor->SetValueText(QString::number(p_option));
    PlaceEditor(p_row, p_column, editor);
}

// A value edited in a cell is an unsaved change of the table as much as a
// moved row: closing after it asks too.
void CCustomPLCDlg::PlaceEditor(int p_row, int p_column, CellFrame *p_editor)
{
    if (p_column >= m_stepTable->columnCount()) {
        delete p_editor;
        return;
    }
    connect(p_editor, &CellFrame::ValueChanged, this, [this] { m_tableChanged = true; });
    m_stepTable->setCellWidget(p_row, p_column, p_editor);
}

// A stored value goes into an editor only where the action takes that
// parameter: a value under another parameter's GUID would otherwise be saved
// back as the action's own.  Such a cell stays empty, and Save names its row.
void CCustomPLCDlg::LoadTable(const QList<CPLCDataInfo> &p_steps)
{
    m_stepTable->clearContents();
    m_stepTable->setRowCount(p_steps.size());
    for (int row = 0; row < p_steps.size(); ++row) {
        const CPLCDataInfo &step = p_steps.at(row);
        const CVMActionInfo *action = m_machine.GetActionInfo(step.ActionCmd);
        if (!action)
            continue;
        SetActionItems(row, action->name, action->description);
        for (int j = 0; j < step.PLCParaDataList.size() && j < int(action->parameterGuids.size()); ++j) {
            const CPLCParaData &value = step.PLCParaDataList.at(j);
            const CParaDataInfo *description = ActionParameterEntry(value.ParaID);
            if (value.ParaID != action->parameterGuids.at(j) || !description)
                continue;
            if (CellFrame *editor = MakeCellFrame(description)) {
                editor->SetValueText(value.ParaValStr);
                PlaceEditor(row, FirstParamColumn + j, editor);
            }
        }
    }
}

void CCustomPLCDlg::SlotGroupChanged(int p_index)
{
    if (p_index < 0 || p_index + 1 >= LiveGroups().size())
        return;
    if (!checkSaveChange()) {
        // The shown group's edits could not be stored: it stays shown.
        const QSignalBlocker quiet(m_groupList);
        m_groupList->setCurrentRow(m_currentRow);
        return;
    }
    ShowGroup(p_index);
}

void CCustomPLCDlg::ShowGroup(int p_row)
{
    m_currentRow = p_row;
    const QList<CPLCGroupInfo> groups = LiveGroups();
    if (p_row >= 0 && p_row + 1 < groups.size())
        LoadTable(groups.at(p_row + 1).dataList);
    else
        LoadTable({});
    m_tableChanged = false;
}

CCustomPLCDlg::RowContent CCustomPLCDlg::TakeRowContent(int p_row) const
{
    RowContent content;
    const QTableWidgetItem *cmd = m_stepTable->item(p_row, CmdColumn);
    const QTableWidgetItem *action = m_stepTable->item(p_row, ActionColumn);
    content.hasItems = cmd != nullptr;
    content.cmdText = cmd ? cmd->text() : QString();
    content.actionText = action ? action->text() : QString();
    for (int column = FirstParamColumn; column < m_stepTable->columnCount(); ++column) {
        const auto *editor = qobject_cast<const CellFrame *>(m_stepTable->cellWidget(p_row, column));
        if (editor)
            content.editors[column] = {editor->Description(), editor->ValueText()};
    }
    return content;
}

void CCustomPLCDlg::PutRowContent(int p_row, const RowContent &p_content)
{
    for (int column = 0; column < m_stepTable->columnCount(); ++column) {
        m_stepTable->removeCellWidget(p_row, column);
        delete m_stepTable->takeItem(p_row, column);
    }
    if (p_content.hasItems)
        SetActionItems(p_row, p_content.cmdText, p_content.actionText);
    for (const auto &[column, editorContent] : p_content.editors) {
        if (CellFrame *editor = MakeCellFrame(&editorContent.first)) {
            editor->SetValueText(editorContent.second);
            PlaceEditor(p_row, column, editor);
        }
    }
}

void CCustomPLCDlg::SwapRows(int p_first, int p_second)
{
    const RowContent first = TakeRowContent(p_first);
    const RowContent second = TakeRowContent(p_second);
    PutRowContent(p_first, second);
    PutRowContent(p_second, first);
}

void CCustomPLCDlg::SlotMoveUp()
{
    const int row = m_stepTable->currentRow();
    if (row <= 0 || row >= m_stepTable->rowCount())
        return;
    SwapRows(row - 1, row);
    m_stepTable->selectRow(row - 1);
    m_tableChanged = true;
}

void CCustomPLCDlg::SlotMoveDown()
{
    const int row = m_stepTable->currentRow();
    if (row < 0 || row >= m_stepTable->rowCount() - 1)
        return;
    SwapRows(row, row + 1);
    m_stepTable->selectRow(row + 1);
    m_tableChanged = true;
}

void CCustomPLCDlg::SlotDeleteRow()
{
    if (Ask(tr("Do you want to delete the select row?")) != QMessageBox::Yes)
        return;
    const int row = m_stepTable->currentRow();
    if (row >= 0)
        m_stepTable->removeRow(row);
    m_tableChanged = true;
}

void CCustomPLCDlg::SlotClearTable()
{
    if (Ask(tr("Do you want to clear the table?")) != QMessageBox::Yes)
        return;
    m_stepTable->setRowCount(0);
    m_tableChanged = true;
}

bool CCustomPLCDlg::StoreTable(int &p_badRow)
{
    QList<CPLCDataInfo> steps;
    for (int row = 0; row < m_stepTable->rowCount(); ++row) {
        p_badRow = row;
        const QTableWidgetItem *cmd = m_stepTable->item(row, CmdColumn);
        if (!cmd)
            return false;
        CPLCDataInfo step;
        step.ActionCmd = cmd->text().trimmed();
        const CVMActionInfo *action = m_machine.GetActionInfo(step.ActionCmd);
        if (!action)
            return false;
        for (int j = 0; j < int(action->parameterGuids.size()); ++j) {
            QWidget *cell = m_stepTable->cellWidget(row, FirstParamColumn + j);
            if (!IsCellFrame(cell))
                return false;
            step.PLCParaDataList.append({action->parameterGuids.at(j), static_cast<CellFrame *>(cell)->ValueText()});
        }
        steps.append(step);
    }
    p_badRow = -1;
    const int group = m_currentRow + 1;
    GetSysPara()->m_customPLCInfoValid = true;
    EditLiveGroups([&](QList<CPLCGroupInfo> &p_groups) {
        if (group >= 1 && group < p_groups.size())
            p_groups[group].dataList = steps;
    });
    m_tableChanged = false;
    return true;
}

// A row that holds no complete step stops the save; the operator is told
// which, and the edits stay unsaved with the table marked changed.
void CCustomPLCDlg::SlotSave()
{
    int badRow = -1;
    if (!StoreTable(badRow))
        ShowWarningBox(tr("Step %1 has no registered action or lacks an editor of its parameters: "
                          "nothing was saved. Delete or replace that step.")
                           .arg(badRow + 1));
}

bool CCustomPLCDlg::checkSaveChange()
{
    if (!m_tableChanged)
        return true;
    if (Ask(tr("Save current changed settings?")) != QMessageBox::Yes) {
        m_tableChanged = false;
        return true;
    }
    SlotSave();
    return !m_tableChanged;
}

void CCustomPLCDlg::SlotGroupMenu(const QPoint &p_position)
{
    QMenu menu(this);
    QListWidgetItem *item = m_groupList->itemAt(p_position);
    if (item) {
        m_menuRow = m_groupList->row(item);
        m_renameText = item->text();
        const QList<CPLCGroupInfo> groups = LiveGroups();
        connect(menu.addAction(tr("Rename")), &QAction::triggered, this, &CCustomPLCDlg::SlotRenameGroup);
        QAction *button = menu.addAction(tr("Add To Main Menu Button"));
        button->setCheckable(true);
        button->setChecked(m_menuRow + 1 < groups.size() && groups.at(m_menuRow + 1).isButton);
        connect(button, &QAction::toggled, this, &CCustomPLCDlg::SlotToggleButton);
        connect(menu.addAction(tr("Delete")), &QAction::triggered, this, &CCustomPLCDlg::SlotDeleteGroup);
    } else {
        connect(menu.addAction(tr("Add Custom PLC")), &QAction::triggered, this, &CCustomPLCDlg::SlotAddGroup);
    }
    menu.exec(m_groupList->viewport()->mapToGlobal(p_position));
}

void CCustomPLCDlg::SlotAddGroup()
{
    const QString name = tr("Custom PLC%1").arg(m_groupList->count() + 1);
    {
        const QSignalBlocker quiet(m_groupList);
        m_groupList->addItem(name);
    }
    EditLiveGroups([&](QList<CPLCGroupInfo> &p_groups) {
        CPLCGroupInfo group;
        group.groupName = name;
        p_groups.append(group);
    });
    m_restartNeeded = true;
}

void CCustomPLCDlg::SlotRenameGroup()
{
    QListWidgetItem *item = m_groupList->item(m_menuRow);
    if (!item)
        return;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    connect(m_groupList, &QListWidget::itemChanged, this, &CCustomPLCDlg::SlotRenameDone, Qt::UniqueConnection);
    // Opened once the context menu has closed, which would otherwise take the
    // editor's focus with it and end the edit at once.
    QTimer::singleShot(0, m_groupList, [this, item] { m_groupList->editItem(item); });
}

void CCustomPLCDlg::SlotRenameDone(QListWidgetItem *p_item)
{
    disconnect(m_groupList, &QListWidget::itemChanged, this, &CCustomPLCDlg::SlotRenameDone);
    const QSignalBlocker quiet(m_groupList);
    const QString typed = p_item->text();
    if (typed.isEmpty()) {
        p_item->setText(m_renameText);
        return;
    }
    if (typed == m_renameText)
        return;
    const int row = m_groupList->row(p_item);
    const QString name = RenamedGroupName(typed, row);
    p_item->setText(name);
    EditLiveGroups([&](QList<CPLCGroupInfo> &p_groups) {
        if (row + 1 < p_groups.size())
            p_groups[row + 1].groupName = name;
    });
    m_restartNeeded = true;
}

void CCustomPLCDlg::SlotToggleButton(bool p_on)
{
    const int group = m_menuRow + 1;
    EditLiveGroups([&](QList<CPLCGroupInfo> &p_groups) {
        if (group >= 1 && group < p_groups.size())
            p_groups[group].isButton = p_on;
    });
    m_restartNeeded = true;
}

// The group leaves the live list before its list item, so nothing reloads or
// saves into it afterwards; the table then shows the group current after the
// removal, and unsaved edits of the deleted group go with it.
void CCustomPLCDlg::SlotDeleteGroup()
{
    const int row = m_menuRow;
    if (row < 0 || row >= m_groupList->count())
        return;
    EditLiveGroups([&](QList<CPLCGroupInfo> &p_groups) {
        if (row + 1 < p_groups.size())
            p_groups.removeAt(row + 1);
    });
    const QSignalBlocker quiet(m_groupList);
    delete m_groupList->takeItem(row);
    m_restartNeeded = true;
    if (row < m_currentRow) {
        m_currentRow -= 1;
    } else if (row == m_currentRow) {
        m_currentRow = qMin(row, m_groupList->count() - 1);
        ShowGroup(m_currentRow);
    }
    m_groupList->setCurrentRow(m_currentRow);
}

void CCustomPLCDlg::SlotImport()
{
    COpenFileDlg files(tr("ini files (*.ini)"), "LastImportDir", this);
    if (files.exec() != QDialog::Accepted || files.SelectedFiles().size() != 1)
        return;
    const QString path = files.SelectedFiles().constFirst();
    if (Ask(tr("The current parameters will be overwritten, continue?")) != QMessageBox::Yes)
        return;
    if (!IsParaInIniFile(&CustomPLCParaTable[0], 0, path)) {
        ShowWarningBox(tr("Not the correct file type"));
        return;
    }
    if (!ReadParaTable(CustomPLCParaTable, 1, path)) {
        ShowWarningBox(tr("System parameters import Failed"));
        return;
    }
    const QList<CPLCGroupInfo> before = LiveGroups();
    SaveCustomPLCParams();
    // The list shows the imported groups, and its current row one of them.
    FillGroupList();
    const int row = qBound(0, m_currentRow, qMax(0, m_groupList->count() - 1));
    {
        const QSignalBlocker quiet(m_groupList);
        m_groupList->setCurrentRow(row);
    }
    ShowGroup(row);
    const QList<CPLCGroupInfo> after = LiveGroups();
    bool groupsChanged = before.size() != after.size();
    for (int i = 0; !groupsChanged && i < after.size(); ++i)
        groupsChanged = before.at(i).groupName != after.at(i).groupName || before.at(i).isButton != after.at(i).isButton;
    m_restartNeeded = m_restartNeeded || groupsChanged;
    Inform(tr("System parameters import OK"));
}

// The chosen name keeps its case; ".ini" is added unless it ends so in any case.
void CCustomPLCDlg::SlotExport()
{
    if (!checkSaveChange())
        return;
    CSaveFileDlg files(tr("ini files (*.ini)"), "LastExportDir", false);
    if (files.exec() != QDialog::Accepted || files.SelectedFiles().size() != 1)
        return;
    QString path = files.SelectedFiles().constFirst();
    if (!path.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        path += QLatin1String(".ini");
    AssignParaValue(GetSysPara()->m_customPLCText, FormatPLCGroupJson(LiveGroups()));
    if (WriteParaTable(CustomPLCParaTable, 1, path))
        Inform(tr("System parameters export OK"));
    else
        ShowWarningBox(tr("System parameters export Failed"));
}

void CCustomPLCDlg::SlotClose()
{
    if (!checkSaveChange())
        return;
    AssignParaValue(GetSysPara()->m_customPLCText, FormatPLCGroupJson(LiveGroups()));
    SaveCustomPLCParams();
    if (m_restartNeeded)
        AskRestart();
    close();
}

void CCustomPLCDlg::AskRestart()
{
    if (Ask(tr("Current changed parameters will be effective after software restart, restart the software now ?"))
        != QMessageBox::Yes) {
        m_restartNeeded = false;
        return;
    }
    if (StartRestartProgram(m_restartProgram))
        QCoreApplication::exit(0);
    else
        ShowWarningBox(tr("Fail to reboot!"));
}
