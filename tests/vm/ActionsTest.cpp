// The named actions against the card, extension card and follower peers and
// the laser source's pseudo-terminal: what each writes, prints and returns.

#include "GasLaserMachine.h"

#include "vm/VMColors.h"

#include <atomic>

namespace {


// Calls the named actions one at a time and checks the code they return, the requests that reach
// the simulated peers and the lines on the console. An action is looked up in the registry and
// called directly as a step, without a running list, so a wait that is not over simply returns
// StepNotYet. The test then changes the clock or a peer's register and calls the action again. The
// clock is a member shared with the machine's step lists, and the peers keep their recorded
// requests until a test clears them.
class Actions : public GasLaserMachine
{
protected:
    void BeforeInit() override
    {
        GasLaserMachine::BeforeInit();
        // The step lists' clock is the test's: spans are exact.
        machine.Steps().SetClock([this] { return now.load(); });
    }
    // Runs an action once, as its step: its description names it in a report.
    int Act(const char *p_name, std::vector<QVariant> p_arguments = {})
    {
        // An unknown name is recorded as a failure here. The description is copied into the step
        // because error lines begin with it, as in "Open DA: the DA channel 3 does not exist; the
        // action failed."
        const CVMActionInfo *info = machine.GetActionInfo(p_name);
        EXPECT_NE(info, nullptr) << p_name;
        CVMStep step{info ? info->callback : nullptr, std::move(p_arguments), info ? info->description : QString()};
        return machine.CallStep(step);
    }
    // A step starts now (the list's start time is taken from the clock),
    // with the card's inputs read as the peer holds them.
    void StartStepAt(qint64 p_now)
    {
        // The order matters: the clock is set before StartActionSteps reads it as the start time.
        // After StartStepAt(5000), setting now to 5100 makes the span exactly 100.
        machine.PollMCStatus(true);
        now = p_now;
        machine.ClearActionSteps();
        machine.StartActionSteps();
    }
    // The console's line p_index, once it has been written.
    QString Line(int p_index)
    {
        // Asks for one line more than the index, as index 0 needs one line. If the line never
        // comes, the result is an empty string and the comparison fails, instead of an index
        // running past the list.
        const QStringList lines = Lines(p_index + 1);
        return lines.size() > p_index ? lines[p_index] : QString();
    }

    // Atomic because the clock's lambda hands it to the machine, which may read it on a thread
    // other than the one that sets it.
    std::atomic<qint64> now{1000};
};

} // namespace

TEST_F(Actions, AMoveOfAYAxisThatIsNotSwitchedInIsRefusedAndWithItSwitchedInMovesTheYChannel)
{
    // Axis 5 is the Y2 axis and is not among the active pair 1 and 3, so its move is refused. With
    // 5 in the first place the same call goes through.
    machine.SetActiveAxes(1, 3);
    EXPECT_EQ(Act("actAxisMoveRel", {5, 10.0, 20.0}), StepFailed);
    EXPECT_EQ(Lines(1), QStringList{"The Y2 axis is not enabled, relative move can not process"});
    EXPECT_EQ(console.Colors()[0], VMAlarmColor());
    EXPECT_TRUE(Moves().empty());
    machine.SetActiveAxes(5, 3);
    EXPECT_EQ(Act("actAxisMoveRel", {5, 10.0, 20.0}), 1);
    // A move is recorded as four channel distances followed by speed and acceleration. The
    // distance 10 stands in the second place, the Y channel, and the acceleration 200 is ten times
    // the speed 20.
    EXPECT_EQ(Moves(), (std::vector<Words>{{0, 10, 0, 0, 20, 200}}));
}

