// The register page against a follower peer on 127.0.0.1: rows by type and
// name, the values the driver cached, and which edits are reported.

#include "ui/CCustomComboBox.h"
#include "ui/CRegItemWidget.h"

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "ModbusRtuPeer.h"
#include "PaceKernelLoop.h"
#include "ScopedLiveParameters.h"
#include "UiTestSupport.h"
#include "devices/IAFDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaDataInfo.h"
#include "params/ParaLiveValues.h"
#include "vm/CVirtualMachine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The follower's parameter word j at 2000 + 2 j.
int ParameterRegister(int p_index)
{
    return 2000 + 2 * p_index;
}

const QString Directions[2] = {"Positive", "Negative"};

// Rows of each kind; a name of three parts, and one after it in the same group.
const CRWDataInfo Rows[] = {
    {0, "Heights.Whole Height", 0.001, 1, UnitMm, nullptr, 0, 0, 100, 0},
    {0, "Heights.Fine Height", 0.001, 3, UnitMm, nullptr, 0, 0, 100, 0},
    {2, "Servo Direction", 1, 9, UnitNone, Directions, 2, 0, 1, 0},
    {3, "Enable Encoder", 1, 11, UnitNone, nullptr, 0, 0, 1, 0},
    {4, "Heights.Deep.Hidden", 1, 1, UnitNone, nullptr, 0, 0, 1, 0},
    {5, "Heights.Last Height", 1, 1, UnitNone, nullptr, 0, 0, 1, 0},
    {6, "Counted Word", 1, 22, UnitNone, nullptr, 0, 0, 1, 0},
};
constexpr int LastRow = int(std::size(Rows)) - 1;

class RegItemWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_zfModel = 1;
        hard.m_zfConnectType = 1;
        PaceKernelLoop(machine);
        machine.Init();
        ASSERT_EQ(machine.Follower()->Open(loopbackSettings(followerPeer.start())), 1);
        page.BuildRegItems(Rows, 0, LastRow, 1, 10, 5);
    }
    void TearDown() override { machine.Follower()->Close(); }

    // The follower's parameter block as the peer holds it, read into the
    // driver's cache, then shown.
    void ShowFollowerParameters(std::initializer_list<std::pair<int, int32_t>> p_values)
    {
        for (const auto &value : p_values)
            followerPeer.setRegister(ParameterRegister(value.first), value.second);
        ASSERT_EQ(machine.Follower()->UpdateParams(), 1);
        page.UpdateRegValues(CRegItemWidget::Follower);
    }
    template <class Editor>
    Editor *EditorOf(int p_row)
    {
        return qobject_cast<Editor *>(page.FindItemWidget(&Rows[p_row]));
    }

    ScopedLiveParameters live;
    CardPeer followerPeer{2, false};
    CVirtualMachine machine;
    CRegItemWidget page{"AxisParaItems", machine};
};

TEST_F(RegItemWidgetTest, RowsAreLaidOutByTypeAndNameWithTitlesOfTheirGroups)
{
    EXPECT_EQ(page.objectName(), "AxisParaItems");
    // Editors for the four kinds that have one; none for the three-part name
    // and the word row.
    EXPECT_EQ(page.ItemCount(), 5);
    EXPECT_EQ(page.FindItemWidget(&Rows[4]), nullptr);
    EXPECT_EQ(page.FindItemWidget(&Rows[6]), nullptr);
    QStringList titles;
    for (QLabel *label : page.findChildren<QLabel *>("GroupTitleLabel"))
        titles.append(label->text());
    // "Last Height" follows a hidden name of its own group: no second title.
    EXPECT_EQ(titles, QStringList{"Heights"});
    auto *grid = qobject_cast<QGridLayout *>(page.layout()->itemAt(0)->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->verticalSpacing(), 10);
    EXPECT_EQ(grid->horizontalSpacing(), 5);
    const auto cell = [grid](QWidget *p_editor) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(p_editor), &row, &column, &rowSpan, &columnSpan);
        return std::make_tuple(row, column, columnSpan);
    };
    EXPECT_EQ(cell(EditorOf<QLineEdit>(0)), std::make_tuple(1, 1, 1));
    EXPECT_EQ(cell(EditorOf<QLineEdit>(1)), std::make_tuple(2, 1, 1));
    EXPECT_EQ(cell(EditorOf<CCustomComboBox>(2)), std::make_tuple(3, 1, 2));
    EXPECT_EQ(cell(EditorOf<QCheckBox>(3)), std::make_tuple(4, 1, 1));
    EXPECT_EQ(EditorOf<QLineEdit>(0)->objectName(), "Whole Height");
    EXPECT_EQ(EditorOf<QLineEdit>(0)->maximumWidth(), 120);
    EXPECT_EQ(EditorOf<CCustomComboBox>(2)->count(), 2);
    // The option row's box covers column 2, where the others have their unit.
    ASSERT_NE(grid->itemAtPosition(3, 2), nullptr);
    EXPECT_EQ(grid->itemAtPosition(3, 2)->widget(), EditorOf<CCustomComboBox>(2));
    ASSERT_NE(grid->itemAtPosition(1, 2), nullptr);
    EXPECT_EQ(qobject_cast<QLabel *>(grid->itemAtPosition(1, 2)->widget())->text(), "mm");
}

