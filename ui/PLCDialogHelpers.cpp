/*
 * Builds the widgets of the PLC dialogs and carries their steps between stored data and a table.
 * The insert menu encodes a registry index, and where needed an option, in each entry's object
 * name; PLCInsertAction decodes that key, and PLCInsertRow with InsertPLCStepRow turns it into a
 * new row. Stored steps come in through FillPLCStepRow and go out through CollectPLCSteps. The
 * table itself is the only state: the hidden first column holds the action's name, and parameter j
 * sits in column PLCFirstParamColumn + j, a mapping that filling, inserting and collecting must
 * share.
 */
#include "ui/PLCDialogHelpers.h"

#include "params/ParaCatalogue.h"
#include "ui/CellFrame.h"
#include "widgets/MessageBoxes.h"
#include "ui/PageLabels.h"
#include "vm/CVirtualMachine.h"

#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>

#include <map>

namespace {

// For these two types the value is the number of the chosen option, so the insert menu can offer
// the options and a new editor can be preset with one.
bool HasOptionList(const CParaDataInfo &p_description)
{
    return p_description.typeCode == ParaTypeOption || p_description.typeCode == ParaTypeSelector;
}

// Items and editors change places; an editor taken out of its cell would be
// deleted by the table, so both rows' widgets are lifted out first.  The
// editors keep their values and their connections.
void SwapRows(QTableWidget &p_table, int p_first, int p_second)
{
    // Parameter cells carry an editor but no item, so takeItem gives null there and setting null
    // leaves the cell without one. The items must be taken out before they are set, as a table
    // refuses an item that a table still owns.
    for (int column = 0; column < PLCStepColumnCount; ++column) {
        QTableWidgetItem *first = p_table.takeItem(p_first, column);
        QTableWidgetItem *second = p_table.takeItem(p_second, column);
        p_table.setItem(p_first, column, second);
        p_table.setItem(p_second, column, first);
        QWidget *firstWidget = p_table.cellWidget(p_first, column);
        QWidget *secondWidget = p_table.cellWidget(p_second, column);
        // Columns that hold only text, such as the name and the description, are finished once
        // their items are exchanged.
        if (!firstWidget && !secondWidget)
            continue;
        const auto lift = [](QWidget *p_widget) {
            if (p_widget)
                p_widget->setParent(nullptr);
        };
        lift(firstWidget);
        lift(secondWidget);
        p_table.removeCellWidget(p_first, column);
        p_table.removeCellWidget(p_second, column);
        if (secondWidget)
            p_table.setCellWidget(p_first, column, secondWidget);
        if (firstWidget)
            p_table.setCellWidget(p_second, column, firstWidget);
    }
}

// The shown dialog grows, as far as its screen allows, until the table
// shows all of its columns beside each other; a dialog still to be shown
// takes the table's size hint, which follows its columns, when it first shows.
void WidenWindowToTable(QTableWidget &p_table)
{
    QWidget *window = p_table.window();
    const int missing = p_table.sizeHint().width() - p_table.width();
    if (!window->isVisible() || missing <= 0)
        return;
    const QRect screen = window->screen()->availableGeometry();
    // The room from the window's left edge to the screen's right edge, but at least the present
    // width, so the window never shrinks here. On a screen ending at pixel 1919, a window at x
    // 1000 and 700 wide may reach 920; with 300 missing it becomes 920 wide, not 1000.
    const int widest = qMax(window->width(), screen.right() - window->x() + 1);
    window->resize(qMin(window->width() + missing, widest), window->height());
}

} // namespace

