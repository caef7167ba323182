#include "DispatchFixture.h"
#include "RecordingReceiver.h"

#include "nc/ColdPointEvent.h"
#include "nc/LaserRateEvent.h"
#include "nc/RecoveryItemProperties.h"
#include "nc/RecoveryItemStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>

#include <cmath>
#include <string>
#include <thread>

using namespace NCAlgorithm;

namespace {

using DispatchGroups = std::vector<std::shared_ptr<CContourGroup>>;

// Keeps every recovery value written, by key.
class RecordingRecoveryStore : public IRecoveryItemStore
{
public:
    QVariant Value(const QString &p_key, const QVariant &p_default) const override
    {
        return values.value(p_key, p_default);
    }
    void SetValue(const QString &p_key, const QVariant &p_value) override { values[p_key] = p_value; }

    QMap<QString, QVariant> values;
};

// The item stream as text: a run of motion items is "M", every other item
// "type/value".
std::vector<std::string> Shape(const std::vector<CInterpItem> &p_items)
{
    std::vector<std::string> shape;
    for (const CInterpItem &item : p_items) {
        if (item.type == CInterpItem::Motion) {
            if (shape.empty() || shape.back() != "M")
                shape.push_back("M");
            continue;
        }
        shape.push_back(std::to_string(item.type) + "/" + std::to_string(item.value));
    }
    return shape;
}

// The index of the first item of that type and value at or after p_from.
size_t IndexOf(const std::vector<CInterpItem> &p_items, int p_type, int p_value, size_t p_from = 0)
{
    for (size_t i = p_from; i < p_items.size(); ++i)
        if (p_items[i].type == p_type && p_items[i].value == p_value)
            return i;
    return p_items.size();
}

// The pulses of the motion items in [p_from, p_to), per axis.
std::array<long, 4> PulseSum(const std::vector<CInterpItem> &p_items, size_t p_from, size_t p_to)
{
    std::array<long, 4> sum{};
    for (size_t i = p_from; i < p_to && i < p_items.size(); ++i)
        if (p_items[i].type == CInterpItem::Motion)
            for (size_t a = 0; a < 4; ++a)
                sum[a] += p_items[i].axis[a];
    return sum;
}

size_t MotionCount(const std::vector<CInterpItem> &p_items, size_t p_from, size_t p_to)
{
    size_t count = 0;
    for (size_t i = p_from; i < p_to && i < p_items.size(); ++i)
        count += p_items[i].type == CInterpItem::Motion;
    return count;
}

class NCDispatcherExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document = MakePlanDocument(200.0);
        RegisterRecoveryItemStore(&store);
    }
    void TearDown() override { RegisterRecoveryItemStore(nullptr); }

    // A square group on the top face whose cut starts at the corner (x, y + side),
    // so that the cut reaches `side` below its first point.
    std::shared_ptr<CContourGroup> AddSquare(double p_x, double p_y, double p_side, int p_layer)
    {
        auto group = document->CreateGroupFromEdges(SquareOnTop(p_x, p_y, p_side));
        std::shared_ptr<CTubeContour> contour = group->GetParent();
        contour->SetLayer(p_layer);
        contour->SetStartPointPosition(StartAtCorner(*contour, gp_Pnt(p_x, p_y + p_side, DispatchTopZ)));
        return group;
    }

    // The closed-contour position of a corner point of the contour's edges.
    static NaturaPosition StartAtCorner(const CTubeContour &p_contour, const gp_Pnt &p_corner)
    {
        const CTubeEdgeList &edges = p_contour.EdgeList();
        for (int i = 0; i < edges.Count(); ++i) {
            const double at = edges.CumulativeLength(i - 1);
            if (edges.PointAtNatural(at).Distance(p_corner) < 1e-6)
                return NaturaPosition(at, true, edges.Length());
        }
        throw std::runtime_error("corner not on the contour");
    }

    DispatchParameters parameters;
    std::shared_ptr<CTubeDocument> document;
    RecordingRecoveryStore store;
    RecordingReceiver receiver;
};

} // namespace

