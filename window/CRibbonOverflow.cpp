#include "CRibbonOverflow.h"

#include "widgets/UiHelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

// The toolkit's name for a bar's marker, which the style sheets select too.
const char OverflowMarkerName[] = "qt_toolbar_ext_button";

// An entry that clicks the button, in the button's text, icon, tool tip and
// states.
QAction *clickingEntry(QAbstractButton *p_button, QObject *p_parent)
{
    auto *entry = new QAction(p_button->icon(), UnwrappedText(p_button->text()), p_parent);
    entry->setToolTip(p_button->toolTip());
    entry->setEnabled(p_button->isEnabled());
    entry->setCheckable(p_button->isCheckable());
    entry->setChecked(p_button->isChecked());
    QObject::connect(entry, &QAction::triggered, p_button, &QAbstractButton::click);
    return entry;
}

} // namespace

CRibbonOverflow::CRibbonOverflow(QToolBar *p_page)
    : QObject(p_page)
    , m_page(p_page)
    , m_marker(p_page->findChild<QToolButton *>(OverflowMarkerName, Qt::FindDirectChildrenOnly))
    , m_popup(new QMenu(p_page))
{
    if (!m_marker)
        return;
    m_marker->installEventFilter(this);
    // A press on the marker while the popup is up only closes it.
    m_popup->setNoReplayFor(m_marker);
    connect(m_popup, &QMenu::aboutToHide, this, &CRibbonOverflow::endMarkerHover);
}

bool CRibbonOverflow::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched != m_marker)
        return false;
    switch (p_event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(p_event)->button() == Qt::LeftButton)
            showPopup();
        return true;
    case QEvent::MouseButtonRelease:
        // None reaches the marker itself, whose own handling (its empty menu,
        // or the bar expanded in place) would run besides the popup.
        return true;
    default:
        return false;
    }
}

void CRibbonOverflow::showPopup()
{
    fillPopup();
    if (m_popup->isEmpty())
        return;
    // Under the marker, which stands at the page's right end, and ending
    // where it ends.
    const QPoint corner = m_marker->mapToGlobal(QPoint(m_marker->width(), m_marker->height()));
    m_popup->popup(QPoint(corner.x() - m_popup->sizeHint().width(), corner.y()));
}

void CRibbonOverflow::fillPopup()
{
    // The submenus of the last opening go with their entries.
    qDeleteAll(m_popup->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
    m_popup->clear();
    bool separatorDue = false;
    for (QAction *action : m_page->actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            separatorDue = !m_popup->isEmpty();
            continue;
        }
        // The bar hides the widgets it has no room for; the hub hides an
        // item through its action, which the test above left out.
        auto *button = qobject_cast<QAbstractButton *>(m_page->widgetForAction(action));
        if (!button || !button->isHidden())
            continue;
        if (separatorDue)
            m_popup->addSeparator();
        separatorDue = false;
        addEntry(button);
    }
}

void CRibbonOverflow::addEntry(QAbstractButton *p_button)
{
    auto *toolButton = qobject_cast<QToolButton *>(p_button);
    QMenu *menu = toolButton ? toolButton->menu() : nullptr;
    if (!menu) {
        m_popup->addAction(clickingEntry(p_button, m_popup));
        return;
    }
    QMenu *submenu = m_popup->addMenu(p_button->icon(), UnwrappedText(p_button->text()));
    submenu->setEnabled(p_button->isEnabled());
    if (toolButton->popupMode() != QToolButton::InstantPopup) {
        submenu->addAction(clickingEntry(p_button, submenu));
        submenu->addSeparator();
    }
    submenu->addActions(menu->actions());
}

// The popup takes the pointer over from the marker, which therefore never
// hears it leave: without this the marker would keep its hover look after
// the popup closed elsewhere.
void CRibbonOverflow::endMarkerHover()
{
    const QPoint pointer = m_marker->mapFromGlobal(QCursor::pos());
    if (m_marker->rect().contains(pointer))
        return;
    m_marker->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_marker, &leave);
    QHoverEvent hoverLeave(QEvent::HoverLeave, QPoint(-1, -1), pointer);
    QCoreApplication::sendEvent(m_marker, &hoverLeave);
    m_marker->update();
}
