#include "BusyCursor.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

CBusyCursor::CBusyCursor(QWidget &p_shownWidget)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    p_shownWidget.installEventFilter(this);
}

CBusyCursor::~CBusyCursor()
{
    End();
}

// The first paint comes once the window system shows the window: the
// operator sees the widget from then on.
bool CBusyCursor::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_event->type() == QEvent::Paint) {
        p_watched->removeEventFilter(this);
        End();
    }
    return false;
}

void CBusyCursor::End()
{
    if (!m_busy)
        return;
    m_busy = false;
    QApplication::restoreOverrideCursor();
}
