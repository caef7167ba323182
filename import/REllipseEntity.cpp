#include "REllipseEntity.h"

#include "import/DxfGeometry.h"

#include <GC_MakeArcOfEllipse.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Elips.hxx>

#include <cmath>
#include <utility>

using DxfGeometry::TwoPi;

REllipseEntity::REllipseEntity(double p_cx, double p_cy, double p_cz, double p_mx, double p_my,
                               double p_mz, double p_ratio, double p_startParam, double p_endParam)
    : m_centre(p_cx, p_cy, p_cz), m_majorAxis(p_mx, p_my, p_mz), m_ratio(p_ratio),
      m_startParam(p_startParam), m_endParam(p_endParam)
{
}

double REllipseEntity::MajorAngle() const
{
    return DxfGeometry::WrapAngle(std::atan2(m_majorAxis.Y(), m_majorAxis.X()));
}

void REllipseEntity::AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound)
{
    if (m_mirrored) {
        std::swap(m_startParam, m_endParam);
        m_mirrored = false;
    }
    gp_Ax2 position(m_centre, gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));
    position.Rotate(gp_Ax1(m_centre, gp_Dir(0.0, 0.0, 1.0)), MajorAngle());
    const double major = std::hypot(m_majorAxis.X(), m_majorAxis.Y());
    const double minor = major * m_ratio;
    if (minor < 0.0 || minor > major)
        throw Standard_ConstructionError("gp_Elips() - invalid construction parameters");
    if (std::abs(m_startParam - m_endParam) <= 1e-6)
        return;
    const gp_Elips ellipse(position, major, minor);
    DxfGeometry::AddCurveEdge(
        p_builder, p_compound, GC_MakeArcOfEllipse(ellipse, m_startParam, m_endParam, false).Value());
}

QSharedPointer<REntity> REllipseEntity::Clone() const
{
    // A copy keeps a mirroring not yet settled: an entity written mirrored
    // in a block is copied by every insert of it.
    return QSharedPointer<REllipseEntity>::create(*this);
}

void REllipseEntity::Translate(double p_dx, double p_dy, double p_dz)
{
    m_centre.Translate(gp_Vec(p_dx, p_dy, p_dz));
}

gp_Pnt REllipseEntity::PointAt(double p_param) const
{
    const double major = std::hypot(m_majorAxis.X(), m_majorAxis.Y());
    double x = major * std::cos(p_param);
    double y = major * m_ratio * std::sin(p_param);
    DxfGeometry::TurnVector(x, y, MajorAngle());
    return {m_centre.X() + x, m_centre.Y() + y, m_centre.Z()};
}

double REllipseEntity::ParamOf(const gp_Pnt &p_point) const
{
    double x = p_point.X() - m_centre.X();
    double y = p_point.Y() - m_centre.Y();
    DxfGeometry::TurnVector(x, y, -MajorAngle());
    return DxfGeometry::WrapAngle(std::atan2(y, x * m_ratio));
}

void REllipseEntity::Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double)
{
    // Also a whole turn that runs from the end back to the start, as the
    // ellipse of an arc mirrored before an insert stretched it unevenly.
    const bool full = DxfGeometry::IsFullTurn(m_startParam, m_endParam);
    gp_Pnt startPoint = PointAt(m_startParam);
    gp_Pnt endPoint = PointAt(m_endParam);
    DxfGeometry::ScaleAsLinePoint(startPoint, p_centre, p_fx, p_fy);
    DxfGeometry::ScaleAsLinePoint(endPoint, p_centre, p_fx, p_fy);
    DxfGeometry::ScaleAsLinePoint(m_centre, p_centre, p_fx, p_fy);

    const double major = std::hypot(m_majorAxis.X(), m_majorAxis.Y());
    if (major < 1e-10)
        return;
    if (p_fx < 0.0)
        m_mirrored = !m_mirrored;
    if (p_fy < 0.0)
        m_mirrored = !m_mirrored;

    // The scaled major and minor semi-axes are conjugate semi-diameters of
    // the image; its own axes lie at the eccentric anomaly where the radius
    // is longest, and the axis turned from there by a quarter is the minor one.
    const double ax = m_majorAxis.X() * p_fx;
    const double ay = m_majorAxis.Y() * p_fy;
    const double bx = -m_majorAxis.Y() * m_ratio * p_fx;
    const double by = m_majorAxis.X() * m_ratio * p_fy;
    const double turn =
        0.5 * std::atan2(2.0 * (ax * bx + ay * by), (ax * ax + ay * ay) - (bx * bx + by * by));
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    const double newMajorX = ax * c + bx * s;
    const double newMajorY = ay * c + by * s;
    const double newMinor = std::hypot(-ax * s + bx * c, -ay * s + by * c);
    const double newMajor = std::hypot(newMajorX, newMajorY);
    m_majorAxis = gp_Vec(newMajorX, newMajorY, 0.0);
    m_ratio = newMajor > 0.0 ? newMinor / newMajor : 1.0;

    m_startParam = ParamOf(startPoint);
    m_endParam = full ? m_startParam + TwoPi : ParamOf(endPoint);
}

void REllipseEntity::Rotate(const gp_Pnt &p_centre, double p_angle)
{
    DxfGeometry::RotateAboutZ(m_centre, p_centre, p_angle);
    double x = m_majorAxis.X();
    double y = m_majorAxis.Y();
    DxfGeometry::TurnVector(x, y, p_angle);
    m_majorAxis.SetX(x);
    m_majorAxis.SetY(y);
}
