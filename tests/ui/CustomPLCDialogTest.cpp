// The custom PLC dialog on the action registry of a machine in virtual mode:
// composing steps, the groups, import and export, and hostile group texts.
#include "CustomPLCDialogTest.h"
#include "FileBytes.h"
#include "FileDialogTestSupport.h"
#include "PaceKernelLoop.h"
#include "ParaTestSupport.h"
#include "ScopedLiveParameters.h"
#include "UiTestSupport.h"

#include "params/LiveValueParsers.h"
#include "params/ParaCatalogue.h"
#include "params/ParaFileNames.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/ParaTextForms.h"
#include "ui/ComboBoxFrame.h"
#include "ui/CCustomComboBox.h"
#include "vm/CVirtualMachine.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

// Builds one step in the form the group text stores it: the action's command and a list of GUID
// and value pairs, both as strings. An empty list makes a step without parameters.
QJsonObject Step(const QString &p_action, const QList<QPair<QString, QString>> &p_values)
{
    QJsonArray values;
    for (const auto &value : p_values)
        values.append(QJsonObject{{"ParaID", value.first}, {"ParaValStr", value.second}});
    return QJsonObject{{"ActionCmd", p_action}, {"PLCParaDataList", values}};
}

// Wraps steps into one group object. A whole group text is an array of these, and the tests put a
// group named "Disabled" first, which the dialog does not list.
QJsonObject GroupJson(const QString &p_name, const QJsonArray &p_steps, bool p_button = false)
{
    return QJsonObject{{"groupName", p_name}, {"isButton", p_button}, {"dataList", p_steps}};
}

// Reads the rows from top to bottom, so a comparison checks the order as well as the names.
QStringList ListTexts(const QListWidget &p_list)
{
    QStringList texts;
    for (int row = 0; row < p_list.count(); ++row)
        texts.append(p_list.item(row)->text());
    return texts;
}

// The groups stored under a key of the CustomPLC file, read by the system
// python's configparser, one line per group "name|button|action:value,...";
// the text itself where it is not a JSON list.
QString PythonGroupsSummary(const QString &p_path, const QString &p_guid)
{
    const QString text = IniValueByPython(p_path, p_guid);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Returning the raw text lets a failed comparison show what the file really held.
    if (!document.isArray())
        return text;
    QStringList lines;
    for (const QJsonValue &group : document.array()) {
        QStringList steps;
        for (const QJsonValue &step : group["dataList"].toArray()) {
            QStringList values;
            for (const QJsonValue &value : step["PLCParaDataList"].toArray())
                values.append(value["ParaValStr"].toString());
            // The colon is written even without values, so a step with no parameter ends in one,
            // as in "actLaserGateOpen:".
            steps.append(step["ActionCmd"].toString() + ':' + values.join('/'));
        }
        // The three texts go in with one arg() call, so a "%2" inside a group name would not be
        // taken for a place marker.
        lines.append(QString("%1|%2|%3").arg(group["groupName"].toString(),
                                             group["isButton"].toBool() ? "button" : "-", steps.join(',')));
    }
    return lines.join('\n');
}

// Answers the next file dialog with that path: its folder shown, its name typed.
void ChooseInFileDialog(const QString &p_path)
{
    // Has to be called before the click that opens the file dialog: that click does not return
    // until the dialog closes, and this timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [p_path] {
        auto *files = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(files, nullptr);
        Embedded(*files)->setDirectory(QFileInfo(p_path).path());
        TypeAndAccept(*files, QFileInfo(p_path).fileName());
        // A dialog that did not accept the name is closed here, so that the test fails on its
        // checks and does not hang in the modal loop.
        if (files->isVisible())
            files->reject();
    });
}

