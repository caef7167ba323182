/*
 * Tests the parameter page and its editor widgets by simulated keys and clicks, reading back the
 * shown texts, the signals and the live values. Most page cases go the same way: fill an OwnTable,
 * build the page from it, call UpdateItems to load the live values, and then attach a signal spy
 * and retype a field. The refresh has to come before the edit, because a page that is built but
 * not refreshed reports nothing. The page reports a pointer to the table entry together with a
 * text and leaves storing to its owner, so a live value changes only in the cases that call one of
 * the store functions.
 */
#include "ui/CCheckBoxFrame.h"
#include "ui/CCustomComboBox.h"
#include "ui/CParaItemWidget.h"
#include "ui/CPulseEqFrame.h"
#include "ui/CRadioGroup.h"
#include "ui/ParaValueWriters.h"
#include "params/ParaTextForms.h"
#include "widgets/UiHelpers.h"

#include "ParaTestSupport.h"
#include "UiTestSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// Finds the titles by the object name the page gives them. They come in the order of the page's
// child list, and a group that is opened twice is listed twice.
QStringList TitlesOf(const CParaItemWidget &p_page)
{
    QStringList titles;
    for (QLabel *label : p_page.findChildren<QLabel *>("GroupTitleLabel"))
        titles.append(label->text());
    return titles;
}

// The page must have rows: its outer layout is empty after a refused build, and itemAt(0) would
// then be null.
QGridLayout *FirstGrid(const CParaItemWidget &p_page)
{
    return qobject_cast<QGridLayout *>(p_page.layout()->itemAt(0)->layout());
}

// Where an editor sits in the page's first grid: row, column, column span.
std::tuple<int, int, int> CellOf(const CParaItemWidget &p_page, QWidget *p_widget)
{
    QGridLayout *grid = FirstGrid(p_page);
    // getItemPosition leaves these values alone for an index it does not know, so a widget that is
    // not placed directly in the grid gives (-1, -1, 0).
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(p_widget), &row, &column, &rowSpan, &columnSpan);
    return {row, column, columnSpan};
}

// Works for both the value-changed and the edit-finished signal, as each carries the table entry
// as argument 0 and the text as argument 1.
QStringList TextsOf(const QSignalSpy &p_spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : p_spy)
        texts.append(call.at(1).toString());
    return texts;
}

// A unit choice of the machine table set for a case's scope.
class UnitChoice
{
public:
    // Writes straight into the live machine value, so the key must name an entry that holds an
    // int. An unknown key fails the test but leaves the pointer null, and nothing is written then
    // or in the destructor. Declare the choice before the page, so that it outlives it.
    UnitChoice(const char *p_key, int p_choice)
    {
        for (const CParaDataInfo &entry : HardParaTable) {
            if (entry.keyText == QLatin1String(p_key))
                m_value = static_cast<int *>(entry.valuePtr);
        }
        EXPECT_NE(m_value, nullptr) << p_key;
        if (m_value) {
            m_previous = *m_value;
            *m_value = p_choice;
        }
    }
    ~UnitChoice()
    {
        if (m_value)
            *m_value = m_previous;
    }

private:
    int *m_value = nullptr;
    int m_previous = 0;
};

using ParaPage = ParaStoreFixture;

} // namespace

// ---- editor widgets ----

TEST(PulseEquivalentEditor, ShowsValueTexts)
{
    const struct
    {
        // A value text is the pulses, a comma and the length. A missing or zero length is shown as
        // 1, so "2000, 0" gives 2000 and 1. Three parts fit no form and give 1000 and 1, while the
        // empty text gives 0 and 1. Numbers lose needless decimals: "1000.0" is shown as 1000.
        const char *text, *pulses, *length;
    } cases[] = {{"2000, 2.5", "2000", "2.5"}, {"2000", "2000", "1"}, {"2000, 0", "2000", "1"},
                 {"1, 2, 3", "1000", "1"},     {"", "0", "1"},        {"1000.0, 1.0", "1000", "1"}};
    for (const auto &c : cases) {
        CPulseEqFrame frame;
        frame.SetValueText(c.text);
        EXPECT_EQ(frame.PulseEdit()->text(), c.pulses) << c.text;
        EXPECT_EQ(frame.LengthEdit()->text(), c.length) << c.text;
    }
}

TEST(PulseEquivalentEditor, EveryKeystrokeInEitherFieldReportsTheWholeText)
{
    CPulseEqFrame frame;
    frame.SetValueText("100, 1");
    QSignalSpy changed(&frame, &CPulseEqFrame::SignalTextChanged);
    // With the old "1" selected, the "2" replaces it and the "5" is added: "100, 2", then "100,
    // 25". The pulse field has no selection and its cursor is at the end, so "0" turns 100 into
    // 1000.
    frame.LengthEdit()->selectAll();
    QTest::keyClicks(frame.LengthEdit(), "25");
    QTest::keyClicks(frame.PulseEdit(), "0");
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[0][0].toString(), "100, 2");
    EXPECT_EQ(changed[1][0].toString(), "100, 25");
    EXPECT_EQ(changed[2][0].toString(), "1000, 25");
}

