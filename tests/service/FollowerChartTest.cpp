// The follower's sample chart against the follower peer scripted with a
// count at register 1076 and samples from register 105: the span of the X
// axis, how many samples a tick fetches, the extremes in the corner, and the
// monitoring window that keeps its points over an interval change.

#include "HubFixture.h"
#include "ScreenshotCheck.h"

#include "params/ParaLiveValues.h"
#include "ui/CCustomComboBox.h"
#include "ui/CHVTMonitoringDlg.h"
#include "ui/CHvtSampleChart.h"
#include "ui/CParaItemWidget.h"
#include "vm/VMStepAliases.h"

#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace {

constexpr int SampleCount = CHvtSampleChart::SampleCountRegister;
constexpr int FirstSample = CHvtSampleChart::FirstSampleRegister;

class FollowerChartTest : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        GetSysPara()->m_samplingInterval = 0;
        BuildManualParaIndex();
        owner = std::make_unique<QWidget>();
        chart = new CHvtSampleChart(machine, owner.get());
    }
    void TearDown() override
    {
        owner.reset();
        HubWithPeers::TearDown();
    }
    // The follower holds p_count waiting samples, valued from p_first on.
    void Offer(int p_count, int p_first = 1000)
    {
        followerPeer.setRegister(SampleCount, p_count);
        for (int i = 0; i < std::min(p_count, 300); ++i)
            followerPeer.setRegister(FirstSample + 2 * i, p_first + i);
    }
    // The size of the last block read, in registers.
    int LastBlockRead()
    {
        int count = -1;
        for (const CardPeer::Request &request : followerPeer.requests())
            if (request.address == FirstSample)
                count = request.count;
        return count;
    }

    std::unique_ptr<QWidget> owner;
    CHvtSampleChart *chart = nullptr;
};

TEST_F(FollowerChartTest, AFreshChartShowsZerosOverItsFirstSpan)
{
    EXPECT_EQ(chart->XAxis()->max(), 500);
    EXPECT_EQ(chart->YAxis()->max(), 500000);
    EXPECT_EQ(chart->MaxText(), "MAX: 0");
    EXPECT_EQ(chart->MinText(), "MIN: 0");
    EXPECT_EQ(chart->DifText(), "DIF: 0");
    EXPECT_EQ(chart->IntervalPage()->objectName(), "HvtMonitoringParaItems");
}

// With interval 0 the span is 50000: 500 samples fill it, the 501st keeps
// it, the 502nd widens it to 50200, the 503rd keeps it, the 504th widens it.
TEST_F(FollowerChartTest, TheSpanWidensOnlyForASampleMoreThanOneStepBeyondIt)
{
    chart->Restart(true);
    EXPECT_EQ(chart->XAxis()->max(), 50000);
    Offer(300);
    chart->ReadSamples();
    Offer(200);
    chart->ReadSamples();
    ASSERT_EQ(chart->Series()->count(), 500);
    EXPECT_EQ(chart->XAxis()->max(), 50000);
    const double ends[] = {50000, 50200, 50200, 50400};
    for (double end : ends) {
        Offer(1);
        chart->ReadSamples();
        EXPECT_EQ(chart->XAxis()->max(), end) << chart->Series()->count();
    }
    EXPECT_EQ(chart->Series()->at(503).x(), 50400);
}

TEST_F(FollowerChartTest, IntervalOneSpansAQuarterMillionAndStepsByFiveHundred)
{
    GetSysPara()->m_samplingInterval = 1;
    chart->Restart(true);
    EXPECT_EQ(chart->XAxis()->max(), 250000);
    Offer(2);
    chart->ReadSamples();
    ASSERT_EQ(chart->Series()->count(), 2);
    EXPECT_EQ(chart->Series()->at(1).x(), 1000);
}

// A count of 1000 reads 300 samples; a negative or zero count none.
TEST_F(FollowerChartTest, ATickReadsAtMostThreeHundredSamples)
{
    chart->Restart(true);
    Offer(1000);
    chart->ReadSamples();
    EXPECT_EQ(chart->Series()->count(), 300);
    EXPECT_EQ(LastBlockRead(), 300);
    for (int count : {0, -5}) {
        followerPeer.clearRequests();
        Offer(count);
        chart->ReadSamples();
        EXPECT_EQ(chart->Series()->count(), 300) << count;
        EXPECT_EQ(LastBlockRead(), -1) << count;
    }
}

