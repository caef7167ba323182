// The gas and laser steps against the card peer, and the laser source's exact
// bytes over a pseudo-terminal pair.

#include "GasLaserMachine.h"

#include "vm/VMStepAliases.h"

#include <QElapsedTimer>

namespace {

QByteArray PowerBytes(int p_percent)
{
    return QByteArray("\x1B\x43\x50", 3) + char(p_percent) + '\x0D';
}

class GasLaserSteps : public GasLaserMachine
{
protected:
    void BeforeInit() override
    {
        GasLaserMachine::BeforeInit();
        CHardPara &hard = *GetHardPara();
        hard.m_redLightOutput.port = 13;
        hard.m_sideProtectGasOutput.port = 14;
        hard.m_daDefaultEnable = false;
        CSysPara &sys = *GetRawSysPara();
        sys.m_curProcessLayer = 2;
        sys.m_initialGasDelay = 0;
        sys.m_gasDelay = 0;
        sys.m_switchGasDelay = 0;
    }
    CLayerStage &Stage(int p_stage) { return GetLayerPara(2)->m_stages[p_stage]; }
};

} // namespace

// A dry cut moves without gas or laser: the layer-driven steps do nothing;
// the same steps with explicit values still act.
TEST_F(GasLaserSteps, InADryCutOnlyTheExplicitFormsAct)
{
    OpenLaser();
    GetRawSysPara()->m_dryCut = true;
    for (const CVMStep::Callback step : {&CVirtualMachine::stepGasOn, &CVirtualMachine::stepLaserOn,
                                         &CVirtualMachine::stepSetPeakCurrent, &CVirtualMachine::stepLaserOff})
        EXPECT_EQ(Run(step, {0}), 1);
    EXPECT_EQ(cardPeer.requestCount(), 0);
    EXPECT_EQ(laserPeer.Received(), QByteArray());
    EXPECT_EQ(Run(&CVirtualMachine::stepGasOn, {4, N2, 5.0}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepSetPeakCurrent, {4, 60}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepLaserOn, {4, 5000, 50}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepLaserOff, {4}), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{3, true}, {9, true}, {LaserPort, true}, {LaserPort, false}}));
    EXPECT_EQ(WritesTo(cardPeer, CardDA1), (std::vector<Words>{{6000}}));
    EXPECT_EQ(WritesTo(cardPeer, CardPwm), (std::vector<Words>{{62500 / 5000, 50}}));
    EXPECT_EQ(WritesTo(cardPeer, CardPwmDuty), (std::vector<Words>{{0}}));
    EXPECT_EQ(laserPeer.Received(), PowerBytes(60));
}

// Opening O2 after Air: Air's proportional valve loses its power, its own
// valve stays as it was, and the switch waits its own delay, as does going
// back to Air.
TEST_F(GasLaserSteps, SwitchingGasesTurnsTheOldProportionalValveOffAndWaitsTheSwitchDelay)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_switchGasDelay = 100;
    sys.m_curGas = Air;
    Stage(LayerStageCut).gasType = O2;
    Stage(LayerStageCut).gasPressure = 5.0;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Run(&CVirtualMachine::stepGasOn, {LayerStageCut}), 1);
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_EQ(OutputWrites(), (Writes{{2, true}, {7, false}, {8, true}}));
    EXPECT_EQ(WritesTo(cardPeer, CardDA2), (std::vector<Words>{{5000}}));
    EXPECT_EQ(sys.m_curGas, O2);
    cardPeer.clearRequests();
    Stage(LayerStageCut).gasType = Air;
    clock.restart();
    EXPECT_EQ(Run(&CVirtualMachine::stepGasOn, {LayerStageCut}), 1);
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_EQ(OutputWrites(), (Writes{{1, true}, {8, false}, {7, true}}));
    EXPECT_EQ(WritesTo(cardPeer, CardDA1), (std::vector<Words>{{5000}}));
}

