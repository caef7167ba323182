/*
 * Turns a range of parameter descriptions into a grid of editors and reports what the user does
 * with them. Each editor is mapped to its description; UpdateItems reads the values through the
 * descriptions' addresses plus a byte offset, and the slots find the description again from the
 * signal's sender. Values are only read here: changes leave as text in signals, and the receiver
 * stores them. m_isReady is false while code fills the editors, which keeps those changes from
 * being reported as edits. Number fields also remember the value from before the edit, so that a
 * refused entry can be undone.
 */
#include "CParaItemWidget.h"

#include "CCheckBoxFrame.h"
#include "CCustomComboBox.h"
#include "CFilePathButton.h"
#include "CParaTableCellValidator.h"
#include "CPulseEqFrame.h"
#include "CRadioGroup.h"
#include "PageLabels.h"
#include "params/ParaDataInfo.h"
#include "params/ParaLiveValues.h"
#include "widgets/MessageBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <climits>
#include <limits>

namespace {

// A table's value is one text: "a|-|1#-#b|-|0" is two rows of two cells. tableText writes this
// form and fillTable reads it, so both depend on these two strings.
const char *const RowSeparator = "#-#";
const char *const CellSeparator = "|-|";

// The option texts of an option entry; an entry without options lists the
// custom PLC groups.
QStringList optionTexts(const CParaDataInfo &p_item)
{
    QStringList texts;
    // The value of such an entry is an index into m_customPLCGroups, and the names are read once,
    // when the editor is built.
    if (p_item.optionCount < 1) {
        for (const CPLCGroupInfo &group : GetSysPara()->m_customPLCGroups)
            texts.append(TranslatedPageText(group.groupName));
        return texts;
    }
    for (int i = 0; i < p_item.optionCount; ++i)
        texts.append(TranslatedOptionText(p_item, i));
    return texts;
}

constexpr int OptionBoxWidth = 120;

// Number of grid columns the editor covers. An item has three, for label, editor and unit, so a
// span of 2 takes the unit's place.
int editorSpan(int p_typeCode)
{
    switch (p_typeCode) {
    case ParaTypePulseEquivalent:
    case ParaTypeFilePath:
    case ParaTypeOption:
    case ParaTypeRadio:
        return 2;
    default:
        return 1;
    }
}

// These types get the range check, the conversion of units and the undo of a refused edit. Other
// types are reported as typed.
bool isNumberField(int p_typeCode)
{
    return p_typeCode == ParaTypeInt || p_typeCode == ParaTypeDouble ||
           p_typeCode == ParaTypeFineDouble;
}

// Validators check the form of a number only: the range is checked when
// editing finishes, so that every in-range value can be typed digit by digit.
QValidator *numberValidator(const CParaDataInfo &p_item, QObject *p_parent)
{
    // A minimum of 0 or more only rules out the minus sign. With the real bounds in the validator,
    // QLineEdit would hold back editingFinished for a number outside them, and SlotEditFinished
    // could not restore the field and warn.
    const bool signless = p_item.minValue >= 0.0;
    if (p_item.typeCode == ParaTypeInt)
        return new QIntValidator(signless ? 0 : INT_MIN, INT_MAX, p_parent);
    const double largest = std::numeric_limits<double>::max();
    return new QDoubleValidator(signless ? 0.0 : -largest, largest, 10, p_parent);
}

QLineEdit *makeLineEdit(const CParaDataInfo &p_item, const QString &p_name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(p_name);
    if (p_item.typeCode == ParaTypeText) {
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        edit->setMaximumWidth(180);
    } else {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setMaximumWidth(120);
        edit->setValidator(numberValidator(p_item, edit));
    }
    const bool readOnlyFlag = (p_item.flags & ParaFlagReadOnly) != 0;
    // The read-only flag has no effect on a fine double, which stays editable.
    edit->setReadOnly(readOnlyFlag && p_item.typeCode != ParaTypeFineDouble);
    return edit;
}

// A stored double as a field shows it, in its display unit.
QString shownDouble(const CParaDataInfo &p_item, double p_stored)
{
    // Significant digits, not decimals. A factor of 60 shows a stored 0.5 as "30";
    // SlotEditTextEdited divides by the same factor on the way back.
    const int digits = p_item.typeCode == ParaTypeFineDouble ? 10 : 6;
    return QString::number(UnitFactor(p_item.unitCode) * p_stored, 'g', digits);
}

// A number as a field shows it: doubles in their display unit.
QString displayText(const CParaDataInfo &p_item, const void *p_value)
{
    // The type code decides how the memory is read. Whatever is not a number is taken as a
    // QString, so this must not be called for an option, radio or switch entry, whose value is an
    // int or a bool.
    switch (p_item.typeCode) {
    case ParaTypeInt:
        return QString::number(*static_cast<const int *>(p_value));
    case ParaTypeDouble:
    case ParaTypeFineDouble:
        return shownDouble(p_item, *static_cast<const double *>(p_value));
    default:
        return *static_cast<const QString *>(p_value);
    }
}

// The counterpart of fillTable for one cell: a combo box gives its index, a check box "1" or "0".
// A missing cell gives an empty text and so still keeps its column.
QString cellText(QWidget *p_cell)
{
    if (auto *combo = qobject_cast<CCustomComboBox *>(p_cell))
        return QString::number(combo->currentIndex());
    if (auto *edit = qobject_cast<QLineEdit *>(p_cell))
        return edit->text().trimmed();
    if (auto *frame = qobject_cast<CCheckBoxFrame *>(p_cell))
        return QLatin1String(frame->CheckBox()->isChecked() ? "1" : "0");
    return QString();
}

// With two or more columns even a blank row gives "|-|", so it holds its place and the rows after
// it keep their numbers when the text is read back.
QString tableText(const QTableWidget &p_table)
{
    QString text;
    for (int row = 0; row < p_table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < p_table.columnCount(); ++column)
            cells.append(cellText(p_table.cellWidget(row, column)));
        const QString rowText = cells.join(CellSeparator);
        text += rowText;
        if (row + 1 < p_table.rowCount() && !rowText.isEmpty())
            text += RowSeparator;
    }
    return text;
}

} // namespace

