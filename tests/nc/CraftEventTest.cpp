/*
 * Drives a CInpterpDataReceiver cycle by cycle and checks what craft events (micro joints, cooling
 * points, laser rate stretches) do to the items it emits. LitReceiver joins the receiver to a
 * recorder and gives it flat laser curves, so a change in duty or frequency comes from an event.
 * Each test adds its events before the first cycle, then feeds rising path positions and compares
 * the recorded items with the positions recorded beside them. The cooling test takes its steps
 * from a real VelocityPlanner, because there the stop itself matters; the others use fixed steps.
 */
#include "BoundFixtures.h"
#include "RecordingReceiver.h"

#include "nc/ColdPointEvent.h"
#include "nc/CombineVelBounds.h"
#include "nc/FollowCurve.h"
#include "nc/InpterpDataReceiver.h"
#include "nc/InpterpDataReceiverPrivate.h"
#include "nc/LaserRateEvent.h"
#include "nc/MicroLinkEvent.h"
#include "nc/VelocityPlanner.h"

#include <gtest/gtest.h>

#include <random>

using namespace NCAlgorithm;

namespace {

constexpr double Cycle = 0.00025;

AxisConfigs Axes()
{
    return {CAxisConfig{1000, 10000, 1e6, 1000}, CAxisConfig{1000, 10000, 1e6, 1000},
            CAxisConfig{1000, 10000, 1e6, 1000}, CAxisConfig{10, 100, 1e4, 10000}};
}

// Two equal points make the curve flat from 0 to 1000; Compute runs once both are in.
FollowCurve Constant(double p_value)
{
    FollowCurve curve;
    curve.Append(0, p_value);
    curve.Append(1000, p_value);
    curve.Compute();
    return curve;
}

// A receiver that lights the laser with duty 200 and frequency 5000.
struct LitReceiver
{
    RecordingReceiver items;
    // Declared after items, whose address it keeps, so the recorder is built first and destroyed
    // last.
    CInpterpDataReceiver receiver{Axes(), 255, &items, false};

    LitReceiver()
    {
        receiver.SetPWMCurve(Constant(200));
        receiver.SetFreqCurve(Constant(5000));
    }

    // One cycle of the path moving along X.
    void Cycle(double p_natura, double p_dx)
    {
        // Inside this struct plain Cycle names the method, so the cycle time needs the leading ::.
        // A step of 0.05 gives a speed of 0.05 / 0.00025 = 200.
        receiver.PrivatePointer()->EmitCycle(p_natura, p_dx / ::Cycle, p_dx, 0, 0, 0);
    }
};

} // namespace

TEST(CraftEvents, GeneratedMicroJointsAreDarkOverTheirRange)
{
    std::mt19937 random(7111);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int c = 0; c < 40; ++c) {
        const double start = 1 + unit(random) * 20;
        // Every fifth range is empty (start == end), and then no item may be dark.
        const double end = start + (c % 5 == 0 ? 0.0 : unit(random) * 3);
        const double step = 0.005 + unit(random) * 0.3;
        SCOPED_TRACE(testing::Message() << "[" << start << ", " << end << "] by " << step);
        LitReceiver lit;
        lit.receiver.AddCraftEvents({std::make_shared<CMicroLinkEvent>(start, end)});
        // The steps pass no axis movement: the position alone must switch the laser. Running 2
        // past the end also checks that it lights again.
        for (double x = step; x < end + 2; x += step)
            lit.Cycle(x, 0.0);
        ASSERT_EQ(lit.items.items.size(), lit.items.naturas.size());
        for (size_t k = 0; k < lit.items.items.size(); ++k) {
            const double x = lit.items.naturas[k];
            // The range is half open: a cycle ending exactly on start is dark, one ending on end
            // is lit. A joint shorter than the step may fall between two cycles and darken none.
            const bool dark = start <= x && x < end;
            EXPECT_EQ(lit.items.items[k].duty, dark ? 0 : 200) << "at " << x;
            EXPECT_EQ(lit.items.items[k].frequency, dark ? 0 : 5000) << "at " << x;
        }
    }
}

