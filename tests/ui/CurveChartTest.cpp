// The editable curve chart driven with the mouse as the operator drives it:
// drags bounded by the neighbours, double clicks that add and remove points,
// the table rows it writes and the points it reports; the bubble's pointer
// towards each quadrant; screenshots of both curve kinds and of the bubble.

#include "ui/Callout.h"
#include "ui/PWMCurveChart.h"

#include "ScreenshotCheck.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QScatterSeries>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Points = std::vector<QPoint>;

// A chart beside a table of 20 rows of line edits, as the layer page has.
class CurveChart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.setRowCount(20);
        table.setColumnCount(2);
        for (int row = 0; row < 20; ++row)
            for (int column = 0; column < 2; ++column)
                table.setCellWidget(row, column, new QLineEdit);
        chart = std::make_unique<PWMCurveChart>(&table, "Speed (%)", "PWM (%)");
        chart->resize(530, 350);
        chart->show();
        QCoreApplication::processEvents();
    }

    // Where a chart value lies in the view.
    QPoint ViewPosOf(const QPointF &p_value) const
    {
        auto *markers = qobject_cast<QtCharts::QScatterSeries *>(chart->Chart()->series().last());
        const QPointF inChart = chart->Chart()->mapToPosition(p_value, markers);
        return chart->mapFromScene(chart->Chart()->mapToScene(inChart));
    }
    // A view pixel whose value truncates to the whole value aimed at: the
    // pixel grid is coarser than one unit's fraction, so aim inside the unit.
    QPoint PixelInside(const QPointF &p_value) const { return ViewPosOf(p_value + QPointF(0.4, 0.4)); }
    // The operator hovers marker i, presses, moves to the value and releases.
    void Drag(int p_marker, const QPointF &p_to)
    {
        chart->SlotPointHovered(chart->MarkerPoints()[p_marker], true);
        QWidget *viewport = chart->viewport();
        const QPoint from = ViewPosOf(chart->MarkerPoints()[p_marker]);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, PixelInside(p_to), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, PixelInside(p_to));
    }
    void DoubleClick(const QPointF &p_at)
    {
        QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {}, PixelInside(p_at));
    }
    QPointF Curve(int p_index) const { return chart->CurvePoints()[p_index]; }
    QString Cell(int p_row, int p_column) const
    {
        return qobject_cast<QLineEdit *>(table.cellWidget(p_row, p_column))->text();
    }

    QTableWidget table;
    std::unique_ptr<PWMCurveChart> chart;
};

Points ThreePoints()
{
    return {{10, 50}, {50, 60}, {90, 80}};
}

Points Evenly(int p_count)
{
    Points points;
    for (int i = 0; i < p_count; ++i)
        points.emplace_back(2 + 4 * i, 10 + 4 * i);
    return points;
}

} // namespace

// With no point both end lines lie at 100 and no curve point shows; method
// 1 draws a spline, others straight segments; the anchors lie beyond both
// edges at the end points' heights.
TEST_F(CurveChart, PointsAreShownBetweenTwoAnchors)
{
    chart->SetCurvePoints({}, 0);
    EXPECT_TRUE(chart->CurvePoints().isEmpty());
    EXPECT_EQ(chart->MarkerPoints(), (QList<QPointF>{{-10, 100}, {110, 100}}));
    chart->SetCurvePoints(ThreePoints(), 1);
    EXPECT_TRUE(chart->IsSpline());
    EXPECT_EQ(chart->MarkerPoints(),
              (QList<QPointF>{{-10, 50}, {10, 50}, {50, 60}, {90, 80}, {110, 80}}));
    chart->SetCurvePoints(ThreePoints(), 0);
    EXPECT_FALSE(chart->IsSpline());
}

