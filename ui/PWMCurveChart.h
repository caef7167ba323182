#pragma once

#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <vector>

class Callout;
class QTableWidget;

namespace QtCharts {
class QValueAxis;
class QChart;
class QLineSeries;
class QScatterSeries;
}

// An editable curve of percentages (laser duty or frequency against cutting
// speed) beside a two-column table of the same points.  A double click
// between two points adds one, a double click on an inner point removes it,
// and a point is dragged within the bounds its neighbours set, so the curve
// never falls from left to right; a bubble shows the coordinates of the
// point under the mouse.  The edited points are written into the table's
// rows 0 to 19 and reported with SignalCurvePtChanged.
//
// The curve runs on flat to both edges through two anchors outside the
// visible range (x -10 and 110): the markers are [left anchor, points...,
// right anchor], so marker i is curve point i-1 and table row i-1.
class PWMCurveChart : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr int MaxPoints = 22;
    static constexpr int TableRows = 20;

    PWMCurveChart(QTableWidget *p_table, const QString &p_xTitle, const QString &p_yTitle,
                  QWidget *p_parent = nullptr);
    ~PWMCurveChart() override;

    // Shows these points; method 1 draws a spline through them, any other
    // straight segments.
    void SetCurvePoints(const std::vector<QPoint> &p_points, int p_smoothMethod);
    // The curve's points without the anchors.
    QList<QPointF> CurvePoints() const;
    // The markers, anchors included.
    QList<QPointF> MarkerPoints() const;
    QtCharts::QChart *Chart() const { return m_chart; }
    Callout *Bubble() const { return m_callout; }
    bool IsSpline() const;

signals:
    void SignalCurvePtChanged(QList<QPointF> p_pts);

public slots:
    void SlotPointHovered(const QPointF &p_point, bool p_state);

protected:
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    void mouseDoubleClickEvent(QMouseEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void RebuildCurve(const QList<QPointF> &p_points);
    void WriteTableAndNotify();
    void dragTo(const QPoint &p_viewPos);
    void writeRow(int p_row, const QPointF &p_point);
    QPointF chartValueAt(const QPoint &p_viewPos) const;
    void showBubble(const QPointF &p_anchor, int p_x, int p_y, double p_z);
    void attachLine(QtCharts::QLineSeries *p_series);

    QtCharts::QChart *m_chart;
    Callout *m_callout = nullptr;
    double m_dragX = 0;
    double m_dragY = 0;
    bool m_dragging = false;
    int m_pickedIndex = -1;
    // Left end line, curve, right end line.
    QList<QtCharts::QLineSeries *> m_lines;
    QtCharts::QValueAxis *m_axisY;
    QtCharts::QValueAxis *m_axisX;
    QtCharts::QScatterSeries *m_markers;
    QTableWidget *m_table;
};
