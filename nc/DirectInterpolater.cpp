/*
 * Turns a cut path into axis moves, one per interpolation cycle. Execute binds the path, the
 * coordinate function and the receiver, then calls Prepare and Run. Prepare tabulates the path as
 * samples, joins neighbouring samples into records with speed limits, tightens these at corners
 * and in curves, and merges the craft events' bounds in. Run lets the velocity planner step
 * through the bounds and looks up each cycle's position in the samples, which must therefore
 * outlive the records. A raised stop flag cuts the stages short, and Run still closes the
 * receiver's run.
 */
#include "nc/DirectInterpolater.h"

#include "geometry/CurveAbscissa.h"
#include "geometry/PathSegment.h"
#include "geometry/SectionProfile.h"
#include "geometry/TubeCoord.h"
#include "geometry/TubeCoordFunction.h"
#include "geometry/TubeCoordFunctionPrivate.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"
#include "nc/CombineVelBounds.h"
#include "nc/FollowCurve.h"
#include "nc/InpterpDataReceiver.h"
#include "nc/InpterpDataReceiverPrivate.h"
#include "nc/ItemReceiver.h"
#include "nc/RadiusSpeedTable.h"
#include "nc/VelocityPlanner.h"
#include "params/ParaDirs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStringList>

#include <GeomAbs_CurveType.hxx>
#include <Geom2dAdaptor_Curve.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace NCAlgorithm {

namespace {

constexpr double InterpolationSampleStep = 0.02;
constexpr double PlaneSampleStep = 0.05;
// In radians, as are the angles between normals that it divides.
constexpr double AngleStep = 0.01;
constexpr double NormalChange = 1e-12;
constexpr double SwitchTolerance = 1e-12;
constexpr double BoundarySpeed = 0.001;
constexpr double AxialTangent = 1e-7;
constexpr double AxialMove = 1e-12;
// A shorter first derivative counts as having no direction, and its inverse is not used as a
// slope.
constexpr double ShortDerivative = 1e-7;
constexpr double RotatingMove = 1e-12;
constexpr double CursorTolerance = 1e-8;
constexpr double RadiusTableX = 0.01;
constexpr double BoundaryCornerFactor = 0.01;
// Leeway of an interpolated head direction outside the turn of its samples.
constexpr double SeamTurn = 1e-6;

// Fields ordered by size: a metre of path holds some 50,000 samples.
struct Sample
{
    // Arc length from the start of the whole path, not of the segment.
    double natura = 0.0;
    double parameter = 0.0;
    gp_Pnt point;
    // Not normalised: its length is the arc length per unit of parameter, which ParameterBetween
    // relies on.
    gp_Vec d1;
    gp_Dir normal;
    double sectionParameter = 0.0;
    // Compared by address in AppendBetween to see whether the normal changes range between two
    // samples; null when no range was looked up.
    const NormalRange *range = nullptr;
    double velocityLimit = 0.0;
    int segment = 0;
    int sectionIndex = -1;
    // Set on the first and last sample of a segment, but cleared at the two ends of the path. Two
    // knots in a row therefore mark a joint between segments.
    bool knot = false;
    // Set on the sample placed where the normal switches from one range to another.
    bool boundary = false;
};

// The stretch between two neighbouring samples: how far each axis moves over it, and the path
// speeds those moves allow.
struct Record
{
    std::array<double, 4> delta{}; // dx, dy, dz, R dA
    // Distance of the stretch's midpoint from the rotation axis, which turns radians of A into a
    // length comparable with the linear moves.
    double radius = 0.0;
    double length4 = 0.0;
    double ds = 0.0;
    VelocityBound bound;
    int first = 0;
    int second = 0;
    bool arc = false;
};

double Norm3(const std::array<double, 4> &p_v)
{
    return std::sqrt(p_v[0] * p_v[0] + p_v[1] * p_v[1] + p_v[2] * p_v[2]);
}

double Norm4(const std::array<double, 4> &p_v)
{
    return std::sqrt(p_v[0] * p_v[0] + p_v[1] * p_v[1] + p_v[2] * p_v[2] + p_v[3] * p_v[3]);
}

// The radius-to-speed pairs of "RVelLimit": a JSON array of numbers written
// as strings.  QSettings splits an unquoted array at its commas; join it back.
FollowCurve ReadRadiusVelocityCurve(const QVariant &p_value)
{
    FollowCurve curve;
    const QString text = p_value.type() == QVariant::StringList
                             ? p_value.toStringList().join(',')
                             : p_value.toString();
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    std::vector<double> values;
    for (const QJsonValue &value : array)
        values.push_back(value.isString() ? value.toString().toDouble() : value.toDouble());
    // Numbers are taken in pairs and an odd last one is dropped: 5, 100, 10 gives the single point
    // (5, 100). Text that is no JSON array leaves the curve without points.
    for (size_t i = 0; i + 1 < values.size(); i += 2)
        curve.Append(values[i], values[i + 1]);
    curve.Compute();
    return curve;
}

} // namespace