TEST(CraftEvents, MicroJointFromTenToTwelve)
{
    LitReceiver lit;
    lit.receiver.AddCraftEvents({std::make_shared<CMicroLinkEvent>(10, 12)});
    for (int k = 1; k <= 14; ++k)
        lit.Cycle(k, 0.0);
    std::vector<int> duties;
    for (const CInterpItem &item : lit.items.items)
        duties.push_back(item.duty);
    // Positions 10 and 11 are dark; 12, the end, is lit again.
    EXPECT_EQ(duties, (std::vector<int>{200, 200, 200, 200, 200, 200, 200, 200, 200, 0, 0, 200,
                                        200, 200}));
}

TEST(CraftEvents, GeneratedCoolingPointsStopAndDwell)
{
    std::mt19937 random(95);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int c = 0; c < 12; ++c) {
        const double length = 20 + unit(random) * 80;
        // Keeps the point between 20% and 80% of the path, so there is motion on both sides of it.
        const double position = length * (0.2 + 0.6 * unit(random));
        // The first case is fixed at 2.9, which tells truncation (2) from rounding (3).
        const double dwell = c == 0 ? 2.9 : unit(random) * 2000;
        SCOPED_TRACE(testing::Message() << "point " << position << " of " << length << ", dwell "
                                        << dwell);
        auto cooling = std::make_shared<CColdPointEvent>(position, dwell);

        // The point's bound forces a stop there.
        std::vector<VelocityBound> bounds;
        CombineVelBounds(bounds, {Bound(0, length, 200, 2000, 2e5)}, {*cooling->Bound()});
        VelocityPlanner planner(bounds, Cycle, nullptr);

        LitReceiver lit;
        lit.receiver.AddCraftEvents({cooling});
        double x = 0;
        // Stays negative if no cycle reaches the point, which fails the check after the loop.
        double speedReaching = -1;
        while (!planner.IsFinished()) {
            const double ds = planner.NextStep();
            // Strict on one side only, so a point lying exactly on a cycle's end is counted once.
            if (x < position && x + ds >= position)
                speedReaching = ds / Cycle;
            x += ds;
            lit.Cycle(x, ds);
        }
        EXPECT_GE(speedReaching, 0.0);
        EXPECT_LT(speedReaching, 1.0) << "the cooling point is not reached at rest";

        // Right before the motion item of the cycle that reaches the point:
        // an all-zero item and the dwell, truncated to whole milliseconds.
        const auto &items = lit.items.items;
        // The size stands for "not found" and fails the assertion below.
        size_t dwellAt = items.size();
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k].type == CInterpItem::Command)
                dwellAt = k;
        ASSERT_LT(dwellAt, items.size());
        ASSERT_GE(dwellAt, 1u);
        EXPECT_EQ(items[dwellAt - 1].ToBytes(), CInterpItem().ToBytes());
        EXPECT_EQ(items[dwellAt].code(), CInterpItem::Dwell);
        EXPECT_EQ(items[dwellAt].value, int(dwell));
        if (c == 0) {
            EXPECT_EQ(items[dwellAt].value, 2);
        }
        // Exactly one dwell, and the laser stays lit around it.
        EXPECT_EQ(std::count_if(items.begin(), items.end(),
                                [](const CInterpItem &i) { return i.type == CInterpItem::Command; }),
                  1);
        ASSERT_LT(dwellAt + 1, items.size());
        EXPECT_EQ(items[dwellAt + 1].duty, 200);
        EXPECT_EQ(items[dwellAt - 2].duty, 200);
    }
}

TEST(CraftEvents, StartPowerStretchHalvesTheDuty)
{
    LitReceiver lit;
    // Replaces the duty of 200 set by the constructor.
    lit.receiver.SetPWMCurve(Constant(201)); // 100.5 truncates to 100
    lit.receiver.AddCraftEvents({std::make_shared<CLaserRateEvent>(0, 3, 0.5, 1.0)});
    // Steps of 0.5 are exact in binary, so one cycle ends exactly at 3 and shows that the end is
    // excluded: 2.5 gives 100, 3 gives 201.
    for (double x = 0.5; x <= 5; x += 0.5)
        lit.Cycle(x, 0.0);
    for (size_t k = 0; k < lit.items.items.size(); ++k) {
        const double x = lit.items.naturas[k];
        EXPECT_EQ(lit.items.items[k].duty, x < 3 ? 100 : 201) << "at " << x;
        EXPECT_EQ(lit.items.items[k].frequency, 5000) << "at " << x;
    }
}