CParaItemWidget::CParaItemWidget(QString p_objectName, QWidget *p_parent)
    : QFrame(p_parent), m_pageLayout(new QVBoxLayout(this))
{
    // Registration lets the signals' pointer arguments travel through queued connections as well.
    qRegisterMetaType<const CParaDataInfo *>();
    qRegisterMetaType<QPushButton *>();
    setObjectName(p_objectName);
    m_pageLayout->setSpacing(0);
}

// The editors outlive this part of the page: a field that has the focus
// finishes its edit when the window hides them, after the page's maps are gone.
CParaItemWidget::~CParaItemWidget()
{
    m_isReady = false;
    // The search goes down through all levels, so the editors inside table cells are disconnected
    // too.
    for (QObject *editor : findChildren<QObject *>())
        QObject::disconnect(editor, nullptr, this, nullptr);
}

void CParaItemWidget::BuildParaItems(const CParaDataInfo *p_table, int p_first, int p_last,
                                     int p_columns, int p_level, int p_verticalSpacing,
                                     int p_horizontalSpacing, bool)
{
    // A guid that was not found arrives here as a negative index and leaves the page without
    // items.
    if (p_first < 0 || p_last < 0 || !p_table)
        return;
    // The cursor carries the place of the next item through layOutItems and layOutItem. At least
    // one column is needed, since a row is full at three times that number.
    GridCursor cursor{new QGridLayout, 0, 0, qMax(1, p_columns)};
    layOutItems(cursor, p_table, p_first, p_last, p_level);
    cursor.grid->setVerticalSpacing(p_verticalSpacing);
    cursor.grid->setHorizontalSpacing(p_horizontalSpacing);
    m_pageLayout->setContentsMargins(0, p_verticalSpacing / 2, 0, p_verticalSpacing / 2);
    m_pageLayout->addLayout(cursor.grid);
    m_pageLayout->addStretch();
}

void CParaItemWidget::AppendParaItems(const CParaDataInfo *p_table, int p_first, int p_last, int,
                                      int)
{
    // Items are added to the grid of the first BuildParaItems call, found as the first entry of
    // the page layout. Without that grid nothing happens.
    QLayoutItem *first = m_pageLayout->count() > 0 ? m_pageLayout->itemAt(0) : nullptr;
    auto *grid = first ? qobject_cast<QGridLayout *>(first->layout()) : nullptr;
    if (!grid || !p_table || p_first < 0 || p_last < 0)
        return;
    // Starts on a fresh row below the existing ones, with one item per row, whatever column count
    // the grid was built with.
    GridCursor cursor{grid, grid->rowCount(), 0, 1};
    layOutItems(cursor, p_table, p_first, p_last, 1);
}