TEST(RadioGroupEditor, ReportsEveryClickButNotTheProgramsChoice)
{
    CRadioGroup group;
    for (const QString &option : ThreeOptions)
        group.AddButton(option);
    // The first button added is chosen without any call to SetCurrentIndex.
    EXPECT_EQ(group.CurrentIndex(), 0);
    QSignalSpy changed(&group, &CRadioGroup::SignalRadioChanged);
    group.SetCurrentIndex(2);
    EXPECT_EQ(group.CurrentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
    group.show();
    QAbstractButton *third = group.ButtonGroup()->button(2);
    // The third button is already the chosen one, and the second is clicked twice below, so two of
    // the three clicks change nothing. They are reported all the same: the signal tells of a
    // click, not of a change.
    QTest::mouseClick(third, Qt::LeftButton);
    QTest::mouseClick(group.ButtonGroup()->button(1), Qt::LeftButton);
    QTest::mouseClick(group.ButtonGroup()->button(1), Qt::LeftButton);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[0][0].toInt(), 2);
    EXPECT_EQ(changed[1][0].toInt(), 1);
    EXPECT_EQ(changed[2][0].toInt(), 1);
}

TEST(ComboBoxEditor, TheWheelLeavesTheChoice)
{
    CCustomComboBox combo;
    combo.addItems({"a", "b", "c"});
    // The middle entry leaves room on both sides, so a wheel step of 120 in either direction would
    // show as a changed index.
    combo.setCurrentIndex(1);
    combo.show();
    for (int delta : {-120, 120}) {
        QWheelEvent wheel(QPointF(5, 5), combo.mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&combo, &wheel);
        EXPECT_EQ(combo.currentIndex(), 1);
    }
}

