#pragma once

#include "geometry/AxisCoord.h"

#include <gp_Ax1.hxx>
#include <gp_XY.hxx>

#include <vector>

class CTubeCore;

// One probe of a centre seek: the probed face as a chord from start to end
// with its unit direction, the machine target and the measured height.
struct SeekProbe
{
    double startX = 0.0;
    double startZ = 0.0;
    double endX = 0.0;
    double endZ = 0.0;
    double directionX = 0.0;
    double directionZ = 0.0;
    CAxisCoord target;
    double measuredZ = 0.0;
};

// Plans a multi-point centre seek on the tube's outer faces (each turned up
// under the head in turn) and computes, from the measured heights, the
// machine position of the section origin and the rotation centre.
class CSeekCenterPlanner
{
public:
    CSeekCenterPlanner(const CAxisCoord &p_origin, const gp_Ax1 &p_axis, const CTubeCore *p_core);

    const std::vector<SeekProbe> &Probes() const { return m_probes; }
    // The probe targets in plan order at the given Y.
    std::vector<CAxisCoord> ProbeTargets(double p_y) const;
    // Throws "Fast Origin Seek Z List Error" when the count differs from the probes'.
    void SetMeasuredZ(const std::vector<double> &p_heights);
    // Least-squares origin and rotation axis; false (outputs untouched) when
    // the probes do not fix the centre.
    bool ComputeCenter(CAxisCoord &p_origin, gp_Ax1 &p_rotateAxis) const;
    // Section origin offset (x, z) from four probes 90 degrees apart.
    gp_XY FourProbeCenter() const;

private:
    gp_Ax1 m_axis;
    double m_centerX = 0.0;
    double m_centerZ = 0.0;
    CAxisCoord m_origin;
    std::vector<SeekProbe> m_probes;
};
