#include "ui/CCheckBoxFrame.h"
#include "ui/CCustomComboBox.h"
#include "ui/CParaItemWidget.h"

#include "ParaTestSupport.h"
#include "UiTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

const QString Sizes[] = {"Small", "Middle", "Large"};
const QString Ports[] = {"None", "Port 1", "Port 2"};

// A table item and its columns: a name column (type 9, three options, fixed
// when asked), a port column (type 9), a count (type 1) and a switch (type 11).
// The column GUIDs are entered into the index for the case's scope.
class OwnTableItem
{
public:
    explicit OwnTableItem(bool p_fixedFirstColumn, int p_rows = 5)
    {
        m_entries.resize(5);
        const QStringList guids = {Guid(1), Guid(2), Guid(3), Guid(4)};
        CParaDataInfo &item = m_entries[0];
        item.groupText = "Hard";
        item.guid = Guid(0);
        item.keyText = "Own List." + guids.join('/');
        item.typeCode = ParaTypeTable;
        item.valuePtr = &m_text;
        item.maxValue = p_rows;
        item.flags = p_fixedFirstColumn ? ParaFlagFixedFirstColumn | ParaFlagRestart : 0;
        Column(1, "Name", ParaTypeOption, Sizes, 200);
        Column(2, "Port", ParaTypeOption, Ports, 130);
        Column(3, "Count", ParaTypeInt, nullptr, 100).defaultText = "5";
        Column(4, "Switch", ParaTypeBool, nullptr, 130);
        m_entries[2].defaultText = "";
        m_entries[4].defaultText = "1";
        for (int i = 1; i <= 4; ++i)
            ParaIndexMap.insert(m_entries[i].guid, i);
    }
    ~OwnTableItem()
    {
        for (int i = 1; i <= 4; ++i)
            ParaIndexMap.remove(m_entries[i].guid);
    }

    const CParaDataInfo *Table() const { return m_entries.data(); }
    QString &Text() { return m_text; }

private:
    static QString Guid(int p_index)
    {
        return QString("{7AB1E000-0000-0000-0000-%1}").arg(p_index, 12, 10, QChar('0'));
    }
    CParaDataInfo &Column(int p_index, const char *p_key, int p_type, const QString *p_options,
                          int p_width)
    {
        CParaDataInfo &column = m_entries[p_index];
        column.guid = Guid(p_index);
        column.keyText = p_key;
        column.typeCode = p_type;
        column.optionList = p_options;
        column.optionCount = p_options ? 3 : 0;
        column.optionListSize = column.optionCount;
        column.minValue = 0;
        column.maxValue = 1000;
        column.flags = p_width;
        return column;
    }

    std::vector<CParaDataInfo> m_entries;
    QString m_text;
};

struct BuiltTable
{
    CParaItemWidget page{"HardParaItems"};
    QTableWidget *table = nullptr;
    QSignalSpy *changed = nullptr;

    BuiltTable(const CParaDataInfo *p_table, int p_index)
    {
        page.BuildParaItems(p_table, p_index, p_index);
        table = page.findChild<QTableWidget *>("ParaTable");
        page.UpdateItems(0);
        page.show();
        changed = new QSignalSpy(&page, &CParaItemWidget::SignalItemValueChanged);
    }
    ~BuiltTable() { delete changed; }
    QLineEdit *Edit(int p_row, int p_column) const
    {
        return qobject_cast<QLineEdit *>(table->cellWidget(p_row, p_column));
    }
    QString LastReport() const
    {
        return changed->isEmpty() ? QString() : changed->last().at(1).toString();
    }
};

using TableEditor = ParaStoreFixture;

} // namespace

