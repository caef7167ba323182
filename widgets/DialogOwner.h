#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;
class QWidget;

// Places every dialog of the program that has no parent of its own over the
// main window, opens every dialog that was given no place of its own centred
// over its owner (its parent's window, else the main window), and raises and
// activates every dialog as it shows.  A dialog that takes over its show
// event skips the toolkit's own centring and opened at the screen's corner.  A dialog
// without a parent is otherwise left by the window system's toolkit to a
// hidden window of its own, so the window manager may open it behind the
// maximised main window, where the program looks dead.  Only the dialog's
// window is placed over the main window: who owns the dialog, and so when it
// goes, stays as its maker chose.  Watches the whole application while it
// lives.
class DialogOwner : public QObject
{
public:
    explicit DialogOwner(QWidget &p_mainWindow);
    ~DialogOwner() override;

    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    // Centres the dialog over its owner, inside the owner's screen.
    void centreOverOwner(QDialog &p_dialog) const;
    // Raises and activates the dialog shown in that window, which the
    // server has just exposed.
    void activateExposed(QObject *p_window);

    QPointer<QWidget> m_mainWindow;
    // Dialogs shown and not yet exposed.
    QList<QPointer<QDialog>> m_showing;
};