struct DirectInterpolaterPrivate
{
    AxisConfigs axes{};
    double cycleTime = 0.0;
    double feedVelocity = 0.0;
    double acceleration = 0.0;
    double jerk = 0.0;
    double speedTableFactor = 1.0;
    double centripetalAcceleration = 1500.0;
    double chordError = 0.005;
    FollowCurve radiusVelocity;

    // Borrowed pointers, set anew by Execute. The accessors called after a run read only the
    // tables and endPosition.
    const CTubeEdgeList *path = nullptr;
    CInpterpDataReceiverPrivate *receiver = nullptr;
    const TubeCoordFunction *coord = nullptr;
    // One per segment in path order, built before sampling because NaturaAfter picks the cursor by
    // the sample's segment.
    std::vector<std::unique_ptr<CCurveAbscissa>> cursors;
    TubeCoord endPosition;

    std::vector<bool> curvedCurves;
    std::vector<Sample> samples;
    std::vector<Record> records;
    std::vector<VelocityBound> bounds;
    std::vector<std::pair<double, double>> arcRanges;
    const StopFlag *stop = nullptr;

    bool Stopped() const { return stop && *stop; }
    const CTubeCore *Core() const { return coord->GetTubeCore(); }
    double SamplingStep() const { return Core()->Type() == PlaneTube ? PlaneSampleStep : InterpolationSampleStep; }

    void Prepare(const std::vector<VelocityBound> &p_bounds);
    void BuildCursors();
    double NaturaAfter(const Sample &p_before, double p_parameter);
    void FlagCurvedCurves();
    void SamplePath();
    void SampleSegment(int p_index);
    Sample MakeSample(int p_segment, double p_parameter) const;
    void AppendBetween(const Sample &p_from, Sample p_to);
    void SubdivideByAngle(const Sample &p_from, const Sample &p_to);
    void LimitCorners();
    double CornerVelocity(const std::array<double, 4> &p_u, const std::array<double, 4> &p_w,
                          double p_radius, int p_axisCount) const;
    void BuildRecords();
    Record MakeRecord(int p_first, int p_second, const gp_Pnt &p_firstMachine,
                      const gp_Pnt &p_secondMachine) const;
    void JoinCorner(Record &p_record, Record &p_previous) const;
    void LimitCurvature();
    double CurvatureSpeed(double p_radius) const;
    void CollectArcRanges();

    void Run();
    TubeCoord CoordAt(int p_segment, double p_parameter) const;
    size_t BracketOf(double p_natura, size_t p_from) const;
    TubeCoord CoordBetween(const Sample &p_a, const Sample &p_b, double p_natura) const;
    double ParameterBetween(const Sample &p_a, const Sample &p_b, double p_natura) const;
    gp_Dir NormalBetween(const Sample &p_a, const Sample &p_b, double p_parameter) const;
};

DirectInterpolater::DirectInterpolater(const AxisConfigs &p_axes, double p_feedVelocity,
                                       double p_acceleration, double p_jerk, double p_cycleTime,
                                       double p_speedTableFactor)
    : d(std::make_unique<DirectInterpolaterPrivate>())
{
    d->axes = p_axes;
    d->feedVelocity = p_feedVelocity;
    d->acceleration = p_acceleration;
    d->jerk = p_jerk;
    d->cycleTime = p_cycleTime;
    d->speedTableFactor = p_speedTableFactor;
    // Read once per object, so a changed setting takes effect with the next interpolater.
    QSettings settings(GetAppConfigDir() + "/TestConfig.ini", QSettings::IniFormat);
    d->centripetalAcceleration = settings.value("CentripAcc", 1500.0).toDouble();
    d->chordError = settings.value("ChordError", 0.005).toDouble();
    d->radiusVelocity = ReadRadiusVelocityCurve(settings.value("RVelLimit"));
}

DirectInterpolater::~DirectInterpolater() = default;

TubeCoord DirectInterpolater::GetInterpEndPos() const
{
    return d->endPosition;
}