// Gives each test a virtual machine, the default groups and an open dialog on them, with an
// emptied configuration folder. List rows and stored groups are numbered differently: group 0,
// "Disabled", has no row, so row r shows group r + 1. Row 1, for example, is Groups().at(2).
class CustomPLCDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Files left by an earlier test would otherwise be found by the loads and existence checks
        // below.
        QDir(GetUserConfigDir()).removeRecursively();
        // Virtual mode has to be set before Init() starts the machine.
        GetHardPara()->m_enableVirtualMode = true;
        PaceKernelLoop(machine);
        machine.Init();
        SetGroupText(DefaultCustomPLCProcessText);
        Open();
    }
    void TearDown() override
    {
        // The dialog goes before the folder does, so nothing of it is left to use the files being
        // removed.
        dialog.reset();
        QDir(GetUserConfigDir()).removeRecursively();
    }

    // Changes the live text and parses it into the live groups, but leaves a dialog that is
    // already open as it is; tests call Open() afterwards to see the new groups.
    void SetGroupText(const QString &p_text)
    {
        GetSysPara()->m_customPLCText = p_text;
        ParseCustomPLCGroups();
    }
    // Takes the same way through JSON text as stored groups do, so the parser is part of what is
    // tested.
    void SetGroups(const QJsonArray &p_groups)
    {
        SetGroupText(QString::fromUtf8(QJsonDocument(p_groups).toJson()));
    }
    // The groups as the parameter store reads them from a "ParaCustomPLC.ini"
    // that holds that text.
    void LoadFromFile(const QString &p_text)
    {
        // SetUp removed the configuration folder, so it has to be made before a file can be
        // written there.
        QDir().mkpath(QFileInfo(CustomPLCFile()).path());
        GetSysPara()->m_customPLCInfoValid = true;
        GetSysPara()->m_customPLCText = p_text;
        ASSERT_TRUE(WriteParaTable(CustomPLCParaTable, 1, CustomPLCFile()));
        // The defaults take the place of the groups in between, so that what the tests see after
        // the load comes from the file.
        SetGroupText(DefaultCustomPLCProcessText);
        LoadCustomPLCParams();
    }
    // Replaces the dialog and looks up its list and table again, because the old pointers die with
    // the old dialog. Pointers to cells or items kept from before a call are invalid after it.
    void Open()
    {
        dialog = std::make_unique<CCustomPLCDlg>(machine, nullptr);
        list = dialog->findChild<QListWidget *>();
        table = dialog->findChild<QTableWidget *>("RegTable");
        ASSERT_TRUE(list && table);
    }
    // Takes the GUID from the machine's registry, so the tests hold no copies of it. The action
    // must be registered and have that parameter, since neither is checked here.
    QString Guid(const QString &p_action, int p_parameter)
    {
        return machine.GetActionInfo(p_action)->parameterGuids.at(p_parameter);
    }
    // The point is in the coordinates of the list's viewport, and it is only meaningful while the
    // row exists.
    QPoint ItemCentre(int p_row) { return list->visualItemRect(list->item(p_row)).center(); }
    void Click(const QString &p_toolButton) { QTest::mouseClick(ToolButton(*dialog, p_toolButton), Qt::LeftButton); }
    // Finds push buttons by their shown text; tool buttons go through Click(). A text that matches
    // no button clicks nothing, so the mistake shows only in the checks that follow.
    void ClickPush(const QString &p_text)
    {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == p_text)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    // Returns a copy: a list taken before an action keeps the old state for comparison, and
    // changing it does not touch the live groups.
    QList<CPLCGroupInfo> Groups() { return GetSysPara()->m_customPLCGroups; }
    QString CustomPLCFile() { return GetUserConfigDir() + "/Hard" + CustomPLCParaFileName; }

    // Members are destroyed from the last to the first, so the dialog goes before the machine it
    // was given, and the live parameters are held to the very end.
    ScopedLiveParameters live;
    RecordedBoxes boxes;
    CVirtualMachine machine;
    std::unique_ptr<CCustomPLCDlg> dialog;
    QListWidget *list = nullptr;
    QTableWidget *table = nullptr;
};

} // namespace

// The first stored group, "Disabled", is missing from the list. Column 0 is hidden, column 1 holds
// the action's title, and the parameter editors start at column 2 under "PARAM1".
TEST_F(CustomPLCDialog, TheDefaultGroupsAreListedAndTheFirstIsShown)
{
    EXPECT_EQ(ListTexts(*list), (QStringList{"Custom PLC 1", "Custom PLC 2", "Custom PLC 3"}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(table->columnCount(), 5);
    EXPECT_TRUE(table->isColumnHidden(0));
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "PARAM1");
    EXPECT_EQ(dialog->minimumSize(), QSize(1000, 700));
    // The submenus in the order their groups first occur in the registry.
    QStringList titles;
    for (QAction *action : ToolButton(*dialog, "Insert After")->menu()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Axis Motion", "DO", "DI", "DA", "Gas", "Z-Follower", "Laser", "Chuck", "Holder",
                                   "Logic", "Auxiliary Function", "Extend Card"}));
}

