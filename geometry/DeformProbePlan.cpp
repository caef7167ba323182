/*
 * Turns chosen tube faces into machine probe targets and the values measured there into a shift of
 * the section. The constructor fills the probe list, ProbeTargets and ProbePoints hand it out in
 * list order, and SetMeasured stores the values back by that same order. SolveDeformation and
 * FourPointDeformation read the stored values, so SetMeasured has to come before them.
 */
#include "geometry/DeformProbePlan.h"

#include "geometry/ProbeFaces.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeCoordFunction.h"

#include <math_GaussLeastSquare.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

namespace {

constexpr double MinPivot = 1e-20;
constexpr size_t MinMeasuredFaces = 2;

} // namespace

CDeformProbePlan::CDeformProbePlan(const CTubeCore *p_core, const CAxisCoord &p_origin,
                                   const gp_XY &p_deform)
    : m_core(p_core)
    , m_axisX(p_core->Axis().Location().X())
    , m_axisZ(p_core->Axis().Location().Z())
    , m_origin(p_origin)
{
    NCAlgorithm::TubeCoordFunction undeformed;
    undeformed.Init(p_origin, p_core->Axis(), p_core);
    NCAlgorithm::TubeCoordFunction deformed;
    deformed.Init(p_origin, p_core->Axis(), p_core);
    deformed.SetCurrentTubeDeform(p_deform);

    const bool round = p_core->Type() == CircleTube;
    int probeNumber = 0;
    for (int index : ChooseProbeFaces(*p_core)) {
        ++probeNumber;
        const TubeCoord face = FaceProbePoint(*p_core, index);
        DeformProbe probe;
        probe.target = undeformed.TubeCoord2AxisCoord(face);
        // Only component 0 takes the known deformation into account. Component 2 stays that of the
        // undeformed tube, because SolveDeformation subtracts the measured value from it and a
        // shift already included there would be missing from the result.
        probe.target[0] = deformed.TubeCoord2AxisCoord(face)[0];
        // Numbering starts at 1, so the first probe of a round tube is turned back by 90 degrees,
        // the second by 180, before wrapping.
        if (round)
            probe.target[CAxisCoord::A] = WrapToFullTurn(probe.target[CAxisCoord::A] - probeNumber * M_PI / 2.0);
        SetFaceChord(*p_core, index, probe);
        probe.point = face.point;
        probe.normal = face.normal;
        m_probes.push_back(probe);
    }
}

std::vector<CAxisCoord> CDeformProbePlan::ProbeTargets(double p_shift) const
{
    std::vector<CAxisCoord> targets;
    for (const DeformProbe &probe : m_probes) {
        CAxisCoord target = probe.target;
        target[1] = m_origin[1] + p_shift;
        targets.push_back(target);
    }
    return targets;
}

std::vector<gp_Pnt> CDeformProbePlan::ProbePoints() const
{
    std::vector<gp_Pnt> points;
    for (const DeformProbe &probe : m_probes)
        points.push_back(probe.point);
    return points;
}

bool CDeformProbePlan::SetMeasured(const std::vector<double> &p_values)
{
    if (p_values.size() != m_probes.size())
        return false;
    for (size_t i = 0; i < m_probes.size(); ++i)
        m_probes[i].measured = p_values[i];
    return true;
}

gp_XY SolveDeformation(const CDeformProbePlan &p_plan)
{
    struct Row
    {
        double dx;
        double dz;
        double value;
    };
    std::vector<Row> rows;
    for (const DeformProbe &probe : p_plan.Probes()) {
        if (probe.measured == DeformProbe::NotMeasured)
            continue;
        double dx = probe.directionX;
        double dz = probe.directionZ;
        // Orient each face so that the tube axis lies to its left.
        if ((p_plan.AxisZ() - probe.startZ) * dx - (p_plan.AxisX() - probe.startX) * dz <= 0.0) {
            dx = -dx;
            dz = -dz;
        }
        rows.push_back({dx, dz, probe.target[2] - probe.measured});
    }
    if (rows.size() < MinMeasuredFaces)
        return gp_XY(0, 0);
    const int count = int(rows.size());
    math_Matrix system(1, count, 1, 2);
    math_Vector values(1, count);
    for (int i = 0; i < count; ++i) {
        system(i + 1, 1) = rows[size_t(i)].dx;
        system(i + 1, 2) = rows[size_t(i)].dz;
        values(i + 1) = rows[size_t(i)].value;
    }
    math_GaussLeastSquare solver(system, MinPivot);
    if (!solver.IsDone())
        return gp_XY(0, 0);
    math_Vector solution(1, 2);
    solver.Solve(values, solution);
    // Each row says dx * a + dz * b = value, the shift along the inward normal (-dz, dx) when a is
    // its Z and b its negated X. Direction (1, 0) with value 0.3 gives a = 0.3, a Z shift of 0.3.
    return gp_XY(-solution(2), solution(1));
}

// Half the difference of opposite probes cancels what they share: 10.2 at probe 1 and 9.8 at probe
// 3 give X 0.2. With fewer than four probes at() throws std::out_of_range.
gp_XY FourPointDeformation(const CDeformProbePlan &p_plan)
{
    const auto v = [&p_plan](int i) { return p_plan.Probes().at(size_t(i)).measured; };
    return gp_XY((v(1) - v(3)) / 2.0, (v(2) - v(0)) / 2.0);
}
