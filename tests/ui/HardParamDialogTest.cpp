// The machine parameter dialog: the pages each machine type offers, and the
// edits collected until Save or OK, stored into the live values and the
// machine file in the test's own parameter folder, read back by Python's INI
// reader; the restart offered after a change that takes effect at the next
// start; import and export of the whole table.

#include "ui/AccessLevel.h"
#include "ui/CHardParamDlg.h"
#include "ui/CParaGroupWidget.h"
#include "ui/MachineParaPages.h"
#include "ui/ParaFileTransfer.h"

#include "ParaTestSupport.h"
#include "ScreenshotCheck.h"
#include "UiTestSupport.h"
#include "WaitFor.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const char *const MaxLengthKey = "X Axis.Max Length";
const char *const MaxLengthGuid = "{EAA786DF-C407-436C-B90E-458496E823B3}";
// Marked as taking effect at the next start.
const char *const DoubleDriverKey = "X Axis.Double Driver";
const char *const AccRatioGuid = "{4043A18A-2707-4E11-B07B-D1770383F349}";

QSet<QString> GroupsOf(const std::vector<CParaGroupInfo> &p_pages)
{
    QSet<QString> groups;
    for (const CParaGroupInfo &page : p_pages)
        groups.insert(page.groupName);
    return groups;
}

class HardParamDialog : public ParaStoreFixture
{
protected:
    void SetUp() override
    {
        ParaStoreFixture::SetUp();
        savedLevel = UserAccessLevel;
        UserAccessLevel = 1;
        GetHardPara()->m_machineType = 2;
    }
    void TearDown() override
    {
        UserAccessLevel = savedLevel;
        ParaStoreFixture::TearDown();
    }

    // The dialog as the hub shows it: shown, then refreshed.
    std::unique_ptr<CHardParamDlg> Opened()
    {
        auto dialog = std::make_unique<CHardParamDlg>();
        dialog->show();
        dialog->RefreshPages();
        return dialog;
    }
    static void TypeMaxLength(CHardParamDlg &p_dialog, const QString &p_text)
    {
        auto *edit = p_dialog.findChild<QLineEdit *>(MaxLengthKey);
        ASSERT_NE(edit, nullptr);
        RetypeAndFinish(edit, p_text, Qt::Key_Tab);
    }
    static void ToggleDoubleDriver(CHardParamDlg &p_dialog)
    {
        auto *box = p_dialog.findChild<QCheckBox *>(DoubleDriverKey);
        ASSERT_NE(box, nullptr);
        box->click();
    }
    static double &MaxLength() { return GetHardPara()->m_axes[AxisSlotX].maxLength; }

    RecordedBoxes boxes;
    QTemporaryDir folder;
    int savedLevel = 0;
};

} // namespace

// The page lists by machine type: their lengths, the groups the one-chuck
// machine with a follower of connection kind 2 leaves out, and every range
// inside the hardware table (the middle-chuck machine's "Machine Size" too).
TEST(MachineParaTree, PagesFollowTheMachineType)
{
    BuildManualParaIndex();
    BuildHardParaIndex();
    const struct {
        int type;
        int zfConnect;
        int pages;
        int groups;
    } cases[] = {{2, 0, 40, 14}, {6, 0, 40, 14}, {0, 0, 29, 14}, {0, 2, 22, 10}, {3, 0, 28, 12},
                 {4, 0, 30, 12}, {1, 0, 34, 14}, {5, 0, 34, 14}, {9, 0, 0, 0}, {-1, 0, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.zfConnect);
        const std::vector<CParaGroupInfo> pages = MachineParaPages(c.type, c.zfConnect);
        EXPECT_EQ(int(pages.size()), c.pages);
        EXPECT_EQ(GroupsOf(pages).size(), c.groups);
        for (const CParaGroupInfo &page : pages) {
            SCOPED_TRACE((page.groupName + "/" + page.pageTitle).toStdString());
            EXPECT_EQ(page.table, HardParaTable);
            EXPECT_GE(page.first, 0);
            EXPECT_LE(page.first, page.last);
            EXPECT_LT(page.last, HardParaCount);
        }
    }
    const QSet<QString> small = GroupsOf(MachineParaPages(0, 2));
    for (const char *absent : {"ECH", "EXTEND CARD", "HOLDER", "OFFLOADER"})
        EXPECT_FALSE(small.contains(absent)) << absent;
    const std::vector<CParaGroupInfo> middleMoves = MachineParaPages(6, 0);
    const std::vector<CParaGroupInfo> cutterMoves = MachineParaPages(2, 0);
    EXPECT_EQ(middleMoves[33].pageTitle, "Machine Size");
    EXPECT_EQ(middleMoves[33].first, cutterMoves[33].first);
}