void CParaItemWidget::layOutItems(GridCursor &p_cursor, const CParaDataInfo *p_table, int p_first,
                                  int p_last, int p_level)
{
    for (int index = p_first; index <= p_last; ++index) {
        const CParaDataInfo &item = p_table[index];
        // Entries of level 1 or below are shown to everyone, even at level 0. An entry of level 3
        // is left out for level 2 and shown for level 3.
        if (item.accessLevel > 1 && item.accessLevel > p_level)
            continue;
        layOutItem(p_cursor, p_table, item);
        // Only entries that pass the level check count as the previous one, so a hidden entry does
        // not affect the titles. The member outlives the call, so appended items of the same group
        // do not repeat the title.
        m_prevKeyParts = m_keyParts;
    }
}

void CParaItemWidget::layOutItem(GridCursor &p_cursor, const CParaDataInfo *p_table,
                                 const CParaDataInfo &p_item)
{
    const QString name = TranslatedPageText(p_item.keyText);
    // The split is made on the translated text, so a translation has to keep the dot. "A.B" is
    // item B under the title A, a key without a dot is an item without a title, and a key of three
    // or more parts gets no editor.
    m_keyParts = name.split('.');
    if (m_keyParts.size() >= 3)
        return;
    // Two items per row make six grid columns, which is also the width of a title.
    const int fullRow = 3 * p_cursor.columns;
    if (m_keyParts.size() == 2 &&
        (m_prevKeyParts.isEmpty() || m_prevKeyParts.first() != m_keyParts.first())) {
        // A title starts a row of its own, also after the first item of a row.
        if (p_cursor.column != 0) {
            ++p_cursor.row;
            p_cursor.column = 0;
        }
        auto *title = new QLabel(m_keyParts.first(), this);
        title->setObjectName("GroupTitleLabel");
        p_cursor.grid->addWidget(title, p_cursor.row, p_cursor.column, 1, fullRow);
        ++p_cursor.row;
        p_cursor.column = 0;
    }

    const QString itemText = m_keyParts.last();
    if (p_item.typeCode != ParaTypeTable) {
        QLabel *desc = MakeParaDescLabel(itemText, this);
        desc->setToolTip(itemText);
        p_cursor.grid->addWidget(desc, p_cursor.row, p_cursor.column);
    }
    ++p_cursor.column;

    if (p_item.typeCode == ParaTypeTable) {
        // For a table entry the last key part is no caption but the list of column guids, and
        // maxValue is the number of rows. That is why it gets no label above.
        QTableWidget *table =
            createParaTableWidget(p_table, name, itemText, int(p_item.maxValue),
                                  (p_item.flags & ParaFlagFixedFirstColumn) != 0);
        p_cursor.grid->addWidget(table, p_cursor.row, 0, 1, 3);
        m_tablesByName.insert(name, table);
        m_itemsByWidget.insert(table, &p_item);
        // When two entries share a name, the first keeps it in m_itemsByName. The map by widget
        // holds both, and the reports use that one.
        if (!m_itemsByName.contains(name))
            m_itemsByName.insert(name, &p_item);
    } else if (QWidget *editor = makeEditor(p_item, name)) {
        // A type that makeEditor does not know gives no editor and no map entry, so ItemCount does
        // not count it.
        const Qt::Alignment alignment =
            p_item.typeCode == ParaTypeBool ? PageCheckBoxAlignment : Qt::Alignment();
        p_cursor.grid->addWidget(editor, p_cursor.row, p_cursor.column, 1,
                                 editorSpan(p_item.typeCode), alignment);
        m_itemsByWidget.insert(editor, &p_item);
        if (!m_itemsByName.contains(name))
            m_itemsByName.insert(name, &p_item);
    }
    // An editor of two cells (an option list, a pulse equivalent with its
    // own units) has no unit cell: a label there would lie over it.
    if (p_item.typeCode != ParaTypeTable && editorSpan(p_item.typeCode) == 1)
        p_cursor.grid->addWidget(MakeParaDescLabel(TranslatedPageText(UnitLabel(p_item.unitCode)), this),
                                 p_cursor.row, p_cursor.column + 1);

    // With the step after the label this makes three columns per item, whatever the editor's span.
    // With two items per row, the second ends at column 6 and the cursor wraps.
    p_cursor.column += 2;
    if (p_cursor.column >= fullRow) {
        ++p_cursor.row;
        p_cursor.column = 0;
    }
}