// Extension axes have no card channel; an index beyond the options fails too.
TEST_F(Actions, AnExtensionAxisOrAnUnknownAxisFailsACardMoveWithItsName)
{
    // Index 7 still has a name to print, "Ext-U"; 10 and 11 have none, so the message shows the
    // number itself.
    EXPECT_EQ(Act("actAxisMoveRel", {7, 10.0, 20.0}), StepFailed);
    EXPECT_EQ(Act("actAxisMoveAbs", {10, 10.0, 20.0}), StepFailed);
    EXPECT_EQ(Act("actAxisMoveRel", {11, 10.0, 20.0}), StepFailed);
    EXPECT_EQ(Lines(3), (QStringList{"The Ext-U axis is not enabled, relative move can not process",
                                     "The 10 axis is not enabled, absolute move can not process",
                                     "The 11 axis is not enabled, relative move can not process"}));
    EXPECT_TRUE(Moves().empty());
    // Homing differs from the moves: for an extension axis it reports done and writes nothing to
    // the card, where a move fails.
    EXPECT_EQ(Act("actAxisSingleGoOrigin", {8}), 1);
    EXPECT_TRUE(WritesTo(cardPeer, CardGoOriginBlock).empty());
}

TEST_F(Actions, ARelativeMoveScalesByAPulseEquivalentOfAtLeastOneAndAccelerationIsTenTimesTheSpeed)
{
    // The factor 0.5 is raised to 1, so 12.9 becomes 12 pulses and the speed stays 30. With 100,
    // -0.257 gives -25.7 and is cut towards zero to -25, while the speed 1.5 becomes 150 and the
    // acceleration 1500.
    GetHardPara()->m_axes[AxisSlotX].pulsesPerUnit = 0.5;
    GetHardPara()->m_axes[AxisSlotB2ZV].pulsesPerUnit = 100.0;
    EXPECT_EQ(Act("actAxisMoveRel", {0, 12.9, 30.0}), 1);
    EXPECT_EQ(Act("actAxisMoveRel", {2, -0.257, 1.5}), 1);
    EXPECT_EQ(Moves(), (std::vector<Words>{{12, 0, 0, 0, 30, 300}, {0, 0, -25, 0, 150, 1500}}));
}

TEST_F(Actions, AnAbsoluteMoveGoesTheDistanceFromTheCurrentPosition)
{
    // The position is set once and stays at 40, so both moves are measured from there: to 40 is a
    // distance of 0, which is still written, and to 15 is -25.
    SetCardPulses(40, 0, 0, 0);
    EXPECT_EQ(Act("actAxisMoveAbs", {0, 40.0, 5.0}), 1);
    EXPECT_EQ(Act("actAxisMoveAbs", {0, 15.0, 5.0}), 1);
    EXPECT_EQ(Moves(), (std::vector<Words>{{0, 0, 0, 0, 5, 50}, {-25, 0, 0, 0, 5, 50}}));
}

TEST_F(Actions, HomingXPositiveOnANormallyOffLimitWithTheZSignalWritesItsFlagsAndTheChannelsValues)
{
    CHardPara &hard = *GetHardPara();
    CAxisPara &x = hard.m_axes[AxisSlotX];
    x.goOriginDirection = 1;
    x.goOriginSampleSignal = 1;
    x.limitType = 1;
    x.homeType = 0;
    x.goOriginUseZSignal = true;
    x.goOriginFastSpeed = 20.0;
    x.goOriginSlowSpeed = 2.0;
    x.goOriginOffset = 3.0;
    x.pulsesPerUnit = 10.0;
    hard.m_useDoubleGoOriginMode = false;
    EXPECT_EQ(Act("actAxisSingleGoOrigin", {0}), 1);
    const auto blocks = WritesTo(cardPeer, CardGoOriginBlock);
    ASSERT_EQ(blocks.size(), 1u);
    // One flags word and six words for each of four channels make 25. The check is fatal because
    // the lines below index up to word 24.
    ASSERT_EQ(blocks[0].size(), 25u);
    EXPECT_EQ(blocks[0][0], 0x00111101);
    // The X channel's six words follow the flags. Its speeds and offset are scaled by the 10
    // pulses per unit: 20 becomes 200, 2 becomes 20 and the offset 3 becomes 30.
    EXPECT_EQ(Words(blocks[0].begin() + 1, blocks[0].begin() + 7), (Words{200, 20, 2000, 20000, 30, 10000}));
    // Channel c takes the words 6c + 1 to 6c + 6, so this reads the last word of the other three
    // channels, 12, 18 and 24. They hold the same 10000 as the X channel although their axes are
    // not being homed.
    for (int channel = 1; channel < 4; ++channel)
        EXPECT_EQ(blocks[0][size_t(6 * channel + 6)], 10000) << channel;
}

