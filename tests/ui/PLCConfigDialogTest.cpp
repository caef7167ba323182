// The PLC configuration dialog on the action registry of a machine in virtual
// mode: composing the four programs, saving them into the PLC file that the
// parameter store and the system python read back, import and export, and
// the faults a row without a complete step used to hide.
#include "CustomPLCDialogTest.h"
#include "WaitForExposed.h"
#include "FileDialogTestSupport.h"
#include "PaceKernelLoop.h"
#include "ScopedLiveParameters.h"
#include "UiTestSupport.h"

#include "params/LiveValueParsers.h"
#include "params/ParaCatalogue.h"
#include "params/FlatConfig.h"
#include "params/ParaDirs.h"
#include "params/ParaFileNames.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/ParaTextForms.h"
#include "params/ParaVocabulary.h"
#include "ui/CCustomComboBox.h"
#include "ui/CPLCConfigDlg.h"
#include "ui/CellFrame.h"
#include "ui/ComboBoxFrame.h"
#include "vm/CVirtualMachine.h"

#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// The steps of a PLC program in the saved file, read by the system python's
// configparser, one line per step "action:GUID=value,..." and the count; the
// text itself where it is not a JSON program.
QString PythonProgramSummary(const QString &p_path, const QString &p_key)
{
    const QString text = IniValueByPython(p_path, p_key);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return text;
    const QJsonArray steps = document["PLCDataInfoList"].toArray();
    QStringList lines;
    for (const QJsonValue &step : steps) {
        QStringList values;
        for (const QJsonValue &value : step["PLCParaDataList"].toArray())
            values.append(value["ParaID"].toString() + '=' + value["ParaValStr"].toString());
        lines.append(step["ActionCmd"].toString() + ':' + values.join(','));
    }
    lines.append(QString("steps %1").arg(steps.size()));
    return lines.join('\n');
}

QJsonObject StoredStep(const QString &p_action, const QList<QPair<QString, QString>> &p_values)
{
    QJsonArray values;
    for (const auto &value : p_values)
        values.append(QJsonObject{{"ParaID", value.first}, {"ParaValStr", value.second}});
    return QJsonObject{{"ActionCmd", p_action}, {"PLCParaDataList", values}};
}

QString ProgramJson(const QJsonArray &p_steps)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"PLCDataInfoList", p_steps}}).toJson());
}

class PLCConfigDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The files of an earlier case of this run.
        QFile::remove(PLCFile());
        QFile::remove(GetAppHardDir() + PLCParaFileName);
        GetHardPara()->m_enableVirtualMode = true;
        PaceKernelLoop(machine);
        machine.Init();
        for (int program = 0; program < PLCProcessPointCount; ++program)
            SetProgram(program, QString());
        GetSysPara()->m_plcInfoValid = false;
        Open();
    }
    void TearDown() override { dialog.reset(); }

    void SetProgram(int p_program, const QString &p_json)
    {
        GetSysPara()->m_plcSequences[p_program].text = p_json;
        ParsePLCPrograms();
    }
    void Open()
    {
        dialog = std::make_unique<CPLCConfigDlg>(machine, nullptr);
        list = dialog->findChild<QListWidget *>();
        table = dialog->findChild<QTableWidget *>("RegTable");
        ASSERT_TRUE(list && table);
    }
    QString Guid(const QString &p_action, int p_parameter)
    {
        return machine.GetActionInfo(p_action)->parameterGuids.at(p_parameter);
    }
    int IndexOf(const QString &p_action)
    {
        for (int i = 0; i < machine.ActionCount(); ++i) {
            if (machine.ActionInfoAt(i)->name == p_action)
                return i;
        }
        return -1;
    }
    bool Insert(const QString &p_button, const QStringList &p_path)
    {
        return InsertThroughMenu(*dialog, p_button, p_path);
    }
    void Click(const QString &p_toolButton) { QTest::mouseClick(ToolButton(*dialog, p_toolButton), Qt::LeftButton); }
    void ClickPush(const QString &p_text) { QTest::mouseClick(ButtonNamed(*dialog, p_text), Qt::LeftButton); }
    // Runs the push button whose file dialog is answered with that path.
    void ClickWithFile(const QString &p_button, const QString &p_path)
    {
        const QFileInfo file(p_path);
        WriteUIConfig(p_button == "Import" ? "LastImportDir" : "LastExportDir", file.absolutePath());
        const QString name = file.fileName();
        QTimer::singleShot(0, [name] {
            if (auto *files = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                TypeAndAccept(*files, name);
        });
        ClickPush(p_button);
    }
    // "Open DO 5, Delay 200, Close DO 5" composed through the menus.
    void ComposeDOPulse()
    {
        ASSERT_TRUE(Insert("Insert After", {"DO", "Open DO", "5"}));
        ASSERT_TRUE(Insert("Insert After", {"Logic", "Delay"}));
        ASSERT_TRUE(Insert("Insert After", {"DO", "Close DO", "5"}));
        qobject_cast<CellFrame *>(table->cellWidget(1, 2))->SetValueText("200");
    }
    QList<CPLCDataInfo> Steps(int p_program) { return GetSysPara()->m_plcSequences[p_program].steps; }
    QString PLCFile() { return GetUserHardDir() + PLCParaFileName; }
    QString Selected() { return QString::number(table->selectionModel()->selectedRows().size()); }

    ScopedLiveParameters live;
    RecordedBoxes boxes;
    CVirtualMachine machine;
    std::unique_ptr<CPLCConfigDlg> dialog;
    QListWidget *list = nullptr;
    QTableWidget *table = nullptr;
};

} // namespace

