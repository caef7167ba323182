#include "nc/DirectInterpolater.h"

#include "PathDistance.h"
#include "RecordingReceiver.h"
#include "geometry/PathSegment.h"
#include "geometry/TubeCoordFunction.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"
#include "import/TubeBuilder.h"
#include "PolylineFixture.h"
#include "geometry/SectionProfile.h"
#include "geometry/ContourOffset.h"
#include "nc/InpterpDataReceiver.h"
#include "nc/PathSmoothEngine.h"
#include "nc/SplitSegmentsByNormal.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom_TrimmedCurve.hxx>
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
#include <memory>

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

AxisConfigs InterpolaterAxes()
{
    AxisConfigs axes;
    for (int i = 0; i < 3; ++i)
        axes[size_t(i)] = {1000, 10000, 1e6, PulsesPerMm};
    axes[3] = {20, 200, 20000, PulsesPerRadian};
    return axes;
}

constexpr double Kerf = 0.1;
constexpr double SmoothTolerance = 0.01;

// A cut prepared the way the dispatcher prepares it: offset by the kerf,
// smoothed, tied to the cut profile and split where the normal rule changes.
// The path points into the tube's profiles, so the tube stays where it is.
struct Cut
{
    std::unique_ptr<CTubeCore> tube;
    CTubeEdgeList offset;
    CTubeEdgeList path;
    double feed = Feed;
};

Cut Prepare(const CTubeCore &p_tube, const CTubeEdgeList &p_raw)
{
    Cut cut{std::make_unique<CTubeCore>(p_tube), {}, {}};
    OffsetAlg(p_raw, cut.tube.get(), Kerf, true).Offset(cut.offset);
    EXPECT_FALSE(cut.offset.IsEmpty());
    PathSmoothEngine smoother(cut.offset, *cut.tube, false);
    smoother.Perform(SmoothTolerance);
    cut.path = splitSegmentsByNormal(WithSectionProfile(smoother.SmoothPath(), &cut.tube->CutProfile()));
    return cut;
}

// A 40 x 30 tube with corner radius 3 whose head tilts over the corners: a
// square chamfer of 5 gives normal ranges that begin 5 before each corner.
CTubeCore ChamferedRectangleTube()
{
    TubeBuilder builder;
    EXPECT_TRUE(builder.BuildRectTube(40, 30, 3, 2));
    builder.m_tubeCore.SetSquareChamfer(5);
    EXPECT_TRUE(builder.m_tubeCore.HasSquareChamfer());
    return builder.m_tubeCore;
}

// A 60 mm round tube whose cut profile is its outer one: the head is normal
// to the section circle, found by projecting onto it.
CTubeCore PlainRoundTube()
{
    TubeBuilder builder;
    EXPECT_TRUE(builder.BuildRoundTube(30, 2));
    return builder.m_tubeCore;
}

// A 60 mm round tube whose head points away from the axis everywhere, as the
// dispatcher marks it.
CTubeCore RoundTube()
{
    TubeBuilder builder;
    EXPECT_TRUE(builder.BuildRoundTube(30, 2));
    CSectionProfile profile = builder.m_tubeCore.OuterProfile();
    profile.SetCircular(
        Geom2dAdaptor_Curve(builder.m_tubeCore.Wire2d().curves.front()).Circle().Location());
    builder.m_tubeCore.SetCutProfile(profile);
    return builder.m_tubeCore;
}

// The section from 2-D point p_from to p_to, the shorter way round, at tube
// position p_y: 3-D pieces running from p_from to p_to.
void AppendAlongSection(CTubeEdgeList &p_path, const CWire2d &p_section, const gp_Pnt2d &p_from,
                        const gp_Pnt2d &p_to, double p_y)
{
    int from = -1;
    int to = -1;
    double u = 0;
    double uTo = 0;
    p_section.ProjectPoint(p_from, from, u);
    p_section.ProjectPoint(p_to, to, uTo);
    const int n = p_section.CurveCount();
    const int steps = (to - from + n) % n;
    const bool forward = steps == 0 ? u < uTo : steps <= n - steps;
    // 2-D x = X and 2-D y = Z on the section plane at Y = p_y.
    const gp_Pln plane(gp_Ax3(gp_Pnt(0, p_y, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)));
    for (int index = from;; index = (index + (forward ? 1 : n - 1)) % n) {
        const Handle(Geom2d_Curve) &curve = p_section.curves[size_t(index)];
        if (index != from)
            u = forward ? curve->FirstParameter() : curve->LastParameter();
        const double end = index == to ? uTo : forward ? curve->LastParameter() : curve->FirstParameter();
        if (std::abs(end - u) > 1e-9) {
            Handle(Geom_Curve) piece =
                new Geom_TrimmedCurve(GeomAPI::To3d(curve, plane), std::min(u, end), std::max(u, end));
            if (!forward)
                piece = piece->Reversed();
            p_path.Append(PathSegment(piece));
        }
        if (index == to)
            break;
    }
}

