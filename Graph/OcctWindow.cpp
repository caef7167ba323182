/*
 * Adapts a Qt widget to the window interface of OpenCASCADE. Size, position, visibility and native
 * handles are read from the widget at each call, while m_rect remembers the rectangle of the last
 * resize check. DoResize compares that memory with the current rectangle through ResizeKind and
 * then keeps the new one.
 */
#include "Graph/OcctWindow.h"

#include "geometry/ColorNumber.h"

#include <QRect>
#include <QWidget>

#include <cstdlib>

IMPLEMENT_STANDARD_RTTIEXT(OcctWindow, Aspect_Window)

namespace {

// A border that moved by this many pixels or fewer has not moved: window
// managers nudge the frame by a pixel or two.
constexpr int ResizeSlack = 2;
constexpr int WindowBackgroundColour = 2;

} // namespace

// The widget is not owned: it must exist and outlive this window, since later calls still go
// through it.
OcctWindow::OcctWindow(QWidget *p_widget)
    : m_widget(p_widget)
{
    SetBackground(ColorFromNumber(WindowBackgroundColour));
    StoreRectangle();
}

void OcctWindow::StoreRectangle()
{
    // rect() starts at 0, 0 and its right edge is width - 1, so a widget of 800 by 600 stores 0,
    // 0, 799, 599.
    const QRect rect = m_widget->rect();
    m_rect[0] = rect.left();
    m_rect[1] = rect.top();
    m_rect[2] = rect.right();
    m_rect[3] = rect.bottom();
}

void OcctWindow::Map() const
{
    m_widget->show();
    m_widget->update();
}

void OcctWindow::Unmap() const
{
    m_widget->hide();
    m_widget->update();
}

Aspect_TypeOfResize OcctWindow::ResizeKind(const int p_old[4], const int p_new[4])
{
    bool moved[4];
    for (int i = 0; i < 4; ++i)
        moved[i] = std::abs(p_new[i] - p_old[i]) > ResizeSlack;
    // One bit per border: right from 799 to 899 and bottom from 599 to 650 give 4 | 8. Two
    // opposite borders, or more than two, match no case and give unknown.
    const int mask = (moved[0] ? 1 : 0) | (moved[1] ? 2 : 0) | (moved[2] ? 4 : 0) | (moved[3] ? 8 : 0);
    switch (mask) {
    case 0:
        return Aspect_TOR_NO_BORDER;
    case 1:
        return Aspect_TOR_LEFT_BORDER;
    case 2:
        return Aspect_TOR_TOP_BORDER;
    case 4:
        return Aspect_TOR_RIGHT_BORDER;
    case 8:
        return Aspect_TOR_BOTTOM_BORDER;
    case 1 | 2:
        return Aspect_TOR_LEFT_AND_TOP_BORDER;
    case 2 | 4:
        return Aspect_TOR_TOP_AND_RIGHT_BORDER;
    case 4 | 8:
        return Aspect_TOR_RIGHT_AND_BOTTOM_BORDER;
    case 8 | 1:
        return Aspect_TOR_BOTTOM_AND_LEFT_BORDER;
    default:
        return Aspect_TOR_UNKNOWN;
    }
}

Aspect_TypeOfResize OcctWindow::DoResize()
{
    // The stored rectangle is left alone while minimized, so the next check compares with the size
    // from before.
    if (m_widget->isMinimized())
        return Aspect_TOR_UNKNOWN;
    const int old[4] = {m_rect[0], m_rect[1], m_rect[2], m_rect[3]};
    StoreRectangle();
    return ResizeKind(old, m_rect);
}

Standard_Boolean OcctWindow::IsMapped() const
{
    return !(m_widget->isMinimized() || m_widget->isHidden());
}

Standard_Real OcctWindow::Ratio() const
{
    const int height = m_widget->height();
    // The width is converted first to avoid integer division: 800 by 600 gives 1.333, not 1.
    return height > 0 ? Standard_Real(m_widget->width()) / height : 1.0;
}

void OcctWindow::Position(Standard_Integer &p_x1, Standard_Integer &p_y1, Standard_Integer &p_x2,
                          Standard_Integer &p_y2) const
{
    const QRect rect = m_widget->rect();
    p_x1 = rect.left();
    p_y1 = rect.top();
    p_x2 = rect.right();
    p_y2 = rect.bottom();
}

void OcctWindow::Size(Standard_Integer &p_width, Standard_Integer &p_height) const
{
    // The drawable's whole size: the right and bottom pixel are inside it.
    p_width = m_widget->width();
    p_height = m_widget->height();
}

Aspect_Drawable OcctWindow::NativeHandle() const
{
    // winId() makes Qt create the native window if the widget has none yet.
    return Aspect_Drawable(m_widget->winId());
}

Aspect_Drawable OcctWindow::NativeParentHandle() const
{
    QWidget *parent = m_widget->parentWidget();
    return parent != nullptr ? Aspect_Drawable(parent->winId()) : Aspect_Drawable(0);
}