TEST_F(PLCConfigDialog, TheProgramsAreListedAndTheInsertMenusFollowTheRegistry)
{
    QStringList programs;
    for (int row = 0; row < list->count(); ++row)
        programs << list->item(row)->text();
    EXPECT_EQ(programs, (QStringList{"Before Start Process", "After Process Done", "After Process Paused",
                                     "Custom PLC Process"}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(dialog->CurrentProgram(), 0);
    EXPECT_FALSE(dialog->IsDirty());
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(table->isColumnHidden(0));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "ACTION");
    EXPECT_EQ(table->horizontalHeaderItem(4)->text(), "PARAM3");
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(dialog->minimumSize(), QSize(1000, 700));
    for (const char *button : {"Insert After", "Insert Before"}) {
        QStringList titles;
        for (QAction *action : ToolButton(*dialog, button)->menu()->actions())
            titles << action->text();
        // By the first action of each group in the registry.
        EXPECT_EQ(titles, (QStringList{"Axis Motion", "DO", "DI", "DA", "Gas", "Z-Follower", "Laser", "Chuck",
                                       "Holder", "Logic", "Auxiliary Function", "Extend Card"}));
    }
    EXPECT_NE(MenuEntry(ToolButton(*dialog, "Insert Before")->menu(), {"Axis Motion", "Wait Move Done"}), nullptr);
}

// An action gets one entry by its index, an option submenu when its first
// parameter is an option list, and nothing when the Manual table does not
// describe its first parameter.
TEST_F(PLCConfigDialog, TheInsertEntriesOfAnAction)
{
    CVMActionInfo unknownFirst = *machine.GetActionInfo("actLogicDelay");
    unknownFirst.parameterGuids = {"{00000000-0000-0000-0000-000000000000}", Guid("actLogicDelay", 0)};
    CVMActionInfo withoutParameters = *machine.GetActionInfo("actGasClose");
    const CPLCConfigDlg::InsertEntries none = CPLCConfigDlg::InsertEntriesOf(40, unknownFirst);
    EXPECT_TRUE(none.namesAndTexts.isEmpty());
    const CPLCConfigDlg::InsertEntries plain = CPLCConfigDlg::InsertEntriesOf(13, withoutParameters);
    EXPECT_FALSE(plain.optionMenu);
    EXPECT_EQ(plain.namesAndTexts, (QList<QPair<QString, QString>>{{"13", "Close Gas"}}));
    const int delay = IndexOf("actLogicDelay");
    const CPLCConfigDlg::InsertEntries number = CPLCConfigDlg::InsertEntriesOf(delay, *machine.ActionInfoAt(delay));
    EXPECT_EQ(number.namesAndTexts, (QList<QPair<QString, QString>>{{QString::number(delay), "Delay"}}));
    const int open = IndexOf("actDOOpen");
    const CPLCConfigDlg::InsertEntries ports = CPLCConfigDlg::InsertEntriesOf(open, *machine.ActionInfoAt(open));
    EXPECT_TRUE(ports.optionMenu);
    ASSERT_EQ(ports.namesAndTexts.size(), 16);
    EXPECT_EQ(ports.namesAndTexts.at(4).first, QString("%1.4").arg(open));
    EXPECT_EQ(ports.namesAndTexts.at(4).second, "5");
}

TEST_F(PLCConfigDialog, InsertingWithAndWithoutACurrentRow)
{
    // Insert After with no current row appends and selects nothing.
    ASSERT_TRUE(Insert("Insert After", {"Logic", "Delay"}));
    EXPECT_EQ(Selected(), "0");
    EXPECT_TRUE(dialog->IsDirty());
    ASSERT_TRUE(Insert("Insert After", {"Laser", "Open Laser Gate"}));
    EXPECT_EQ(CmdOf(*table, 1), "actLaserGateOpen");
    EXPECT_EQ(Selected(), "0");
    // Insert Before with no current row puts the step at the top.
    table->setCurrentCell(-1, -1);
    ASSERT_TRUE(Insert("Insert Before", {"Gas", "Close Gas"}));
    EXPECT_EQ(CmdOf(*table, 0), "actGasClose");
    EXPECT_EQ(table->item(0, 1)->text(), "Close Gas");
    // Insert After on the last row appends after it and selects the new row.
    table->selectRow(2);
    ASSERT_TRUE(Insert("Insert After", {"Logic", "Resume Process"}));
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(CmdOf(*table, 3), "actLogicResumeProcess");
    EXPECT_EQ(table->currentRow(), 3);
    EXPECT_EQ(Selected(), "1");
    // Before a current row: the row takes its place.
    table->selectRow(1);
    ASSERT_TRUE(Insert("Insert Before", {"Laser", "Close Laser Gate"}));
    EXPECT_EQ(CmdOf(*table, 1), "actLaserGateClose");
    EXPECT_EQ(CmdOf(*table, 2), "actLogicDelay");
    EXPECT_EQ(table->currentRow(), 1);
}

// The option of the entry sets the live list's combo box; a name without an
// option part sets it to 0, a name of three parts inserts nothing.
TEST_F(PLCConfigDialog, ThePortOptionOfTheEntrySetsTheLiveList)
{
    GetHardPara()->m_dustExtractionOutput.port = 5;
    Open();
    ASSERT_TRUE(Insert("Insert After", {"DO", "Open DO", "5 Dust Extraction DO"}));
    auto *port = qobject_cast<ComboBoxFrame *>(table->cellWidget(0, 2));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->ComboBox()->currentIndex(), 4);
    EXPECT_EQ(port->ComboBox()->currentText(), "5 Dust Extraction DO");
    EXPECT_EQ(table->cellWidget(0, 3), nullptr);
    dialog->InsertStepRow(5, QString::number(IndexOf("actDOClose")));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(CellValue(*table, 1, 2), "0");
    dialog->InsertStepRow(0, "7.1.2");
    EXPECT_EQ(table->rowCount(), 2);
}

