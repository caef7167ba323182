/*
 * Signals the start and end of each hold, while clicks leave the check state alone.
 */
#include "CManualCheckBtn.h"

CManualCheckBtn::CManualCheckBtn(QWidget *p_parent) : QPushButton(p_parent) {}

CManualCheckBtn::~CManualCheckBtn() = default;

void CManualCheckBtn::mousePressEvent(QMouseEvent *p_event)
{
    if (m_hold.StartsHold(p_event))
        emit SignalMousePress();
    QPushButton::mousePressEvent(p_event);
}

void CManualCheckBtn::mouseReleaseEvent(QMouseEvent *p_event)
{
    if (m_hold.EndsHold(p_event))
        emit SignalMouseRelease();
    QPushButton::mouseReleaseEvent(p_event);
}

bool CManualCheckBtn::event(QEvent *p_event)
{
    if (m_hold.InterruptsHold(p_event))
        emit SignalMouseRelease();
    return QPushButton::event(p_event);
}

// Qt calls this on a click, and the default would toggle a checkable button; clicked() is still
// emitted, with the state unchanged.
void CManualCheckBtn::nextCheckState() {}
