/*
 * Checks the work part that wraps a dispatcher: which item ids it claims, how it halts a run and
 * what a clone shares with it. The part passes its first id on to a dispatcher that numbers jump
 * slots and contours alternately, so n contours take 2n + 1 consecutive ids. Each test builds a
 * part through the same helper, with setup done before the groups are handed over.
 */
#include "PlanDocumentFixture.h"
#include "RecordingReceiver.h"

#include "nc/NCCutWorkPart.h"
#include "nc/RecoveryInfo.h"

#include <gtest/gtest.h>

namespace {

CAxisCoord CutPartCoord(double p_x, double p_y, double p_z)
{
    CAxisCoord c;
    c.values = {p_x, p_y, p_z, 0.0, 0.0, 0.0};
    return c;
}

// A cut part over the groups of a 300 mm tube, set up as the plan builder
// sets it up.
std::shared_ptr<NCCutWorkPart> MakeCutPart(const std::shared_ptr<CTubeDocument> &p_document,
                                           const std::vector<std::shared_ptr<CContourGroup>> &p_groups)
{
    auto part = std::make_shared<NCCutWorkPart>();
    // The dispatcher gets a bare pointer, so the caller's shared document has to stay alive as
    // long as the part is used.
    part->Dispatcher().Setup(p_document.get(), true, true);
    part->Dispatcher().SetContourGroups(p_groups);
    return part;
}

} // namespace

TEST(NCCutWorkPartTest, OwnsOneIdPerDispatchedItemFromAnEvenFirstId)
{
    const auto document = MakePlanDocument(300);
    const auto groups = std::vector<std::shared_ptr<CContourGroup>>{AddTopRectangle(*document, 10, 10, 1),
                                                                    AddTopRectangle(*document, 100, 10, 2)};
    struct Case {
        int given;
        std::pair<int, int> range;
    };
    // Two contours: five items, jump slots around them.
    for (const Case &c : {Case{7, {8, 12}}, Case{-5, {0, 4}}, Case{2, {2, 6}}}) {
        // An odd first id is raised to the next even one, a negative one becomes 0 and an even one
        // stays. Given 7, the five items take 8..12.
        const auto part = MakeCutPart(document, groups);
        part->SetFirstItemId(c.given);
        EXPECT_EQ(part->ItemIdRange(), c.range) << c.given;
    }
    // Without groups the part owns no id, whatever it is given.
    const auto empty = MakeCutPart(document, {});
    empty->SetFirstItemId(7);
    EXPECT_EQ(empty->ItemIdRange(), std::make_pair(-1, -1));
}

TEST(NCCutWorkPartTest, PauseAndStopOnlyStopTheReceiver)
{
    const auto document = MakePlanDocument(300);
    const auto part = MakeCutPart(document, {AddTopRectangle(*document, 10, 10, 1)});
    RecordingReceiver receiver;
    // Nothing to stop without a receiver.
    part->Pause();
    part->Stop();
    part->SetReceiver(&receiver);
    EXPECT_EQ(part->GetReceiver(), &receiver);
    // Both calls go through pointers to the interface's members, so one loop covers them. The
    // reset comes first in each round so that the second check does not rest on the first one's
    // stop.
    for (void (IWorkPart::*halt)() : {&IWorkPart::Pause, &IWorkPart::Stop}) {
        receiver.Reset();
        ((*part).*halt)();
        EXPECT_TRUE(receiver.IsStopped());
        EXPECT_TRUE(receiver.items.empty());
    }
}

TEST(NCCutWorkPartTest, CloneCarriesItsOwnCopyOfTheDispatcher)
{
    const auto document = MakePlanDocument(300);
    const auto part = MakeCutPart(document, {AddTopRectangle(*document, 10, 10, 1)});
    part->SetFirstItemId(4);
    part->SetOrigin({CutPartCoord(10, 100, 5), CutPartCoord(10, 0, 5)});
    part->SetAxisPos(CutPartCoord(1, 2, 3));
    part->Dispatcher().SetFeedOffset(55);
    const auto clone = std::dynamic_pointer_cast<NCCutWorkPart>(part->Clone());
    ASSERT_TRUE(clone);
    ASSERT_NE(&clone->Dispatcher(), &part->Dispatcher());
    // One contour makes three items, jump, contour, jump, so a first id of 4 gives 4..6.
    EXPECT_EQ(clone->ItemIdRange(), std::make_pair(4, 6));
    EXPECT_TRUE(clone->IsOriginSet());
    EXPECT_DOUBLE_EQ(clone->GetOrigin().first[1], 100);
    // The axis position is the dispatcher's start position.
    EXPECT_DOUBLE_EQ(clone->Dispatcher().GetAxisPos()[2], 3);
    EXPECT_DOUBLE_EQ(clone->Dispatcher().GetFeedOffset(), 55);
    // Changing the clone afterwards shows that the state is not shared: the part must still report
    // 4..6 and an offset of 55.
    clone->SetFirstItemId(20);
    clone->Dispatcher().SetFeedOffset(1);
    EXPECT_EQ(part->ItemIdRange(), std::make_pair(4, 6));
    EXPECT_DOUBLE_EQ(part->Dispatcher().GetFeedOffset(), 55);
}
