/*
 * Edits one double parameter in a spin box: the constructor fills it from the description, and
 * each later change reaches the cell's ValueChanged.
 */
#include "ui/DoubleSpinBoxFrame.h"

#include "ui/CustomDoubleSpinBox.h"

DoubleSpinBoxFrame::DoubleSpinBoxFrame(const CParaDataInfo *p_description)
    : CellFrame(p_description), m_spinBox(new CustomDoubleSpinBox(this))
{
    m_spinBox->setObjectName("ParaDoubleSpinBox");
    m_spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_spinBox->setSuffix(UnitSuffix());
    m_spinBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_spinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_spinBox->setSingleStep(0.01);
    // Must come before setValue: within the box's initial range of 0 to 99.99, a default of 150
    // would be clamped to 99.99.
    m_spinBox->setRange(p_description->minValue, p_description->maxValue);
    m_spinBox->setValue(p_description->defaultText.toDouble());
    // Set after the value, which it rounds: the default shows as the box keeps it.
    m_spinBox->setDecimals(2);
    Arrange(m_spinBox, true);
    // Connected last, so setting the default is not reported as a change.
    connect(m_spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CellFrame::ValueChanged);
}

QString DoubleSpinBoxFrame::ValueText() const
{
    // Leaves out the suffix and trailing zeros: 2.50 reads 2.5.
    return QString::number(m_spinBox->value(), 'g', 6);
}

void DoubleSpinBoxFrame::SetValueText(const QString &p_text)
{
    m_spinBox->setValue(p_text.toDouble());
}
