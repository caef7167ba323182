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
// system learns its owner with the window itself; the dialog is raised and
// made active once the server shows it (focus goes to a shown window only).
bool DialogOwner::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_event->type() == QEvent::Expose) {
        activateExposed(p_watched);
        return false;
    }
    if (p_event->type() != QEvent::Show)
        return false;
    auto *dialog = qobject_cast<QDialog *>(p_watched);
    if (!dialog || !dialog->isWindow() || !m_mainWindow)
        return false;
    QWindow *window = dialog->windowHandle();
    QWindow *mainWindow = m_mainWindow->window()->windowHandle();
    if (window && mainWindow && window != mainWindow && !dialog->parentWidget() && !window->transientParent())
        window->setTransientParent(mainWindow);
    m_showing.append(dialog);
    return false;
}

void DialogOwner::activateExposed(QObject *p_window)
{
    for (auto it = m_showing.begin(); it != m_showing.end();) {
        QDialog *dialog = *it;
        if (dialog && dialog->windowHandle() != p_window) {
            ++it;
            continue;
        }
        if (dialog && dialog->isVisible() && dialog->windowHandle()->isExposed()) {
            dialog->raise();
            dialog->activateWindow();
        }
        it = m_showing.erase(it);
    }
}
