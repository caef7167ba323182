#pragma once

#include "nc/AxisConfig.h"

#include <memory>

struct CAxisCoord;
struct TubeCoord;

namespace NCAlgorithm {

class ItemReceiver;
class JumpProfiles;
class TubeCoordFunction;
struct TubePointJumperPrivate;

// A rapid move with the laser dark between two positions: one straight move
// in X, Y, Z and A (a radian of A counts as a unit of length) with a
// jerk-limited profile from rest to rest, emitted as motion items.
class CTubePointJumper
{
public:
    // p_moveZ false keeps Z where it is.
    CTubePointJumper(const AxisConfigs &p_axes, double p_velocity, double p_acceleration,
                     double p_jerk, double p_cycleTime, int p_maxPulsePerCycle, bool p_moveZ);
    ~CTubePointJumper();
    CTubePointJumper(const CTubePointJumper &) = delete;
    CTubePointJumper &operator=(const CTubePointJumper &) = delete;

    // From the machine position of one tube point to that of another.
    void SetTubeCoords(const TubeCoord &p_from, const TubeCoord &p_to,
                       const TubeCoordFunction *p_coord);
    // Between two machine positions; A turns the short way round.
    void SetAxisCoords(const CAxisCoord &p_from, const CAxisCoord &p_to);
    // Emits the jump into the receiver, one motion item per moving cycle,
    // with the cycles p_profiles keeps for the move (planned afresh without).
    // Throws std::exception when a cycle needs more pulses than the card takes.
    void Execute(ItemReceiver *p_receiver, JumpProfiles *p_profiles = nullptr);

private:
    void SetMove(double p_dx, double p_dy, double p_dz, double p_dA);

    std::unique_ptr<TubePointJumperPrivate> d;
};

} // namespace NCAlgorithm
