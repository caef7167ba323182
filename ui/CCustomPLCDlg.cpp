/*
 * Edits named groups of action steps through a group list beside a step table. Selecting a group
 * copies its steps into the table, where edits only raise a changed flag; saving collects the
 * table and writes it back to the live group list. Adding, renaming, deleting or flagging a group
 * changes the live list directly and raises a restart flag instead. Leaving a group, exporting and
 * closing first go through the save question, which relies on the current row still naming the
 * group whose steps are shown. List row r stands for live group r + 1 throughout.
 */
#include "ui/CCustomPLCDlg.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/ParaTextForms.h"
#include "params/ParaValueLock.h"
#include "platform/RestartProgram.h"
#include "ui/CellFrame.h"
#include "ui/IoFunctionNames.h"
#include "ui/PLCDialogHelpers.h"
#include "ui/PageLabels.h"
#include "ui/ParaFileTransfer.h"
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
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the list by value, so loops and bounds checks work on a copy that later edits do not
// touch.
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

void Inform(const QString &p_text)
{
    RunFramelessBox(QMessageBox::Information, p_text, QMessageBox::Ok);
}

// What a group name reads as after a rename to p_typed on list row p_row.
QString RenamedGroupName(const QString &p_typed, int p_row)
{
    // Only the text before the first bracket is kept, so repeated renames do not pile up suffixes:
    // "Feed" typed on row 2 becomes "Feed (PLC 3)". The three texts are filled in by one call, so
    // a "%2" typed by the operator is not taken for a placeholder.
    return QStringLiteral("%1 (%2 %3)").arg(p_typed.section(QLatin1Char('('), 0, 0), QStringLiteral("PLC"),
                                             QString::number(p_row + 1));
}

} // namespace

CCustomPLCDlg::CCustomPLCDlg(const CVirtualMachine &p_machine, QWidget *p_parent)
    : QDialog(p_parent), m_machine(p_machine), m_restartProgram(RestartProgramPath())
{
    setObjectName("CustomPLCDlg");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    BuildIoFunctionNames();
    BuildLayout();
    m_currentRow = 0;
    // This emits currentRowChanged, and SlotGroupChanged then loads the first group. With an empty
    // list nothing is emitted and the table keeps the state it was made in.
    m_groupList->setCurrentRow(0);
}

void CCustomPLCDlg::BuildLayout()
{
    // The title bar closes through SlotClose, like the bottom button, so the save question and the
    // writing of the file are not bypassed.
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { SlotClose(); });

    auto *toolRow = new QHBoxLayout;
    toolRow->addStretch();
    toolRow->addWidget(MakeMenuToolButton("MenuToolBtn", tr("Insert After"), this, BuildActionMenu(false)));
    toolRow->addWidget(MakeMenuToolButton("MenuToolBtn", tr("Insert Before"), this, BuildActionMenu(true)));
    AddPLCToolButtons(*toolRow, this,
                      {{tr("Move Up"), [this] { SlotMoveUp(); }},
                       {tr("Move Down"), [this] { SlotMoveDown(); }},
                       {tr("Delete"), [this] { SlotDeleteRow(); }},
                       {tr("Clear"), [this] { SlotClearTable(); }},
                       {tr("Save"), [this] { SlotSave(); }}});

    m_groupList = new QListWidget(this);
    m_groupList->setFixedWidth(180);
    m_groupList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list is filled before its signals are connected and before the step table exists, since
    // SlotGroupChanged loads into that table.
    FillGroupList();
    connect(m_groupList, &QListWidget::currentRowChanged, this, &CCustomPLCDlg::SlotGroupChanged);
    connect(m_groupList, &QListWidget::customContextMenuRequested, this, &CCustomPLCDlg::SlotGroupMenu);

    m_stepTable = MakePLCStepTable(this);

    auto *listAndTable = new QHBoxLayout;
    listAndTable->addWidget(m_groupList);
    listAndTable->addWidget(m_stepTable);

    QHBoxLayout *bottomRow = MakePLCBottomRow(this, [this] { SlotImport(); }, [this] { SlotExport(); },
                                              [this] { SlotClose(); });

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
    // Clearing the list would report a change of the current row and could bring up the save
    // question. Callers therefore choose the row and load the table themselves.
    const QSignalBlocker quiet(m_groupList);
    m_groupList->clear();
    const QList<CPLCGroupInfo> groups = LiveGroups();
    // Group 0 is skipped, which is the origin of the "+ 1" wherever a list row is turned into a
    // group index.
    for (int group = 1; group < groups.size(); ++group)
        m_groupList->addItem(TranslatedPageText(groups.at(group).groupName));
}

