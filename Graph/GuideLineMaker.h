#pragma once

#include "geometry/NaturaPosition.h"
#include "geometry/TubeEdgeList.h"

// Builds a contour's lead-in: a short straight line (type 0) or circular arc
// (type 1) in the plane tangent to the tube at the start point, on the side
// N x T of the cut (the other side with the outside flag), ending exactly at
// the start point.  The arc meets the contour tangentially; the line arrives
// at the given angle to the cut direction.  Other types build nothing.
//
// The builder checks neither length nor angle: the contour refuses values
// that cannot be built before it calls it.  Construction errors of the
// modelling library pass through.
class CGuideLineMaker
{
public:
    CGuideLineMaker(const NaturaPosition &p_start, const CTubeEdgeList *p_edges,
                    bool p_directionReverse, bool p_outSideReverse, double p_angle,
                    double p_length, int p_type);
    virtual ~CGuideLineMaker() = default;

    void Build();
    // Empty, or one segment without face and profile whose normal is the
    // surface normal at the start point.
    const CTubeEdgeList &GetGuideLineEL() const { return m_guideLineEL; }

private:
    const CTubeEdgeList *m_edgeList;
    bool m_isDirectionReverse;
    bool m_isOutSideReverse;
    NaturaPosition m_startPoint;
    CTubeEdgeList m_guideLineEL;
    double m_angle;
    double m_length;
    int m_type;
};
