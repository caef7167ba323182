#pragma once

#include "nc/StopFlag.h"
#include "nc/VelocityBound.h"

#include <array>
#include <cstddef>
#include <vector>

namespace NCAlgorithm {

// The distance of every moving cycle of the jumps a run has planned, kept by
// the move they were planned for: the velocity planner gives the same cycles
// for the same bound and cycle time, so a jump on a move kept here replays
// them instead of planning them again.  A simulated plan lifts the head and
// lowers it again by the same height between every two contours.  Only the
// few moves used last are kept: most traverses differ from each other, and
// each would otherwise push the lift out.
class JumpProfiles
{
public:
    // The cycles of a move from rest to rest along p_bound.  Planned when no
    // kept move has the same bound and cycle time, and kept unless p_stop
    // ended the planning (the cycles planned until then are given).  Valid
    // until the next call.
    const std::vector<double> &Steps(const VelocityBound &p_bound, double p_cycleTime,
                                     const StopFlag *p_stop);
    // The moves planned rather than replayed.
    long PlannedMoves() const { return m_plannedMoves; }

private:
    struct Profile
    {
        VelocityBound bound;
        double cycleTime = 0.0;
        bool complete = false;
        // The call that used it last; 0 for a place never used.
        unsigned long lastUse = 0;
        std::vector<double> steps;

        bool IsFor(const VelocityBound &p_bound, double p_cycleTime) const;
    };
    static constexpr std::size_t KeptMoves = 4;

    std::array<Profile, KeptMoves> m_kept;
    unsigned long m_calls = 0;
    long m_plannedMoves = 0;
};

} // namespace NCAlgorithm
