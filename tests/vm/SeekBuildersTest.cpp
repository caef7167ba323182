// The builders of the centre-seeking, flattening and levelling chains: what
// they append, and whole chains run by the kernel cycle against the card and
// follower peers playing a tube.

#include "PeerMachine.h"
#include "SeekCenterScript.h"

#include <gtest/gtest.h>

namespace {

// The parameters get mostly distinct values, so an argument list shows which parameter landed in
// which position. The builders copy the values into the steps as they append, so a parameter
// changed later only shows in a list that is cleared and built again.
class SeekBuilders : public PeerMachine
{
protected:
    void BeforeInit() override
    {
        PeerMachine::BeforeInit();
        CSysPara &sys = *GetRawSysPara();
        saved = sys.m_seekCenterResults[0];
        sys.m_seekCenterResults[0].SearchDistance = 60.0;
        sys.m_seekCenterXSlowSpeed = 5.0;
        sys.m_seekCenterXFastSpeed = 20.0;
        sys.m_hvtFollowSpeed = 10.0;
        sys.m_seekCenterHvtSafeUpHeight = 5.0;
        sys.m_flattenHvtSafeUpHeight = 4.0;
        // From here to the target height the values run from 1.0 to 7.0 in the order of the edge
        // seek's first seven arguments, and the seek mode is the eighth. A builder that swaps two
        // of them fails the comparison.
        sys.m_seekCenterHvtDownSpeed = 1.0;
        sys.m_seekCenterHvtFollowHeight = 2.0;
        sys.m_edgeSeekUpliftHeight = 3.0;
        sys.m_seekCenterHvtFollowSpeed = 4.0;
        sys.m_seekCenterHvtMoveOutCheckTime = 5;
        sys.m_seekCenterHvtMoveOutTolerance = 6.0;
        sys.m_edgeSeekTargetHeight = 7.0;
        sys.m_seekMode = 1;
        sys.m_rotateAxisMode = 0;
        sys.m_flattenMaxRotateTime = 3;
        sys.m_seekCenterMaxRotateTime = 0;
    }
    void TearDown() override
    {
        PeerMachine::TearDown();
        GetRawSysPara()->m_seekCenterResults[0] = saved;
    }

    CVMStep StepAt(int p_index) { return machine.Steps().ActionStepAt(p_index); }
    static bool IsStep(const CVMStep &p_step, CVMStep::Callback p_callback) { return p_step.callback == p_callback; }

    SeekCenterResult saved;
};

// The seek centre against the peers on the kernel cycle.
class SeekCenterRun : public SeekBuilders
{
protected:
    void BeforeInit() override
    {
        SeekBuilders::BeforeInit();
        // No loop body of the test's own: these runs hand the list to the machine with
        // StartActionSteps and then wait for its effects, instead of calling steps one by one.
        machine.SetLoopBody(nullptr);
        CHardPara &hard = *GetHardPara();
        // At 100 pulses a unit, the script's sides at 1000 and 5000 pulses read as 10.0 and 50.0.
        for (int axis : {AxisSlotX, AxisSlotY1, AxisSlotB2ZV, AxisSlotB1})
            hard.m_axes[axis].pulsesPerUnit = 100.0;
        // A non-zero X offset tells the corrected centre from the plain midpoint: 30.5 instead of
        // 30.0.
        hard.m_seekCenterXOffset = 0.5;
        hard.m_seekCenterZOffset = 0.0;
    }
};

} // namespace

