#include "nc/DirectInterpolater.h"

#include "PathDistance.h"
#include "RecordingReceiver.h"
#include "geometry/PathSegment.h"
#include "geometry/TubeCoordFunction.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"
#include "import/TubeBuilder.h"
#include "nc/InpterpDataReceiver.h"
#include "nc/PathSmoothEngine.h"
#include "nc/SplitSegmentsByNormal.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GC_MakeCircle.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <GeomAPI.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace NCAlgorithm;

namespace {

constexpr double CycleTime = 0.00025;
constexpr double Feed = 150;
constexpr double PathAcceleration = 3000;
constexpr double PathJerk = 300000;
constexpr int MaxPulsePerCycle = 30000;
constexpr double PulsesPerMm = 1000;
constexpr double PulsesPerRadian = 1000 * 180 / M_PI;
constexpr double ChordTolerance = 0.005;

AxisConfigs Axes()
{
    AxisConfigs axes;
    for (int i = 0; i < 3; ++i)
        axes[size_t(i)] = {1000, 10000, 1e6, PulsesPerMm};
    axes[3] = {20, 200, 20000, PulsesPerRadian};
    return axes;
}

// A cut prepared the way the dispatcher prepares it: on the outer profile,
// smoothed and split where the normal rule changes.
struct Cut
{
    CTubeCore tube;
    CTubeEdgeList path;
};

CTubeEdgeList Prepare(const CTubeEdgeList &p_raw, CTubeCore &p_tube)
{
    const CTubeEdgeList onProfile = WithSectionProfile(p_raw, &p_tube.OuterProfile());
    PathSmoothEngine smoother(onProfile, p_tube, false);
    smoother.Perform(0.01);
    return splitSegmentsByNormal(smoother.SmoothPath());
}

// A round hole of radius 8 in the top face of a 40 x 30 tube.
Cut RectangleTubeHole()
{
    Cut cut;
    TubeBuilder builder;
    EXPECT_TRUE(builder.BuildRectTube(40, 30, 3, 2));
    cut.tube = builder.m_tubeCore;
    CTubeEdgeList raw;
    const gp_Circ circle(gp_Ax2(gp_Pnt(0, 60, 15), gp_Dir(0, 0, 1)), 8);
    raw.Append(PathSegment(BRepBuilderAPI_MakeEdge(circle).Edge(), TopoDS_Face(), nullptr));
    raw.UpdateLengths();
    cut.path = Prepare(raw, cut.tube);
    return cut;
}

// A ring cut once round a 40 x 30 tube: straight faces and corner arcs, the
// head turning with the tube across every corner.
Cut RectangleTubeRing()
{
    Cut cut;
    TubeBuilder builder;
    EXPECT_TRUE(builder.BuildRectTube(40, 30, 3, 2));
    cut.tube = builder.m_tubeCore;
    CTubeEdgeList raw;
    const CWire2d &section = cut.tube.Wire2d();
    // 2-D x = X and 2-D y = Z on the section plane at Y = 80.
    const gp_Pln plane(gp_Ax3(gp_Pnt(0, 80, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)));
    for (const Handle(Geom2d_Curve) & curve : section.curves)
        raw.Append(PathSegment(GeomAPI::To3d(curve, plane)));
    raw.UpdateLengths();
    cut.path = Prepare(raw, cut.tube);
    return cut;
}

// A round hole of radius 10 seen from above through the top of a 60 mm round
// tube: a saddle curve on the cylinder, as one periodic B-spline.
Cut RoundTubeSaddle()
{
    Cut cut;
    TubeBuilder builder;
    EXPECT_TRUE(builder.BuildRoundTube(30, 2));
    cut.tube = builder.m_tubeCore;
    const int count = 360;
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, count);
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * i / count;
        const double x = 10 * std::cos(angle);
        points->SetValue(i + 1, gp_Pnt(x, 50 + 10 * std::sin(angle), std::sqrt(900 - x * x)));
    }
    GeomAPI_Interpolate interpolate(points, true, 1e-9);
    interpolate.Perform();
    CTubeEdgeList raw;
    raw.Append(PathSegment(interpolate.Curve()));
    raw.UpdateLengths();
    cut.path = Prepare(raw, cut.tube);
    return cut;
}

struct Run
{
    std::vector<CInterpItem> items;
    std::vector<double> naturas;
    CAxisCoord start;
    TubeCoord end;
};

