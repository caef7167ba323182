/*
 * Draws a curve of percent points that the operator edits with the mouse, and mirrors it into the
 * line edits of a table. Three line series make up the picture: a level lead-in, the curve, and a
 * level lead-out; a scatter series on top carries the points with an anchor at each end. Marker i
 * is therefore curve point i - 1 and table row i - 1, and each change must keep all three in step.
 * Hovering picks a marker, a press starts the drag, moves update chart and table, and the release
 * reports the curve; a double click adds or removes a point.
 */
#include "PWMCurveChart.h"

#include "Callout.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QtCharts/QValueAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QSplineSeries>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

namespace {

// Both anchors lie outside the axis range of -5 to 105, so the lead lines run off the plot's edges
// and the anchor markers stay out of sight.
constexpr double LeftAnchorX = -10;
constexpr double RightAnchorX = 110;

// Labels "0" to "100" at their own values on a range a little wider, so
// that points at 0 and 100 stay clear of the edges.  A category axis would
// give each label of the vertical axis only its category's height and cut
// every number short.
QValueAxis *MakePercentAxis(const QString &p_title)
{
    auto *axis = new QValueAxis;
    axis->setRange(-5, 105);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from 0 in steps of 10 and not from the range's start, which would put them
    // at -5, 5, 15 and so on.
    axis->setTickAnchor(0);
    axis->setTickInterval(10);
    axis->setLabelFormat("%d");
    // Weight 600 of the 100-900 scale.
    QFont font("Microsoft Yahei", 8, QFont::DemiBold);
    axis->setTitleFont(font);
    axis->setTitleText(p_title);
    axis->setGridLineColor(QColor(60, 60, 60));
    return axis;
}

// Cuts toward zero and does not round: 37.9 becomes 37. Points placed by mouse are thus whole
// numbers, and the bubble shows the same numbers as the table.
int Truncated(double p_value)
{
    return int(p_value);
}

QString BubbleText(int p_x, int p_y)
{
    return QObject::tr("X: %1 \nY: %2").arg(p_x).arg(p_y);
}

} // namespace

PWMCurveChart::PWMCurveChart(QTableWidget *p_table, const QString &p_xTitle, const QString &p_yTitle,
                             QWidget *p_parent)
    : QGraphicsView(new QGraphicsScene, p_parent),
      m_chart(new QChart),
      m_axisY(MakePercentAxis(p_yTitle)),
      m_axisX(MakePercentAxis(p_xTitle)),
      m_markers(new QScatterSeries),
      m_table(p_table)
{
    // A graphics view does not own its scene; as a child of the view it is deleted with it.
    scene()->setParent(this);
    setDragMode(QGraphicsView::NoDrag);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
    scene()->setBackgroundBrush(QBrush(QColor(34, 34, 37)));

    m_chart->legend()->hide();
    // Setting a theme overwrites colours chosen earlier, so it comes before the series get their
    // pens.
    m_chart->setTheme(QChart::ChartThemeDark);
    m_chart->setTitle(tr("Double click chart area to Add/Remove points"));
    m_chart->setContentsMargins(0, 0, 0, 0);
    m_chart->setAcceptHoverEvents(true);
    scene()->addItem(m_chart);

    for (int line = 0; line < 3; ++line) {
        auto *series = new QLineSeries;
        m_chart->addSeries(series);
        m_lines.append(series);
    }
    m_markers->setMarkerSize(12);
    m_chart->addSeries(m_markers);
    // The axes must belong to the chart before a series can be attached to them, hence this order
    // of adding and attaching.
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_markers->attachAxis(m_axisX);
    m_markers->attachAxis(m_axisY);
    for (QLineSeries *series : m_lines)
        attachLine(series);
    connect(m_markers, &QScatterSeries::hovered, this, &PWMCurveChart::SlotPointHovered);
}

PWMCurveChart::~PWMCurveChart() = default;