TEST_F(Actions, HomingADisabledAxisOrOneWithoutReferenceWritesNothing)
{
    CHardPara &hard = *GetHardPara();
    // Two separate reasons to skip homing, the type of one axis and the reference signal of the
    // other. Both count as done, not as failures.
    hard.m_axes[AxisSlotX].axisType = 1;
    hard.m_axes[AxisSlotB2ZV].goOriginSampleSignal = 2;
    EXPECT_EQ(Act("actAxisSingleGoOrigin", {0}), 1);
    EXPECT_EQ(Act("actAxisSingleGoOrigin", {2}), 1);
    EXPECT_TRUE(WritesTo(cardPeer, CardGoOriginBlock).empty());
    // An axis outside the active pair is a different matter: B3, number 4, fails and says so.
    machine.SetActiveAxes(1, 3);
    EXPECT_EQ(Act("actAxisSingleGoOrigin", {4}), StepFailed);
    EXPECT_EQ(Lines(1), QStringList{"The B3 axis is not enabled, go origin can not process"});
}

TEST_F(Actions, ChangingToTheActiveAxisTouchesNothing)
{
    machine.SetActiveAxes(6, 4);
    // Cleared after the axes are set, so that the count below covers just the two change actions.
    cardPeer.clearRequests();
    EXPECT_EQ(Act("actAxisChange", {6}), 1);
    EXPECT_EQ(Act("actAxisChange", {4}), 1);
    EXPECT_EQ(cardPeer.requestCount(), 0);
}

TEST_F(Actions, WithoutAnExtensionCardEveryExtensionAxisActionIsDone)
{
    // The precondition of the test: with no extension card the actions return 1, so a sequence
    // made for a machine with the card can still run through.
    ASSERT_EQ(machine.ExtensionCard(), nullptr);
    EXPECT_EQ(Act("actECAxisMoveRel", {0, 1.0, 1.0}), 1);
    EXPECT_EQ(Act("actECAxisMoveAbs", {1, 1.0, 1.0}), 1);
    EXPECT_EQ(Act("actECAxisGoOrigin", {2}), 1);
    EXPECT_EQ(Act("actECAxisWaitMoveDone", {3}), 1);
}

TEST_F(Actions, ExtensionAxisMovesAreSentInThousandths)
{
    OpenExtensionCard();
    EXPECT_EQ(Act("actECAxisMoveRel", {1, 2.5, 10.0}), 1);
    EXPECT_EQ(Act("actECAxisMoveAbs", {2, -1.25, 4.0}), 1);
    // Distances and speeds are multiplied by 1000: 2.5 at speed 10 is sent as 2500 and 10000,
    // -1.25 at 4 as -1250 and 4000. The speed is the second word and the distance the last one in
    // both commands, although their lengths differ.
    EXPECT_EQ(WritesTo(extensionPeer, ExtensionCommand),
              (std::vector<Words>{{65536 + 3, 10000, 2500}, {2 * 65536 + 0x10010, 4000, 40, -1250}}));
    EXPECT_EQ(Act("actECAxisGoOrigin", {4}), StepFailed);
    EXPECT_EQ(Line(0), "Axis Go Origin: the extension axis 4 does not exist; the action failed.");
}

TEST_F(Actions, TheOutputActionsNumberTheirPortsFromZeroAndSayWhatTheyDid)
{
    // Argument 0 switches port 1 and argument 15 port 16; the console lines use the port numbers
    // counted from one.
    EXPECT_EQ(Act("actDOOpen", {0}), 1);
    EXPECT_EQ(Act("actDOClose", {15}), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{1, true}, {16, false}}));
    EXPECT_EQ(Act("actDAOpen", {0, 2.5}), 1);
    EXPECT_EQ(Act("actDAClose", {1}), 1);
    // Volts go out in thousandths, so 2.5 becomes 2500. Closing a channel writes 0 to it.
    EXPECT_EQ(WritesTo(cardPeer, CardDA1), (std::vector<Words>{{2500}}));
    EXPECT_EQ(WritesTo(cardPeer, CardDA2), (std::vector<Words>{{0}}));
    EXPECT_EQ(Lines(4), (QStringList{"Open DO 1", "Close DO 16", "Open DA 1", "Close DA 2"}));
    EXPECT_EQ(console.Colors()[0], VMNormalColor());
    EXPECT_EQ(Act("actDAOpen", {2, 1.0}), StepFailed);
    // The message counts from one as well, so argument 2 is reported as channel 3. The messages
    // for extension axes, chucks and holders print the argument unchanged.
    EXPECT_EQ(Line(4), "Open DA: the DA channel 3 does not exist; the action failed.");
}

