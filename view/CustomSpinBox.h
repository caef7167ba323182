#pragma once

#include <QSpinBox>

// A spin box the mouse wheel never changes: in a scrolled list of rows the
// wheel is meant for the list, and a count must change only when typed.
class CustomSpinBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

protected:
    void wheelEvent(QWheelEvent *p_event) override;
};