TEST_F(SeekBuilders, ASeekPassIsTwentyOneStepsThatTouchBothSides)
{
    // The builders append to whatever the list holds, so it is emptied first; otherwise the count
    // and the indices below would be shifted.
    machine.ClearActionSteps();
    machine.AppendSeekCenterSteps(0);
    ASSERT_EQ(machine.Steps().ActionCount(), 21);
    const std::vector<QVariant> edgeSeek{1.0, 2.0, 3.0, 4.0, 5, 6.0, 7.0, 1};
    EXPECT_TRUE(IsStep(StepAt(0), &CVirtualMachine::stepSaveSeekStart));
    EXPECT_TRUE(IsStep(StepAt(1), &CVirtualMachine::stepZFEdgeSeek));
    EXPECT_EQ(StepAt(1).arguments, edgeSeek);
    // The search distance of 60.0 is used with both signs: -60.0 here for the first side and 60.0
    // at index 14 for the second. The steps that follow each search differ likewise in their last
    // argument, 0 and then 1.
    EXPECT_EQ(StepAt(4).arguments, (std::vector<QVariant>{0, -60.0, 5.0, 50.0, 0}));
    EXPECT_EQ(StepAt(5).arguments, (std::vector<QVariant>{0, 0}));
    EXPECT_EQ(StepAt(7).arguments, (std::vector<QVariant>{4, 10.0, -1.0}));
    // X returns to the saved start between the two searches, so the second one covers its 60.0
    // from the same place as the first and not from the edge just found.
    EXPECT_TRUE(IsStep(StepAt(9), &CVirtualMachine::stepMoveToSeekStart));
    EXPECT_EQ(StepAt(14).arguments, (std::vector<QVariant>{0, 60.0, 5.0, 50.0, 0}));
    EXPECT_EQ(StepAt(15).arguments, (std::vector<QVariant>{0, 1}));
    EXPECT_EQ(StepAt(17).arguments, (std::vector<QVariant>{4, 10.0, -5.0}));
    EXPECT_TRUE(IsStep(StepAt(19), &CVirtualMachine::stepComputeSeekCenter));
    // Computing the centre also starts the X move to it and reports done at once, so the pass has
    // to end with a wait or the next step would run while X still moves.
    EXPECT_TRUE(IsStep(StepAt(20), &CVirtualMachine::stepWaitMotionDone));
    for (int i = 0; i < 21; ++i)
        EXPECT_TRUE(StepAt(i).description.isEmpty()) << i;
}

TEST_F(SeekBuilders, AFlatteningIsTwentyThreeStepsOrTwentyFourWithTheRotateAxisMode)
{
    machine.ClearActionSteps();
    machine.AppendAdjustFlatSteps();
    ASSERT_EQ(machine.Steps().ActionCount(), 23);
    EXPECT_TRUE(IsStep(StepAt(0), &CVirtualMachine::stepBDoubleDriverOn));
    EXPECT_TRUE(IsStep(StepAt(18), &CVirtualMachine::stepLoopBack));
    // The loop jumps back to index 1, not 0, so the double driver is switched once and not per
    // pass. The limit of 3 is the flattening's maximum rotate time set in the fixture.
    EXPECT_EQ(StepAt(18).arguments.at(1), QVariant(1));
    EXPECT_EQ(StepAt(18).arguments.at(2), QVariant(3));
    EXPECT_EQ(StepAt(4).arguments.back(), QVariant(2)); // the flat variant's mode
    EXPECT_EQ(StepAt(7).arguments, (std::vector<QVariant>{4, 10.0, -2.0}));
    EXPECT_EQ(StepAt(21).description, "ZF Move to Safe Position");
    EXPECT_EQ(StepAt(22).description, "ZF Wait Move Done");

    // In this mode the list opens by switching the double driver off and gains a last step that
    // switches it on again, hence 24. The indices between stay the same, which the checks for
    // record 2 below rely on.
    GetRawSysPara()->m_rotateAxisMode = 1;
    machine.ClearActionSteps();
    machine.AppendAdjustFlatSteps();
    ASSERT_EQ(machine.Steps().ActionCount(), 24);
    EXPECT_TRUE(IsStep(StepAt(0), &CVirtualMachine::stepBDoubleDriverOff));
    EXPECT_TRUE(IsStep(StepAt(23), &CVirtualMachine::stepBDoubleDriverOn));
    // The procedures' form names the seek record the face is probed around.
    machine.ClearActionSteps();
    machine.AppendAdjustFlatSteps(2);
    EXPECT_EQ(StepAt(1).arguments, std::vector<QVariant>{2});
    EXPECT_EQ(StepAt(2).arguments, (std::vector<QVariant>{2, -1.0}));
    EXPECT_EQ(StepAt(19).arguments, (std::vector<QVariant>{2, 0.0}));
}