// An action whose first parameter the Manual table does not describe gets
// a plain entry, as one without an option list does.
QMenu *CCustomPLCDlg::BuildActionMenu(bool p_before)
{
    const auto handler = p_before ? &CCustomPLCDlg::SlotInsertBefore : &CCustomPLCDlg::SlotInsertAfter;
    return BuildPLCInsertMenu(m_machine, this, true, [this, handler](QAction *p_entry) {
        connect(p_entry, &QAction::triggered, this, handler);
    });
}

void CCustomPLCDlg::SlotInsertBefore()
{
    const int row = PLCInsertRow(*m_stepTable, true);
    // The sender is the triggered menu action, and its object name is the key by which InsertStep
    // finds the step. The slot therefore works only when a signal calls it.
    InsertStep(row, sender()->objectName());
    m_stepTable->selectRow(row);
}

void CCustomPLCDlg::SlotInsertAfter()
{
    const int row = PLCInsertRow(*m_stepTable, false);
    InsertStep(row, sender()->objectName());
    m_stepTable->selectRow(row);
}

// Steps need a group to go into: after the last group was deleted (or with
// none read) they would be stored nowhere.
bool CCustomPLCDlg::hasCurrentGroup() const
{
    // The row is -1 once the last group is gone. With two real groups the live list has three
    // entries: row 1 passes because 2 < 3, row 2 fails because 3 < 3 is false.
    return m_currentRow >= 0 && m_currentRow + 1 < LiveGroups().size();
}

void CCustomPLCDlg::warnNoGroup()
{
    ShowWarningBox(tr("There is no custom PLC group to hold steps: add a group first"));
}

void CCustomPLCDlg::InsertStep(int p_row, const QString &p_key)
{
    if (!hasCurrentGroup()) {
        warnNoGroup();
        return;
    }
    int option = 0;
    if (const CVMActionInfo *action = PLCInsertAction(m_machine, p_key, option)) {
        // The callback copies the option, so it must be created after PLCInsertAction has had the
        // chance to set it.
        InsertPLCStepRow(*m_stepTable, p_row, *action,
                         [this, option](int p_stepRow, int p_column, const CParaDataInfo *p_description) {
                             SetParamCell(p_stepRow, p_column, p_description, option);
                         });
    }
    m_tableChanged = true;
}

void CCustomPLCDlg::SetParamCell(int p_row, int p_column, const CParaDataInfo *p_description, int p_option)
{
    // Without an editor for the description the cell is left as it is.
    if (CellFrame *editor = MakePLCParamEditor(p_description, p_option))
        PlaceEditor(p_row, p_column, editor);
}

// A value edited in a cell is an unsaved change of the table as much as a
// moved row: closing after it asks too.
void CCustomPLCDlg::PlaceEditor(int p_row, int p_column, CellFrame *p_editor)
{
    PlacePLCEditor(*m_stepTable, p_row, p_column, p_editor, [this] { m_tableChanged = true; });
}

void CCustomPLCDlg::LoadTable(const QList<CPLCDataInfo> &p_steps)
{
    m_stepTable->clearContents();
    m_stepTable->setRowCount(p_steps.size());
    for (int row = 0; row < p_steps.size(); ++row) {
        FillPLCStepRow(*m_stepTable, row, p_steps.at(row), m_machine,
                       [this, row](int p_column, CellFrame *p_editor) { PlaceEditor(row, p_column, p_editor); });
    }
}

void CCustomPLCDlg::SlotGroupChanged(int p_index)
{
    // The list reports -1 when it has no current row; the table then stays unchanged.
    if (p_index < 0 || p_index + 1 >= LiveGroups().size())
        return;
    // The question comes before ShowGroup because StoreTable writes to the group named by
    // m_currentRow. Moving the row first would store the old group's steps in the newly selected
    // one.
    if (!checkSaveChange()) {
        // The shown group's edits could not be stored: it stays shown.
        const QSignalBlocker quiet(m_groupList);
        m_groupList->setCurrentRow(m_currentRow);
        return;
    }
    ShowGroup(p_index);
}

// Switches without asking about unsaved edits, so callers that must keep them call checkSaveChange
// first. A row without a group, such as -1, empties the table.
void CCustomPLCDlg::ShowGroup(int p_row)
{
    m_currentRow = p_row;
    const QList<CPLCGroupInfo> groups = LiveGroups();
    if (p_row >= 0 && p_row + 1 < groups.size())
        LoadTable(groups.at(p_row + 1).dataList);
    else
        LoadTable({});
    // Cleared last, so that nothing done while filling the cells leaves a freshly loaded table
    // marked as changed.
    m_tableChanged = false;
}

