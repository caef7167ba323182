#include "nc/VelocityPlanner.h"

#include "nc/SCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace NCAlgorithm {

namespace {

constexpr double MinimumVelocity = 0.005;
constexpr double Tolerance = 0.0001;
constexpr double BrakingAcceleration = -0.01;
constexpr double MergeVelocitySpread = 0.05;
constexpr double MergeDynamicsSpread = 0.5;
// The jerk of a bound is capped so that one cycle's jerk changes the speed by
// at most this share of the bound's maximum velocity.
constexpr double JerkCapShare = 0.01;
constexpr double SmallestScale = 0.00001;
constexpr double ScaleStep = 0.005;
// A tail replay stretches each braking step by at most this share.
constexpr double TailStretchShare = 0.02;
constexpr size_t PredictedStepsReserve = 1000;
// Margins of the closed-form braking reach over the simulated one; the
// simulated reach stays below 95 % of the bound in generated profiles.
constexpr double ReachMargin = 1.05;
constexpr double ReachMarginCycles = 10;

enum Mode { Failed = -1, Raise = 0, Hold = 1, Lower = 2 };

struct CriticalPoint
{
    double s;
    double v;
    int index;
};

struct Kinematics
{
    double a = 0.0;
    double v = 0.0;
    double T = 0.0;
    double inverseT = 0.0;
    double target = 0.0;
    double maxAcc = 0.0;
    double j = 0.0;
    double twoJ = 0.0;
    double jT = 0.0;

    void SetJerk(double p_jerk)
    {
        if (p_jerk == j)
            return;
        j = p_jerk;
        twoJ = 2.0 * j;
        jT = j * T;
    }

    bool StandingStill() const { return a <= Tolerance && v <= Tolerance; }

    // Raise when below the acceleration that reaches the target exactly,
    // lower when above it, else hold.
    int GreedyMode() const
    {
        const double dv = target - v;
        if (BelowNeeded(a + jT, dv))
            return Raise;
        if (AboveNeeded(a - jT, dv))
            return Lower;
        if (a == 0.0 && std::abs(dv) > Tolerance)
            return target < v ? Lower : Raise;
        return Hold;
    }

    // Whether p_value lies below (above) the acceleration sqrt(2 j |dv|),
    // signed like dv, that reaches the target exactly under the jerk limit;
    // compared in squares, since this runs for every simulated cycle.
    bool BelowNeeded(double p_value, double p_dv) const
    {
        if (p_dv >= 0)
            return p_value < 0 || p_value * p_value < twoJ * p_dv;
        return p_value < 0 && p_value * p_value > twoJ * -p_dv;
    }

    bool AboveNeeded(double p_value, double p_dv) const
    {
        if (p_dv >= 0)
            return p_value > 0 && p_value * p_value > twoJ * p_dv;
        return p_value > 0 || p_value * p_value < twoJ * -p_dv;
    }

    // A bound on how far the braking that a look-ahead simulates can reach
    // when its first cycle takes p_mode, and the highest speed it passes.
    // While the acceleration is still positive the cycles are run exactly as
    // the look-ahead runs them; from there on the continuous jerk-limited
    // stop, with a margin for the lag of the cycle-by-cycle greedy rule.
    double BrakingReach(int p_mode, double &p_peak) const
    {
        Kinematics k = *this;
        k.target = 0.0;
        k.Integrate(p_mode);
        double reach = k.v * T;
        p_peak = k.v;
        while (k.a > 0.0) {
            k.Integrate(k.GreedyMode());
            reach += k.v * T;
            p_peak = std::max(p_peak, k.v);
        }
        return reach + SCurve::Distance(0, p_peak, maxAcc, j) * ReachMargin
               + ReachMarginCycles * p_peak * T;
    }

    void Integrate(int p_mode)
    {
        if (p_mode == Raise || ((p_mode == Hold || p_mode == Lower) && StandingStill()))
            a += jT;
        else if (p_mode == Lower)
            a -= jT;
        a = std::clamp(a, -maxAcc, maxAcc);
        const double next = std::max(v + T * a, 0.0);
        a = (next - v) * inverseT;
        v = next;
    }
};

bool WithinShare(double p_value, double p_reference, double p_share)
{
    return std::abs(p_value - p_reference) <= p_share * std::abs(p_reference);
}

} // namespace

