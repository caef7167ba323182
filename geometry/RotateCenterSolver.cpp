/*
 * Holds one section and leaves the geometry to free functions. Init sets the section up, the two
 * setters store the probed positions in it, and the compute methods read it as it then stands.
 */
#include "geometry/RotateCenterSolver.h"

namespace {

CenterSeekMeasurement ToMeasurement(const CAxisCoord &p_measured, double p_validity)
{
    return {p_measured[0], p_measured[1], p_measured[2], p_measured[CAxisCoord::A], p_validity};
}

} // namespace

bool CRotateCenterSolver::Init(const CTubeCore *p_core)
{
    return InitCenterSeekSection(m_section, p_core);
}

void CRotateCenterSolver::SetMeasurement1(const CAxisCoord &p_measured, double p_validity)
{
    m_section.measurement1 = ToMeasurement(p_measured, p_validity);
}

void CRotateCenterSolver::SetMeasurement2(const CAxisCoord &p_measured, double p_validity)
{
    m_section.measurement2 = ToMeasurement(p_measured, p_validity);
}

bool CRotateCenterSolver::ComputeSeekOriginOffset(CAxisCoord &p_origin) const
{
    // The leading :: is needed; the bare name would find this method itself.
    return ::ComputeSeekOriginOffset(m_section, p_origin);
}

bool CRotateCenterSolver::ComputeRotateCenter(gp_Ax1 &p_centre) const
{
    return ::ComputeRotateCenter(m_section, p_centre);
}
