#pragma once

#include "CPressHoldTracker.h"

#include <QPushButton>

// A toggle driven by the machine: the press and its end are commands as on a
// jog button, and a click never changes the check state (the owner sets it
// from the state the machine reports).
class CManualCheckBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit CManualCheckBtn(QWidget *p_parent);
    ~CManualCheckBtn() override;

signals:
    void SignalMousePress();
    void SignalMouseRelease();

protected:
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    bool event(QEvent *p_event) override;
    void nextCheckState() override;

private:
    CPressHoldTracker m_hold;
};
