#pragma once

#include <Bnd_Box.hxx>
#include <gp_XY.hxx>

#include <memory>
#include <vector>

class CCutOffCrossingCache;
class CTubeEdgeList;
class CTubeNestEntity;
class gp_Pnt;

// How closely one part can follow another on a stock tube: the first part in
// front, the second behind it, each possibly turned end for end.  The rear
// cut-off of the first and the front cut-off of the second are compared
// along lines parallel to the tube axis, for each rotation of the second
// part that maps the section onto itself; the record keeps the smallest
// waste (the tube surface left between the two cut-offs), its rotation and
// how far the second part moves back once its front box touches the first
// part's rear box.
class NestPair
{
public:
    // No usable comparison: the waste of a pair never evaluated or whose
    // cut-offs do not face each other along enough lines.
    static constexpr double NoJoin = 1e10;

    NestPair(std::shared_ptr<CTubeNestEntity> p_first, int p_firstTurned,
             std::shared_ptr<CTubeNestEntity> p_second, int p_secondTurned);

    // Fills waste, angle, back offset and both boxes from the cut paths the
    // entities hold, along the lines through the section samples of a
    // section of the given rotational symmetry order.
    void Evaluate(const std::vector<gp_XY> &p_samples, int p_symmetryOrder);
    // The same, sharing crossings and joins of equal cut-off shapes with the
    // other pairs of a nesting run.
    void Evaluate(const std::vector<gp_XY> &p_samples, int p_symmetryOrder,
                  CCutOffCrossingCache &p_cache);

    double Waste() const { return waste; }
    double Angle() const { return angle; }
    double BackOffset() const { return backOffset; }
    // The second part's front and rear cut path boxes where it stands, unmoved.
    const Bnd_Box &HeadBox() const { return headBox; }
    const Bnd_Box &TailBox() const { return tailBox; }

    std::shared_ptr<CTubeNestEntity> first;
    bool firstTurned = false;
    std::shared_ptr<CTubeNestEntity> second;
    bool secondTurned = false;

private:
    const CTubeEdgeList &FirstRear() const;
    const CTubeEdgeList &SecondFront() const;
    const CTubeEdgeList &SecondRear() const;
    bool CanBeEvaluated() const;
    // The facing points along the lines both cut-offs meet, the second's
    // moved along Y by p_shift.
    void CollectFacingPoints(CCutOffCrossingCache &p_cache, double p_shift,
                             std::vector<gp_Pnt> &p_front, std::vector<gp_Pnt> &p_behind) const;

    double waste = NoJoin;
    double angle = 0.0;
    double backOffset = 0.0;
    Bnd_Box headBox;
    Bnd_Box tailBox;
};

// Half the length of the cross product of the two sides from the first point.
double TriangleArea(const gp_Pnt &p_a, const gp_Pnt &p_b, const gp_Pnt &p_c);