// The option chosen in the menu reaches the step for a fixed option list
// too, not only for the live lists of ports.
TEST_F(PLCConfigDialog, TheGasChosenInTheMenuIsTheStepsGasType)
{
    ASSERT_TRUE(Insert("Insert After", {"Gas", "Open Gas", "N2"}));
    EXPECT_EQ(CmdOf(*table, 0), "actGasOpen");
    EXPECT_EQ(CellValue(*table, 0, 2), "2");
}

// A stored value of another parameter than the action's own at its place (a
// file edited by hand, or of an older program) is not loaded into that
// editor: Save names the row and keeps the dialog, instead of saving the
// value as the action's parameter.
TEST_F(PLCConfigDialog, AValueOfAnotherParameterIsNotSavedAsTheActionsOwn)
{
    const QString time = Guid("actLogicDelay", 0);
    SetProgram(0, ProgramJson({StoredStep("actLogicDelay", {{time, "300"}}), StoredStep("actDOOpen", {{time, "200"}})}));
    Open();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(CellValue(*table, 0, 2), "300");
    EXPECT_EQ(CmdOf(*table, 1), "actDOOpen");
    EXPECT_EQ(table->cellWidget(1, 2), nullptr);
    ASSERT_TRUE(Insert("Insert After", {"Logic", "Delay"}));
    dialog->show();
    boxes.Answer({"Yes"});
    ClickPush("Cancel");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(boxes.Texts(), (QStringList{"Save current changed settings?",
                                          "Row 2 holds no complete step of a registered action: the program was not saved"}));
    EXPECT_FALSE(QFile::exists(PLCFile()));
}

