#pragma once

#include "ui/CellFrame.h"

class CustomSpinBox;

// The editor of an integer parameter: a spin box inside the parameter's range.
class SpinBoxFrame : public CellFrame
{
    Q_OBJECT

public:
    explicit SpinBoxFrame(const CParaDataInfo *p_description);

    QString ValueText() const override;
    // Text that is no number sets 0, clamped to the range like any value.
    void SetValueText(const QString &p_text) override;

    CustomSpinBox *SpinBox() const { return m_spinBox; }

private:
    CustomSpinBox *m_spinBox;
};