// Each editor gets its start value before its signal is connected, so defaults are not reported.
// The widget returned must be the one that emits the signal, because itemOfSender looks up the
// sender in the map.
QWidget *CParaItemWidget::makeEditor(const CParaDataInfo &p_item, const QString &p_name)
{
    switch (p_item.typeCode) {
    case ParaTypeInt:
    case ParaTypeDouble:
    case ParaTypeFineDouble:
    case ParaTypeText: {
        QLineEdit *edit = makeLineEdit(p_item, p_name);
        edit->setParent(this);
        m_lineEdits.append(edit);
        // textEdited comes only from the user's typing, not from setText, so a refresh does not
        // look like an edit.
        connect(edit, &QLineEdit::textEdited, this, &CParaItemWidget::SlotEditTextEdited);
        connect(edit, &QLineEdit::editingFinished, this, &CParaItemWidget::SlotEditFinished);
        return edit;
    }
    case ParaTypePulseEquivalent: {
        auto *frame = new CPulseEqFrame;
        frame->setParent(this);
        frame->setObjectName(p_name);
        m_pulseEqFrames.append(frame);
        // The frame shares the text slot. Its type is not a number field, so its text is passed on
        // without a range check or a conversion.
        connect(frame, &CPulseEqFrame::SignalTextChanged, this,
                &CParaItemWidget::SlotEditTextEdited);
        return frame;
    }
    case ParaTypeFilePath: {
        auto *button = new CFilePathButton(this);
        button->setObjectName(p_name);
        connect(button, &QPushButton::clicked, this, &CParaItemWidget::SlotFilePathBtnClicked);
        return button;
    }
    case ParaTypeOption: {
        auto *combo = new CCustomComboBox(this);
        combo->setObjectName(p_name);
        combo->UseListViewPopup();
        const QStringList options = optionTexts(p_item);
        combo->addItems(options);
        FitOptionBoxWidth(*combo, OptionBoxWidth);
        // An empty default text converts to 0 and selects the first option.
        combo->setCurrentIndex(p_item.defaultText.toInt());
        m_comboBoxes.append(combo);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CParaItemWidget::SlotCurrentIndexChanged);
        return combo;
    }
    case ParaTypeBool: {
        auto *box = new QCheckBox(this);
        box->setObjectName(p_name);
        box->setMaximumWidth(90);
        m_checkBoxes.append(box);
        connect(box, &QCheckBox::stateChanged, this, &CParaItemWidget::SlotStateChanged);
        return box;
    }
    case ParaTypeRadio: {
        auto *group = new CRadioGroup;
        group->setParent(this);
        group->setObjectName(p_name);
        for (const QString &option : optionTexts(p_item))
            group->AddButton(option);
        group->SetCurrentIndex(p_item.defaultText.toInt());
        m_radioGroups.append(group);
        connect(group, &CRadioGroup::SignalRadioChanged, this,
                &CParaItemWidget::SlotCurrentIndexChanged);
        return group;
    }
    default:
        return nullptr;
    }
}

// Switches the page to another block of values, for example another layer's, and shows it.
void CParaItemWidget::UpdateItems(int p_pageOffset)
{
    m_isReady = false;
    m_pageOffset = p_pageOffset;
    // The fields show stored values again, so the undo data of earlier edits is dropped. Kept, it
    // could put a value of the previous block into the new one.
    m_reportedFields.clear();
    m_editStarts.clear();
    for (auto it = m_itemsByWidget.cbegin(); it != m_itemsByWidget.cend(); ++it)
        showValue(it.key(), *it.value());
    m_isReady = true;
}

// The casts trust the type code twice, for the editor made by makeEditor and for the memory behind
// the value address. A new type needs a case in both methods and in showReportedText. An entry
// without an address leaves its editor as it is.
void CParaItemWidget::showValue(QWidget *p_editor, const CParaDataInfo &p_item)
{
    void *value = valueAddress(p_item);
    if (!value)
        return;
    switch (p_item.typeCode) {
    case ParaTypeInt:
    case ParaTypeDouble:
    case ParaTypeFineDouble:
    case ParaTypeText:
        static_cast<QLineEdit *>(p_editor)->setText(displayText(p_item, value));
        break;
    case ParaTypePulseEquivalent:
        static_cast<CPulseEqFrame *>(p_editor)->SetValueText(*static_cast<QString *>(value));
        break;
    case ParaTypeFilePath:
        static_cast<QPushButton *>(p_editor)->setText(*static_cast<QString *>(value));
        break;
    case ParaTypeOption:
        // This emits currentIndexChanged, as do changes of the check boxes their own signal; the
        // slots drop them because m_isReady is false.
        static_cast<CCustomComboBox *>(p_editor)->setCurrentIndex(*static_cast<int *>(value));
        break;
    case ParaTypeBool:
        static_cast<QCheckBox *>(p_editor)->setChecked(*static_cast<bool *>(value));
        break;
    case ParaTypeRadio:
        static_cast<CRadioGroup *>(p_editor)->SetCurrentIndex(*static_cast<int *>(value));
        break;
    case ParaTypeTable:
        fillTable(static_cast<QTableWidget *>(p_editor), *static_cast<QString *>(value));
        break;
    default:
        break;
    }
}