TEST(ComboBoxEditor, APageBoxOpensAPlainListView)
{
    CCustomComboBox combo;
    combo.addItems({"a", "b"});
    combo.UseListViewPopup();
    combo.show();
    combo.showPopup();
    // The meta object names the exact class. A cast to QListView would also accept a subclass,
    // such as the view a combo box makes for itself.
    EXPECT_STREQ(combo.view()->metaObject()->className(), "QListView");
    combo.hidePopup();
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST(CheckBoxFrameEditor, CentresOneNamedCheckBoxWithoutAParent)
{
    QWidget parent;
    CCheckBoxFrame frame(&parent);
    // The parent passed in is not taken over. Until a layout or setParent gives the frame a
    // parent, whoever created it has to delete it.
    EXPECT_EQ(frame.parent(), nullptr);
    EXPECT_EQ(frame.objectName(), "CCheckBoxFrame");
    ASSERT_NE(frame.CheckBox(), nullptr);
    EXPECT_EQ(frame.layout()->alignment(), Qt::AlignCenter);
}

// ---- the page ----

TEST_F(ParaPage, TitlesFollowTheGroupsOfTheShownKeys)
{
    OwnTable own;
    own.Add("Alone", ParaTypeInt);
    own.Add("Axis.Speed", ParaTypeInt);
    // The last argument is the entry's level: a page built with the default level leaves this
    // entry out, and one built with level 3 shows it.
    own.Add("Axis.Hidden", ParaTypeInt, 0, 0, UnitNone, 3);
    own.Add("Axis.Accel", ParaTypeInt);
    own.Add("Deep.Nested.Key", ParaTypeInt);
    own.Add("Deep.Next", ParaTypeInt);
    own.Add("Plain", ParaTypeInt);
    own.Add("Axis.Again", ParaTypeInt);

    CParaItemWidget page("HardParaItems");
    page.BuildParaItems(own.Table(), 0, own.Last());
    // "Deep.Nested.Key" gets no row but makes "Deep" the group before "Deep.Next".
    EXPECT_EQ(TitlesOf(page), QStringList({"Axis", "Axis"}));
    // Of the eight entries, the level 3 one and the key with three parts get no row. "Axis" is
    // titled twice because "Axis.Again" comes after other groups, while the hidden entry between
    // "Axis.Speed" and "Axis.Accel" does not break their group.
    EXPECT_EQ(page.ItemCount(), 6);
    EXPECT_EQ(page.findChild<QLineEdit *>("Alone")->objectName(), "Alone");
    EXPECT_EQ(page.findChild<QLineEdit *>("Axis.Hidden"), nullptr);

    CParaItemWidget level3("Page");
    level3.BuildParaItems(own.Table(), 0, own.Last(), 1, 3);
    EXPECT_EQ(level3.ItemCount(), 7);
    EXPECT_NE(level3.findChild<QLineEdit *>("Axis.Hidden"), nullptr);

    CParaItemWidget none("Page");
    // A first index of -1, as a failed search would give, builds nothing at all, not even an empty
    // grid.
    none.BuildParaItems(own.Table(), -1, own.Last());
    EXPECT_EQ(none.ItemCount(), 0);
    EXPECT_EQ(none.layout()->count(), 0);
}

TEST_F(ParaPage, TwoColumnsPutTwoItemsARowAndTitlesSpanSix)
{
    OwnTable own;
    for (const char *key : {"G.One", "G.Two", "G.Three", "H.Four"})
        own.Add(key, ParaTypeInt);
    CParaItemWidget page("Page");
    // The numbers after the last index are the items per row, the level, and the vertical and
    // horizontal spacing.
    page.BuildParaItems(own.Table(), 0, own.Last(), 2, 1, 10, 5);
    auto *one = page.findChild<QLineEdit *>("G.One");
    auto *two = page.findChild<QLineEdit *>("G.Two");
    auto *three = page.findChild<QLineEdit *>("G.Three");
    auto *four = page.findChild<QLineEdit *>("H.Four");
    // An item takes three grid columns: its name, the editor and the unit. The editors of a row
    // therefore sit in columns 1 and 4. Row 0 holds the title "G", rows 1 and 2 its three items,
    // row 3 the title "H" across 2 x 3 = 6 columns, and row 4 its item.
    EXPECT_EQ(CellOf(page, one), std::make_tuple(1, 1, 1));
    EXPECT_EQ(CellOf(page, two), std::make_tuple(1, 4, 1));
    EXPECT_EQ(CellOf(page, three), std::make_tuple(2, 1, 1));
    // A new group's title starts a row of its own.
    EXPECT_EQ(CellOf(page, four), std::make_tuple(4, 1, 1));
    const QList<QLabel *> titles = page.findChildren<QLabel *>("GroupTitleLabel");
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(CellOf(page, titles[1]), std::make_tuple(3, 0, 6));
    EXPECT_EQ(FirstGrid(page)->verticalSpacing(), 10);
    EXPECT_EQ(FirstGrid(page)->horizontalSpacing(), 5);
    EXPECT_EQ(page.layout()->contentsMargins(), QMargins(0, 5, 0, 5));
}

TEST_F(ParaPage, EachTypeGetsItsEditor)
{
    const struct
    {
        int type;
        const char *className;
        // Editors with a span of 2 also take the column where the others have their unit label.
        int span;
    } cases[] = {{ParaTypeInt, "QLineEdit", 1},        {ParaTypeDouble, "QLineEdit", 1},
                 {ParaTypePulseEquivalent, "CPulseEqFrame", 2},
                 {ParaTypeFineDouble, "QLineEdit", 1}, {ParaTypeText, "QLineEdit", 1},
                 {ParaTypeFilePath, "CFilePathButton", 2}, {ParaTypeOption, "CCustomComboBox", 2},
                 {ParaTypeBool, "QCheckBox", 1},       {ParaTypeRadio, "CRadioGroup", 2}};
    for (const auto &c : cases) {
        OwnTable own;
        CParaDataInfo &entry = own.Add("Kind.Item", c.type);
        // Options are given to all types to keep the loop simple. An option entry without them
        // would list the custom PLC groups instead.
        WithOptions(entry);
        CParaItemWidget page("Page");
        page.BuildParaItems(own.Table(), 0, 0);
        QWidget *editor = page.findChild<QWidget *>("Kind.Item");
        ASSERT_NE(editor, nullptr) << c.type;
        EXPECT_STREQ(editor->metaObject()->className(), c.className) << c.type;
        // A span of 0 would mean that the editor is wrapped in another widget and does not sit in
        // the grid itself.
        EXPECT_EQ(std::get<2>(CellOf(page, editor)), c.span) << c.type;
        EXPECT_EQ(page.ItemCount(), 1);
    }
    OwnTable other;
    other.Add("Kind.Label", ParaTypeLabelText);
    CParaItemWidget page("Page");
    page.BuildParaItems(other.Table(), 0, 0);
    // A label entry cannot be edited, so it does not count as an item, yet both of its labels are
    // made.
    EXPECT_EQ(page.ItemCount(), 0);
    EXPECT_EQ(page.findChildren<QLabel *>("ParaDescLabel").size(), 2);
}

// An option entry without options offers the custom PLC groups.
TEST_F(ParaPage, AnOptionEntryWithoutOptionsListsTheCustomPLCGroups)
{
    // This is a reference to the live list shared by the whole program, so the copy below is
    // needed to put the old groups back.
    QList<CPLCGroupInfo> &groups = GetSysPara()->m_customPLCGroups;
    const QList<CPLCGroupInfo> before = groups;
    groups = ParsePLCGroupJson("[{\"groupName\": \"Disabled\", \"dataList\": []},"
                               " {\"groupName\": \"Oil Pump\", \"dataList\": []}]");
    OwnTable own;
    own.Add("Process.Custom PLC", ParaTypeOption);
    CParaItemWidget page("Page");
    page.BuildParaItems(own.Table(), 0, 0);
    auto *combo = page.findChild<CCustomComboBox *>("Process.Custom PLC");
    // Restored before the first ASSERT, because a failed one leaves the function at once and later
    // cases would see these groups. The combo box has to keep the texts it read while it was
    // built, as they are checked after this.
    groups = before;
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "Oil Pump");
}