// Scale 0.001 on the raw 1234: 1 as an integer row, 1.234 as a decimal one.
TEST_F(RegItemWidgetTest, CachedValuesAreShownScaledByTheirType)
{
    ShowFollowerParameters({{0, 1234}, {2, 1}, {3, 7}});
    EXPECT_EQ(EditorOf<QLineEdit>(0)->text(), "1");
    EXPECT_EQ(EditorOf<QLineEdit>(1)->text(), "1.234");
    EXPECT_EQ(EditorOf<CCustomComboBox>(2)->currentIndex(), 1);
    EXPECT_TRUE(EditorOf<QCheckBox>(3)->isChecked());
    ShowFollowerParameters({{0, -1999}, {3, 0}});
    EXPECT_EQ(EditorOf<QLineEdit>(0)->text(), "-1");
    EXPECT_EQ(EditorOf<QLineEdit>(1)->text(), "-1.999");
    EXPECT_FALSE(EditorOf<QCheckBox>(3)->isChecked());
}

// An option index out of the list keeps the selection the box has.
TEST_F(RegItemWidgetTest, AComboBoxKeepsItsSelectionForAnIndexOutOfRange)
{
    ShowFollowerParameters({{2, 1}});
    for (int32_t raw : {2, -1, 1000}) {
        ShowFollowerParameters({{2, raw}});
        EXPECT_EQ(EditorOf<CCustomComboBox>(2)->currentIndex(), 1) << raw;
    }
}

// Before the first read nothing is reported; afterwards typing, choosing and
// ticking are, but the page's own filling is not.
TEST_F(RegItemWidgetTest, EditsAreReportedOnlyAfterTheFirstRead)
{
    QSignalSpy spy(&page, &CRegItemWidget::SignalRegValueChanged);
    QTest::keyClicks(EditorOf<QLineEdit>(1), "2");
    EditorOf<CCustomComboBox>(2)->setCurrentIndex(1);
    EditorOf<QCheckBox>(3)->setChecked(true);
    EXPECT_EQ(spy.count(), 0);

    ShowFollowerParameters({{0, 5000}, {2, 0}, {3, 0}});
    EXPECT_EQ(spy.count(), 0) << "the read's own changes";
    EditorOf<QLineEdit>(1)->clear();
    QTest::keyClicks(EditorOf<QLineEdit>(1), "7.5");
    EXPECT_EQ(spy.count(), 0) << "a number is reported once its edit is finished";
    QTest::keyClick(EditorOf<QLineEdit>(1), Qt::Key_Return);
    EditorOf<CCustomComboBox>(2)->setCurrentIndex(1);
    EditorOf<QCheckBox>(3)->setChecked(true);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).value<const CRWDataInfo *>(), &Rows[1]);
    EXPECT_EQ(spy.at(0).at(1).toString(), "7.5");
    EXPECT_EQ(spy.at(1).at(0).value<const CRWDataInfo *>(), &Rows[2]);
    EXPECT_EQ(spy.at(1).at(1).toString(), "1");
    EXPECT_EQ(spy.at(2).at(0).value<const CRWDataInfo *>(), &Rows[3]);
    EXPECT_EQ(spy.at(2).at(1).toString(), "2");
    // The field's edit finishing again, unchanged, reports nothing more.
    emit EditorOf<QLineEdit>(1)->editingFinished();
    EXPECT_EQ(spy.count(), 3);
}

// A value beyond the row's range is warned about when its edit finishes,
// stays in the field and is not reported.
TEST_F(RegItemWidgetTest, AnOutOfRangeValueIsWarnedAboutAndNotReported)
{
    RecordedBoxes boxes;
    ShowFollowerParameters({});
    QSignalSpy spy(&page, &CRegItemWidget::SignalRegValueChanged);
    QLineEdit *edit = EditorOf<QLineEdit>(1);
    edit->clear();
    QTest::keyClicks(edit, "150");
    EXPECT_TRUE(boxes.Texts().isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), QStringList{"Input value is not between (0 - 100)"});
    EXPECT_EQ(edit->text(), "150");
    EXPECT_EQ(spy.count(), 0);
}