// Needed for every line series after it joined the chart, including each new curve that
// SetCurvePoints makes; without its axes a curve would not share the scale of the markers.
void PWMCurveChart::attachLine(QLineSeries *p_series)
{
    p_series->attachAxis(m_axisX);
    p_series->attachAxis(m_axisY);
    p_series->setPen(QPen(Qt::green));
}

// The class of the middle series is itself the record of the smoothing choice; no separate flag is
// kept.
bool PWMCurveChart::IsSpline() const
{
    return qobject_cast<QSplineSeries *>(m_lines[1]) != nullptr;
}

// Points (20,30) and (80,90) give a lead-in from (-10,30) to (20,30), the curve, a lead-out from
// (80,90) to (110,90) and four markers. Without points, both lead lines span the whole width at
// height 100 and only the two anchors are markers. The table is not written and no signal is sent.
void PWMCurveChart::SetCurvePoints(const std::vector<QPoint> &p_points, int p_smoothMethod)
{
    for (QLineSeries *series : m_lines)
        series->clear();
    m_markers->clear();
    const QPointF leftAnchor(LeftAnchorX, p_points.empty() ? 100 : p_points.front().y());
    const QPointF rightAnchor(RightAnchorX, p_points.empty() ? 100 : p_points.back().y());
    m_lines[0]->append(leftAnchor);
    m_lines[0]->append(p_points.empty() ? rightAnchor : QPointF(p_points.front()));

    // A series cannot change between straight and spline, so the curve is replaced. Removing it
    // from the chart hands ownership back, which is why it is deleted here.
    m_chart->removeSeries(m_lines[1]);
    delete m_lines[1];
    QLineSeries *curve = p_smoothMethod == 1 ? new QSplineSeries : new QLineSeries;
    m_lines[1] = curve;
    m_chart->addSeries(curve);
    attachLine(curve);
    for (const QPoint &point : p_points)
        curve->append(point);

    m_lines[2]->append(p_points.empty() ? leftAnchor : QPointF(p_points.back()));
    m_lines[2]->append(rightAnchor);
    m_markers->append(leftAnchor);
    for (const QPoint &point : p_points)
        m_markers->append(point);
    m_markers->append(rightAnchor);
}

// Holds the curve's own points without the anchors, in the order of the table's rows.
QList<QPointF> PWMCurveChart::CurvePoints() const
{
    return m_lines[1]->points();
}

QList<QPointF> PWMCurveChart::MarkerPoints() const
{
    return m_markers->points();
}

QPointF PWMCurveChart::chartValueAt(const QPoint &p_viewPos) const
{
    // Goes from view to scene to chart coordinates and then to axis values; the markers only tell
    // the chart which pair of axes to use.
    return m_chart->mapToValue(m_chart->mapFromScene(mapToScene(p_viewPos)), m_markers);
}

// The callout must exist already; SlotPointHovered creates it on the first hover. Text and anchor
// are set before the position is worked out from them.
void PWMCurveChart::showBubble(const QPointF &p_anchor, int p_x, int p_y, double p_z)
{
    m_callout->SetTipText(BubbleText(p_x, p_y));
    m_callout->SetAnchorPoint(p_anchor);
    m_callout->setZValue(p_z);
    m_callout->UpdatePosition();
    m_callout->show();
}

void PWMCurveChart::SlotPointHovered(const QPointF &p_point, bool p_state)
{
    if (!m_callout)
        m_callout = new Callout(m_chart);
    // The pointer has left the point: a later press elsewhere picks nothing.
    if (!p_state) {
        m_dragging = false;
        m_pickedIndex = -1;
        m_callout->hide();
        return;
    }
    // The signal gives the point's value but not its index, so the marker is looked up by its
    // coordinates. The index found is what a following press will drag.
    const QVector<QPointF> markers = m_markers->pointsVector();
    m_pickedIndex = -1;
    for (int i = 0; i < markers.size(); ++i) {
        if (qFuzzyCompare(markers[i].x(), p_point.x()) && qFuzzyCompare(markers[i].y(), p_point.y())) {
            m_pickedIndex = i;
            break;
        }
    }
    showBubble(p_point, Truncated(p_point.x()), Truncated(p_point.y()), 10);
}

