#pragma once

#include "params/DeviceRegisterTables.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

// What the device status windows share: their register tables and the text
// of a status register.

// A table "RegTable" of three columns with those headers and widths and that
// many rows: no vertical header, no editing, whole rows selected.
QTableWidget *MakeRegisterTable(const QStringList &p_headers, const QList<int> &p_widths, int p_rows,
                                QWidget *p_parent);
// Fills a row: the address, centred; the name, translated as the catalogue's
// register names are (context "QObject", PageLabels.h); "0" in the value
// column, right-aligned and vertically centred, until the first refresh.
void SetRegisterRow(QTableWidget &p_table, int p_row, int p_address, const QString &p_name);
// Once the rows are filled: each column at least as wide as its header and
// its texts (a translation's too), and the table never narrower than its
// columns beside its scroll bar, so that the value column is never cut by
// the scroll bar or by what stands beside the table.
void FitRegisterTableWidth(QTableWidget &p_table);
// Puts a value text into a row's value column.
void SetRegisterValue(QTableWidget &p_table, int p_row, const QString &p_text);

// A status register's raw value as its row shows it: type 1 the integer part
// of raw x scale, 3 raw x scale with three decimals, 22 "0x" and eight
// lower-case hexadecimal digits; nothing for other types.  A blank and the
// unit's name follow (TranslatedUnitName; the blank also without a unit).
QString RegisterStatusText(const CRegStatusInfo &p_register, int p_raw);

// The address the extension card's and the focus head's tables show for a
// register index (the devices number their registers in blocks of their own).
int ExtensionRegisterAddress(int p_index);
