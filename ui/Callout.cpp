/*
 * Draws a text bubble over a chart, with a pointer to a place given in chart values. The text sets
 * the bubble's size, and the anchor sets its place once UpdatePosition is called. Painting and
 * bounds both map the anchor afresh through the chart, so the pointer keeps its aim while the
 * bubble is dragged.
 */
#include "Callout.h"

#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtCharts/QChart>

namespace {

constexpr double Margin = 5;
// Y grows downwards, so an anchor mapped to (200, 120) puts the item's origin at (210, 70).
const QPointF OffsetFromAnchor(10, -50);

} // namespace

Callout::Callout(QtCharts::QChart *p_chart) : QGraphicsItem(p_chart), m_chart(p_chart) {}

Callout::~Callout() = default;

void Callout::SetTipText(const QString &p_text)
{
    m_text = p_text;
    const QFontMetrics metrics(m_font);
    // Without a word-wrap flag the 150 by 150 rectangle does not fold the text: a long line makes
    // the bubble wider.
    m_textRect = metrics.boundingRect(QRect(0, 0, 150, 150), Qt::AlignLeft, m_text);
    m_textRect.translate(Margin, Margin);
    prepareGeometryChange();
    m_rect = m_textRect.adjusted(-Margin, -Margin, Margin, Margin);
}

// Only stores the value; UpdatePosition has to follow for the bubble to move.
void Callout::SetAnchorPoint(const QPointF &p_point)
{
    m_anchor = p_point;
}

void Callout::UpdatePosition()
{
    prepareGeometryChange();
    setPos(m_chart->mapToPosition(m_anchor) + OffsetFromAnchor);
}

QPointF Callout::AnchorInItem() const
{
    return mapFromParent(m_chart->mapToPosition(m_anchor));
}

QRectF Callout::boundingRect() const
{
    // The pointer is painted as far as the anchor, so the bounds must reach it too, or the scene
    // would leave traces of it when the bubble moves.
    const QPointF anchor = AnchorInItem();
    QRectF rect;
    rect.setLeft(qMin(m_rect.left(), anchor.x()));
    rect.setRight(qMax(m_rect.right(), anchor.x()));
    rect.setTop(qMin(m_rect.top(), anchor.y()));
    rect.setBottom(qMax(m_rect.bottom(), anchor.y()));
    return rect;
}

// For a 90 by 30 bubble and an anchor at (-10, 50), the nearest corner is (0, 30). The anchor is
// 10 away across and 20 down, so the base goes on the bottom edge, at (10, 30) and (20, 30).
CalloutPointer CalloutPointerTowards(const QRectF &p_rect, const QPointF &p_anchor)
{
    const double ax = p_anchor.x();
    const double ay = p_anchor.y();
    const double w = p_rect.width();
    const double h = p_rect.height();
    const bool above = ay <= 0;
    const bool upperHalf = ay > 0 && ay <= h / 2;
    const bool lowerHalf = ay > h / 2 && ay <= h;
    const bool below = ay > h;
    const bool left = ax <= 0;
    const bool leftHalf = ax > 0 && ax <= w / 2;
    const bool rightHalf = ax > w / 2 && ax <= w;
    const bool right = ax > w;
    const double cx = right || rightHalf ? w : 0;
    const double cy = below || lowerHalf ? h : 0;
    // Diagonally off a corner all four half flags are false and both base points would fall on the
    // corner itself, so the larger distance picks the side along which they are spread.
    const bool corner = (above || below) && (left || right);
    const bool vertical = qAbs(ax - cx) > qAbs(ay - cy);
    const auto term = [](bool p_holds, double p_value) { return p_holds ? p_value : 0.0; };

    const double x1 = cx + term(leftHalf, 10) - term(rightHalf, 20) +
                      term(corner && !vertical, term(left, 10) - term(right, 20));
    const double y1 = cy + term(upperHalf, 10) - term(lowerHalf, 20) +
                      term(corner && vertical, term(above, 10) - term(below, 20));
    const double x2 = cx + term(leftHalf, 20) - term(rightHalf, 10) +
                      term(corner && !vertical, term(left, 20) - term(right, 10));
    const double y2 = cy + term(upperHalf, 20) - term(lowerHalf, 10) +
                      term(corner && vertical, term(above, 20) - term(below, 10));
    return {QPointF(x1, y1), QPointF(x2, y2)};
}

void Callout::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPainterPath path;
    path.addRoundedRect(m_rect, 5, 5);
    const QPointF anchor = AnchorInItem();
    // Once the bubble is dragged over its anchor there is nothing to point at, and only the box is
    // drawn.
    if (!m_rect.contains(anchor)) {
        const CalloutPointer pointer = CalloutPointerTowards(m_rect, anchor);
        path.moveTo(pointer.first);
        path.lineTo(anchor);
        path.lineTo(pointer.second);
        // Merges box and triangle into one outline, so that no border line crosses the pointer's
        // base.
        path = path.simplified();
    }
    p_painter->setBrush(QColor(255, 255, 255));
    p_painter->drawPath(path);
    p_painter->drawText(m_textRect, m_text);
}

void Callout::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    // Accepting the press makes the item the mouse grabber; otherwise no move events would follow.
    p_event->setAccepted(true);
}

void Callout::mouseMoveEvent(QGraphicsSceneMouseEvent *p_event)
{
    if (!(p_event->buttons() & Qt::LeftButton)) {
        p_event->setAccepted(false);
        return;
    }
    // Both points are in item coordinates, so their difference is the step still to move: pressed
    // at (20, 10) and now at (25, 12), the bubble shifts by (5, 2).
    setPos(mapToParent(p_event->pos() - p_event->buttonDownPos(Qt::LeftButton)));
    p_event->setAccepted(true);
}
