#pragma once

#include <QObject>

class QAbstractButton;
class QAction;
class QMenu;
class QToolBar;
class QToolButton;

// The marker "»" of a ribbon page that has no room for all its buttons: a
// click on it shows the buttons left out in a popup under it.  An entry
// clicks its button, so it runs what the button runs (its command through
// the hub's lookup, a custom PLC group); a menu button's entry opens its
// menu, headed by the button's own command when it has one.
//
// The toolkit's own marker, on a bar outside a main window, opens a menu of
// the actions the bar has no room for but leaves out those that stand for
// widgets, which every item of the ribbon is: the menu it opened was empty,
// so it never came on the screen, yet as the open popup it took the next
// press anywhere, only to close.
class CRibbonOverflow : public QObject
{
    Q_OBJECT

public:
    // Takes over the page's marker; the page owns this.
    explicit CRibbonOverflow(QToolBar *p_page);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    void showPopup();
    // The popup made anew from the buttons the page hides now, in the page's
    // order, with its separators between them.
    void fillPopup();
    void addEntry(QAbstractButton *p_button);
    void endMarkerHover();

    QToolBar *m_page;
    QToolButton *m_marker;
    QMenu *m_popup;
};