TEST_F(NCDispatcherExTest, TwoContoursGiveJumpsPlcSequencesMotionAndTheEnd)
{
    const DispatchGroups groups = {AddSquare(-5, 40, 10, 1), AddSquare(-10, 90, 20, 2)};
    NCDispatcherEx dispatcher;
    SetUpDispatcher(dispatcher, document.get(), groups, 10);
    dispatcher.SetReceiver(&receiver);
    std::vector<int> adjusted;
    std::vector<std::pair<int, double>> starts;
    QObject::connect(&dispatcher, &NCDispatcherEx::SignalDynamicAdjustResult,
                     [&](int p_id, double, double) { adjusted.push_back(p_id); });
    QObject::connect(&dispatcher, &NCDispatcherEx::SignalLatestStartPos,
                     [&](int p_id, double p_natura) { starts.emplace_back(p_id, p_natura); });
    dispatcher.Start();

    // Jump slots 10, 12, 14; contours 11 (layer 1) and 13 (layer 2).  Close
    // (6) with the next contour's layer, pierce (5) and cut (4), the item
    // start (3) before every jump and every contour, "StandardEnd" (13/0).
    const std::vector<std::string> expected = {"3/10", "M",   "5/1", "4/1", "3/11", "M",   "6/2", "3/12",
                                               "M",    "5/2", "4/2", "3/13", "M",   "13/0"};
    EXPECT_EQ(Shape(receiver.items), expected);
    EXPECT_EQ(adjusted, (std::vector<int>{11, 13}));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], std::make_pair(10, 0.0));

    // The first jump goes from the origin to the first cut point (-5, 50) on
    // the top face, whose normal is already up: no turn, Z stays.
    const std::vector<CInterpItem> &items = receiver.items;
    const size_t pierce = IndexOf(items, CInterpItem::PlcPierce, 1);
    const std::array<long, 4> jump = PulseSum(items, 0, pierce);
    EXPECT_NEAR(jump[0], -5 * LinearPulses, 1);
    EXPECT_NEAR(jump[1], 50 * LinearPulses, 1);
    EXPECT_EQ(jump[2], 0);
    EXPECT_EQ(jump[3], 0);
    // A closed cut comes back to where it began; 40 mm at 50 mm/s takes at
    // least 800 cycles of 1 ms.
    const size_t close = IndexOf(items, CInterpItem::PlcStandardClose, 2);
    const std::array<long, 4> cut = PulseSum(items, pierce, close);
    for (long axis : cut)
        EXPECT_NEAR(axis, 0, 2);
    EXPECT_GE(MotionCount(items, pierce, close), 800u);
    // The second jump: from (-5, 50) to the second square's first point (-10, 110).
    const size_t secondPierce = IndexOf(items, CInterpItem::PlcPierce, 2);
    const std::array<long, 4> secondJump = PulseSum(items, close, secondPierce);
    EXPECT_NEAR(secondJump[0], -5 * LinearPulses, 2);
    EXPECT_NEAR(secondJump[1], 60 * LinearPulses, 2);

    // The run ends over the second square's first point.
    const CAxisCoord end = dispatcher.GetEndPosition();
    EXPECT_NEAR(end[0], -10.0, 1e-3);
    EXPECT_NEAR(end[1], 110.0, 1e-3);
    EXPECT_TRUE(dispatcher.PierceNext());
}

TEST_F(NCDispatcherExTest, RecoveryValuesAreWrittenPerItem)
{
    const DispatchGroups groups = {AddSquare(-5, 40, 10, 1), AddSquare(-10, 90, 20, 2)};
    groups[0]->GetParent()->SetCutOff(true);
    groups[1]->GetParent()->SetPartsEndContour(true);
    NCDispatcherEx dispatcher;
    SetUpDispatcher(dispatcher, document.get(), groups, 10);
    dispatcher.SetReceiver(&receiver);
    dispatcher.Start();

    // Contour 11 is closed when contour 13 begins: cut off, not a part end,
    // and its first point lies 10 above its lowest point.  Contour 13 starts
    // without a turn of the tube after 11; being last, its part-end flag is
    // written before it is cut.
    QMap<QString, QVariant> expected;
    expected["iscutdown.11"] = true;
    expected["ispartsend.11"] = false;
    expected["aftercutydist.11"] = 10.0;
    expected["isbaxismove.11"] = false;
    expected["ispartsend.13"] = true;
    ASSERT_EQ(store.values.keys(), expected.keys());
    for (const QString &key : expected.keys()) {
        if (expected[key].type() == QVariant::Double)
            EXPECT_NEAR(store.values[key].toDouble(), expected[key].toDouble(), 1e-6) << key.toStdString();
        else
            EXPECT_EQ(store.values[key], expected[key]) << key.toStdString();
    }
}

