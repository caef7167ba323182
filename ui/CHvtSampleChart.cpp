#include "CHvtSampleChart.h"

#include "CParaItemWidget.h"
#include "ParaValueWriters.h"
#include "devices/IZFDevice.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "vm/CVirtualMachine.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

namespace {

const char *const SamplingIntervalGuid = "{38BCAD45-2998-47BE-AA77-4AD03ACE7845}";
// A fresh chart spans 500 samples at either interval.
constexpr int SpanSamples = 500;
constexpr double YAxisMaximum = 500000;
constexpr int AxisTicks = 11;

// MIN starts this far right of MAX, DIF as far right of MIN; the texts keep
// the gap from the plot below them and from the frame above them.
constexpr qreal CornerTextPitch = 120;
constexpr qreal CornerTextGap = 2;

QGraphicsTextItem *makeCornerText(const QString &p_text, QChart *p_chart)
{
    auto *item = new QGraphicsTextItem(p_text);
    item->setDefaultTextColor(Qt::red);
    p_chart->scene()->addItem(item);
    return item;
}

} // namespace

CHvtSampleChart::CHvtSampleChart(CVirtualMachine &p_machine, QWidget *p_owner)
    : QObject(p_owner),
      m_machine(p_machine),
      m_view(new QChartView(p_owner)),
      m_chart(new QChart),
      m_intervalPage(new CParaItemWidget("HvtMonitoringParaItems", p_owner)),
      m_xAxis(new QValueAxis),
      m_yAxis(new QValueAxis),
      m_series(new QLineSeries)
{
    m_view->setChart(m_chart);
    m_chart->legend()->hide();
    const int interval = GetParaIndex(SamplingIntervalGuid);
    m_intervalPage->BuildParaItems(ManualParaTable, interval, interval, 1, 1, 6, 5);
    m_intervalPage->UpdateItems(0);
    // The owner's restart, connected after this, reads the interval stored here.
    connect(m_intervalPage, &CParaItemWidget::SignalItemValueChanged, m_intervalPage, &StoreParaValueAndSave);
    m_intervalPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_intervalPage->setFrameStyle(0);
    m_intervalPage->setContentsMargins(0, 0, 0, 0);
    m_intervalPage->setFixedHeight(30);

    m_xAxis->setRange(0, SpanSamples);
    m_xAxis->setTickCount(AxisTicks);
    m_xAxis->setLabelFormat("%i");
    m_chart->addAxis(m_xAxis, Qt::AlignBottom);
    m_yAxis->setRange(0, YAxisMaximum);
    m_yAxis->setTickCount(AxisTicks);
    m_chart->addAxis(m_yAxis, Qt::AlignLeft);
    m_chart->addSeries(m_series);
    m_series->attachAxis(m_xAxis);
    m_series->attachAxis(m_yAxis);
    m_maxText = makeCornerText(QStringLiteral("MAX: 0"), m_chart);
    m_minText = makeCornerText(QStringLiteral("MIN: 0"), m_chart);
    m_difText = makeCornerText(QStringLiteral("DIF: 0"), m_chart);
    // The texts take the chart's top margin, inside its frame: at the
    // scene's corner they lay half over the frame's edge.
    QMargins margins = m_chart->margins();
    margins.setTop(qCeil(m_maxText->boundingRect().height() + 2 * CornerTextGap));
    m_chart->setMargins(margins);
    connect(m_chart, &QChart::plotAreaChanged, this, &CHvtSampleChart::placeCornerTexts);
}

CHvtSampleChart::~CHvtSampleChart() = default;

QString CHvtSampleChart::MaxText() const
{
    return m_maxText->toPlainText();
}

QString CHvtSampleChart::MinText() const
{
    return m_minText->toPlainText();
}

QString CHvtSampleChart::DifText() const
{
    return m_difText->toPlainText();
}

int CHvtSampleChart::samplingPeriod()
{
    return GetSysPara()->m_samplingInterval == 0 ? 100 : 500;
}

void CHvtSampleChart::Restart(bool p_clearSeries)
{
    const int period = samplingPeriod();
    m_xAxis->setRange(0, SpanSamples * period);
    m_machine.SetZFCurveSampling(true, period);
    m_sampleClock = 0;
    if (p_clearSeries)
        m_series->clear();
}

bool CHvtSampleChart::followerReachable() const
{
    return m_machine.Follower() && GetHardPara()->m_zfConnectType != 0;
}

// Two device transactions a tick: the count, then at most 300 samples in one
// block.  A failed read leaves the chart as it was.
void CHvtSampleChart::ReadSamples()
{
    if (!followerReachable())
        return;
    int count = 0;
    m_machine.Follower()->ReadRegister(SampleCountRegister, count);
    if (count < 1 || !followerReachable())
        return;
    QList<int> samples;
    if (m_machine.Follower()->ReadRegisters(FirstSampleRegister, std::min(count, MaxSamplesPerRead), samples) != 1)
        return;
    const int step = samplingPeriod();
    for (int value : samples)
        appendSample(value, step);
    showExtremes();
}

// The X axis keeps its span until a sample lies more than one step beyond
// its end; it then ends at that sample.
void CHvtSampleChart::appendSample(int p_value, int p_step)
{
    m_sampleClock += p_step;
    m_series->append(m_sampleClock, p_value);
    const long end = std::lround(m_xAxis->max());
    if (m_sampleClock > end + p_step)
        m_xAxis->setRange(0, m_sampleClock);
}

// Above the plot from its left edge on, clear of the value axis's labels.
void CHvtSampleChart::placeCornerTexts()
{
    const QRectF plot = m_chart->mapRectToScene(m_chart->plotArea());
    qreal x = plot.left();
    for (QGraphicsTextItem *text : {m_maxText, m_minText, m_difText}) {
        text->setPos(x, plot.top() - CornerTextGap - text->boundingRect().height());
        x += CornerTextPitch;
    }
}

void CHvtSampleChart::showExtremes()
{
    const QVector<QPointF> points = m_series->pointsVector();
    if (points.isEmpty())
        return;
    const auto [lowest, highest] = std::minmax_element(
        points.cbegin(), points.cend(), [](const QPointF &p_a, const QPointF &p_b) { return p_a.y() < p_b.y(); });
    m_maxText->setPlainText(QStringLiteral("MAX: ") + QString::number(highest->y(), 'g', 6));
    m_minText->setPlainText(QStringLiteral("MIN: ") + QString::number(lowest->y(), 'g', 6));
    m_difText->setPlainText(QStringLiteral("DIF: ") + QString::number(std::abs(highest->y() - lowest->y()), 'g', 6));
}
