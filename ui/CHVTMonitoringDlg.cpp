/*
 * Hosts a follower sample chart in a frameless tool window and keeps it supplied with data while
 * the window is shown. A timer inherited from CLiveDlg calls UpdateChart to fetch waiting samples,
 * and an edit of the interval page leads through RestartMonitor to a new recording.
 */
#include "CHVTMonitoringDlg.h"

#include "CHvtSampleChart.h"
#include "CParaItemWidget.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

CHVTMonitoringDlg::CHVTMonitoringDlg(CVirtualMachine &p_machine, QWidget *p_parent)
    : CLiveDlg(p_parent), m_machine(p_machine), m_chart(new CHvtSampleChart(p_machine, this))
{
    setObjectName("CHVTMonitoringDlg");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setMinimumSize(900, 600);
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { close(); });
    QLabel *title = MakeLabel("HVTMonitoringTitleLabel", tr("HVT Monitoring"), this);
    titleBar->insertWidget(titleBar->actions().value(0), title);
    connect(m_chart->IntervalPage(), &CParaItemWidget::SignalItemValueChanged, this, [this] { RestartMonitor(); });

    auto *intervalRow = new QHBoxLayout;
    intervalRow->setSpacing(5);
    intervalRow->addWidget(m_chart->IntervalPage());
    intervalRow->addStretch();
    auto *chartRow = new QVBoxLayout;
    chartRow->addWidget(m_chart->View());
    auto *main = new QVBoxLayout(this);
    main->setSpacing(10);
    main->addWidget(titleBar);
    main->addLayout(intervalRow);
    main->addLayout(chartRow);
    RefreshWhileShown(RefreshIntervalMs, [this] { UpdateChart(); });
    // Needed before the first tick: the chart's constructor neither switches sampling on nor
    // scales the X axis to the period. At 100 ms per sample the axis then ends at 500 * 100 =
    // 50000, at 500 ms at 250000.
    RestartMonitor();
}

CHVTMonitoringDlg::~CHVTMonitoringDlg() = default;

// The points drawn before stay: the new samples are drawn on after them.
void CHVTMonitoringDlg::RestartMonitor()
{
    m_chart->Restart(false);
}

void CHVTMonitoringDlg::UpdateChart()
{
    m_chart->ReadSamples();
}

void CHVTMonitoringDlg::EndLiveWork()
{
    // The chart only ever switches sampling on, so ending it is left to the window.
    m_machine.SetZFCurveSampling(false, 0);
}