// Stored value x factor is shown, a typed value / factor reported, both ways.
TEST_F(ParaPage, UnitChoicesConvertBothWays)
{
    const struct
    {
        // The factors follow from the units. 100 mm/s x 60 / 1000 is 6 m/min, and 12 m/min is 200
        // mm/s. 60 degrees/s x 60 / 360 is 10 rounds/min, and 3 of them are 18. 10000 mm/s2 counts
        // as 1 G, so 0.5 is 5000. 10 pulses per degree x 360 is 3600 per round, and 720 per round
        // is 2 per degree.
        const char *choiceKey;
        int unit;
        double stored;
        const char *shown, *label, *typed, *reported;
    } cases[] = {{"Unit.Speed Unit", UnitMmPerS, 100, "6", "m/min", "12", "200"},
                 {"Unit.Angle Speed Unit", UnitDegreePerS, 60, "10", "round/min", "3", "18"},
                 {"Unit.Acceleration Unit", UnitMmPerS2, 10000, "1", "G", "0.5", "5000"},
                 {"Unit.Angle Pulse Equivalent Unit", UnitPulsePerDegree, 10, "3600",
                  "pulse/round", "720", "2"}};
    for (const auto &c : cases) {
        UnitChoice choice(c.choiceKey, 1);
        OwnTable own;
        own.Add("Axis.Value", ParaTypeFineDouble, 0, 1e9, c.unit);
        LiveValue<double>(own.entries[0]) = c.stored;
        CParaItemWidget page("Page");
        page.BuildParaItems(own.Table(), 0, 0);
        page.UpdateItems(0);
        auto *edit = page.findChild<QLineEdit *>("Axis.Value");
        EXPECT_EQ(edit->text(), c.shown) << c.choiceKey;
        // An item's unit label is made after its name label, so it is the last of the two.
        EXPECT_EQ(page.findChildren<QLabel *>("ParaDescLabel").last()->text(), c.label);
        QSignalSpy changed(&page, &CParaItemWidget::SignalItemValueChanged);
        RetypeAndFinish(edit, c.typed);
        // Typing reports at each keystroke that is in range, so "12" may report "1" first. Just
        // the last report is compared.
        ASSERT_FALSE(changed.isEmpty()) << c.choiceKey;
        EXPECT_EQ(changed.last()[1].toString(), c.reported) << c.choiceKey;
    }
}

// Typing reports in-range texts only; the range is checked when the edit
// finishes.  With a minimum of 100 the "1" of "150" is no error.
TEST_F(ParaPage, ARangeIsCheckedWhenEditingFinishes)
{
    RecordedBoxes boxes;
    OwnTable own;
    own.Add("Axis.Count", ParaTypeInt, 100, 1000);
    LiveValue<int>(own.entries[0]) = 200;
    CParaItemWidget page("Page");
    page.BuildParaItems(own.Table(), 0, 0);
    page.UpdateItems(0);
    page.show();
    auto *edit = page.findChild<QLineEdit *>("Axis.Count");
    QSignalSpy changed(&page, &CParaItemWidget::SignalItemValueChanged);
    QSignalSpy finished(&page, &CParaItemWidget::SignalItemEditFinished);

    // "1" and "15" are below 100 and stay unreported, so "150" is the single report.
    RetypeAndFinish(edit, "150");
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(TextsOf(changed), QStringList({"150"}));
    EXPECT_EQ(TextsOf(finished), QStringList({"150"}));
    EXPECT_EQ(edit->text(), "150");

    RetypeAndFinish(edit, "5");
    EXPECT_EQ(boxes.Texts(), QStringList({"Input value is not between (100 - 1000)"}));
    // The field goes back to 200 and not to the accepted "150": no owner stores the reports in
    // this case, so the live value is still 200.
    EXPECT_EQ(edit->text(), "200");
    // The owner's pending value follows the field back to the stored one.
    EXPECT_EQ(TextsOf(changed), QStringList({"150", "200"}));
    // A refused text sends no edit-finished signal, so an owner that saves on that signal is not
    // called for it.
    EXPECT_EQ(TextsOf(finished), QStringList({"150"}));
    EXPECT_EQ(LiveValue<int>(own.entries[0]), 200);
}