// A port is stored as the option's number counted from 0, so port 3 must arrive in the step as
// "2", with the live name still shown in the combo box.
TEST_F(CustomPLCDialog, InsertAfterOpenDOOnPort3AddsTheStepWithOption2)
{
    GetHardPara()->m_dustExtractionOutput.port = 3;
    // The dialog from SetUp was built before the port had its function, so a new one is made to
    // offer the named port.
    Open();
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"DO", "Open DO", "3 Dust Extraction DO"}));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(CmdOf(*table, 0), "actDOOpen");
    EXPECT_EQ(table->item(0, 1)->text(), "Open DO");
    auto *port = qobject_cast<ComboBoxFrame *>(table->cellWidget(0, 2));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->ValueText(), "2");
    EXPECT_EQ(port->ComboBox()->currentText(), "3 Dust Extraction DO");
    // Open DO has one parameter, so the next parameter column stays without an editor.
    EXPECT_EQ(table->cellWidget(0, 3), nullptr);
}

// The option chosen in the menu reaches the step for a fixed option list
// too, not only for the live lists of ports.
TEST_F(CustomPLCDialog, TheGasChosenInTheMenuIsTheStepsGasType)
{
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Gas", "Open Gas", "N2"}));
    EXPECT_EQ(CmdOf(*table, 0), "actGasOpen");
    // The step keeps the option's number, not its text: N2 is stored as "2".
    EXPECT_EQ(CellValue(*table, 0, 2), "2");
}

// Follows one table through all insert positions. Without a current row the order becomes Open DO,
// Delay, Open Laser Gate, Close DO. With Delay at row 1 as the current one, Close Gas lands at row
// 2, and Resume Process then takes row 1 and pushes Delay down to row 2.
TEST_F(CustomPLCDialog, WithoutACurrentRowAfterAppendsAndBeforeGoesToTheTop)
{
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Logic", "Delay"}));
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Laser", "Open Laser Gate"}));
    table->setCurrentCell(-1, -1);
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"DO", "Close DO", "4"}));
    // Cleared again, so that the second insert does not depend on what the first one left current.
    table->setCurrentCell(-1, -1);
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert Before", {"DO", "Open DO", "5"}));
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(CmdOf(*table, 0), "actDOOpen");
    EXPECT_EQ(CellValue(*table, 0, 2), "4");
    EXPECT_EQ(CmdOf(*table, 3), "actDOClose");
    EXPECT_EQ(CellValue(*table, 3, 2), "3");
    // With a current row: after it, and before it.
    table->selectRow(1);
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Gas", "Close Gas"}));
    EXPECT_EQ(CmdOf(*table, 2), "actGasClose");
    table->selectRow(1);
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert Before", {"Logic", "Resume Process"}));
    EXPECT_EQ(CmdOf(*table, 1), "actLogicResumeProcess");
    EXPECT_EQ(CmdOf(*table, 2), "actLogicDelay");
}

// The two ends are tried first and must leave the order alone; only then is the middle row moved,
// so a wrong move at an end is not hidden by later ones.
TEST_F(CustomPLCDialog, MoveUpOnTheFirstRowAndMoveDownOnTheLastDoNothing)
{
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"DO", "Open DO", "3"}));
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Logic", "Delay"}));
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"DO", "Close DO", "3"}));
    // A value set by hand marks the row, so the checks can tell a moved row from one made anew
    // with its default.
    qobject_cast<CellFrame *>(table->cellWidget(1, 2))->SetValueText("250");
    const auto order = [&] { return QStringList{CmdOf(*table, 0), CmdOf(*table, 1), CmdOf(*table, 2)}; };
    const QStringList composed{"actDOOpen", "actLogicDelay", "actDOClose"};
    table->selectRow(0);
    Click("Move Up");
    EXPECT_EQ(order(), composed);
    table->selectRow(2);
    Click("Move Down");
    EXPECT_EQ(order(), composed);
    // In between, the row moves with its values.
    table->selectRow(1);
    Click("Move Up");
    EXPECT_EQ(order(), (QStringList{"actLogicDelay", "actDOOpen", "actDOClose"}));
    EXPECT_EQ(CellValue(*table, 0, 2), "250");
    // The current row follows the moved step, which is why the two clicks below carry the same
    // step from row 0 to row 2.
    EXPECT_EQ(table->currentRow(), 0);
    Click("Move Down");
    Click("Move Down");
    EXPECT_EQ(order(), (QStringList{"actDOOpen", "actDOClose", "actLogicDelay"}));
    EXPECT_EQ(CellValue(*table, 2, 2), "250");
    // Close DO keeps its own value as well: port 3, stored as "2".
    EXPECT_EQ(CellValue(*table, 1, 2), "2");
}