TEST_F(NCDispatcherExTest, SimulationAndFollowerInCardJumpLiftTraverseAndDescend)
{
    const struct
    {
        const char *name;
        bool simulate;
        int zfConnectType;
        // Down from 20 + lift 30 onto the face, or onto the follow height 1.5.
        double descend;
    } cases[] = {{"simulation", true, 0, -30.0}, {"follower in the card", false, 2, -28.5}};
    for (const auto &c : cases) {
        GetHardPara()->m_zfConnectType = c.zfConnectType;
        const DispatchGroups groups = {AddSquare(-5, 40, 10, 3)};
        NCDispatcherEx dispatcher;
        SetUpDispatcher(dispatcher, document.get(), groups, 0, c.simulate);
        RecordingReceiver recorder;
        dispatcher.SetReceiver(&recorder);
        dispatcher.Start();

        const std::vector<std::string> expected = {"3/0", "M", "3/0", "M", "3/0", "M", "5/3",
                                                   "4/3", "3/1", "M", "13/0"};
        ASSERT_EQ(Shape(recorder.items), expected) << c.name;
        // From the origin: up to 20 + lift 30, over to (-5, 50) at that
        // height, down.
        const std::vector<CInterpItem> &items = recorder.items;
        const size_t second = IndexOf(items, CInterpItem::ItemStart, 0, 1);
        const size_t third = IndexOf(items, CInterpItem::ItemStart, 0, second + 1);
        const size_t pierce = IndexOf(items, CInterpItem::PlcPierce, 3);
        const std::array<long, 4> lift = PulseSum(items, 0, second);
        const std::array<long, 4> traverse = PulseSum(items, second, third);
        const std::array<long, 4> descend = PulseSum(items, third, pierce);
        // Each jump may carry a pulse or two of rounding into the next; the
        // three together land on the target.
        EXPECT_NEAR(lift[2], 50 * LinearPulses, 3) << c.name;
        EXPECT_EQ(lift[0], 0) << c.name;
        EXPECT_NEAR(traverse[0], -5 * LinearPulses, 3) << c.name;
        EXPECT_NEAR(traverse[1], 50 * LinearPulses, 3) << c.name;
        EXPECT_NEAR(traverse[2], 0, 3) << c.name;
        EXPECT_NEAR(descend[2], c.descend * LinearPulses, 3) << c.name;
        EXPECT_NEAR(lift[2] + traverse[2] + descend[2], (50 + c.descend) * LinearPulses, 1) << c.name;
        // With the follower in the card the run ends at the follow height.
        const double endZ = DispatchTopZ + (c.zfConnectType == 2 ? 1.5 : 0.0);
        EXPECT_NEAR(dispatcher.GetEndPosition()[2], endZ, 1e-3) << c.name;
    }
}

TEST_F(NCDispatcherExTest, FlipSideCommandsAroundCutOffContoursAndPoints)
{
    GetHardPara()->m_enableTubeFlipSideAction = true;
    GetHardPara()->m_tubeFlipClutchDistanceCutHead = 30.0;
    auto cutOff = AddSquare(-5, 40, 10, 1);
    cutOff->GetParent()->SetCutOff(true);
    auto point = AddSquare(-5, 120, 10, 3);
    point->GetParent()->SetReplacePoint(true, gp_Ax1(gp_Pnt(3, 130, DispatchTopZ), gp_Dir(0, 0, 1)));
    const DispatchGroups groups = {cutOff, AddSquare(-10, 90, 20, 2), point};
    NCDispatcherEx dispatcher;
    SetUpDispatcher(dispatcher, document.get(), groups, 10);
    dispatcher.SetReceiver(&receiver);
    dispatcher.Start();

    // No contour turns the tube.  The cut-off contour starts the flip-side
    // arrangement and moves the feed offset to its Y (50); the later ones,
    // beyond 0 + 30 from the offset the run began with, end it before and
    // after their jumps.  The run ends by starting it again.
    const std::vector<std::string> expected = {
        "3/10", "M",    "13/6", "5/1", "4/1", "3/11", "M",   "6/2", "13/7", "3/12", "M",    "13/7",
        "5/2",  "4/2",  "3/13", "M",   "6/3", "13/7", "3/14", "M",  "13/7", "5/3",  "4/3",  "3/15",
        "13/6", "13/0"};
    EXPECT_EQ(Shape(receiver.items), expected);
    EXPECT_DOUBLE_EQ(dispatcher.GetFeedOffset(), 50.0);
    const CAxisCoord end = dispatcher.GetEndPosition();
    EXPECT_NEAR(end[0], 3.0, 1e-6);
    EXPECT_NEAR(end[1], 130.0, 1e-6);
}

