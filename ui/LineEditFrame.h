/*
 * A cell whose value is the text of one line edit, passed in and out without conversion or check.
 */
#pragma once

#include "ui/CellFrame.h"

class QLineEdit;

// The editor of a text parameter.
class LineEditFrame : public CellFrame
{
    Q_OBJECT

public:
    explicit LineEditFrame(const CParaDataInfo *p_description);

    QString ValueText() const override;
    void SetValueText(const QString &p_text) override;

    QLineEdit *LineEdit() const { return m_lineEdit; }

private:
    QLineEdit *m_lineEdit;
};
