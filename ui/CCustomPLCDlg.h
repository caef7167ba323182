#pragma once

#include "params/PLCDataInfo.h"

#include <QDialog>

class CellFrame;
struct CParaDataInfo;
class CVirtualMachine;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTableWidget;

// The editor of the operator's custom PLC groups: named sequences of the
// machine's registered actions, each step a table row with an editor per
// parameter.  The groups are the live list of the parameter block, group 0
// being the placeholder for "none" that the editor never shows; steps reach
// the list by Save, group changes at once, and the CustomPLC file is written
// when the dialog closes through its buttons.  Group changes take effect at
// the next start of the program, which the dialog then offers.
class CCustomPLCDlg : public QDialog
{
    Q_OBJECT

public:
    // The machine's action registry supplies the steps; the machine outlives the dialog.
    CCustomPLCDlg(const CVirtualMachine &p_machine, QWidget *p_parent);

    // The restart program that a Yes to the restart question starts.
    void SetRestartProgram(const QString &p_path) { m_restartProgram = p_path; }

    QMenu *BuildActionMenu(bool p_before);
    // Inserts the step of the menu entry named p_key; with no current group
    // (the last one deleted) it says so and inserts nothing.
    void InsertStep(int p_row, const QString &p_key);
    void LoadTable(const QList<CPLCDataInfo> &p_steps);
    void SetParamCell(int p_row, int p_column, const CParaDataInfo *p_description, int p_option);
    // Asks whether to keep unsaved step edits.  False when the operator chose
    // to save and the table could not be stored: the edits stay, unsaved.
    bool checkSaveChange();

private slots:
    void SlotInsertAfter();
    void SlotInsertBefore();
    void SlotMoveUp();
    void SlotMoveDown();
    void SlotDeleteRow();
    void SlotClearTable();
    void SlotSave();
    void SlotGroupChanged(int p_index);
    void SlotGroupMenu(const QPoint &p_position);
    void SlotAddGroup();
    void SlotRenameGroup();
    void SlotRenameDone(QListWidgetItem *p_item);
    void SlotToggleButton(bool p_on);
    void SlotDeleteGroup();
    void SlotImport();
    void SlotExport();
    void SlotClose();

private:
    void BuildLayout();
    // The steps of the table, or the row (from 0) that holds no complete step.
    bool StoreTable(int &p_badRow);
    void PlaceEditor(int p_row, int p_column, CellFrame *p_editor);
    void FillGroupList();
    bool hasCurrentGroup() const;
    void warnNoGroup();
    void ShowGroup(int p_row);
    void AskRestart();

    const CVirtualMachine &m_machine;
    QListWidget *m_groupList = nullptr;
    QTableWidget *m_stepTable = nullptr;
    bool m_tableChanged = false;
    bool m_restartNeeded = false;
    int m_currentRow = 0;
    QString m_renameText;
    // The group-list row on which the context menu was opened.
    int m_menuRow = -1;
    QString m_restartProgram;
};