TEST_F(NCDispatcherExTest, FixedHeightLeadInFindsTheFollowPositionBeforeAnEdgeCut)
{
    auto group = AddSquare(-5, 40, 10, 2);
    std::shared_ptr<CTubeContour> contour = group->GetParent();
    contour->SetGuideLine(M_PI / 2, 3.0, 0);
    contour->SetGuideLineFixedHeight(true);
    NCDispatcherEx dispatcher;
    SetUpDispatcher(dispatcher, document.get(), {group}, 0);
    dispatcher.SetReceiver(&receiver);
    dispatcher.Start();

    const std::vector<std::string> expected = {"3/0", "M", "7/2", "6/2", "3/0", "M", "11/2",
                                               "3/1", "M", "13/0"};
    ASSERT_EQ(Shape(receiver.items), expected);
    // The whole square lies on the top face: the reference is halfway round
    // it from its first point (-5, 50), at (5, 40).
    const std::vector<CInterpItem> &items = receiver.items;
    const std::array<long, 4> toReference =
        PulseSum(items, 0, IndexOf(items, CInterpItem::PlcFindFollowPos, 2));
    EXPECT_NEAR(toReference[0], 5 * LinearPulses, 1);
    EXPECT_NEAR(toReference[1], 40 * LinearPulses, 1);
    // Then to the lead-in's start, 3 from (-5, 50).
    const size_t second = IndexOf(items, CInterpItem::ItemStart, 0, 1);
    const std::array<long, 4> toStart = PulseSum(items, second, IndexOf(items, CInterpItem::PlcEdgeCut, 2));
    const double x = 5.0 + toStart[0] / LinearPulses;
    const double y = 40.0 + toStart[1] / LinearPulses;
    EXPECT_NEAR(std::hypot(x + 5.0, y - 50.0), 3.0, 2e-3);
}

TEST_F(NCDispatcherExTest, PointContourIsPiercedWithoutMotionAndEmptyContourIsSkipped)
{
    auto pointGroup = AddSquare(-5, 40, 10, 1);
    pointGroup->GetParent()->SetReplacePoint(true, gp_Ax1(gp_Pnt(3, 45, DispatchTopZ), gp_Dir(0, 0, 1)));
    auto emptyGroup = AddSquare(-5, 70, 10, 2);
    auto empty = std::make_shared<CTubeContour>(document.get(), CTubeEdgeList());
    empty->SetLayer(2);
    emptyGroup->GetParent()->SetEnableManu(false);
    emptyGroup->AddChild(empty);
    const DispatchGroups groups = {pointGroup, emptyGroup, AddSquare(-10, 90, 20, 4)};
    NCDispatcherEx dispatcher;
    SetUpDispatcher(dispatcher, document.get(), groups, 0);
    dispatcher.SetReceiver(&receiver);
    dispatcher.Start();

    // Items: 0 jump, 1 point, 2 jump, 3 empty contour, 4 jump, 5 square, 6.
    ASSERT_EQ(dispatcher.ItemIdRange(), std::make_pair(0, 6));
    const std::vector<std::string> expected = {"3/0", "M", "5/1", "4/1", "3/1", "6/4", "3/4",
                                               "M",   "5/4", "4/4", "3/5", "M", "13/0"};
    ASSERT_EQ(Shape(receiver.items), expected);
    // The jump after the point starts from the point (3, 45).
    const std::vector<CInterpItem> &items = receiver.items;
    const size_t from = IndexOf(items, CInterpItem::ItemStart, 4);
    const std::array<long, 4> jump = PulseSum(items, from, IndexOf(items, CInterpItem::PlcPierce, 4));
    EXPECT_NEAR(jump[0], -13 * LinearPulses, 1);
    EXPECT_NEAR(jump[1], 65 * LinearPulses, 1);
}