Run Interpolate(const Cut &p_cut)
{
    TubeCoordFunction coord;
    coord.Init(CAxisCoord(), p_cut.tube.Axis(), &p_cut.tube);
    RecordingReceiver recorder;
    CInpterpDataReceiver receiver(Axes(), MaxPulsePerCycle, &recorder, false);
    DirectInterpolater interpolater(Axes(), Feed, PathAcceleration, PathJerk, CycleTime, 1.0);
    interpolater.Execute(p_cut.path, {}, &coord, &receiver);
    const PathSegment &first = p_cut.path.Segment(0);
    Run run{recorder.items, recorder.naturas,
            coord.TubeCoord2AxisCoord(
                {first.PointAt(first.FirstParameter()), first.NormalAt(first.FirstParameter())}),
            interpolater.GetInterpEndPos()};
    return run;
}

// The tube point under the head of a machine position, written out here: undo
// the turn of the tube about its axis (Y through the axis location).
gp_Pnt TubePointUnderHead(const std::array<double, 4> &p_axes, const gp_Ax1 &p_axis)
{
    const gp_Pnt machine(p_axes[0], p_axes[1], p_axes[2]);
    const double c = std::cos(-p_axes[3]);
    const double s = std::sin(-p_axes[3]);
    const gp_Pnt &o = p_axis.Location();
    const double x = machine.X() - o.X();
    const double z = machine.Z() - o.Z();
    // Rotation about +Y by angle a: x' = x cos a + z sin a, z' = -x sin a + z cos a.
    const double sign = p_axis.Direction().Y() >= 0 ? 1.0 : -1.0;
    return gp_Pnt(o.X() + x * c + sign * z * s, machine.Y(), o.Z() - sign * x * s + z * c);
}

void ExpectFaithfulRun(const Cut &p_cut)
{
    const Run run = Interpolate(p_cut);
    ASSERT_GT(run.items.size(), 100u);
    ASSERT_EQ(run.naturas.size() + 1, run.items.size()); // the closing item has no position

    // Pulses summed from the start position, turned back onto the tube.
    const std::vector<gp_Pnt> dense = DensePoints(p_cut.path);
    std::array<long long, 4> sum{};
    size_t hint = 1;
    double worst = 0;
    for (const CInterpItem &item : run.items) {
        ASSERT_EQ(item.type, CInterpItem::Motion);
        for (size_t i = 0; i < 4; ++i)
            sum[i] += item.axis[i];
        const std::array<double, 4> axes{run.start[0] + sum[0] / PulsesPerMm,
                                         run.start[1] + sum[1] / PulsesPerMm,
                                         run.start[2] + sum[2] / PulsesPerMm,
                                         run.start[4] + sum[3] / PulsesPerRadian};
        // The head moves forward along the path: search a window round the last hit.
        const size_t from = hint > 2000 ? hint - 2000 : 1;
        worst = std::max(worst, DistanceToPolyline(TubePointUnderHead(axes, p_cut.tube.Axis()),
                                                   dense, from, hint + 20000, &hint));
    }
    EXPECT_LE(worst, ChordTolerance);
    // The whole path was run and the head ends where it started (closed cuts).
    EXPECT_NEAR(run.naturas.back(), p_cut.path.Length(), 1e-6);
    EXPECT_TRUE(run.end.point.IsEqual(dense.back(), 1e-6));

    // Path speed, acceleration and jerk from the reported positions.
    const double slack = 1e-6;
    double previousSpeed = 0;
    double previousAcceleration = 0;
    double previousNatura = 0;
    for (size_t k = 0; k < run.naturas.size(); ++k) {
        const double speed = (run.naturas[k] - previousNatura) / CycleTime;
        const double acceleration = (speed - previousSpeed) / CycleTime;
        const double jerk = (acceleration - previousAcceleration) / CycleTime;
        ASSERT_GE(speed, -slack) << k;
        ASSERT_LE(speed, Feed * (1 + slack)) << k;
        ASSERT_LE(std::abs(acceleration), PathAcceleration * (1 + 1e-3)) << k;
        // Coming to rest (at the end or at a point of forced low speed) the
        // planner may close the last gap within a few cycles of harder jerk.
        const double restSpeed = 100 * PathJerk * CycleTime * CycleTime;
        if (std::min(speed, previousSpeed) > restSpeed) {
            ASSERT_LE(std::abs(jerk), PathJerk * (1 + 1e-3)) << k;
        }
        previousNatura = run.naturas[k];
        previousSpeed = speed;
        previousAcceleration = acceleration;
    }
    // Every axis within its own speed, up to one pulse of rounding per cycle.
    const AxisConfigs axes = Axes();
    for (const CInterpItem &item : run.items) {
        for (size_t i = 0; i < 4; ++i) {
            const double perCycle = std::abs(item.axis[i]) / axes[i].pulsesPerUnit;
            ASSERT_LE(perCycle, axes[i].maxVelocity * CycleTime + 1.0 / axes[i].pulsesPerUnit);
        }
    }
    // The closing item is at rest.
    const CInterpItem &last = run.items.back();
    EXPECT_EQ(last.axis[0] | last.axis[1] | last.axis[2] | last.axis[3], 0);

    // The same input gives the same bytes.
    const Run again = Interpolate(p_cut);
    ASSERT_EQ(again.items.size(), run.items.size());
    EXPECT_EQ(std::memcmp(again.items.data(), run.items.data(),
                          run.items.size() * sizeof(CInterpItem)),
              0);
}

} // namespace

