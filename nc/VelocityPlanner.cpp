#include "nc/VelocityPlanner.h"

#include "nc/Kinematics.h"
#include "nc/SCurve.h"
#include "nc/SlowingPhase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace NCAlgorithm {

namespace {

constexpr double MinimumVelocity = 0.005;
constexpr double BrakingAcceleration = -0.01;
constexpr double MergeVelocitySpread = 0.05;
constexpr double MergeDynamicsSpread = 0.5;
// The jerk of a bound is capped so that one cycle's jerk changes the speed by
// at most this share of the bound's maximum velocity.
constexpr double JerkCapShare = 0.01;
constexpr double SmallestScale = 0.00001;
constexpr double EndRounding = 1e-12;
constexpr double ScaleStep = 0.005;
constexpr size_t PredictedStepsReserve = 1000;
// The easing of the acceleration the quick braking bound runs before the
// closed form, and the longest it runs at all.
constexpr long QuickEasingCycles = 64;
constexpr long LongestEasingCycles = 1L << 24;

struct CriticalPoint
{
    double s;
    double v;
    int index;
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
    StopFlag ownStop{false};
    const StopFlag *stop = &ownStop;
    std::vector<double> reachable;
    std::vector<bool> reachableUpToDate;
    Kinematics kin;
    // The candidate mode whose look-ahead failed last in this cycle's choice.
    Mode overshotMode = Failed;
    // Where the braking of the last look-ahead ended or failed, and that of
    // the overshooting candidate.
    double lookAheadReach = 0.0;
    double overshotReach = 0.0;
    bool replaying = false;
    size_t replayIndex = 0;
    std::vector<double> replaySteps;
    std::vector<double> stopSteps[2];
    double savedA = 0.0;
    double savedV = 0.0;

    bool Stopped() const { return *stop; }
    // The speed the look-ahead brakes to first: the critical point's, when
    // it must slow to it, else a stop.
    double BrakingTarget() const
    {
        const CriticalPoint &point = critical[currentCritical];
        return kin.v > point.v && point.v >= MinimumVelocity ? point.v : 0.0;
    }

    void Validate() const;
    void Merge();
    void CapJerks();
    void FindCriticalPoints();
    double AverageOver(int p_first, int p_last, double VelocityBound::*p_field) const;
    double MaximumVelocityOver(int p_first, int p_last) const;