TEST_F(NCDispatcherExTest, EndOfRunFlushesRemaindersAndTurnsTheFlipSideOn)
{
    struct Case
    {
        const char *name;
        bool lastCut;
        bool flipSide;
        bool stopped;
        std::vector<std::string> shape;
    };
    const Case cases[] = {
        {"plain", false, false, false, {"13/0"}},
        {"last cut", true, false, false, {"M", "13/0"}},
        {"last cut, flip side", true, true, false, {"M", "13/6", "13/0"}},
        {"stopped before the first contour", false, false, true, {"13/0"}},
    };
    for (const Case &c : cases) {
        GetHardPara()->m_enableTubeFlipSideAction = c.flipSide;
        // A stopped run has contours it never reaches; the others have none.
        const DispatchGroups groups = c.stopped ? DispatchGroups{AddSquare(-5, 40, 10, 1)} : DispatchGroups{};
        NCDispatcherEx dispatcher;
        SetUpDispatcher(dispatcher, document.get(), groups, 0);
        RecordingReceiver recorder;
        double *remainders = recorder.GetCompPulse();
        remainders[0] = 0.4;
        remainders[1] = -0.6;
        remainders[2] = 0.0;
        remainders[3] = 1.5;
        if (c.stopped)
            recorder.Stop();
        dispatcher.SetReceiver(&recorder);
        dispatcher.SetLastCut(c.lastCut);
        dispatcher.Start();
        EXPECT_EQ(Shape(recorder.items), c.shape) << c.name;
        if (c.lastCut) {
            // floor(x + 0.5) of 0.4, -0.6, 0, 1.5.
            const CInterpItem &flush = recorder.items.front();
            EXPECT_EQ(flush.axis[0], 0) << c.name;
            EXPECT_EQ(flush.axis[1], -1) << c.name;
            EXPECT_EQ(flush.axis[2], 0) << c.name;
            EXPECT_EQ(flush.axis[3], 2) << c.name;
            for (int a = 0; a < 4; ++a)
                EXPECT_EQ(remainders[a], 0.0) << c.name;
        }
    }
}

TEST_F(NCDispatcherExTest, ItemListFollowsSortIdsAndSkipsBackgroundContours)
{
    auto groupA = AddSquare(-5, 40, 10, 1);
    groupA->GetParent()->SetSortID(5);
    auto child = std::make_shared<CTubeContour>(document.get(), SquareOnTop(-5, 60, 10));
    child->SetSortID(2);
    groupA->AddChild(child);
    auto groupB = AddSquare(-5, 100, 10, 6);
    groupB->GetParent()->SetSortID(7);

    NCDispatcherEx dispatcher;
    dispatcher.Setup(document.get(), false, false);
    dispatcher.SetContourGroups({groupA, groupB});
    ASSERT_EQ(dispatcher.Items().size(), 5u);
    EXPECT_EQ(dispatcher.Items()[1].contour, child);
    EXPECT_EQ(dispatcher.Items()[3].contour, groupA->GetParent());
    for (size_t i : {0u, 2u, 4u})
        EXPECT_TRUE(dispatcher.Items()[i].IsJumpSlot()) << i;
    // Both contours lie on the top face: a face was found under each.
    EXPECT_GE(dispatcher.Items()[1].faceIndex, 0);

    const struct
    {
        int given;
        int first;
    } ids[] = {{-3, 0}, {0, 0}, {7, 8}, {8, 8}};
    for (const auto &c : ids) {
        dispatcher.SetFirstItemId(c.given);
        EXPECT_EQ(dispatcher.ItemIdRange(), std::make_pair(c.first, c.first + 4)) << c.given;
        for (size_t i = 0; i < dispatcher.Items().size(); ++i)
            EXPECT_EQ(dispatcher.Items()[i].id, c.first + int(i));
    }
    const auto contours = dispatcher.ItemContourMap();
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_EQ(contours.at(9), std::vector<std::shared_ptr<CTubeContour>>{child});
    EXPECT_EQ(contours.at(11), std::vector<std::shared_ptr<CTubeContour>>{groupA->GetParent()});
    EXPECT_TRUE(dispatcher.GetItemDeform(13).IsEqual(gp_XY(0, 0), 0.0));

    // Ids that find no group keep the list; a group of background contours
    // leaves only the final jump slot.
    dispatcher.SetContourGroupIds({CTubeDocument::NewGuidString()});
    EXPECT_EQ(dispatcher.Items().size(), 5u);
    dispatcher.SetContourGroups({groupB});
    EXPECT_EQ(dispatcher.Items().size(), 1u);
    EXPECT_TRUE(dispatcher.FirstCutPoint().IsEqual(gp_Pnt(0, 0, 0), 0.0));
}