// The extremes count every point of the recording, also those outside the
// Y range.
TEST_F(FollowerChartTest, TheCornerShowsTheExtremesOfAllPoints)
{
    chart->Restart(true);
    followerPeer.setRegister(SampleCount, 3);
    followerPeer.setRegister(FirstSample, 700);
    followerPeer.setRegister(FirstSample + 2, 600000);
    followerPeer.setRegister(FirstSample + 4, -25);
    chart->ReadSamples();
    EXPECT_EQ(chart->MaxText(), "MAX: 600000");
    EXPECT_EQ(chart->MinText(), "MIN: -25");
    EXPECT_EQ(chart->DifText(), "DIF: 600025");
    Offer(2, 40);
    followerPeer.setRegister(FirstSample + 2, 40);
    chart->Restart(true);
    chart->ReadSamples();
    EXPECT_EQ(chart->DifText(), "DIF: 0");
}

TEST_F(FollowerChartTest, AFollowerSwitchedOffChangesNothing)
{
    GetHardPara()->m_zfConnectType = 0;
    chart->Restart(true);
    followerPeer.clearRequests();
    Offer(5);
    chart->ReadSamples();
    EXPECT_EQ(chart->Series()->count(), 0);
    EXPECT_EQ(followerPeer.requestCount(), 0);
}

// The monitoring window switches the sampling on when it is built and keeps
// its points over an interval change, drawn on from X = step.
TEST_F(FollowerChartTest, TheMonitoringWindowKeepsItsPointsOverAnIntervalChange)
{
    machine.ClearAllSteps();
    CHVTMonitoringDlg window(machine);
    ASSERT_EQ(machine.Steps().ImmediateSteps().size(), 1u);
    EXPECT_EQ(machine.Steps().ImmediateSteps()[0].callback, StepAlias::stepZFSetCurveSampling);
    Offer(3);
    window.UpdateChart();
    ASSERT_EQ(window.Chart().Series()->count(), 3);
    CCustomComboBox *interval = window.Chart().IntervalPage()->ComboBoxes().value(0);
    ASSERT_NE(interval, nullptr);
    interval->setCurrentIndex(1);
    EXPECT_EQ(GetSysPara()->m_samplingInterval, 1);
    EXPECT_EQ(window.Chart().Series()->count(), 3);
    EXPECT_EQ(window.Chart().XAxis()->max(), 250000);
    Offer(1);
    window.UpdateChart();
    EXPECT_EQ(window.Chart().Series()->at(3).x(), 500);
    machine.ClearAllSteps();
    window.show();
    window.close();
    ASSERT_FALSE(machine.Steps().ImmediateSteps().empty());
    EXPECT_EQ(machine.Steps().ImmediateSteps().back().callback, StepAlias::stepZFSetCurveSampling);
}

// However the monitoring window is closed, its refresh stops and the
// follower's sampling goes off before the window goes.
TEST_F(FollowerChartTest, EveryWayOfClosingTheMonitoringWindowSwitchesTheSamplingOff)
{
    HubDialogAnswers answers(hub->Dialogs());
    machine.SetState(VMStateIdle);
    for (CloseWay way : {CloseWay::Escape, CloseWay::TitleBarExit, CloseWay::WindowSystem}) {
        SCOPED_TRACE(CloseWayName(way));
        bool refreshedWhileShown = false;
        bool refreshStopped = false;
        answers.OnDialog([&](QDialog &p_dialog) {
            QTimer *refresh = RefreshTimerOf(p_dialog);
            ASSERT_NE(refresh, nullptr);
            refreshedWhileShown = refresh->isActive();
            machine.ClearAllSteps();
            CloseBy(p_dialog, way);
            refreshStopped = !refresh->isActive();
        });
        hub->HVTMonitoring();
        EXPECT_TRUE(refreshedWhileShown);
        EXPECT_TRUE(refreshStopped);
        QVariantList sampling;
        for (const CVMStep &step : machine.Steps().ImmediateSteps())
            if (step.callback == StepAlias::stepZFSetCurveSampling)
                sampling = QVariantList(step.arguments.begin(), step.arguments.end());
        EXPECT_EQ(sampling, (QVariantList{0, 0}));
    }
    EXPECT_EQ(answers.Started(), 3);
}

TEST_F(FollowerChartTest, TheChartLooksAsItsReference)
{
    PinnedScreenshotLook look;
    chart->Restart(true);
    followerPeer.setRegister(SampleCount, 200);
    for (int i = 0; i < 200; ++i)
        followerPeer.setRegister(FirstSample + 2 * i, 200000 + int(150000 * std::sin(i / 15.0)));
    chart->ReadSamples();
    chart->View()->resize(800, 400);
    EXPECT_TRUE(MatchesReferenceScreenshot(*chart->View(), "FollowerSampleChart"));
}

} // namespace
