// The PLC sequences as their builders make them: steps, descriptions and
// arguments per condition, the bookkeeping they do while they build, and the
// runs they pause instead of moving to a position the plan never recorded.

#include "CardIOModel.h"
#include "PeerMachine.h"

#include "service/CRunItemStore.h"
#include "vm/VMStepAliases.h"

#include <algorithm>

namespace {

namespace A = StepAlias;
using VM = CVirtualMachine;

// Fixture for the builder tests. A test sets parameters, item properties and card registers, calls
// Build, and then reads the queued steps back as data. Nothing is executed unless a test starts
// the queue itself, so state that has changed after a Build was changed by the builder.
class PLCSequences : public PeerMachine
{
protected:
    // The baseline: a two-chuck machine with a follower, offloading and signal correction off. The
    // parameters come from global getters and not from the fixture, so a value a test relies on is
    // set here or in the test itself.
    void BeforeInit() override
    {
        // The base class goes first, so that where both set a value, the one below stands.
        PeerMachine::BeforeInit();
        CHardPara &hard = *GetHardPara();
        CSysPara &sys = *GetRawSysPara();
        hard.m_machineType = MachineTwoChuck;
        hard.m_zfConnectType = 1;
        hard.m_offloadMode = 0;
        sys.m_enableSignalCorrection = false;
        sys.m_hvtFollowSpeed = 100.0;
        sys.m_afMoveSpeedInProcess = 20.0;
        // A plan of 100 with 0 done keeps the planned-count branch out of the cut builds, except
        // where a test raises the total to 100.
        sys.m_plannedProcessNumber = 100;
        sys.m_totalProcessNumber = 0;
        sys.m_planReached = false;
        sys.m_curProcessLayer = 0;
        sys.m_startTubeType = 0;
        // The stages go back to their defaults, so a pierce or cut list shows just the stages and
        // heights the test fills in.
        CLayerPara &layer = *GetLayerPara(0);
        layer.m_processMode = 0;
        layer.m_disableFollow = false;
        for (CLayerStage &stage : layer.m_stages)
            stage = CLayerStage();
        // Item properties go to a store in memory. The tests write them through the static
        // CRunItemStore::WriteItemProperty and do not name this member again, but it has to stay
        // open while the builders read them.
        store.OpenInMemory();
    }
    // Builds as the kernel does at a halt in contour p_contour: the PLC state first.
    void Build(void (CVirtualMachine::*p_builder)(), int p_contour = 0)
    {
        // The contour must be in the register before the builder runs, as the builder takes it
        // from the card. Clearing the queue makes the list this build's own, and a count of 0 then
        // proves that nothing was queued. Setting the state again undoes a pause left by an
        // earlier Build in the same test.
        cardPeer.setRegister(CardContourIndex, p_contour);
        machine.Steps().ClearPLCSteps();
        machine.SetState(VMStatePlcList);
        (machine.*p_builder)();
    }
    // The queue as text, in order. A step without a description stays in as an empty string, so a
    // position in this list is also the index for Step().
    QStringList Descriptions()
    {
        QStringList descriptions;
        for (int i = 0; i < machine.Steps().PLCCount(); ++i)
            descriptions << machine.Steps().PLCStepAt(i).description;
        return descriptions;
    }
    CVMStep Step(int p_index) { return machine.Steps().PLCStepAt(p_index); }
    // Whether the console wrote the line, waiting for its writer.
    bool Written(const QString &p_line)
    {
        // The console is written by another thread, so this polls up to VMPatienceMs. The whole
        // line must match. Build does not clear the console, so a line already written by an
        // earlier build would match again; the tests expect different lines for different builds.
        return WaitFor([&] { return console.Lines().contains(p_line); }, VMPatienceMs);
    }
    // Needs a queue that is not empty: with a count of 0 it would ask for step -1.
    CVMStep Last() { return Step(machine.Steps().PLCCount() - 1); }

    CRunItemStore store;
};

} // namespace

