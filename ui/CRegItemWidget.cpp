#include "CRegItemWidget.h"

#include "CCustomComboBox.h"
#include "PageLabels.h"
#include "devices/IAFDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaDataInfo.h"
#include "params/ParaLiveValues.h"
#include "params/ParaTextForms.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace {

// The drivers' cached parameter block.
constexpr int ParameterBank = 1;
constexpr int EditorMaxWidth = 120;

} // namespace

CRegItemWidget::CRegItemWidget(QString p_objectName, CVirtualMachine &p_machine, QWidget *p_parent)
    : QFrame(p_parent), m_machine(p_machine), m_pageLayout(new QVBoxLayout(this))
{
    qRegisterMetaType<const CRWDataInfo *>();
    setObjectName(p_objectName);
    m_pageLayout->setSpacing(0);
}

// A field that has the focus reports its last edit while the window hides
// it, after this part of the page is gone.
CRegItemWidget::~CRegItemWidget()
{
    m_isReady = false;
    for (QObject *editor : findChildren<QObject *>())
        QObject::disconnect(editor, nullptr, this, nullptr);
}

void CRegItemWidget::BuildRegItems(const CRWDataInfo *p_table, int, int p_last, int, int, int)
{
    if (p_last < 0 || !p_table)
        return;
    auto *grid = new QGridLayout;
    int row = 0;
    for (int index = 0; index <= p_last; ++index)
        layOutRecord(*grid, row, p_table[index]);
    grid->setVerticalSpacing(10);
    grid->setHorizontalSpacing(5);
    m_pageLayout->addLayout(grid);
    m_pageLayout->addStretch();
    for (QLineEdit *edit : m_lineEdits) {
        connect(edit, &QLineEdit::textEdited, this, &CRegItemWidget::SlotEditTextEdited, Qt::UniqueConnection);
        connect(edit, &QLineEdit::editingFinished, this, &CRegItemWidget::SlotEditFinished, Qt::UniqueConnection);
    }
    for (CCustomComboBox *combo : m_comboBoxes)
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CRegItemWidget::SlotCurrentIndexChanged, Qt::UniqueConnection);
    for (QCheckBox *check : m_checkBoxes)
        connect(check, &QCheckBox::stateChanged, this, &CRegItemWidget::SlotStateChanged, Qt::UniqueConnection);
}

// A name of three or more parts gets no row, but still counts as the
// previous name for the next record's title.
void CRegItemWidget::layOutRecord(QGridLayout &p_grid, int &p_row, const CRWDataInfo &p_record)
{
    m_keyParts = TranslatedPageText(p_record.name).split('.');
    if (m_keyParts.size() <= 2) {
        if (m_keyParts.size() == 2 && (m_prevKeyParts.isEmpty() || m_prevKeyParts.first() != m_keyParts.first())) {
            auto *title = new QLabel(m_keyParts.first(), this);
            title->setObjectName("GroupTitleLabel");
            p_grid.addWidget(title, p_row, 0, 1, 3);
            ++p_row;
        }
        const QString name = m_keyParts.last();
        QLabel *description = MakeParaDescLabel(name, this);
        description->setToolTip(name);
        p_grid.addWidget(description, p_row, 0);
        if (QWidget *editor = makeEditor(p_record, name)) {
            const int span = p_record.typeCode == ParaTypeOption ? 2 : 1;
            const Qt::Alignment alignment = p_record.typeCode == ParaTypeBool ? PageCheckBoxAlignment : Qt::Alignment();
            p_grid.addWidget(editor, p_row, 1, 1, span, alignment);
            if (!m_itemsByName.contains(name))
                m_itemsByName.insert(name, &p_record);
            m_itemsByWidget.insert(editor, &p_record);
        }
        if (p_record.typeCode != ParaTypeOption) {
            p_grid.addWidget(MakeParaDescLabel(TranslatedUnitName(p_record.unitCode), this), p_row, 2);
        }
        ++p_row;
    }
    m_prevKeyParts = m_keyParts;
}