struct VelocityPlannerPrivate
{
    double T = 0.0;
    double velocityScale = 1.0;
    double accelerationScale = 1.0;
    double jerkScale = 1.0;
    double s = 0.0;
    int bound = 0;
    double totalLength = 0.0;
    double endThreshold = 0.0;
    double tailWindow = 0.0;
    std::vector<VelocityBound> input;
    std::vector<VelocityBound> merged;
    std::vector<CriticalPoint> critical;
    size_t currentCritical = 0;
    bool failed = false;
    bool ownStop = false;
    const bool *stop = &ownStop;
    std::vector<double> reachable;
    std::vector<bool> reachableUpToDate;
    Kinematics kin;
    double lookAheadEnd = 0.0;
    bool replaying = false;
    double replayIncrement = 0.0;
    size_t replayIndex = 0;
    std::vector<double> predicted;
    double savedA = 0.0;
    double savedV = 0.0;

    bool Stopped() const { return *stop; }

    void Validate() const;
    void Merge();
    void CapJerks();
    void FindCriticalPoints();
    double AverageOver(int p_first, int p_last, double VelocityBound::*p_field) const;
    double MaximumVelocityOver(int p_first, int p_last) const;

    void UpdateReachable();
    void SetLimits(Kinematics &p_kin, int p_bound) const;
    int ChooseMode();
    int ChooseSafeMode();
    bool LookAhead(int p_firstMode);
    bool BrakingClearlySafe(int p_firstMode) const;
    void StartTailReplay(double &p_ds, double p_accelerationBefore);
    int BoundContaining(double p_s, int p_from) const;
};

void VelocityPlannerPrivate::Validate() const
{
    if (input.empty() || input.front().start != 0.0)
        throw std::runtime_error("segments need start from 0.");
    for (size_t i = 0; i + 1 < input.size(); ++i) {
        if (input[i].end != input[i + 1].start)
            throw std::runtime_error("segments are not continuity.");
        if (input[i].end < input[i].start)
            throw std::runtime_error("segment's start need less than it's end");
    }
    if (input.back().end < input.back().start)
        throw std::runtime_error("segment's start need less than it's end");
}

void VelocityPlannerPrivate::Merge()
{
    int averaged = 0;
    for (const VelocityBound &b : input) {
        if (!merged.empty()) {
            VelocityBound &r = merged.back();
            if (b.startVelocity != 0.0 && b.startVelocity == r.endVelocity
                && WithinShare(b.startVelocity, r.maxVelocity, MergeVelocitySpread)
                && WithinShare(b.maxVelocity, r.maxVelocity, MergeVelocitySpread)
                && WithinShare(b.maxAcceleration, r.maxAcceleration, MergeDynamicsSpread)
                && WithinShare(b.maxJerk, r.maxJerk, MergeDynamicsSpread)) {
                r.end = b.end;
                r.endVelocity = b.endVelocity;
                for (double value : {b.startVelocity, b.maxVelocity}) {
                    r.maxVelocity = (r.maxVelocity * averaged + value) / (averaged + 1);
                    ++averaged;
                }
                continue;
            }
            const double boundary =
                std::min({r.maxVelocity, r.endVelocity, b.startVelocity, b.maxVelocity});
            r.endVelocity = boundary;
            merged.push_back(b);
            merged.back().startVelocity = boundary;
        } else {
            merged.push_back(b);
        }
        averaged = 1;
    }
    merged.front().startVelocity = 0.0;
    merged.back().endVelocity = 0.0;
}

void VelocityPlannerPrivate::CapJerks()
{
    for (VelocityBound &b : merged)
        b.maxJerk = std::min(b.maxJerk, b.maxVelocity * JerkCapShare / (T * T));
}

double VelocityPlannerPrivate::AverageOver(int p_first, int p_last,
                                           double VelocityBound::*p_field) const
{
    double weighted = 0.0;
    double length = 0.0;
    for (int i = p_first; i <= p_last; ++i) {
        weighted += merged[size_t(i)].*p_field * merged[size_t(i)].Length();
        length += merged[size_t(i)].Length();
    }
    if (length > 0.0)
        return weighted / length;
    // Stretches of no length: the plain smallest limit keeps the answer safe.
    double smallest = merged[size_t(p_first)].*p_field;
    for (int i = p_first; i <= p_last; ++i)
        smallest = std::min(smallest, merged[size_t(i)].*p_field);
    return smallest;
}