// A number is checked once its edit is finished: "5" on its way to "50" in a
// row of 10 to 1000 is no fault.  Only a text that reads in full as a finite
// number inside the range is reported; any other gets the range warning,
// stays in the field and reaches no register.
TEST_F(RegItemWidgetTest, NumbersAreCheckedWhenTheirEditIsFinished)
{
    RecordedBoxes boxes;
    const CRWDataInfo rows[] = {{0, "Lift Height", 1, 1, UnitMm, nullptr, 0, 10, 1000, 0},
                                {1, "First Soft Limit", 0.001, 3, UnitMm, nullptr, 0, -1000, 1000, 0}};
    CRegItemWidget limits("AxisParaItems", machine);
    limits.BuildRegItems(rows, 0, 1, 1, 10, 5);
    limits.UpdateRegValues(CRegItemWidget::Follower);
    QSignalSpy spy(&limits, &CRegItemWidget::SignalRegValueChanged);
    const QString ranges[] = {"Input value is not between (10 - 1000)", "Input value is not between (-1000 - 1000)"};
    const struct {
        int row;
        const char *typed;
        bool reported;
    } cases[] = {{0, "50", true},     {0, "5", false},    {0, "1500", false}, {1, "-2.5", true},
                 {1, " 7.25 ", true}, {1, "abc", false},  {1, "1,5", false},  {1, "nan", false},
                 {1, "inf", false},   {1, "1e400", false}, {1, "2000", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        auto *edit = qobject_cast<QLineEdit *>(limits.FindItemWidget(&rows[c.row]));
        ASSERT_NE(edit, nullptr);
        const int boxesBefore = boxes.Texts().size();
        const int reportsBefore = spy.size();
        edit->clear();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(boxes.Texts().size(), boxesBefore) << "nothing is checked while typing";
        EXPECT_EQ(spy.size(), reportsBefore);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), c.typed);
        if (c.reported) {
            EXPECT_EQ(boxes.Texts().size(), boxesBefore);
            ASSERT_EQ(spy.size(), reportsBefore + 1);
            EXPECT_EQ(spy.last().at(0).value<const CRWDataInfo *>(), &rows[c.row]);
            EXPECT_EQ(spy.last().at(1).toString(), c.typed);
        } else {
            EXPECT_EQ(boxes.Texts().mid(boxesBefore), QStringList{ranges[c.row]});
            EXPECT_EQ(spy.size(), reportsBefore);
        }
    }
}

// The focus head is read only while it is linked on its own: with the
// connect type 0 every row shows 0 although the head answers.
TEST_F(RegItemWidgetTest, TheFocusHeadShowsZeroWhileItsConnectTypeIsOff)
{
    ModbusRtuPeer headPeer;
    IAFDevice *head = machine.CreateAutoFocus();
    ASSERT_EQ(head->Open(loopbackSettings(headPeer.start(), 3, 300)), 1);
    // The head's first parameter word counts the words read (bits 16 up).
    headPeer.setValue(2000, (13 << 18) | 1234);
    headPeer.setValue(2004, 1);
    ASSERT_EQ(head->UpdateParams(), 1);
    const CRWDataInfo headRows[] = {{0, "Track Length", 0.001, 3, UnitMm, nullptr, 0, 0, 50000, 0},
                                    {2, "Run Mode", 1, 9, UnitNone, Directions, 2, 0, 1, 0}};
    CRegItemWidget headPage("AxisParaItems", machine);
    headPage.BuildRegItems(headRows, 0, 1, 1, 10, 5);
    auto *edit = qobject_cast<QLineEdit *>(headPage.FindItemWidget(&headRows[0]));
    auto *combo = qobject_cast<CCustomComboBox *>(headPage.FindItemWidget(&headRows[1]));
    GetHardPara()->m_afConnectType = 1;
    headPage.UpdateRegValues(CRegItemWidget::FocusHead);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_NE(edit->text(), "0.000");
    GetHardPara()->m_afConnectType = 0;
    headPage.UpdateRegValues(CRegItemWidget::FocusHead);
    EXPECT_EQ(edit->text(), "0.000");
    EXPECT_EQ(combo->currentIndex(), 0);
    head->Close();
}

} // namespace