size_t DirectInterpolater::SampleCount() const
{
    return d->samples.size();
}

// Counts reserved capacity rather than entries in use, since that is the memory held.
size_t DirectInterpolater::TableBytes() const
{
    return d->samples.capacity() * sizeof(Sample) + d->records.capacity() * sizeof(Record) +
           d->bounds.capacity() * sizeof(VelocityBound) +
           d->arcRanges.capacity() * sizeof(std::pair<double, double>);
}

void DirectInterpolater::Execute(const CTubeEdgeList &p_path,
                                 const std::vector<VelocityBound> &p_bounds,
                                 const TubeCoordFunction *p_coord,
                                 CInpterpDataReceiver *p_receiver)
{
    d->path = &p_path;
    d->coord = p_coord;
    d->receiver = p_receiver->PrivatePointer();
    // A pointer rather than a copy, so that a stop raised during the run is seen by the loops here
    // and by the planner.
    d->stop = d->receiver->receiver->StopPtr();
    d->Prepare(p_bounds);
    d->Run();
}

void DirectInterpolaterPrivate::Prepare(const std::vector<VelocityBound> &p_bounds)
{
    curvedCurves.clear();
    samples.clear();
    records.clear();
    bounds.clear();
    arcRanges.clear();
    if (Stopped())
        return;
    FlagCurvedCurves();
    BuildCursors();
    SamplePath();
    if (Stopped())
        return;
    // Must come before BuildRecords: the corner limits are stored in the samples, and MakeRecord
    // copies them into the boundary speeds.
    LimitCorners();
    BuildRecords();
    if (Stopped())
        return;
    // Works on finished records, because it lowers the speeds of a record's neighbours as well.
    LimitCurvature();
    CollectArcRanges();
    bounds.reserve(records.size());
    for (const Record &record : records)
        bounds.push_back(record.bound);
    // Nothing reads the stretch records once the bounds are made.
    std::vector<Record>().swap(records);
    // Merged after all path limits are final, as merging splits the bounds and they no longer
    // match the stretches between samples.
    if (!p_bounds.empty() && !bounds.empty()) {
        std::vector<VelocityBound> merged;
        CombineVelBounds(merged, bounds, p_bounds);
        bounds = std::move(merged);
    }
}

void DirectInterpolaterPrivate::FlagCurvedCurves()
{
    const CWire2d &section = Core()->Wire2d();
    curvedCurves.assign(size_t(section.CurveCount()), false);
    const int type = Core()->Type();
    // These sections keep all flags false, so none of their records counts as an arc.
    if (type == CircleTube || type == ObroundTube || section.CurveCount() < 2)
        return;
    for (int i = 0; i < section.CurveCount(); ++i)
        curvedCurves[size_t(i)] = Geom2dAdaptor_Curve(section.curves[size_t(i)]).GetType() != GeomAbs_Line;
}

Sample DirectInterpolaterPrivate::MakeSample(int p_segment, double p_parameter) const
{
    const PathSegment &segment = path->Segment(p_segment);
    Sample sample;
    sample.segment = p_segment;
    sample.parameter = p_parameter;
    segment.Curve().D1(p_parameter, sample.point, sample.d1);
    // Also fills in the section curve and the parameter on it. The natura stays 0 here; the
    // callers set it, since it depends on the sample before.
    sample.normal = segment.NormalAt(p_parameter, &sample.sectionIndex, &sample.sectionParameter);
    if (Core()->Type() != RevolutionTube && segment.SectionProfile() && sample.sectionIndex >= 0)
        sample.range =
            segment.SectionProfile()->FindRange(sample.sectionIndex, sample.sectionParameter);
    sample.velocityLimit = feedVelocity;
    return sample;
}

void DirectInterpolaterPrivate::SamplePath()
{
    // Reserves for the even samples only; those added where the normal turns come on top. A 1 mm
    // segment at a step of 0.02 has 52 intervals and so 53 samples.
    size_t evenSamples = 0;
    for (const PathSegment &segment : path->Segments())
        evenSamples += size_t(segment.Length() / SamplingStep() + 2.0) + 1;
    samples.reserve(evenSamples);
    for (int j = 0; j < path->Count() && !Stopped(); ++j)
        SampleSegment(j);
    if (!samples.empty()) {
        samples.front().knot = false;
        samples.back().knot = false;
    }
}