double VelocityPlannerPrivate::MaximumVelocityOver(int p_first, int p_last) const
{
    double largest = 0.0;
    for (int i = p_first; i <= p_last; ++i)
        largest = std::max(largest, merged[size_t(i)].maxVelocity);
    return largest;
}

void VelocityPlannerPrivate::FindCriticalPoints()
{
    std::vector<int> kept;
    for (int k = 0; k < int(merged.size()); ++k) {
        const VelocityBound &b = merged[size_t(k)];
        if (b.maxVelocity <= b.endVelocity)
            continue;
        const bool critical = b.endVelocity <= b.startVelocity
                              || SCurve::PeakVelocity(b.startVelocity, b.endVelocity,
                                                      b.maxVelocity, b.maxAcceleration,
                                                      b.maxJerk, b.Length())
                                     > b.endVelocity;
        if (!critical)
            continue;
        // A lower point that cannot be reached from an earlier one replaces it.
        while (b.endVelocity != 0.0 && !kept.empty()) {
            const VelocityBound &i = merged[size_t(kept.back())];
            if (b.endVelocity >= i.endVelocity)
                break;
            const double needed = SCurve::Distance(
                b.endVelocity, i.endVelocity,
                AverageOver(kept.back(), k, &VelocityBound::maxAcceleration),
                AverageOver(kept.back(), k, &VelocityBound::maxJerk));
            if (needed <= b.end - i.end)
                break;
            kept.pop_back();
        }
        kept.push_back(k);
    }
    for (int k : kept) {
        const VelocityBound &b = merged[size_t(k)];
        double v = b.endVelocity;
        if (k + 1 < int(merged.size()))
            v = std::min(v, merged[size_t(k) + 1].maxVelocity);
        critical.push_back({b.end, v, k});
    }
    if (critical.empty() || critical.back().s != totalLength)
        critical.push_back({totalLength, 0.0, int(merged.size()) - 1});
}

VelocityPlanner::VelocityPlanner(const std::vector<VelocityBound> &p_bounds, double p_cycleTime,
                                 const bool *p_stop)
    : d(std::make_unique<VelocityPlannerPrivate>())
{
    d->T = p_cycleTime;
    d->kin.T = p_cycleTime;
    d->kin.inverseT = 1.0 / p_cycleTime;
    if (p_stop)
        d->stop = p_stop;
    if (d->Stopped())
        return;
    d->input = p_bounds;
    d->Validate();
    d->Merge();
    d->reachable.reserve(d->merged.size());
    for (const VelocityBound &b : d->merged)
        d->reachable.push_back(b.maxVelocity);
    d->reachableUpToDate.assign(d->merged.size(), false);
    d->CapJerks();
    d->totalLength = d->merged.back().end;
    d->FindCriticalPoints();
    d->endThreshold = MinimumVelocity * d->T > d->totalLength / 2.0
                          ? d->totalLength
                          : d->totalLength - MinimumVelocity * d->T;
    d->tailWindow = std::min(d->totalLength * 0.01, 0.01);
    d->predicted.reserve(PredictedStepsReserve);
}

VelocityPlanner::~VelocityPlanner() = default;

bool VelocityPlanner::IsFinished() const
{
    return d->s >= d->totalLength;
}

double VelocityPlanner::Position() const
{
    return d->s;
}

void VelocityPlanner::Stop()
{
    d->ownStop = true;
    d->stop = &d->ownStop;
}

const std::vector<VelocityBound> &VelocityPlanner::MergedBounds() const
{
    return d->merged;
}

void VelocityPlannerPrivate::UpdateReachable()
{
    const size_t b = size_t(bound);
    if (reachableUpToDate[b])
        return;
    const CriticalPoint &point = critical[currentCritical];
    if (point.v <= MinimumVelocity) {
        reachableUpToDate[b] = true;
        return;
    }
    if (kin.a < BrakingAcceleration)
        return;
    const int last = std::max(bound, point.index);
    const double jerk = AverageOver(bound, last, &VelocityBound::maxJerk);
    if (point.v > T * T * jerk)
        reachable[b] = SCurve::PeakVelocity(
            kin.v, point.v, MaximumVelocityOver(bound, last),
            AverageOver(bound, last, &VelocityBound::maxAcceleration), jerk, point.s - s);
    reachable[b] = std::max(reachable[b], point.v);
    reachableUpToDate[b] = true;
}

