#include "RArcEntity.h"

#include "import/DxfGeometry.h"

#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax1.hxx>
#include <gp_Circ.hxx>

#include <cmath>
#include <utility>

RArcEntity::RArcEntity(double p_cx, double p_cy, double p_cz, double p_radius,
                       double p_startAngle, double p_endAngle)
    : m_centre(p_cx, p_cy, p_cz), m_radius(p_radius), m_startAngle(p_startAngle),
      m_endAngle(p_endAngle)
{
}

void RArcEntity::AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound)
{
    const gp_Circ circle = DxfGeometry::DrawingCircle(m_centre, m_radius);
    if (m_mirrored) {
        std::swap(m_startAngle, m_endAngle);
        m_mirrored = false;
    }
    if (std::abs(m_startAngle - m_endAngle) <= 1e-6)
        return;
    DxfGeometry::AddCurveEdge(p_builder, p_compound,
                              GC_MakeArcOfCircle(circle, m_startAngle, m_endAngle, false).Value());
}

QSharedPointer<REntity> RArcEntity::Clone() const
{
    // A copy keeps a mirroring not yet settled: an entity written mirrored
    // in a block is copied by every insert of it.
    return QSharedPointer<RArcEntity>::create(*this);
}

void RArcEntity::Translate(double p_dx, double p_dy, double p_dz)
{
    m_centre.Translate(gp_Vec(p_dx, p_dy, p_dz));
}

void RArcEntity::Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double)
{
    if (p_fx < 0.0)
        Mirror(gp_Ax1(p_centre, gp_Dir(0.0, 1.0, 0.0)));
    if (p_fy < 0.0)
        Mirror(gp_Ax1(p_centre, gp_Dir(1.0, 0.0, 0.0)));
    m_centre.Scale(p_centre, std::abs(p_fx));
    // The sign stays: a negative radius is refused by the conversion, in a block as outside.
    m_radius *= std::abs(p_fx);
}

void RArcEntity::Mirror(const gp_Ax1 &p_axis)
{
    m_centre.Mirror(p_axis);
    m_mirrored = !m_mirrored;
    const double axisAngle = p_axis.Direction().Angle(gp_Dir(1.0, 0.0, 0.0));
    const double sweep = m_endAngle - m_startAngle;
    const bool fullTurn = DxfGeometry::IsFullTurn(m_startAngle, m_endAngle);
    m_startAngle = DxfGeometry::WrapAngle(2.0 * axisAngle - m_startAngle);
    // A whole turn stays a whole turn: its two ends would wrap to one angle.
    m_endAngle = fullTurn ? m_startAngle - sweep
                          : DxfGeometry::WrapAngle(2.0 * axisAngle - m_endAngle);
}

void RArcEntity::Rotate(const gp_Pnt &p_centre, double p_angle)
{
    if (std::abs(p_angle) < 1e-9)
        return;
    DxfGeometry::RotateAboutZ(m_centre, p_centre, p_angle);
    // A whole turn stays a whole turn: normalising the two ends separately
    // would make them equal and the arc would vanish.
    const double sweep = m_endAngle - m_startAngle;
    const bool fullTurn = DxfGeometry::IsFullTurn(m_startAngle, m_endAngle);
    m_startAngle = DxfGeometry::NormalizeArcAngle(m_startAngle + p_angle);
    if (fullTurn)
        m_endAngle = m_startAngle + sweep;
    else
        m_endAngle = DxfGeometry::NormalizeArcAngle(m_endAngle + p_angle);
}