// Stages 3, 2 and 1 at 8, 3 and 6 mm: the first high stage follows down low
// and lifts (B), the low one is held by the follower (A), the last high one
// moves by the difference from the height before (C).
TEST_F(PLCSequences, PierceStagesRunThreeTwoOneEachByItsHeight)
{
    CLayerPara &layer = *GetLayerPara(0);
    // Indexed by stage number, so entry 0 is a filler and stage 3 has 8 mm.
    const double heights[4] = {0.0, 6.0, 3.0, 8.0};
    for (int stage = 1; stage <= 3; ++stage) {
        layer.m_stages[stage].enable = true;
        layer.m_stages[stage].followHeight = heights[stage];
    }
    // The step time is what gives stage 2 its gradual move and the wait for it; stages 1 and 3
    // keep the default and have neither.
    layer.m_stages[2].stepTime = 50;
    // A position other than zero, so that the drill point looked up at the end is not just the
    // origin.
    SetCardPulses(10, 20, 0, 30);
    Build(&VM::plcProcessPierce, 4);
    EXPECT_EQ(Descriptions(),
              (QStringList{// stage 3, branch B
                           "Pierce 3 ZF Follow", "AF Move To Focus Pos", "Open Protect Gas", "Pierce 3 Gas On",
                           "Pierce 3 Set Peak Current", "Pierce 3 ZF Wait Follow Done", "", "AF Move To Focus Pos Done",
                           "ZF Wait Move Done", "Pierce 3 Laser On", "",
                           // stage 2, branch A, with its gradual move
                           "Pierce 2 ZF Follow", "AF Move To Focus Pos", "Open Protect Gas", "Pierce 2 Gas On",
                           "Pierce 2 Set Peak Current", "AF Move To Focus Pos Done", "Pierce 2 ZF Wait Follow Done",
                           "Pierce 2 Laser On", "Pierce 2 ZF Gradual Move", "Pierce 2 ZF Wait Gradual Move Done", "",
                           // stage 1, branch C
                           "", "AF Move To Focus Pos", "Open Protect Gas", "Pierce 1 Gas On", "Pierce 1 Set Peak Current",
                           "AF Move To Focus Pos Done", "ZF Wait Move Done", "Pierce 1 Laser On", "",
                           "Resume Fifo(plcProcessPierce)"}));
    EXPECT_EQ(Step(0).callback, &VM::stepZFFollow);
    // The speed 100.0 is m_hvtFollowSpeed from the baseline. The follow height is 1.0 and not the
    // stage's 8: a high stage is first followed down to 1 mm.
    EXPECT_EQ(Step(0).arguments, (std::vector<QVariant>{4, 100.0, 1.0}));
    EXPECT_EQ(Step(6).callback, A::stepZFMoveUp);
    // From the 1 mm followed to up to 8 mm is 1 - 8 = -7; a negative distance lifts.
    EXPECT_EQ(Step(6).arguments, (std::vector<QVariant>{4, 100.0, -7.0}));
    EXPECT_EQ(Step(11).callback, A::stepZFPierceFollow);
    // At 3 mm the follower can hold the stage's own height, so that height is passed directly and
    // no lift follows.
    EXPECT_EQ(Step(11).arguments, (std::vector<QVariant>{100.0, 3.0}));
    EXPECT_EQ(Step(22).callback, A::stepZFLiftToHeight);
    // The height before minus the new one: 3 - 6 = -3. The last argument is the height reached, 6
    // mm.
    EXPECT_EQ(Step(22).arguments, (std::vector<QVariant>{-3.0, 100.0, 6.0}));
    EXPECT_EQ(Last().arguments, (std::vector<QVariant>{-1}));
    // The height of the stage pierced last, stage 1, and not the largest of the three.
    EXPECT_EQ(machine.PierceHeight(), 6.0);
    // The pierce position is kept as a drill point.
    EXPECT_TRUE(machine.HasDrillPoint(machine.GetAxisCoord(false)));
    // The pierce reports the card's index as it is; the cut below reports one more for the same
    // register.
    EXPECT_TRUE(Written("curContourID: 4"));
}

TEST_F(PLCSequences, APierceWithoutFollowIsTheResumeAlone)
{
    // The stage is enabled and the follower connected, so the missing pierce steps come from
    // m_disableFollow alone. The resume must still be queued, or the card would stay halted at the
    // contour.
    CLayerPara &layer = *GetLayerPara(0);
    layer.m_stages[1].enable = true;
    layer.m_disableFollow = true;
    Build(&VM::plcProcessPierce);
    EXPECT_EQ(Descriptions(), QStringList{"Resume Fifo(plcProcessPierce)"});
}