// An owner that stores every report at once (the manual panel, the setting
// dialogs) stored "150" on the way to "1500": the refused text gives the
// field and the store the value of before the edit, for ints and doubles.
TEST_F(ParaPage, ARefusedTextGivesBackTheValueStoredWhenTheEditBegan)
{
    RecordedBoxes boxes;
    OwnTable own;
    own.Add("Axis.Count", ParaTypeInt, 100, 1000);
    own.Add("Axis.Speed", ParaTypeDouble, 100, 1000);
    LiveValue<int>(own.entries[0]) = 500;
    LiveValue<double>(own.entries[1]) = 500.5;
    CParaItemWidget page("Page");
    page.BuildParaItems(own.Table(), 0, 1);
    page.UpdateItems(0);
    page.show();
    // Plays the owner that stores at once. Typing "1500" passes through "150", which is in range
    // and overwrites the live 500, so the page cannot take the old value from the live block when
    // it refuses the text.
    QObject::connect(&page, &CParaItemWidget::SignalItemValueChanged,
                     [](const CParaDataInfo *p_item, const QString &p_text) { StoreParaValue(p_item, p_text); });
    auto *count = page.findChild<QLineEdit *>("Axis.Count");
    auto *speed = page.findChild<QLineEdit *>("Axis.Speed");

    // Return and Tab both end an edit, but Tab does it by moving the focus away. Both must restore
    // the value.
    for (const Qt::Key finish : {Qt::Key_Return, Qt::Key_Tab}) {
        RetypeAndFinish(count, "1500", finish);
        EXPECT_EQ(count->text(), "500");
        EXPECT_EQ(LiveValue<int>(own.entries[0]), 500);
        RetypeAndFinish(speed, "1500", finish);
        EXPECT_EQ(speed->text(), "500.5");
        EXPECT_EQ(LiveValue<double>(own.entries[1]), 500.5);
    }
    // Two keys times two fields: a refused edit warns once, even where Return is followed by the
    // loss of focus.
    EXPECT_EQ(boxes.Texts().size(), 4);
    // A text in range is kept, and the next refused one goes back to it.
    RetypeAndFinish(count, "700");
    // "7000" passes through "700", the value just accepted, and is refused at the last keystroke.
    // The value to go back to is now 700 and no longer 500, so it is taken anew for each edit.
    RetypeAndFinish(count, "7000");
    EXPECT_EQ(count->text(), "700");
    EXPECT_EQ(LiveValue<int>(own.entries[0]), 700);
}

TEST_F(ParaPage, ADoubleOutOfRangeWarnsInItsDisplayUnit)
{
    RecordedBoxes boxes;
    UnitChoice choice("Unit.Speed Unit", 1);
    OwnTable own;
    // The range is kept in mm/s but shown in the chosen unit: 10 x 0.06 = 0.6 and 1000 x 0.06 = 60
    // m/min.
    own.Add("Axis.Speed", ParaTypeDouble, 10, 1000, UnitMmPerS);
    LiveValue<double>(own.entries[0]) = 100;
    CParaItemWidget page("Page");
    page.BuildParaItems(own.Table(), 0, 0);
    page.UpdateItems(0);
    auto *edit = page.findChild<QLineEdit *>("Axis.Speed");
    QSignalSpy changed(&page, &CParaItemWidget::SignalItemValueChanged);
    // "9" is 9 / 0.06 = 150 mm/s and in range, while "90" is 1500 mm/s and refused.
    RetypeAndFinish(edit, "90");
    EXPECT_EQ(boxes.Texts(), QStringList({"Input value is not between (0.6 - 60.0)"}));
    EXPECT_EQ(edit->text(), "6");
    // "9" m/min was in range and reported in mm/s; the field went back to 100.
    EXPECT_EQ(TextsOf(changed), QStringList({"150", "100"}));
    // An empty field is put back without a warning, so the count of boxes stays at 1.
    RetypeAndFinish(edit, "");
    EXPECT_EQ(edit->text(), "6");
    EXPECT_EQ(boxes.Texts().size(), 1);
}