void DirectInterpolaterPrivate::SampleSegment(int p_index)
{
    const PathSegment &segment = path->Segment(p_index);
    // At least two intervals even for a tiny segment, so its first and last samples are never
    // neighbours and cannot be taken for a joint. Adding 2 also keeps the spacing below the
    // sampling step.
    const int n = int(segment.Length() / SamplingStep() + 2.0);
    const double first = segment.FirstParameter();
    const double last = segment.LastParameter();
    Sample start = MakeSample(p_index, first);
    start.natura = path->CumulativeLength(p_index - 1);
    start.knot = true;
    samples.push_back(start);
    for (int i = 1; i <= n; ++i) {
        Sample next = MakeSample(p_index, first + (last - first) * i / n);
        next.knot = i == n;
        AppendBetween(samples.back(), next);
        // Replaces the summed length by the path's own figure, so rounding does not build up and
        // the next segment starts at exactly the same natura.
        if (i == n)
            samples.back().natura = path->CumulativeLength(p_index);
    }
}

// Appends p_to after p_from, with samples in between where the normal turns.
void DirectInterpolaterPrivate::AppendBetween(const Sample &p_from, Sample p_to)
{
    const PathSegment &segment = path->Segment(p_to.segment);
    const double angle = p_from.normal.Angle(p_to.normal);
    // The normal turns and changes range between the samples, so a sample is put at the switch
    // itself and the turn on either side is subdivided separately.
    if (angle > NormalChange && p_from.range != p_to.range) {
        // p_from can refer to the last element of samples, which a push may move in memory; this
        // branch goes on with a copy.
        const Sample from = p_from;
        Sample boundary = MakeSample(
            p_to.segment,
            segment.FindNormalRangeSwitch(from.parameter, p_to.parameter, SwitchTolerance));
        boundary.velocityLimit = BoundarySpeed;
        boundary.boundary = true;
        boundary.natura = NaturaAfter(from, boundary.parameter);
        SubdivideByAngle(from, boundary);
        samples.push_back(boundary);
        SubdivideByAngle(boundary, p_to);
    } else if (angle > NormalChange) {
        SubdivideByAngle(p_from, p_to);
    }
    p_to.natura = NaturaAfter(samples.back(), p_to.parameter);
    samples.push_back(p_to);
}

// Samples evenly in the parameter strictly between the two, one per AngleStep
// of normal turn.
void DirectInterpolaterPrivate::SubdivideByAngle(const Sample &p_from, const Sample &p_to)
{
    const double angle = p_from.normal.Angle(p_to.normal);
    if (!(angle > NormalChange))
        return;
    // A turn of 0.035 gives 4 pieces of 0.00875 each, hence 3 samples in between.
    const int pieces = int(angle / AngleStep) + 1;
    for (int k = 1; k < pieces; ++k) {
        const double u = p_from.parameter + (p_to.parameter - p_from.parameter) * k / pieces;
        Sample inner = MakeSample(p_to.segment, u);
        inner.natura = NaturaAfter(samples.back(), u);
        samples.push_back(inner);
    }
}

void DirectInterpolaterPrivate::BuildCursors()
{
    cursors.clear();
    for (const PathSegment &segment : path->Segments())
        cursors.push_back(std::make_unique<CCurveAbscissa>(segment.Curve(), CursorTolerance));
}

// The natura of the point at p_parameter of p_before's segment, further on.
// The cursor knows the length of a length-proportional curve at once and
// keeps a table of the lengths of a composite curve's smooth pieces, so only
// a curve of one smooth piece is integrated from the sample before.
double DirectInterpolaterPrivate::NaturaAfter(const Sample &p_before, double p_parameter)
{
    CCurveAbscissa &cursor = *cursors[size_t(p_before.segment)];
    switch (cursor.Type()) {
    case 0:
        return p_before.natura + (p_parameter - p_before.parameter) * cursor.Factor();
    case 2:
        // Measured from the start of the segment, so errors of earlier samples are not carried
        // along.
        cursor.SetParameter(p_parameter);
        return path->CumulativeLength(p_before.segment - 1) + cursor.LengthAtParam();
    default:
        return p_before.natura +
               path->Segment(p_before.segment).LengthBetween(p_before.parameter, p_parameter);
    }
}

// The highest speed at which turning from direction p_w to p_u within one cycle keeps each axis
// within its acceleration. A limit of 10000, a cycle of 0.001 and a change of 0.5 allow 20.
// Without any change the result is infinite. The limit of A is per radian and is multiplied by the
// radius to match the directions' unit.
double DirectInterpolaterPrivate::CornerVelocity(const std::array<double, 4> &p_u,
                                                 const std::array<double, 4> &p_w,
                                                 double p_radius, int p_axisCount) const
{
    double velocity = std::numeric_limits<double>::infinity();
    for (int i = 0; i < p_axisCount; ++i) {
        const double change = std::abs(p_u[size_t(i)] - p_w[size_t(i)]);
        if (change == 0.0)
            continue;
        const double limit = axes[size_t(i)].maxAcceleration * (i == 3 ? p_radius : 1.0);
        velocity = std::min(velocity, cycleTime * limit / change);
    }
    return velocity;
}