// The first gas waits the initial delay, the same gas again the short one,
// also after all gases went off: the gas stays recorded until a start.
TEST_F(GasLaserSteps, TheGasDelayFollowsTheGasLastOpenedEvenAfterGasOff)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_initialGasDelay = 150;
    sys.m_gasDelay = 60;
    Stage(LayerStagePierce1).gasType = Air;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Run(&CVirtualMachine::stepGasOn, {LayerStagePierce1}), 1);
    EXPECT_GE(clock.elapsed(), 150);
    cardPeer.clearRequests();
    EXPECT_EQ(Run(StepAlias::stepGasOff), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}}));
    EXPECT_EQ(WritesTo(cardPeer, CardDA1), (std::vector<Words>{{0}}));
    EXPECT_EQ(WritesTo(cardPeer, CardDA2), (std::vector<Words>{{0}}));
    EXPECT_EQ(sys.m_curGas, Air);
    clock.restart();
    EXPECT_EQ(Run(&CVirtualMachine::stepGasOn, {LayerStagePierce1}), 1);
    EXPECT_GE(clock.elapsed(), 60);
}

TEST_F(GasLaserSteps, AHighPressureGasHasOnlyItsValve)
{
    EXPECT_EQ(Run(&CVirtualMachine::stepGasOn, {4, HighO2, 12.0}), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{5, true}}));
    EXPECT_TRUE(WritesTo(cardPeer, CardDA1).empty());
    EXPECT_TRUE(WritesTo(cardPeer, CardDA2).empty());
    EXPECT_EQ(GetRawSysPara()->m_curGas, HighO2);
}

// A gas type from the layer outside the six opens nothing and fails.
TEST_F(GasLaserSteps, AGasTypeOutsideTheSixFails)
{
    Stage(LayerStageCut).gasType = 6;
    EXPECT_EQ(Run(&CVirtualMachine::stepGasOn, {LayerStageCut}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepGasOn, {4, -1, 1.0}), -2);
    EXPECT_EQ(cardPeer.requestCount(), 0);
    EXPECT_EQ(GetRawSysPara()->m_curGas, -1);
    EXPECT_EQ(Lines(2).front(), "Gas type 6 does not exist; no gas was opened.");
}

// A cut that starts moving at once starts at the lowest duty.
TEST_F(GasLaserSteps, TheCutStartsAtDutyOneWithoutADelayAfterLaserOn)
{
    Stage(LayerStageCut) = CLayerStage();
    Stage(LayerStageCut).pwm = 70;
    Stage(LayerStageCut).frequency = 2500;
    Stage(LayerStagePierce2).pwm = 40;
    Stage(LayerStagePierce2).frequency = 1000;
    Stage(LayerStagePierce2).dwellDelay = 80;
    Stage(LayerStagePierce2).preEmissionDelay = 50;
    EXPECT_EQ(Run(&CVirtualMachine::stepLaserOn, {LayerStageCut}), 1);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Run(&CVirtualMachine::stepLaserOn, {LayerStagePierce2}), 1);
    EXPECT_GE(clock.elapsed(), 130);
    EXPECT_EQ(WritesTo(cardPeer, CardPwm), (std::vector<Words>{{62500 / 2500, 1}, {62500 / 1000, 40}}));
    EXPECT_EQ(OutputWrites(), (Writes{{LaserPort, true}, {LaserPort, true}}));
    Stage(LayerStageCut).dwellDelay = 10;
    EXPECT_EQ(Run(&CVirtualMachine::stepLaserOn, {LayerStageCut}), 1);
    EXPECT_EQ(WritesTo(cardPeer, CardPwm).back(), (Words{62500 / 2500, 70}));
}

// Stopping emission: the PWM first, then the output; with the follower on
// the card the current goes to 0 as well; the stage's waits around it.
TEST_F(GasLaserSteps, LaserOffStopsThePwmThenTheOutputAndWaitsTheStagesDelays)
{
    GetHardPara()->m_zfConnectType = 2;
    Stage(LayerStagePierce3).beforeLaserOffDelay = 40;
    Stage(LayerStagePierce3).afterLaserOffDelay = 50;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Run(&CVirtualMachine::stepLaserOff, {LayerStagePierce3}), 1);
    EXPECT_GE(clock.elapsed(), 90);
    EXPECT_EQ(WritesTo(cardPeer, CardPwmDuty), (std::vector<Words>{{0}}));
    EXPECT_EQ(OutputWrites(), (Writes{{LaserPort, false}}));
    EXPECT_EQ(WritesTo(cardPeer, CardDA1), (std::vector<Words>{{0}}));
    // The order on the wire: PWM, output, current.
    std::vector<int> order;
    for (const auto &write : cardPeer.writes())
        if (write.first == CardPwmDuty || write.first == CardOutputControl || write.first == CardDA1)
            order.push_back(write.first);
    EXPECT_EQ(order, (std::vector<int>{CardPwmDuty, CardOutputControl, CardDA1}));
}