// A drag stops one unit before the neighbours and inside 1 to 99, and
// between the neighbours' heights; every release reports the points.
TEST_F(CurveChart, DragsStopAtTheNeighbours)
{
    QSignalSpy reported(chart.get(), &PWMCurveChart::SignalCurvePtChanged);
    const struct {
        int marker;
        QPointF to;
        int curveIndex;
        QPointF expected;
    } cases[] = {
        {1, {70, 55}, 0, {49, 55}}, {1, {-3, 55}, 0, {1, 55}},  {3, {104, 90}, 2, {99, 90}},
        {2, {50, 95}, 1, {50, 80}}, {2, {50, 20}, 1, {50, 50}}, {1, {10, 3}, 0, {10, 3}},
    };
    int releases = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.marker);
        SCOPED_TRACE(c.to.x());
        chart->SetCurvePoints(ThreePoints(), 0);
        Drag(c.marker, c.to);
        EXPECT_EQ(Curve(c.curveIndex), c.expected);
        EXPECT_EQ(Cell(c.curveIndex, 0), QString::number(c.expected.x()));
        EXPECT_EQ(Cell(c.curveIndex, 1), QString::number(c.expected.y()));
        EXPECT_EQ(reported.size(), ++releases);
        EXPECT_EQ(reported.last().first().value<QList<QPointF>>(), chart->CurvePoints());
    }
    // The end lines follow the end points.
    EXPECT_EQ(chart->MarkerPoints().first(), QPointF(-10, 3));
    // A plain click still reports on release.
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, PixelInside({30, 30}));
    EXPECT_EQ(reported.size(), releases + 1);
}

// The pointer passes over a point on its way elsewhere: a press there and a
// move drag nothing.  A press on a point drags it.
TEST_F(CurveChart, OnlyAPressOnAPointDragsIt)
{
    chart->SetCurvePoints(ThreePoints(), 0);
    // The chart places its markers once the events are run.
    QCoreApplication::processEvents();
    QtCharts::QScatterSeries *markers = nullptr;
    for (QtCharts::QAbstractSeries *series : chart->Chart()->series()) {
        if (auto *scatter = qobject_cast<QtCharts::QScatterSeries *>(series))
            markers = scatter;
    }
    ASSERT_NE(markers, nullptr);
    QSignalSpy hovered(markers, &QtCharts::QScatterSeries::hovered);
    QWidget *viewport = chart->viewport();
    const auto moveTo = [viewport](const QPoint &p_at, Qt::MouseButtons p_buttons) {
        // The scene finds the item under the pointer by its place on the screen.
        QMouseEvent move(QEvent::MouseMove, p_at, p_at, viewport->mapToGlobal(p_at), Qt::NoButton, p_buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    };
    // Beside the line through it, which takes the pointer over itself.
    const QPoint onPoint = ViewPosOf({50, 60}) + QPoint(0, 5);
    moveTo(onPoint, Qt::NoButton);
    moveTo(PixelInside({31, 50}), Qt::NoButton);
    ASSERT_EQ(hovered.size(), 2) << "the pointer passed over the point";
    EXPECT_FALSE(hovered.last().at(1).toBool());
    QTest::mousePress(viewport, Qt::LeftButton, {}, PixelInside({31, 50}));
    moveTo(PixelInside({35, 52}), Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, PixelInside({35, 52}));
    EXPECT_EQ(chart->CurvePoints(), (QList<QPointF>{{10, 50}, {50, 60}, {90, 80}}));

    moveTo(onPoint, Qt::NoButton);
    QTest::mousePress(viewport, Qt::LeftButton, {}, onPoint);
    moveTo(PixelInside({35, 52}), Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, PixelInside({35, 52}));
    EXPECT_EQ(Curve(1), QPointF(35, 52));
}

// A double click between two points inside their height band adds one (up
// to 22 points), one on an inner point removes it; the first and the last
// point stay, and clicks outside change nothing.
TEST_F(CurveChart, DoubleClicksAddAndRemovePoints)
{
    QSignalSpy reported(chart.get(), &PWMCurveChart::SignalCurvePtChanged);
    const struct {
        QPointF at;
        int count;
    } cases[] = {{{30, 55}, 4}, {{50, 60}, 2}, {{90, 80}, 3}, {{10, 50}, 3}, {{5, 50}, 3},
                 {{95, 85}, 3}, {{30, 70}, 3}, {{89, 79}, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at.x());
        chart->SetCurvePoints(ThreePoints(), 0);
        reported.clear();
        DoubleClick(c.at);
        EXPECT_EQ(chart->CurvePoints().size(), c.count);
        if (c.count != 3) {
            ASSERT_GE(reported.size(), 1);
            EXPECT_EQ(reported.first().first().value<QList<QPointF>>(), chart->CurvePoints());
        }
    }
    chart->SetCurvePoints(ThreePoints(), 0);
    DoubleClick({30, 55});
    EXPECT_EQ(chart->CurvePoints()[1], QPointF(30, 55));
    EXPECT_EQ(Cell(1, 0), "30");
    EXPECT_EQ(Cell(3, 1), "80");
    DoubleClick({30, 55});
    EXPECT_EQ(chart->CurvePoints().size(), 3);
    EXPECT_EQ(Cell(3, 0), "") << "rows beyond the points are cleared";

    for (int count : {21, 22}) {
        chart->SetCurvePoints(Evenly(count), 0);
        DoubleClick({4, 12});
        EXPECT_EQ(chart->CurvePoints().size(), 22) << count;
    }
}

// The table's rows 0 to 19 only: points 21 and 22 have none.
TEST_F(CurveChart, OnlyTwentyRowsAreWritten)
{
    table.setRowCount(24);
    for (int row = 20; row < 24; ++row)
        table.setCellWidget(row, 0, new QLineEdit);
    chart->SetCurvePoints(Evenly(21), 0);
    DoubleClick({80, 88});
    ASSERT_EQ(chart->CurvePoints().size(), 22);
    EXPECT_EQ(Cell(19, 0), "78");
    EXPECT_EQ(Cell(20, 0), "");
    Drag(21, {84, 92});
    EXPECT_EQ(Curve(20), QPointF(81, 90));
    EXPECT_EQ(Cell(20, 0), "");
}

// Without a table double clicks change the chart but report nothing; the
// release still reports.
TEST(CurveChartWithoutTable, DoubleClicksReportNothing)
{
    PWMCurveChart chart(nullptr, "Speed (%)", "Freq (%)");
    chart.resize(530, 350);
    chart.show();
    chart.SetCurvePoints(ThreePoints(), 0);
    QSignalSpy reported(&chart, &PWMCurveChart::SignalCurvePtChanged);
    auto *markers = qobject_cast<QtCharts::QScatterSeries *>(chart.Chart()->series().last());
    const QPoint at = chart.mapFromScene(chart.Chart()->mapToScene(chart.Chart()->mapToPosition({30, 55}, markers)));
    QMouseEvent click(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chart.viewport(), &click);
    EXPECT_EQ(chart.CurvePoints().size(), 4);
    EXPECT_EQ(reported.size(), 0);
}

// The pointer's base lies at the corner nearest the anchor, along the side
// that faces it.
TEST(CalloutPointer, PointsTowardsEachQuadrant)
{
    const QRectF bubble(0, 0, 60, 40);
    const struct {
        QPointF anchor;
        QPointF first;
        QPointF second;
    } cases[] = {
        {{-30, -5}, {0, 10}, {0, 20}},   // above left, flat: on the left side
        {{-5, -30}, {10, 0}, {20, 0}},   // above left, steep: on the top
        {{20, -20}, {10, 0}, {20, 0}},   // above, left half
        {{50, 60}, {40, 40}, {50, 40}},  // below, right half
        {{90, 30}, {60, 20}, {60, 30}},  // right, lower half
        {{-20, 10}, {0, 10}, {0, 20}},   // left, upper half
        {{100, 80}, {40, 40}, {50, 40}}, // below right, flat
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.anchor.x());
        SCOPED_TRACE(c.anchor.y());
        const CalloutPointer pointer = CalloutPointerTowards(bubble, c.anchor);
        EXPECT_EQ(pointer.first, c.first);
        EXPECT_EQ(pointer.second, c.second);
    }
}