TEST_F(NCDispatcherExTest, QueriesOfAnEmptyAndAFilledList)
{
    NCDispatcherEx empty;
    empty.Setup(document.get(), false, false);
    empty.SetContourGroups({});
    EXPECT_EQ(empty.ItemIdRange(), std::make_pair(-1, -1));
    EXPECT_TRUE(empty.FirstCutPoint().IsEqual(gp_Pnt(0, 0, 0), 0.0));
    EXPECT_TRUE(empty.LastCutPoint().IsEqual(gp_Pnt(0, 0, 0), 0.0));
    EXPECT_EQ(empty.TubeCoordFunctionForItem(0), nullptr);

    const DispatchGroups groups = {AddSquare(-5, 40, 10, 1), AddSquare(-10, 90, 20, 2)};
    groups[0]->GetParent()->SetGuideLine(M_PI / 2, 3.0, 0);
    NCDispatcherEx dispatcher;
    dispatcher.Setup(document.get(), false, false);
    dispatcher.SetContourGroups(groups);
    dispatcher.SetFirstItemId(0);
    EXPECT_EQ(dispatcher.TubeCoordFunctionForItem(1), nullptr) << "before the coordinate functions";
    dispatcher.InitCoordFunctions(CAxisCoord(), document->GetTubeCore().Axis());
    EXPECT_NE(dispatcher.TubeCoordFunctionForItem(1), nullptr);
    EXPECT_EQ(dispatcher.TubeCoordFunctionForItem(5), nullptr);

    // The box of both squares: x -10..10, y 40..110, on the top face.
    double xmin, ymin, zmin, xmax, ymax, zmax;
    dispatcher.CutBoundingBox().Get(xmin, ymin, zmin, xmax, ymax, zmax);
    EXPECT_NEAR(xmin, -10, 1e-6);
    EXPECT_NEAR(xmax, 10, 1e-6);
    EXPECT_NEAR(ymin, 40, 1e-6);
    EXPECT_NEAR(ymax, 110, 1e-6);
    EXPECT_NEAR(zmin, DispatchTopZ, 1e-6);
    double bxmin, bymin, bzmin, bxmax, bymax, bzmax;
    ComputeDocumentCutBox(document.get(), groups).Get(bxmin, bymin, bzmin, bxmax, bymax, bzmax);
    EXPECT_NEAR(bymax, ymax, 1e-9);

    // The first cut point is where the lead-in of 3 begins, 3 away from the
    // square's first point (-5, 50); the last is the second square's (-10, 110).
    const gp_Pnt first = dispatcher.FirstCutPoint();
    EXPECT_NEAR(first.Distance(gp_Pnt(-5, 50, DispatchTopZ)), 3.0, 1e-6);
    EXPECT_TRUE(dispatcher.LastCutPoint().IsEqual(gp_Pnt(-10, 110, DispatchTopZ), 1e-6));
}

TEST_F(NCDispatcherExTest, CopiesKeepTheItemsAndRunBeforeSetupFails)
{
    const DispatchGroups groups = {AddSquare(-5, 40, 10, 1)};
    NCDispatcherEx dispatcher;
    SetUpDispatcher(dispatcher, document.get(), groups, 4);
    const NCDispatcherEx copy(dispatcher);
    EXPECT_EQ(copy.ItemIdRange(), std::make_pair(4, 6));
    EXPECT_EQ(copy.Items()[1].contour, dispatcher.Items()[1].contour);
    EXPECT_EQ(copy.parent(), nullptr);

    NCDispatcherEx fresh;
    fresh.SetReceiver(&receiver);
    try {
        fresh.Start();
        FAIL() << "a run before Setup must fail";
    } catch (const std::exception &error) {
        EXPECT_STREQ(error.what(), "NC Dispatcher can not handle UnSorted Document");
    }
    EXPECT_TRUE(receiver.items.empty());
}

// Without the advanced FIFO the layer's dynamic frequency flag is cleared;
// a plan run on a worker thread leaves that write to the parameters' owner.
TEST_F(NCDispatcherExTest, FrequencyFlagIsClearedOnTheParameterOwnersThread)
{
    GetHardPara()->m_enableAdvancedFifoMode = false;
    GetLayerPara(1)->m_dynamicFrequencyAdjust = true;
    const DispatchGroups groups = {AddSquare(-5, 40, 10, 1)};
    NCDispatcherEx dispatcher;
    SetUpDispatcher(dispatcher, document.get(), groups, 10);
    dispatcher.SetReceiver(&receiver);
    std::thread planner([&dispatcher] { dispatcher.Start(); });
    planner.join();
    ASSERT_FALSE(receiver.items.empty());
    EXPECT_TRUE(GetLayerPara(1)->m_dynamicFrequencyAdjust) << "written by the planner's thread";

    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(GetLayerPara(1)->m_dynamicFrequencyAdjust);
}
