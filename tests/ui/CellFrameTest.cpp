// The PLC step editors, one per parameter type, built from catalogue records.
#include "ui/CCustomComboBox.h"
#include "ui/CellFrame.h"
#include "ui/CheckBoxFrame.h"
#include "ui/ComboBoxFrame.h"
#include "ui/CustomDoubleSpinBox.h"
#include "ui/DoubleSpinBoxFrame.h"
#include "ui/IoFunctionNames.h"
#include "ui/LineEditFrame.h"
#include "ui/SpinBoxFrame.h"
#include "view/CustomSpinBox.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"

#include "ParaTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Makes a catalogue record in memory, so that a case can pick its own type, default and range. The
// type code decides which editor is built: the cases below use 1 for whole numbers, 3 for
// decimals, 6 for text, 9 for a combo box and 11 for a check box.
CParaDataInfo Record(int p_type, const QString &p_key, const QString &p_default, double p_min, double p_max)
{
    CParaDataInfo record;
    record.groupText = "Manual";
    record.keyText = p_key;
    record.typeCode = p_type;
    record.defaultText = p_default;
    record.minValue = p_min;
    record.maxValue = p_max;
    record.unitCode = UnitMm;
    return record;
}

// Returns a pointer into ManualParaTable itself, which is why the loop takes its entries by
// reference; an unknown GUID gives null, so callers check before use.
const CParaDataInfo *ManualEntry(const QString &p_guid)
{
    for (const CParaDataInfo &entry : ManualParaTable) {
        if (entry.guid == p_guid)
            return &entry;
    }
    return nullptr;
}

QStringList ItemsOf(const QComboBox &p_box)
{
    QStringList items;
    for (int i = 0; i < p_box.count(); ++i)
        items.append(p_box.itemText(i));
    return items;
}

// One row of the value test: the record to build, the text expected at the start, and the text
// written with the text expected back.
struct ValueCase
{
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char *name;
    int type;
    QString defaultText;
    double min, max;
    QString initial;           // the value text right after construction
    QString written, readBack; // SetValueText, then ValueText
};

class CellEditorValues : public ::testing::TestWithParam<ValueCase>
{
};

} // namespace

// Builds the editor for the case's type and reads its value before and after one write, so
// clamping, rounding and text that is no number are all seen through the same two calls.
TEST_P(CellEditorValues, ReadBackTheValueTheirWidgetKeeps)
{
    const ValueCase &c = GetParam();
    const CParaDataInfo record = Record(c.type, "Length", c.defaultText, c.min, c.max);
    // The record is declared before the editor, so it is still there when the editor is destroyed.
    std::unique_ptr<CellFrame> editor(MakeCellFrame(&record));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(IsCellFrame(editor.get()));
    EXPECT_EQ(editor->ValueText(), c.initial);
    QSignalSpy changed(editor.get(), &CellFrame::ValueChanged);
    editor->SetValueText(c.written);
    EXPECT_EQ(editor->ValueText(), c.readBack);
    // A signal is expected exactly when the kept value differs from the first one: "true" leaves a
    // check box at "0" and must stay silent, while "250" is clamped to "100" and must report.
    EXPECT_EQ(changed.isEmpty(), c.readBack == c.initial);
}

// A fractional lower limit is cut towards zero for whole numbers: -3.7 becomes -3, so "-9" reads
// back as "-3". The cases with text that is no number use ranges around 0, so the resulting 0 is
// not moved by clamping. Decimals come back without trailing zeros, "7" and not "7.00".
INSTANTIATE_TEST_SUITE_P(
    Types, CellEditorValues,
    ::testing::Values(ValueCase{"SpinBoxInRange", 1, "5", 0, 100, "5", "42", "42"},
                      ValueCase{"SpinBoxClampsAbove", 1, "5", 0, 100, "5", "250", "100"},
                      ValueCase{"SpinBoxClampsBelow", 1, "5", -3.7, 100, "5", "-9", "-3"},
                      ValueCase{"SpinBoxNoNumberGivesZero", 1, "5", -10, 10, "5", "abc", "0"},
                      ValueCase{"DoubleKeepsTwoDecimals", 3, "1.5", 0, 1000, "1.5", "12.346", "12.35"},
                      ValueCase{"DoubleDefaultRoundedToTwoDecimals", 3, "0.126", 0, 10, "0.13", "7", "7"},
                      ValueCase{"DoubleClamps", 3, "1", 0.5, 99.5, "1", "500", "99.5"},
                      ValueCase{"DoubleNoNumberGivesZero", 3, "1", -5, 5, "1", "x1", "0"},
                      ValueCase{"LineEditKeepsText", 6, "abc", 0, 0, "abc", " a b ", " a b "},
                      ValueCase{"CheckBoxStartsUncheckedWhateverItsDefault", 11, "1", 0, 1, "0", "1", "1"},
                      ValueCase{"CheckBoxOnlyOneChecks", 11, "1", 0, 1, "0", "true", "0"}),
    [](const ::testing::TestParamInfo<ValueCase> &p_info) { return std::string(p_info.param.name); });

