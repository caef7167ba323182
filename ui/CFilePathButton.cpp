/*
 * Shortens the path only while painting, so text() stays whole for the tool tip and for callers.
 */
#include "CFilePathButton.h"

#include "widgets/UiHelpers.h"

#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

CFilePathButton::CFilePathButton(QWidget *p_parent)
    : QPushButton(p_parent)
{
}

QSize CFilePathButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    hint.setWidth(qMin(hint.width(), DesktopWidth() / 2));
    return hint;
}

QSize CFilePathButton::minimumSizeHint() const
{
    // The minimum equals the hint, which keeps layouts from squeezing the button below it.
    return sizeHint();
}

bool CFilePathButton::event(QEvent *p_event)
{
    if (p_event->type() == QEvent::ToolTip && !text().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(p_event)->globalPos(), text(), this);
        return true;
    }
    return QPushButton::event(p_event);
}

void CFilePathButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Only the option's copy is shortened, to the width the style leaves inside the button's
    // borders.
    option.text = fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
    painter.drawControl(QStyle::CE_PushButton, option);
}