// The custom outputs: 20 rows of description, port, logic and self lock.
TEST_F(TableEditor, TheCustomOutputTableReportsEveryRowAndCell)
{
    int index = -1;
    for (int i = 0; i < HardParaCount; ++i) {
        if (HardParaTable[i].keyText.startsWith("Custom DO."))
            index = i;
    }
    ASSERT_GE(index, 0);
    BuiltTable built(HardParaTable, index);
    ASSERT_NE(built.table, nullptr);
    ASSERT_EQ(built.table->rowCount(), 20);
    ASSERT_EQ(built.table->columnCount(), 4);
    EXPECT_EQ(built.table->horizontalHeaderItem(2)->text(), "DO Logic");
    EXPECT_EQ(built.table->columnWidth(0), 200);
    // The description column of a fixed table without options is free text.
    QLineEdit *description = built.Edit(3, 0);
    ASSERT_NE(description, nullptr);
    EXPECT_FALSE(description->isReadOnly());
    RetypeAndFinish(description, "Blower");

    ASSERT_EQ(built.changed->count(), 1);
    const QString text = built.LastReport();
    EXPECT_EQ(text.count("#-#"), 19);
    const QStringList rows = text.split("#-#");
    ASSERT_EQ(rows.size(), 20);
    for (const QString &row : rows)
        EXPECT_EQ(row.count("|-|"), 3) << row.toStdString();
    EXPECT_TRUE(rows[3].startsWith("Blower|-|")) << rows[3].toStdString();
    EXPECT_EQ(built.changed->last().at(0).value<const CParaDataInfo *>(), &HardParaTable[index]);
}

TEST_F(TableEditor, AFixedFirstColumnShowsItsOptionsReadOnly)
{
    OwnTableItem own(true);
    BuiltTable built(own.Table(), 0);
    for (int row = 0; row < 3; ++row) {
        ASSERT_NE(built.Edit(row, 0), nullptr);
        EXPECT_TRUE(built.Edit(row, 0)->isReadOnly());
        EXPECT_EQ(built.Edit(row, 0)->text(), Sizes[row]);
    }
    EXPECT_FALSE(built.Edit(3, 0)->isReadOnly());
    EXPECT_EQ(built.Edit(3, 1), nullptr) << "an option column of combo boxes";
    EXPECT_NE(qobject_cast<CCustomComboBox *>(built.table->cellWidget(3, 1)), nullptr);

    // A combo box without a default contributes -1; counts start at their
    // default and switches checked by theirs.
    RetypeAndFinish(built.Edit(4, 2), "12");
    const QStringList rows = built.LastReport().split("#-#");
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], "Small|-|-1|-|5|-|1");
    EXPECT_EQ(rows[4], "|-|-1|-|12|-|1");
}

// What a table shows after a fill is what it reports; fill rules per cell kind.
TEST_F(TableEditor, FillThenCollectGivesTheTextBack)
{
    OwnTableItem own(true, 4);
    own.Text() = "Small|-|2|-|7|-|0#-#Middle|-|1|-|8|-|1#-#Large|-|0|-|9|-|0#-#Extra|-|2|-|10|-|1";
    BuiltTable built(own.Table(), 0);
    auto *combo = qobject_cast<CCustomComboBox *>(built.table->cellWidget(1, 1));
    combo->setCurrentIndex(2);
    ASSERT_EQ(built.changed->count(), 1);
    EXPECT_EQ(built.LastReport(),
              "Small|-|2|-|7|-|0#-#Middle|-|2|-|8|-|1#-#Large|-|0|-|9|-|0#-#Extra|-|2|-|10|-|1");

    // Empty cells keep what they show; a row without cells is not filled;
    // a check-box cell is checked by "1" only.
    own.Text() = "|-||-||-|x#-#Norow#-#|-|1|-| |-|1";
    built.page.UpdateItems(0);
    auto switchOf = [&](int p_row) {
        return qobject_cast<CCheckBoxFrame *>(built.table->cellWidget(p_row, 3))
            ->CheckBox()
            ->isChecked();
    };
    EXPECT_FALSE(switchOf(0));
    EXPECT_EQ(built.Edit(1, 0)->text(), "Middle");
    EXPECT_EQ(qobject_cast<CCustomComboBox *>(built.table->cellWidget(2, 1))->currentIndex(), 1);
    EXPECT_EQ(built.Edit(2, 2)->text(), "9");
    EXPECT_TRUE(switchOf(2));
    EXPECT_EQ(built.changed->count(), 1) << "a refresh reports nothing";
}

// A separator typed into a cell would shift every later cell of the stored
// table: the cell refuses it.
TEST_F(TableEditor, ACellRefusesTheTablesSeparators)
{
    OwnTableItem own(true, 4);
    BuiltTable built(own.Table(), 0);
    QLineEdit *free = built.Edit(3, 0);
    RetypeAndFinish(free, "a#-#b|-|c");
    EXPECT_EQ(free->text(), "a#-b|-c");
    const QStringList rows = built.LastReport().split("#-#");
    ASSERT_EQ(rows.size(), 4);
    for (const QString &row : rows)
        EXPECT_EQ(row.split("|-|").size(), 4) << row.toStdString();
}
