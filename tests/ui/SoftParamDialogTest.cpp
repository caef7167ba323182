/*
 * Drives two parameter dialogs with key and mouse events and checks three places against each
 * other: what the widgets show, the live values behind ManualParaTable and the saved
 * ParaManual.ini. Live values that matter to a test are set before its dialog is built, because
 * the dialog takes its first state from them. The dialog is given a first and a last row of the
 * table, and the button that closes it decides the outcome: OK carries the edits to values and
 * file, while Cancel and the exit button drop them.
 */
#include "ui/CCustomComboBox.h"
#include "ui/CRecordParamDlg.h"
#include "ui/CSoftParamDlg.h"
#include "widgets/UiHelpers.h"

#include "ParaTestSupport.h"
#include "UiTestSupport.h"

#include <QCheckBox>
#include <QDesktopWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

namespace {

// A file that cannot be opened gives a marker instead of empty bytes, so a comparison tells a
// missing file from an empty one.
QByteArray FileBytesOrMissing(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Turns a GUID into its row of ManualParaTable, which spares the callers fixed row numbers. The
// second check proves that the row found carries the GUID asked for.
int ManualIndex(const char *p_guid)
{
    const int index = GetParaIndex(p_guid);
    EXPECT_GE(index, 0) << p_guid;
    EXPECT_EQ(ManualParaTable[index].guid, p_guid);
    return index;
}

// The process-record stretch: counting type, parts in the file, planned and
// total numbers, completion action.
const char *const CountingTypeGuid = "{BB7C7BF6-2BB9-4C31-BB38-FD55F0C251F1}";
const char *const PlannedNumberGuid = "{0C0F89D9-3B7D-4246-AF7F-8FD1D11DFE55}";
const char *const CompletionGuid = "{3971A3C5-BFE1-486E-873D-5734A2F3E1A1}";
const char *const CircularGuid = "{F3A68B0A-271A-47FC-8A5E-88D956FB04FA}";

using OnePageDialog = ParaStoreFixture;

struct RecordDialog : ParaStoreFixture
{
    int counting = 0, planned = 0, completion = 0;
    void SetUp() override
    {
        // An override replaces the base version, so the fixture's own preparation runs only
        // because it is called by name here.
        ParaStoreFixture::SetUp();
        counting = ManualIndex(CountingTypeGuid);
        planned = ManualIndex(PlannedNumberGuid);
        completion = ManualIndex(CompletionGuid);
    }
    // Returns a reference: a test sets the start value and reads the result through it, past both
    // the dialog and the file.
    int &Live(int p_index) { return LiveValue<int>(ManualParaTable[p_index]); }
};

} // namespace

// Edits wait for OK: the last text of each parameter is applied and the
// Manual file saved; Cancel leaves values and file as they were.
TEST_F(OnePageDialog, OkAppliesTheLastTextsAndCancelChangesNothing)
{
    RecordedBoxes boxes;
    const int planned = ManualIndex(PlannedNumberGuid);
    const int circular = ManualIndex(CircularGuid);
    LiveValue<int>(ManualParaTable[planned]) = 100;
    // Without a saved file both reads of its bytes could give the same marker and the comparison
    // after Cancel would prove nothing, so a failed save ends the test here.
    ASSERT_TRUE(SaveManualParams());
    const QByteArray before = FileBytesOrMissing(UserHardFile("ParaManual.ini"));
    // The dialog wants its range in table order, and the test does not assume which of the two
    // rows comes first. Rows between them fall into the range as well.
    const int first = qMin(planned, circular);
    const int last = qMax(planned, circular);
    const QString plannedName = ManualParaTable[planned].keyText;
    const QString circularName = ManualParaTable[circular].keyText;
    {
        CSoftParamDlg dialog(ManualParaTable, first, last);
        dialog.open();
        RetypeAndFinish(dialog.findChild<QLineEdit *>(plannedName), "250", Qt::Key_Tab);
        // The click goes near the left edge, where the indicator is: a check box stretched by its
        // layout may not react to a click in its middle, which is the default place.
        QTest::mouseClick(dialog.findChild<QCheckBox *>(circularName), Qt::LeftButton, {},
                          QPoint(2, 5));
        EXPECT_EQ(LiveValue<int>(ManualParaTable[planned]), 100) << "nothing applied yet";
        QTest::mouseClick(ButtonNamed(dialog, "Cancel"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(LiveValue<int>(ManualParaTable[planned]), 100);
    // The test never sets this flag itself; it has to be off here so that the single click in the
    // second dialog turns it on.
    EXPECT_FALSE(LiveValue<bool>(ManualParaTable[circular]));
    EXPECT_EQ(FileBytesOrMissing(UserHardFile("ParaManual.ini")), before);
    {
        CSoftParamDlg dialog(ManualParaTable, first, last);
        dialog.open();
        auto *edit = dialog.findChild<QLineEdit *>(plannedName);
        RetypeAndFinish(edit, "250", Qt::Key_Tab);
        // The same field is edited twice before OK, so 100 has to become 300, with 250 leaving no
        // trace in the value or the file.
        RetypeAndFinish(edit, "300", Qt::Key_Tab);
        QTest::mouseClick(dialog.findChild<QCheckBox *>(circularName), Qt::LeftButton, {},
                          QPoint(2, 5));
        QTest::mouseClick(ButtonNamed(dialog, "OK"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(LiveValue<int>(ManualParaTable[planned]), 300);
    EXPECT_TRUE(LiveValue<bool>(ManualParaTable[circular]));
    EXPECT_EQ(IniValueByPython(UserHardFile("ParaManual.ini"), ManualParaTable[planned].guid), "300");
    EXPECT_EQ(IniValueByPython(UserHardFile("ParaManual.ini"), ManualParaTable[circular].guid), "1");
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// Nothing here calls SaveManualParams, so the mere existence of the file would show that a dialog
// saved.
TEST_F(OnePageDialog, OkWithoutEditsAndTheExitButtonSaveNothing)
{
    const int planned = ManualIndex(PlannedNumberGuid);
    {
        CSoftParamDlg dialog(ManualParaTable, planned, planned);
        dialog.open();
        QTest::mouseClick(ButtonNamed(dialog, "OK"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(QFile::exists(UserHardFile("ParaManual.ini")));
    {
        CSoftParamDlg dialog(ManualParaTable, planned, planned);
        dialog.open();
        // The edit gives the exit button something to drop; without it, the missing file would
        // only show that nothing had changed.
        RetypeAndFinish(dialog.findChild<QLineEdit *>(ManualParaTable[planned].keyText), "7", Qt::Key_Tab);
        QTest::mouseClick(dialog.findChild<QToolButton *>("ToolBarBtn"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_FALSE(QFile::exists(UserHardFile("ParaManual.ini")));
    // The range -1 to -1 names no row of the table. OK must still close such a dialog as accepted,
    // without a save.
    CSoftParamDlg empty(ManualParaTable, -1, -1);
    empty.open();
    QTest::mouseClick(ButtonNamed(empty, "OK"), Qt::LeftButton);
    EXPECT_EQ(empty.result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(UserHardFile("ParaManual.ini")));
}

TEST_F(OnePageDialog, FixedSizeCentredOnTheDesktop)
{
    // The dialog is never shown, so its size and position must already be set by the constructor.
    CSoftParamDlg dialog(ManualParaTable, 0, 0);
    EXPECT_EQ(dialog.size(), QSize(400, 500));
    EXPECT_EQ(dialog.parent(), nullptr);
    EXPECT_EQ(dialog.pos(), CentredTopLeft(QApplication::desktop()->geometry(), QSize(400, 500)));
    // Half of the space left over on each axis: (1920 - 400) / 2 = 760 and (1080 - 500) / 2 = 290.
    EXPECT_EQ(CentredTopLeft(QRect(0, 0, 1920, 1080), QSize(400, 500)), QPoint(760, 290));
    // A desktop narrower than the dialog would give (300 - 400) / 2 = -50; the left edge is held
    // at 0 so that the dialog does not start off screen.
    EXPECT_EQ(CentredTopLeft(QRect(0, 0, 300, 1080), QSize(400, 500)), QPoint(0, 290));
}

// A stored "Processing Pause" under file counting opens as "Processing
// Stop": OK stores what the dialog shows, so the machine never pauses at the
// planned count behind a choice the operator did not see; Cancel keeps it.
TEST_F(RecordDialog, UnderFileCountingPauseIsGreyedAndTheStopShownIsWhatOkStores)
{
    // Both values are reset in each pass, so the result of one button cannot leak into the pass of
    // the other.
    for (const char *button : {"Cancel", "OK"}) {
        Live(counting) = 0;
        Live(completion) = 0;
        CRecordParamDlg dialog(ManualParaTable, counting, completion);
        dialog.open();
        const QList<CCustomComboBox *> boxes = dialog.findChildren<CCustomComboBox *>();
        // The boxes are used by position below: 0 is the counting type and 1 the completion
        // action. The number is asserted first, since a missing box would make the index invalid.
        ASSERT_EQ(boxes.size(), 2);
        CCustomComboBox *action = boxes[1];
        EXPECT_EQ(action->currentIndex(), 1);
        auto *model = qobject_cast<QStandardItemModel *>(action->model());
        EXPECT_EQ(model->item(0)->flags(), Qt::NoItemFlags);
        EXPECT_EQ(model->item(0)->background().color(), QColor(Qt::lightGray));
        QTest::mouseClick(ButtonNamed(dialog, button), Qt::LeftButton);
        // The box showed 1 in both passes, but only OK may write it; after Cancel the stored 0
        // remains.
        EXPECT_EQ(Live(completion), QLatin1String(button) == "OK" ? 1 : 0) << button;
    }
}

TEST_F(RecordDialog, SwitchingToFileCountingMovesPauseToStopAndOkStoresBoth)
{
    Live(counting) = 1;
    Live(completion) = 0;
    CRecordParamDlg dialog(ManualParaTable, counting, completion);
    dialog.open();
    const QList<CCustomComboBox *> boxes = dialog.findChildren<CCustomComboBox *>();
    ASSERT_EQ(boxes.size(), 2);
    auto *model = qobject_cast<QStandardItemModel *>(boxes[1]->model());
    EXPECT_EQ(boxes[1]->currentIndex(), 0);
    EXPECT_EQ(model->item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(model->item(0)->background().color(), QColor(27, 30, 35));
    EXPECT_EQ(model->item(0)->foreground().color(), QColor(Qt::white));

    boxes[0]->setFocus();
    // On a closed box, Up selects the previous entry, here from 1 to 0, as an operator's key press
    // would.
    QTest::keyClick(boxes[0], Qt::Key_Up);
    ASSERT_EQ(boxes[0]->currentIndex(), 0);
    EXPECT_EQ(boxes[1]->currentIndex(), 1);
    EXPECT_EQ(model->item(0)->flags(), Qt::NoItemFlags);
    // The operator cannot choose the greyed entry.
    boxes[1]->setFocus();
    // Up passes over disabled entries, and above entry 1 there is only the disabled entry 0, so
    // the selection has to stay.
    QTest::keyClick(boxes[1], Qt::Key_Up);
    EXPECT_EQ(boxes[1]->currentIndex(), 1);

    QTest::mouseClick(ButtonNamed(dialog, "OK"), Qt::LeftButton);
    EXPECT_EQ(Live(counting), 0);
    EXPECT_EQ(Live(completion), 1);
    EXPECT_EQ(IniValueByPython(UserHardFile("ParaManual.ini"), ManualParaTable[completion].guid),
              "1");
}

TEST_F(RecordDialog, SwitchingBackToPartCountingEnablesPauseKeepingTheChoice)
{
    Live(counting) = 0;
    // Choice 2 is allowed under both counting types, so neither opening the dialog nor the switch
    // may replace it; only 0 is moved to 1.
    Live(completion) = 2;
    CRecordParamDlg dialog(ManualParaTable, counting, completion);
    dialog.open();
    const QList<CCustomComboBox *> boxes = dialog.findChildren<CCustomComboBox *>();
    auto *model = qobject_cast<QStandardItemModel *>(boxes[1]->model());
    EXPECT_EQ(boxes[1]->currentIndex(), 2);
    boxes[0]->setFocus();
    QTest::keyClick(boxes[0], Qt::Key_Down);
    ASSERT_EQ(boxes[0]->currentIndex(), 1);
    EXPECT_EQ(boxes[1]->currentIndex(), 2);
    EXPECT_EQ(model->item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QTest::mouseClick(ButtonNamed(dialog, "Cancel"), Qt::LeftButton);
    EXPECT_EQ(Live(counting), 0);
}