// Past its time-out an input wait goes on, warns (-2) or exits (-3); a
// handling that is no option fails at once instead of waiting for ever.
TEST_F(Actions, AnInputWaitPastItsTimeOutEndsByItsHandling)
{
    const std::pair<int, int> cases[] = {{0, StepDone}, {1, StepFailed}, {2, StepTimedOut}};
    for (const auto &[handling, result] : cases) {
        // Restarts the step in each pass, so the start time is 5000 again for the next handling.
        StartStepAt(5000);
        EXPECT_EQ(Act("actDIWaitOn", {3, 100, handling}), StepNotYet) << handling;
        // A span equal to the time-out is not yet past it: at 5100 the wait of 100 goes on, and at
        // 5101 it ends.
        now = 5100;
        EXPECT_EQ(Act("actDIWaitOn", {3, 100, handling}), StepNotYet) << handling;
        now = 5101;
        EXPECT_EQ(Act("actDIWaitOn", {3, 100, handling}), result) << handling;
    }
    EXPECT_EQ(Act("actDIWaitOn", {3, 100, 3}), StepFailed);
    EXPECT_EQ(Line(0), "Wait DI On: the time-out handling 3 does not exist; the action failed.");
}

TEST_F(Actions, AnInputThatIsOnEndsTheWaitAtOnce)
{
    // Argument 3 means input 4. The peer's register has to be set before the poll, since the poll
    // is what brings the inputs to the machine.
    cardPeer.setRegister(CardInputs, PortBit(4));
    machine.PollMCStatus(true);
    StartStepAt(5000);
    // No time has passed since the start, so StepDone can come from the input alone; running out
    // of time would have given StepTimedOut.
    EXPECT_EQ(Act("actDIWaitOn", {3, 100, 2}), StepDone);
}

// The span is taken in 64 bits: where the epoch's milliseconds cross a
// 32-bit boundary it is still the plain difference.
TEST_F(Actions, TimedActionsMeasureTheirSpanAcrossA32BitBoundary)
{
    // Adding 0x20 takes the low 32 bits from 0x7FFFFFF0 to 0x80000010, where a signed 32-bit value
    // would turn negative.
    const qint64 start = (qint64(413) << 32) + 0x7FFFFFF0;
    StartStepAt(start);
    now = start + 0x20;
    // A delay is done once the span reaches its time, so 0x20 is done and 0x21 is not. The input
    // wait must go beyond its time-out, so with the same span 0x1F has ended and 0x20 has not.
    EXPECT_EQ(Act("actLogicDelay", {0x20}), StepDone);
    EXPECT_EQ(Act("actLogicDelay", {0x21}), StepNotYet);
    EXPECT_EQ(Act("actDIWaitOn", {3, 0x1F, 0}), StepDone);
    EXPECT_EQ(Act("actDIWaitOn", {3, 0x20, 0}), StepNotYet);
    // The second boundary: the low 32 bits go from 0xFFFFFFF0 to 0x10 with a carry into the upper
    // half, where an unsigned 32-bit value would wrap.
    StartStepAt((qint64(413) << 32) + 0xFFFFFFF0);
    now = now + 0x20;
    EXPECT_EQ(Act("actLogicDelay", {0x20}), StepDone);
    EXPECT_EQ(Act("actLogicDelay", {0}), StepDone);
}

