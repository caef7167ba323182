#pragma once

class QEvent;
class QMouseEvent;

// Follows one press of the left mouse button on a press-and-hold button, so
// that the button reports the end of every hold exactly once: a jog started
// on press must stop, also when the release never reaches the button (it was
// disabled or hidden while held, or lost the focus to another window).
class CPressHoldTracker
{
public:
    // True for a left press, which starts a hold.
    bool StartsHold(const QMouseEvent *p_event);
    // True for the left release of the hold under way.
    bool EndsHold(const QMouseEvent *p_event);
    // True when the event takes the rest of the hold away from the button:
    // disabled, hidden, focus or window activation lost while held.
    bool InterruptsHold(const QEvent *p_event);

private:
    bool m_held = false;
};