TEST_F(PLCSequences, TheCutFollowsDownAndHoldsAFixedHeightOnRoundTubesInACircleCut)
{
    CLayerPara &layer = *GetLayerPara(0);
    // The longest cut list; the two shorter ones below are what is left of it. The lift without a
    // description and the fixed height stand at 8 and 9.
    const QStringList full{"Cut ZF Open Suppression", "Cut ZF Follow", "Cut Set Peak Current", "AF Move To Focus Pos",
                           "Open Protect Gas", "Cut Gas On", "AF Move To Focus Pos Done", "Cut ZF Wait Follow Done",
                           "", "Cut Head Fixed Height", "Cut Laser On", "Resume Fifo(plcProcessCut)"};
    // One row sets the three conditions, the height and the B property, and names the list
    // expected. The lift is compared only for rows that expect the full list.
    struct Case
    {
        int connectType, processMode, tubeType;
        double height;
        bool bAxisMoves;
        QStringList list;
        double lift;
    };
    // The later index goes first: removing 8 before 9 would shift the list and take out the laser
    // step instead of the fixed height.
    QStringList noFixed = full;
    noFixed.removeAt(9);
    noFixed.removeAt(8);
    const QStringList noFollower{"Cut Set Peak Current", "AF Move To Focus Pos", "Open Protect Gas", "Cut Gas On",
                                 "AF Move To Focus Pos Done", "Cut Laser On", "Resume Fifo(plcProcessCut)"};
    const Case cases[] = {
        {1, 1, 1, 8.0, true, full, 7.0},      // circle tube: held at 8 after following down to 1
        {1, 1, 1, 5.0, true, full, 0.0},      // 5 mm is held by the follower itself
        {1, 1, 259, 3.0, true, full, 0.0},    // revolution tube
        {1, 1, 2, 8.0, true, noFixed, 0.0},   // rectangular, B turns
        {1, 1, 2, 8.0, false, full, 7.0},     // rectangular, contour cut without B
        {1, 0, 1, 8.0, true, noFixed, 0.0},   // standard cut
        {0, 1, 1, 8.0, true, noFollower, 0.0} // no follower
    };
    for (const Case &c : cases) {
        GetHardPara()->m_zfConnectType = c.connectType;
        layer.m_processMode = c.processMode;
        GetRawSysPara()->m_startTubeType = c.tubeType;
        layer.m_stages[LayerStageCut].followHeight = c.height;
        // Written for contour 8 although the build is at card index 7, because the cut looks its
        // properties up one further on. Under 7 the false of the fifth row would not be found, and
        // B would count as turning.
        CRunItemStore::WriteItemProperty(8, "IsBAxisMove", c.bAxisMoves);
        Build(&VM::plcProcessCut, 7);
        EXPECT_EQ(Descriptions(), c.list) << c.tubeType << " " << c.height;
        // In the shorter list with a follower, index 8 is the laser step, and without a follower
        // there are just seven steps, so the lift may be read from the full list only. A row of 8
        // mm lifts 8 - 1 = 7; at 3 or 5 mm the step is still queued, with a lift of 0.
        if (c.list == full) {
            EXPECT_EQ(Step(8).callback, &VM::actZFMoveUp);
            EXPECT_EQ(Step(8).arguments.at(0).toDouble(), c.lift);
        }
    }
    // The cut's contour is the card's index plus one.
    EXPECT_TRUE(Written("curContourID: 8"));
}

// "Processing Pause" pauses once per start at the planned count, leaving no
// step behind; "Do Nothing" reports at every cut and cuts.
TEST_F(PLCSequences, ThePlannedCountPausesTheCutOnceAndOtherwiseReports)
{
    CSysPara &sys = *GetRawSysPara();
    // The count equals the plan exactly, which is already enough to complete it.
    sys.m_totalProcessNumber = 100;
    sys.m_afterPlanCompleted = 0;
    Build(&VM::plcProcessCut);
    EXPECT_EQ(machine.Steps().PLCCount(), 0);
    EXPECT_EQ(machine.State(), VMStatePaused);
    EXPECT_TRUE(HoldsPauseList(machine));
    EXPECT_TRUE(Written("The planned number of parts has been completed,the system is paused!"));
    // The count is still 100 and the setting still 0, yet this build cuts: the pause was used up
    // by the build before.
    Build(&VM::plcProcessCut);
    EXPECT_EQ(Last().description, "Resume Fifo(plcProcessCut)");
    sys.m_afterPlanCompleted = 2;
    // With the mark cleared, the pause would be due again, so it is the setting 2 alone that lets
    // this build cut.
    sys.m_planReached = false;
    Build(&VM::plcProcessCut);
    EXPECT_EQ(Last().description, "Resume Fifo(plcProcessCut)");
    EXPECT_TRUE(Written("The planned number of parts has been completed,continue processing!"));
}

TEST_F(PLCSequences, TheEdgeCutReachesTheFocusFirstAndGivesTheFollowerItsSignalTime)
{
    GetHardPara()->m_edgeFollowSignalTime = 35;
    Build(&VM::plcProcessEdgeCut);
    // The plain cut starts the follower before the focus move and waits for both later. Here the
    // wait for the focus stands before the follow, so the head is in focus before the follower
    // starts at the edge.
    EXPECT_EQ(Descriptions(), (QStringList{"AF Move To Focus Pos", "AF Move To Focus Pos Done", "Cut ZF Edge Follow",
                                           "Cut Set Peak Current", "Open Protect Gas", "Cut Gas On",
                                           "Cut ZF Wait Edge Follow Start", "Cut Laser On",
                                           "Resume Fifo(plcProcessEdgeCut)"}));
    // The 35 is m_edgeFollowSignalTime, passed through unchanged as the last argument.
    EXPECT_EQ(Step(2).arguments, (std::vector<QVariant>{0, 100.0, 0, 35}));
}