QToolButton *MakeMenuToolButton(const QString &p_objectName, const QString &p_text, QWidget *p_parent,
                                QMenu *p_menu)
{
    auto *button = new QToolButton(p_parent);
    button->setText(p_text);
    button->setObjectName(p_objectName);
    // The button does not take ownership of the menu, so the menu needs a parent or owner of its
    // own.
    button->setMenu(p_menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setFixedWidth(140);
    return button;
}

QToolButton *MakeFixedToolButton(const QString &p_objectName, const QString &p_text, QWidget *p_parent)
{
    auto *button = new QToolButton(p_parent);
    button->setText(p_text);
    button->setObjectName(p_objectName);
    button->setFixedWidth(100);
    return button;
}

QAction *MakeNamedAction(const QString &p_objectName, const QString &p_text, QObject *p_parent)
{
    auto *action = new QAction(p_text, p_parent);
    action->setObjectName(p_objectName);
    return action;
}

void AddPLCToolButtons(QBoxLayout &p_row, QWidget *p_parent, const PLCButtonList &p_buttons)
{
    for (const auto &[text, run] : p_buttons) {
        QToolButton *button = MakeFixedToolButton("MenuToolBtn", text, p_parent);
        // The connection keeps its own copy of the function, so p_buttons may be a temporary. With
        // p_parent as context, the connection ends when that widget is destroyed.
        QObject::connect(button, &QToolButton::clicked, p_parent, run);
        p_row.addWidget(button);
    }
}

QHBoxLayout *MakePLCBottomRow(QWidget *p_parent, const std::function<void()> &p_import,
                              const std::function<void()> &p_export, const std::function<void()> &p_cancel)
{
    // The row is made without a parent: the buttons belong to p_parent, but the caller has to add
    // the layout to one of its own.
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    const auto add = [&](const QString &p_text, const std::function<void()> &p_run) {
        auto *button = new QPushButton(p_text, p_parent);
        QObject::connect(button, &QPushButton::clicked, p_parent, p_run);
        row->addWidget(button);
    };
    add(QObject::tr("Import"), p_import);
    add(QObject::tr("Export"), p_export);
    row->addStretch();
    add(QObject::tr("Cancel"), p_cancel);
    return row;
}

QTableWidget *MakePLCStepTable(QWidget *p_parent)
{
    auto *table = new QTableWidget(0, PLCStepColumnCount, p_parent);
    table->setObjectName("RegTable");
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalHeaderLabels({"CMD", "ACTION", "PARAM1", "PARAM2", "PARAM3"});
    table->verticalHeader()->setVisible(true);
    const int widths[PLCStepColumnCount] = {100, 150, 200, 200, 200};
    for (int column = 0; column < PLCStepColumnCount; ++column)
        table->setColumnWidth(column, widths[column]);
    table->setColumnHidden(PLCCmdColumn, true);
    // Makes the size hint follow the column widths; WidenWindowToTable compares that hint with the
    // table's real width and would find nothing useful without it.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return table;
}

// Only the first parameter decides the outcome. An action without parameters gets one plain entry.
// With index 7 and a first parameter of three options, the entries are named "7.0", "7.1" and
// "7.2"; with any other described first parameter there is the single entry "7".
PLCInsertEntries PLCInsertEntriesOf(int p_index, const CVMActionInfo &p_action, bool p_undescribedGetsEntry)
{
    PLCInsertEntries entries;
    const CParaDataInfo *first =
        p_action.parameterGuids.empty() ? nullptr : ActionParameterEntry(p_action.parameterGuids.front());
    if (!p_action.parameterGuids.empty() && !first && !p_undescribedGetsEntry)
        return entries;
    // Set even when the list has no options; the entries then stay empty and BuildPLCInsertMenu
    // skips the action.
    entries.optionMenu = first && HasOptionList(*first);
    if (!entries.optionMenu) {
        entries.namesAndTexts.append({QString::number(p_index), p_action.label});
        return entries;
    }
    for (int option = 0; option < first->optionCount; ++option)
        entries.namesAndTexts.append(
            {QStringLiteral("%1.%2").arg(p_index).arg(option), TranslatedOptionText(*first, option)});
    return entries;
}

QMenu *BuildPLCInsertMenu(const CVirtualMachine &p_machine, QWidget *p_parent, bool p_undescribedGetsEntry,
                          const std::function<void(QAction *)> &p_connect)
{
    auto *top = new QMenu(p_parent);
    const QStringList groupNames = VMActionGroupNames();
    std::map<int, QMenu *> groupMenus;
    // The walk ends at the first index without an action. The index becomes the entry's key, so a
    // menu fits only a registry whose order has not changed since it was built.
    for (int i = 0; const CVMActionInfo *action = p_machine.ActionInfoAt(i); ++i) {
        // A reference into the map: a group seen for the first time yields null, and the
        // assignment below stores its new submenu for the later actions of that group.
        QMenu *&groupMenu = groupMenus[action->group];
        if (!groupMenu)
            groupMenu = top->addMenu(groupNames.value(action->group));
        const PLCInsertEntries entries = PLCInsertEntriesOf(i, *action, p_undescribedGetsEntry);
        if (entries.namesAndTexts.isEmpty())
            continue;
        QMenu *menu = entries.optionMenu ? groupMenu->addMenu(action->label) : groupMenu;
        for (const auto &entry : entries.namesAndTexts) {
            // The action belongs to p_parent and not to the menu, so deleting the menu alone
            // leaves it alive.
            QAction *made = MakeNamedAction(entry.first, entry.second, p_parent);
            p_connect(made);
            menu->addAction(made);
        }
    }
    return top;
}

int PLCInsertRow(const QTableWidget &p_table, bool p_before)
{
    // No current row is -1. Before it, -1 is returned and OpenPLCStepRow raises it to 0. After it,
    // a table of 5 rows gives 6, which lies beyond the end and is therefore appended as row 5;
    // with row 2 current the result is 3.
    const int current = p_table.currentRow();
    if (p_before)
        return current;
    return (current >= 0 ? current : p_table.rowCount()) + 1;
}

int OpenPLCStepRow(QTableWidget &p_table, int p_row)
{
    const int rows = p_table.rowCount();
    // However far p_row lies beyond the end, the table grows by one row only, so callers must use
    // the returned index and not the one they passed.
    if (p_row >= rows) {
        p_table.setRowCount(rows + 1);
        return rows;
    }
    const int row = qMax(p_row, 0);
    p_table.insertRow(row);
    return row;
}

void SetPLCActionItems(QTableWidget &p_table, int p_row, const QString &p_name, const QString &p_description)
{
    // The table takes ownership of the items and deletes those they replace, so a row may be given
    // new ones at any time.
    p_table.setItem(p_row, PLCCmdColumn, new QTableWidgetItem(p_name));
    p_table.setItem(p_row, PLCActionColumn, new QTableWidgetItem(p_description));
}

const CVMActionInfo *PLCInsertAction(const CVirtualMachine &p_machine, const QString &p_key, int &p_option)
{
    const QStringList parts = p_key.split(QLatin1Char('.'));
    // A key with more than one dot returns here and leaves p_option untouched, so the caller
    // should read it only when an action came back.
    if (parts.size() > 2)
        return nullptr;
    bool isIndex = false;
    const int index = parts.at(0).toInt(&isIndex);
    // An option that is not a number becomes 0, whereas an index that is not a number makes the
    // whole key invalid.
    p_option = parts.size() == 2 ? parts.at(1).toInt() : 0;
    return isIndex ? p_machine.ActionInfoAt(index) : nullptr;
}

int InsertPLCStepRow(QTableWidget &p_table, int p_row, const CVMActionInfo &p_action,
                     const std::function<void(int, int, const CParaDataInfo *)> &p_createEditor)
{
    const int row = OpenPLCStepRow(p_table, p_row);
    SetPLCActionItems(p_table, row, p_action.name, p_action.description);
    // j counts undescribed parameters as well: their cell stays empty and later editors keep their
    // own columns, where CollectPLCSteps looks for them.
    for (int j = 0; j < int(p_action.parameterGuids.size()); ++j) {
        if (const CParaDataInfo *description = ActionParameterEntry(p_action.parameterGuids.at(j)))
            p_createEditor(row, PLCFirstParamColumn + j, description);
    }
    return row;
}

CellFrame *MakePLCParamEditor(const CParaDataInfo *p_description, int p_option)
{
    CellFrame *editor = MakeCellFrame(p_description);
    // The null test comes first because MakeCellFrame may have no editor for the type. A negative
    // p_option keeps the editor's default.
    if (editor && HasOptionList(*p_description) && p_option >= 0)
        editor->SetValueText(QString::number(p_option));
    return editor;
}

// Editors are connected after their value was set, so that loading a
// program leaves its dialog's changed flag alone.  A column narrower than
// an editor's label and value (a port named by its functions, the longest
// of a list) grows to it: a cell would cut them off.
void PlacePLCEditor(QTableWidget &p_table, int p_row, int p_column, CellFrame *p_editor,
                    const std::function<void()> &p_changed)
{
    // The three parameter columns are 2 to 4, so the editor of a fourth parameter, column 5, is
    // deleted here. The function owns the editor it is given, which must not be null and must not
    // be used by the caller afterwards.
    if (p_column >= PLCStepColumnCount) {
        delete p_editor;
        return;
    }
    // The table's parent is the context of the connection, so the table needs one before editors
    // are placed.
    QObject::connect(p_editor, &CellFrame::ValueChanged, p_table.parent(), p_changed);
    p_table.setCellWidget(p_row, p_column, p_editor);
    // The style has to be applied before the size hint is read, or the width would be measured
    // with the wrong font and margins.
    p_editor->ensurePolished();
    // The cell's widget lies inside the column's grid line.
    const int needed = p_editor->sizeHint().width() + (p_table.showGrid() ? 1 : 0);
    if (needed <= p_table.columnWidth(p_column))
        return;
    p_table.setColumnWidth(p_column, needed);
    WidenWindowToTable(p_table);
}

bool FillPLCStepRow(QTableWidget &p_table, int p_row, const CPLCDataInfo &p_step, const CVirtualMachine &p_machine,
                    const std::function<void(int, CellFrame *)> &p_placeEditor)
{
    const CVMActionInfo *action = p_machine.GetActionInfo(p_step.ActionCmd);
    if (!action)
        return false;
    SetPLCActionItems(p_table, p_row, action->name, action->description);
    // A stored step may hold fewer or more values than the action has parameters; only positions
    // present in both are compared.
    const int count = qMin(int(p_step.PLCParaDataList.size()), int(action->parameterGuids.size()));
    for (int j = 0; j < count; ++j) {
        const CPLCParaData &value = p_step.PLCParaDataList.at(j);
        const CParaDataInfo *description = ActionParameterEntry(value.ParaID);
        if (value.ParaID != action->parameterGuids.at(j) || !description)
            continue;
        if (CellFrame *editor = MakeCellFrame(description)) {
            // The value goes in before the editor is handed over, because PlacePLCEditor connects
            // the change signal.
            editor->SetValueText(value.ParaValStr);
            p_placeEditor(PLCFirstParamColumn + j, editor);
        }
    }
    return true;
}

bool MovePLCStepRow(QTableWidget &p_table, int p_by)
{
    const int row = p_table.currentRow();
    const int target = row + p_by;
    // Both ends are tested: without a current row, moving down would give the valid target 0 from
    // row -1. Moving row 0 up gives -1 and is refused.
    if (row < 0 || row >= p_table.rowCount() || target < 0 || target >= p_table.rowCount())
        return false;
    SwapRows(p_table, qMin(row, target), qMax(row, target));
    // Makes the moved step the current row again, so that repeated moves carry the same step
    // along.
    p_table.selectRow(target);
    return true;
}

bool DeletePLCStepRow(QTableWidget &p_table)
{
    if (!AnswerIsYes(QObject::tr("Do you want to delete the select row?")))
        return false;
    const int row = p_table.currentRow();
    if (row >= 0)
        p_table.removeRow(row);
    // True stands for the operator's Yes, even if no row was current and nothing was removed.
    return true;
}

bool ClearPLCStepTable(QTableWidget &p_table)
{
    if (!AnswerIsYes(QObject::tr("Do you want to clear the table?")))
        return false;
    p_table.setRowCount(0);
    return true;
}

bool CollectPLCSteps(const QTableWidget &p_table, const CVirtualMachine &p_machine, QList<CPLCDataInfo> &p_steps,
                     int &p_badRow)
{
    // Steps are appended to p_steps, which is not cleared, so the caller passes an empty list. On
    // failure it already holds the steps above p_badRow and should be discarded. An empty table
    // succeeds with no steps.
    for (int row = 0; row < p_table.rowCount(); ++row) {
        p_badRow = row;
        const QTableWidgetItem *cmd = p_table.item(row, PLCCmdColumn);
        const QString name = cmd ? cmd->text().trimmed() : QString();
        const CVMActionInfo *action = cmd ? p_machine.GetActionInfo(name) : nullptr;
        if (!action)
            return false;
        CPLCDataInfo step;
        step.ActionCmd = name;
        for (int j = 0; j < int(action->parameterGuids.size()); ++j) {
            QWidget *cell = p_table.cellWidget(row, PLCFirstParamColumn + j);
            // This check is what permits the static_cast below; a cell without an editor must not
            // reach it.
            if (!IsCellFrame(cell))
                return false;
            step.PLCParaDataList.append({action->parameterGuids.at(j), static_cast<CellFrame *>(cell)->ValueText()});
        }
        p_steps.append(step);
    }
    p_badRow = -1;
    return true;
}
