/*
 * Turns a move between two positions into four axis displacements and a path length, limits the
 * path's speed, acceleration and jerk so that no axis exceeds its own, and emits the profile cycle
 * by cycle as pulses. Either setter ends in SetMove, which prepares what Execute reads, so one of
 * them has to run first. The pulse carry belongs to the receiver, not to the jump.
 */
#include "nc/TubePointJumper.h"

#include "geometry/AxisCoord.h"
#include "geometry/TubeCoord.h"
#include "geometry/TubeCoordFunction.h"
#include "geometry/TubeCoordFunctionPrivate.h"
#include "nc/ItemReceiver.h"
#include "nc/JumpProfiles.h"
#include "nc/PulseCarry.h"
#include "nc/VelocityBound.h"

#include <algorithm>
#include <cmath>

namespace NCAlgorithm {

struct TubePointJumperPrivate
{
    AxisConfigs axes;
    double velocity;
    double acceleration;
    double jerk;
    double cycleTime;
    // SetMove writes the move, the length and the bound together, so they describe the same jump.
    std::array<double, 4> move{};
    double length = 0.0;
    VelocityBound bound;
    bool moveZ;
    int maxPulsePerCycle;
};

namespace {

constexpr double FullTurn = 2.0 * M_PI;

// The turn from one angle to another the short way round, in [-pi, pi].
double ShortTurn(double p_from, double p_to)
{
    // fmod leaves less than one full turn either way, so one correction is enough. From 0.1 to 6.2
    // the difference 6.1 exceeds pi and becomes about -0.18.
    double turn = std::fmod(p_to - p_from, FullTurn);
    while (turn > M_PI)
        turn -= FullTurn;
    while (turn < -M_PI)
        turn += FullTurn;
    return turn;
}

} // namespace

CTubePointJumper::CTubePointJumper(const AxisConfigs &p_axes, double p_velocity,
                                   double p_acceleration, double p_jerk, double p_cycleTime,
                                   int p_maxPulsePerCycle, bool p_moveZ)
    : d(std::make_unique<TubePointJumperPrivate>())
{
    d->axes = p_axes;
    d->velocity = p_velocity;
    d->acceleration = p_acceleration;
    d->jerk = p_jerk;
    d->cycleTime = p_cycleTime;
    d->maxPulsePerCycle = p_maxPulsePerCycle;
    d->moveZ = p_moveZ;
}

CTubePointJumper::~CTubePointJumper() = default;

void CTubePointJumper::SetTubeCoords(const TubeCoord &p_from, const TubeCoord &p_to,
                                     const TubeCoordFunction *p_coord)
{
    const gp_Pnt from = p_coord->RotatedPoint(p_from);
    const gp_Pnt to = p_coord->RotatedPoint(p_to);
    // The angle is measured from the target normal back to the start normal, so its sign is
    // opposite to the normal's own turn about the axis direction.
    const double turn =
        p_to.normal.AngleWithRef(p_from.normal, p_coord->PrivatePointer()->axisDirection);
    SetMove(to.X() - from.X(), to.Y() - from.Y(), to.Z() - from.Z(), turn);
}

void CTubePointJumper::SetAxisCoords(const CAxisCoord &p_from, const CAxisCoord &p_to)
{
    SetMove(p_to[0] - p_from[0], p_to[1] - p_from[1], p_to[2] - p_from[2],
            ShortTurn(p_from[CAxisCoord::A], p_to[CAxisCoord::A]));
}

void CTubePointJumper::SetMove(double p_dx, double p_dy, double p_dz, double p_dA)
{
    d->move = {p_dx, p_dy, d->moveZ ? p_dz : 0.0, p_dA};
    // Z is taken from the stored move, so a Z that is held back does not lengthen the path.
    d->length = std::sqrt(p_dx * p_dx + p_dy * p_dy + d->move[InterpZ] * d->move[InterpZ]
                          + p_dA * p_dA);
    // Each axis's own limit, scaled to the path: the path moves L while the
    // axis moves |delta|.
    VelocityBound bound;
    bound.maxVelocity = d->velocity;
    bound.maxAcceleration = d->acceleration;
    bound.maxJerk = d->jerk;
    for (size_t i = 0; i < 4; ++i) {
        const double delta = std::abs(d->move[i]);
        // An axis that stands still sets no limit, and its scale would divide by zero.
        if (delta == 0.0)
            continue;
        // For a move of 3 in X and 4 in Y the length is 5. A limit of 300 on both axes allows the
        // path 500 by X and 375 by Y, and the smaller one holds.
        const double scale = d->length / delta;
        bound.maxVelocity = std::min(bound.maxVelocity, d->axes[i].maxVelocity * scale);
        bound.maxAcceleration = std::min(bound.maxAcceleration, d->axes[i].maxAcceleration * scale);
        bound.maxJerk = std::min(bound.maxJerk, d->axes[i].maxJerk * scale);
    }
    bound.startVelocity = 0.0;
    bound.endVelocity = 0.0;
    bound.start = 0.0;
    bound.end = d->length;
    d->bound = bound;
}

void CTubePointJumper::Execute(ItemReceiver *p_receiver, JumpProfiles *p_profiles)
{
    JumpProfiles ownProfiles;
    JumpProfiles &profiles = p_profiles ? *p_profiles : ownProfiles;
    const std::vector<double> &steps = profiles.Steps(d->bound, d->cycleTime, p_receiver->StopPtr());
    double *comp = p_receiver->GetCompPulse();
    // The stop is checked before each item, so a stopped jump ends part of the way along.
    for (size_t k = 0; k < steps.size() && !p_receiver->IsStopped(); ++k) {
        std::array<double, 4> displacement;
        // Each step is a distance along the path, shared out by the axis's part of the move: 0.05
        // on a 3-4-5 move gives 0.03 and 0.04.
        for (size_t i = 0; i < 4; ++i)
            displacement[i] = steps[k] * d->move[i] / d->length;
        const std::array<int, 4> pulses =
            PulseCarry::Take(comp, displacement, d->axes, d->maxPulsePerCycle);
        p_receiver->AddItem(CInterpItem::MakeMotion(pulses));
        // Settling comes after the item is added, so an item the receiver throws on is not settled
        // against the carry.
        PulseCarry::Settle(comp, pulses);
    }
}

} // namespace NCAlgorithm