TEST_F(PLCSequences, TheCloseLiftsAndAtAPartEndCountsLaysTheOffloaderDownAndTakesTheReference)
{
    CSysPara &sys = *GetRawSysPara();
    CHardPara &hard = *GetHardPara();
    hard.m_followDoneControlOutput = PortRecord(7);
    sys.m_noGasOffInProcess = false;
    sys.m_noLiftInProcess = false;
    sys.m_enableFrogStyleLift = false;
    sys.m_processCountingType = 1;
    sys.m_fedLength = 40.0;
    SetCardPulses(0, 250, 0, 0);
    // The close reads properties under the card's own index, 3 for 3, unlike the cut, which adds
    // one.
    CRunItemStore::WriteItemProperty(3, "AfterCutYDist", 12.5);
    Build(&VM::plcProcessStdClose, 3);
    EXPECT_EQ(Descriptions(), (QStringList{"Laser Off", "Gas Off", "Close Protect Gas", "ZF Jog", "ZF Wait Move Done",
                                           "Close Follow Done Control DO", "Resume Fifo(plcProcessStdClose)"}));
    // Y stands at 250 and the cut ended 12.5 before it: 250 - 12.5 = 237.5. Contour 3 is not
    // marked as a part's end, so the fed length and the count stay as they were.
    EXPECT_EQ(sys.m_lastCutY, 237.5);
    EXPECT_EQ(sys.m_fedLength, 40.0);
    EXPECT_EQ(sys.m_totalProcessNumber, 0);

    // From here on the contour is a part's end. Together the new settings take out the two gas
    // steps and the wait for the lift, and add laying the offloader down.
    hard.m_offloadMode = 1;
    sys.m_noGasOffInProcess = true;
    sys.m_enableFrogStyleLift = true;
    CRunItemStore::WriteItemProperty(4, "IsPartsEnd", true);
    Build(&VM::plcProcessStdClose, 4);
    EXPECT_EQ(Descriptions(), (QStringList{"Laser Off", "ZF Jog", "Lay Down Tube Offloader",
                                           "Close Follow Done Control DO", "Resume Fifo(plcProcessStdClose)"}));
    EXPECT_EQ(sys.m_totalProcessNumber, 1);
    // A part's end starts the fed length again from 0, and the last cut is Y's own 250, as contour
    // 4 has no "AfterCutYDist" to subtract.
    EXPECT_EQ(sys.m_fedLength, 0.0);
    EXPECT_EQ(sys.m_lastCutY, 250.0);

    // No lift on a circle tube's process, nor for a contour cut without B.
    sys.m_noLiftInProcess = true;
    // Three builds with the lift suppressed: a circle tube drops the jog, a rectangular one keeps
    // it while contour 5 has no "IsBAxisMove", so a missing value counts as B moving, and writing
    // false drops it again.
    sys.m_startTubeType = 1;
    Build(&VM::plcProcessStdClose, 5);
    EXPECT_FALSE(Descriptions().contains("ZF Jog"));
    sys.m_startTubeType = 2;
    Build(&VM::plcProcessStdClose, 5);
    EXPECT_TRUE(Descriptions().contains("ZF Jog"));
    CRunItemStore::WriteItemProperty(5, "IsBAxisMove", false);
    Build(&VM::plcProcessStdClose, 5);
    EXPECT_FALSE(Descriptions().contains("ZF Jog"));
}

TEST_F(PLCSequences, TheEndRaisesTheFollowerOnlyWithOneAndRestoresTheStraddleChuck)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_countAtEnd = false;
    sys.m_enableFrogStyleLift = false;
    Build(&VM::plcProcessStdEnd);
    EXPECT_EQ(Descriptions(), (QStringList{"Laser Off", "Set Peak Current", "Gas Off", "Close Protect Gas",
                                           "ZF Open Suppression", "ZF Move to Safe Position", "Close DO",
                                           "ZF Wait Move Done", "Close Follow Done Control DO",
                                           "Resume Fifo(plcProcessStdEnd)"}));
    // Without a follower three steps go: the move to the safe position, "Close DO" and the wait
    // for the move. Opening the suppression stays.
    GetHardPara()->m_zfConnectType = 0;
    sys.m_countAtEnd = true;
    sys.m_processCountingType = 1;
    Build(&VM::plcProcessStdEnd);
    EXPECT_EQ(Descriptions(), (QStringList{"Laser Off", "Set Peak Current", "Gas Off", "Close Protect Gas",
                                           "ZF Open Suppression", "Close Follow Done Control DO",
                                           "Resume Fifo(plcProcessStdEnd)"}));
    // One after two builds: the first, with m_countAtEnd off, added nothing.
    EXPECT_EQ(sys.m_totalProcessNumber, 1);
}