QWidget *CRegItemWidget::makeEditor(const CRWDataInfo &p_record, const QString &p_name)
{
    switch (p_record.typeCode) {
    case ParaTypeInt:
    case ParaTypeDouble: {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(p_name);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setMaximumWidth(EditorMaxWidth);
        m_lineEdits.append(edit);
        return edit;
    }
    case ParaTypeOption: {
        auto *combo = new CCustomComboBox(this);
        combo->setObjectName(p_name);
        combo->setView(new QListView(combo));
        for (int i = 0; i < p_record.optionCount; ++i)
            combo->addItem(TranslatedPageText(p_record.optionList[i]));
        FitOptionBoxWidth(*combo, EditorMaxWidth);
        combo->setCurrentIndex(0);
        m_comboBoxes.append(combo);
        return combo;
    }
    case ParaTypeBool: {
        auto *check = new QCheckBox(this);
        check->setObjectName(p_name);
        check->setMaximumWidth(EditorMaxWidth);
        m_checkBoxes.append(check);
        return check;
    }
    default:
        return nullptr;
    }
}

void CRegItemWidget::AddStretch()
{
    m_pageLayout->addStretch();
}

QWidget *CRegItemWidget::FindItemWidget(const CRWDataInfo *p_record) const
{
    return m_itemsByWidget.key(p_record, nullptr);
}

// The focus head's cache is read only while the head is linked on its own
// and reports itself connected: otherwise it holds nothing of this head.
int CRegItemWidget::cachedValue(int p_device, const CRWDataInfo &p_record) const
{
    if (p_device == Follower) {
        IZFDevice *follower = m_machine.Follower();
        return follower ? follower->GetStatusValue(ParameterBank, p_record.registerNumber) : 0;
    }
    if (p_device == FocusHead) {
        IAFDevice *head = m_machine.AutoFocus();
        if (head && head->IsConnected() == 1 && GetHardPara()->m_afConnectType != 0)
            return head->GetStatusValue(ParameterBank, p_record.registerNumber);
    }
    return 0;
}

void CRegItemWidget::UpdateRegValues(int p_device)
{
    m_isReady = false;
    m_editedFields.clear();
    for (auto it = m_itemsByWidget.cbegin(); it != m_itemsByWidget.cend(); ++it) {
        const CRWDataInfo &record = *it.value();
        const int raw = cachedValue(p_device, record);
        const double shown = raw * record.scale;
        if (auto *edit = qobject_cast<QLineEdit *>(it.key())) {
            edit->setText(record.typeCode == ParaTypeInt ? QString::number(int(shown))
                                                         : QString::number(shown, 'f', 3));
        } else if (auto *combo = qobject_cast<CCustomComboBox *>(it.key())) {
            if (raw >= 0 && raw < combo->count())
                combo->setCurrentIndex(raw);
        } else if (auto *check = qobject_cast<QCheckBox *>(it.key())) {
            check->setChecked(raw != 0);
        }
    }
    m_isReady = true;
}

const CRWDataInfo *CRegItemWidget::recordOfSender() const
{
    const QObject *editor = sender();
    return editor ? m_itemsByName.value(editor->objectName(), nullptr) : nullptr;
}

void CRegItemWidget::WarnOutOfRange(const CRWDataInfo &p_record)
{
    ShowWarningBox(tr("Input value is not between (%1 - %2)")
                       .arg(QString::number(p_record.minValue, 'g', 6), QString::number(p_record.maxValue, 'g', 6)));
}

// A value is checked once its edit is finished: while it is typed, "5" is on
// its way to "50" in a row of 10 to 1000.
void CRegItemWidget::SlotEditTextEdited(const QString &)
{
    if (QObject *editor = sender())
        m_editedFields.insert(editor);
}

// Only a text that reads in full as a finite number inside the row's range
// is reported: anything else ("abc", "1,5", "nan") stays in the field as
// typed, is warned about with the range and is not reported, so that no
// register is written from it.
void CRegItemWidget::SlotEditFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const CRWDataInfo *record = recordOfSender();
    // The warning box takes the focus, which finishes the edit once more.
    if (!edit || !record || !m_editedFields.remove(edit))
        return;
    const QString text = edit->text();
    double value = 0.0;
    if (!ParseParaNumber(text, value) || value < record->minValue || value > record->maxValue) {
        WarnOutOfRange(*record);
        return;
    }
    if (m_isReady)
        emit SignalRegValueChanged(record, text);
}

void CRegItemWidget::SlotCurrentIndexChanged(int p_index)
{
    const CRWDataInfo *record = recordOfSender();
    if (record && m_isReady)
        emit SignalRegValueChanged(record, QString::number(p_index));
}

void CRegItemWidget::SlotStateChanged(int p_state)
{
    const CRWDataInfo *record = recordOfSender();
    if (record && m_isReady)
        emit SignalRegValueChanged(record, QString::number(p_state));
}