    void UpdateReachable();
    void SetLimits(Kinematics &p_kin, int p_bound) const;
    Mode ChooseMode();
    Mode ChooseSafeMode();
    bool LookAhead(Mode p_firstMode);
    bool BrakingClearlySafe(Mode p_firstMode, long p_maxEasing, bool &p_easingCut) const;
    enum PhaseVerdict { SimulatePhase, PhaseFails, PhaseHolds, PhasePassed };
    PhaseVerdict SolvePhase(Kinematics &p_k, double &p_pos, int &p_idx, bool p_slowing,
                            const CriticalPoint &p_point) const;
    double SimulateStop(const Kinematics &p_from, Mode p_firstMode, int p_lastBound,
                        std::vector<double> &p_steps, bool &p_keptJerk) const;
    bool StartStopReplay(const Kinematics &p_before, Mode p_mode, double &p_ds);
    bool ReplayFits(const std::vector<double> &p_steps, double p_stopAt,
                    const Kinematics &p_before) const;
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
    // Without a positive speed, acceleration and jerk the head never moves
    // along a stretch, and the plan would wait for ever (unset axis limits).
    for (const VelocityBound &b : input) {
        const bool moves = b.maxVelocity > 0.0 && b.maxAcceleration > 0.0 && b.maxJerk > 0.0;
        if (b.end > b.start && !moves)
            throw std::runtime_error("segment's speed, acceleration and jerk limits must be greater than 0.");
    }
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
                                 const StopFlag *p_stop)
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
    // The stop lands on the end itself; the last step only closes what
    // rounding leaves.  Closing a whole cycle at minimum speed instead would
    // drop that speed at once, beyond the jerk limit of a gentle stop.
    d->endThreshold = d->totalLength - EndRounding * std::max(d->totalLength, 1.0);
    d->tailWindow = std::min(d->totalLength * 0.01, 0.01);
    for (std::vector<double> &steps : d->stopSteps)
        steps.reserve(PredictedStepsReserve);
    d->replaySteps.reserve(PredictedStepsReserve);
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

Mode VelocityPlannerPrivate::ChooseSafeMode()
{
    SetLimits(kin, bound);
    kin.target = reachable[size_t(bound)] * velocityScale;
    overshotMode = Failed;
    if (failed)
        return LookAhead(Lower) ? Lower : Failed;
    // A candidate whose first cycle matches one that failed would fail alike.
    double failedAccelerations[4];
    int failures = 0;
    for (Mode mode : {Track, Hold, Brake, Lower}) {
        // Braking to a standstill from one is no choice: it would never start.
        if (mode == Brake && kin.StandingStill())
            continue;
        Kinematics first = kin;
        if (mode == Brake)
            first.target = BrakingTarget();
        first.Integrate(mode);
        if (std::find(failedAccelerations, failedAccelerations + failures, first.a)
            != failedAccelerations + failures)
            continue;
        if (LookAhead(mode))
            return mode;
        failedAccelerations[failures++] = first.a;
        overshotMode = mode;
        overshotReach = lookAheadReach;
    }
    return Failed;
}

Mode VelocityPlannerPrivate::ChooseMode()
{
    Mode mode = ChooseSafeMode();
    const auto standsStill = [this](Mode p_mode) {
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
        const Mode overshotBefore = overshotMode;
        const double overshotReachBefore = overshotReach;
        for (double *scale : {&velocityScale, &accelerationScale, &jerkScale})
            *scale = std::min(*scale / ScaleStep, 1.0);
        const Mode restored = ChooseSafeMode();
        if (restored == Failed || standsStill(restored)) {
            velocityScale = before[0];
            accelerationScale = before[1];
            jerkScale = before[2];
            overshotMode = overshotBefore;
            overshotReach = overshotReachBefore;
            SetLimits(kin, bound);
            kin.target = merged[size_t(bound)].maxVelocity * velocityScale;
            break;
        }
        mode = restored;
    }
    failed = mode == Failed;
    if (!failed)
        return mode;
    // With no braking proven, stop as fast as the jerk allows to land at rest:
    // lowering the acceleration blindly would hold the deceleration up to
    // speed 0 and then drop it at once.  From rest only a start is left.
    return kin.StandingStill() ? Lower : Brake;
}

bool VelocityPlannerPrivate::BrakingClearlySafe(Mode p_firstMode, long p_maxEasing,
                                                bool &p_easingCut) const
{
    double peak = 0.0;
    const CriticalPoint &point = critical[currentCritical];
    const double reach = kin.BrakingReach(p_firstMode, BrakingTarget(), p_maxEasing, peak, p_easingCut);
    const VelocityBound &b = merged[size_t(bound)];
    return peak <= b.maxVelocity && s + reach < std::min(b.end, point.s) - tailWindow;
}

// Positions and speeds the closed form puts this close to a limit are
// left to the simulation, whose rounding differs from the closed form's.
constexpr double ClosedFormPositionMargin = 1e-7;
constexpr double ClosedFormSpeedMargin = 1e-7;

// The slowing to the critical point's speed (p_slowing) or the stop that
// follows, in closed form, judged as the look-ahead's cycles judge them.
// Passed: the slowing ends in time; p_k, p_pos and p_idx are its end.
// Fails: p_pos is where the cycle that fails ends, as the simulation leaves it.
VelocityPlannerPrivate::PhaseVerdict
VelocityPlannerPrivate::SolvePhase(Kinematics &p_k, double &p_pos, int &p_idx, bool p_slowing,
                                   const CriticalPoint &p_point) const
{
    SetLimits(p_k, p_idx);
    SlowingPhase phase;
    if (!phase.Solve(p_k, p_slowing ? p_point.v : 0.0))
        return SimulatePhase;
    const long cycles = phase.Cycles();
    const double endPos = p_pos + phase.Distance(cycles);
    const double peak = phase.Peak();
    const int lastBound = int(merged.size()) - 1;
    const auto near = [](double p_value, double p_limit, double p_margin) {
        return std::abs(p_value - p_limit) <= p_margin;
    };
    // A speed above a bound's limit is left to the simulation: which cycle
    // passes it is not needed elsewhere.
    const auto overLimit = [&](double p_limit) {
        return peak > p_limit - ClosedFormSpeedMargin;
    };
    if (overLimit(merged[size_t(p_idx)].maxVelocity))
        return SimulatePhase;
    // The first cycle that fails; none when past the last.
    long failing = cycles + 1;
    const auto firstBeyond = [&](double p_limit, long p_lastChecked) {
        const long beyond = phase.FirstCycleReaching(p_limit - p_pos);
        if (beyond <= cycles && near(p_pos + phase.Distance(beyond), p_limit, ClosedFormPositionMargin))
            return -1L;
        if (beyond > 1 && near(p_pos + phase.Distance(beyond - 1), p_limit, ClosedFormPositionMargin))
            return -1L;
        return beyond <= p_lastChecked ? beyond : cycles + 1;
    };
    int idx = p_idx;
    // Each bound end the phase passes: the cycle that passes it, and the
    // speed it enters the next bound with.
    while (idx < lastBound && merged[size_t(idx)].end <= endPos + ClosedFormPositionMargin) {
        const double end = merged[size_t(idx)].end;
        const long crossing = firstBeyond(end, cycles);
        if (crossing < 0 || crossing > cycles)
            return SimulatePhase;
        const VelocityBound &next = merged[size_t(idx) + 1];
        Kinematics limits = p_k;
        SetLimits(limits, idx + 1);
        if (limits.maxAcc != p_k.maxAcc || limits.j != p_k.j || overLimit(next.maxVelocity))
            return SimulatePhase;
        // Entering too fast fails a stop before its rest, and a slowing in
        // the cycle after the entry when that cycle still slows.
        const long failsAt = p_slowing ? crossing + 1 : crossing;
        if (failsAt < cycles) {
            const double v = phase.Speed(crossing);
            if (near(v, next.startVelocity, ClosedFormSpeedMargin))
                return SimulatePhase;
            if (v > next.startVelocity)
                failing = std::min(failing, failsAt);
        }
        ++idx;
    }
    if (near(endPos, merged[size_t(idx)].end, ClosedFormPositionMargin))
        return SimulatePhase;
    // A slowing must not pass the point before its last cycle; a stop must
    // not pass the end of the path.
    const long passing = p_slowing ? firstBeyond(p_point.s, cycles - 1) : firstBeyond(totalLength, cycles);
    if (passing < 0)
        return SimulatePhase;
    failing = std::min(failing, passing);
    if (failing <= cycles) {
        p_pos += phase.Distance(failing);
        return PhaseFails;
    }
    if (!p_slowing)
        return PhaseHolds;
    p_k.lastChange = phase.Acceleration(cycles) - phase.Acceleration(cycles - 1);
    p_k.a = phase.Acceleration(cycles);
    p_k.v = phase.Speed(cycles);
    p_pos = endPos;
    p_idx = idx;
    return PhasePassed;
}

bool VelocityPlannerPrivate::LookAhead(Mode p_firstMode)
{
    // Far from the end of the bound and from the critical point the braking
    // cannot fail: the simulation would only confirm it.  This keeps
    // cruising cheap.  A long easing of the acceleration is run only when
    // the closed form below leaves the braking to the simulation.
    bool easingCut = false;
    if (BrakingClearlySafe(p_firstMode, QuickEasingCycles, easingCut))
        return true;
    Kinematics k = kin;
    double &pos = lookAheadReach;
    pos = s;
    int idx = bound;
    bool firstCycle = true;
    const CriticalPoint &point = critical[currentCritical];
    const int lastBound = int(merged.size()) - 1;

    // One simulated cycle: returns false when it steps over a bound's speed
    // or jerk limit; p_enteredTooFast tells whether it entered a bound faster than
    // that bound's start speed.
    // The first cycle is this cycle's motion, toward this cycle's target
    // unless it brakes.
    const auto cycle = [&](bool &p_enteredTooFast) {
        SetLimits(k, idx);
        if (firstCycle && p_firstMode == Brake) {
            k.Integrate(Brake);
            firstCycle = false;
        } else if (firstCycle) {
            const double target = k.target;
            k.target = kin.target;
            k.Integrate(p_firstMode);
            k.target = target;
            firstCycle = false;
        } else {
            k.Integrate(Track);
        }
        pos += k.v * T;
        p_enteredTooFast = false;
        if (k.v > merged[size_t(idx)].maxVelocity || !k.KeptJerk())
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

    // First the braking slows to the critical point's speed, where it must,
    // then it stops.  A braking that is still accelerating and rises above
    // that speed before the point, in its first cycle or any later one,
    // slows to it from there, as the look-ahead of that cycle will.
    bool slowing = k.v > point.v && point.v >= MinimumVelocity;
    bool mayStartSlowing = !slowing && point.v >= MinimumVelocity;
    bool excessSeen = false;
    bool pendingExcess = false;
    k.target = slowing ? point.v : 0.0;
    // Each phase of the braking is solved in closed form once it has begun;
    // only a phase the closed form leaves open is run cycle by cycle.
    bool phaseSolved = false;
    for (;;) {
        if (Stopped())
            return !slowing || !excessSeen;
        if (!firstCycle && !phaseSolved && (slowing ? !pendingExcess : !mayStartSlowing)) {
            phaseSolved = true;
            const PhaseVerdict verdict = SolvePhase(k, pos, idx, slowing, point);
            if (verdict == PhaseFails || verdict == PhaseHolds)
                return verdict == PhaseHolds;
            if (verdict == PhasePassed) {
                slowing = false;
                k.target = 0.0;
                phaseSolved = false;
                continue;
            }
            if (easingCut && BrakingClearlySafe(p_firstMode, LongestEasingCycles, easingCut))
                return true;
            easingCut = false;
        }
        bool enteredTooFast = false;
        const bool withinLimits = cycle(enteredTooFast);
        if (slowing) {
            if (!withinLimits)
                return false;
            // Slow enough by the end of the cycle that passes the point is
            // in time: a braking without this phase may pass it so too.
            if (k.v <= point.v + SpeedResolution) {
                slowing = false;
                k.target = 0.0;
                phaseSolved = false;
                continue;
            }
            if (pos > point.s || pendingExcess)
                return false;
            pendingExcess = enteredTooFast;
            excessSeen = excessSeen || enteredTooFast;
            continue;
        }
        // A stop counts only once speed and acceleration are both about 0:
        // a braking that reaches speed 0 with a hard deceleration would have
        // to drop it at once, beyond the jerk limit.
        if (pos > totalLength)
            return false;
        if (k.AtRest())
            return k.RestsGently();
        if (!withinLimits || enteredTooFast)
            return false;
        if (pos == merged[size_t(idx)].end && k.v > merged[size_t(idx)].endVelocity)
            return false;
        if (mayStartSlowing && k.v > point.v && pos <= point.s) {
            slowing = true;
            mayStartSlowing = false;
            k.target = point.v;
            phaseSolved = false;
        }
    }
}

double VelocityPlannerPrivate::SimulateStop(const Kinematics &p_from, Mode p_firstMode,
                                            int p_lastBound, std::vector<double> &p_steps,
                                            bool &p_keptJerk) const
{
    p_steps.clear();
    p_keptJerk = true;
    Kinematics k = p_from;
    if (p_firstMode == Brake)
        k.target = 0.0;
    double pos = s;
    int idx = bound;
    Mode mode = p_firstMode;
    do {
        SetLimits(k, idx);
        k.Integrate(mode);
        mode = Track;
        k.target = 0.0;
        p_keptJerk = p_keptJerk && k.KeptJerk();
        p_steps.push_back(k.v * T);
        pos += p_steps.back();
        while (idx < p_lastBound && pos >= merged[size_t(idx)].end)
            ++idx;
    } while (!k.AtRest() && !Stopped());
    return pos;
}

// The mix keeps the limits of the brakings only where both run in bounds of
// equal limits; it is checked against those of the bound each cycle starts in.
bool VelocityPlannerPrivate::ReplayFits(const std::vector<double> &p_steps, double p_stopAt,
                                        const Kinematics &p_before) const
{
    double pos = s;
    int idx = bound;
    double previousV = p_before.v;
    double previousA = p_before.a;
    for (double step : p_steps) {
        const double v = step / T;
        const double a = (v - previousV) / T;
        Kinematics limits = p_before;
        SetLimits(limits, idx);
        if (std::abs(a) > limits.maxAcc * (1 + 1e-9) + SpeedResolution
            || std::abs(a - previousA) > limits.JerkStepLimit())
            return false;
        previousV = v;
        previousA = a;
        pos += step;
        if (pos > p_stopAt || v > merged[size_t(idx)].maxVelocity * velocityScale)
            return false;
        while (pos < p_stopAt && pos >= merged[size_t(idx)].end) {
            ++idx;
            if (v > merged[size_t(idx)].startVelocity
                || v > merged[size_t(idx)].maxVelocity * velocityScale)
                return false;
        }
    }
    return true;
}

// A stop at a point (critical speed at most j T^2) is planned once, when the
// braking must begin: this cycle's mode brakes short of the point, the mode
// tried before it would pass it.  Both brakings end at rest, and so does any
// mix of the two taken cycle by cycle with fixed weights; its speeds,
// accelerations and jerks lie between theirs, inside the limits.  The weights
// that make it end exactly on the point give the steps of the whole stop,
// which are then replayed without a crawl at the end.
bool VelocityPlannerPrivate::StartStopReplay(const Kinematics &p_before, Mode p_mode, double &p_ds)
{
    if (overshotMode == Failed || p_mode == overshotMode)
        return false;
    // The stop ahead: the first critical point slow enough to stop on.
    size_t stopPoint = currentCritical;
    while (critical[stopPoint].v > kin.j * T * T) {
        if (++stopPoint == critical.size())
            return false;
    }
    const CriticalPoint &point = critical[stopPoint];
    // Only a candidate that failed by running over the point brackets it.
    if (overshotReach < point.s)
        return false;
    std::vector<double> &shortSteps = stopSteps[0];
    std::vector<double> &longSteps = stopSteps[1];
    bool shortKeptJerk = false;
    bool longKeptJerk = false;
    const double shortEnd = SimulateStop(p_before, p_mode, point.index, shortSteps, shortKeptJerk);
    const double longEnd =
        SimulateStop(p_before, overshotMode, point.index, longSteps, longKeptJerk);
    if (!shortKeptJerk || !longKeptJerk
        || !(shortEnd <= point.s && point.s <= longEnd && shortEnd < longEnd))
        return false;
    const double weight = (longEnd - point.s) / (longEnd - shortEnd);
    const size_t count = std::max(shortSteps.size(), longSteps.size());
    replaySteps.assign(count, 0.0);
    double sum = s;
    size_t lastMoving = 0;
    for (size_t k = 0; k < count; ++k) {
        const double shortStep = k < shortSteps.size() ? shortSteps[k] : 0.0;
        const double longStep = k < longSteps.size() ? longSteps[k] : 0.0;
        replaySteps[k] = weight * shortStep + (1.0 - weight) * longStep;
        if (replaySteps[k] > 0.0)
            lastMoving = k;
        sum += replaySteps[k];
    }
    // Rounding aside, the mix ends on the point: the last moving step takes
    // the remainder.  A stop inside the path keeps one cycle at rest on it.
    replaySteps[lastMoving] += point.s - sum;
    replaySteps.resize(lastMoving + (point.s < totalLength ? 2 : 1));
    if (replaySteps[lastMoving] < 0.0 || !ReplayFits(replaySteps, point.s, p_before))
        return false;
    const size_t last = replaySteps.size() - 1;
    const double previousSpeed = last > 0 ? replaySteps[last - 1] / T : p_before.v;
    savedV = replaySteps[last] / T;
    savedA = (savedV - previousSpeed) / T;
    p_ds = replaySteps[0];
    kin.v = p_ds / T;
    kin.a = (kin.v - p_before.v) / T;
    replayIndex = 1;
    replaying = true;
    return true;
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
        if (p.replayIndex < p.replaySteps.size()) {
            ds = p.replaySteps[p.replayIndex++];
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
        Kinematics before = p.kin;
        const Mode mode = p.ChooseMode();
        if (mode == Brake)
            p.kin.target = p.failed ? 0.0 : p.BrakingTarget();
        before.target = p.kin.target;
        p.kin.Integrate(mode);
        ds = p.kin.v * p.T;
        if (!p.failed)
            p.StartStopReplay(before, mode, ds);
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