// By the time the question is answered the list already points to another row, so the steps must
// go to the group left behind. Here Open DO goes into group 1 while the table turns to the empty
// group 2.
TEST_F(CustomPLCDialog, ChangingGroupAsksAndYesStoresIntoTheGroupThatWasShown)
{
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"DO", "Open DO", "3"}));
    boxes.Answer({"Yes"});
    list->setCurrentRow(1);
    EXPECT_EQ(boxes.Texts(), QStringList{"Save current changed settings?"});
    ASSERT_EQ(Groups().at(1).dataList.size(), 1);
    EXPECT_EQ(Groups().at(1).dataList.at(0).ActionCmd, "actDOOpen");
    EXPECT_EQ(Groups().at(1).dataList.at(0).PLCParaDataList.at(0).ParaValStr, "2");
    EXPECT_TRUE(GetSysPara()->m_customPLCInfoValid);
    EXPECT_EQ(table->rowCount(), 0);
    // Back to the first group: nothing changed, nothing asked.
    list->setCurrentRow(0);
    // The count is still 1: showing a stored group fills the table without marking it as changed.
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(CmdOf(*table, 0), "actDOOpen");
}

// A value edited in a cell is a change too: leaving the group asks, and No drops it.
TEST_F(CustomPLCDialog, AValueEditedInACellRaisesTheChangedFlag)
{
    // The step is stored with the value 100, so a dropped edit can be told from a stored one.
    SetGroups({GroupJson("Disabled", {}), GroupJson("Custom PLC 1", {Step("actLogicDelay", {{Guid("actLogicDelay", 0), "100"}})}),
               GroupJson("Custom PLC 2", {})});
    Open();
    ASSERT_EQ(CellValue(*table, 0, 2), "100");
    // Leaving without an edit must ask nothing, so filling the editors from the group does not
    // count as a change.
    list->setCurrentRow(1);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    list->setCurrentRow(0);
    qobject_cast<CellFrame *>(table->cellWidget(0, 2))->SetValueText("300");
    boxes.Answer({"No"});
    list->setCurrentRow(1);
    EXPECT_EQ(boxes.Texts(), QStringList{"Save current changed settings?"});
    EXPECT_EQ(Groups().at(1).dataList.at(0).PLCParaDataList.at(0).ParaValStr, "100");
}