// The dialog's tree: a group item per group, in the order of their first
// pages, a child per page; selecting a group shows its first page.  A type
// without pages gives an empty tree, and the dialog still opens.
TEST_F(HardParamDialog, TheTreeHoldsTheTypesPagesUnderTheirGroups)
{
    auto dialog = Opened();
    QTreeWidget *tree = dialog->GroupWidget()->GroupTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->topLevelItemCount(), 14);
    EXPECT_EQ(dialog->GroupWidget()->PageStack()->count(), 40);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "AXIS");
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 9);
    QTreeWidgetItem *gas = tree->topLevelItem(5);
    ASSERT_EQ(gas->text(0), "GAS");
    gas->child(1)->setSelected(true);
    EXPECT_EQ(dialog->GroupWidget()->PageStack()->currentIndex(), 14);
    tree->clearSelection();
    gas->setSelected(true);
    EXPECT_EQ(dialog->GroupWidget()->PageStack()->currentIndex(), 13);

    GetHardPara()->m_machineType = 9;
    auto empty = Opened();
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->GroupWidget()->GroupTree()->topLevelItemCount(), 0);
    EXPECT_EQ(empty->GroupWidget()->PageStack()->count(), 0);
}

// OK without edits only hides: nothing stored, no file, no question.
TEST_F(HardParamDialog, OkWithoutEditsOnlyHides)
{
    auto dialog = Opened();
    ButtonNamed(*dialog, "OK")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(UserHardFile("ParaHard.ini")));
}