void VelocityPlannerPrivate::SetLimits(Kinematics &p_kin, int p_bound) const
{
    const VelocityBound &b = merged[size_t(p_bound)];
    p_kin.maxAcc = b.maxAcceleration * accelerationScale;
    p_kin.SetJerk(b.maxJerk * jerkScale);
}

int VelocityPlannerPrivate::ChooseSafeMode()
{
    SetLimits(kin, bound);
    kin.target = reachable[size_t(bound)] * velocityScale;
    if (failed)
        return LookAhead(Lower) ? Lower : Failed;
    const int greedy = kin.GreedyMode();
    if (LookAhead(greedy))
        return greedy;
    if (greedy != Hold && LookAhead(Hold))
        return Hold;
    if (greedy != Lower && LookAhead(Lower))
        return Lower;
    return Failed;
}

int VelocityPlannerPrivate::ChooseMode()
{
    int mode = ChooseSafeMode();
    const auto standsStill = [this](int p_mode) {
        return (p_mode == Hold || p_mode == Lower) && kin.StandingStill();
    };
    bool lowered = false;
    // A planner that would never start tries again with gentler limits.
    while (standsStill(mode) && accelerationScale > SmallestScale) {
        const double scale = std::max(ScaleStep * jerkScale, SmallestScale);
        velocityScale = accelerationScale = jerkScale = scale;
        lowered = true;
        mode = ChooseSafeMode();
    }
    // Gentler limits of earlier cycles come back step by step once they are safe.
    while (!lowered && accelerationScale < 1.0) {
        const double before[3] = {velocityScale, accelerationScale, jerkScale};
        for (double *scale : {&velocityScale, &accelerationScale, &jerkScale})
            *scale = std::min(*scale / ScaleStep, 1.0);
        const int restored = ChooseSafeMode();
        if (restored == Failed || standsStill(restored)) {
            velocityScale = before[0];
            accelerationScale = before[1];
            jerkScale = before[2];
            SetLimits(kin, bound);
            kin.target = merged[size_t(bound)].maxVelocity * velocityScale;
            break;
        }
        mode = restored;
    }
    failed = mode == Failed;
    return failed ? Lower : mode;
}

bool VelocityPlannerPrivate::BrakingClearlySafe(int p_firstMode) const
{
    const CriticalPoint &point = critical[currentCritical];
    if (kin.v > point.v && point.v >= MinimumVelocity)
        return false; // the braking would first slow to the critical point
    double peak = 0.0;
    const double reach = kin.BrakingReach(p_firstMode, peak);
    const VelocityBound &b = merged[size_t(bound)];
    return peak <= b.maxVelocity && s + reach < std::min(b.end, point.s) - tailWindow;
}

bool VelocityPlannerPrivate::LookAhead(int p_firstMode)
{
    predicted.clear();
    // Far from the end of the bound and from the critical point the braking
    // cannot fail, and it ends too far off to start a tail replay: the
    // simulation would only confirm it.  This keeps cruising cheap.
    if (BrakingClearlySafe(p_firstMode))
        return true;
    Kinematics k = kin;
    double pos = s;
    int idx = bound;
    bool firstCycle = true;
    const CriticalPoint &point = critical[currentCritical];
    const int lastBound = int(merged.size()) - 1;

    // One simulated cycle: returns false when it steps over a bound's speed
    // limit; p_enteredTooFast tells whether it entered a bound faster than
    // that bound's start speed.
    const auto cycle = [&](bool &p_enteredTooFast) {
        SetLimits(k, idx);
        k.Integrate(firstCycle ? p_firstMode : k.GreedyMode());
        firstCycle = false;
        const double step = k.v * T;
        predicted.push_back(step);
        pos += step;
        p_enteredTooFast = false;
        if (k.v > merged[size_t(idx)].maxVelocity)
            return false;
        while (idx < lastBound && pos >= merged[size_t(idx)].end) {
            ++idx;
            if (k.v > merged[size_t(idx)].maxVelocity)
                return false;
            if (k.v > merged[size_t(idx)].startVelocity)
                p_enteredTooFast = true;
        }
        return true;
    };

    bool excessSeen = false;
    if (k.v > point.v && point.v >= MinimumVelocity) {
        k.target = point.v;
        bool pendingExcess = false;
        for (;;) {
            if (Stopped())
                return !excessSeen;
            bool enteredTooFast = false;
            if (!cycle(enteredTooFast))
                return false;
            if (pos > point.s)
                return false;
            if (k.v <= point.v)
                break;
            if (pendingExcess)
                return false;
            pendingExcess = enteredTooFast;
            excessSeen = excessSeen || enteredTooFast;
        }
    }

    k.target = 0.0;
    for (;;) {
        if (Stopped())
            break;
        bool enteredTooFast = false;
        const bool withinLimits = cycle(enteredTooFast);
        if (pos > totalLength)
            return false;
        if (k.v < MinimumVelocity)
            break;
        if (!withinLimits || enteredTooFast)
            return false;
        if (pos == merged[size_t(idx)].end && k.v > merged[size_t(idx)].endVelocity)
            return false;
    }
    lookAheadEnd = pos;
    savedA = k.a;
    savedV = k.v;
    return true;
}

