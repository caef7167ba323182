/*
 * Ties a check box to a flag parameter's text, passing its toggles on as ValueChanged.
 */
#include "ui/CheckBoxFrame.h"

#include <QCheckBox>

CheckBoxFrame::CheckBoxFrame(const CParaDataInfo *p_description)
    : CellFrame(p_description), m_checkBox(new QCheckBox(this))
{
    m_checkBox->setObjectName(TranslatedKey());
    m_checkBox->setMaximumWidth(90);
    Arrange(m_checkBox, true);
    connect(m_checkBox, &QCheckBox::toggled, this, &CellFrame::ValueChanged);
}

QString CheckBoxFrame::ValueText() const
{
    return m_checkBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void CheckBoxFrame::SetValueText(const QString &p_text)
{
    // The box signals toggled only when its state flips, so setting the same text again raises no
    // ValueChanged.
    m_checkBox->setChecked(p_text == QLatin1String("1"));
}
