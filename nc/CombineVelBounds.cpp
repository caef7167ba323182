/*
 * Cuts the bounds of a path at the ends of the extra bounds and limits each resulting piece by
 * both. CombineVelBounds walks the extra bounds in order and fills the gaps before, between and
 * after them with a default bound; BoundCombiner finds the path bounds under each stretch and
 * appends the pieces. The extra bounds must be sorted and must not overlap, or the pieces come out
 * of order. The result grows in a local vector, so p_result may be one of the inputs.
 */
#include "nc/CombineVelBounds.h"

#include <algorithm>

namespace NCAlgorithm {

namespace {

class BoundCombiner
{
public:
    BoundCombiner(std::vector<VelocityBound> &p_result, const std::vector<VelocityBound> &p_path)
        : m_result(p_result)
        , m_path(p_path)
    {}

    // The stretch [p_start, p_end] under the extra limits p_limits.
    void Emit(double p_start, double p_end, const VelocityBound &p_limits) const
    {
        const size_t first = IndexOf(p_start);
        const size_t last = IndexOf(p_end);
        const VelocityBound &a0 = m_path[first];
        // Both ends lie inside one path bound, so its own boundary speeds do not apply, only its
        // maximum. A bound with equal start and end comes here too: with speeds of 0 it gives a
        // zero-length piece that, through Append, brings both neighbours to rest.
        if (first == last) {
            Append(Piece(std::min(a0.maxVelocity, p_limits.maxVelocity),
                         std::min(a0.maxVelocity, p_limits.startVelocity),
                         std::min(a0.maxVelocity, p_limits.endVelocity), a0, p_limits, p_start,
                         p_end));
            return;
        }
        // The limits' end speed holds at p_end only, so the first piece ends at the path's speed.
        // With path bounds [0,10] and [10,20], a stretch [5,15] gives [5,10] and [10,15].
        Append(Piece(std::min(a0.maxVelocity, p_limits.maxVelocity),
                     std::min(a0.maxVelocity, p_limits.startVelocity),
                     std::min(p_limits.maxVelocity, a0.endVelocity), a0, p_limits, p_start,
                     a0.end));
        for (size_t i = first + 1; i < last; ++i) {
            const VelocityBound &a = m_path[i];
            Append(Piece(std::min(p_limits.maxVelocity, a.maxVelocity),
                         std::min(p_limits.maxVelocity, a.startVelocity),
                         std::min(p_limits.maxVelocity, a.endVelocity), a, p_limits, a.start,
                         a.end));
        }
        const VelocityBound &a1 = m_path[last];
        Append(Piece(std::min(p_limits.maxVelocity, a1.maxVelocity),
                     std::min(p_limits.maxVelocity, a1.startVelocity),
                     std::min(p_limits.endVelocity, a1.maxVelocity), a1, p_limits, a1.start,
                     p_end));
    }

private:
    static VelocityBound Piece(double p_maxVelocity, double p_startVelocity, double p_endVelocity,
                               const VelocityBound &p_path, const VelocityBound &p_limits,
                               double p_start, double p_end)
    {
        VelocityBound piece;
        piece.maxVelocity = p_maxVelocity;
        piece.startVelocity = p_startVelocity;
        piece.endVelocity = p_endVelocity;
        piece.maxAcceleration = std::min(p_path.maxAcceleration, p_limits.maxAcceleration);
        piece.maxJerk = std::min(p_path.maxJerk, p_limits.maxJerk);
        piece.start = p_start;
        piece.end = p_end;
        return piece;
    }

    // Neighbouring pieces meet at the lower of their boundary speeds.
    void Append(VelocityBound p_piece) const
    {
        // An end speed of 80 followed by a start speed of 50 makes both 50.
        if (!m_result.empty()) {
            const double meet = std::min(m_result.back().endVelocity, p_piece.startVelocity);
            m_result.back().endVelocity = meet;
            p_piece.startVelocity = meet;
        }
        m_result.push_back(p_piece);
    }

    // The path bound with start <= s < end; the nearest one at the ends.
    size_t IndexOf(double p_s) const
    {
        size_t low = 0;
        // Wraps round on an empty path, which CombineVelBounds has ruled out by returning early.
        size_t high = m_path.size() - 1;
        while (low < high) {
            const size_t middle = (low + high) / 2;
            if (p_s < m_path[middle].start)
                high = middle == 0 ? 0 : middle - 1;
            else if (p_s >= m_path[middle].end)
                low = middle + 1;
            else
                return middle;
        }
        return low;
    }

    std::vector<VelocityBound> &m_result;
    const std::vector<VelocityBound> &m_path;
};

} // namespace

void CombineVelBounds(std::vector<VelocityBound> &p_result,
                      const std::vector<VelocityBound> &p_pathBounds,
                      const std::vector<VelocityBound> &p_extraBounds)
{
    if (p_extraBounds.empty() || p_pathBounds.empty()) {
        p_result = p_pathBounds;
        return;
    }
    std::vector<VelocityBound> result;
    const BoundCombiner combiner(result, p_pathBounds);
    const VelocityBound noLimits;
    if (p_extraBounds.front().start != 0.0)
        combiner.Emit(0.0, p_extraBounds.front().start, noLimits);
    for (size_t i = 0; i < p_extraBounds.size(); ++i) {
        const VelocityBound &b = p_extraBounds[i];
        combiner.Emit(b.start, b.end, b);
        // The comparison is exact: adjoining extra bounds must share the same double, or a sliver
        // without extra limits is put between them.
        if (i + 1 < p_extraBounds.size() && p_extraBounds[i + 1].start != b.end)
            combiner.Emit(b.end, p_extraBounds[i + 1].start, noLimits);
    }
    if (p_extraBounds.back().end != p_pathBounds.back().end)
        combiner.Emit(p_extraBounds.back().end, p_pathBounds.back().end, noLimits);
    p_result = std::move(result);
}

} // namespace NCAlgorithm
