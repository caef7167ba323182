/*
 * Checks what IWorkPart does for the parts derived from it, using a small part that only notes the
 * operations called on it. Run is driven through the run modes, with the global step settings
 * first absent and then filled. Items are emitted with and without a receiver, and a part with its
 * values set is compared with its clone. The step settings are shared by the whole process, so the
 * test that uses them clears them at its start and end.
 */
#include "RecordingReceiver.h"

#include "nc/IWorkPart.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A part that notes which operation ran with what.
class NotingWorkPart : public IWorkPart
{
public:
    void Start() override { calls << "start"; }
    void Resume() override { calls << "resume"; }
    void Pause() override { calls << "pause"; }
    void Stop() override { calls << "stop"; }
    void RestoreState() override { calls << "restore"; }
    void StepForward(double p_speed, double p_length) override
    {
        // arg writes a double in its short form, 3.0 as "3" and 12.5 as "12.5"; the expected
        // strings depend on that.
        calls << QString("forward %1 %2").arg(p_speed).arg(p_length);
    }
    void StepBackward(double p_speed, double p_length) override
    {
        calls << QString("backward %1 %2").arg(p_speed).arg(p_length);
    }
    void SetFirstItemId(int p_id) override { m_id = p_id; }
    std::pair<int, int> ItemIdRange() const override { return {m_id, m_id}; }
    // The copy constructor carries the base class state, the id and the noted calls over together.
    std::shared_ptr<IWorkPart> Clone() const override { return std::make_shared<NotingWorkPart>(*this); }
    // Lets a test give the part an end position without running a move.
    void EndAt(const CAxisCoord &p_position) { SetEndAxisPos(p_position); }

    QStringList calls;

private:
    int m_id = 0;
};

CAxisCoord WorkPartCoord(double p_x, double p_y)
{
    CAxisCoord c;
    c.values = {p_x, p_y, 0.0, 0.0, 0.0, 0.0};
    return c;
}

TEST(WorkPartTest, RunDispatchesByRunModeWithStepSettings)
{
    g_workPartStepSettings.clear();
    struct Case {
        IWorkPart::RunMode mode;
        QStringList calls;
    };
    // Step settings absent: added with empty values, which read as 0.
    const std::vector<Case> withoutSettings = {
        {IWorkPart::RunStart, {"start"}},
        {IWorkPart::RunResume, {"resume"}},
        {IWorkPart::RunRestore, {"restore"}},
        {IWorkPart::RunStepForward, {"forward 0 0"}},
        {IWorkPart::RunStepBackward, {"backward 0 0"}},
        {IWorkPart::RunMode(5), {}},
        {IWorkPart::RunMode(-1), {}},
    };
    // A new part for each case keeps calls to a single run. The modes 5 and -1 must call nothing,
    // not fall back to start.
    for (const Case &c : withoutSettings) {
        NotingWorkPart part;
        part.SetRunMode(c.mode);
        part.Run();
        EXPECT_EQ(part.calls, c.calls) << c.mode;
    }
    EXPECT_EQ(QStringList(g_workPartStepSettings.keys()),
              QStringList({"GoBack_Length", "GoBack_Speed", "GoForward_Length", "GoForward_Speed"}));
    // value() also gives an invalid variant for a missing key, so this check needs the key list
    // above: the entry exists but holds nothing.
    EXPECT_FALSE(g_workPartStepSettings.value("GoForward_Speed").isValid());

    // Text, integer and double must all be read as numbers. Text that is no number reads as 0,
    // hence "backward 7 0" below.
    g_workPartStepSettings["GoForward_Speed"] = "12.5";
    g_workPartStepSettings["GoForward_Length"] = 3;
    g_workPartStepSettings["GoBack_Speed"] = 7.0;
    g_workPartStepSettings["GoBack_Length"] = "not a number";
    NotingWorkPart part;
    part.SetRunMode(IWorkPart::RunStepForward);
    part.Run();
    part.SetRunMode(IWorkPart::RunStepBackward);
    part.Run();
    EXPECT_EQ(part.calls, QStringList({"forward 12.5 3", "backward 7 0"}));
    g_workPartStepSettings.clear();
}

