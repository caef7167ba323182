/*
 * Edits the PLC programs one at a time as a table of steps. A program goes from the live sequences
 * through FillStepRow into cell editors, and comes back through SaveCurrentProgram, which collects
 * the rows, stores them in the live values as steps and as JSON text, and writes the file. Edits
 * in the table raise one dirty flag, which AskSaveChanges consults before another program is
 * shown, the parameters are exported or the dialog closes. The shown rows and m_currentProgram
 * must change together, because saving stores the rows under that index.
 */
#include "CPLCConfigDlg.h"
#include "params/ParaVocabulary.h"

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
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void ReportSuccess(const QString &p_text)
{
    RunFramelessBox(QMessageBox::Information, p_text, QMessageBox::Ok);
}

} // namespace

CPLCConfigDlg::CPLCConfigDlg(const CVirtualMachine &p_machine, QWidget *p_parent)
    : QDialog(p_parent, Qt::Tool | Qt::FramelessWindowHint), m_machine(p_machine)
{
    setObjectName("PLCConfigDlg");
    // The exit goes through SlotClose and not straight to reject, so that unsaved steps are asked
    // about.
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { SlotClose(); });
    QWidget *buttonRow = BuildButtonRow();

    m_programList = new QListWidget(this);
    m_programList->setFixedWidth(180);
    // The list row doubles as the index into the live PLC sequences, so the names must keep the
    // sequences' order and the list must not be sorted.
    for (const QString &name : PLCProcessPointNames)
        m_programList->addItem(TranslatedPageText(name));
    m_stepTable = MakePLCStepTable(this);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_programList);
    middle->addWidget(m_stepTable);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addWidget(buttonRow);
    layout->addLayout(middle);
    layout->addLayout(MakePLCBottomRow(this, [this] { SlotImport(); }, [this] { SlotExport(); },
                                       [this] { SlotClose(); }));
    setMinimumSize(1000, 700);

    // Connected before the first row is selected: the list has no current row yet, so selecting
    // row 0 is a change and loads the first program through SlotProgramChanged. The step table
    // must exist by then.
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
    // Set before the signal is connected, so that showing the stored state does not run
    // SlotEnablePlc.
    enable->setChecked(GetSysPara()->m_enableCustomPLC);
    connect(enable, &QToolButton::toggled, this, &CPLCConfigDlg::SlotEnablePlc);
    layout->addWidget(enable);

    // The menus and the editors they make show the ports' current functions.
    BuildIoFunctionNames();
    layout->addWidget(MakeMenuToolButton(tr("Insert After"), BuildInsertMenu(InsertMode::After)));
    layout->addWidget(MakeMenuToolButton(tr("Insert Before"), BuildInsertMenu(InsertMode::Before)));

    AddPLCToolButtons(*layout, this,
                      {{tr("Move Up"), [this] { SlotMoveUp(); }},
                       {tr("Move Down"), [this] { SlotMoveDown(); }},
                       {tr("Delete"), [this] { SlotDelete(); }},
                       {tr("Clear"), [this] { SlotClear(); }},
                       {tr("Save"), [this] { SaveCurrentProgram(); }}});
    return row;
}

QToolButton *CPLCConfigDlg::MakeBarToolButton(const QString &p_text)
{
    return MakeFixedToolButton("MenuToolBtn", p_text, this);
}

QToolButton *CPLCConfigDlg::MakeMenuToolButton(const QString &p_text, QMenu *p_menu)
{
    // The leading :: is needed: within the class the plain name finds this member first and hides
    // the helper of the same name.
    return ::MakeMenuToolButton("MenuToolBtn", p_text, this, p_menu);
}

// An action whose first parameter the Manual table does not describe gets
// no entry: its step could not be edited.
QMenu *CPLCConfigDlg::BuildInsertMenu(InsertMode p_mode)
{
    const auto handler = p_mode == InsertMode::After ? &CPLCConfigDlg::SlotInsertAfter
                                                     : &CPLCConfigDlg::SlotInsertBefore;
    // The entry is connected to a slot of this dialog, which is what lets the slot ask for its
    // sender and read the chosen action from the entry's object name.
    return BuildPLCInsertMenu(m_machine, this, false, [this, handler](QAction *p_entry) {
        connect(p_entry, &QAction::triggered, this, handler);
    });
}