TEST_F(Actions, OpeningO2AfterAirSwitchesAirsPowerOffAndAHighPressureGasOnlyItsValve)
{
    // The gas in use has to be set first, because opening another one also switches off what
    // belongs to the previous gas, here output 7.
    GetRawSysPara()->m_curGas = Air;
    EXPECT_EQ(Act("actGasOpen", {O2, 5.0}), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{2, true}, {7, false}, {8, true}}));
    EXPECT_EQ(WritesTo(cardPeer, CardDA2), (std::vector<Words>{{5000}}));
    EXPECT_EQ(GetRawSysPara()->m_curGas, O2);
    cardPeer.clearRequests();
    EXPECT_EQ(Act("actGasOpen", {HighO2, 5.0}), 1);
    // Output 5 opens the new valve and output 8, switched on for O2, goes off. No further output
    // is switched on, unlike the opening of O2.
    EXPECT_EQ(OutputWrites(), (Writes{{5, true}, {8, false}}));
    EXPECT_EQ(Lines(2), (QStringList{"Open O2", "Open High O2"}));
    EXPECT_EQ(Act("actGasOpen", {6, 5.0}), StepFailed);
    EXPECT_EQ(Line(2), "Open Gas: the gas type 6 does not exist; the action failed.");
    cardPeer.clearRequests();
    EXPECT_EQ(Act("actGasClose"), 1);
    // Closing switches off the outputs 1 to 6 whichever gas was open. The current gas stays
    // HighO2, after the refused type 6 and after the close.
    EXPECT_EQ(OutputWrites(), (Writes{{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}}));
    EXPECT_EQ(GetRawSysPara()->m_curGas, HighO2);
}

TEST_F(Actions, WithoutLaserControlOnlyTheGateActionsWrite)
{
    OpenLaser();
    GetHardPara()->m_laserConnectType = 0;
    EXPECT_EQ(Act("actLaserSetPeakPower", {60}), 1);
    EXPECT_EQ(Act("actLaserEmissionOn", {50, 5000}), 1);
    EXPECT_EQ(Act("actLaserEmissionOff"), 1);
    // The three power and emission actions report done without a single request to the card.
    EXPECT_EQ(cardPeer.requestCount(), 0);
    EXPECT_EQ(Act("actLaserGateOpen"), 1);
    EXPECT_EQ(Act("actLaserGateClose"), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{GatePort, true}, {GatePort, false}}));
    // The gate actions send their bytes to the laser source as well as switching the output. As
    // these are the only bytes received, the three actions before them sent nothing there either.
    EXPECT_EQ(laserPeer.Received(), LaserOnBytes + LaserOffBytes);
}

TEST_F(Actions, LaserEmissionWithDutyZeroDisablesThePwmOutputAndStillSendsTheFrequency)
{
    EXPECT_EQ(Act("actLaserEmissionOn", {0, 5000}), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{LaserPort, true}}));
    // The first word is an integer division, 62500 / 5000 = 12, and the second is the duty, 0. The
    // laser port is switched on even so.
    EXPECT_EQ(WritesTo(cardPeer, CardPwm), (std::vector<Words>{{62500 / 5000, 0}}));
}

TEST_F(Actions, WithoutAFollowerOrInADryCutTheFollowerActionsAreDoneUntouched)
{
    const char *const names[] = {"actZFCustomFollow", "actZFWaitCustomFollowDone", "actZFMoveUp", "actZFAbsoluteMove",
                                 "actZFWaitZFMoveDone"};
    // The first pass has no follower and no dry cut, the second a follower in a dry cut, so each
    // condition is shown to be enough by itself.
    for (int dryCut = 0; dryCut < 2; ++dryCut) {
        GetHardPara()->m_zfConnectType = dryCut ? 1 : 0;
        GetRawSysPara()->m_dryCut = dryCut != 0;
        followerPeer.clearRequests();
        for (const char *name : names)
            EXPECT_EQ(Act(name, {1.0}), 1) << name;
        EXPECT_EQ(followerPeer.requestCount(), 0) << dryCut;
    }
}