void CParaItemWidget::ShowPendingEdit(const CParaDataInfo *p_item, const QString &p_text)
{
    // The earlier state is put back, not simply true, so a page that was not ready before the call
    // does not start to report because of it.
    const bool ready = m_isReady;
    m_isReady = false;
    // The whole map is searched, because the same entry may have more than one editor on the page.
    for (auto it = m_itemsByWidget.cbegin(); it != m_itemsByWidget.cend(); ++it) {
        if (it.value() == p_item)
            showReportedText(it.key(), *p_item, p_text);
    }
    m_isReady = ready;
}

// The inverse of the reports: numbers come as stored (doubles in their
// stored unit), options and radio rows as an index, switches as a check state.
// A number field is marked as reported, as after typing, so that a later
// edit the range check refuses takes the edit back to the stored value.
void CParaItemWidget::showReportedText(QWidget *p_editor, const CParaDataInfo &p_item, const QString &p_text)
{
    switch (p_item.typeCode) {
    case ParaTypeInt:
    case ParaTypeDouble:
    case ParaTypeFineDouble:
    case ParaTypeText: {
        auto *edit = static_cast<QLineEdit *>(p_editor);
        if (p_item.typeCode == ParaTypeInt)
            edit->setText(QString::number(p_text.toInt()));
        else if (isNumberField(p_item.typeCode))
            edit->setText(shownDouble(p_item, p_text.toDouble()));
        else
            edit->setText(p_text);
        // setText clears the modified flag, so it is set again after the text.
        edit->setModified(true);
        if (isNumberField(p_item.typeCode))
            m_reportedFields.insert(edit);
        break;
    }
    case ParaTypePulseEquivalent:
        static_cast<CPulseEqFrame *>(p_editor)->SetValueText(p_text);
        break;
    case ParaTypeFilePath:
        static_cast<QPushButton *>(p_editor)->setText(p_text);
        break;
    case ParaTypeOption:
        static_cast<CCustomComboBox *>(p_editor)->setCurrentIndex(p_text.toInt());
        break;
    case ParaTypeBool:
        // SlotStateChanged reports Qt::Checked as "2", so everything but "0" has to count as
        // checked; a test for "1" would show a pending tick as cleared.
        static_cast<QCheckBox *>(p_editor)->setChecked(p_text != QLatin1String("0"));
        break;
    case ParaTypeRadio:
        static_cast<CRadioGroup *>(p_editor)->SetCurrentIndex(p_text.toInt());
        break;
    case ParaTypeTable:
        fillTable(static_cast<QTableWidget *>(p_editor), p_text);
        break;
    default:
        break;
    }
}

void CParaItemWidget::AddStretch()
{
    m_pageLayout->addStretch();
}

// Counts editors, with a whole table as one. CParaGroupWidget hides the list row of a page that
// gives 0 here.
int CParaItemWidget::ItemCount() const
{
    return m_itemsByWidget.size();
}

void *CParaItemWidget::valueAddress(const CParaDataInfo &p_item) const
{
    if (!p_item.valuePtr)
        return nullptr;
    // The offset counts bytes, hence the char pointer. It applies to every entry of the page, so
    // all of them must lie in blocks that are the same distance apart. The null test comes first,
    // because null plus an offset would no longer look like null.
    return static_cast<char *>(p_item.valuePtr) + m_pageOffset;
}

// Works only inside a slot called by a signal; otherwise sender() is null and so is the result.
// Cells of a table are not in this map: they go through m_tableOfCell.
const CParaDataInfo *CParaItemWidget::itemOfSender() const
{
    auto *widget = qobject_cast<QWidget *>(sender());
    return widget ? m_itemsByWidget.value(widget, nullptr) : nullptr;
}

// The stored number in the form the field shows, or an empty text for an entry without an address.
QString CParaItemWidget::storedNumberText(const CParaDataInfo &p_item) const
{
    const void *value = valueAddress(p_item);
    return value ? displayText(p_item, value) : QString();
}