CPLCConfigDlg::InsertEntries CPLCConfigDlg::InsertEntriesOf(int p_index, const CVMActionInfo &p_action)
{
    return PLCInsertEntriesOf(p_index, p_action, false);
}

// The live value only: the manual parameters are saved when the program ends.
void CPLCConfigDlg::SlotEnablePlc(bool p_checked)
{
    GetSysPara()->m_enableCustomPLC = p_checked;
}

// Works only as the slot of a menu entry: sender() is the entry clicked, and a direct call would
// have none to take the name from.
void CPLCConfigDlg::SlotInsertBefore()
{
    const int row = PLCInsertRow(*m_stepTable, true);
    InsertStepRow(row, sender()->objectName());
    m_stepTable->selectRow(row);
}

void CPLCConfigDlg::SlotInsertAfter()
{
    const int row = PLCInsertRow(*m_stepTable, false);
    InsertStepRow(row, sender()->objectName());
    m_stepTable->selectRow(row);
}

// The entry's name carries the choice: "7.4" stands for action 7 with option 4, and the option
// starts at 0 for a name without one. A name that yields no action inserts no row.
void CPLCConfigDlg::InsertStepRow(int p_row, const QString &p_entry)
{
    int option = 0;
    if (const CVMActionInfo *action = PLCInsertAction(m_machine, p_entry, option))
        InsertStepRowFromInfo(p_row, *action, option);
    m_dirty = true;
}

void CPLCConfigDlg::InsertStepRowFromInfo(int p_row, const CVMActionInfo &p_action, int p_option)
{
    // The table helper is not given the option, so the callback captures it and hands it on to the
    // editors it is asked to make.
    InsertPLCStepRow(*m_stepTable, p_row, p_action,
                     [this, p_option](int p_stepRow, int p_column, const CParaDataInfo *p_description) {
                         CreateCellEditor(p_stepRow, p_column, p_description, p_option);
                     });
}

// When no editor can be made for the description, the cell is left as it is.
void CPLCConfigDlg::CreateCellEditor(int p_row, int p_column, const CParaDataInfo *p_description, int p_option)
{
    if (CellFrame *editor = MakePLCParamEditor(p_description, p_option))
        PlaceEditor(p_row, p_column, editor);
}

void CPLCConfigDlg::CreateCellEditorWithValue(int p_row, int p_column, const CParaDataInfo *p_description,
                                              const QString &p_value)
{
    CellFrame *editor = MakeCellFrame(p_description);
    if (!editor)
        return;
    // The value goes in before PlaceEditor attaches the change callback, so filling the editor
    // does not mark the program as edited.
    editor->SetValueText(p_value);
    PlaceEditor(p_row, p_column, editor);
}

// A value edited in a cell is as much an unsaved change as a moved row:
// closing after it asks too.
void CPLCConfigDlg::PlaceEditor(int p_row, int p_column, CellFrame *p_editor)
{
    PlacePLCEditor(*m_stepTable, p_row, p_column, p_editor, [this] { m_dirty = true; });
}

// Editors of stored steps are placed through PlaceEditor too, so a later change in them raises the
// dirty flag just as in an inserted row.
void CPLCConfigDlg::FillStepRow(int p_row, const CPLCDataInfo &p_step)
{
    FillPLCStepRow(*m_stepTable, p_row, p_step, m_machine,
                   [this, p_row](int p_column, CellFrame *p_editor) { PlaceEditor(p_row, p_column, p_editor); });
}

void CPLCConfigDlg::LoadProgramTable(const QList<CPLCDataInfo> &p_steps)
{
    // The old contents go first, so that no cell of the previous program is left in a row used
    // again. An empty program gives a table without rows.
    m_stepTable->clearContents();
    m_stepTable->setRowCount(p_steps.size());
    for (int row = 0; row < p_steps.size(); ++row)
        FillStepRow(row, p_steps.at(row));
}

