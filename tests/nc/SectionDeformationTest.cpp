#include "RecordingReceiver.h"
#include "ScopedLiveParameters.h"
#include "TubeCoreFixture.h"
#include "WaitFor.h"

#include "geometry/DeformProbePlan.h"
#include "nc/DeformProbeWait.h"
#include "nc/SectionDeformation.h"
#include "params/DeformProbeHeights.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace NCAlgorithm;

namespace {

// A contour box that spans Y from p_lo to p_hi over a narrow band of X and Z
// away from the probe points.
Bnd_Box YBox(double p_lo, double p_hi)
{
    Bnd_Box box;
    box.Update(100.0, p_lo, 100.0, 101.0, p_hi, 101.0);
    return box;
}

DeformProbeRecord Record(double p_lo, double p_hi)
{
    return {YBox(p_lo, p_hi), (p_lo + p_hi) / 2.0};
}

CAxisCoord Origin()
{
    CAxisCoord origin;
    origin.values = {400, 1000, -50, 3, 0.4, 5};
    return origin;
}

// Far beyond the planner's way to its probe on a loaded machine.
constexpr int ProbePatienceMs = 600000;

// Plays the machine on its own thread: waits until the planner has armed a
// probe, then delivers the heights it measured.
std::thread MachineDelivering(QList<double> p_heights)
{
    return std::thread([p_heights] {
        if (PollFor([] { return g_deformProbeWaiting.load(); }, ProbePatienceMs))
            DeliverDeformProbeHeights(p_heights);
    });
}

} // namespace

TEST(SectionDeformation, ProbesWhereContoursMoveBySpacingAndNearEachStation)
{
    const std::vector<gp_Pnt> probePoints = {gp_Pnt(0, 0, 20), gp_Pnt(20, 0, 0)};
    const std::vector<DeformProbeRecord> records = {Record(5, 15), Record(55, 65), Record(60, 70),
                                                    Record(125, 135)};
    // First pass: 10 -> 60 and 65 -> 130 move by the spacing of 50.  Second
    // pass: round(130 / 50) = 3 stations 50, 100, 150, nearest 60, 130, 130.
    std::map<size_t, double> expected = {{1, 60.0}, {3, 130.0}};
    EXPECT_EQ(SectionDeformation::PlanProbes(probePoints, records, 50.0, false), expected);
    expected[0] = 10.0;
    EXPECT_EQ(SectionDeformation::PlanProbes(probePoints, records, 50.0, true), expected);

    // A probe point that would land on an earlier contour is not probed: the
    // second contour (y 85) lies inside the first; the station at 20 still
    // probes the first, which has nothing before it.
    const std::vector<gp_Pnt> onFirstContour = {gp_Pnt(100.5, 0, 100.5)};
    const std::vector<DeformProbeRecord> overlapping = {Record(0, 100), Record(80, 90)};
    EXPECT_EQ(SectionDeformation::PlanProbes(onFirstContour, overlapping, 20.0, false),
              (std::map<size_t, double>{{0, 50.0}}));
    EXPECT_TRUE(SectionDeformation::PlanProbes(probePoints, {}, 50.0, true).empty());
}

TEST(SectionDeformation, RoundTubeDeformationFromFourHeights)
{
    const CTubeCore core = MakeRoundTubeCore(20);
    CDeformProbePlan plan(&core, Origin(), gp_XY(0, 0));
    ASSERT_EQ(plan.Probes().size(), 4u);

    gp_XY deform(7, 7);
    EXPECT_FALSE(SectionDeformation::DeformationFromHeights(plan, {1.0, 2.0}, true, deform));
    EXPECT_TRUE(deform.IsEqual(gp_XY(7, 7), 0.0)) << "a short count keeps the deformation";

    // ((h1 - h3) / 2, (h2 - h0) / 2) with h = 1, 2, 3, 0.
    ASSERT_TRUE(SectionDeformation::DeformationFromHeights(plan, {1.0, 2.0, 3.0, 0.0}, true, deform));
    EXPECT_TRUE(deform.IsEqual(gp_XY(1.0, 1.0), 1e-12));
}

TEST(SectionDeformation, PlannerWaitsForTheMachineThreadsHeights)
{
    TakeDeformProbeHeights();
    const CTubeCore core = MakeRoundTubeCore(20);
    RecordingReceiver receiver;
    // Several probes in a row: each wait gets exactly the heights of its own
    // probe, delivered by another thread, negated and in order.
    for (int round = 0; round < 20; ++round) {
        const double base = round;
        CDeformProbeWait::Arm();
        std::thread machine = MachineDelivering({-(base + 1), -(base + 2), -(base + 3), -base});
        QList<double> heights;
        const bool measured = CDeformProbeWait::WaitForHeights(receiver, heights);
        machine.join();
        ASSERT_TRUE(measured);
        ASSERT_EQ(heights, (QList<double>{base + 1, base + 2, base + 3, base})) << round;

        CDeformProbePlan plan(&core, Origin(), gp_XY(0, 0));
        gp_XY deform;
        ASSERT_TRUE(SectionDeformation::DeformationFromHeights(plan, heights, true, deform));
        EXPECT_TRUE(deform.IsEqual(gp_XY(1.0, 1.0), 1e-12));
    }
    EXPECT_FALSE(g_deformProbeWaiting.load());
    EXPECT_TRUE(TakeDeformProbeHeights().isEmpty());
}