TEST_F(PLCSequences, FindingHeightsResumingAndTheSafePositionEachEndWithTheirResume)
{
    // Four builders in turn. Build empties the queue before each, so Last() is the resume of the
    // builder just called.
    Build(&VM::plcProcessFindFollowPos);
    EXPECT_EQ(Descriptions(), (QStringList{"Find Height ZF Follow", "Find Height ZF Follow Done",
                                           "Save Current Follow Position", "Resume Fifo(plcProcessFindFollowPos)"}));
    GetRawSysPara()->m_seekCenterHvtDownSpeed = 30.0;
    GetRawSysPara()->m_seekCenterHvtFollowHeight = 2.0;
    Build(&VM::plcProcessFindAdjustZPos);
    // The centre seek brings its own speed and height, 30 and 2, in place of the follow speed 100
    // of the baseline.
    EXPECT_EQ(Step(0).arguments, (std::vector<QVariant>{4, 30.0, 2.0}));
    EXPECT_EQ(Last().description, "Resume Fifo(plcProcessFindAdjustZPos)");
    Build(&VM::plcProcessResumeInterp);
    EXPECT_EQ(Descriptions(), (QStringList{"Resume Interp", "Resume Fifo(plcProcessResumeInterp)"}));
    // This resume carries 4000 where the pierce's carries -1, so the argument belongs to the
    // builder and not to the step.
    EXPECT_EQ(Last().arguments, (std::vector<QVariant>{4000}));
    // Switched on just before this build to add the correction, which comes after the wait so that
    // it is done with the head standing at the safe position.
    GetRawSysPara()->m_enableSignalCorrection = true;
    Build(&VM::plcProcessZMoveToSafePos);
    EXPECT_EQ(Descriptions(), (QStringList{"ZF Move To Safe Pos", "ZF Wait Move Done", "ZF Correct Signal",
                                           "Resume Fifo(plcProcessZMoveToSafePos)"}));
}

// With all options off, no tail chuck and no auxiliary clamp offset: steps
// 1-4, 13-24, 33, 34 and 37 of the feed-in.
TEST_F(PLCSequences, AFeedInWithItsOptionsOffClampsHomesAndMovesOnly)
{
    CHardPara &hard = *GetHardPara();
    // The offset is cleared along with the four switches because a value other than 0 adds a move
    // of its own, as the second half shows with 15.
    hard.m_auxiliaryClampOffset = 0.0;
    hard.m_enableReturnRotateCenterB = false;
    hard.m_enableAuxClutchAtProcessStart = false;
    hard.m_enableTubeFlipClutchAssistFeed = false;
    hard.m_enableAdvancedDynamicFeed = false;
    hard.m_y1CutStartPosition = 120.0;
    Build(&VM::plcWorkPartFeedInit);
    // The texts are compared as the builder writes them, spelling and three decimals included.
    EXPECT_EQ(Descriptions(),
              (QStringList{"Close DO", "Delay", "Afer Main Chuck Loose, Y1 Axis Move To Feed Tube Offset Position 0.000",
                           "Wait Y1 Axis Move Done", "Main Chuck Loose", "Wait Main Chuck Loose Done", "Enable Y1 Axis",
                           "Wait Enable Y1 Axis Done", "", "", "Y1 Axis Go Origin", "Wait Y1 Axis Go Origin Done",
                           "Y1 Axis Move To Cut Start Position 120.000", "Wait Y1 Axis Move Done", "Main Chuck Clamp",
                           "Wait Main Chuck Clamp Done", "Open DO", "Delay", "Resume Fifo(plcWorkPartFeedInit)"}));
    // Set while the list is built: none of its steps has run yet.
    EXPECT_TRUE(machine.IsFeedInitRunning());
    // With the dynamic feed the start goes to the larger target; the text keeps the cut start.
    hard.m_enableAdvancedDynamicFeed = true;
    // The dynamic target is 900 - 300 = 600, which is beyond the cut start of 120, and the clamp
    // offset of 15 makes it 615.
    hard.m_y1CutEndPosition = 900.0;
    hard.m_advancedDynamicFeedMinLength = 300.0;
    hard.m_auxiliaryClampOffset = 15.0;
    Build(&VM::plcWorkPartFeedInit);
    const int start = Descriptions().indexOf("Y1 Axis Move To Cut Start Position 120.000");
    // Guards the next line: a text not found gives -1, which is no valid step index.
    ASSERT_GE(start, 0);
    EXPECT_EQ(Step(start).arguments.at(1).toDouble(), 615.0);
    EXPECT_EQ(Last().description, "Resume Fifo(plcWorkPartFeedInit)");
    // After clamping, Y goes on to the target without the offset, 615 - 15 = 600.
    EXPECT_TRUE(Descriptions().contains("Afer Main Chuck Loose, Y1 Axis Move To Position 600.000"));
}

