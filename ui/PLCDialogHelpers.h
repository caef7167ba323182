#pragma once

#include "params/PLCDataInfo.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class CellFrame;
struct CParaDataInfo;
struct CVMActionInfo;
class CVirtualMachine;
class QAction;
class QBoxLayout;
class QHBoxLayout;
class QMenu;
class QObject;
class QTableWidget;
class QToolButton;
class QWidget;

// Widget makers and the step table shared by the PLC dialogs: both edit a
// list of the machine's registered actions as a table, one step per row,
// with the action's name in a hidden first column, its description, and an
// editor per parameter.

// A tool button that pops its menu up at once, 140 wide.
QToolButton *MakeMenuToolButton(const QString &p_objectName, const QString &p_text, QWidget *p_parent,
                                QMenu *p_menu);
// A tool button of fixed width 100.
QToolButton *MakeFixedToolButton(const QString &p_objectName, const QString &p_text, QWidget *p_parent);
// A menu action whose object name is the key its handler reads from the sender.
QAction *MakeNamedAction(const QString &p_objectName, const QString &p_text, QObject *p_parent);

// The tool buttons of a dialog's tool row ("MenuToolBtn", fixed width 100),
// each running its function when clicked, added to p_row in order.
using PLCButtonList = std::vector<std::pair<QString, std::function<void()>>>;
void AddPLCToolButtons(QBoxLayout &p_row, QWidget *p_parent, const PLCButtonList &p_buttons);
// The bottom row: "Import" and "Export" on the left, "Cancel" on the right.
QHBoxLayout *MakePLCBottomRow(QWidget *p_parent, const std::function<void()> &p_import,
                              const std::function<void()> &p_export, const std::function<void()> &p_cancel);

enum PLCStepColumn { PLCCmdColumn = 0, PLCActionColumn = 1, PLCFirstParamColumn = 2, PLCStepColumnCount = 5 };

// The step table "RegTable": whole rows selected one at a time, nothing
// edited in place (the parameters have editors of their own).
QTableWidget *MakePLCStepTable(QWidget *p_parent);

// The insert-menu entries of the action at registry index p_index: one
// named p_index, or one per option ("p_index.option") in a submenu of its
// own when the first parameter is an option list.  An action whose first
// parameter the Manual table does not describe gets an entry only when
// p_undescribedGetsEntry (its parameter could not be edited).
struct PLCInsertEntries
{
    bool optionMenu = false;
    QList<QPair<QString, QString>> namesAndTexts;
};
PLCInsertEntries PLCInsertEntriesOf(int p_index, const CVMActionInfo &p_action, bool p_undescribedGetsEntry);

// The insert menu of the registry: a submenu per action group, where its
// first action is registered; p_connect connects each entry made.
QMenu *BuildPLCInsertMenu(const CVirtualMachine &p_machine, QWidget *p_parent, bool p_undescribedGetsEntry,
                          const std::function<void(QAction *)> &p_connect);

// The row a step inserted before or after the current row takes: after no
// current row it is appended, before none it goes to the top.
int PLCInsertRow(const QTableWidget &p_table, bool p_before);
// Row p_row made ready for a new step (a row at or beyond the end grows the
// table, one before it is inserted there); its index.
int OpenPLCStepRow(QTableWidget &p_table, int p_row);
void SetPLCActionItems(QTableWidget &p_table, int p_row, const QString &p_name, const QString &p_description);
// The action of an insert-menu entry's key ("7", or "7.4" with option 4,
// p_option 0 without); null for a key that names none.
const CVMActionInfo *PLCInsertAction(const CVirtualMachine &p_machine, const QString &p_key, int &p_option);
// A new step of p_action at row p_row (as OpenPLCStepRow places it):
// p_createEditor runs for each parameter the Manual table describes, with
// the row, the parameter's column and its description; the step's row.
int InsertPLCStepRow(QTableWidget &p_table, int p_row, const CVMActionInfo &p_action,
                     const std::function<void(int, int, const CParaDataInfo *)> &p_createEditor);
// The editor of a new step's parameter: an option list (of either kind: a
// fixed one such as the gas types, or a live list of ports) is on option
// p_option (when not negative), the others on their default.  Null for a
// type without an editor.
CellFrame *MakePLCParamEditor(const CParaDataInfo *p_description, int p_option);
// The editor placed into its cell (or deleted beyond the parameter columns),
// its column widened to the editor where it is narrower; p_changed runs on
// each value the operator edits in it.
void PlacePLCEditor(QTableWidget &p_table, int p_row, int p_column, CellFrame *p_editor,
                    const std::function<void()> &p_changed);

// Row p_row filled from a stored step: the action's items, and for each
// stored value an editor holding it, placed by p_placeEditor (the column,
// the editor).  A value stored under another parameter than the action's
// own at its place (a file edited by hand, or of an older program) gets no
// editor: saving then names the row instead of storing the value as the
// action's parameter.  False, the row left empty, for an action that is not
// registered.
bool FillPLCStepRow(QTableWidget &p_table, int p_row, const CPLCDataInfo &p_step, const CVirtualMachine &p_machine,
                    const std::function<void(int, CellFrame *)> &p_placeEditor);

// The current row moved by p_by rows (-1 up, +1 down) and selected; false
// when it has no row to go to.
bool MovePLCStepRow(QTableWidget &p_table, int p_by);
// The current row removed after the operator's Yes; false on No.
bool DeletePLCStepRow(QTableWidget &p_table);
// Every row removed after the operator's Yes; false on No.
bool ClearPLCStepTable(QTableWidget &p_table);

// The steps of the table, or false with p_badRow the row (from 0) that names
// no registered action or lacks an editor of one of its parameters.
bool CollectPLCSteps(const QTableWidget &p_table, const CVirtualMachine &p_machine, QList<CPLCDataInfo> &p_steps,
                     int &p_badRow);
