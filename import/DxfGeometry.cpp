#include "DxfGeometry.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Curve.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace DxfGeometry {

double WrapAngle(double p_angle)
{
    return std::fmod(std::remainder(p_angle - Pi, TwoPi) + Pi, TwoPi);
}

double NormalizeArcAngle(double p_angle)
{
    // The remainder in floating point: a count of whole turns would not fit
    // an integer for the angles a file can hold.
    double angle = std::fmod(p_angle, TwoPi);
    if (angle < 0.0)
        angle += TwoPi;
    return angle > TwoPi - 1e-9 ? 0.0 : angle;
}

bool IsFullTurn(double p_start, double p_end)
{
    // A full turn read from a file may end a rounding error away from it.
    constexpr double FullTurnTolerance = 1e-9;
    const double sweep = p_end - p_start;
    return std::abs(sweep) > 1e-6 && std::abs(std::remainder(sweep, TwoPi)) <= FullTurnTolerance;
}

void ScaleAsLinePoint(gp_Pnt &p_point, const gp_Pnt &p_centre, double p_fx, double p_fy)
{
    p_point.SetX((p_point.X() - p_centre.X()) * p_fx + p_centre.X());
    p_point.SetY((p_point.Y() - p_centre.Y()) * p_fy + p_centre.Y());
    p_point.SetZ(0.0);
}

void RotateAboutZ(gp_Pnt &p_point, const gp_Pnt &p_centre, double p_angle)
{
    gp_Trsf rotation;
    rotation.SetRotation(gp_Ax1(p_centre, gp_Dir(0.0, 0.0, 1.0)), p_angle);
    p_point.Transform(rotation);
}

void TurnVector(double &p_x, double &p_y, double p_angle)
{
    const double c = std::cos(p_angle);
    const double s = std::sin(p_angle);
    const double x = p_x * c - p_y * s;
    p_y = p_x * s + p_y * c;
    p_x = x;
}

ObjectPlane ObjectPlaneOf(double p_dx, double p_dy, double p_dz)
{
    // Tilts below this (as a sine) move no point of a drawing a part can
    // hold by a measurable amount within its plane.
    constexpr double TiltTolerance = 1e-6;
    const double length = std::sqrt(p_dx * p_dx + p_dy * p_dy + p_dz * p_dz);
    if (!(length > 0.0) || !std::isfinite(length) ||
        std::hypot(p_dx, p_dy) > TiltTolerance * length)
        return ObjectPlane::OutOfPlane;
    return p_dz > 0.0 ? ObjectPlane::Drawing : ObjectPlane::MirroredInX;
}

gp_Circ DrawingCircle(const gp_Pnt &p_centre, double p_radius)
{
    if (p_radius < 0.0)
        throw Standard_ConstructionError("gp_Circ() - radius should be positive number");
    return gp_Circ(gp_Ax2(p_centre, gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0)), p_radius);
}

void AddCurveEdge(const BRep_Builder &p_builder, TopoDS_Compound &p_compound,
                  const opencascade::handle<Geom_Curve> &p_curve)
{
    p_builder.Add(p_compound, BRepBuilderAPI_MakeEdge(p_curve).Edge());
}

} // namespace DxfGeometry
