/*
 * Feeds the cycle receiver one interpolation cycle at a time through EmitCycle of its private
 * part, so position, speed and displacement are chosen by hand instead of planned. Items and
 * positions end in a RecordingReceiver, event calls in a string log, and both are compared with
 * expected lists. The receiver keeps state between cycles: the last position decides which events
 * start or end, and pulse fractions carry over, so the order of calls matters within a test. The
 * curves behind duty and frequency and the merging of velocity limits are checked on their own.
 */
#include "BoundFixtures.h"
#include "RecordingReceiver.h"

#include "nc/ArcEvent.h"
#include "nc/CombineVelBounds.h"
#include "nc/FollowCurve.h"
#include "nc/InpterpDataReceiver.h"
#include "nc/InpterpDataReceiverPrivate.h"
#include "nc/VelocityPlanner.h"

#include <gtest/gtest.h>

#include <random>

using namespace NCAlgorithm;

namespace {

// The last number of an axis is its pulses per unit: 1000 for X, Y and Z and 10000 for A, so
// 0.0004 of X or 0.00004 of A is 0.4 pulse.
AxisConfigs ReceiverAxes()
{
    return {CAxisConfig{1000, 10000, 1e6, 1000}, CAxisConfig{1000, 10000, 1e6, 1000},
            CAxisConfig{1000, 10000, 1e6, 1000}, CAxisConfig{10, 100, 1e4, 10000}};
}

FollowCurve Line(double p_x1, double p_y1, double p_x2, double p_y2)
{
    FollowCurve curve;
    curve.Append(p_x2, p_y2); // out of order on purpose: Compute sorts
    curve.Append(p_x1, p_y1);
    curve.Compute();
    return curve;
}

// Records every event call with the position of the cycle it came in.
class ProbeEvent : public ICraftEvent
{
public:
    ProbeEvent(double p_start, double p_end, std::vector<std::string> &p_log)
        : ICraftEvent(p_start, p_end)
        , m_log(p_log)
    {}
    void Enter() override { m_log.push_back("enter"); }
    void Execute() override { m_log.push_back("execute"); }
    void Leave() override { m_log.push_back("leave"); }

private:
    std::vector<std::string> &m_log;
};

} // namespace

TEST(FollowCurve, ValuesAreLinearInsideAndClampedOutside)
{
    const FollowCurve line = Line(0, 10, 100, 60);
    struct Case
    {
        double x, expected;
    };
    // The slope is 50 over 100, so 25 gives 10 + 12.5 = 22.5, while -5 and 200 take the value of
    // the nearer end.
    for (const Case &c : std::vector<Case>{{50, 35}, {-5, 10}, {100, 60}, {200, 60}, {0, 10}, {25, 22.5}})
        EXPECT_DOUBLE_EQ(line.Value(c.x), c.expected) << c.x;

    // Narrower than 1: the mean holds over the interval.
    const FollowCurve step = Line(0, 10, 0.5, 20);
    // (10 + 20) / 2 = 15 comes back at the end point 0 as well, where the line would give 10.
    EXPECT_DOUBLE_EQ(step.Value(0.25), 15);
    EXPECT_DOUBLE_EQ(step.Value(0.0), 15);

    FollowCurve empty;
    EXPECT_EQ(empty.Value(3), 0.0);
    FollowCurve single;
    single.Append(4, 7);
    single.Compute();
    EXPECT_EQ(single.Value(-100), 7);
    EXPECT_EQ(single.Value(100), 7);

    // Never computed: clamped outside, nothing inside.
    FollowCurve raw;
    raw.Append(0, 10);
    raw.Append(100, 60);
    EXPECT_EQ(raw.Value(-1), 10);
    EXPECT_EQ(raw.Value(150), 60);
    EXPECT_EQ(raw.Value(50), 0.0);
}