// Rows that hold no complete step (an unregistered action, a parameter under
// an unknown or another parameter's GUID) load empty or without their editor;
// Save names the first of them and keeps the edits and the changed flag.
TEST_F(CustomPLCDialog, AHostileGroupTextLoadsEmptyRowsAndSaveNamesTheRow)
{
    const QString port = Guid("actDOOpen", 0);
    const QString delay = Guid("actLogicDelay", 0);
    // Row 0 is sound and row 4 has a value that is no number. Row 1 has an unregistered action,
    // row 2 an unknown GUID, and row 3 the GUID of another action's parameter.
    const QJsonArray groups{GroupJson("Disabled", {}),
                            GroupJson("Hostile", {Step("actDOOpen", {{port, "2"}}), Step("actFormatDisk", {{port, "1"}}),
                                                  Step("actDOOpen", {{"{00000000-0000-0000-0000-000000000000}", "5"}}),
                                                  Step("actDOOpen", {{delay, "5000"}}),
                                                  Step("actLogicDelay", {{delay, "not a number"}})}),
                            GroupJson("Next", {})};
    LoadFromFile(QString::fromUtf8(QJsonDocument(groups).toJson()));
    // Kept to show later that the refused saves did not touch the file.
    const QByteArray file = FileBytes(CustomPLCFile());
    Open();
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(CellValue(*table, 0, 2), "2");
    EXPECT_EQ(CmdOf(*table, 1), "<none>");
    EXPECT_EQ(CmdOf(*table, 2), "actDOOpen");
    EXPECT_EQ(CellValue(*table, 2, 2), "<none>");
    EXPECT_EQ(CellValue(*table, 3, 2), "<none>");
    // A bad value alone does not make the step incomplete: its editor exists and shows 0.
    EXPECT_EQ(CellValue(*table, 4, 2), "0");
    const QList<CPLCGroupInfo> before = Groups();
    // This edit of a sound row raises the changed flag, which the closing below depends on.
    qobject_cast<CellFrame *>(table->cellWidget(0, 2))->SetValueText("4");

    Click("Save");
    // The message counts steps from 1, so "Step 2" is row 1, the first of the three broken rows.
    EXPECT_EQ(boxes.Texts().value(0),
              "Step 2 has no registered action or lacks an editor of its parameters: nothing was saved. "
              "Delete or replace that step.");
    EXPECT_EQ(Groups().at(1).dataList.size(), before.at(1).dataList.size());
    // The flag stays: closing asks, a Yes fails again and the dialog stays open.
    boxes.Answer({"Yes"});
    dialog->show();
    ClickPush("Cancel");
    EXPECT_TRUE(dialog->isVisible());
    // The first text is from the Save above. The closing adds the question and then the same
    // refusal, so the failed save keeps the dialog open.
    EXPECT_EQ(boxes.Texts().mid(1), (QStringList{"Save current changed settings?", boxes.Texts().value(0)}));
    EXPECT_EQ(FileBytes(CustomPLCFile()), file);

    // With the broken rows deleted, Save stores the rest.
    for (int row : {3, 2, 1}) {
        // The rows are deleted from the bottom up, so the numbers of those still to be deleted do
        // not shift.
        table->selectRow(row);
        boxes.Answer({"Yes"});
        Click("Delete");
    }
    Click("Save");
    // Rows 0 and 4 are left. The second is stored with the "0" its editor showed, not with the
    // unreadable text it was loaded from.
    ASSERT_EQ(Groups().at(1).dataList.size(), 2);
    EXPECT_EQ(Groups().at(1).dataList.at(1).PLCParaDataList.at(0).ParaValStr, "0");
}

// The text breaks off inside the array, so it gives no groups at all. The dialog must still open,
// and each action must cope with an empty list, even the choice of a row that does not exist.
TEST_F(CustomPLCDialog, BrokenJsonShowsNoGroupsAndNothingBreaks)
{
    LoadFromFile("[{\"groupName\": \"Disabled\", \"dataList\": [");
    Open();
    EXPECT_EQ(list->count(), 0);
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Logic", "Delay"}));
    Click("Save");
    Click("Move Up");
    list->setCurrentRow(3);
    EXPECT_EQ(table->rowCount(), 0) << "no group to hold a step";
}

// With the last group deleted no group can hold steps: inserting and saving
// say so and change nothing, and closing asks nothing about the table.
TEST_F(CustomPLCDialog, WithoutAGroupInsertingAndSavingSaySoAndChangeNothing)
{
    SetGroups({GroupJson("Disabled", {}), GroupJson("A", {Step("actLaserGateOpen", {})})});
    Open();
    dialog->show();
    // Lowered here so that the check at the end shows whether the deletion, the refused insert or
    // the refused save raised it.
    GetSysPara()->m_customPLCInfoValid = false;
    PickFromGroupMenu(list, ItemCentre(0), "Delete");
    ASSERT_EQ(list->count(), 0);
    ASSERT_EQ(table->rowCount(), 0);
    const QString noGroup = "There is no custom PLC group to hold steps: add a group first";
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Logic", "Delay"}));
    EXPECT_EQ(table->rowCount(), 0);
    Click("Save");
    // One message comes from the insert and one from the save.
    EXPECT_EQ(boxes.Texts(), (QStringList{noGroup, noGroup}));
    ASSERT_EQ(Groups().size(), 1);
    // The group that remains is "Disabled"; a refused step must not end up there.
    EXPECT_TRUE(Groups().at(0).dataList.isEmpty());
    EXPECT_FALSE(GetSysPara()->m_customPLCInfoValid);
    // True lets the dialog close, and the unchanged count on the next line shows that no question
    // was asked.
    EXPECT_TRUE(dialog->checkSaveChange());
    EXPECT_EQ(boxes.Texts().size(), 2);
}