void CCustomPLCDlg::SlotMoveUp()
{
    if (MovePLCStepRow(*m_stepTable, -1))
        m_tableChanged = true;
}

void CCustomPLCDlg::SlotMoveDown()
{
    if (MovePLCStepRow(*m_stepTable, 1))
        m_tableChanged = true;
}

void CCustomPLCDlg::SlotDeleteRow()
{
    if (DeletePLCStepRow(*m_stepTable))
        m_tableChanged = true;
}

void CCustomPLCDlg::SlotClearTable()
{
    if (ClearPLCStepTable(*m_stepTable))
        m_tableChanged = true;
}

bool CCustomPLCDlg::StoreTable(int &p_badRow)
{
    QList<CPLCDataInfo> steps;
    // All steps are collected before the live list is touched, so one bad row leaves the stored
    // group exactly as it was.
    if (!CollectPLCSteps(*m_stepTable, m_machine, steps, p_badRow))
        return false;
    const int group = m_currentRow + 1;
    GetSysPara()->m_customPLCInfoValid = true;
    EditLiveGroups([&](QList<CPLCGroupInfo> &p_groups) {
        // The index is checked again on the copy being edited, as the list was fetched anew.
        if (group >= 1 && group < p_groups.size())
            p_groups[group].dataList = steps;
    });
    // Cleared only after a successful store; checkSaveChange reads this flag to learn how the save
    // went.
    m_tableChanged = false;
    return true;
}

// A row that holds no complete step stops the save; the operator is told
// which, and the edits stay unsaved with the table marked changed.
void CCustomPLCDlg::SlotSave()
{
    if (!hasCurrentGroup()) {
        warnNoGroup();
        return;
    }
    int badRow = -1;
    // The row counts from 0 and the message from 1, so a bad row 2 is reported as step 3.
    if (!StoreTable(badRow))
        ShowWarningBox(tr("Step %1 has no registered action or lacks an editor of its parameters: "
                          "nothing was saved. Delete or replace that step.")
                           .arg(badRow + 1));
}

bool CCustomPLCDlg::checkSaveChange()
{
    // Without a group the table holds no step that could be kept.
    if (!m_tableChanged || !hasCurrentGroup()) {
        m_tableChanged = false;
        return true;
    }
    // A No only drops the flag and leaves the cells alone; the caller goes on to replace the
    // table, export or close.
    if (!AnswerIsYes(tr("Save current changed settings?"))) {
        m_tableChanged = false;
        return true;
    }
    SlotSave();
    // SlotSave returns nothing, so a flag that is still set means the store failed and the caller
    // must stop.
    return !m_tableChanged;
}

void CCustomPLCDlg::SlotGroupMenu(const QPoint &p_position)
{
    QMenu menu(this);
    QListWidgetItem *item = m_groupList->itemAt(p_position);
    if (item) {
        // The row and its shown text are remembered here because the menu slots receive neither;
        // the text also serves to undo an empty rename.
        m_menuRow = m_groupList->row(item);
        m_renameText = item->text();
        const QList<CPLCGroupInfo> groups = LiveGroups();
        connect(menu.addAction(tr("Rename")), &QAction::triggered, this, &CCustomPLCDlg::SlotRenameGroup);
        QAction *button = menu.addAction(tr("Add To Main Menu Button"));
        button->setCheckable(true);
        button->setChecked(m_menuRow + 1 < groups.size() && groups.at(m_menuRow + 1).isButton);
        // Connected only after the initial check mark is set. Otherwise setChecked would emit
        // toggled for a flagged group, and merely opening the menu would demand a restart.
        connect(button, &QAction::toggled, this, &CCustomPLCDlg::SlotToggleButton);
        connect(menu.addAction(tr("Delete")), &QAction::triggered, this, &CCustomPLCDlg::SlotDeleteGroup);
    } else {
        connect(menu.addAction(tr("Add Custom PLC")), &QAction::triggered, this, &CCustomPLCDlg::SlotAddGroup);
    }
    // The call blocks until the menu closes, so the local menu outlives its use. The position is
    // in viewport coordinates and has to be mapped from there.
    menu.exec(m_groupList->viewport()->mapToGlobal(p_position));
}