TEST(InpterpDataReceiver, CyclesCarryPulsesDutyAndFrequencyFromTheCurves)
{
    RecordingReceiver items;
    CInpterpDataReceiver receiver(ReceiverAxes(), 255, &items, true);
    receiver.SetPWMCurve(Line(0, 0, 100, 101));          // 1.01 per mm/s
    receiver.SetFreqCurve(Line(0, 1000, 100, 5000));
    receiver.SetArcPWMCurve(Line(0, 7, 100, 7));
    receiver.SetArcFreqCurve(Line(0, 300, 100, 300));
    CInpterpDataReceiverPrivate &p = *receiver.PrivatePointer();

    // Expected values follow the speed through the curve, then the rate, then rounding: at 50 the
    // rates 0.5 and 0.25 turn 50.5 and 3000 into 25.25, sent as 25, and 750. At 100 the rates 3
    // and 20 give 303 and 100000, which are held at 255 and 65535.
    struct Case
    {
        const char *name;
        std::function<void()> setUp;
        double speed;
        double dA;
        int duty, frequency;
    };
    // The cases share one receiver and run in order: a setting made by one setUp stays until a
    // later one changes it. That is why "arc turning" needs no setUp, and why "laser disabled"
    // first switches the laser back on, so that its zeros come from the enable flag alone.
    const std::vector<Case> cases = {
        // 50 mm/s: duty 50.5 rounds up to 51; frequency 3000.
        {"plain", [] {}, 50, 0, 51, 3000},
        {"rates", [&] { receiver.SetLaserRate(0.5, 0.25); }, 50, 0, 25, 750},
        {"rates back", [&] { receiver.SetLaserRate(1.0, 1.0); }, 49.5, 0, 50, 2980},
        // Arc mode uses the arc curves only while the tube turns.
        {"arc standing", [&] { receiver.SetArcMark(true); }, 50, 0.000005, 51, 3000},
        {"arc turning", [] {}, 50, 0.001, 7, 300},
        {"arc off", [&] { receiver.SetArcMark(false); }, 50, 0.001, 51, 3000},
        {"laser off", [&] { receiver.SetLaserOn(false); }, 50, 0, 0, 0},
        {"laser disabled", [&] { receiver.SetLaserOn(true); receiver.SetLaserEnable(false); }, 50, 0, 0, 0},
        // Curve values beyond the fields are held at their ends.
        {"over the field", [&] { receiver.SetLaserEnable(true); receiver.SetLaserRate(3.0, 20.0); }, 100, 0, 255, 65535},
    };
    double natura = 0.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        natura += 0.1;
        // Only the items are cleared; the positions pile up, so the count after the loop proves
        // one position per cycle.
        items.items.clear();
        p.EmitCycle(natura, c.speed, 0.0123, -0.0004, 0.0, c.dA);
        ASSERT_EQ(items.items.size(), 1u);
        EXPECT_EQ(items.items[0].duty, c.duty);
        EXPECT_EQ(items.items[0].frequency, c.frequency);
        EXPECT_EQ(items.naturas.back(), natura);
    }
    EXPECT_EQ(items.naturas.size(), cases.size());
}

TEST(InpterpDataReceiver, PulsesCarryAcrossCycles)
{
    RecordingReceiver items;
    CInpterpDataReceiver receiver(ReceiverAxes(), 255, &items, false);
    // 0.4 pulse of X and -0.4 pulse of A per cycle.
    for (int k = 1; k <= 5; ++k)
        receiver.PrivatePointer()->EmitCycle(k, 10, 0.0004, 0, 0, -0.00004);
    std::vector<int> x, a;
    for (const CInterpItem &item : items.items) {
        x.push_back(item.axis[0]);
        a.push_back(item.axis[3]);
    }
    // X sums to 0.4, 0.8, 1.2; the whole pulse goes out and 0.2 stays, then 0.6 and 1.0. Cutting
    // towards zero gives this pattern; rounding to nearest would send the first pulse one cycle
    // earlier.
    EXPECT_EQ(x, (std::vector<int>{0, 0, 1, 0, 1}));
    EXPECT_EQ(a, (std::vector<int>{0, 0, -1, 0, -1}));
}

TEST(InpterpDataReceiver, EventsAreEnteredExecutedAndLeftAsThePathPasses)
{
    struct Case
    {
        const char *name;
        double start, end;
        std::vector<double> cycles;
        std::vector<std::string> expected;
    };
    // Enter and leave come once each even when both ends lie between two cycles, as 1.2 and 1.4
    // between 1.0 and 2.0, and then execute is skipped. An event whose end is not reached gets no
    // leave, and one whose start is already behind the run gets no call at all, not even when its
    // end is passed at 6.0.
    const std::vector<Case> cases = {
        {"stretch", 1.0, 3.0, {0.5, 1.0, 2.0, 2.5, 3.0, 4.0}, {"enter", "execute", "execute", "leave"}},
        {"point", 2.2, 2.2, {1.0, 2.0, 3.0, 4.0}, {"enter", "leave"}},
        {"starts at the previous position", 2.0, 5.0, {1.0, 2.0, 3.0}, {"enter", "execute"}},
        {"crossed within one cycle", 1.2, 1.4, {1.0, 2.0}, {"enter", "leave"}},
        {"run starts inside it", 0.5, 5.0, {1.0, 2.0, 6.0}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReceiver items;
        CInpterpDataReceiver receiver(ReceiverAxes(), 255, &items, false);
        std::vector<std::string> log;
        receiver.AddCraftEvents({std::make_shared<ProbeEvent>(c.start, c.end, log)});
        CInpterpDataReceiverPrivate &p = *receiver.PrivatePointer();
        if (c.start < c.cycles.front())
            p.lastNatura = c.cycles.front(); // a run resumed past the event's start
        for (double x : c.cycles)
            p.EmitCycle(x, 10, 0, 0, 0, 0);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(InpterpDataReceiver, ArcRangesMarkTheirStretchAndCloseRunLeavesActiveEvents)
{
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        RecordingReceiver items;
        CInpterpDataReceiver receiver(ReceiverAxes(), 255, &items, enabled);
        receiver.SetFreqCurve(Line(0, 800, 100, 900));
        // The cycles stop at 4.0 inside the second range, so its end mark can come only from
        // CloseRun.
        receiver.SetArcRanges({{1.0, 2.0}, {3.0, 10.0}});
        CInpterpDataReceiverPrivate &p = *receiver.PrivatePointer();
        for (double x = 0.5; x <= 4.0; x += 0.5)
            p.EmitCycle(x, 10, 0, 0, 0, 0);
        p.CloseRun();
        std::vector<int> marks;
        for (const CInterpItem &item : items.items)
            if (item.type == CInterpItem::ArcMarking)
                marks.push_back(item.value);
        const std::vector<int> expected = enabled ? std::vector<int>{1, 2, 1, 2} : std::vector<int>{};
        EXPECT_EQ(marks, expected);
        EXPECT_FALSE(p.arcMode);
        // The closing cycle stands still and dark with the frequency at rest.
        const CInterpItem &last = enabled ? items.items[items.items.size() - 2] : items.items.back();
        // With arc marking on, the end mark follows the closing cycle, which is then the last item
        // but one.
        EXPECT_EQ(last.type, CInterpItem::Motion);
        EXPECT_EQ(last.duty, 0);
        EXPECT_EQ(last.frequency, 800);
        // The closing cycle reports no position, so the count stays at the eight cycles of the
        // loop.
        EXPECT_EQ(items.naturas.size(), 8u);
    }
}

TEST(InpterpDataReceiver, PulseLimitThrowsAfterTheCycleEventsRan)
{
    RecordingReceiver items;
    CInpterpDataReceiver receiver(ReceiverAxes(), 255, &items, false);
    std::vector<std::string> log;
    receiver.AddCraftEvents({std::make_shared<ProbeEvent>(0.5, 0.5, log)});
    // 0.3 of X is 300 pulses, over the limit of 255; the event at 0.5 has been entered and left by
    // then, but no item has gone out.
    EXPECT_THROW(receiver.PrivatePointer()->EmitCycle(1.0, 10, 0.3, 0, 0, 0), std::exception);
    EXPECT_TRUE(items.items.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "leave"}));
}