TEST_F(CustomPLCDialog, RenamingAGroupAppendsItsPLCNumber)
{
    // Renames row 1 as an operator does: menu, typing into the item's editor, Return. Row 1 is
    // group 2 and its number is 2, which explains the "(PLC 2)" in each expected name.
    const auto rename = [&](const QString &p_typed) {
        PickFromGroupMenu(list, ItemCentre(1), "Rename");
        QLineEdit *editor = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            // The editor appears only some time after the menu choice, so the visible line edit is
            // searched for again on each try.
            for (QLineEdit *edit : list->findChildren<QLineEdit *>()) {
                if (edit->isVisible())
                    editor = edit;
            }
            return editor != nullptr;
        }, 30000));
        editor->setText(p_typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the edit queued, and then closes its editor.
        QPointer<QLineEdit> closing(editor);
        ASSERT_TRUE(WaitFor([&] { return !closing || !closing->isVisible(); }, 30000));
    };
    // Without this the list's editor could never become visible, and the wait in rename would run
    // out.
    dialog->show();
    rename("Cutting");
    EXPECT_EQ(list->item(1)->text(), "Cutting (PLC 2)");
    EXPECT_EQ(Groups().at(2).groupName, "Cutting (PLC 2)");
    // Typing the name the group already has must not add the number a second time.
    rename("Cutting (PLC 2)");
    EXPECT_EQ(list->item(1)->text(), "Cutting (PLC 2)");
    // An empty name is refused, and the old one stays.
    rename("");
    EXPECT_EQ(list->item(1)->text(), "Cutting (PLC 2)");
    rename("Edge (old)");
    // The number takes the place of the bracketed part, while the blank typed before the bracket
    // stays. "Edge " and " (PLC 2)" together give the two blanks.
    EXPECT_EQ(Groups().at(2).groupName, "Edge  (PLC 2)");
}

TEST_F(CustomPLCDialog, AddingAGroupNamesItByTheCountAndClosingOffersTheRestart)
{
    dialog->show();
    // The point lies near the lower edge of the list, below its three items, where the menu offers
    // adding.
    PickFromGroupMenu(list, QPoint(5, list->viewport()->height() - 5), "Add Custom PLC");
    // The new group is the fourth one listed and gets the number 4, with no blank before it,
    // unlike the default names.
    EXPECT_EQ(ListTexts(*list).value(3), "Custom PLC4");
    ASSERT_EQ(Groups().size(), 5);
    EXPECT_EQ(Groups().at(4).groupName, "Custom PLC4");
    EXPECT_EQ(list->currentRow(), 0);
    boxes.Answer({"No"});
    ClickPush("Cancel");
    // The table was not edited, so closing asks only about the restart; after No the dialog closes
    // all the same.
    EXPECT_EQ(boxes.Texts(), QStringList{"Current changed parameters will be effective after software restart, "
                                         "restart the software now ?"});
    EXPECT_FALSE(dialog->isVisible());
}