TEST_F(PLCSequences, AFeedGoesToTheRecordedPositionAndCountsTheFedLength)
{
    // The target is 300 + 10 - 4 = 306: the recorded position plus the clamp offset, less the feed
    // offset. The text still names 300, so the argument has to be checked separately.
    CHardPara &hard = *GetHardPara();
    hard.m_auxiliaryClampOffset = 10.0;
    hard.m_y1FeedTubeOffset = 4.0;
    GetRawSysPara()->m_fedLength = 1.0;
    SetCardPulses(0, 100, 0, 0);
    CRunItemStore::WriteItemProperty(6, "MovePos", 300.0);
    Build(&VM::plcWorkPartFeedTube, 6);
    const int move = Descriptions().indexOf("Afer Main Chuck Loose, Y1 Axis Move To Position 300.000");
    ASSERT_GE(move, 0);
    EXPECT_EQ(Step(move).arguments.at(1).toDouble(), 306.0);
    // A second move to the recorded position itself, as Y stood elsewhere.
    EXPECT_EQ(Descriptions().count("Afer Main Chuck Loose, Y1 Axis Move To Position 300.000"), 2);
    // Counted from where Y stands to the target with its offsets: 306 - 100 = 206, added to the
    // 1.0 already fed.
    EXPECT_EQ(GetRawSysPara()->m_fedLength, 207.0);
    // No step has run, so Y still stands at 100, which is now the recorded position too; the
    // second move is left out.
    CRunItemStore::WriteItemProperty(7, "MovePos", 100.0);
    Build(&VM::plcWorkPartFeedTube, 7);
    EXPECT_EQ(Descriptions().count("Afer Main Chuck Loose, Y1 Axis Move To Position 100.000"), 1);
}

// On the machines with a tail chuck the feed clamps it before it waits for
// it (the feeds before it ended with it loose), and the feed runs through on
// a card whose chucks answer their outputs.
TEST_F(PLCSequences, AFeedOnTheTailChuckMachinesClampsTheTailChuckAndEnds)
{
    CHardPara &hard = *GetHardPara();
    // Output, done input and delay of each chuck. The six outputs and six inputs are all
    // different, so a write or an answer belongs to one movement of one chuck.
    hard.m_chucks[ChuckMain].clamp = {PortRecord(1), PortRecord(9), 0};
    hard.m_chucks[ChuckMain].loose = {PortRecord(2), PortRecord(10), 0};
    hard.m_chucks[ChuckTail].clamp = {PortRecord(3), PortRecord(11), 0};
    hard.m_chucks[ChuckTail].loose = {PortRecord(4), PortRecord(12), 0};
    hard.m_chucks[ChuckAuxClutch].clamp = {PortRecord(5), PortRecord(13), 0};
    hard.m_chucks[ChuckAuxClutch].loose = {PortRecord(6), PortRecord(14), 0};
    hard.m_dustExtractionOutput = PortRecord(0);
    // Stands in for the chucks: it answers their outputs on the done inputs, without which the
    // waits for a chuck would not end. It is given the parameters after the ports are set.
    CardIOModel model;
    model.AnswerChucks(hard);
    model.Install(cardPeer);
    CRunItemStore::WriteItemProperty(6, "MovePos", 300.0);
    for (const int type : {int(MachineThreeChuckCutterMove), int(MachineThreeChuckMiddleChuckMove)}) {
        SCOPED_TRACE(type);
        hard.m_machineType = type;
        // The card standing, the tail chuck loose, as the feed before left them.
        machine.Card()->StopFifo();
        // Really run and not just assumed, so the chuck starts loose on the peer. The requests are
        // cleared afterwards, or this write would be among those examined at the end.
        ASSERT_EQ(Run(&VM::stepChuckLoose, {int(ChuckTail)}), StepDone);
        cardPeer.clearRequests();
        Build(&VM::plcWorkPartFeedTube, 6);
        const QStringList steps = Descriptions();
        const int clamp = steps.indexOf("Tail Chuck Clamp");
        ASSERT_GE(clamp, 0);
        EXPECT_EQ(Step(clamp).callback, &VM::stepChuckClamp);
        EXPECT_EQ(Step(clamp).arguments, std::vector<QVariant>{int(ChuckTail)});
        // The wait must come directly after the clamp. On a loose chuck, a wait with no clamp
        // before it would not see the done input.
        EXPECT_EQ(steps.indexOf("Wait Tail Chuck Clamp Done"), clamp + 1);
        machine.StartPLCSteps();
        int calls = 0;
        // A waiting step leaves the index where it is, so the loop calls again until the queue is
        // through. The limit of 500 calls turns a wait that never ends into a failure of the index
        // check below, instead of a hang.
        while (machine.Steps().PLCIndex() < machine.Steps().PLCCount() && calls++ < 500)
            ASSERT_NE(machine.RunPLCStep(), StepFailed) << steps.join("\n").toStdString();
        EXPECT_EQ(machine.Steps().PLCIndex(), machine.Steps().PLCCount()) << steps.join("\n").toStdString();
        // Reached through the resume at the end of the list, which sets the card's program going
        // again.
        EXPECT_EQ(machine.State(), VMStateFifoRunning);
        // The tail chuck's clamp output was switched on, and loose again at the end.
        const auto outputs = OutputWrites();
        const auto clampOn = std::find(outputs.begin(), outputs.end(), std::pair<int, bool>(3, true));
        ASSERT_NE(clampOn, outputs.end());
        // The search starts at the clamp write, so it proves the order: a loose written before the
        // clamp would not count.
        EXPECT_NE(std::find(clampOn, outputs.end(), std::pair<int, bool>(4, true)), outputs.end());
    }
}