// Limits the speed where two segments meet at an angle, by comparing the tangents of the two
// samples at the joint.
void DirectInterpolaterPrivate::LimitCorners()
{
    for (size_t k = 0; k < samples.size(); ++k) {
        if (!samples[k].knot)
            continue;
        // The partner is the knot after this one, else the one before, so both samples of a joint
        // get the same limit. At k = 0 the subtraction wraps round, and the next check rejects it.
        size_t neighbour = k + 1;
        if (neighbour >= samples.size() || !samples[neighbour].knot)
            neighbour = k - 1;
        if (k == 0 || neighbour >= samples.size() || !samples[neighbour].knot)
            continue;
        const gp_Vec &a = samples[k].d1;
        const gp_Vec &b = samples[neighbour].d1;
        // A joint where neither tangent moves along Y gets no limit here; JoinCorner still
        // compares the stretches on both sides of it.
        if (std::abs(a.Y()) < AxialTangent && std::abs(b.Y()) < AxialTangent)
            continue;
        // A derivative near zero gives no usable direction, and normalising it may throw.
        if (a.Magnitude() < ShortDerivative || b.Magnitude() < ShortDerivative)
            continue;
        const gp_Vec ua = a.Normalized();
        const gp_Vec ub = b.Normalized();
        const double corner =
            CornerVelocity({ua.X(), ua.Y(), ua.Z(), 0.0}, {ub.X(), ub.Y(), ub.Z(), 0.0}, 0.0, 3);
        samples[k].velocityLimit = std::min(samples[k].velocityLimit, corner);
    }
}

Record DirectInterpolaterPrivate::MakeRecord(int p_first, int p_second,
                                             const gp_Pnt &p_firstMachine,
                                             const gp_Pnt &p_secondMachine) const
{
    const Sample &a = samples[size_t(p_first)];
    const Sample &b = samples[size_t(p_second)];
    const gp_Ax1 &axis = coord->PrivatePointer()->axis;
    // The signed angle from the new normal back to the old one: the tube turns against the turn of
    // the normal. Run uses the same order for its cycles.
    const double dA = b.normal.AngleWithRef(a.normal, coord->PrivatePointer()->axisDirection);
    const double midX = (a.point.X() + b.point.X()) / 2.0 - axis.Location().X();
    const double midZ = (a.point.Z() + b.point.Z()) / 2.0 - axis.Location().Z();

    Record record;
    record.first = p_first;
    record.second = p_second;
    record.radius = std::hypot(midX, midZ);
    record.delta = {p_secondMachine.X() - p_firstMachine.X(),
                    p_secondMachine.Y() - p_firstMachine.Y(),
                    p_secondMachine.Z() - p_firstMachine.Z(), record.radius * dA};
    record.length4 = Norm4(record.delta);
    record.ds = std::abs(b.natura - a.natura);

    double axisVelocity = VelocityBound::NoLimit;
    double axisAcceleration = VelocityBound::NoLimit;
    double axisJerk = VelocityBound::NoLimit;
    for (size_t i = 0; i < 4; ++i) {
        const double move = std::abs(record.delta[i]);
        if (move == 0.0)
            continue;
        // Path speed at which this axis reaches its limit, per unit of that limit. Over a stretch
        // of 0.02 in which X moves 0.01 the scale is 2, so an axis limit of 500 allows 1000 along
        // the path. For A the radius cancels out, leaving path length per radian.
        const double scale = (i == 3 ? record.radius : 1.0) * record.ds / move;
        axisVelocity = std::min(axisVelocity, axes[i].maxVelocity * scale);
        axisAcceleration = std::min(axisAcceleration, axes[i].maxAcceleration * scale);
        axisJerk = std::min(axisJerk, axes[i].maxJerk * scale);
    }
    VelocityBound &bound = record.bound;
    bound.maxVelocity = std::min(feedVelocity, axisVelocity);
    // Boundary speeds are capped by the maximum, so a stretch never starts or ends faster than it
    // may run.
    bound.startVelocity = std::min(a.velocityLimit, bound.maxVelocity);
    bound.endVelocity = std::min(b.velocityLimit, bound.maxVelocity);
    bound.maxAcceleration = std::min(acceleration, axisAcceleration);
    bound.maxJerk = std::min(jerk, axisJerk);
    bound.start = a.natura;
    bound.end = b.natura;
    record.arc = b.sectionIndex >= 0 && size_t(b.sectionIndex) < curvedCurves.size() &&
                 curvedCurves[size_t(b.sectionIndex)];
    return record;
}

