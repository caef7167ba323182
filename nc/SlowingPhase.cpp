#include "nc/SlowingPhase.h"

#include <algorithm>
#include <cmath>

namespace NCAlgorithm {

namespace {

// Changes of speed this close to the rule's resolution are left to the
// simulation, whose rounding may put them on either side.
constexpr double ClearChange = 1e3 * SpeedResolution;
// The rule's choices that a change of speed this much (relative) larger or
// smaller would turn are rounding's: the closed form leaves them open.
constexpr double RuleRounding = 1e-10;
// A ramp whose steps are the jerk step itself lands on the rule's lower
// acceleration within rounding.
constexpr double LandingRounding = 1e-9;
constexpr long MaxPhaseCycles = 1L << 24;

// Sum over j = 0..p of j (j + 1).
double RampTriangle(double p_p)
{
    return p_p < 0 ? 0.0 : p_p * (p_p + 1) * (p_p + 2) / 3;
}

} // namespace

bool SlowingPhase::Solve(const Kinematics &p_kin, double p_target)
{
    m_rule = p_kin;
    m_target = p_target;
    const double jT = m_rule.jT;
    const double A = m_rule.maxAcc;
    m_start = State{0, -p_kin.a, p_kin.v - p_target, 0.0};
    if (!(m_start.c > ClearChange) || !(jT > 0.0) || std::abs(m_start.u) > A)
        return false;
    m_capAt = std::max(long(std::ceil((A - m_start.u) / jT)), 0L);
    while (m_capAt > 0 && m_start.u + double(m_capAt - 1) * jT >= A)
        --m_capAt;
    while (m_start.u + double(m_capAt) * jT < A)
        ++m_capAt;

    // The cycles on both sides of the end of the push must make their
    // choice clearly, or rounding could make the simulated rule choose
    // otherwise.
    long pushes = 0;
    if (!CountPushes(pushes))
        return false;
    m_ease = Pushed(pushes);
    const State lastPush = Pushed(std::max(pushes - 1, 0L));
    if (!(m_ease.c > SpeedResolution + ClearChange)
        || !Clear([&](double p_scale) { return Pushes(m_ease, p_scale); })
        || !Clear([&](double p_scale) { return Pushes(lastPush, p_scale); }))
        return false;
    long eases = 0;
    if (!CountEases(eases))
        return false;
    m_land = Eased(eases);
    if (!(m_land.c > SpeedResolution + ClearChange)
        || !Clear([&](double p_scale) {
               long ramp = 0;
               Landing(m_land, p_scale, ramp);
               return ramp;
           }))
        return false;
    // The landing must be one the jerk allows from here.
    const double lo = std::max(m_land.u - jT, -A);
    m_x = Landing(m_land, 1.0, m_ramp);
    if (LandsBelow(m_x, lo) || m_ramp < 1 || m_x <= 0.0)
        return false;
    m_cycles = m_land.cycle + m_ramp;
    return Change(m_cycles - 1) > ClearChange;
}

bool SlowingPhase::LandsBelow(double p_landing, double p_lower)
{
    return p_landing < p_lower - LandingRounding * std::max(1.0, std::abs(p_lower));
}

// Braked harder than a landing needs, the rule eases the deceleration off by
// one jerk step a cycle until a landing is within reach.  Its landing ramp
// shortens by steps while the speed falls, so that moment is no root of one
// series: the cycles are scanned, on the closed-form states, with the
// shortest ramp carried from cycle to cycle.  A landing within rounding of
// the rule's lower acceleration, an ease that passes the target or turns
// the deceleration into acceleration is left to the simulation.
bool SlowingPhase::CountEases(long &p_eases) const
{
    const double jT = m_rule.jT;
    State state = m_ease;
    double ramp = m_rule.ShortestRamp(2.0 * state.c * m_rule.inverseT);
    for (long eases = 0; eases <= MaxPhaseCycles; ++eases) {
        const double q = 2.0 * state.c * m_rule.inverseT;
        while (ramp > 1.0 && m_rule.RampFits(q, ramp - 1.0))
            ramp -= 1.0;
        const double lo = std::max(state.u - jT, -m_rule.maxAcc);
        const double landing = q / (ramp + 1.0);
        if (std::abs(landing - lo) <= 2 * LandingRounding * std::max(1.0, std::abs(lo)))
            return false;
        if (!LandsBelow(landing, lo)) {
            p_eases = eases;
            return true;
        }
        state.u -= jT;
        state.c -= m_rule.T * state.u;
        if (state.u < 0.0 || !(state.c > SpeedResolution + ClearChange))
            return false;
    }
    return false;
}

SlowingPhase::State SlowingPhase::Eased(long p_i) const
{
    const double i = double(p_i);
    const double jT = m_rule.jT;
    const double decelerationSum = i * m_ease.u - jT * i * (i + 1) / 2;
    const double decelerationSums = m_ease.u * i * (i + 1) / 2 - jT * i * (i + 1) * (i + 2) / 6;
    return State{m_ease.cycle + p_i, m_ease.u - i * jT, m_ease.c - m_rule.T * decelerationSum,
                 m_ease.sumC + i * m_ease.c - m_rule.T * decelerationSums};
}

double SlowingPhase::Distance(long p_cycle) const
{
    return m_rule.T * (double(p_cycle) * m_target + SumOfChanges(p_cycle));
}

double SlowingPhase::Peak() const
{
    if (m_start.u >= 0.0)
        return Speed(0);
    const long rising = std::min(long(std::floor(-m_start.u / m_rule.jT)), m_ease.cycle);
    return std::max(Speed(0), Speed(std::max(rising, 0L)));
}

long SlowingPhase::FirstCycleReaching(double p_distance) const
{
    long lo = 0;
    long hi = m_cycles + 1;
    while (hi - lo > 1) {
        const long mid = lo + (hi - lo) / 2;
        if (Distance(mid) >= p_distance)
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

double SlowingPhase::Deceleration(long p_cycle) const
{
    if (p_cycle <= m_ease.cycle)
        return Pushed(p_cycle).u;
    if (p_cycle <= m_land.cycle)
        return Eased(p_cycle - m_ease.cycle).u;
    const long i = p_cycle - m_land.cycle;
    return i > m_ramp ? 0.0 : m_x * double(m_ramp + 1 - i) / double(m_ramp);
}

double SlowingPhase::Change(long p_cycle) const
{
    if (p_cycle <= m_ease.cycle)
        return Pushed(p_cycle).c;
    if (p_cycle <= m_land.cycle)
        return Eased(p_cycle - m_ease.cycle).c;
    // The ramp's change left after i of its n cycles: c (n - i) (n - i + 1) / (n (n + 1)).
    const double left = double(std::max(m_ramp - (p_cycle - m_land.cycle), 0L));
    const double n = double(m_ramp);
    return m_land.c * left * (left + 1) / (n * (n + 1));
}

double SlowingPhase::SumOfChanges(long p_cycle) const
{
    if (p_cycle <= m_ease.cycle)
        return PushedChangeSum(p_cycle);
    if (p_cycle <= m_land.cycle)
        return Eased(p_cycle - m_ease.cycle).sumC;
    const double i = double(std::min(p_cycle - m_land.cycle, m_ramp));
    const double n = double(m_ramp);
    return m_land.sumC + m_land.c * (RampTriangle(n - 1) - RampTriangle(n - i - 1)) / (n * (n + 1));
}

SlowingPhase::State SlowingPhase::Pushed(long p_i) const
{
    const double u = p_i >= m_capAt ? m_rule.maxAcc : m_start.u + double(p_i) * m_rule.jT;
    return State{p_i, u, m_start.c - m_rule.T * PushedDecelerationSum(p_i), PushedChangeSum(p_i)};
}

// The decelerations of pushes 1..i: rising by jT up to the cap, then flat.
double SlowingPhase::PushedDecelerationSum(long p_i) const
{
    const double rising = double(std::min(p_i, std::max(m_capAt - 1, 0L)));
    return rising * m_start.u + m_rule.jT * rising * (rising + 1) / 2
           + (double(p_i) - rising) * m_rule.maxAcc;
}

// The changes after pushes 1..i: c_k = c_0 - T (sum of the first k
// decelerations), summed over k.
double SlowingPhase::PushedChangeSum(long p_i) const
{
    const long risingCycles = std::min(p_i, std::max(m_capAt - 1, 0L));
    const double rising = double(risingCycles);
    const double capped = double(p_i) - rising;
    const double decelerationSums = m_start.u * rising * (rising + 1) / 2
                                    + m_rule.jT * rising * (rising + 1) * (rising + 2) / 6
                                    + capped * PushedDecelerationSum(risingCycles)
                                    + m_rule.maxAcc * capped * (capped + 1) / 2;
    return double(p_i) * m_start.c - m_rule.T * decelerationSums;
}

bool SlowingPhase::CountPushes(long &p_pushes) const
{
    const auto pushes = [this](long p_i) { return Pushes(Pushed(p_i), 1.0); };
    if (!pushes(0)) {
        p_pushes = 0;
        return true;
    }
    long lo = 0;
    long hi = 1;
    while (pushes(hi)) {
        lo = hi;
        hi *= 2;
        if (hi > MaxPhaseCycles)
            return false;
    }
    while (hi - lo > 1) {
        const long mid = lo + (hi - lo) / 2;
        if (pushes(mid))
            lo = mid;
        else
            hi = mid;
    }
    p_pushes = hi;
    return true;
}

bool SlowingPhase::Pushes(const State &p_state, double p_scale) const
{
    const double change = p_state.c * p_scale;
    return change > SpeedResolution
           && m_rule.PushesOn(change, std::min(p_state.u + m_rule.jT, m_rule.maxAcc));
}

double SlowingPhase::Landing(const State &p_state, double p_scale, long &p_ramp) const
{
    Kinematics rule = m_rule;
    const double x = rule.LandingAtMost(2.0 * p_state.c * p_scale * rule.inverseT,
                                        std::min(p_state.u + rule.jT, rule.maxAcc));
    p_ramp = long(rule.landingRamp);
    return x;
}

template <typename Choice>
bool SlowingPhase::Clear(Choice p_choice)
{
    return p_choice(1 - RuleRounding) == p_choice(1 + RuleRounding);
}

} // namespace NCAlgorithm