// Shown, every editor of a step fits its cell: a column is widened where
// the label and the value of an editor (a port with its function's name, a
// list of time-out handlings) need more than the column's width, so that
// nothing of them is cut off.
TEST_F(PLCConfigDialog, EveryEditorFitsItsCellWithItsLabelAndValue)
{
    // In the program's own look, whose frames and paddings take room too.
    QFile look(QString(PELMORA_SOURCE_DIR) + "/Resources/QSS/Vorlan-Black.qss");
    ASSERT_TRUE(look.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(look.readAll()));
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    GetHardPara()->m_dustExtractionOutput.port = 5;
    Open();
    dialog->show();
    ASSERT_TRUE(WaitForExposed(dialog.get()));
    ASSERT_TRUE(Insert("Insert After", {"DO", "Open DO", "5 Dust Extraction DO"}));
    ASSERT_TRUE(Insert("Insert After", {"DI", "Wait DI On", "4"}));
    ASSERT_TRUE(Insert("Insert After", {"Logic", "Delay"}));
    QApplication::processEvents();
    EXPECT_EQ(ExpectEditorsFitTheirCells(*table), 5);
}

TEST_F(PLCConfigDialog, MovingAtTheEndsDoesNothingAndInBetweenCarriesTheValues)
{
    ComposeDOPulse();
    ASSERT_TRUE(dialog->SaveCurrentProgram());
    const auto order = [&] { return QStringList{CmdOf(*table, 0), CmdOf(*table, 1), CmdOf(*table, 2)}; };
    const QStringList composed{"actDOOpen", "actLogicDelay", "actDOClose"};
    table->selectRow(0);
    Click("Move Up");
    table->selectRow(2);
    Click("Move Down");
    EXPECT_EQ(order(), composed);
    EXPECT_FALSE(dialog->IsDirty());
    table->selectRow(1);
    Click("Move Up");
    EXPECT_EQ(order(), (QStringList{"actLogicDelay", "actDOOpen", "actDOClose"}));
    EXPECT_EQ(CellValue(*table, 0, 2), "200");
    EXPECT_EQ(CellValue(*table, 1, 2), "4");
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_TRUE(dialog->IsDirty());
    Click("Move Down");
    Click("Move Down");
    EXPECT_EQ(order(), (QStringList{"actDOOpen", "actDOClose", "actLogicDelay"}));
    EXPECT_EQ(CellValue(*table, 2, 2), "200");
    EXPECT_EQ(table->currentRow(), 2);
}

TEST_F(PLCConfigDialog, DeleteWithoutARowRemovesNothingButMarksAndClearEmpties)
{
    ComposeDOPulse();
    ASSERT_TRUE(dialog->SaveCurrentProgram());
    table->setCurrentCell(-1, -1);
    boxes.Answer({"Yes"});
    Click("Delete");
    EXPECT_EQ(boxes.Texts(), QStringList{"Do you want to delete the select row?"});
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_TRUE(dialog->IsDirty());
    table->selectRow(1);
    boxes.Answer({"No"});
    Click("Delete");
    EXPECT_EQ(table->rowCount(), 3);
    boxes.Answer({"Yes"});
    Click("Delete");
    EXPECT_EQ(QStringList({CmdOf(*table, 0), CmdOf(*table, 1)}), (QStringList{"actDOOpen", "actDOClose"}));
    boxes.Answer({"Yes"});
    Click("Clear");
    EXPECT_EQ(boxes.Texts().last(), "Do you want to clear the table?");
    EXPECT_EQ(table->rowCount(), 0);
}

