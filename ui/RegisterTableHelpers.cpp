/*
 * Builds the register tables, fills and refreshes their rows, and turns raw register values into
 * text. A table is made first, then its rows are set, then its width is fitted to them; later
 * refreshes only reach value items that SetRegisterRow has put in place. ExtensionRegisterAddress
 * is plain arithmetic and touches no table.
 */
#include "RegisterTableHelpers.h"

#include "PageLabels.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>


namespace {

constexpr int NameColumn = 1;
constexpr int ValueColumn = 2;

QTableWidgetItem *makeItem(const QString &p_text, Qt::Alignment p_alignment)
{
    auto *item = new QTableWidgetItem(p_text);
    item->setTextAlignment(int(p_alignment));
    return item;
}

} // namespace

QTableWidget *MakeRegisterTable(const QStringList &p_headers, const QList<int> &p_widths, int p_rows,
                                QWidget *p_parent)
{
    auto *table = new QTableWidget(p_rows, p_headers.size(), p_parent);
    table->setObjectName("RegTable");
    table->setHorizontalHeaderLabels(p_headers);
    for (int column = 0; column < p_widths.size(); ++column)
        table->setColumnWidth(column, p_widths[column]);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

void SetRegisterRow(QTableWidget &p_table, int p_row, int p_address, const QString &p_name)
{
    // The table owns its items and deletes the one a new item replaces, so a row may be filled
    // again.
    p_table.setItem(p_row, 0, makeItem(QString::number(p_address), Qt::AlignCenter));
    p_table.setItem(p_row, NameColumn, new QTableWidgetItem(TranslatedPageText(p_name)));
    p_table.setItem(p_row, ValueColumn, makeItem(QStringLiteral("0"), Qt::AlignRight | Qt::AlignVCenter));
}

void FitRegisterTableWidth(QTableWidget &p_table)
{
    // The look's fonts and scroll bar count.
    p_table.ensurePolished();
    for (int column = 0; column < p_table.columnCount(); ++column) {
        // Read before the resize overwrites it; the larger width wins, so 80 given and 120 needed
        // leaves 120.
        const int given = p_table.columnWidth(column);
        p_table.resizeColumnToContents(column);
        p_table.setColumnWidth(column, qMax(given, p_table.columnWidth(column)));
    }
    // The header's length is the sum of the column widths, so it is taken after the loop has
    // settled them.
    p_table.setMinimumWidth(p_table.horizontalHeader()->length() + 2 * p_table.frameWidth() +
                            p_table.verticalScrollBar()->sizeHint().width());
}

// Only the text changes: the refresh runs every few hundred milliseconds
// over every row.
void SetRegisterValue(QTableWidget &p_table, int p_row, const QString &p_text)
{
    // A row without a value item is skipped, not given one.
    if (QTableWidgetItem *item = p_table.item(p_row, ValueColumn))
        item->setText(p_text);
}

QString RegisterStatusText(const CRegStatusInfo &p_register, int p_raw)
{
    const double value = p_raw * p_register.scale;
    QString text;
    switch (p_register.typeCode) {
    case 1:
        // The cast cuts towards zero: a scaled 1.9 shows 1 and -1.9 shows -1.
        text = QString::number(qint64(value));
        break;
    case 3:
        text = QString::number(value, 'f', 3);
        break;
    case 22:
        // Shows the unscaled bits; the unsigned cast turns -1 into 0xffffffff.
        text = QStringLiteral("0x%1").arg(uint(p_raw), 8, 16, QLatin1Char('0'));
        break;
    default:
        break;
    }
    return text + QLatin1Char(' ') + TranslatedUnitName(p_register.unitCode);
}

// Each block has its own stride and offset, and the tests must stay in rising order because each
// checks only its upper bound. Index 5 gives 1010, 6 gives 1011, 14 gives 1019 and 15 gives 1020.
int ExtensionRegisterAddress(int p_index)
{
    if (p_index <= 5)
        return 2 * p_index + 1000;
    if (p_index <= 14)
        return p_index + 1005;
    if (p_index <= 17)
        return 2 * p_index + 990;
    if (p_index <= 21)
        return 4 * p_index + 956;
    if (p_index <= 25)
        return 2 * p_index + 998;
    if (p_index <= 29)
        return 4 * p_index + 948;
    if (p_index <= 99)
        return 2 * p_index + 1006;
    // The addresses jump here: index 99 gives 1204, index 100 gives 2000.
    return 2 * p_index + 1800;
}