// A feed, cut-forward or tail change whose position the plan never recorded
// would drive Y to 0: the run pauses instead, naming contour and property.
TEST_F(PLCSequences, AMissingRecordedPositionPausesTheRunInsteadOfMovingToZero)
{
    // A three-chuck type, so that the tail change cannot pause for drives that are not reported;
    // the missing position is then the only cause.
    GetHardPara()->m_machineType = MachineThreeChuckCutterMove;
    const struct Case
    {
        void (CVirtualMachine::*builder)();
        const char *line;
    } cases[] = {
        {&VM::plcWorkPartFeedTube, "Contour 9 has no recorded \"MovePos\": the run is paused instead of moving Y to 0."},
        {&VM::plcWorkPartTubeCutForward,
         "Contour 9 has no recorded \"MovePos\": the run is paused instead of moving Y to 0."},
        {&VM::plcWorkPartTailAxisChange,
         "Contour 9 has no recorded \"Y1Pos\": the run is paused instead of moving Y to 0."},
    };
    for (const Case &c : cases) {
        // Nothing is recorded for contour 9. Build sets the PLC state first, so the pause seen is
        // from this builder and not from the one before.
        Build(c.builder, 9);
        EXPECT_EQ(machine.Steps().PLCCount(), 0) << c.line;
        EXPECT_EQ(machine.State(), VMStatePaused) << c.line;
        EXPECT_TRUE(Written(c.line)) << c.line;
    }
    // With Y1 recorded the check goes on to Y3, and the line names that property: one position of
    // the two is not enough.
    CRunItemStore::WriteItemProperty(9, "Y1Pos", 350.5);
    Build(&VM::plcWorkPartTailAxisChange, 9);
    EXPECT_EQ(machine.State(), VMStatePaused);
    EXPECT_TRUE(Written("Contour 9 has no recorded \"Y3Pos\": the run is paused instead of moving Y to 0."));
}

TEST_F(PLCSequences, TheTailAxisChangeHandsTheTubeToY3AndB3InFortyFourSteps)
{
    CHardPara &hard = *GetHardPara();
    hard.m_machineType = MachineThreeChuckCutterMove;
    hard.m_enableXAvoid = true;
    GetRawSysPara()->m_enableSignalCorrection = true;
    GetRawSysPara()->m_jumpSpeed = 300.0;
    GetRawSysPara()->m_jumpAcc = 1000.0;
    // Different scales for Y3 and B3, so the numbers at step 32 show which of them was used.
    hard.m_axes[AxisSlotY3].pulsesPerUnit = 50.0;
    hard.m_axes[AxisSlotB3].pulsesPerUnit = 20.0;
    // Written with a small y, while the builder's own messages say "Y1Pos"; the 350.5 below shows
    // that it is found regardless of case.
    CRunItemStore::WriteItemProperty(12, "y1Pos", 350.5);
    CRunItemStore::WriteItemProperty(12, "Y3Pos", 80.0);
    SetCardPulses(11, 22, 33, 44);
    Build(&VM::plcWorkPartTailAxisChange, 12);
    const QStringList list = Descriptions();
    ASSERT_EQ(list.size(), 44);
    EXPECT_EQ(list[13], "Y1 Axis Move To Axis Change Position 350.500");
    EXPECT_EQ(Step(13).arguments.at(1).toDouble(), 350.5);
    EXPECT_EQ(list[32], "Y3 Axis Move To Position 80.000");
    // Y3's target goes into entry 1 as 80 * 50 = 4000 pulses. The other entries repeat the card's
    // present 11, 33 and 44, so those axes stay where they are.
    const CAxisPulse target = Step(32).arguments.at(0).value<CAxisPulse>();
    EXPECT_EQ((std::vector<int>{target[0], target[1], target[2], target[3]}), (std::vector<int>{11, 4000, 33, 44}));
    // Speed and acceleration are scaled by B3's 20 pulses: 300 * 20 = 6000 and 1000 * 20 = 20000.
    EXPECT_EQ(Step(32).arguments.at(1).toInt(), 6000);
    EXPECT_EQ(Step(32).arguments.at(2).toInt(), 20000);
    EXPECT_EQ(list.last(), "Resume Fifo(plcWorkPartTailAxisChange)");
    // Set by the build itself. The normal change further down depends on it, so it has to be built
    // after a tail change on the same machine.
    EXPECT_TRUE(machine.IsTailAxisChanged());
    // Without the X avoid and the signal correction: steps 2, 5 and 6 go.
    hard.m_enableXAvoid = false;
    GetRawSysPara()->m_enableSignalCorrection = false;
    Build(&VM::plcWorkPartTailAxisChange, 12);
    EXPECT_EQ(machine.Steps().PLCCount(), 41);

    // Back to normal after it: Y2 parked, Y1 and B1 back, Y3 docked, Y1 homed.
    Build(&VM::plcWorkPartNormalAxisChange, 12);
    const QStringList normal = Descriptions();
    EXPECT_EQ(normal.first(), "ZF Move To Safe Position");
    EXPECT_TRUE(normal.contains("B1, B2, Y1 Axis Go Origin"));
    // The text ends in a position, so it is searched for by its beginning, and must be there
    // exactly once.
    EXPECT_EQ(normal.filter("Y3 Axis Move To Dock Position ").size(), 1);
    EXPECT_EQ(normal.last(), "Resume Fifo(plcWorkPartNormalAxisChange)");
}