// Edits wait for Save: the last text of a parameter is stored, the machine
// file written, the pending edits gone; a refresh records nothing.
TEST_F(HardParamDialog, SaveStoresTheLastEditIntoTheMachineFile)
{
    auto dialog = Opened();
    const double before = MaxLength();
    TypeMaxLength(*dialog, "2000");
    TypeMaxLength(*dialog, "2500");
    EXPECT_EQ(MaxLength(), before) << "nothing stored before Save";
    EXPECT_EQ(dialog->ChangedParas().size(), 1u);
    ButtonNamed(*dialog, "Save")->click();
    EXPECT_EQ(MaxLength(), 2500.0);
    EXPECT_TRUE(dialog->ChangedParas().empty());
    EXPECT_EQ(IniValueByPython(UserHardFile("ParaHard.ini"), MaxLengthGuid), "2500");
    EXPECT_TRUE(dialog->isVisible());
    MaxLength() = 1800;
    dialog->RefreshPages();
    EXPECT_TRUE(dialog->ChangedParas().empty());
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// A save that cannot write the machine file is reported, and the edits stay
// for another try.
TEST_F(HardParamDialog, AFailedSaveKeepsTheEditsAndSaysSo)
{
    auto dialog = Opened();
    // A folder where the file should be: no writer can replace it.
    ASSERT_TRUE(QDir().mkpath(UserHardFile("ParaHard.ini") + "/blocked"));
    TypeMaxLength(*dialog, "2500");
    for (const char *button : {"Save", "OK"}) {
        SCOPED_TRACE(button);
        ButtonNamed(*dialog, button)->click();
        EXPECT_EQ(dialog->ChangedParas().size(), 1u);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(boxes.Texts().last(), "System parameters save is error");
    }
    EXPECT_EQ(boxes.Texts().size(), 2);
    ASSERT_TRUE(QDir(UserHardFile("ParaHard.ini")).removeRecursively());
    ButtonNamed(*dialog, "OK")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(IniValueByPython(UserHardFile("ParaHard.ini"), MaxLengthGuid), "2500");
}

// Escape keeps the edits for the next showing, and the refresh before it
// shows them marked as typed, so that OK stores exactly what the field shows:
// the edit, or, after a later edit the range check refused, the stored value
// the field went back to.
TEST_F(HardParamDialog, EditsLeftByEscapeShowOnReopeningAndOkStoresWhatIsShown)
{
    MaxLength() = 3000;
    auto dialog = Opened();
    auto *edit = dialog->findChild<QLineEdit *>(MaxLengthKey);
    TypeMaxLength(*dialog, "2500");
    QTest::keyClick(edit, Qt::Key_Escape);
    ASSERT_FALSE(dialog->isVisible());
    dialog->show();
    dialog->RefreshPages();
    EXPECT_EQ(edit->text(), "2500");
    EXPECT_TRUE(edit->isModified());
    EXPECT_EQ(MaxLength(), 3000.0);
    ButtonNamed(*dialog, "OK")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(MaxLength(), 2500.0);

    TypeMaxLength(*dialog, "2000");
    QTest::keyClick(edit, Qt::Key_Escape);
    dialog->show();
    dialog->RefreshPages();
    ASSERT_EQ(edit->text(), "2000");
    TypeMaxLength(*dialog, "0");
    EXPECT_EQ(boxes.Texts().last(), "Input value is not between (1.0 - 1000000.0)");
    EXPECT_EQ(edit->text(), "2500");
    ButtonNamed(*dialog, "OK")->click();
    EXPECT_EQ(MaxLength(), 2500.0);
}

// After a save that failed, the exit button keeps the dialog open with its
// edits, and Export writes nothing: the live values hold edits no file does.
TEST_F(HardParamDialog, AfterAFailedSaveExitStaysAndExportWritesNothing)
{
    auto dialog = Opened();
    ASSERT_TRUE(QDir().mkpath(UserHardFile("ParaHard.ini") + "/blocked"));
    TypeMaxLength(*dialog, "2500");
    QToolButton *exit = dialog->findChild<QToolButton *>("ToolBarBtn");
    ASSERT_NE(exit, nullptr);
    boxes.Answer({"Yes"});
    exit->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->ChangedParas().size(), 1u);
    EXPECT_EQ(boxes.Texts(), (QStringList{"Save current changed parameters?", "System parameters save is error"}));

    // The file dialog would be the next modal window: none may come.
    QTimer::singleShot(0, dialog.get(), [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            static_cast<QDialog *>(modal)->reject();
    });
    boxes.Answer({"Yes"});
    ButtonNamed(*dialog, "Export")->click();
    EXPECT_EQ(boxes.Texts().mid(2), (QStringList{"Save current changed parameters?", "System parameters save is error",
                                                 "System parameters export Failed"}));
    EXPECT_EQ(dialog->ChangedParas().size(), 1u);
}

// A change marked for the next start: OK asks; Yes starts the restart
// program with this process's id and the program's file name, No clears the
// mark (the next OK reconnects without asking).
TEST_F(HardParamDialog, ARestartMarkedChangeOffersTheRestart)
{
    const QString stub = QDir(folder.path()).filePath("restart-stub.sh");
    const QString arguments = QDir(folder.path()).filePath("arguments.txt");
    {
        QFile script(stub);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(arguments).toUtf8());
    }
    QFile(stub).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString question =
        "Current changed parameters will be effective after software restart, restart the software now ?";

    auto dialog = Opened();
    dialog->SetRestartProgram(stub);
    ToggleDoubleDriver(*dialog);
    boxes.Answer({"Yes"});
    // The program's event loop ends with code 0 once the restart program
    // started; a loop still running much later ends with 1 and fails.
    QTimer::singleShot(0, dialog.get(), [&] { ButtonNamed(*dialog, "OK")->click(); });
    QTimer failSafe;
    failSafe.setSingleShot(true);
    QObject::connect(&failSafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failSafe.start(120000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    failSafe.stop();
    EXPECT_EQ(boxes.Texts(), QStringList{question});
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(arguments).size() > 0; }, 30000));
    QFile written(arguments);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts),
              (QStringList{QString::number(QCoreApplication::applicationPid()),
                           QFileInfo(QCoreApplication::applicationFilePath()).fileName()}));
    EXPECT_TRUE(GetHardPara()->m_axes[AxisSlotX].doubleDriver);

    dialog->show();
    dialog->RefreshPages();
    ToggleDoubleDriver(*dialog);
    boxes.Answer({"No"});
    ButtonNamed(*dialog, "OK")->click();
    EXPECT_FALSE(dialog->NeedsRestart());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(boxes.Texts().size(), 2);

    dialog->SetRestartProgram(QDir(folder.path()).filePath("missing"));
    dialog->show();
    dialog->RefreshPages();
    ToggleDoubleDriver(*dialog);
    boxes.Answer({"Yes"});
    ButtonNamed(*dialog, "OK")->click();
    EXPECT_EQ(boxes.Texts().last(), "Fail to reboot!");
}