void PWMCurveChart::mousePressEvent(QMouseEvent *)
{
    if (m_pickedIndex >= 0)
        m_dragging = true;
}

void PWMCurveChart::mouseMoveEvent(QMouseEvent *p_event)
{
    // The base class still gets the event, since it passes the movement on to the scene, and the
    // hover signals depend on that.
    if (m_dragging)
        dragTo(p_event->pos());
    QGraphicsView::mouseMoveEvent(p_event);
}

// The point keeps one unit from its neighbours in x and stays between
// their heights, so the curve never falls from left to right.
void PWMCurveChart::dragTo(const QPoint &p_viewPos)
{
    const QVector<QPointF> markers = m_markers->pointsVector();
    const int i = m_pickedIndex;
    const int m = markers.size();
    if (i < 0 || i >= m)
        return;
    // With neighbours at x 20 and 40 the point is held within 21 to 39. Next to an anchor the
    // limit is 0 or 100 in place of -10 or 110, so the first point cannot be dragged below 1 nor
    // the last above 99.
    const double lowX = i == 0 ? 0 : std::max(markers[i - 1].x(), 0.0);
    const double lowY = i == 0 ? 0 : markers[i - 1].y();
    const double highX = i == m - 1 ? 100 : std::min(markers[i + 1].x(), 100.0);
    const double highY = i == m - 1 ? 100 : markers[i + 1].y();
    const QPointF value = chartValueAt(p_viewPos);
    double x = std::min(value.x(), highX - 1);
    x = std::max(x, lowX + 1);
    double y = value.y();
    if (i == 1)
        y = std::clamp(y, 0.0, std::max(highY, 0.0));
    else if (i == m - 2)
        y = std::clamp(y, std::min(lowY, 100.0), 100.0);
    else
        y = std::clamp(y, lowY, std::max(lowY, highY));
    m_dragX = x;
    m_dragY = y;
    const QPointF point(Truncated(x), Truncated(y));

    // The first and last points take their lead line and anchor along in height, so that the line
    // to the edge stays level.
    if (i == 1) {
        m_lines[0]->replace(QVector<QPointF>{QPointF(LeftAnchorX, point.y()), point}.toList());
        m_markers->replace(0, QPointF(LeftAnchorX, point.y()));
    } else if (m == i + 2) {
        m_lines[2]->replace(QVector<QPointF>{point, QPointF(RightAnchorX, point.y())}.toList());
        m_markers->replace(m - 1, QPointF(RightAnchorX, point.y()));
    }
    if (i >= 1 && i - 1 < m_lines[1]->count())
        m_lines[1]->replace(i - 1, point);
    m_markers->replace(i, point);
    // The table follows during the drag, while SignalCurvePtChanged waits for the release of the
    // button.
    writeRow(i - 1, point);
    if (m_callout)
        showBubble(point, Truncated(m_dragX), Truncated(m_dragY), 11);
}

void PWMCurveChart::writeRow(int p_row, const QPointF &p_point)
{
    // Row -1, which stands for the left anchor, and rows beyond the table are ignored, so callers
    // need not check the index.
    if (!m_table || p_row < 0 || p_row >= std::min(TableRows, m_table->rowCount()))
        return;
    const double values[] = {p_point.x(), p_point.y()};
    for (int column = 0; column < 2; ++column) {
        if (auto *edit = qobject_cast<QLineEdit *>(m_table->cellWidget(p_row, column)))
            edit->setText(QString::number(values[column], 'g', 6));
    }
}

