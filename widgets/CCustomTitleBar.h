#pragma once

#include <QPoint>
#include <QToolBar>

// The title bar of a frameless dialog: dragging it with the left mouse button
// moves its parent window, the press point staying under the cursor.
class CCustomTitleBar : public QToolBar
{
    Q_OBJECT

public:
    explicit CCustomTitleBar(QWidget *p_parent);
    ~CCustomTitleBar() override;

protected:
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;

private:
    bool m_dragging = false;
    // Cursor position at the press minus the parent's top-left corner.
    QPoint m_dragOffset;
};
