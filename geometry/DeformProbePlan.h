#pragma once

#include "geometry/AxisCoord.h"

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XY.hxx>

#include <vector>

class CTubeCore;

// One section-deformation probe: the probed face as a chord, the probe point
// and face normal in section coordinates, the machine target and the value
// measured there (NotMeasured until set).
struct DeformProbe
{
    static constexpr double NotMeasured = 2e100;

    double startX = 0.0;
    double startZ = 0.0;
    double endX = 0.0;
    double endZ = 0.0;
    double directionX = 0.0;
    double directionZ = 0.0;
    gp_Pnt point;
    gp_Dir normal;
    CAxisCoord target;
    double measured = NotMeasured;
};

// Plans the deformation probes at the cutting position: each outer face is
// turned up in turn and probed at its midpoint, the X target taken from the
// section shifted by the deformation known so far.
class CDeformProbePlan
{
public:
    CDeformProbePlan(const CTubeCore *p_core, const CAxisCoord &p_origin, const gp_XY &p_deform);

    const CTubeCore *Core() const { return m_core; }
    double AxisX() const { return m_axisX; }
    double AxisZ() const { return m_axisZ; }
    const std::vector<DeformProbe> &Probes() const { return m_probes; }

    // The targets at origin Y + p_shift.
    std::vector<CAxisCoord> ProbeTargets(double p_shift) const;
    std::vector<gp_Pnt> ProbePoints() const;
    // False (nothing stored) when the count differs from the probes'.
    bool SetMeasured(const std::vector<double> &p_values);

private:
    const CTubeCore *m_core = nullptr;
    double m_axisX = 0.0;
    double m_axisZ = 0.0;
    CAxisCoord m_origin;
    std::vector<DeformProbe> m_probes;
};

// The least-squares section shift whose component along each measured face's
// inward normal is that face's target Z minus its measured value; (0, 0)
// with fewer than two measured faces or an undetermined system.
gp_XY SolveDeformation(const CDeformProbePlan &p_plan);
// The shift of a round tube from its four probes a quarter turn apart.
gp_XY FourPointDeformation(const CDeformProbePlan &p_plan);
