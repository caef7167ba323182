#include "geometry/SeekCenterPlanner.h"

#include "geometry/ProbeFaces.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeCoordFunction.h"

#include <math_GaussLeastSquare.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <stdexcept>

namespace {

constexpr double MinSeekPivot = 1e-20;

} // namespace

CSeekCenterPlanner::CSeekCenterPlanner(const CAxisCoord &p_origin, const gp_Ax1 &p_axis,
                                       const CTubeCore *p_core)
    : m_axis(p_axis)
    , m_centerX(p_origin[0] + p_axis.Location().X())
    , m_centerZ(p_origin[2] + p_axis.Location().Z())
    , m_origin(p_origin)
{
    NCAlgorithm::TubeCoordFunction mapping;
    mapping.Init(p_origin, p_axis, p_core);
    const bool round = p_core->Type() == CircleTube;
    int probeNumber = 0;
    for (int index : ChooseProbeFaces(*p_core)) {
        ++probeNumber;
        SeekProbe probe;
        probe.target = mapping.TubeCoord2AxisCoord(FaceProbePoint(*p_core, index));
        // The four probes of a round tube lie a quarter turn apart.
        if (round)
            probe.target[CAxisCoord::A] = WrapToFullTurn(probe.target[CAxisCoord::A] - probeNumber * M_PI / 2.0);
        // Each probe of a round tube meets the circle at its own point.
        if (round)
            SetChord(RoundProbeChord(*p_core, index, probeNumber), probe);
        else
            SetFaceChord(*p_core, index, probe);
        m_probes.push_back(probe);
    }
}

std::vector<CAxisCoord> CSeekCenterPlanner::ProbeTargets(double p_y) const
{
    std::vector<CAxisCoord> targets;
    for (const SeekProbe &probe : m_probes) {
        CAxisCoord target = probe.target;
        target[1] = p_y;
        targets.push_back(target);
    }
    return targets;
}

void CSeekCenterPlanner::SetMeasuredZ(const std::vector<double> &p_heights)
{
    if (p_heights.size() != m_probes.size())
        throw std::runtime_error("Fast Origin Seek Z List Error");
    for (size_t i = 0; i < m_probes.size(); ++i)
        m_probes[i].measuredZ = p_heights[i];
}

bool CSeekCenterPlanner::ComputeCenter(CAxisCoord &p_origin, gp_Ax1 &p_rotateAxis) const
{
    if (m_probes.empty())
        return false;
    // Each face's height is the expected centre plus the distance of the face
    // line from the section origin, measured along its outward normal.
    const int rows = int(m_probes.size());
    math_Matrix system(1, rows, 1, 2);
    math_Vector heights(1, rows);
    for (int i = 0; i < rows; ++i) {
        const SeekProbe &probe = m_probes[size_t(i)];
        const double dx = probe.directionX;
        const double dz = probe.directionZ;
        system(i + 1, 1) = -dz;
        system(i + 1, 2) = dx;
        heights(i + 1) = probe.measuredZ - m_centerZ -
                         ((m_centerX - probe.startX) * dz - (m_centerZ - probe.startZ) * dx);
    }
    math_GaussLeastSquare solver(system, MinSeekPivot);
    if (!solver.IsDone())
        return false;
    math_Vector solution(1, 2);
    solver.Solve(heights, solution);
    const double u = solution(1);
    const double w = solution(2);
    p_origin[0] = u;
    p_origin[1] = m_origin[1];
    p_origin[2] = w;
    p_origin[CAxisCoord::A] = m_origin[CAxisCoord::A];
    p_rotateAxis = m_axis;
    p_rotateAxis.SetLocation(gp_Pnt(m_centerX - u, 0, m_centerZ - w));
    return true;
}

gp_XY CSeekCenterPlanner::FourProbeCenter() const
{
    const auto z = [this](int i) { return m_probes.at(size_t(i)).measuredZ; };
    // Probes 0 and 2, and 1 and 3, meet opposite sides of the circle: half
    // their differences are the shift of the section in X and Z.
    return gp_XY((z(1) - z(3)) / 2.0, (z(0) - z(2)) / 2.0);
}