TEST_F(SeekBuilders, ALevellingAfterSevenStepsLoopsBackToIndexSevenAtLeastOnce)
{
    machine.ClearActionSteps();
    // Seven filler steps put the levelling at a non-zero index. The loop target is an absolute
    // index into the list, so it has to become 7; a builder with a fixed target would jump into
    // the fillers.
    for (int i = 0; i < 7; ++i)
        machine.AddActionStep(TestStep(&TestMachine::stepReturn, {1}));
    machine.AppendLevelingSteps(0);
    ASSERT_EQ(machine.Steps().ActionCount(), 27);
    EXPECT_TRUE(IsStep(StepAt(7), &CVirtualMachine::stepAdjustFlatInit));
    const CVMStep loop = StepAt(7 + 17);
    ASSERT_TRUE(IsStep(loop, &CVirtualMachine::stepLoopBack));
    EXPECT_EQ(loop.arguments.at(0).value<void *>(), static_cast<void *>(&GetRawSysPara()->m_flatRepeat));
    EXPECT_EQ(loop.arguments.at(1), QVariant(7));
    EXPECT_EQ(loop.arguments.at(2), QVariant(1)); // a maximum of 0 still allows one pass
    EXPECT_EQ(StepAt(7 + 3).arguments.back(), QVariant(2));
    // This step gets the same flag address as the loop. The two share no other state here, so a
    // different pointer would leave the loop testing a flag that this step does not write.
    EXPECT_EQ(StepAt(7 + 15).arguments, (std::vector<QVariant>{loop.arguments.at(0), 1}));
}

TEST_F(SeekCenterRun, TheKernelFindsBothSidesMovesToTheCentreAndThenSignalsTheGui)
{
    // Worked through: the edges at 10.0 and 50.0 give a midpoint of 30.0, plus the offset 0.5 a
    // centre of 30.5, and a width of 40.0. X starts between the sides, at 30.0.
    SeekCenterScript tube(cardPeer, followerPeer, 1000, 5000);
    SetCardPulses(3000, 0, 0, 0);
    // As the connection's context object, it makes Qt run the lambda in this test's thread when
    // the signal comes from another one, so the plain locals need no lock.
    QObject receiver;
    double centerAtSignal = 0.0;
    double widthAtSignal = 0.0;
    bool done = false;
    // The record is copied inside the handler to prove that the results were already complete when
    // the signal went out, not merely by the time the test looks.
    QObject::connect(&machine, &CVirtualMachine::SignalSeekCenterDone, &receiver, [&] {
        centerAtSignal = GetRawSysPara()->m_seekCenterResults[0].CenterX;
        widthAtSignal = GetRawSysPara()->m_seekCenterResults[0].TubeWidth;
        done = true;
    });
    machine.ClearActionSteps();
    machine.AppendSeekCenterSteps(0);
    // Appended behind the pass's final wait, so the signal follows the arrival at the centre.
    machine.AddActionStep(CVMStep{&CVirtualMachine::stepEmitSeekCenterDone, {}, "Seek Center Done"});
    machine.StartActionSteps();
    ASSERT_TRUE(WaitFor([&] { return done; }, VMPatienceMs)) << console.Lines().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(centerAtSignal, 30.5);
    EXPECT_DOUBLE_EQ(widthAtSignal, 40.0);
    EXPECT_DOUBLE_EQ(GetRawSysPara()->m_seekCenterResults[0].MinX, 10.0);
    EXPECT_DOUBLE_EQ(GetRawSysPara()->m_seekCenterResults[0].MaxX, 50.0);
    EXPECT_EQ(cardPeer.getRegister(CardPulses), 3050); // X at the centre
    EXPECT_TRUE(Written("Seek Index 1 Center Pos 30.5, Tube Width 40"));
}

TEST_F(SeekCenterRun, AFlatteningWhosePointsShareOneXEndsTheList)
{
    // With X pinned at 2000 pulses the script ignores the sides, so both are 0. Each probe then
    // reads X as 20.0, and the judging step has no distance between its points to take an angle
    // from.
    SeekCenterScript tube(cardPeer, followerPeer, 0, 0, 2000);
    SetCardPulses(2000, 0, 0, 0);
    GetRawSysPara()->m_seekCenterResults[0].CenterX = 20.0;
    machine.ClearActionSteps();
    machine.AppendAdjustFlatSteps();
    // Counted before the start, because the failure swaps the list; the differing count at the end
    // shows that the flattening's steps are gone.
    const int steps = machine.Steps().ActionCount();
    machine.StartActionSteps();
    // The failure stops the machine: the stop list replaces the flattening's and runs through.
    ASSERT_TRUE(WaitFor([&] { return HoldsStopList(machine) && machine.State() == VMStateIdle; }, VMPatienceMs));
    const auto written = [&](const QString &p_line) {
        return WaitFor([&] { return console.Lines().contains(p_line); }, VMPatienceMs);
    };
    EXPECT_TRUE(written("X Move Failed, Seek End")) << console.Lines().join("\n").toStdString();
    EXPECT_TRUE(written("Action Command Process Failed, RtVal Is -2"));
    EXPECT_NE(machine.Steps().ActionCount(), steps);
}