// Only for number fields, as anything but an int is read as a double. The value is kept twice: as
// shown, for the field, and with 17 digits in the stored unit, for the owner. A stored 1/3 shows
// as "0.333333"; sending that back would change the value, while 17 digits restore the same
// double.
CParaItemWidget::EditStart CParaItemWidget::editStartOf(const CParaDataInfo &p_item) const
{
    const void *value = valueAddress(p_item);
    if (!value)
        return {};
    return {displayText(p_item, value), p_item.typeCode == ParaTypeInt
                                            ? QString::number(*static_cast<const int *>(value))
                                            : QString::number(*static_cast<const double *>(value), 'g', 17)};
}

// A parameter whose bounds give no range takes any number, as the store does.
bool CParaItemWidget::isInRange(const CParaDataInfo &p_item, const QString &p_text) const
{
    // Equal or reversed bounds, such as 0 and 0, mean no limit.
    if (!(p_item.minValue < p_item.maxValue))
        return true;
    if (p_item.typeCode == ParaTypeInt) {
        const int value = p_text.toInt();
        return value >= p_item.minValue && value <= p_item.maxValue;
    }
    // The text is in the display unit, so the bounds are brought there too: with a factor of 60
    // and bounds 0 to 10, a typed 300 passes and 700 does not. Int fields have no conversion, here
    // or in displayText.
    const double factor = UnitFactor(p_item.unitCode);
    const double value = p_text.toDouble();
    return value >= factor * p_item.minValue && value <= factor * p_item.maxValue;
}

// Gives the bounds in the unit the user types: 0 to 10 with a factor of 60 reads as 0.0 - 600.0.
void CParaItemWidget::warnOutOfRange(const CParaDataInfo &p_item)
{
    QString low;
    QString high;
    if (p_item.typeCode == ParaTypeInt) {
        low = QString::number(p_item.minValue, 'g', 6);
        high = QString::number(p_item.maxValue, 'g', 6);
    } else {
        const double factor = UnitFactor(p_item.unitCode);
        low = QString::number(factor * p_item.minValue, 'f', 1);
        high = QString::number(factor * p_item.maxValue, 'f', 1);
    }
    ShowWarningBox(QObject::tr("Input value is not between (%1 - %2)").arg(low, high));
}

// Runs at each keystroke and reports a number as soon as it is in range, so the owner follows the
// typing. SlotEditFinished later settles what is left in the field.
void CParaItemWidget::SlotEditTextEdited(const QString &p_text)
{
    const CParaDataInfo *item = itemOfSender();
    if (!m_isReady || !item)
        return;
    // The owner may store each report at once: the value stored before the
    // edit's first key is kept, for a text the final check refuses.
    if (isNumberField(item->typeCode) && !m_editStarts.contains(sender()))
        m_editStarts.insert(sender(), editStartOf(*item));
    // A cleared field is not reported. The start value is already noted above, so it is there when
    // the edit finishes.
    if (p_text.trimmed().isEmpty())
        return;
    if (!isNumberField(item->typeCode)) {
        emit SignalItemValueChanged(item, p_text);
        return;
    }
    // Out of range while typing is a value on its way ("1" of "150" with a
    // minimum of 100): not reported, and checked when editing finishes.
    if (!isInRange(*item, p_text))
        return;
    // Marks that the owner has heard of a value from this edit. SlotEditFinished sends the old
    // value back only for a marked field.
    m_reportedFields.insert(sender());
    if (item->typeCode == ParaTypeInt) {
        emit SignalItemValueChanged(item, p_text);
        return;
    }
    // Back to the stored unit: "30" with a factor of 60 goes out as "0.5".
    const double stored = p_text.toDouble() / UnitFactor(item->unitCode);
    emit SignalItemValueChanged(item, QString::number(stored, 'g', 10));
}