// A window 20 long over the top right corner of the chamfered 40 x 30 tube,
// from x = 10 on the top face round the corner to z = 5 on the side: it
// passes through four normal ranges on each of its two section pieces.
Cut RectangleTubeCornerWindow()
{
    const CTubeCore tube = ChamferedRectangleTube();
    const gp_Pnt2d top(10, 15);
    const gp_Pnt2d side(20, 5);
    CTubeEdgeList raw;
    AppendAlongSection(raw, tube.Wire2d(), top, side, 60);
    raw.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(20, 60, 5), gp_Pnt(20, 80, 5)).Edge()));
    AppendAlongSection(raw, tube.Wire2d(), side, top, 80);
    raw.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(10, 80, 15), gp_Pnt(10, 60, 15)).Edge()));
    raw.UpdateLengths();
    Cut cut = Prepare(tube, raw);
    EXPECT_GT(cut.path.Count(), cut.offset.Count()); // cut where the ranges change
    return cut;
}

double ShortestSegment(const CTubeEdgeList &p_path)
{
    double shortest = std::numeric_limits<double>::max();
    for (const PathSegment &segment : p_path.Segments())
        shortest = std::min(shortest, segment.Length());
    return shortest;
}

// A hole of radius 8 in the top face drawn as a 72-gon, as polylines come from
// drawings: every joint turns by 5 degrees and is smoothed.
Cut RectangleTubePolygonHole()
{
    std::vector<gp_Pnt> corners;
    for (int i = 0; i <= 72; ++i) {
        const double angle = 2 * M_PI * (i % 72) / 72;
        corners.emplace_back(8 * std::cos(angle), 60 - 8 * std::sin(angle), 15);
    }
    Cut cut = Prepare(ChamferedRectangleTube(), MakePolyline(corners));
    // The offset joins the sides with short arcs; the smoothing replaces each
    // join with one fitted stretch.
    EXPECT_LT(ShortestSegment(cut.offset), 0.02);
    EXPECT_GT(ShortestSegment(cut.path), 0.2);
    return cut;
}

// A ring cut once round the 40 x 30 tube: straight faces and corner arcs, the
// tube turning under the head across every corner.
Cut RectangleTubeRing()
{
    const CTubeCore tube = ChamferedRectangleTube();
    const gp_Pnt2d top(0, 15);
    const gp_Pnt2d bottom(0, -15);
    CTubeEdgeList raw;
    AppendAlongSection(raw, tube.Wire2d(), top, bottom, 80);
    AppendAlongSection(raw, tube.Wire2d(), bottom, top, 80);
    raw.UpdateLengths();
    return Prepare(tube, raw);
}

// A ring cut once round the plain 60 mm round tube from its side, so the cut
// crosses the seam where the section circle's parameter starts again.
Cut RoundTubeRingAcrossTheSeam()
{
    const CTubeCore tube = PlainRoundTube();
    // Two halves, the first passing X = 30, Z = 0 in its middle.
    const gp_Circ ring(gp_Ax2(gp_Pnt(0, 40, 0), gp_Dir(0, 1, 0), gp_Dir(1, 0, 0)), 30);
    CTubeEdgeList raw;
    for (double from : {-M_PI / 2, M_PI / 2})
        raw.Append(PathSegment(BRepBuilderAPI_MakeEdge(ring, from, from + M_PI).Edge()));
    raw.UpdateLengths();
    Cut cut = Prepare(tube, raw);
    // Slow enough that a cycle ends between every two samples, also between
    // the two on both sides of the seam.
    cut.feed = 40;
    return cut;
}