void CCustomPLCDlg::SlotAddGroup()
{
    const QString name = tr("Custom PLC%1").arg(m_groupList->count() + 1);
    {
        const QSignalBlocker quiet(m_groupList);
        m_groupList->addItem(name);
    }
    // The group goes to the end of the live list just as its item went to the end of the shown
    // list, which keeps the offset of one between them.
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
    // Changing the flags itself emits itemChanged, so this comes before the connection; in the
    // other order the rename would count as finished before the editor opened.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // An edit that ends without a change leaves the connection in place, and the unique connection
    // keeps the next rename from being handled twice.
    connect(m_groupList, &QListWidget::itemChanged, this, &CCustomPLCDlg::SlotRenameDone, Qt::UniqueConnection);
    // Opened once the context menu has closed, which would otherwise take the
    // editor's focus with it and end the edit at once.
    QTimer::singleShot(0, m_groupList, [this, item] { m_groupList->editItem(item); });
}

void CCustomPLCDlg::SlotRenameDone(QListWidgetItem *p_item)
{
    // The connection serves one rename only. Dropping it and blocking the list keep the setText
    // calls below from entering this slot again.
    disconnect(m_groupList, &QListWidget::itemChanged, this, &CCustomPLCDlg::SlotRenameDone);
    const QSignalBlocker quiet(m_groupList);
    const QString typed = p_item->text();
    if (typed.isEmpty()) {
        p_item->setText(m_renameText);
        return;
    }
    // The comparison is with the shown, translated text. Returning here keeps the stored name
    // untranslated and asks for no restart.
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
    // Taking out the current item would move the selection and run SlotGroupChanged in the middle
    // of the removal, while m_currentRow still holds the old position.
    const QSignalBlocker quiet(m_groupList);
    delete m_groupList->takeItem(row);
    m_restartNeeded = true;
    // Deleting row 0 while row 2 is shown makes it row 1 with the same steps, so the table is not
    // reloaded. Deleting the shown row 2 of three shows row 1, and deleting the only row gives -1
    // and an empty table. A deletion below the shown row needs no adjustment.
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
    const QString path = ChooseIniImportFile();
    if (path.isEmpty() || !AnswerOverwriteParameters())
        return;
    // Tested before the read, so a file that fails the test is never read into the parameters.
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
    // Keeps the row where possible: row 4 with three imported groups becomes 2. With none it
    // becomes 0, for which ShowGroup empties the table.
    const int row = qBound(0, m_currentRow, qMax(0, m_groupList->count() - 1));
    {
        const QSignalBlocker quiet(m_groupList);
        m_groupList->setCurrentRow(row);
    }
    // Called directly because the steps must be reloaded even if the row number is unchanged, and
    // without a question about the edits being replaced.
    ShowGroup(row);
    const QList<CPLCGroupInfo> after = LiveGroups();
    // Only a different number of groups, name or button flag counts here; changed steps alone do
    // not call for a restart. A flag raised earlier stays raised.
    bool groupsChanged = before.size() != after.size();
    for (int i = 0; !groupsChanged && i < after.size(); ++i)
        groupsChanged = before.at(i).groupName != after.at(i).groupName || before.at(i).isButton != after.at(i).isButton;
    m_restartNeeded = m_restartNeeded || groupsChanged;
    Inform(tr("System parameters import OK"));
}

// The chosen name keeps its case; ".ini" is added unless it ends so in any case.
void CCustomPLCDlg::SlotExport()
{
    // The export is made from the live list, so pending table edits are settled first; a failed
    // save cancels it.
    if (!checkSaveChange())
        return;
    const QString chosen = ChooseIniExportFile();
    if (chosen.isEmpty())
        return;
    const QString path = IniExportPath(chosen);
    AssignParaValue(GetSysPara()->m_customPLCText, FormatPLCGroupJson(LiveGroups()));
    if (WriteParaTable(CustomPLCParaTable, 1, path))
        Inform(tr("System parameters export OK"));
    else
        ShowWarningBox(tr("System parameters export Failed"));
}

void CCustomPLCDlg::SlotClose()
{
    // A failed save keeps the dialog open with the edits still in the table.
    if (!checkSaveChange())
        return;
    AssignParaValue(GetSysPara()->m_customPLCText, FormatPLCGroupJson(LiveGroups()));
    // The file is written before the restart question, so a restarted program finds the new
    // groups.
    SaveCustomPLCParams();
    if (m_restartNeeded)
        AskRestart();
    close();
}

void CCustomPLCDlg::AskRestart()
{
    if (!AnswerIsYes(
            tr("Current changed parameters will be effective after software restart, restart the software now ?"))) {
        // Declining drops the request, so closing again asks only after another group change.
        m_restartNeeded = false;
        return;
    }
    // The program ends only if its restarter has started; otherwise the flag stays set and the
    // next close asks again. The exit call merely tells the event loop to stop, so control still
    // returns to SlotClose, which closes the dialog.
    if (StartRestartProgram(m_restartProgram))
        QCoreApplication::exit(0);
    else
        ShowWarningBox(tr("Fail to reboot!"));
}
