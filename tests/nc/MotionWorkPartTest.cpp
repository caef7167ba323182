/*
 * Runs work parts one at a time with hand-set start values and checks what they leave behind: two
 * marker items in the receiver, target positions in the recovery store, and the end origin, axis
 * position and axis settings a following part would start from. A start writes the targets, a
 * resume emits the same items without writing, and a restore reads the targets back by item id and
 * emits nothing. The store is registered globally, so it is set up and taken down around each
 * test.
 */
#include "RecordingReceiver.h"
#include "ScopedLiveParameters.h"

#include "nc/FeedInitWorkPart.h"
#include "nc/FeedTubeWorkPart.h"
#include "nc/RecoveryInfo.h"
#include "nc/RecoveryItemProperties.h"
#include "nc/RecoveryItemStore.h"
#include "nc/TailAxisChangeWorkPart.h"
#include "nc/TubeCutForwardWorkPart.h"
#include "params/ParaLiveValues.h"

#include <gtest/gtest.h>

#include <map>

using namespace NCAlgorithm;

namespace {

class MapItemStore : public IRecoveryItemStore
{
public:
    QVariant Value(const QString &p_key, const QVariant &p_default) const override
    {
        const auto found = values.find(p_key);
        return found == values.end() ? p_default : found->second;
    }
    void SetValue(const QString &p_key, const QVariant &p_value) override { values[p_key] = p_value; }

    std::map<QString, QVariant> values;
};

// The fifth value is fixed at 0.5 so that comparing whole coordinates also shows that a part
// leaves the other axes alone.
CAxisCoord Coord(double p_x, double p_y, double p_z = 0.0)
{
    CAxisCoord c;
    c.values = {p_x, p_y, p_z, 0.0, 0.5, 0.0};
    return c;
}

class MotionWorkPartTest : public testing::Test
{
protected:
    void SetUp() override { RegisterRecoveryItemStore(&store); }
    // The store is a member of the fixture and dies with it, so the global pointer has to be
    // cleared first.
    void TearDown() override { RegisterRecoveryItemStore(nullptr); }

    // Gives the part its start values as the planner does and runs it.
    void RunPart(IWorkPart &p_part, IWorkPart::RunMode p_mode)
    {
        p_part.SetReceiver(&receiver);
        p_part.SetOrigin({Coord(1, 2, 3), Coord(4, 5, 6)});
        p_part.SetAxisConfigs(configs);
        p_part.SetAxisPos(Coord(10, 20, 30));
        p_part.SetRunMode(p_mode);
        p_part.Run();
    }

    // An item start with the id comes first, then a marker with the sequence number of the part: 1
    // for feed-in, 2 for feed, 3 for forward, 4 for the tail change. A wrong count ends only this
    // helper, not the calling test.
    void ExpectSequenceItems(int p_id, int p_sequence)
    {
        ASSERT_EQ(receiver.items.size(), 2u);
        EXPECT_EQ(receiver.items[0].ToBytes(),
                  CInterpItem::MakeMarker(CInterpItem::ItemStart, p_id).ToBytes());
        EXPECT_EQ(receiver.items[1].ToBytes(),
                  CInterpItem::MakeMarker(CInterpItem::WorkPartPlc, p_sequence).ToBytes());
    }