void PWMCurveChart::mouseReleaseEvent(QMouseEvent *)
{
    if (m_dragging) {
        m_dragging = false;
        // The pick is dropped with the drag, so the point has to be hovered anew before it can be
        // dragged again.
        m_pickedIndex = -1;
    }
    // Sent on every release, also after a click that moved nothing; receivers must accept an
    // unchanged curve.
    emit SignalCurvePtChanged(CurvePoints());
}

// Points are added only between two points and inside their height band,
// removed only inside; the first and last stay, and the curve holds at most
// MaxPoints.
void PWMCurveChart::mouseDoubleClickEvent(QMouseEvent *p_event)
{
    const QPointF value = chartValueAt(p_event->pos());
    const int clickX = Truncated(std::clamp(value.x(), 0.0, 100.0));
    const int clickY = Truncated(std::clamp(value.y(), 0.0, 100.0));
    QList<QPointF> points = CurvePoints();
    const int n = points.size();
    if (n < 2)
        return;
    // Starting at 1 keeps the first point from being removed, and gives each step a left neighbour
    // for the insertion test.
    for (int i = 1; i < n; ++i) {
        const int x = Truncated(points[i].x());
        const int y = Truncated(points[i].y());
        const int previousX = Truncated(points[i - 1].x());
        const int previousY = Truncated(points[i - 1].y());
        // A click within one unit of a point in both directions counts as a hit on it. This is
        // tested before insertion, so such a click does not add a second point beside it.
        if (std::abs(clickX - x) <= 1 && std::abs(clickY - y) <= 1) {
            if (i == n - 1)
                return;
            points.removeAt(i);
            if (m_callout)
                m_callout->hide();
            RebuildCurve(points);
            WriteTableAndNotify();
            return;
        }
        // The x test is strict, so no two points share an x. Between (20,30) and (60,70) a click
        // at (40,50) is inserted, while one at (40,80) lies above the band and does nothing.
        if (previousX < clickX && clickX < x && previousY <= clickY && clickY <= y) {
            if (n >= MaxPoints)
                return;
            points.insert(i, QPointF(clickX, clickY));
            RebuildCurve(points);
            WriteTableAndNotify();
            return;
        }
    }
}

void PWMCurveChart::RebuildCurve(const QList<QPointF> &p_points)
{
    // The anchors are taken from the lead lines, which are left as they are. That holds only while
    // the first and last points stay the same, as they do in the double click. The curve series is
    // refilled and not replaced, so its smoothing survives.
    const QPointF leftAnchor = m_lines[0]->count() > 0 ? m_lines[0]->at(0) : QPointF(LeftAnchorX, 100);
    const QPointF rightAnchor = m_lines[2]->count() > 1 ? m_lines[2]->at(1) : QPointF(RightAnchorX, 100);
    m_lines[1]->clear();
    m_markers->clear();
    if (p_points.size() < 2)
        return;
    m_lines[1]->append(p_points);
    m_markers->append(leftAnchor);
    m_markers->append(p_points);
    m_markers->append(rightAnchor);
}

void PWMCurveChart::WriteTableAndNotify()
{
    if (!m_table)
        return;
    const QList<QPointF> points = CurvePoints();
    for (int row = 0; row < std::min(TableRows, m_table->rowCount()); ++row) {
        if (row < points.size()) {
            writeRow(row, points[row]);
            continue;
        }
        // Rows past the last point are emptied; after a removal the former last row would
        // otherwise still show a point.
        for (int column = 0; column < 2; ++column) {
            if (auto *edit = qobject_cast<QLineEdit *>(m_table->cellWidget(row, column)))
                edit->clear();
        }
    }
    // Sent after the table is complete, so a receiver that reads the table finds the same curve.
    // Without a table the function has returned before this.
    emit SignalCurvePtChanged(points);
}

void PWMCurveChart::resizeEvent(QResizeEvent *p_event)
{
    // The scene gets exactly the view's size, so the chart fills the view and there is nothing to
    // scroll.
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(p_event->size())));
    m_chart->resize(QSizeF(p_event->size()));
    QGraphicsView::resizeEvent(p_event);
}
