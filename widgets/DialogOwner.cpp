#include "DialogOwner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

DialogOwner::DialogOwner(QWidget &p_mainWindow)
    : m_mainWindow(&p_mainWindow)
{
    qApp->installEventFilter(this);
}

DialogOwner::~DialogOwner()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

// The show event comes before the dialog's window is mapped, so the window
// system learns its owner with the window itself.
bool DialogOwner::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_event->type() != QEvent::Show)
        return false;
    auto *dialog = qobject_cast<QDialog *>(p_watched);
    if (!dialog || !dialog->isWindow() || !m_mainWindow)
        return false;
    QWindow *window = dialog->windowHandle();
    QWindow *mainWindow = m_mainWindow->window()->windowHandle();
    if (window && mainWindow && window != mainWindow && !dialog->parentWidget() && !window->transientParent())
        window->setTransientParent(mainWindow);
    // Raised once it is mapped, which follows this event.
    QMetaObject::invokeMethod(
        dialog,
        [dialog] {
            if (!dialog->isVisible())
                return;
            dialog->raise();
            dialog->activateWindow();
        },
        Qt::QueuedConnection);
    return false;
}