// Yes starts the restart program with this process's id and the program's
// file name, and ends the event loop with 0; a program that cannot start is
// reported and the dialog closes.
TEST_F(CustomPLCDialog, TheRestartQuestionStartsTheRestartProgram)
{
    QTemporaryDir folder;
    const QString stub = folder.filePath("restart-stub.sh");
    const QString arguments = folder.filePath("arguments.txt");
    {
        // The inner block closes the script before it is run, which flushes it and lets the system
        // execute it.
        QFile script(stub);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(arguments).toUtf8());
    }
    QFile(stub).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    dialog->SetRestartProgram(stub);
    dialog->show();
    // Any change to the groups will do here; it makes the closing ask for the restart.
    PickFromGroupMenu(list, ItemCentre(2), "Add To Main Menu Button");
    boxes.Answer({"Yes"});
    // The click is queued to happen inside exec(), because a request to exit made before the event
    // loop runs has no effect.
    QTimer::singleShot(0, dialog.get(), [&] { ClickPush("Cancel"); });
    QTimer failSafe;
    failSafe.setSingleShot(true);
    // If the restart never ends the loop, this ends it with 1 after two minutes, and the check for
    // 0 fails instead of the test hanging.
    QObject::connect(&failSafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failSafe.start(120000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    failSafe.stop();
    // The wait is for content, not for existence: the shell creates the file before printf writes
    // into it.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(arguments).size() > 0; }, 30000));
    QFile written(arguments);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts),
              (QStringList{QString::number(QCoreApplication::applicationPid()),
                           QFileInfo(QCoreApplication::applicationFilePath()).fileName()}));

    // The same dialog is shown once more; it asks again, and this time the program is not there to
    // start.
    dialog->SetRestartProgram(folder.filePath("missing"));
    dialog->show();
    boxes.Answer({"Yes"});
    ClickPush("Cancel");
    EXPECT_EQ(boxes.Texts().last(), "Fail to reboot!");
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CustomPLCDialog, TheMainMenuButtonFlagIsWrittenOnClose)
{
    dialog->show();
    PickFromGroupMenu(list, ItemCentre(1), "Add To Main Menu Button");
    EXPECT_TRUE(Groups().at(2).isButton);
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"DO", "Open DO", "3"}));
    // Yes answers the question about the edited steps, and No the restart question that follows
    // it.
    boxes.Answer({"Yes", "No"});
    ClickPush("Cancel");
    // Read by a separate INI parser, so a fault shared by the program's own writer and reader
    // would still show.
    EXPECT_EQ(PythonGroupsSummary(CustomPLCFile(), CustomPLCParaTable[1].guid),
              "Disabled|-|\nCustom PLC 1|-|actDOOpen:2\nCustom PLC 2|button|\nCustom PLC 3|-|");
    // The parameter store reads the same groups back.
    GetSysPara()->m_customPLCGroups.clear();
    // The live groups were emptied just before, so what is checked below can only come from the
    // file.
    LoadCustomPLCParams();
    ASSERT_EQ(Groups().size(), 4);
    EXPECT_TRUE(Groups().at(2).isButton);
    EXPECT_EQ(Groups().at(1).dataList.at(0).ActionCmd, "actDOOpen");
}

// The group leaves the live list first; the table then shows the group that
// is current afterwards, and a later Save cannot put steps into a neighbour.
TEST_F(CustomPLCDialog, DeletingTheCurrentGroupShowsTheNextOne)
{
    SetGroups({GroupJson("Disabled", {}), GroupJson("A", {Step("actLaserGateOpen", {})}),
               GroupJson("B", {Step("actLaserGateClose", {})}), GroupJson("C", {})});
    Open();
    dialog->show();
    // An unsaved step in group A, which must vanish with A and not turn up in B.
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Logic", "Delay"}));
    PickFromGroupMenu(list, ItemCentre(0), "Delete");
    EXPECT_EQ(ListTexts(*list), (QStringList{"B", "C"}));
    ASSERT_EQ(Groups().size(), 3);
    // The row number is still 0 although the group behind it has changed, so the table has to be
    // filled again without a change of row.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(CmdOf(*table, 0), "actLaserGateClose");
    EXPECT_EQ(table->rowCount(), 1);
    Click("Save");
    EXPECT_EQ(Groups().at(1).groupName, "B");
    // B keeps its single own step, so neither A's step nor the unsaved Delay was stored into it.
    ASSERT_EQ(Groups().at(1).dataList.size(), 1);
    EXPECT_EQ(Groups().at(1).dataList.at(0).ActionCmd, "actLaserGateClose");
    // Deleting a group above the shown one keeps the shown group's edits where they belong.
    list->setCurrentRow(1);
    // C was empty, so this unsaved step is all it holds.
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Logic", "Delay"}));
    // C moves from row 1 to row 0 and from group 2 to group 1. The edits must follow it, or the
    // Save below would store them under a wrong index.
    PickFromGroupMenu(list, ItemCentre(0), "Delete");
    EXPECT_EQ(ListTexts(*list), QStringList{"C"});
    Click("Save");
    ASSERT_EQ(Groups().size(), 2);
    EXPECT_EQ(Groups().at(1).groupName, "C");
    EXPECT_EQ(Groups().at(1).dataList.size(), 1);
}