// The speed at the sample two records share: the direction change of the
// axes within one cycle must stay within their accelerations.
void DirectInterpolaterPrivate::JoinCorner(Record &p_record, Record &p_previous) const
{
    std::array<double, 4> u{};
    std::array<double, 4> w{};
    for (size_t i = 0; i < 4; ++i) {
        u[i] = p_record.delta[i] / p_record.length4;
        w[i] = p_previous.delta[i] / p_previous.length4;
    }
    double corner = CornerVelocity(u, w, p_record.radius, 4);
    // Scales by path length per linear machine move, using the smaller ratio of the two stretches.
    // A stretch in which only A moves divides by zero and gives infinity, so the other ratio
    // decides.
    corner *= std::min(p_record.ds / Norm3(p_record.delta), p_previous.ds / Norm3(p_previous.delta));
    const Sample &shared = samples[size_t(p_record.first)];
    const bool thisRotates = std::abs(p_record.delta[3]) > RotatingMove;
    const bool previousRotates = std::abs(p_previous.delta[3]) > RotatingMove;
    // A product of zero counts as a reversal too, so an axis that stands still on one side
    // qualifies. The speed is cut to a hundredth at a range switch where X, Y or A does this, and
    // where A starts or stops turning while X does.
    const bool reverses = p_record.delta[0] * p_previous.delta[0] <= 0.0;
    if ((shared.boundary && (reverses || p_record.delta[1] * p_previous.delta[1] <= 0.0 ||
                             p_record.delta[3] * p_previous.delta[3] <= 0.0)) ||
        (thisRotates != previousRotates && reverses))
        corner *= BoundaryCornerFactor;
    // An undefined corner speed, such as zero times infinity, is left out and the other limits
    // stand.
    VelocityBound &bound = p_record.bound;
    if (!std::isnan(corner))
        bound.startVelocity = std::min(bound.startVelocity, corner);
    // Both sides of the shared sample meet at one speed, within both limits.
    bound.startVelocity = std::min(bound.startVelocity, p_previous.bound.endVelocity);
    p_previous.bound.endVelocity = bound.startVelocity;
}

void DirectInterpolaterPrivate::BuildRecords()
{
    records.reserve(samples.size());
    // Each sample's machine point serves the records on both sides of it.
    const auto machinePoint = [this](const Sample &p_sample) {
        return coord->RotatedPoint({p_sample.point, p_sample.normal});
    };
    gp_Pnt before = samples.empty() ? gp_Pnt() : machinePoint(samples.front());
    for (size_t k = 1; k < samples.size(); ++k) {
        const Sample &a = samples[k - 1];
        const Sample &b = samples[k];
        const gp_Pnt p0 = before;
        before = machinePoint(b);
        // The two samples of a joint are one place on the path, and a stretch of no length would
        // scale the limits of a moving axis to 0. The machine point has already moved on, so the
        // next record starts from its own first sample.
        if ((a.knot && b.knot) || a.natura == b.natura)
            continue;
        Record record = MakeRecord(int(k - 1), int(k), p0, before);
        // After a skipped joint the last record is still the stretch before it, so the speeds meet
        // across the joint.
        if (!records.empty())
            JoinCorner(record, records.back());
        records.push_back(record);
    }
    if (!records.empty()) {
        // The motion starts and ends at rest.
        records.front().bound.startVelocity = 0.0;
        records.back().bound.endVelocity = 0.0;
    }
}

double DirectInterpolaterPrivate::CurvatureSpeed(double p_radius) const
{
    // The lowest of the table speed, the chord limit and the centripetal limit. A chord c leaves
    // an arc of radius r by about c*c/(8r), so r = 1 and an error of 0.005 allow 0.2 per cycle.
    // With 1500 as the acceleration, the centripetal limit at r = 1 is about 38.7.
    double speed = std::min({RadiusSpeedTable::Instance().Value(p_radius, RadiusTableX) *
                                 speedTableFactor,
                             std::sqrt(8.0 * chordError * p_radius) / cycleTime,
                             std::sqrt(centripetalAcceleration * p_radius)});
    const double curveSpeed = radiusVelocity.Value(p_radius);
    // Zero from the configured curve means that it sets no limit at this radius.
    if (curveSpeed != 0.0 && curveSpeed < speed)
        speed = curveSpeed;
    return speed;
}