    MapItemStore store;
    RecordingReceiver receiver;
    const AxisConfigs configs = {CAxisConfig{100, 200, 300, 1000}, CAxisConfig{}, CAxisConfig{},
                                 CAxisConfig{}};
};

TEST_F(MotionWorkPartTest, FeedStartEmitsItsSequenceWritesTargetsAndShiftsOrigin)
{
    FeedTubeWorkPart part(850.0, -120.0);
    part.SetFirstItemId(12);
    RunPart(part, IWorkPart::RunStart);
    ExpectSequenceItems(12, 2);
    EXPECT_EQ(store.values.at("movepos.12").toDouble(), 850.0);
    EXPECT_EQ(store.values.at("nexty.12").toDouble(), -120.0);
    // Only Y changes: NextY replaces that of the first origin and MovePos that of the axis
    // position, while the second origin stays.
    EXPECT_EQ(part.GetEndOrigin().first.values, Coord(1, -120, 3).values);
    EXPECT_EQ(part.GetEndOrigin().second.values, Coord(4, 5, 6).values);
    EXPECT_EQ(part.GetEndAxisPos().values, Coord(10, 850, 30).values);
    EXPECT_EQ(part.GetEndAxisConfigs()[0].maxJerk, 300);
}

TEST_F(MotionWorkPartTest, ResumeEmitsAndEndsTheSameWithoutWriting)
{
    FeedTubeWorkPart feed(850.0, -120.0);
    feed.SetFirstItemId(4);
    RunPart(feed, IWorkPart::RunResume);
    ExpectSequenceItems(4, 2);
    EXPECT_EQ(feed.GetEndOrigin().first.values, Coord(1, -120, 3).values);
    EXPECT_EQ(feed.GetEndAxisPos().values, Coord(10, 850, 30).values);

    receiver.items.clear();
    TubeCutForwardWorkPart forward(300.0);
    forward.SetFirstItemId(5);
    RunPart(forward, IWorkPart::RunResume);
    ExpectSequenceItems(5, 3);
    EXPECT_EQ(forward.GetEndOrigin().first.values, Coord(1, 2, 3).values);
    EXPECT_EQ(forward.GetEndAxisPos().values, Coord(10, 300, 30).values);
    EXPECT_TRUE(store.values.empty());
}

TEST_F(MotionWorkPartTest, ForwardStartWritesItsTargetAndKeepsTheOrigin)
{
    TubeCutForwardWorkPart part(300.0);
    // A negative id is raised to 0, so the marker and the store key use 0 as well.
    part.SetFirstItemId(-5);
    EXPECT_EQ(part.ItemIdRange(), std::make_pair(0, 0));
    RunPart(part, IWorkPart::RunStart);
    ExpectSequenceItems(0, 3);
    EXPECT_EQ(store.values.size(), 1u);
    EXPECT_EQ(store.values.at("movepos.0").toDouble(), 300.0);
    EXPECT_EQ(part.GetEndOrigin().first.values, Coord(1, 2, 3).values);
    EXPECT_EQ(part.GetEndAxisPos().values, Coord(10, 300, 30).values);
}

TEST_F(MotionWorkPartTest, RestoreReadsTargetsAndOriginBackAndEmitsNothing)
{
    RecoveryInfo record;
    record.workPartOrigins[7] = {Coord(11, 12), Coord(13, 14)};
    store.values["movepos.7"] = 640.0;
    // A target stored as text has to come back as a number, just like one stored as a double.
    store.values["nexty.7"] = "-75.5";

    FeedTubeWorkPart feed(0.0, 0.0);
    feed.SetFirstItemId(7);
    // The restored origin comes from this record by item id 7, since SetOrigin is not called; the
    // zeros given to the constructor give way to the stored targets.
    feed.SetRecoveryInfo(&record);
    feed.SetRunMode(IWorkPart::RunRestore);
    feed.SetReceiver(&receiver);
    feed.Run();
    EXPECT_EQ(feed.MovePos(), 640.0);
    EXPECT_EQ(feed.NextY(), -75.5);
    EXPECT_TRUE(feed.IsOriginSet());
    EXPECT_EQ(feed.GetOrigin().first.values, Coord(11, 12).values);
    EXPECT_EQ(feed.GetOrigin().second.values, Coord(13, 14).values);
    EXPECT_TRUE(receiver.items.empty());

    // Nothing saved for id 9: MovePos 0 and a zero origin, added to the record.
    TubeCutForwardWorkPart forward(55.0);
    forward.SetFirstItemId(9);
    forward.SetRecoveryInfo(&record);
    // RestoreState alone does the reading, without a receiver or run mode. It also adds to the
    // record it was given, so the caller's object changes, and the 55 of the constructor is
    // replaced.
    forward.RestoreState();
    EXPECT_EQ(forward.MovePos(), 0.0);
    EXPECT_EQ(forward.GetOrigin().first.values, CAxisCoord().values);
    ASSERT_EQ(record.workPartOrigins.count(9), 1u);
    EXPECT_EQ(record.workPartOrigins.at(9).first.values, CAxisCoord().values);
}

TEST_F(MotionWorkPartTest, ClonesKeepTheirOwnTargetsAndPauseStopStepDoNothing)
{
    FeedTubeWorkPart feed(850.0, -120.0);
    feed.SetFirstItemId(3);
    feed.SetReceiver(&receiver);
    // The clone is reached through the base class, so the cast proves that the derived type was
    // kept along with its targets.
    const std::shared_ptr<IWorkPart> clone = feed.Clone();
    const auto *copy = dynamic_cast<const FeedTubeWorkPart *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->MovePos(), 850.0);
    EXPECT_EQ(copy->NextY(), -120.0);
    EXPECT_EQ(copy->ItemIdRange(), std::make_pair(3, 3));
    clone->Pause();
    clone->Stop();
    clone->StepForward(10, 5);
    clone->StepBackward(10, 5);
    EXPECT_TRUE(receiver.items.empty());
    // Stop on the part must not set the stop flag of the receiver.
    EXPECT_FALSE(receiver.IsStopped());
}

