#include "geometry/RotateCenterSolver.h"

#include "geometry/TubeCore.h"

#include <Geom2dAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>
#include <gp.hxx>
#include <gp_Mat2d.hxx>

namespace {

constexpr double MinSectionAngle = 1e-6;

bool IsStraight(const opencascade::handle<Geom2d_Curve> &p_curve)
{
    return Geom2dAdaptor_Curve(p_curve).GetType() == GeomAbs_Line;
}

gp_Pnt2d Midpoint(const opencascade::handle<Geom2d_Curve> &p_curve)
{
    return p_curve->Value((p_curve->FirstParameter() + p_curve->LastParameter()) / 2.0);
}

} // namespace

bool CRotateCenterSolver::Init(const CTubeCore *p_core)
{
    m_wire = p_core->Wire2d();
    m_core = p_core;
    if (m_wire.IsEmpty())
        return false;
    m_curve1 = m_wire.curves.front();
    m_curve2.Nullify();
    m_sectionAngle = 0.0;

    const int type = p_core->Type();
    if (type == CircleTube) {
        m_sectionAngle = -M_PI / 2.0;
        return true;
    }
    const std::vector<int> faces = p_core->FaceCurveIndices();
    if (type == RectangleTube || type == ObroundTube) {
        // The opposite face of a rectangle, the other straight side of an obround.
        const int wanted = type == RectangleTube ? 3 : 2;
        int straightSeen = 0;
        for (int index : faces) {
            if (IsStraight(m_wire.curves.at(size_t(index))) && ++straightSeen == wanted) {
                m_curve2 = m_wire.curves[size_t(index)];
                break;
            }
        }
    } else {
        double longest = 0.0;
        for (int index : faces) {
            if (index == 0 || !IsStraight(m_wire.curves.at(size_t(index))) ||
                !m_wire.IsOuterFlatFace(index))
                continue;
            const double length = m_wire.CurveLength(index);
            if (length > longest) {
                longest = length;
                m_curve2 = m_wire.curves[size_t(index)];
            }
        }
        if (m_curve2.IsNull())
            return false;
    }
    if (!m_curve2.IsNull()) {
        gp_Pnt2d start;
        gp_Vec2d tangent;
        m_curve2->D1(m_curve2->FirstParameter(), start, tangent);
        const gp_Dir normal = gp_Vec(tangent.X(), 0, tangent.Y()).Crossed(gp_Vec(0, 1, 0));
        m_sectionAngle = normal.AngleWithRef(gp_Dir(0, 0, 1), gp_Dir(0, 1, 0));
    }
    return std::abs(m_sectionAngle) >= MinSectionAngle;
}

void CRotateCenterSolver::SetMeasurement1(const CAxisCoord &p_measured, double p_validity)
{
    m_measurement1 = p_measured;
    m_validity1 = p_validity;
}

void CRotateCenterSolver::SetMeasurement2(const CAxisCoord &p_measured, double p_validity)
{
    m_measurement2 = p_measured;
    m_validity2 = p_validity;
}

gp_Pnt2d CRotateCenterSolver::FirstReferencePoint() const
{
    if (m_core->Type() == CircleTube)
        return gp_Pnt2d(0, m_core->CornerRadius());
    return Midpoint(m_curve1);
}

void CRotateCenterSolver::ComputeSeekOriginOffset(CAxisCoord &p_origin) const
{
    if (m_core->Type() == PlaneTube || m_core->Type() == RevolutionTube)
        return;
    const gp_Pnt2d reference = FirstReferencePoint();
    p_origin[0] = m_measurement1[0] - reference.X();
    p_origin[1] = m_measurement1[1];
    p_origin[2] = m_measurement1[2] - reference.Y();
    p_origin[4] = m_measurement1[4];
}

bool CRotateCenterSolver::ComputeRotateCenter(gp_Ax1 &p_centre) const
{
    gp_XY reference1;
    gp_XY reference2;
    if (m_core->Type() == CircleTube) {
        const double radius = Geom2dAdaptor_Curve(m_curve1).Circle().Radius();
        reference1 = gp_XY(0, radius);
        reference2 = gp_XY(radius, 0);
    } else {
        reference1 = Midpoint(m_curve1).XY();
        reference2 = Midpoint(m_curve2).XY();
    }
    // Measurement 2 sees reference point 2 after the section turned by -angle
    // about the unknown centre c:  P2 = P1 - Q1 + c + M (Q2 - c).
    const double turn = -m_sectionAngle;
    const gp_Mat2d rotation(gp_XY(std::cos(turn), std::sin(turn)),
                            gp_XY(-std::sin(turn), std::cos(turn)));
    gp_Mat2d difference;
    difference.SetIdentity();
    difference.Subtract(rotation);
    // A whole turn leaves every point where it was: no centre to find.
    if (std::abs(difference.Determinant()) <= gp::Resolution())
        return false;
    gp_Mat2d inverse;
    try {
        inverse = difference.Inverted();
    } catch (const Standard_Failure &) {
        return false;
    }
    const gp_XY p1(m_measurement1[0], m_measurement1[2]);
    const gp_XY p2(m_measurement2[0], m_measurement2[2]);
    const gp_XY rhs = (p2 - p1) - reference2.Multiplied(rotation) + reference1;
    const gp_XY centre = rhs.Multiplied(inverse);
    p_centre = gp_Ax1(gp_Pnt(centre.X(), 0, centre.Y()), gp_Dir(0, 1, 0));
    return true;
}
