#pragma once

#include "params/ParaDataInfo.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QStringList>

class CCheckBoxFrame;
class CCustomComboBox;
class CPulseEqFrame;
class CRadioGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;


// The page on which every parameter dialog shows a stretch of a parameter
// table: a grid of description, editor (by type code) and unit, group titles
// from the keys' "Group.Item" form, values read in place through each
// description's value address plus a page offset (one page serves the seven
// layer blocks).  The page never writes a value: it reports each accepted
// edit as (description, value text) and its owner stores it.
//
// Numbers are range-checked when editing finishes: typing reports in-range
// texts only, and a field left out of range is warned about and shows its
// stored value again.
class CParaItemWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CParaItemWidget(QString p_objectName, QWidget *p_parent = nullptr);
    ~CParaItemWidget() override;

    // Lays out entries first to last (both included) that the level shows in
    // a new grid of that many columns.  Nothing when first or last is negative.
    void BuildParaItems(const CParaDataInfo *p_table, int p_first, int p_last, int p_columns = 1,
                        int p_level = 1, int p_verticalSpacing = 6, int p_horizontalSpacing = 10,
                        bool p_unused = false);
    // Adds entries of access level 1 below the first grid, one a row.
    void AppendParaItems(const CParaDataInfo *p_table, int p_first, int p_last, int p_columns,
                         int p_level);
    // Shows the current values, read at each value address plus the offset
    // (a byte distance; 0 but for layer pages).  Reports nothing.
    void UpdateItems(int p_pageOffset);
    // Shows an edit its owner holds but has not stored (after a refresh
    // showed the stored value), in the form the page reported it, on the
    // item's editors, marked as changed as a typed value is.  Reports nothing.
    void ShowPendingEdit(const CParaDataInfo *p_item, const QString &p_text);
    void AddStretch();
    int ItemCount() const;
    // The entries shown, one per editor.
    QList<const CParaDataInfo *> Items() const { return m_itemsByWidget.values(); }
    // The option boxes in creation order.
    const QList<CCustomComboBox *> &ComboBoxes() const { return m_comboBoxes; }
    // Shows the file the owner chose for a type-7 item's button and reports it.
    void SetChosenFilePath(QPushButton *p_button, const QString &p_path);

signals:
    void SignalItemValueChanged(const CParaDataInfo *p_paraDataInfo, QString p_text);
    void SignalItemEditFinished(const CParaDataInfo *p_paraDataInfo, QString p_text);
    // A type-7 item's button was clicked: the owner lets the operator choose a
    // drawing, starting in p_folder, and hands it back with SetChosenFilePath.
    void SignalFilePathRequested(QPushButton *p_button, const CParaDataInfo *p_paraDataInfo,
                                 QString p_folder);

public slots:
    void SlotEditTextEdited(const QString &p_text);
    void SlotEditFinished();
    void SlotCurrentIndexChanged(int p_index);
    void SlotStateChanged(int p_state);
    void SlotTableEditFinished();
    void SlotFilePathBtnClicked();
    // A table of type-25 value: its columns are the descriptions of the table
    // p_paraDataInfo named by the "/"-separated GUIDs of p_headStr.
    QTableWidget *createParaTableWidget(const CParaDataInfo *p_paraDataInfo, QString p_paraText,
                                        QString p_headStr, int p_maxRowCount,
                                        bool p_firstColIsFixed);

private:
    struct GridCursor
    {
        QGridLayout *grid;
        int row;
        int column;
        int columns;
    };
    void layOutItems(GridCursor &p_cursor, const CParaDataInfo *p_table, int p_first, int p_last,
                     int p_level);
    void layOutItem(GridCursor &p_cursor, const CParaDataInfo *p_table, const CParaDataInfo &p_item);
    QWidget *makeEditor(const CParaDataInfo &p_item, const QString &p_name);
    void showValue(QWidget *p_editor, const CParaDataInfo &p_item);
    void showReportedText(QWidget *p_editor, const CParaDataInfo &p_item, const QString &p_text);
    void fillTable(QTableWidget *p_table, const QString &p_text);
    QWidget *makeCellEditor(const CParaDataInfo &p_column, const QString &p_name, int p_row,
                            bool p_fixedColumn);
    const CParaDataInfo *itemOfSender() const;
    void *valueAddress(const CParaDataInfo &p_item) const;
    QString storedNumberText(const CParaDataInfo &p_item) const;
    // A number field's stored value as shown and as reported.
    struct EditStart
    {
        QString shown;
        QString stored;
    };
    EditStart editStartOf(const CParaDataInfo &p_item) const;
    bool isInRange(const CParaDataInfo &p_item, const QString &p_text) const;
    void warnOutOfRange(const CParaDataInfo &p_item);

    QList<CCustomComboBox *> m_comboBoxes;
    int m_pageOffset = 0;
    QStringList m_keyParts;
    QStringList m_prevKeyParts;
    QVBoxLayout *m_pageLayout;
    bool m_isReady = false;
    // Editors are told apart by widget: keys repeat within a table (two
    // "Delay.Dwell Time" on one layer page), names alone would mix them up.
    QMap<QString, const CParaDataInfo *> m_itemsByName;
    QMap<QWidget *, const CParaDataInfo *> m_itemsByWidget;
    QMap<QString, QTableWidget *> m_tablesByName;
    // Each cell editor of a type-25 table to its table.
    QHash<QObject *, QTableWidget *> m_tableOfCell;
    QList<QLineEdit *> m_lineEdits;
    QList<QCheckBox *> m_checkBoxes;
    QList<CRadioGroup *> m_radioGroups;
    QList<CPulseEqFrame *> m_pulseEqFrames;
    // Number fields that reported a typed value since the last refresh.
    QSet<QObject *> m_reportedFields;
    // Number fields being edited, with the value stored when the edit began.
    QHash<QObject *, EditStart> m_editStarts;
    bool m_warning = false;
};

// The reports carry the description, also through queued connections.
Q_DECLARE_METATYPE(const CParaDataInfo *)
