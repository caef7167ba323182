/*
 * Keeps one flag, set by a left press and cleared by whichever end comes first, so a second end
 * reports nothing.
 */
#include "CPressHoldTracker.h"

#include <QMouseEvent>

bool CPressHoldTracker::StartsHold(const QMouseEvent *p_event)
{
    if (p_event->button() != Qt::LeftButton)
        return false;
    m_held = true;
    return true;
}

bool CPressHoldTracker::EndsHold(const QMouseEvent *p_event)
{
    if (p_event->button() != Qt::LeftButton || !m_held)
        return false;
    m_held = false;
    return true;
}

bool CPressHoldTracker::InterruptsHold(const QEvent *p_event)
{
    if (!m_held)
        return false;
    switch (p_event->type()) {
    case QEvent::EnabledChange:
    case QEvent::Hide:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
        // Cleared before reporting: when hiding also takes the focus, only the first of the two
        // events returns true.
        m_held = false;
        return true;
    default:
        return false;
    }
}
