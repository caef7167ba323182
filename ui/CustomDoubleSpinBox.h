#pragma once

#include <QDoubleSpinBox>

// A double spin box the mouse wheel never changes: over a table of steps the
// wheel is meant for the table, and a value must change only when typed.
class CustomDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    void wheelEvent(QWheelEvent *p_event) override;
};
