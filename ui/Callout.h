#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace QtCharts {
class QChart;
}

// The tool-tip bubble of a curve chart: a white rounded box with a text,
// pointing at an anchor given in chart values.  The operator may drag it
// aside.
class Callout : public QGraphicsItem
{
public:
    explicit Callout(QtCharts::QChart *p_chart);
    ~Callout() override;

    void SetTipText(const QString &p_text);
    void SetAnchorPoint(const QPointF &p_point);
    // Places the bubble above and right of its anchor.
    void UpdatePosition();

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;
    // The anchor's place in the item's own coordinates.
    QPointF AnchorInItem() const;
    QRectF BubbleRect() const { return m_rect; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_event) override;

private:
    QString m_text;
    QRectF m_textRect;
    QRectF m_rect;
    QPointF m_anchor;
    QFont m_font;
    QtCharts::QChart *m_chart;
};

// The pointer of a bubble at that rectangle (top-left at the origin) towards
// an anchor outside it: its two base points, near the rectangle's corner
// nearest the anchor.  Shared by the painting and its tests.
struct CalloutPointer
{
    QPointF first;
    QPointF second;
};
CalloutPointer CalloutPointerTowards(const QRectF &p_rect, const QPointF &p_anchor);