// A round hole of radius 10 seen from above through the top of a 60 mm round
// tube: a saddle curve on the cylinder, as one periodic B-spline.
Cut RoundTubeSaddle()
{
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
    return Prepare(RoundTube(), raw);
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
    coord.Init(CAxisCoord(), p_cut.tube->Axis(), p_cut.tube.get());
    RecordingReceiver recorder;
    CInpterpDataReceiver receiver(InterpolaterAxes(), MaxPulsePerCycle, &recorder, false);
    DirectInterpolater interpolater(InterpolaterAxes(), p_cut.feed, PathAcceleration, PathJerk, CycleTime, 1.0);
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

// Arc length along the polyline to the foot of p_point on its piece ending at p_end.
double AlongPolyline(const gp_Pnt &p_point, const std::vector<gp_Pnt> &p_points,
                     const std::vector<double> &p_lengths, size_t p_end)
{
    const gp_Vec along(p_points[p_end - 1], p_points[p_end]);
    const double length = along.Magnitude();
    const double t = length > 0 ? gp_Vec(p_points[p_end - 1], p_point).Dot(along) / length : 0.0;
    return p_lengths[p_end - 1] + std::clamp(t, 0.0, length);
}

std::vector<double> CumulativeLengths(const std::vector<gp_Pnt> &p_points)
{
    std::vector<double> lengths{0.0};
    for (size_t i = 1; i < p_points.size(); ++i)
        lengths.push_back(lengths.back() + p_points[i - 1].Distance(p_points[i]));
    return lengths;
}

void ExpectFaithfulRun(const Cut &p_cut)
{
    const Run run = Interpolate(p_cut);
    ASSERT_GT(run.items.size(), 100u);
    ASSERT_EQ(run.naturas.size() + 1, run.items.size()); // the closing item has no position

    // Pulses summed from the start position, turned back onto the tube.
    const std::vector<gp_Pnt> dense = DensePoints(p_cut.path);
    const std::vector<double> denseLengths = CumulativeLengths(dense);
    std::array<long long, 4> sum{};
    size_t hint = 1;
    double worst = 0;
    double worstAlong = 0;
    double worstAside = 0;
    const gp_Pnt &axisPoint = p_cut.tube->Axis().Location();
    for (size_t k = 0; k < run.items.size(); ++k) {
        const CInterpItem &item = run.items[k];
        ASSERT_EQ(item.type, CInterpItem::Motion);
        for (size_t i = 0; i < 4; ++i)
            sum[i] += item.axis[i];
        const std::array<double, 4> axes{run.start[0] + sum[0] / PulsesPerMm,
                                         run.start[1] + sum[1] / PulsesPerMm,
                                         run.start[2] + sum[2] / PulsesPerMm,
                                         run.start[4] + sum[3] / PulsesPerRadian};
        // The head moves forward along the path: search a window round the last hit.
        const size_t from = hint > 2000 ? hint - 2000 : 1;
        const gp_Pnt head = TubePointUnderHead(axes, p_cut.tube->Axis());
        worst = std::max(worst, DistanceToPolyline(head, dense, from, hint + 20000, &hint));
        // ... and at the arc length the planner chose for this cycle.
        if (k < run.naturas.size())
            worstAlong = std::max(
                worstAlong, std::abs(AlongPolyline(head, dense, denseLengths, hint) - run.naturas[k]));
        // On a round tube the head points away from the axis: the tube turns
        // every point of the cut to straight above the axis.
        if (p_cut.tube->Type() == CircleTube)
            worstAside = std::max({worstAside, std::abs(axes[0] - axisPoint.X()),
                                   axes[2] > axisPoint.Z() ? 0.0 : 1.0});
    }
    EXPECT_LE(worstAside, ChordTolerance);
    EXPECT_LE(worst, ChordTolerance);
    EXPECT_LE(worstAlong, ChordTolerance);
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
        ASSERT_LE(speed, p_cut.feed * (1 + slack)) << k;
        ASSERT_LE(std::abs(acceleration), PathAcceleration * (1 + 1e-3)) << k;
        ASSERT_LE(std::abs(jerk), PathJerk * (1 + 1e-3)) << k;
        previousNatura = run.naturas[k];
        previousSpeed = speed;
        previousAcceleration = acceleration;
    }
    // Every axis within its own speed, up to one pulse of rounding per cycle.
    const AxisConfigs axes = InterpolaterAxes();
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

TEST(DirectInterpolater, WindowOverARectangleTubeCornerFollowsThePath)
{
    ExpectFaithfulRun(RectangleTubeCornerWindow());
}

TEST(DirectInterpolater, PolygonHoleInARectangleTubeFollowsThePath)
{
    ExpectFaithfulRun(RectangleTubePolygonHole());
}

TEST(DirectInterpolater, RingRoundARectangleTubeTurnsTheTube)
{
    ExpectFaithfulRun(RectangleTubeRing());
}

TEST(DirectInterpolater, SaddleHoleOnARoundTubeFollowsThePath)
{
    ExpectFaithfulRun(RoundTubeSaddle());
}

TEST(DirectInterpolater, RingRoundARoundTubeTurnsTheTubeAcrossTheSectionSeam)
{
    ExpectFaithfulRun(RoundTubeRingAcrossTheSeam());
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
    Cut cut{std::make_unique<CTubeCore>(), {}, {}};
    cut.tube->SetType(PlaneTube);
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
    const Cut cut = RectangleTubePolygonHole();
    TubeCoordFunction coord;
    coord.Init(CAxisCoord(), cut.tube->Axis(), cut.tube.get());
    StoppingReceiver stopping(50);
    CInpterpDataReceiver receiver(InterpolaterAxes(), MaxPulsePerCycle, &stopping, false);
    DirectInterpolater interpolater(InterpolaterAxes(), Feed, PathAcceleration, PathJerk, CycleTime, 1.0);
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
    coord.Init(CAxisCoord(), cut.tube->Axis(), cut.tube.get());
    RecordingReceiver recorder;
    CInpterpDataReceiver receiver(InterpolaterAxes(), MaxPulsePerCycle, &recorder, false);
    DirectInterpolater interpolater(InterpolaterAxes(), Feed, PathAcceleration, PathJerk, CycleTime, 10.0);
    interpolater.Execute(cut.path, {}, &coord, &receiver);
    const double peak = PeakSpeed(recorder.naturas);
    EXPECT_LE(peak, std::sqrt(1500.0) * (1 + 1e-6));
    EXPECT_GT(peak, 0.9 * std::sqrt(1500.0));

    // A wide circle is held by the feed only.
    const Cut wide = PlateCircle(100.0);
    RecordingReceiver wideRecorder;
    CInpterpDataReceiver wideReceiver(InterpolaterAxes(), MaxPulsePerCycle, &wideRecorder, false);
    interpolater.Execute(wide.path, {}, &coord, &wideReceiver);
    EXPECT_NEAR(PeakSpeed(wideRecorder.naturas), Feed, Feed * 1e-3);
}

namespace {

struct Naturas
{
    std::vector<double> naturas;
    size_t samples = 0;
};

Naturas RunOn(const CTubeCore &p_tube, const CTubeEdgeList &p_path, const AxisConfigs &p_axes)
{
    TubeCoordFunction coord;
    coord.Init(CAxisCoord(), p_tube.Axis(), &p_tube);
    RecordingReceiver recorder;
    CInpterpDataReceiver receiver(p_axes, MaxPulsePerCycle, &recorder, false);
    DirectInterpolater interpolater(p_axes, Feed, PathAcceleration, PathJerk, CycleTime, 1.0);
    interpolater.Execute(p_path, {}, &coord, &receiver);
    return {recorder.naturas, interpolater.SampleCount()};
}

// The path speed of the cycle that passes the arc length p_natura.
double SpeedPassing(const std::vector<double> &p_naturas, double p_natura)
{
    for (size_t k = 1; k < p_naturas.size(); ++k) {
        if (p_naturas[k - 1] <= p_natura && p_natura <= p_naturas[k])
            return (p_naturas[k] - p_naturas[k - 1]) / CycleTime;
    }
    ADD_FAILURE() << "no cycle passes " << p_natura;
    return 0;
}

} // namespace

TEST(DirectInterpolater, NormalRangeChangeInsideASegmentSlowsToAThousandthMillimetrePerSecond)
{
    // The corner window's section piece at y = 60 left whole: from x = 10 on
    // the top face it enters the chamfer's corner range at x = 15 (arc length
    // 5) and leaves it at z = 10 on the side, 2 + 3 pi / 2 + 2 further on.
    CTubeCore tube = ChamferedRectangleTube();
    CTubeEdgeList raw;
    AppendAlongSection(raw, tube.Wire2d(), gp_Pnt2d(10, 15), gp_Pnt2d(20, 5), 60);
    const CTubeEdgeList path = WithSectionProfile(raw, &tube.CutProfile());
    ASSERT_EQ(path.Count(), 3); // top side, corner arc, right side
    const std::vector<double> naturas = RunOn(tube, path, InterpolaterAxes()).naturas;
    ASSERT_FALSE(naturas.empty());
    EXPECT_NEAR(naturas.back(), 5 + 2 + 1.5 * M_PI + 2 + 5, 1e-6);
    // At full feed a cycle covers 0.0375 mm: a cycle ending within 10 nm of
    // the change at 0.001 mm/s or less is the head brought down there.
    for (double change : {5.0, 5 + 2 + 1.5 * M_PI + 2}) {
        SCOPED_TRACE(change);
        double slowest = Feed;
        for (size_t k = 1; k < naturas.size(); ++k) {
            if (std::abs(naturas[k] - change) <= 1e-5)
                slowest = std::min(slowest, (naturas[k] - naturas[k - 1]) / CycleTime);
        }
        EXPECT_LE(slowest, 0.001);
    }
    // Between the changes the head is up to speed.
    EXPECT_GT(SpeedPassing(naturas, 5 + 2 + 0.75 * M_PI), 20.0);
}

TEST(DirectInterpolater, AxialLineRunsAtTheFeedOrTheAxialAxisLimit)
{
    TubeBuilder builder;
    ASSERT_TRUE(builder.BuildRectTube(40, 30, 3, 2));
    CTubeCore &tube = builder.m_tubeCore;
    CTubeEdgeList path;
    path.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 20, 15), gp_Pnt(0, 80, 15)).Edge(),
                            TopoDS_Face(), &tube.OuterProfile()));
    path.UpdateLengths();
    const struct
    {
        double yVelocity;
        double expected;
    } cases[] = {{1000, Feed}, {100, 100}, {40, 40}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.yVelocity);
        AxisConfigs axes = InterpolaterAxes();
        axes[1].maxVelocity = c.yVelocity;
        const std::vector<double> naturas = RunOn(tube, path, axes).naturas;
        EXPECT_NEAR(PeakSpeed(naturas), c.expected, c.expected * 1e-3);
    }
}