TEST_F(MotionWorkPartTest, TailHandOverWritesFourTargetsAndSwitchesToTheTailAxes)
{
    const AxisConfigs tail = {CAxisConfig{1, 1, 1, 1}, CAxisConfig{2, 2, 2, 2}, CAxisConfig{},
                              CAxisConfig{}};
    TailAxisChangeWorkPart part(tail, 400.0, 1200.0, 950.0, -30.0);
    part.SetFirstItemId(21);
    RunPart(part, IWorkPart::RunStart);
    ExpectSequenceItems(21, 4);
    EXPECT_EQ(store.values.at("y1pos.21").toDouble(), 400.0);
    EXPECT_EQ(store.values.at("y3pos.21").toDouble(), 1200.0);
    EXPECT_EQ(store.values.at("nextypos.21").toDouble(), 950.0);
    EXPECT_EQ(store.values.at("nextoriginy.21").toDouble(), -30.0);
    EXPECT_EQ(part.GetEndOrigin().first.values, Coord(1, -30, 3).values);
    EXPECT_EQ(part.GetEndAxisPos().values, Coord(10, 950, 30).values);
    // The tail settings apply to what follows; the part itself keeps the settings it was given.
    EXPECT_EQ(part.GetEndAxisConfigs()[1].maxVelocity, 2);
    EXPECT_EQ(part.GetAxisConfigs()[0].maxVelocity, 100);

    // Restored from what the start wrote.
    TailAxisChangeWorkPart restored(AxisConfigs{}, 0, 0, 0, 0);
    RecoveryInfo record;
    restored.SetFirstItemId(21);
    restored.SetRecoveryInfo(&record);
    restored.RestoreState();
    EXPECT_EQ(restored.Y1Pos(), 400.0);
    EXPECT_EQ(restored.Y3Pos(), 1200.0);
    EXPECT_EQ(restored.NextYPos(), 950.0);
    EXPECT_EQ(restored.NextOriginY(), -30.0);
    // The record was empty, so restoring added an origin for the id.
    EXPECT_EQ(record.workPartOrigins.count(21), 1u);
}

// Feed-in end Y by feed kind: the dynamic feed stops the minimum length
// short of the cut end, its origin measured from the cut box in mode 1.
TEST_F(MotionWorkPartTest, FeedInEndsAtTheCutStartOrShortOfTheCutEnd)
{
    ScopedLiveParameters saved;
    CHardPara &hard = *GetHardPara();
    hard.m_y1CutStartPosition = 150.0;
    hard.m_y1CutEndPosition = 1000.0;
    hard.m_advancedDynamicFeedMinLength = 100.0;
    g_cutBoxMinY = 40.0;
    struct Case {
        bool dynamic;
        int mode;
        IWorkPart::RunMode runMode;
        double originY, axisY;
    };
    // A dynamic start ends at 1000 - 100 = 900; in mode 1 the origin is lowered by the cut box
    // minimum, 900 - 40 = 860, but the axis is not. The dynamic resume keeps the start values 2
    // and 20, while the plain resume goes to 150 like a start.
    const std::vector<Case> cases = {
        {false, 0, IWorkPart::RunStart, 150, 150},  {false, 1, IWorkPart::RunStart, 150, 150},
        {true, 0, IWorkPart::RunStart, 900, 900},   {true, 1, IWorkPart::RunStart, 860, 900},
        {false, 1, IWorkPart::RunResume, 150, 150}, {true, 1, IWorkPart::RunResume, 2, 20},
    };
    for (const Case &c : cases) {
        hard.m_enableAdvancedDynamicFeed = c.dynamic;
        GetSysPara()->m_yAxisCoordinateMode = c.mode;
        receiver.items.clear();
        FeedInitWorkPart part;
        part.SetFirstItemId(0);
        RunPart(part, c.runMode);
        ExpectSequenceItems(0, 1);
        EXPECT_EQ(part.GetEndOrigin().first[1], c.originY) << c.dynamic << c.mode << c.runMode;
        EXPECT_EQ(part.GetEndOrigin().first[0], 1.0);
        EXPECT_EQ(part.GetEndAxisPos()[1], c.axisY) << c.dynamic << c.mode << c.runMode;
        EXPECT_EQ(part.GetEndAxisPos()[0], 10.0);
    }
    EXPECT_TRUE(store.values.empty());
    g_cutBoxMinY = 0.0;
}

} // namespace
