#pragma once

#include "ui/CellFrame.h"

class QCheckBox;

// The editor of a flag parameter, "1" when checked, else "0".  It starts
// unchecked whatever the default: a step's stored value alone checks it.
class CheckBoxFrame : public CellFrame
{
    Q_OBJECT

public:
    explicit CheckBoxFrame(const CParaDataInfo *p_description);

    QString ValueText() const override;
    // Checked exactly for the text "1".
    void SetValueText(const QString &p_text) override;

    QCheckBox *CheckBox() const { return m_checkBox; }

private:
    QCheckBox *m_checkBox;
};
