/*
 * Turns mouse and state events into one start and one stop signal per hold, then lets QPushButton
 * handle them as usual.
 */
#include "CAxisMotionBtn.h"

CAxisMotionBtn::CAxisMotionBtn(QWidget *p_parent) : QPushButton(p_parent) {}

CAxisMotionBtn::~CAxisMotionBtn() = default;

void CAxisMotionBtn::mousePressEvent(QMouseEvent *p_event)
{
    if (m_hold.StartsHold(p_event))
        emit SignalMousePress();
    QPushButton::mousePressEvent(p_event);
}

void CAxisMotionBtn::mouseReleaseEvent(QMouseEvent *p_event)
{
    if (m_hold.EndsHold(p_event))
        emit SignalMouseRelease();
    QPushButton::mouseReleaseEvent(p_event);
}

bool CAxisMotionBtn::event(QEvent *p_event)
{
    // event() runs before the mouse handlers, and a hold ended here makes a later release report
    // nothing.
    if (m_hold.InterruptsHold(p_event))
        emit SignalMouseRelease();
    return QPushButton::event(p_event);
}