TEST_F(CustomPLCDialog, ImportOfFewerGroupsRebuildsTheListAndKeepsTheCurrentRowInside)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("two.ini");
    // Only the live text is set, without parsing, because it serves just to write the import file;
    // the defaults come back two steps later.
    GetSysPara()->m_customPLCText = QString::fromUtf8(QJsonDocument(QJsonArray{
        GroupJson("Disabled", {}), GroupJson("Only", {Step("actLaserGateOpen", {})})}).toJson());
    ASSERT_TRUE(WriteParaTable(CustomPLCParaTable, 1, path));
    SetGroupText(DefaultCustomPLCProcessText);
    Open();
    dialog->show();
    // Row 2 will not exist after the import of a single listed group, so the current row has to
    // move back into the list.
    list->setCurrentRow(2);
    boxes.Answer({"Yes"});
    // Queued before the click, since Import returns only when the whole exchange of question, file
    // dialog and message is over.
    ChooseInFileDialog(path);
    ClickPush("Import");
    EXPECT_EQ(boxes.Texts(), (QStringList{"The current parameters will be overwritten, continue?",
                                          "System parameters import OK"}));
    EXPECT_EQ(ListTexts(*list), QStringList{"Only"});
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(CmdOf(*table, 0), "actLaserGateOpen");
    // The folder was emptied in SetUp, so this file shows that the import also stored the groups
    // as the dialog's own.
    EXPECT_TRUE(QFile::exists(CustomPLCFile()));
}

TEST_F(CustomPLCDialog, AnImportFileOfAnotherKindIsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("other.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A well-formed INI file without a custom PLC entry, so the refusal rests on the content
        // and not on a read error.
        file.write("[General]\nKey=1\n");
    }
    dialog->show();
    boxes.Answer({"Yes"});
    ChooseInFileDialog(path);
    ClickPush("Import");
    EXPECT_EQ(boxes.Texts(), (QStringList{"The current parameters will be overwritten, continue?",
                                          "Not the correct file type"}));
    // The overwrite question was answered with Yes, yet the refused file leaves the groups as they
    // were.
    EXPECT_EQ(ListTexts(*list), (QStringList{"Custom PLC 1", "Custom PLC 2", "Custom PLC 3"}));
}

// The chosen name keeps its case, and gets ".ini" unless it ends so in any case.
TEST_F(CustomPLCDialog, ExportKeepsThePathsCaseAndAppendsIniOnlyWhenMissing)
{
    QTemporaryDir folder;
    // A file the dialog lists, so that the case sees the folder read.
    QFile listed(folder.filePath("listed.ini"));
    ASSERT_TRUE(listed.open(QIODevice::WriteOnly));
    listed.close();
    dialog->show();
    // The unsaved step makes the first export ask whether to save, and it must then be in each
    // exported file.
    ASSERT_TRUE(InsertThroughMenu(*dialog, "Insert After", {"Laser", "Open Laser Gate"}));
    const struct
    {
        QString typed, written;
    } cases[] = {{"Groups", "Groups.ini"}, {"Saved.INI", "Saved.INI"}, {"MixedCase.Ini", "MixedCase.Ini"}};
    bool first = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Only the first round has something to save; after its Yes nothing is changed any more,
        // and the later rounds need no answer.
        boxes.Answer(first ? QStringList{"Yes"} : QStringList{});
        const QString typed = folder.filePath(c.typed);
        ChooseInFileDialog(typed);
        ClickPush("Export");
        first = false;
        EXPECT_TRUE(QFile::exists(folder.filePath(c.written)));
        EXPECT_EQ(PythonGroupsSummary(folder.filePath(c.written), CustomPLCParaTable[1].guid),
                  "Disabled|-|\nCustom PLC 1|-|actLaserGateOpen:\nCustom PLC 2|-|\nCustom PLC 3|-|");
    }
    // The listed file and the three exports. A fourth export name such as "Saved.INI.ini" would
    // raise the count.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 4);
}