TEST_F(Actions, TheFollowerWaitsEndOnTheirStateAndSubState)
{
    // The run state stays 3 for the first three calls. With it, command 17 keeps the follow wait
    // going and command 4 ends it, so the state alone does not decide.
    followerPeer.setRegister(FollowerRunState, 3);
    followerPeer.setRegister(FollowerRunCommand, 17);
    EXPECT_EQ(Act("actZFWaitCustomFollowDone"), StepNotYet);
    followerPeer.setRegister(FollowerRunCommand, 4);
    EXPECT_EQ(Act("actZFWaitCustomFollowDone"), StepDone);
    // The state and command that ended the follow wait do not end the move wait, which looks for a
    // different pair.
    EXPECT_EQ(Act("actZFWaitZFMoveDone"), StepNotYet);
    followerPeer.setRegister(FollowerRunState, 0x0102);
    followerPeer.setRegister(FollowerRunCommand, 0);
    EXPECT_EQ(Act("actZFWaitZFMoveDone"), StepDone);
}

TEST_F(Actions, AMainChuckOfTheOtherLogicClampsWithItsLooseOutputAndClosesItWhenDone)
{
    CHardPara &hard = *GetHardPara();
    hard.m_chucks[ChuckMain].clamp.output = PortRecord(3);
    hard.m_chucks[ChuckMain].loose.output = PortRecord(4);
    hard.m_chucks[ChuckMain].loose.output.closeAfterDone = true;
    hard.m_chucks[ChuckMiddle].clamp.output = PortRecord(5);
    // With this logic the main chuck clamps through its loose output 4 instead of its clamp output
    // 3. The middle chuck is not affected and uses its own clamp output 5.
    GetRawSysPara()->m_mainChuckLogic = 1;
    EXPECT_EQ(Act("actChuckClampOn", {0}), 1);
    EXPECT_EQ(Act("actChuckClampOn", {1}), 1);
    // Chuck 5 does not exist, yet clamping it is done without a write; it is the wait further down
    // that fails for the same number.
    EXPECT_EQ(Act("actChuckClampOn", {5}), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{4, true}, {5, true}}));
    cardPeer.setRegister(CardOutputs, PortBit(4) | PortBit(5));
    cardPeer.clearRequests();
    EXPECT_EQ(Act("actChuckWaitClampOn", {0}), 1);
    // Output 4 goes off because closeAfterDone is set on the loose output, the one that did the
    // clamping. Output 5 stays on, as the wait was for chuck 0.
    EXPECT_EQ(OutputWrites(), (Writes{{4, false}}));
    EXPECT_EQ(Act("actChuckWaitClampOn", {5}), StepFailed);
    EXPECT_EQ(Line(0), "Wait Chuck Clamp Done: the chuck 5 does not exist; the action failed.");
}

TEST_F(Actions, AHolderLiftsOnThePoolAndItsWaitEndsOnceItIsUp)
{
    CHardPara &hard = *GetHardPara();
    hard.m_holders[2].liftUpOutput = PortRecord(9);
    hard.m_holders[2].liftUpOutput.closeAfterDone = true;
    hard.m_holders[2].liftUpDoneInput = PortRecord(2);
    EXPECT_EQ(Act("actHolderLiftUp", {2}), 1);
    // The lift is written from a thread of the global pool, so the pool must be idle before the
    // writes are compared.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(OutputWrites(), (Writes{{9, true}}));
    cardPeer.setRegister(CardOutputs, PortBit(9));
    EXPECT_EQ(Act("actHolderWaitLiftUpDone", {2}), StepNotYet);
    // The done input decides the wait: the same call returned StepNotYet while input 2 was off.
    // Once it is on, closeAfterDone makes the wait switch output 9 off again.
    cardPeer.setRegister(CardInputs, PortBit(2));
    cardPeer.clearRequests();
    EXPECT_EQ(Act("actHolderWaitLiftUpDone", {2}), StepDone);
    EXPECT_EQ(OutputWrites(), (Writes{{9, false}}));
    EXPECT_EQ(Act("actHolderWaitLayDownDone", {4}), StepFailed);
    EXPECT_EQ(Line(0), "Wait Holder Lay Down Done: the holder 4 does not exist; the action failed.");
}