// Both curve kinds, and the bubble at a point of each quadrant of the chart.
TEST_F(CurveChart, Screenshots)
{
    PinnedScreenshotLook look;
    // A chart made under the pinned look: labels keep the sizes they were
    // laid out with.
    chart = std::make_unique<PWMCurveChart>(&table, "Speed (%)", "PWM (%)");
    chart->resize(530, 350);
    chart->show();
    chart->SetCurvePoints({{10, 20}, {40, 45}, {70, 90}, {90, 95}}, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(MatchesReferenceScreenshot(*chart, "curve-chart-linear"));
    chart->SetCurvePoints({{10, 20}, {40, 45}, {70, 90}, {90, 95}}, 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(MatchesReferenceScreenshot(*chart, "curve-chart-spline"));
    const struct {
        const char *name;
        QPoint point;
    } quadrants[] = {{"lower-left", {15, 10}}, {"upper-left", {15, 90}}, {"lower-right", {85, 10}},
                     {"upper-right", {85, 90}}};
    for (const auto &q : quadrants) {
        chart->SetCurvePoints({{5, 5}, q.point, {95, 95}}, 0);
        chart->SlotPointHovered(q.point, true);
        QCoreApplication::processEvents();
        EXPECT_TRUE(chart->Bubble()->isVisible());
        EXPECT_TRUE(MatchesReferenceScreenshot(*chart, QString("curve-chart-callout-%1").arg(q.name)));
    }
}
