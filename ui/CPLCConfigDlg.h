#pragma once

#include "params/PLCDataInfo.h"
#include "ui/PLCDialogHelpers.h"

#include <QDialog>
#include <QList>

class CellFrame;
struct CParaDataInfo;
struct CVMActionInfo;
class CVirtualMachine;
class QListWidget;
class QMenu;
class QTableWidget;
class QToolButton;

// The editor of the four PLC programs the machine runs at fixed moments of a
// process ("Before Start Process" and the others): each a table of the
// machine's registered actions, one step per row with an editor per
// parameter.  Save writes the shown program into "ParaPLC.ini", from which
// the PLC sequences take their steps; the dialog also imports and exports
// the five PLC parameters and switches "Software.Enable Custom PLC".
class CPLCConfigDlg : public QDialog
{
    Q_OBJECT

public:
    enum class InsertMode { After, Before };

    // The machine's action registry supplies the steps; the machine outlives the dialog.
    CPLCConfigDlg(const CVirtualMachine &p_machine, QWidget *p_parent);

    void SlotEnablePlc(bool p_checked);
    void SlotInsertBefore();
    void SlotInsertAfter();
    void SlotMoveUp();
    void SlotMoveDown();
    void SlotDelete();
    void SlotClear();
    // Stores the table as the current program and writes the PLC file.  False
    // when a row holds no complete step (the operator is told which) or the
    // file could not be written: the edits then stay unsaved.
    bool SaveCurrentProgram();
    void SlotProgramChanged(int p_row);
    void SlotImport();
    void SlotExport();
    void SlotClose();

    // The step of the menu entry named p_entry ("7" or, with an option, "7.4") at row p_row.
    void InsertStepRow(int p_row, const QString &p_entry);
    // Places a row for a known action as InsertStepRow does, leaving the dirty flag alone.
    void InsertStepRowFromInfo(int p_row, const CVMActionInfo &p_action, int p_option);
    // Fills an existing row from a stored step, as LoadProgramTable fills each
    // row (a value stored under another parameter than the action's own is
    // left out, and saving names its row).
    void FillStepRow(int p_row, const CPLCDataInfo &p_step);
    void LoadProgramTable(const QList<CPLCDataInfo> &p_steps);
    void CreateCellEditor(int p_row, int p_column, const CParaDataInfo *p_description, int p_option);
    void CreateCellEditorWithValue(int p_row, int p_column, const CParaDataInfo *p_description,
                                   const QString &p_value);

    // The insert-menu entries of the action at registry index p_index: one
    // named p_index, or one per option ("p_index.option") in a submenu of its
    // own when the first parameter is an option list; none when the Manual
    // table does not describe the first parameter, which could not be edited.
    using InsertEntries = PLCInsertEntries;
    static InsertEntries InsertEntriesOf(int p_index, const CVMActionInfo &p_action);

    bool IsDirty() const { return m_dirty; }
    int CurrentProgram() const { return m_currentProgram; }

protected:
    // Closing goes through Cancel and the exit button, which ask about unsaved steps first.
    void closeEvent(QCloseEvent *) override {}
    void showEvent(QShowEvent *) override {}

private:
    // The five PLC parameters: "PLC Info Valid" and the four programs' texts.
    static constexpr int LastPLCParaIndex = 4;

    QMenu *BuildInsertMenu(InsertMode p_mode);
    QToolButton *MakeBarToolButton(const QString &p_text);
    QToolButton *MakeMenuToolButton(const QString &p_text, QMenu *p_menu);
    QWidget *BuildButtonRow();
    // Asks about unsaved steps; false when the operator chose to save and the save failed.
    bool AskSaveChanges();
    void PlaceEditor(int p_row, int p_column, CellFrame *p_editor);

    const CVirtualMachine &m_machine;
    QListWidget *m_programList = nullptr;
    QTableWidget *m_stepTable = nullptr;
    bool m_dirty = false;
    int m_currentProgram = 0;
};
