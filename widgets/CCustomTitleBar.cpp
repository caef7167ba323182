#include "CCustomTitleBar.h"

#include <QMouseEvent>

CCustomTitleBar::CCustomTitleBar(QWidget *p_parent) : QToolBar(p_parent) {}

CCustomTitleBar::~CCustomTitleBar() = default;

// The events are not passed on: the tool bar's own handling would start
// dragging the bar itself out of its window.
void CCustomTitleBar::mousePressEvent(QMouseEvent *p_event)
{
    if (p_event->button() != Qt::LeftButton || !parentWidget())
        return;
    m_dragging = true;
    m_dragOffset = p_event->globalPos() - parentWidget()->frameGeometry().topLeft();
}

void CCustomTitleBar::mouseReleaseEvent(QMouseEvent *p_event)
{
    if (p_event->button() == Qt::LeftButton)
        m_dragging = false;
}

void CCustomTitleBar::mouseMoveEvent(QMouseEvent *p_event)
{
    if (m_dragging && parentWidget())
        parentWidget()->move(p_event->globalPos() - m_dragOffset);
}
