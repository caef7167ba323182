/*
 * Maps an integer parameter's text to a spin box value and back.
 */
#include "ui/SpinBoxFrame.h"

#include "view/CustomSpinBox.h"

SpinBoxFrame::SpinBoxFrame(const CParaDataInfo *p_description)
    : CellFrame(p_description), m_spinBox(new CustomSpinBox(this))
{
    m_spinBox->setObjectName("ParaSpinBox");
    m_spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_spinBox->setSuffix(UnitSuffix());
    m_spinBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_spinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The range comes before the value, since setValue clamps: under Qt's default range of 0 to 99
    // a default text of 500 would become 99.
    m_spinBox->setRange(int(p_description->minValue), int(p_description->maxValue));
    m_spinBox->setValue(p_description->defaultText.toInt());
    Arrange(m_spinBox, true);
    // Connected last, so the default value set above raises no ValueChanged.
    connect(m_spinBox, qOverload<int>(&QSpinBox::valueChanged), this, &CellFrame::ValueChanged);
}

QString SpinBoxFrame::ValueText() const
{
    return QString::number(m_spinBox->value());
}

void SpinBoxFrame::SetValueText(const QString &p_text)
{
    m_spinBox->setValue(p_text.toInt());
}