TEST_F(ParaPage, RefreshesReportNothingAndLayerOffsetsReadThatLayersBlock)
{
    const CParaDataInfo *layer0 = GetLayerParaTableOf(0);
    const CParaDataInfo *layer3 = GetLayerParaTableOf(3);
    // The distance in bytes between the two layers' blocks. The page is built on layer 0's
    // pointers, and UpdateItems adds this offset to read the same members of layer 3, which
    // requires all layers to have the same layout.
    const int offset = int(reinterpret_cast<char *>(GetLayerPara(3)) -
                           reinterpret_cast<char *>(GetLayerPara(0)));
    CParaItemWidget page("LayerParaItems");
    page.BuildParaItems(layer0, 0, LayerParaCount - 1, 1, 4);
    // Guards against a page with too few rows, on which the comparisons below would pass without
    // checking much.
    ASSERT_GT(page.ItemCount(), 20);
    QSignalSpy changed(&page, &CParaItemWidget::SignalItemValueChanged);

    // Every edited value of layer 3 differs from layer 0's.
    int differing = 0;
    for (int i = 0; i < LayerParaCount; ++i) {
        const CParaDataInfo &entry = layer3[i];
        // Some entries have no live value behind them and must not be written through.
        if (!entry.valuePtr)
            continue;
        if (entry.typeCode == ParaTypeInt || entry.typeCode == ParaTypeDouble ||
            entry.typeCode == ParaTypeFineDouble) {
            // An entry whose maximum is not above its minimum has no usable range, so minimum + 7
            // is taken; otherwise the maximum is.
            StoreParaValue(&entry, QString::number(entry.maxValue > entry.minValue
                                                        ? entry.maxValue
                                                        : entry.minValue + 7));
            ++differing;
        } else if (entry.typeCode == ParaTypeBool) {
            LiveValue<bool>(entry) = !LiveValue<bool>(layer0[i]);
        } else if ((entry.typeCode == ParaTypeOption || entry.typeCode == ParaTypeRadio) &&
                   entry.optionCount > 1) {
            // Steps to the next option and wraps round: with three options, 2 becomes (2 + 1) % 3
            // = 0. A single option has no other value to step to, hence the test for more than
            // one.
            LiveValue<int>(entry) = (LiveValue<int>(layer0[i]) + 1) % entry.optionCount;
        }
    }
    ASSERT_GT(differing, 5);
    // Layer 0 is loaded first, so that the second refresh really changes the editors and would be
    // reported if the page did not keep quiet while it loads values.
    page.UpdateItems(0);
    page.UpdateItems(offset);
    EXPECT_EQ(changed.count(), 0);
    for (int i = 0; i < LayerParaCount; ++i) {
        const CParaDataInfo &entry = layer0[i];
        // Editors are named by the translated key, so the same translation is needed to find them.
        const QString name = QCoreApplication::translate("QObject", entry.keyText.toUtf8().constData());
        if (entry.typeCode == ParaTypeInt) {
            auto *edit = page.findChild<QLineEdit *>(name);
            // findChild returns the first match. Where several items share a name it could be
            // another entry's editor, so just the unique names are compared.
            if (edit && page.findChildren<QLineEdit *>(name).size() == 1) {
                EXPECT_EQ(edit->text(), QString::number(LiveValue<int>(layer3[i]))) << i;
            }
        } else if (entry.typeCode == ParaTypeBool) {
            auto *box = page.findChild<QCheckBox *>(name);
            if (box && page.findChildren<QCheckBox *>(name).size() == 1) {
                EXPECT_EQ(box->isChecked(), LiveValue<bool>(layer3[i])) << i;
            }
        }
    }
}

TEST_F(ParaPage, ChoicesAndCheckBoxesReportTheirIndexAndState)
{
    OwnTable own;
    WithOptions(own.Add("Kind.Colour", ParaTypeOption));
    // Until the first refresh the box shows the entry's default text, read as an index.
    own.entries.back().defaultText = "1";
    WithOptions(own.Add("Kind.Light", ParaTypeRadio));
    own.Add("Kind.On", ParaTypeBool);
    CParaItemWidget page("Page");
    page.BuildParaItems(own.Table(), 0, own.Last());
    auto *combo = page.findChild<CCustomComboBox *>("Kind.Colour");
    EXPECT_EQ(combo->currentIndex(), 1);
    QSignalSpy changed(&page, &CParaItemWidget::SignalItemValueChanged);
    combo->setCurrentIndex(2);
    EXPECT_EQ(changed.count(), 0) << "built but not refreshed: not ready";

    page.UpdateItems(0);
    page.show();
    // The refresh has moved the box from 2 to the live value, so this is a change again. Setting
    // the index it already has would report nothing.
    combo->setCurrentIndex(2);
    QTest::mouseClick(page.findChild<CRadioGroup *>("Kind.Light")->ButtonGroup()->button(2),
                      Qt::LeftButton);
    auto *box = page.findChild<QCheckBox *>("Kind.On");
    // The click goes near the left edge, onto the tick box. The default is the widget's centre,
    // where a wide check box may have nothing to click.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    // In order: the combo box, the radio button, then the check box on and off. A check box
    // reports its Qt check state, so on is "2" and not "1".
    EXPECT_EQ(TextsOf(changed), QStringList({"2", "2", "2", "0"}));

    // Storing has to read the page's "2" as true, although the value is a bool.
    StoreParaValue(&own.entries[2], "2");
    EXPECT_TRUE(LiveValue<bool>(own.entries[2]));
    StoreParaValue(&own.entries[2], "0");
    EXPECT_FALSE(LiveValue<bool>(own.entries[2]));
}