// Saved, the program is in the PLC file: the store's loader reads it back
// into the step lists the sequences run, and the system python reads the
// same steps with configparser and json.
TEST_F(PLCConfigDialog, SaveWritesTheProgramThatTheStoreAndPythonReadBack)
{
    ComposeDOPulse();
    Click("Save");
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_FALSE(dialog->IsDirty());
    EXPECT_TRUE(GetSysPara()->m_plcInfoValid);
    const QString port = Guid("actDOOpen", 0);
    const QString time = Guid("actLogicDelay", 0);
    const QList<CPLCDataInfo> saved = Steps(0);
    EXPECT_EQ(GetSysPara()->m_plcSequences[0].text, FormatPLCDataJson(saved));
    const QJsonObject json = QJsonDocument::fromJson(GetSysPara()->m_plcSequences[0].text.toUtf8()).object();
    const QJsonObject second = json["PLCDataInfoList"].toArray().at(1).toObject();
    EXPECT_EQ(second["ActionCmd"].toString(), "actLogicDelay");
    EXPECT_EQ(second["PLCParaDataList"].toArray().at(0).toObject()["ParaID"].toString(), time);
    EXPECT_EQ(second["PLCParaDataList"].toArray().at(0).toObject()["ParaValStr"].toString(), "200");

    // The store's loader, from the file alone.
    GetSysPara()->m_plcInfoValid = false;
    SetProgram(0, QString());
    LoadPLCParams();
    ParsePLCPrograms();
    const QList<CPLCDataInfo> loaded = Steps(0);
    ASSERT_EQ(loaded.size(), 3);
    EXPECT_TRUE(GetSysPara()->m_plcInfoValid);
    EXPECT_EQ(loaded.at(0).ActionCmd, "actDOOpen");
    EXPECT_EQ(loaded.at(0).PLCParaDataList.at(0).ParaID, port);
    EXPECT_EQ(loaded.at(0).PLCParaDataList.at(0).ParaValStr, "4");
    EXPECT_EQ(loaded.at(1).PLCParaDataList.at(0).ParaValStr, "200");
    EXPECT_EQ(loaded.at(2).ActionCmd, "actDOClose");
    EXPECT_EQ(FormatPLCDataJson(loaded), FormatPLCDataJson(saved));

    EXPECT_EQ(PythonProgramSummary(PLCFile(), GetPLCParaTable()[1].guid),
              QString("actDOOpen:%1=4\nactLogicDelay:%2=200\nactDOClose:%1=4\nsteps 3").arg(port, time));
    EXPECT_EQ(IniValueByPython(PLCFile(), GetPLCParaTable()[0].guid), "1");
}

TEST_F(PLCConfigDialog, AnEmptyTableSavesAnEmptyListAndSetsTheValidFlag)
{
    SetProgram(2, ProgramJson({StoredStep("actGasClose", {})}));
    list->setCurrentRow(2);
    ASSERT_EQ(table->rowCount(), 1);
    boxes.Answer({"Yes"});
    Click("Clear");
    Click("Save");
    EXPECT_TRUE(Steps(2).isEmpty());
    EXPECT_TRUE(GetSysPara()->m_plcInfoValid);
    EXPECT_EQ(PythonProgramSummary(PLCFile(), GetPLCParaTable()[3].guid).toStdString(), "steps 0");
}

// Leaving a program with unsaved steps asks first: No drops them, Yes stores
// them into the program that was shown.
TEST_F(PLCConfigDialog, SwitchingProgramsAsksAndNoDiscardsYesSaves)
{
    ComposeDOPulse();
    boxes.Answer({"No"});
    list->setCurrentRow(1);
    EXPECT_EQ(boxes.Texts(), QStringList{"Save current changed settings?"});
    EXPECT_TRUE(Steps(0).isEmpty());
    EXPECT_FALSE(dialog->IsDirty());
    EXPECT_EQ(dialog->CurrentProgram(), 1);
    list->setCurrentRow(0);
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(boxes.Texts().size(), 1);

    ComposeDOPulse();
    boxes.Answer({"Yes"});
    list->setCurrentRow(3);
    EXPECT_EQ(Steps(0).size(), 3);
    EXPECT_TRUE(Steps(3).isEmpty());
    EXPECT_EQ(table->rowCount(), 0);
}