TEST(DirectInterpolater, CircumferentialCutHasNoCurvatureNorCornerLimit)
{
    // A ring round a 10 mm round tube in two halves: only A moves.  Its
    // radius 5 would give a curvature limit of sqrt(1500 * 5) = 86.6 mm/s;
    // the A axis allows 20 rad/s * 5 mm = 100 mm/s, the feed 150.
    TubeBuilder builder;
    ASSERT_TRUE(builder.BuildRoundTube(5, 1));
    CTubeCore &tube = builder.m_tubeCore;
    CSectionProfile profile = tube.OuterProfile();
    profile.SetCircular(gp_Pnt2d(0, 0));
    tube.SetCutProfile(profile);
    const gp_Circ ring(gp_Ax2(gp_Pnt(0, 20, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)), 5);
    CTubeEdgeList path;
    for (double from : {0.0, M_PI})
        path.Append(PathSegment(BRepBuilderAPI_MakeEdge(ring, from, from + M_PI).Edge(),
                                TopoDS_Face(), &tube.CutProfile()));
    path.UpdateLengths();
    const std::vector<double> naturas = RunOn(tube, path, InterpolaterAxes()).naturas;
    EXPECT_NEAR(PeakSpeed(naturas), 100, 0.1);
    EXPECT_GT(SpeedPassing(naturas, 5 * M_PI), 99.9); // through the junction at full speed
}

TEST(DirectInterpolater, PlateIsSampledEveryTwentiethOfAMillimetreATubeEveryFiftieth)
{
    const struct
    {
        int type;
        double step;
    } cases[] = {{PlaneTube, 0.05}, {RectangleTube, 0.02}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        Cut cut = PlateCircle(10);
        cut.tube->SetType(c.type);
        // One segment without profile: its normal is fixed, so no sample is
        // added for turns; n + 1 samples with n = trunc(length / step + 2).
        const size_t expected = size_t(2 * M_PI * 10 / c.step + 2) + 1;
        EXPECT_EQ(RunOn(*cut.tube, cut.path, InterpolaterAxes()).samples, expected);
    }
}
