#pragma once

#include "CPressHoldTracker.h"

#include <QPushButton>

// A jog button: a left press and the end of that press are two commands (start
// and stop moving an axis), so the end is reported whatever way it comes.
class CAxisMotionBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit CAxisMotionBtn(QWidget *p_parent);
    ~CAxisMotionBtn() override;

signals:
    void SignalMousePress();
    void SignalMouseRelease();

protected:
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    bool event(QEvent *p_event) override;

private:
    CPressHoldTracker m_hold;
};
