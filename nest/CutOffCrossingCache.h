#pragma once

#include "nest/PathCrossings.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CTubeEdgeList;

// What part joining computes once per cut-off shape during one nesting run:
// the crossings of each cut path with the sample lines, and the join of each
// pair of facing cut-offs.  Both depend only on the shape of the paths, not
// on where they lie along the tube, so cut-offs of the same shape (the flat
// or mitred ends of many parts) share one computation.
class CCutOffCrossingCache
{
public:
    // The shape's crossings, their Y measured from the lower Y of its box.
    struct Shape
    {
        std::vector<double> key;
        PathCrossings crossings;
    };
    // How the second cut-off follows the first.
    struct Join
    {
        double waste = 0.0;
        double angle = 0.0;
        double backOffset = 0.0;
    };

    explicit CCutOffCrossingCache(const std::vector<gp_XY> &p_samples);

    // The number of the path's shape; computes its crossings when the shape is new.
    int ShapeOf(const CTubeEdgeList &p_path);
    const PathCrossings &Crossings(int p_shape) const
    {
        return m_shapes[size_t(p_shape)].crossings;
    }
    int ShapeCount() const { return int(m_shapes.size()); }

    const Join *FindJoin(int p_front, int p_behind) const;
    void StoreJoin(int p_front, int p_behind, const Join &p_join);

private:
    std::vector<gp_XY> m_samples;
    std::vector<Shape> m_shapes;
    std::map<const CTubeEdgeList *, int> m_known;
    std::map<std::pair<int, int>, Join> m_joins;
};