// Two items with one key on a page are two parameters.
TEST_F(ParaPage, ItemsOfTheSameKeyReportTheirOwnParameter)
{
    OwnTable own;
    own.Add("Delay.Dwell Time", ParaTypeInt, 0, 1000);
    own.Add("Delay.Dwell Time", ParaTypeInt, 0, 1000);
    CParaItemWidget page("Page");
    page.BuildParaItems(own.Table(), 0, 1);
    page.UpdateItems(0);
    QSignalSpy changed(&page, &CParaItemWidget::SignalItemValueChanged);
    // Both editors have the same object name, so findChild would give the first one and hide the
    // second.
    const QList<QLineEdit *> edits = page.findChildren<QLineEdit *>("Delay.Dwell Time");
    ASSERT_EQ(edits.size(), 2);
    RetypeAndFinish(edits[1], "42");
    EXPECT_EQ(TextsOf(changed), QStringList({"4", "42"}));
    // The name cannot tell the two items apart. The entry's address can, so an owner must go by
    // the pointer.
    for (const QList<QVariant> &report : changed)
        EXPECT_EQ(report[0].value<const CParaDataInfo *>(), &own.entries[1]);
}

TEST_F(ParaPage, AppendedRowsContinueBelowAndReportOnce)
{
    OwnTable own;
    own.Add("First.A", ParaTypeInt, 0, 100);
    own.Add("Second.B", ParaTypeInt, 0, 100);
    own.Add("Second.C", ParaTypeInt, 0, 100, UnitNone, 2);
    CParaItemWidget page("Page");
    page.BuildParaItems(own.Table(), 0, 0);
    // Taken before the append: grid rows count from 0, so the first free row has this number.
    const int rowsBefore = FirstGrid(page)->rowCount();
    page.AppendParaItems(own.Table(), 1, 2, 2, 4);
    EXPECT_EQ(page.ItemCount(), 2);
    auto *appended = page.findChild<QLineEdit *>("Second.B");
    ASSERT_NE(appended, nullptr);
    EXPECT_GE(std::get<0>(CellOf(page, appended)), rowsBefore);
    EXPECT_EQ(TitlesOf(page), QStringList({"First", "Second"}));
    page.UpdateItems(0);
    QSignalSpy changed(&page, &CParaItemWidget::SignalItemValueChanged);
    RetypeAndFinish(appended, "7");
    // This row is older than the append. If appending connected the existing editors a second
    // time, "8" would be reported twice.
    RetypeAndFinish(page.findChild<QLineEdit *>("First.A"), "8");
    EXPECT_EQ(TextsOf(changed), QStringList({"7", "8"}));
}

// A drawing path is chosen by the owner (the DXF preview dialog belongs to
// the main window); the page asks for it and reports what it is given.
TEST_F(ParaPage, AFilePathButtonAsksItsOwnerAndReportsTheChoice)
{
    OwnTable own;
    own.Add("Drawing.File", ParaTypeFilePath);
    // The stored path has a blank at both ends, and the request below must carry it without them.
    LiveValue<QString>(own.entries[0]) = " /drawings/old.dxf ";
    CParaItemWidget page("Page");
    page.BuildParaItems(own.Table(), 0, 0);
    page.UpdateItems(0);
    page.show();
    QSignalSpy requested(&page, &CParaItemWidget::SignalFilePathRequested);
    QSignalSpy changed(&page, &CParaItemWidget::SignalItemValueChanged);
    auto *button = page.findChild<QPushButton *>("Drawing.File");
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested[0][2].toString(), "/drawings/old.dxf");
    // The owner hands back the button it was asked for, which tells the page whose value the path
    // is. The call both shows the path and reports it, so the owner need not store it separately.
    page.SetChosenFilePath(button, "/drawings/new.dxf");
    EXPECT_EQ(button->text(), "/drawings/new.dxf");
    EXPECT_EQ(TextsOf(changed), QStringList({"/drawings/new.dxf"}));
}

// The file button is as wide as an operator's path, so that its page and
// the dialog fitted to the page show it whole; a path wider than half the
// screen leaves the button at that width, and reads whole in its tool tip.
TEST_F(ParaPage, AFilePathButtonIsAsWideAsItsPathUpToHalfTheScreen)
{
    OwnTable own;
    own.Add("Drawing.File", ParaTypeFilePath);
    CParaItemWidget page("Page");
    page.BuildParaItems(own.Table(), 0, 0);
    page.UpdateItems(0);
    page.show();
    auto *button = page.findChild<QPushButton *>("Drawing.File");
    ASSERT_TRUE(button);
    const QString operatorsPath = "/home/operator/parts/wrap_mixed.dxf";
    page.SetChosenFilePath(button, operatorsPath);
    EXPECT_GE(button->minimumSizeHint().width(), button->fontMetrics().horizontalAdvance(operatorsPath));

    // The repeats grow with the screen, so the path is too long on any usual one. At 1920 pixels
    // there are 38 repeats of 18 characters, 684 in all, against a limit of 960 pixels. The ASSERT
    // below checks this with the real font.
    const QString deepPath =
        "/home/operator/" + QString("one folder deeper/").repeated(DesktopWidth() / 50) + "wrap_mixed.dxf";
    ASSERT_GT(button->fontMetrics().horizontalAdvance(deepPath), DesktopWidth() / 2);
    page.SetChosenFilePath(button, deepPath);
    // Layouts use both hints, so a limit on one alone could still let the path widen the dialog.
    EXPECT_LE(button->minimumSizeHint().width(), DesktopWidth() / 2);
    EXPECT_LE(button->sizeHint().width(), DesktopWidth() / 2);
    EXPECT_EQ(button->text(), deepPath);
    // Sent directly, so that the case need not hover over the button and wait for the tool tip's
    // delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(button, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), deepPath.toStdString());
}