// Cancel asks about pending edits; No leaves values and file as they were.
TEST_F(HardParamDialog, CancelAnsweredNoForgetsTheEdits)
{
    auto dialog = Opened();
    const double before = MaxLength();
    TypeMaxLength(*dialog, "2500");
    boxes.Answer({"No"});
    ButtonNamed(*dialog, "Cancel")->click();
    EXPECT_EQ(boxes.Texts(), QStringList{"Save current changed parameters?"});
    EXPECT_EQ(MaxLength(), before);
    EXPECT_TRUE(dialog->ChangedParas().empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(QFileInfo::exists(UserHardFile("ParaHard.ini")));
}

// Export writes the whole table under the chosen path, folders kept as
// chosen, ".ini" appended unless the name ends so in any case; import takes
// it back and refuses a file of another kind.
TEST_F(HardParamDialog, ExportAndImportTheWholeTable)
{
    const struct {
        const char *chosen;
        const char *written;
    } names[] = {{"Params", "Params.ini"}, {"a.INI", "a.INI"}, {"Op/b.ini", "Op/b.ini"}, {"Op/c", "Op/c.ini"}};
    QDir(folder.path()).mkdir("Op");
    for (const auto &n : names)
        EXPECT_EQ(IniExportPath(QDir(folder.path()).filePath(n.chosen)), QDir(folder.path()).filePath(n.written));

    auto dialog = Opened();
    MaxLength() = 3210;
    const QString exported = QDir(folder.path()).filePath("Op/Params");
    ASSERT_TRUE(dialog->ExportFile(exported));
    EXPECT_EQ(IniValueByPython(exported + ".ini", MaxLengthGuid), "3210");
    EXPECT_NE(IniValueByPython(exported + ".ini", AccRatioGuid), "<none>");
    EXPECT_EQ(boxes.Texts().last(), "System parameters export OK");

    MaxLength() = 10;
    ASSERT_TRUE(dialog->ImportFile(exported + ".ini"));
    EXPECT_EQ(MaxLength(), 3210.0);
    EXPECT_EQ(IniValueByPython(UserHardFile("ParaHard.ini"), MaxLengthGuid), "3210");
    EXPECT_EQ(dialog->findChild<QLineEdit *>(MaxLengthKey)->text(), "3210");
    EXPECT_EQ(boxes.Texts().last(), "System parameters import OK");

    const QString other = QDir(folder.path()).filePath("other.ini");
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("[General]\n%1=5\n").arg(MaxLengthGuid).toUtf8());
    }
    MaxLength() = 10;
    EXPECT_FALSE(dialog->ImportFile(other));
    EXPECT_EQ(boxes.Texts().last(), "Not the correct file type");
    EXPECT_EQ(MaxLength(), 10.0);
}

// The tree of a three-chuck machine with its first group open.
TEST_F(HardParamDialog, TreeScreenshot)
{
    PinnedScreenshotLook look;
    auto dialog = Opened();
    QTreeWidget *tree = dialog->GroupWidget()->GroupTree();
    tree->topLevelItem(0)->setExpanded(true);
    tree->topLevelItem(0)->child(0)->setSelected(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(MatchesReferenceScreenshot(*dialog, "machine-dialog-tree"));
}
