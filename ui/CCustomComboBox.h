#pragma once

#include <QComboBox>

// A combo box the mouse wheel cannot change: scrolling a page over it must
// not change a parameter by accident.
class CCustomComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CCustomComboBox(QWidget *p_parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *p_event) override;
};