// The last check of a line edit: a number out of range is taken back with a warning, everything
// accepted is reported as finished. It does not look at m_isReady.
void CParaItemWidget::SlotEditFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const CParaDataInfo *item = itemOfSender();
    // The warning box takes the focus, which finishes the edit once more.
    if (!edit || !item || m_warning)
        return;
    const QString text = edit->text().trimmed();
    const bool edited = m_editStarts.contains(edit);
    // take also removes the entry, so the next keystroke notes a new start value.
    const EditStart started = m_editStarts.take(edit);
    if (text.isEmpty() || (isNumberField(item->typeCode) && !isInRange(*item, text))) {
        if (!isNumberField(item->typeCode))
            return;
        // A field finished without typing has no start value; then the value stored now is used.
        const EditStart start = edited ? started : editStartOf(*item);
        // The field goes back to the value stored when the edit began, which
        // a value reported while typing ("150" on the way to "1500") may have
        // replaced: the owner's value goes back with it.
        edit->setText(start.shown);
        // If no keystroke was in range, the owner's value never changed and no signal is needed.
        // remove answers that and clears the mark in one step.
        if (m_reportedFields.remove(edit))
            emit SignalItemValueChanged(item, start.stored);
        if (!text.isEmpty()) {
            // The flag must be set before the box opens, as the slot is entered again while it is
            // on screen. The field is already restored by then.
            m_warning = true;
            warnOutOfRange(*item);
            m_warning = false;
        }
        return;
    }
    // The text goes out as it stands in the field, in the display unit, unlike
    // SignalItemValueChanged, which carries the stored unit.
    emit SignalItemEditFinished(item, text);
}

// Serves option lists and radio groups alike; both are stored as an index.
void CParaItemWidget::SlotCurrentIndexChanged(int p_index)
{
    const CParaDataInfo *item = itemOfSender();
    if (m_isReady && item)
        emit SignalItemValueChanged(item, QString::number(p_index));
}

// The state is Qt's number, 0 for cleared and 2 for checked, so a receiver must test for nonzero
// and not for 1.
void CParaItemWidget::SlotStateChanged(int p_state)
{
    const CParaDataInfo *item = itemOfSender();
    if (m_isReady && item)
        emit SignalItemValueChanged(item, QString::number(p_state));
}

// Nothing changes yet: the receiver picks a path and hands it back through SetChosenFilePath, with
// the same button.
void CParaItemWidget::SlotFilePathBtnClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    const CParaDataInfo *item = itemOfSender();
    if (m_isReady && button && item)
        emit SignalFilePathRequested(button, item, button->text().trimmed());
}

void CParaItemWidget::SetChosenFilePath(QPushButton *p_button, const QString &p_path)
{
    const CParaDataInfo *item = m_itemsByWidget.value(p_button, nullptr);
    // An empty path changes nothing, so the button keeps the path it shows.
    if (!m_isReady || !item || p_path.isEmpty())
        return;
    // A button emits nothing when its text is set, so the change is reported by hand.
    p_button->setText(p_path);
    emit SignalItemValueChanged(item, p_path);
}

// Builds all rows at once. Each column is itself described by an entry of the parameter table,
// found by its guid in p_headStr.
QTableWidget *CParaItemWidget::createParaTableWidget(const CParaDataInfo *p_paraDataInfo,
                                                     QString p_paraText, QString p_headStr,
                                                     int p_maxRowCount, bool p_firstColIsFixed)
{
    const QStringList guids = p_headStr.split('/');
    auto *table = new QTableWidget(qMax(0, p_maxRowCount), guids.size(), this);
    table->setObjectName("ParaTable");
    QStringList headers;
    for (int column = 0; column < guids.size(); ++column) {
        const int index = GetParaIndex(guids[column]);
        if (index < 0) {
            // A column the table does not describe stays empty.
            headers.append(QString());
            continue;
        }
        const CParaDataInfo &description = p_paraDataInfo[index];
        // In an entry that describes a column, the flags field is used as the column's width.
        table->setColumnWidth(column, description.flags);
        headers.append(TranslatedPageText(description.keyText));
        for (int row = 0; row < table->rowCount(); ++row) {
            const bool fixed = p_firstColIsFixed && column == 0;
            if (QWidget *cell = makeCellEditor(description, p_paraText, row, fixed))
                table->setCellWidget(row, column, cell);
        }
    }
    table->setHorizontalHeaderLabels(headers);
    // Cells are found by their object name, the table entry's name, so this has to come after
    // setCellWidget has made them children. For a switch the name is on the check box inside the
    // frame, because that is the sender the slot will see.
    for (QObject *cell : table->findChildren<QWidget *>(p_paraText))
        m_tableOfCell.insert(cell, table);
    return table;
}

