/*
 * Edits a text parameter in a line edit; a change of the text, typed or set by SetValueText,
 * reaches the cell's ValueChanged.
 */
#include "ui/LineEditFrame.h"

#include <QLineEdit>

LineEditFrame::LineEditFrame(const CParaDataInfo *p_description)
    : CellFrame(p_description), m_lineEdit(new QLineEdit(p_description->defaultText, this))
{
    Arrange(m_lineEdit, true);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &CellFrame::ValueChanged);
}

QString LineEditFrame::ValueText() const
{
    return m_lineEdit->text();
}

void LineEditFrame::SetValueText(const QString &p_text)
{
    m_lineEdit->setText(p_text);
}
