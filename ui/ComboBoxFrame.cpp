#include "ui/ComboBoxFrame.h"

#include "ui/CCustomComboBox.h"
#include "ui/PageLabels.h"

#include <QListView>

ComboBoxFrame::ComboBoxFrame(const CParaDataInfo *p_description)
    : CellFrame(p_description), m_comboBox(new CCustomComboBox(this))
{
    m_comboBox->setView(new QListView(m_comboBox));
    m_comboBox->setObjectName(TranslatedKey());
    m_comboBox->setMaximumWidth(180);
    for (int option = 0; option < p_description->optionCount; ++option)
        m_comboBox->addItem(TranslatedPageText(p_description->OptionText(option)));
    m_comboBox->setCurrentIndex(p_description->defaultText.toInt());
    Arrange(m_comboBox, !TranslatedKey().isEmpty());
    connect(m_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CellFrame::ValueChanged);
}

QString ComboBoxFrame::ValueText() const
{
    return QString::number(m_comboBox->currentIndex());
}

void ComboBoxFrame::SetValueText(const QString &p_text)
{
    m_comboBox->setCurrentIndex(p_text.toInt());
}