// Cells are reported through their table, so all types share one slot. Defaults are set before the
// connection and are not reported.
QWidget *CParaItemWidget::makeCellEditor(const CParaDataInfo &p_column, const QString &p_name,
                                         int p_row, bool p_fixedColumn)
{
    const QString defaultText = p_column.defaultText;
    auto lineEditCell = [&](Qt::Alignment p_alignment) {
        auto *edit = new QLineEdit;
        edit->setObjectName(p_name);
        edit->setAlignment(p_alignment);
        if (!defaultText.isEmpty())
            edit->setText(defaultText);
        connect(edit, &QLineEdit::editingFinished, this, &CParaItemWidget::SlotTableEditFinished);
        return edit;
    };
    switch (p_column.typeCode) {
    case ParaTypeInt: {
        QLineEdit *edit = lineEditCell(Qt::AlignCenter);
        // Unlike the page's own fields, cells carry their real bounds in the validator:
        // SlotTableEditFinished makes no range check, and QLineEdit does not finish an edit the
        // validator rejects.
        edit->setValidator(new QIntValidator(int(p_column.minValue), int(p_column.maxValue), edit));
        return edit;
    }
    case ParaTypeDouble: {
        QLineEdit *edit = lineEditCell(Qt::AlignRight | Qt::AlignVCenter);
        edit->setValidator(new QDoubleValidator(p_column.minValue, p_column.maxValue, 10, edit));
        return edit;
    }
    case ParaTypeText: {
        QLineEdit *edit = lineEditCell(Qt::AlignLeft | Qt::AlignVCenter);
        edit->setValidator(new CParaTableCellValidator(edit));
        return edit;
    }
    case ParaTypeOption: {
        // In a fixed first column the options name the rows. With 4 options and 10 rows, rows 0 to
        // 3 are read-only names and rows 4 to 9 are free text fields.
        if (p_fixedColumn && p_row < p_column.optionCount) {
            auto *label = new QLineEdit(TranslatedOptionText(p_column, p_row));
            label->setObjectName(p_name);
            label->setReadOnly(true);
            return label;
        }
        if (p_fixedColumn) {
            QLineEdit *edit = lineEditCell(Qt::AlignLeft | Qt::AlignVCenter);
            edit->setValidator(new CParaTableCellValidator(edit));
            return edit;
        }
        auto *combo = new CCustomComboBox;
        combo->setObjectName(p_name);
        combo->UseListViewPopup();
        combo->addItems(optionTexts(p_column));
        // Without a default the box starts with nothing selected, and tableText writes its index
        // as "-1".
        combo->setCurrentIndex(defaultText.isEmpty() ? -1 : defaultText.toInt());
        connect(combo, &QComboBox::currentTextChanged, this,
                &CParaItemWidget::SlotTableEditFinished);
        return combo;
    }
    case ParaTypeBool: {
        auto *frame = new CCheckBoxFrame;
        frame->CheckBox()->setObjectName(p_name);
        frame->CheckBox()->setChecked(defaultText == QLatin1String("1"));
        connect(frame->CheckBox(), &QCheckBox::stateChanged, this,
                &CParaItemWidget::SlotTableEditFinished);
        return frame;
    }
    default:
        return nullptr;
    }
}

// Whichever cell changed, the text of the whole table is reported, since the table is stored as
// one value.
void CParaItemWidget::SlotTableEditFinished()
{
    QTableWidget *table = m_tableOfCell.value(sender(), nullptr);
    const CParaDataInfo *item = table ? m_itemsByWidget.value(table, nullptr) : nullptr;
    if (!m_isReady || !item)
        return;
    emit SignalItemValueChanged(item, tableText(*table));
}

// Rows or cells beyond the table's size are ignored. A cell that is blank in the text leaves its
// editor as it is, for example with its default.
void CParaItemWidget::fillTable(QTableWidget *p_table, const QString &p_text)
{
    const QStringList rows = p_text.split(RowSeparator);
    for (int row = 0; row < rows.size() && row < p_table->rowCount(); ++row) {
        const QStringList cells = rows[row].split(CellSeparator);
        const int count = qMin(int(cells.size()), p_table->columnCount());
        // An empty text splits into one row with one empty cell and ends here, so it changes
        // nothing.
        if (count < 2)
            continue;
        for (int column = 0; column < count; ++column) {
            QWidget *cell = p_table->cellWidget(row, column);
            const QString &text = cells[column];
            if (!cell || text.trimmed().isEmpty())
                continue;
            // Mirrors cellText: a combo box takes the number as its index, and a check box is
            // ticked only by "1".
            if (auto *combo = qobject_cast<CCustomComboBox *>(cell))
                combo->setCurrentIndex(text.toInt());
            else if (auto *edit = qobject_cast<QLineEdit *>(cell))
                edit->setText(text);
            else if (auto *frame = qobject_cast<CCheckBoxFrame *>(cell))
                frame->CheckBox()->setChecked(text == QLatin1String("1"));
        }
    }
}
