#include "DialogOwner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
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
    // A dialog placed by its maker, or by the operator before, stays there.
    if (!dialog->testAttribute(Qt::WA_Moved))
        centreOverOwner(*dialog);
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

void DialogOwner::centreOverOwner(QDialog &p_dialog) const
{
    const QWidget *owner = p_dialog.parentWidget() ? p_dialog.parentWidget()->window() : m_mainWindow.data();
    if (!owner || !owner->isVisible())
        return;
    QRect placed(QPoint(), p_dialog.frameGeometry().size());
    placed.moveCenter(owner->frameGeometry().center());
    if (const QScreen *screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        placed.moveLeft(qBound(room.left(), placed.left(), qMax(room.left(), room.right() - placed.width() + 1)));
        placed.moveTop(qBound(room.top(), placed.top(), qMax(room.top(), room.bottom() - placed.height() + 1)));
    }
    p_dialog.move(placed.topLeft());
}