TEST_F(Actions, ALoopOfTwoJumpsTwiceThenEndsAndResetsItsCounter)
{
    // The jump target travels in the return value, added to StepJumpBase. Two repeats mean two
    // jumps and then StepDone, so in a list the steps of the loop would run three times.
    EXPECT_EQ(Act("actLogicLoop", {2, 3}), StepJumpBase + 3);
    EXPECT_EQ(Act("actLogicLoop", {2, 3}), StepJumpBase + 3);
    EXPECT_EQ(Act("actLogicLoop", {2, 3}), StepDone);
    EXPECT_EQ(Lines(2), (QStringList{"Start Loop 1 / 2", "Start Loop 2 / 2"}));
    EXPECT_EQ(machine.LoopLimit(), 2);
    // With a count of 0 the loop is done on its first call and does not jump at all.
    EXPECT_EQ(Act("actLogicLoop", {0, 0}), StepDone);
}

TEST_F(Actions, ALoopOfMinusOneRepeatsUntilTheMachineIsPaused)
{
    // Fifty passes stand for a loop without a limit: -1 is not a count that could be used up, and
    // pausing the machine is what ends the loop here.
    for (int pass = 0; pass < 50; ++pass)
        ASSERT_EQ(Act("actLogicLoop", {-1, 1}), StepJumpBase + 1) << pass;
    machine.SetState(VMStatePaused);
    EXPECT_EQ(Act("actLogicLoop", {-1, 1}), StepDone);
    EXPECT_EQ(Act("actLogicLoop", {-1, 2}), StepDone);
}

TEST_F(Actions, ADelayOfZeroIsDoneAtOnce)
{
    StartStepAt(7000);
    // The clock has not moved since the start, so the span is 0. That reaches a delay of 0 but not
    // one of 1.
    EXPECT_EQ(Act("actLogicDelay", {0}), StepDone);
    EXPECT_EQ(Act("actLogicDelay", {1}), StepNotYet);
}

// A stored sequence may hold fewer values than the action's parameters.
TEST_F(Actions, AShortArgumentListFailsTheActionWithItsName)
{
    // Two of the three arguments are given. The step fails with a message before the missing
    // handling is used, and the message carries the description, not the registered name.
    EXPECT_EQ(Act("actDIWaitOn", {3, 100}), StepFailed);
    EXPECT_EQ(Line(0), "The step \"Wait DI On\" needs more arguments than it was given; it failed.");
}

// The seek goes into the list its argument names, in front of its last step.
TEST_F(Actions, TheTubeHeadSeekHandsItsListToTheSeekBuilder)
{
    machine.ClearActionSteps();
    // Two steps are needed to show the place of insertion: the block has to land between "First"
    // and "Last".
    machine.AddActionStep(TestStep(&TestMachine::stepReturn, {1}, "First"));
    machine.AddActionStep(TestStep(&TestMachine::stepReturn, {1}, "Last"));
    machine.Steps().ClearPLCSteps();
    // The argument picks the list, true for the action list and false for the PLC list.
    EXPECT_EQ(Act("actAuxiliaryFunctionSeekTubeHead", {true}), 1);
    EXPECT_EQ(Act("actAuxiliaryFunctionSeekTubeHead", {false}), 1);
    const QStringList actions = ActionDescriptions(machine);
    // The two steps already there and the block of twelve make 14: "First" at 0, the block at 1 to
    // 12 and "Last" at 13.
    ASSERT_EQ(actions.size(), 14);
    EXPECT_EQ(actions.first(), "First");
    EXPECT_EQ(actions[1], "ZF Follow");
    EXPECT_EQ(actions[11], "After Seek Tube Head Done, Open DO");
    EXPECT_EQ(actions[12], "Seek Tube Head Done");
    EXPECT_EQ(actions.last(), "Last");
    // An empty PLC list (a sequence that opens with the seek) takes the block whole.
    ASSERT_EQ(machine.Steps().PLCCount(), 12);
    EXPECT_EQ(machine.Steps().PLCStepAt(0).description, "ZF Follow");
    EXPECT_EQ(machine.Steps().PLCStepAt(11).description, "Seek Tube Head Done");
}