TEST(WorkPartTest, ItemsGoToTheReceiverAndAreDroppedWithoutOne)
{
    NotingWorkPart part;
    EXPECT_EQ(part.GetReceiver(), nullptr);
    part.EmitItem(CInterpItem::MakeMarker(CInterpItem::ItemStart, 4));

    RecordingReceiver receiver;
    part.SetReceiver(&receiver);
    part.EmitItem(CInterpItem::MakeMarker(CInterpItem::ItemStart, 4));
    part.EmitItem(CInterpItem::MakeMarker(CInterpItem::WorkPartPlc, 1));
    // Two items, not three: the one emitted before the receiver was set was dropped and not kept
    // for later.
    ASSERT_EQ(receiver.items.size(), 2u);
    EXPECT_EQ(receiver.items[0].type, CInterpItem::ItemStart);
    EXPECT_EQ(receiver.items[0].value, 4);
    EXPECT_EQ(receiver.items[1].type, CInterpItem::WorkPartPlc);
}

TEST(WorkPartTest, StartAndEndValuesAndCloneCopyEveryMember)
{
    NotingWorkPart part;
    EXPECT_FALSE(part.IsOriginSet());
    EXPECT_FALSE(part.IsEstimating());
    EXPECT_EQ(part.GetRunMode(), IWorkPart::RunStart);
    EXPECT_EQ(part.GetRecoveryInfo(), nullptr);

    RecordingReceiver receiver;
    // The numbers differ by field and axis, so a mix-up shows: 6 can only be the second field of
    // the second axis, and 9 only an end value.
    const NCAlgorithm::AxisConfigs configs = {NCAlgorithm::CAxisConfig{1, 2, 3, 4},
                                              NCAlgorithm::CAxisConfig{5, 6, 7, 8}, {}, {}};
    const NCAlgorithm::AxisConfigs endConfigs = {NCAlgorithm::CAxisConfig{9, 9, 9, 9}, {}, {}, {}};
    part.SetReceiver(&receiver);
    part.SetOrigin({WorkPartCoord(1, 2), WorkPartCoord(3, 4)});
    part.SetEndOrigin({WorkPartCoord(5, 6), WorkPartCoord(7, 8)});
    part.SetAxisConfigs(configs);
    part.SetEndAxisConfigs(endConfigs);
    part.SetAxisPos(WorkPartCoord(10, 20));
    part.EndAt(WorkPartCoord(30, 40));
    part.SetRunMode(IWorkPart::RunResume);
    part.SetEstimating(true);
    part.SetFirstItemId(12);

    const std::shared_ptr<IWorkPart> clone = part.Clone();
    const IWorkPart *const original = &part;
    // The same checks run on the original first, so a failure there points to a setter and a
    // failure on the clone alone to the copy.
    for (const IWorkPart *p : {original, static_cast<const IWorkPart *>(clone.get())}) {
        EXPECT_TRUE(p->IsOriginSet());
        EXPECT_EQ(p->GetOrigin().first.values, WorkPartCoord(1, 2).values);
        EXPECT_EQ(p->GetOrigin().second.values, WorkPartCoord(3, 4).values);
        EXPECT_EQ(p->GetEndOrigin().first.values, WorkPartCoord(5, 6).values);
        EXPECT_EQ(p->GetEndOrigin().second.values, WorkPartCoord(7, 8).values);
        EXPECT_EQ(p->GetAxisConfigs()[1].maxAcceleration, 6);
        EXPECT_EQ(p->GetEndAxisConfigs()[0].pulsesPerUnit, 9);
        EXPECT_EQ(p->GetAxisPos().values, WorkPartCoord(10, 20).values);
        EXPECT_EQ(p->GetEndAxisPos().values, WorkPartCoord(30, 40).values);
        EXPECT_EQ(p->GetRunMode(), IWorkPart::RunResume);
        EXPECT_TRUE(p->IsEstimating());
        // The receiver is shared, not cloned: a clone emits to the same one until it is given
        // another.
        EXPECT_EQ(p->GetReceiver(), &receiver);
        EXPECT_EQ(p->ItemIdRange(), std::make_pair(12, 12));
    }
}

} // namespace