void DirectInterpolaterPrivate::LimitCurvature()
{
    const bool everyRecord = Core()->Wire2d().IsEmpty();
    const auto axial = [this](size_t p_k) { return std::abs(records[p_k].delta[1]) >= AxialMove; };
    for (size_t k = 0; k < records.size(); ++k) {
        const bool inner = k > 0 && k + 1 < records.size();
        // A record without a Y move is limited only if it is an inner one next to a record that
        // has such a move. With an empty section all records are examined.
        if (!everyRecord && !axial(k) && !(inner && (axial(k - 1) || axial(k + 1))))
            continue;
        const Sample &a = samples[size_t(records[k].first)];
        const Sample &b = samples[size_t(records[k].second)];
        const double turn = a.d1.Magnitude() < ShortDerivative || b.d1.Magnitude() < ShortDerivative
                                ? 0.0
                                : a.d1.Angle(b.d1);
        // Radius as distance over turn: 0.02 with a turn of 0.01 gives 2. A straight stretch
        // divides by zero, and the infinite or undefined result is skipped below.
        const double radius = std::abs(a.point.Distance(b.point) / turn);
        if (!std::isfinite(radius) || radius == 0.0)
            continue;
        const double speed = CurvatureSpeed(radius);
        VelocityBound &bound = records[k].bound;
        bound.maxVelocity = std::min(bound.maxVelocity, speed);
        bound.startVelocity = std::min(bound.startVelocity, speed);
        bound.endVelocity = std::min(bound.endVelocity, speed);
        // The neighbours are lowered too, so that the speeds on both sides of a shared sample stay
        // equal.
        if (k > 0)
            records[k - 1].bound.endVelocity =
                std::min(records[k - 1].bound.endVelocity, bound.startVelocity);
        if (k + 1 < records.size())
            records[k + 1].bound.startVelocity =
                std::min(records[k + 1].bound.startVelocity, bound.endVelocity);
    }
}

// Joins consecutive arc records into one range: arcs over [0,1] and [1,2], a straight stretch and
// an arc over [3,4] give [0,2] and [3,4].
void DirectInterpolaterPrivate::CollectArcRanges()
{
    if (Core()->Type() == CircleTube || Core()->Wire2d().CurveCount() < 2)
        return;
    bool inRun = false;
    for (const Record &record : records) {
        if (record.arc && !inRun)
            arcRanges.emplace_back(record.bound.start, record.bound.end);
        else if (record.arc)
            arcRanges.back().second = record.bound.end;
        inRun = record.arc;
    }
}

TubeCoord DirectInterpolaterPrivate::CoordAt(int p_segment, double p_parameter) const
{
    const PathSegment &segment = path->Segment(p_segment);
    return {segment.PointAt(p_parameter), segment.NormalAt(p_parameter)};
}

// Each cycle's position comes from the two samples around the planner's
// natura: the samples hold the arc length, the parameter and the speed of the
// curve every sampling step, so no arc length is integrated or inverted while
// the items are made.
void DirectInterpolaterPrivate::Run()
{
    receiver->owner->SetArcRanges(arcRanges);
    const double total = path->Length();
    TubeCoord c0 = path->IsEmpty() ? TubeCoord()
                                   : CoordAt(0, path->Segment(0).FirstParameter());
    if (!bounds.empty()) {
        VelocityPlanner planner(bounds, cycleTime, stop);
        double s0 = 0.0;
        size_t bracket = 0;
        const gp_Dir &axisDirection = coord->PrivatePointer()->axisDirection;
        // The machine point of each cycle's end is the start of the next one's move.
        gp_Pnt q0 = coord->RotatedPoint(c0);
        while (!planner.IsFinished() && !Stopped()) {
            const double ds = planner.NextStep();
            // A cycle with no step keeps the old position and is still emitted, with zero moves.
            TubeCoord c1 = c0;
            if (ds > 0.0) {
                // Keeps rounding in the planner's steps from asking for a point beyond the path's
                // end.
                const double target = std::min(s0 + ds, total);
                bracket = BracketOf(target, bracket);
                c1 = CoordBetween(samples[bracket], samples[bracket + 1], target);
            }
            const gp_Pnt q1 = coord->RotatedPoint(c1);
            const double dA = c1.normal.AngleWithRef(c0.normal, axisDirection);
            receiver->EmitCycle(planner.Position(), ds / cycleTime, q1.X() - q0.X(),
                                q1.Y() - q0.Y(), q1.Z() - q0.Z(), dA);
            c0 = c1;
            q0 = q1;
            // Taken from the planner instead of summing the steps, so the two positions cannot
            // drift apart.
            s0 = planner.Position();
        }
    }
    // After a stop this is the position reached so far; for an empty path it is a default
    // coordinate.
    endPosition = c0;
    receiver->CloseRun();
}