// A value changed inside a cell editor is an unsaved change: leaving asks.
TEST_F(PLCConfigDialog, AValueEditedInACellMarksTheProgramChanged)
{
    SetProgram(0, ProgramJson({StoredStep("actLogicDelay", {{Guid("actLogicDelay", 0), "100"}})}));
    Open();
    ASSERT_EQ(CellValue(*table, 0, 2), "100");
    EXPECT_FALSE(dialog->IsDirty());
    qobject_cast<CellFrame *>(table->cellWidget(0, 2))->SetValueText("300");
    EXPECT_TRUE(dialog->IsDirty());
    boxes.Answer({"Yes"});
    list->setCurrentRow(1);
    EXPECT_EQ(boxes.Texts(), QStringList{"Save current changed settings?"});
    EXPECT_EQ(Steps(0).at(0).PLCParaDataList.at(0).ParaValStr, "300");
}

// A stored step whose action is gone loads as an empty row.  Save names that
// row and stores nothing; the flag stays, so Cancel asks again, a Yes fails
// again and the dialog stays open with the edits.
TEST_F(PLCConfigDialog, ARowWithoutACompleteStepStopsSaveWithItsNumber)
{
    const QString port = Guid("actDOOpen", 0);
    SetProgram(0, ProgramJson({StoredStep("actDOOpen", {{port, "2"}}), StoredStep("actRetired", {{port, "1"}})}));
    Open();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(CmdOf(*table, 1), "<none>");
    EXPECT_EQ(table->cellWidget(1, 2), nullptr);
    ASSERT_TRUE(Insert("Insert After", {"Logic", "Delay"}));
    const QString text = GetSysPara()->m_plcSequences[0].text;

    const QString named = "Row 2 holds no complete step of a registered action: the program was not saved";
    Click("Save");
    EXPECT_EQ(boxes.Texts(), QStringList{named});
    EXPECT_TRUE(dialog->IsDirty());
    EXPECT_EQ(GetSysPara()->m_plcSequences[0].text, text);
    EXPECT_FALSE(QFile::exists(PLCFile()));

    dialog->show();
    boxes.Answer({"Yes"});
    ClickPush("Cancel");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->IsDirty());
    EXPECT_EQ(boxes.Texts().mid(1), (QStringList{"Save current changed settings?", named}));
    // Nor does a program change go through: the list stays on the program.
    boxes.Answer({"Yes"});
    list->setCurrentRow(2);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(dialog->CurrentProgram(), 0);
    EXPECT_EQ(table->rowCount(), 3);

    table->selectRow(1);
    boxes.Answer({"Yes"});
    Click("Delete");
    Click("Save");
    EXPECT_FALSE(dialog->IsDirty());
    ASSERT_EQ(Steps(0).size(), 2);
    EXPECT_EQ(Steps(0).at(1).ActionCmd, "actLogicDelay");
    boxes.Answer({});
    ClickPush("Cancel");
    EXPECT_FALSE(dialog->isVisible());
}

// Made without the dirty flag, and filled the way loading fills a row.
TEST_F(PLCConfigDialog, TheRowPlacingOperationsThatNothingCalls)
{
    const CVMActionInfo &wait = *machine.GetActionInfo("actDIWaitOn");
    dialog->InsertStepRowFromInfo(0, wait, 3);
    dialog->InsertStepRowFromInfo(-4, *machine.GetActionInfo("actGasClose"), 0);
    EXPECT_FALSE(dialog->IsDirty());
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(CmdOf(*table, 0), "actGasClose");
    EXPECT_EQ(CmdOf(*table, 1), "actDIWaitOn");
    EXPECT_EQ(table->item(1, 1)->text(), wait.description);
    EXPECT_EQ(CellValue(*table, 1, 2), "3");
    EXPECT_NE(CellValue(*table, 1, 3), "<none>");

    CPLCDataInfo stored;
    stored.ActionCmd = "actLogicDelay";
    stored.PLCParaDataList.append({Guid("actLogicDelay", 0), "750"});
    dialog->FillStepRow(0, stored);
    EXPECT_FALSE(dialog->IsDirty());
    EXPECT_EQ(CmdOf(*table, 0), "actLogicDelay");
    EXPECT_EQ(table->item(0, 1)->text(), "Delay");
    EXPECT_EQ(CellValue(*table, 0, 2), "750");
    // As LoadProgramTable fills it.
    dialog->LoadProgramTable({stored});
    EXPECT_EQ(CellValue(*table, 0, 2), "750");
    CPLCDataInfo gone;
    gone.ActionCmd = "actRetired";
    table->setRowCount(2);
    dialog->FillStepRow(1, gone);
    EXPECT_EQ(CmdOf(*table, 1), "<none>");
}