void CPLCConfigDlg::SlotMoveUp()
{
    // -1 moves the row up and 1 moves it down. The flag is raised only when the helper reports a
    // move, so a press without effect causes no question about saving.
    if (MovePLCStepRow(*m_stepTable, -1))
        m_dirty = true;
}

void CPLCConfigDlg::SlotMoveDown()
{
    if (MovePLCStepRow(*m_stepTable, 1))
        m_dirty = true;
}

void CPLCConfigDlg::SlotDelete()
{
    if (DeletePLCStepRow(*m_stepTable))
        m_dirty = true;
}

// Empties the table on screen only; the stored program keeps its steps until the next save.
void CPLCConfigDlg::SlotClear()
{
    if (ClearPLCStepTable(*m_stepTable))
        m_dirty = true;
}

bool CPLCConfigDlg::SaveCurrentProgram()
{
    QList<CPLCDataInfo> steps;
    int badRow = -1;
    // The rows are collected into a separate list before any live value changes, so an incomplete
    // row leaves the stored program untouched. badRow counts from 0, hence the added 1 in the
    // message: index 2 is reported as row 3.
    if (!CollectPLCSteps(*m_stepTable, m_machine, steps, badRow)) {
        ShowWarningBox(tr("Row %1 holds no complete step of a registered action: the program was not saved")
                           .arg(badRow + 1));
        return false;
    }
    CSysPara &sys = *GetSysPara();
    sys.m_plcInfoValid = true;
    CPLCSequence &program = sys.m_plcSequences[m_currentProgram];
    // Steps and text are two forms of the same program and are made from the same list, so they
    // cannot differ. The text is the form the parameter file holds; an import parses the steps
    // from it again.
    AssignParaValue(program.steps, steps);
    AssignParaValue(program.text, FormatPLCDataJson(steps));
    // When the write fails the live program already holds the new steps, but the dirty flag stays
    // up, so the operator is asked again later.
    if (!SavePLCParams()) {
        ShowWarningBox(tr("The PLC parameter file could not be written"));
        return false;
    }
    m_dirty = false;
    return true;
}

// Without unsaved edits no question is shown. A "no" lowers the flag and lets the caller go on, as
// does a "yes" whose save succeeds; only a "yes" with a failed save returns false, and the caller
// must then stop.
bool CPLCConfigDlg::AskSaveChanges()
{
    if (m_dirty && AnswerIsYes(tr("Save current changed settings?")) && !SaveCurrentProgram())
        return false;
    m_dirty = false;
    return true;
}

// A program whose save failed stays shown, its list row selected again.
void CPLCConfigDlg::SlotProgramChanged(int p_row)
{
    // A list without a current row reports -1, which must not reach the sequences as an index.
    if (p_row < 0 || p_row >= PLCProcessPointCount)
        return;
    // Asked while m_currentProgram still names the old program, because a save at this point
    // stores the rows still on screen under that index.
    if (!AskSaveChanges()) {
        // Without the blocker, selecting the old row would enter this slot again and repeat the
        // question, as the dirty flag is still up.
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
    // Only the first PLC parameter is looked for; a file without it is refused before anything is
    // read from it.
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
    // The file brings the programs in as texts, while the table is filled from steps, so the texts
    // must be parsed before the shown program is loaded again.
    ParsePLCPrograms();
    LoadProgramTable(SnapshotParaValue(GetSysPara()->m_plcSequences[m_currentProgram].steps));
    ReportSuccess(tr("System parameters import OK"));
}

void CPLCConfigDlg::SlotExport()
{
    // The export writes the live parameters and not the table, so steps still unsaved have to be
    // saved first to get into the file.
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

// A failed save keeps the dialog open with the edits in the table. The result is Rejected even
// after a successful save, so it tells a caller nothing about whether steps were stored.
void CPLCConfigDlg::SlotClose()
{
    if (AskSaveChanges())
        done(QDialog::Rejected);
}