// The index of the first of two samples of one segment whose naturas enclose
// p_natura, searched forward from p_from (the planner never goes back).
size_t DirectInterpolaterPrivate::BracketOf(double p_natura, size_t p_from) const
{
    size_t k = p_from;
    // Skips the pair at a joint, whose samples belong to different segments, because CoordBetween
    // evaluates both on the first one's segment. The size check keeps k + 1 a valid index. For
    // naturas 0, 0.02 and 0.04, a target of 0.03 gives index 1.
    while (k + 2 < samples.size() &&
           (samples[k + 1].natura < p_natura || samples[k].segment != samples[k + 1].segment))
        ++k;
    return k;
}

TubeCoord DirectInterpolaterPrivate::CoordBetween(const Sample &p_a, const Sample &p_b,
                                                  double p_natura) const
{
    const double parameter = ParameterBetween(p_a, p_b, p_natura);
    return {path->Segment(p_a.segment).PointAt(parameter), NormalBetween(p_a, p_b, parameter)};
}

// The parameter at p_natura by the cubic through both samples' parameters
// with the slopes d(parameter)/d(arc length) = 1 / |first derivative|: within
// one sampling step its error is far below the cursor's tolerance.
double DirectInterpolaterPrivate::ParameterBetween(const Sample &p_a, const Sample &p_b,
                                                   double p_natura) const
{
    const double h = p_b.natura - p_a.natura;
    if (!(h > 0.0))
        return p_b.parameter;
    const double t = std::clamp((p_natura - p_a.natura) / h, 0.0, 1.0);
    const double du = p_b.parameter - p_a.parameter;
    const double speedA = p_a.d1.Magnitude();
    const double speedB = p_b.d1.Magnitude();
    // The slope 1 / speed would explode here, so the parameter is interpolated linearly.
    if (speedA < ShortDerivative || speedB < ShortDerivative)
        return p_a.parameter + t * du;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double u = p_a.parameter + (3.0 * t2 - 2.0 * t3) * du +
                     (t3 - 2.0 * t2 + t) * h / speedA + (t3 - t2) * h / speedB;
    // The cubic may overshoot its end points; the clamp keeps the parameter between the samples.
    return std::clamp(u, std::min(p_a.parameter, p_b.parameter),
                      std::max(p_a.parameter, p_b.parameter));
}

// The head direction from the section profile at the section parameter
// interpolated between the two samples, which lie on one section curve within
// one normal range and one angular step.  A section curve closed on itself
// can put the two samples on both sides of its seam; the interpolated
// parameter then lies on the far side of the section, its direction outside
// the samples' turn, and the point is projected onto the section instead.
gp_Dir DirectInterpolaterPrivate::NormalBetween(const Sample &p_a, const Sample &p_b,
                                                double p_parameter) const
{
    const PathSegment &segment = path->Segment(p_a.segment);
    const CSectionProfile *profile = segment.SectionProfile();
    // Interpolation needs both samples on the same section curve and a parameter difference to
    // divide by; otherwise the segment works the normal out itself.
    if (!profile || p_a.sectionIndex < 0 || p_a.sectionIndex != p_b.sectionIndex ||
        p_a.parameter == p_b.parameter)
        return segment.NormalAt(p_parameter);
    const double f = (p_parameter - p_a.parameter) / (p_b.parameter - p_a.parameter);
    const gp_Dir normal = profile->NormalAt(
        p_a.sectionIndex, p_a.sectionParameter + f * (p_b.sectionParameter - p_a.sectionParameter));
    // For a direction between the samples the two angles add up to the turn. With samples 0.01
    // apart, the middle gives 0.005 + 0.005 and passes, while the opposite side gives about 6.27
    // and is rejected.
    if (normal.Angle(p_a.normal) + normal.Angle(p_b.normal) >
        p_a.normal.Angle(p_b.normal) + SeamTurn)
        return segment.NormalAt(p_parameter);
    return normal;
}

} // namespace NCAlgorithm
