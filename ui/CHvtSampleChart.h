#pragma once

#include <QObject>

class CParaItemWidget;
class CVirtualMachine;
class QGraphicsTextItem;
class QWidget;

namespace QtCharts {
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
} // namespace QtCharts

// The height follower's sample chart, shown by its status window and by its
// monitoring window: the samples the follower recorded while its curve
// sampling runs, fetched a few hundred at a time and drawn as a line over
// time, with their largest, smallest and the difference in the corner.  The
// operator picks the interval ("Sampling Interval") on a one-row page above
// it; its owner restarts the recording when it changes.
//
// GUI thread only: the fetch reads the follower's registers directly, the
// driver serialising them with the kernel thread's requests.
class CHvtSampleChart : public QObject
{
    Q_OBJECT

public:
    static constexpr int SampleCountRegister = 1076;
    static constexpr int FirstSampleRegister = 105;
    static constexpr int MaxSamplesPerRead = 300;

    // The view and the page are children of p_owner.
    CHvtSampleChart(CVirtualMachine &p_machine, QWidget *p_owner);
    ~CHvtSampleChart() override;

    CParaItemWidget *IntervalPage() const { return m_intervalPage; }
    QtCharts::QChartView *View() const { return m_view; }
    QtCharts::QValueAxis *XAxis() const { return m_xAxis; }
    QtCharts::QValueAxis *YAxis() const { return m_yAxis; }
    QtCharts::QLineSeries *Series() const { return m_series; }
    QString MaxText() const;
    QString MinText() const;
    QString DifText() const;

    // A new recording: the span of 500 samples at the interval in force, the
    // follower's sampling switched on at that period, the clock back at 0;
    // the points drawn so far go only when p_clearSeries.
    void Restart(bool p_clearSeries);
    // Fetches the samples waiting in the follower and draws them.
    void ReadSamples();

private:
    // The interval in force, in milliseconds per sample.
    static int samplingPeriod();
    bool followerReachable() const;
    void appendSample(int p_value, int p_step);
    void placeCornerTexts();
    void showExtremes();

    CVirtualMachine &m_machine;
    int m_sampleClock = 0;
    QtCharts::QChartView *m_view;
    QtCharts::QChart *m_chart;
    CParaItemWidget *m_intervalPage;
    QtCharts::QValueAxis *m_xAxis;
    QtCharts::QValueAxis *m_yAxis;
    QtCharts::QLineSeries *m_series;
    QGraphicsTextItem *m_maxText;
    QGraphicsTextItem *m_minText;
    QGraphicsTextItem *m_difText;
};
