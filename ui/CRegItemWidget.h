#pragma once

#include "params/DeviceRegisterTables.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QStringList>

class CCustomComboBox;
class CVirtualMachine;
class QCheckBox;
class QLineEdit;
class QVBoxLayout;

// The page on which the follower's and the focus head's dialogs show the
// device's parameter registers: one register a row as description, editor
// and unit, filled from the parameter block the device's driver holds in its
// cache.  The page never writes a register: it reports each edit as
// (register, text in displayed units) and its dialog writes it.
//
// A number is reported once its edit is finished (Return, or the focus
// leaving the field, as a click on the window's write button does) and only
// when it reads as a number inside the row's range.
//
// Edits are reported only once the page has shown the device's values
// (UpdateRegValues, or SetReady for a dialog that fills the editors itself),
// so that the page's own filling is never taken for the operator's.
class CRegItemWidget : public QFrame
{
    Q_OBJECT

public:
    // The devices UpdateRegValues reads.
    enum Device { Follower = 0, FocusHead = 1 };

    CRegItemWidget(QString p_objectName, CVirtualMachine &p_machine, QWidget *p_parent = nullptr);
    ~CRegItemWidget() override;

    // Lays out the records 0 to p_last (inclusive), one register a row.  The
    // page always starts at record 0 and spaces its rows 10 and 5; the other
    // arguments are taken for the dialogs' calls and change nothing.
    void BuildRegItems(const CRWDataInfo *p_table, int p_first, int p_last, int p_columns,
                       int p_verticalSpacing, int p_horizontalSpacing);
    // Shows every register of the page as the device's cache holds it (a
    // Device); 0 for a device the machine has not, or a focus head that is
    // not linked on its own.
    void UpdateRegValues(int p_device);
    // The editor of a record; null when the page has none for it.
    QWidget *FindItemWidget(const CRWDataInfo *p_record) const;
    void SetReady() { m_isReady = true; }
    void AddStretch();
    int ItemCount() const { return m_itemsByWidget.size(); }
    // The warning of a value outside the record's range.
    static void WarnOutOfRange(const CRWDataInfo &p_record);

signals:
    void SignalRegValueChanged(const CRWDataInfo *p_paraDataInfo, QString p_text);

public slots:
    void SlotEditTextEdited(const QString &p_text);
    void SlotEditFinished();
    void SlotCurrentIndexChanged(int p_index);
    void SlotStateChanged(int p_state);

private:
    void layOutRecord(class QGridLayout &p_grid, int &p_row, const CRWDataInfo &p_record);
    QWidget *makeEditor(const CRWDataInfo &p_record, const QString &p_name);
    int cachedValue(int p_device, const CRWDataInfo &p_record) const;
    const CRWDataInfo *recordOfSender() const;

    CVirtualMachine &m_machine;
    QStringList m_keyParts;
    QStringList m_prevKeyParts;
    QVBoxLayout *m_pageLayout;
    bool m_isReady = false;
    // By the editor's object name, the translated register name: the first
    // record of a name stays.
    QMap<QString, const CRWDataInfo *> m_itemsByName;
    QMap<QWidget *, const CRWDataInfo *> m_itemsByWidget;
    QList<QLineEdit *> m_lineEdits;
    QList<CCustomComboBox *> m_comboBoxes;
    QList<QCheckBox *> m_checkBoxes;
    // Number fields typed in since their last check or the last read.
    QSet<QObject *> m_editedFields;
};

// The reports carry the register's record, also through queued connections.
Q_DECLARE_METATYPE(const CRWDataInfo *)