TEST_F(PLCConfigDialog, EnablePlcShowsAndWritesTheLiveValueWithoutAFile)
{
    for (const bool enabled : {true, false}) {
        GetSysPara()->m_enableCustomPLC = enabled;
        Open();
        QToolButton *button = ToolButton(*dialog, "Enable Plc");
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isCheckable());
        EXPECT_EQ(button->isChecked(), enabled);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(GetSysPara()->m_enableCustomPLC, !enabled);
    }
    EXPECT_FALSE(QFile::exists(PLCFile()));
    EXPECT_FALSE(QFile::exists(GetUserHardDir() + ManualParaFileName));
}

TEST_F(PLCConfigDialog, AFileWithoutTheValidEntryIsNotImported)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("other.ini");
    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QString("[PLC]\n%1=\"{}\"\n").arg(GetPLCParaTable()[1].guid).toUtf8());
    other.close();
    SetProgram(0, ProgramJson({StoredStep("actGasClose", {})}));
    Open();
    dialog->show();
    boxes.Answer({"Yes"});
    ClickWithFile("Import", path);
    EXPECT_EQ(boxes.Texts(), (QStringList{"The current parameters will be overwritten, continue?",
                                          "Not the correct file type"}));
    EXPECT_EQ(Steps(0).size(), 1);
    EXPECT_EQ(CmdOf(*table, 0), "actGasClose");
    EXPECT_FALSE(QFile::exists(PLCFile()));
}

// Export keeps the chosen path's case and appends ".ini" unless the name
// ends so in any case; importing an export gives the same programs, and the
// table shows the imported version of the program shown.
TEST_F(PLCConfigDialog, ExportThenImportGivesTheSamePrograms)
{
    ComposeDOPulse();
    ASSERT_TRUE(dialog->SaveCurrentProgram());
    list->setCurrentRow(1);
    ASSERT_TRUE(Insert("Insert After", {"Laser", "Open Laser Gate"}));
    ASSERT_TRUE(dialog->SaveCurrentProgram());
    const QString before = FormatPLCDataJson(Steps(0));
    const QString after = FormatPLCDataJson(Steps(1));
    dialog->show();

    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("Op/kept"));
    const QString folder = root.filePath("Op");
    const struct
    {
        QString typed;
        QString written;
    } names[] = {{"Programs", "Programs.ini"}, {"Shift.INI", "Shift.INI"}, {"Night.ini", "Night.ini"}};
    for (const auto &n : names) {
        SCOPED_TRACE(n.typed.toStdString());
        ClickWithFile("Export", QDir(folder).filePath(n.typed));
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(n.written)));
        EXPECT_EQ(boxes.Texts().last(), "System parameters export OK");
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(QDir(root.filePath("op")).exists());
    EXPECT_EQ(PythonProgramSummary(QDir(folder).filePath("Programs.ini"), GetPLCParaTable()[2].guid),
              QString("actLaserGateOpen:\nsteps 1"));

    // Changed here, then the export imported again while program 1 is shown.
    boxes.Answer({"Yes"});
    Click("Clear");
    ASSERT_TRUE(dialog->SaveCurrentProgram());
    SetProgram(0, QString());
    boxes.Answer({"Yes"});
    ClickWithFile("Import", QDir(folder).filePath("Programs.ini"));
    EXPECT_EQ(boxes.Texts().last(), "System parameters import OK");
    EXPECT_EQ(FormatPLCDataJson(Steps(0)), before);
    EXPECT_EQ(FormatPLCDataJson(Steps(1)), after);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(CmdOf(*table, 0), "actLaserGateOpen");
    EXPECT_EQ(PythonProgramSummary(PLCFile(), GetPLCParaTable()[2].guid), QString("actLaserGateOpen:\nsteps 1"));
}
