#pragma once

#include "ui/CellFrame.h"

class CustomDoubleSpinBox;

// The editor of a double parameter: a spin box with two decimals inside the
// parameter's range.
class DoubleSpinBoxFrame : public CellFrame
{
    Q_OBJECT

public:
    explicit DoubleSpinBoxFrame(const CParaDataInfo *p_description);

    QString ValueText() const override;
    // Text that is no number sets 0; the value is rounded to two decimals and
    // clamped to the range.
    void SetValueText(const QString &p_text) override;

    CustomDoubleSpinBox *SpinBox() const { return m_spinBox; }

private:
    CustomDoubleSpinBox *m_spinBox;
};
