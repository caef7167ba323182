#pragma once

#include "ui/CellFrame.h"

class CCustomComboBox;

// The editor of an option parameter: its value is the option's index.  The
// port parameters' options are the live port names, so the items show the
// names of the last rebuild.
class ComboBoxFrame : public CellFrame
{
    Q_OBJECT

public:
    explicit ComboBoxFrame(const CParaDataInfo *p_description);

    QString ValueText() const override;
    // Text that is no number selects index 0.
    void SetValueText(const QString &p_text) override;

    CCustomComboBox *ComboBox() const { return m_comboBox; }

private:
    CCustomComboBox *m_comboBox;
};