TEST(SectionDeformation, AStoppedRunLeavesTheWaitAtOnce)
{
    RecordingReceiver receiver;
    receiver.Stop();
    CDeformProbeWait::Arm();
    QList<double> heights{5.0};
    EXPECT_FALSE(CDeformProbeWait::WaitForHeights(receiver, heights));
    // The machine may still answer the probe later; the heights are kept
    // for whoever takes them, the flag clears.
    DeliverDeformProbeHeights({1.0});
    EXPECT_FALSE(g_deformProbeWaiting.load());
    EXPECT_EQ(TakeDeformProbeHeights(), QList<double>{1.0});
}

TEST(SectionDeformation, SingleSidedCentreDeviationPerFace)
{
    ScopedLiveParameters saved;
    CSysPara *para = GetSysPara();
    para->m_singleSidedCenterDeviationA = 1.5;
    para->m_singleSidedCenterDeviationB = 2.5;
    para->m_singleSidedCenterDeviationC = 3.5;
    para->m_singleSidedCenterDeviationD = 4.5;
    const struct
    {
        int face;
        gp_XY expected;
    } cases[] = {{2, gp_XY(0, -2.5)}, {4, gp_XY(-3.5, 0)}, {6, gp_XY(0, 4.5)},
                 {3, gp_XY(1.5, 0)},  {0, gp_XY(1.5, 0)},  {-1, gp_XY(1.5, 0)}};
    for (const auto &c : cases)
        EXPECT_TRUE(SectionDeformation::SingleSidedCentreDeformation(c.face).IsEqual(c.expected, 0.0))
            << c.face;
}

TEST(SectionDeformation, ZeroTailWindowFromTheMachineTable)
{
    ScopedLiveParameters saved;
    CHardPara &hard = GetSysPara()->m_hard;
    hard.m_axes[AxisSlotY1].maxLength = 3000.0;
    hard.m_shortTailTriggerYPosition = 2500.0;
    const ZeroTailWindow window = SectionDeformation::ZeroTailWindowFor(1600.0);
    EXPECT_DOUBLE_EQ(window.lo, 900.0);
    EXPECT_DOUBLE_EQ(window.hi, 1400.0);
    hard.m_shortTailTriggerYPosition = 3600.0;
    EXPECT_DOUBLE_EQ(SectionDeformation::ZeroTailWindowFor(1600.0).lo, 1400.0);
    EXPECT_DOUBLE_EQ(SectionDeformation::ZeroTailWindowFor(1600.0).hi, 2000.0);
}

TEST(SectionDeformation, ZeroTailStartsAtTheFirstContourReachingTheWindow)
{
    const ZeroTailWindow window{900.0, 1400.0};
    const struct
    {
        const char *name;
        std::vector<Bnd_Box> boxes;
        ZeroTailStart::Kind kind;
        size_t contour;
        double windowY;
    } cases[] = {
        {"part spans the window", {YBox(1500, 1600), YBox(1000, 1200), YBox(1100, 1300)},
         ZeroTailStart::AtContour, 1, 0.0},
        {"part beyond the window", {YBox(1500, 1600), YBox(1550, 1700)}, ZeroTailStart::AtContour, 0,
         0.0},
        {"part below the window", {YBox(200, 1300), YBox(500, 1390)}, ZeroTailStart::None, 0, 0.0},
        {"jump into the window", {YBox(300, 800), YBox(1450, 1500), YBox(1600, 1700)},
         ZeroTailStart::AtJumpBefore, 1, 1150.0},
        {"no contours", {}, ZeroTailStart::None, 0, 0.0},
    };
    for (const auto &c : cases) {
        const ZeroTailStart start = SectionDeformation::FindZeroTailStart(c.boxes, window);
        EXPECT_EQ(start.kind, c.kind) << c.name;
        EXPECT_EQ(start.contour, c.contour) << c.name;
        EXPECT_DOUBLE_EQ(start.windowY, c.windowY) << c.name;
    }
}

TEST(SectionDeformation, AContourAcrossTheWholeWindowIsRefused)
{
    try {
        SectionDeformation::FindZeroTailStart({YBox(800, 1500), YBox(1000, 1600)}, {900.0, 1400.0});
        FAIL() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Contour is not in zero tail mode range, can not process");
    }
}