TEST(CombineVelBounds, EventLimitsSplitThePathBounds)
{
    const std::vector<VelocityBound> path = {Bound(0, 100, 200, 1000, 1e5)};
    std::vector<VelocityBound> result;
    CombineVelBounds(result, path, {});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].end, 100);

    // The result still holds the piece of the first call; three pieces rather than four show that
    // it is replaced, not added to.
    CombineVelBounds(result, path, {Bound(10, 20, 50, 1000, 1e5, 0, 0)});
    ASSERT_EQ(result.size(), 3u);
    const double ends[] = {10, 20, 100};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(result[i].end, ends[i]);
        if (i > 0) {
            EXPECT_EQ(result[i].start, result[i - 1].end);
            EXPECT_EQ(result[i].startVelocity, result[i - 1].endVelocity);
        }
    }
    EXPECT_EQ(result[1].maxVelocity, 50);
    EXPECT_EQ(result[0].endVelocity, 0); // the event's stop reaches the piece before it
    EXPECT_EQ(result[2].startVelocity, 0);
}

TEST(CombineVelBounds, GeneratedMergesCoverThePathUnderBothLimits)
{
    std::mt19937 random(7105);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int c = 0; c < 50; ++c) {
        SCOPED_TRACE(c);
        std::vector<VelocityBound> path;
        double s = 0;
        for (int i = 0, n = 1 + int(unit(random) * 8); i < n; ++i) {
            const double length = 1 + unit(random) * 30;
            path.push_back(Bound(s, s + length, 50 + unit(random) * 500, 1000, 1e5));
            s += length;
        }
        const double total = s;
        std::vector<VelocityBound> extra;
        double e = unit(random) * 10;
        while (e < total) {
            // The last limit is cut at the end of the path, and the gap added below keeps the
            // limits in order and free of overlap.
            const double length = std::min(unit(random) * 20, total - e);
            extra.push_back(Bound(e, e + length, 10 + unit(random) * 100, 1000, 1e5, 0, 0));
            e += length + unit(random) * 15;
        }
        std::vector<VelocityBound> result;
        CombineVelBounds(result, path, extra);
        // The planner accepts the result: it starts at 0 and has no gaps.
        EXPECT_NO_THROW(VelocityPlanner(result, 0.001, nullptr));
        ASSERT_FALSE(result.empty());
        EXPECT_EQ(result.back().end, total);
        for (const VelocityBound &piece : result) {
            // Neighbouring pieces share their end points, where two limits meet, so the middle is
            // tested instead. Ranges are half open, so a middle matches one path piece only.
            const double middle = (piece.start + piece.end) / 2;
            for (const VelocityBound &a : path) {
                if (a.start <= middle && middle < a.end) {
                    EXPECT_LE(piece.maxVelocity, a.maxVelocity);
                }
            }
            for (const VelocityBound &b : extra) {
                if (b.start <= middle && middle < b.end) {
                    EXPECT_LE(piece.maxVelocity, b.maxVelocity);
                }
            }
        }
    }
}