TEST(DirectInterpolater, HoleInARectangleTubeFollowsThePath)
{
    ExpectFaithfulRun(RectangleTubeHole());
}

TEST(DirectInterpolater, RingRoundARectangleTubeTurnsTheTube)
{
    const Cut ring = RectangleTubeRing();
    ExpectFaithfulRun(ring);
}

TEST(DirectInterpolater, SaddleHoleOnARoundTubeFollowsThePath)
{
    ExpectFaithfulRun(RoundTubeSaddle());
}

namespace {

// Stops the run from inside, like an operator's stop, after a number of items.
class StoppingReceiver : public RecordingReceiver
{
public:
    explicit StoppingReceiver(size_t p_after)
        : m_after(p_after)
    {
    }
    void AddItem(const CInterpItem &p_item) override
    {
        RecordingReceiver::AddItem(p_item);
        if (items.size() == m_after)
            Stop();
    }

private:
    size_t m_after;
};

// A circle of radius p_radius on a plate (no section: the normal is fixed up).
Cut PlateCircle(double p_radius)
{
    Cut cut;
    cut.tube.SetType(PlaneTube);
    const gp_Circ circle(gp_Ax2(gp_Pnt(0, 20, 0), gp_Dir(0, 0, 1)), p_radius);
    cut.path.Append(PathSegment(BRepBuilderAPI_MakeEdge(circle).Edge(), TopoDS_Face(), nullptr));
    cut.path.UpdateLengths();
    return cut;
}

double PeakSpeed(const std::vector<double> &p_naturas)
{
    double peak = 0;
    for (size_t k = 1; k < p_naturas.size(); ++k)
        peak = std::max(peak, (p_naturas[k] - p_naturas[k - 1]) / CycleTime);
    return peak;
}

} // namespace

TEST(DirectInterpolater, StopEndsTheRunWithTheClosingItem)
{
    const Cut cut = RectangleTubeHole();
    TubeCoordFunction coord;
    coord.Init(CAxisCoord(), cut.tube.Axis(), &cut.tube);
    StoppingReceiver stopping(50);
    CInpterpDataReceiver receiver(Axes(), MaxPulsePerCycle, &stopping, false);
    DirectInterpolater interpolater(Axes(), Feed, PathAcceleration, PathJerk, CycleTime, 1.0);
    interpolater.Execute(cut.path, {}, &coord, &receiver);
    ASSERT_EQ(stopping.items.size(), 51u);
    const CInterpItem &last = stopping.items.back();
    EXPECT_EQ(last.axis[0] | last.axis[1] | last.axis[2] | last.axis[3], 0);
    EXPECT_EQ(last.duty, 0);
}

TEST(DirectInterpolater, TightCircleIsSlowedByTheCentripetalLimit)
{
    // Radius 1: the centripetal term sqrt(1500 * 1) = 38.73 mm/s is below the
    // chord term sqrt(8 * 0.005 * 1) / 0.00025 = 800 mm/s, and the speed
    // table (scaled by 10) does not bind.
    const Cut cut = PlateCircle(1.0);
    TubeCoordFunction coord;
    coord.Init(CAxisCoord(), cut.tube.Axis(), &cut.tube);
    RecordingReceiver recorder;
    CInpterpDataReceiver receiver(Axes(), MaxPulsePerCycle, &recorder, false);
    DirectInterpolater interpolater(Axes(), Feed, PathAcceleration, PathJerk, CycleTime, 10.0);
    interpolater.Execute(cut.path, {}, &coord, &receiver);
    const double peak = PeakSpeed(recorder.naturas);
    EXPECT_LE(peak, std::sqrt(1500.0) * (1 + 1e-6));
    EXPECT_GT(peak, 0.9 * std::sqrt(1500.0));

    // A wide circle is held by the feed only.
    const Cut wide = PlateCircle(100.0);
    RecordingReceiver wideRecorder;
    CInpterpDataReceiver wideReceiver(Axes(), MaxPulsePerCycle, &wideRecorder, false);
    interpolater.Execute(wide.path, {}, &coord, &wideReceiver);
    EXPECT_NEAR(PeakSpeed(wideRecorder.naturas), Feed, Feed * 1e-3);
}