TEST_F(PLCSequences, ANormalAxisChangeWithoutATailChangeReleasesTheMainChuckAndHomesY1)
{
    // No tail change was built on this machine, so the Y2, Y3 and B1 steps are left out and the
    // list is the short way home for Y1.
    Build(&VM::plcWorkPartNormalAxisChange);
    EXPECT_EQ(Descriptions(), (QStringList{"Main Chuck Loose", "Wait Main Chuck Loose Done", "Enable Y1 Axis",
                                           "Wait Enable Y1 Axis Done", "", "", "Y1 Axis Go Origin",
                                           "Wait Y1 Axis Go Origin Done", "Y1 Axis Move To Cut Start Position",
                                           "Wait Y1 Axis Move Done", "Resume Fifo(plcWorkPartNormalAxisChange)"}));
}

// Elsewhere than on the three-chuck types no drive reports Y2, Y3 or B3:
// the tail change would wait for ever, so the run pauses, unless those
// drives are "Disabled" and their waits pass.
TEST_F(PLCSequences, ATailChangeOnAMachineThatNeverReportsItsDrivesPauses)
{
    // Both positions are recorded, so the pause cannot come from a missing one; the baseline's
    // two-chuck type is the cause.
    CRunItemStore::WriteItemProperty(2, "Y1Pos", 10.0);
    CRunItemStore::WriteItemProperty(2, "Y3Pos", 20.0);
    Build(&VM::plcWorkPartTailAxisChange, 2);
    EXPECT_EQ(machine.Steps().PLCCount(), 0);
    EXPECT_EQ(machine.State(), VMStatePaused);
    CHardPara &hard = *GetHardPara();
    for (const int record : {int(AxisSlotY2), int(AxisSlotY3), int(AxisSlotB3)})
        hard.m_axes[record].axisType = 1;
    // Same machine type and same contour: only the three axis types differ, and the list is now
    // built to its end.
    Build(&VM::plcWorkPartTailAxisChange, 2);
    EXPECT_EQ(Last().description, "Resume Fifo(plcWorkPartTailAxisChange)");
}

TEST_F(PLCSequences, AFlipCommandWhoseClutchIsAlreadySoIsTheResumeAlone)
{
    // The clutch's state is remembered while building, as no step runs here. The first command
    // clamps on a new machine, the opposite one gives three steps again, and repeating that one
    // leaves the resume, which is still needed for the card to go on.
    Build(&VM::plcWorkPartTubeFlipActionEnd);
    EXPECT_EQ(Descriptions(), (QStringList{"Tube Flip Clutch Clamp", "Wait Tube Flip Clutch Clamp Done",
                                           "Resume Fifo(plcWorkPartTubeFlipActionEnd)"}));
    Build(&VM::plcWorkPartTubeFlipActionStart);
    EXPECT_EQ(Descriptions().size(), 3);
    Build(&VM::plcWorkPartTubeFlipActionStart);
    EXPECT_EQ(Descriptions(), QStringList{"Resume Fifo(plcWorkPartTubeFlipActionStart)"});
}