// Without laser control the laser, gate, current and red light stay
// untouched, even in their explicit forms.
TEST_F(GasLaserSteps, WithoutLaserControlTheLaserStepsWriteNothing)
{
    OpenLaser();
    GetHardPara()->m_laserConnectType = 0;
    const std::pair<CVMStep::Callback, std::vector<QVariant>> cases[] = {
        {&CVirtualMachine::stepLaserGateOn, {}},        {&CVirtualMachine::stepLaserGateOff, {}},
        {&CVirtualMachine::stepSetPeakCurrent, {4, 50}}, {&CVirtualMachine::stepResetPeakCurrent, {4}},
        {&CVirtualMachine::stepLaserOn, {4, 100, 10}},   {&CVirtualMachine::stepLaserOn, {0}},
        {&CVirtualMachine::stepLaserOff, {4}},          {&CVirtualMachine::stepRedLightOn, {}},
        {&CVirtualMachine::stepRedLightOff, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Run(c.first, c.second), 1);
    EXPECT_EQ(cardPeer.requestCount(), 0);
    EXPECT_EQ(laserPeer.Received(), QByteArray());
}

// The gate brings the laser source's power and emission with it, in the
// source's own bytes.
TEST_F(GasLaserSteps, TheGateSendsTheLaserSourceItsExactBytes)
{
    OpenLaser();
    GetRawSysPara()->m_manualLaserCurrent = 75;
    EXPECT_EQ(Run(&CVirtualMachine::stepLaserGateOn), 1);
    EXPECT_EQ(laserPeer.Received(), PowerBytes(75) + LaserOnBytes);
    EXPECT_EQ(WritesTo(cardPeer, CardDA1), (std::vector<Words>{{7500}}));
    EXPECT_EQ(Run(&CVirtualMachine::stepLaserGateOff), 1);
    EXPECT_EQ(laserPeer.Received(), PowerBytes(0) + LaserOffBytes);
    EXPECT_EQ(OutputWrites(), (Writes{{GatePort, true}, {GatePort, false}}));
    EXPECT_EQ(WritesTo(cardPeer, CardDA1).back(), (Words{0}));
    // With the analog default enabled the card keeps its current.
    GetHardPara()->m_daDefaultEnable = true;
    cardPeer.clearRequests();
    EXPECT_EQ(Run(StepAlias::stepSetPeakCurrent, {4}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepLaserGateOff), 1);
    EXPECT_EQ(laserPeer.Received(), LaserOffBytes);
    EXPECT_TRUE(WritesTo(cardPeer, CardDA1).empty());
    // The layer's current of a stage.
    Stage(LayerStagePierce1).peakCurrent = 30;
    EXPECT_EQ(Run(StepAlias::stepSetCutPeakCurrent, {LayerStagePierce1}), 1);
    EXPECT_EQ(laserPeer.Received(), PowerBytes(30));
    EXPECT_EQ(WritesTo(cardPeer, CardDA1), (std::vector<Words>{{3000}}));
}

TEST_F(GasLaserSteps, SideGasAndRedLightAreRawWritesOfTheirPorts)
{
    GetHardPara()->m_redLightOutput.logic = 1; // not applied: these are raw
    EXPECT_EQ(Run(StepAlias::stepOpenProtectGas), 1);
    EXPECT_EQ(Run(StepAlias::stepCloseProtectGas), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepRedLightOn), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepRedLightOff), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{14, true}, {14, false}, {13, true}, {13, false}}));
}

TEST_F(GasLaserSteps, AStageArgumentOutsideTheStagesFails)
{
    for (const CVMStep::Callback step : {&CVirtualMachine::stepGasOn, &CVirtualMachine::stepLaserOn,
                                         &CVirtualMachine::stepSetPeakCurrent, &CVirtualMachine::stepLaserOff})
        EXPECT_EQ(Run(step, {5}), -2);
    EXPECT_EQ(cardPeer.requestCount(), 0);
}