// Null is a regular answer of MakeCellFrame, for these type codes as for a null record, so its
// callers must be ready for it.
TEST(CellEditors, TypesWithoutEditorGiveNone)
{
    for (const int type : {0, 4, 5, 7, 8, 21, 23, 25}) {
        const CParaDataInfo record = Record(type, "Length", "1", 0, 10);
        EXPECT_EQ(MakeCellFrame(&record), nullptr) << type;
    }
    EXPECT_EQ(MakeCellFrame(nullptr), nullptr);
}

TEST(CellEditors, SpinBoxesShowTheUnitWithoutArrowsAndIgnoreTheWheel)
{
    const CParaDataInfo whole = Record(1, "Count", "5", 0, 100);
    SpinBoxFrame spin(&whole);
    EXPECT_EQ(spin.SpinBox()->objectName(), "ParaSpinBox");
    EXPECT_EQ(spin.SpinBox()->suffix(), " mm");
    EXPECT_EQ(spin.SpinBox()->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_EQ(spin.findChild<QLabel *>()->text(), "Count");

    const CParaDataInfo real = Record(3, "Length", "2.5", 0, 100);
    DoubleSpinBoxFrame spinDouble(&real);
    EXPECT_EQ(spinDouble.SpinBox()->objectName(), "ParaDoubleSpinBox");
    EXPECT_EQ(spinDouble.SpinBox()->decimals(), 2);
    spinDouble.show();
    // An angle delta of 120 is one notch of a common mouse wheel, turned away from the user.
    QWheelEvent wheel(QPointF(5, 5), spinDouble.SpinBox()->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spinDouble.SpinBox(), &wheel);
    EXPECT_EQ(spinDouble.ValueText(), "2.5");
}

TEST(CellEditors, PortComboShowsTheLivePortNames)
{
    ResetAllToDefaults();
    // The port is set before the names are built, and the names before the combo box, since each
    // step reads what the previous one left.
    GetHardPara()->m_laserOutput.port = 3;
    BuildIoFunctionNames();
    const CParaDataInfo *doPort = ManualEntry("{5D7D8EED-47C9-4B4E-9E57-70A191D1A0DA}");
    ASSERT_NE(doPort, nullptr);
    ComboBoxFrame combo(doPort);
    ASSERT_EQ(combo.ComboBox()->count(), 16);
    // Ports count from 1 and items from 0, so port 3 is item 2; ports without a function show
    // their number alone.
    EXPECT_EQ(combo.ComboBox()->itemText(2), "3 Laser");
    EXPECT_EQ(combo.ComboBox()->itemText(15), "16");
    EXPECT_EQ(combo.ComboBox()->objectName(), "DO Port");
    EXPECT_EQ(combo.findChild<QLabel *>()->text(), "DO Port");
    combo.SetValueText("2");
    EXPECT_EQ(combo.ValueText(), "2");
    // Text that is no number selects the first option.
    combo.SetValueText("port");
    EXPECT_EQ(combo.ValueText(), "0");

    // The live parameters and the port names are shared by the whole process, so both are put back
    // for the tests that follow.
    ResetAllToDefaults();
    BuildIoFunctionNames();
}

TEST(CellEditors, ComboWhoseKeyTranslatesToEmptyHasNoLabel)
{
    // The record refers to this array, which therefore has to live as long as the record and the
    // editors made from it.
    const QString options[3] = {"One", "Two", "Three"};
    CParaDataInfo record = Record(9, QString(), "1", 0, 2);
    record.optionList = options;
    record.optionCount = 3;
    record.optionListSize = 3;
    ComboBoxFrame combo(&record);
    EXPECT_EQ(combo.findChild<QLabel *>(), nullptr);
    EXPECT_EQ(ItemsOf(*combo.ComboBox()), (QStringList{"One", "Two", "Three"}));
    EXPECT_EQ(combo.ValueText(), "1");

    record.keyText = "Gas Type";
    ComboBoxFrame labelled(&record);
    ASSERT_NE(labelled.findChild<QLabel *>(), nullptr);
    EXPECT_EQ(labelled.findChild<QLabel *>()->text(), "Gas Type");
}

// The key goes into the object name and not into the box's text; the default "1" does not check
// the box.
TEST(CellEditors, CheckBoxHasNoTextAndIsNamedByTheKey)
{
    const CParaDataInfo record = Record(11, "Enable", "1", 0, 1);
    CheckBoxFrame check(&record);
    EXPECT_TRUE(check.CheckBox()->text().isEmpty());
    EXPECT_EQ(check.CheckBox()->objectName(), "Enable");
    EXPECT_FALSE(check.CheckBox()->isChecked());
}