// Values reach the live block and the group's file, read back by Python.
TEST_F(ParaPage, StoreAndSaveWritesTheGroupsFile)
{
    const CParaDataInfo *hard = nullptr;
    for (const CParaDataInfo &entry : HardParaTable) {
        // Takes the first entry of the wanted type that has a live value, so the case does not
        // depend on a certain key being in the table.
        if (entry.typeCode == ParaTypeFineDouble && entry.valuePtr && !hard)
            hard = &entry;
    }
    const CParaDataInfo *layer = &GetLayerParaTableOf(0)[0];
    const CParaDataInfo *manual = nullptr;
    for (const CParaDataInfo &entry : ManualParaTable) {
        if (entry.typeCode == ParaTypeText && entry.valuePtr && !manual)
            manual = &entry;
    }
    ASSERT_NE(manual, nullptr);
    ASSERT_NE(hard, nullptr);

    StoreParaValueAndSave(hard, "0.125");
    EXPECT_EQ(LiveValue<double>(*hard), 0.125);
    // The file holds the value under the entry's guid, not under its key text.
    EXPECT_EQ(IniValueByPython(UserHardFile("ParaHard.ini"), hard->guid), "0.125");

    // Commas, quotes and semicolons can have a meaning of their own in an INI file, so this text
    // shows that they are written in a form another reader gets back unchanged.
    StoreParaValueAndSave(manual, "a, \"b\"; c");
    EXPECT_EQ(IniValueByPython(UserHardFile("ParaManual.ini"), manual->guid), "a, \"b\"; c");

    // A layer value is saved with the Manual file: the layer files are the
    // layer dialog's to save.
    QFile::remove(UserHardFile("ParaManual.ini"));
    // The manual file was removed just before, so its presence afterwards proves that this call
    // wrote it and not the one for the text above.
    StoreParaValueAndSave(layer, layer->typeCode == ParaTypeBool ? "1" : "3");
    EXPECT_TRUE(QFile::exists(UserHardFile("ParaManual.ini")));
    EXPECT_FALSE(QFile::exists(UserLayerFile(0)));
}

TEST_F(ParaPage, StoreConvertsByType)
{
    OwnTable own;
    own.Add("A.Int", ParaTypeInt);
    own.Add("A.Double", ParaTypeDouble);
    own.Add("A.Text", ParaTypeText);
    own.Add("A.Table", ParaTypeTable);
    LiveValue<QString>(own.entries[3]) = "kept";
    // A text that is no number is stored as 0 and raises no error, so range and form have to be
    // checked before storing.
    StoreParaValue(&own.entries[0], "x");
    StoreParaValue(&own.entries[1], "2.5");
    StoreParaValue(&own.entries[2], "t");
    // Table entries are not written by this function: the old text stays, whatever is passed.
    StoreParaValue(&own.entries[3], "1|-|2");
    EXPECT_EQ(LiveValue<int>(own.entries[0]), 0);
    EXPECT_EQ(LiveValue<double>(own.entries[1]), 2.5);
    EXPECT_EQ(LiveValue<QString>(own.entries[2]), "t");
    EXPECT_EQ(LiveValue<QString>(own.entries[3]), "kept");
}

// Closing a window while one of its fields has the focus finishes that edit
// as the page goes: nothing is reported from a page being destroyed.
TEST_F(ParaPage, APageClosedWhileAFieldHasTheFocusReportsNothing)
{
    OwnTable own;
    own.Add("Axis.Count", ParaTypeInt, 0, 1000);
    auto page = std::make_unique<CParaItemWidget>("Page");
    page->BuildParaItems(own.Table(), 0, 0);
    page->UpdateItems(0);
    page->show();
    // Without an active window the field cannot get the keyboard focus, and there would be no open
    // edit to finish.
    QApplication::setActiveWindow(page.get());
    auto *edit = page->findChild<QLineEdit *>("Axis.Count");
    edit->setFocus();
    QTest::keyClicks(edit, "5");
    // Must hold for the case to prove anything: a field without the focus has no edit that ends
    // when the page goes.
    ASSERT_TRUE(edit->hasFocus());
    QSignalSpy finished(page.get(), &CParaItemWidget::SignalItemEditFinished);
    // Deletes the page while the spy is still attached. The field loses its focus during this, and
    // the spy can still be read afterwards, as it keeps its own list.
    page.reset();
    EXPECT_EQ(finished.count(), 0);
}