void VelocityPlannerPrivate::StartTailReplay(double &p_ds, double p_accelerationBefore)
{
    if (replaying || predicted.size() < 2)
        return;
    const CriticalPoint &point = critical[currentCritical];
    const double gap = point.s - lookAheadEnd;
    if (gap < 0.0 || gap > tailWindow || point.v > kin.j * T * T)
        return;
    // The look-ahead must be the one of this cycle's motion, so that its
    // steps continue this one.
    if (predicted.front() != p_ds)
        return;
    const double increment = gap / double(predicted.size());
    if (increment > TailStretchShare * p_ds)
        return;
    // The stretch speeds the motion up by increment / T from this cycle on:
    // it must keep the speed, acceleration and jerk limits both in this cycle
    // and in the next, where the extra acceleration ends again.
    const double speed = kin.v + increment / T;
    const double acceleration = kin.a + increment / (T * T);
    const double nextAcceleration = (predicted[1] - predicted[0]) / (T * T);
    if (speed > merged[size_t(bound)].maxVelocity * velocityScale
        || std::abs(acceleration) > kin.maxAcc
        || std::abs(acceleration - p_accelerationBefore) > kin.jT
        || std::abs(nextAcceleration - acceleration) > kin.jT)
        return;
    p_ds += increment;
    replayIncrement = increment;
    replayIndex = 1;
    replaying = true;
}

int VelocityPlannerPrivate::BoundContaining(double p_s, int p_from) const
{
    for (int i = p_from; i < int(merged.size()); ++i) {
        if (merged[size_t(i)].start <= p_s && p_s < merged[size_t(i)].end)
            return i;
    }
    return int(merged.size()) - 1;
}

double VelocityPlanner::NextStep()
{
    VelocityPlannerPrivate &p = *d;
    if (p.Stopped() || IsFinished())
        return 0.0;
    double ds = 0.0;
    bool replayed = false;
    if (p.replaying) {
        if (p.replayIndex < p.predicted.size()) {
            ds = p.predicted[p.replayIndex++] + p.replayIncrement;
            replayed = true;
        } else {
            p.replaying = false;
            p.kin.v = p.savedV;
            p.kin.a = p.savedA;
            p.kin.maxAcc = 0.0;
            p.kin.SetJerk(0.0);
        }
    }
    if (!replayed) {
        while (p.currentCritical + 1 < p.critical.size()
               && p.critical[p.currentCritical].s < p.s)
            ++p.currentCritical;
        p.UpdateReachable();
        const double accelerationBefore = p.kin.a;
        p.kin.Integrate(p.ChooseMode());
        ds = p.kin.v * p.T;
        p.StartTailReplay(ds, accelerationBefore);
    }
    if (p.s + ds >= p.endThreshold)
        ds = p.totalLength - p.s;
    p.s += ds;
    p.bound = p.BoundContaining(p.s, p.bound);
    return ds;
}

double VelocityPlanner::EstimateTime() const
{
    double total = 0.0;
    double previousSpeed = 0.0;
    double previousEnd = 0.0;
    int first = 0;
    for (const CriticalPoint &point : d->critical) {
        const int last = std::max(first, point.index);
        double time = 0.0;
        const double peak = SCurve::PeakVelocity(
            previousSpeed, point.v, d->AverageOver(first, last, &VelocityBound::maxVelocity),
            d->AverageOver(first, last, &VelocityBound::maxAcceleration),
            d->AverageOver(first, last, &VelocityBound::maxJerk), point.s - previousEnd, &time);
        total += time;
        previousSpeed = std::min(peak, point.v);
        previousEnd = point.s;
        first = std::min(point.index + 1, int(d->merged.size()) - 1);
    }
    return total;
}

} // namespace NCAlgorithm
