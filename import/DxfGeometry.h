#pragma once

#include <Standard_Handle.hxx>
#include <gp_Pnt.hxx>

class BRep_Builder;
class Geom_Curve;
class TopoDS_Compound;
class gp_Circ;

// Angle and point rules shared by the DXF entities.
namespace DxfGeometry {

constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 6.283185307179586;

// Any angle brought into [0, 2*pi).
double WrapAngle(double p_angle);
// The arc angle after a rotation: whole turns removed, into [0, 2*pi), and a
// value within 1e-9 below a full turn taken as 0.  Any finite angle, however
// large; NaN and infinities stay NaN.
double NormalizeArcAngle(double p_angle);

// Whether a curve from the start to the end angle (or parameter) makes a
// whole turn: the two more than 1e-6 apart (closer ones give no edge) and on
// the same point of the turn within 1e-9, either way round and however many
// turns apart.  A mirror or a rotation that brings the two angles into one
// turn separately would make them equal, and the curve would vanish.
bool IsFullTurn(double p_start, double p_end);

// x and y scaled about the centre by the factors; a flat drawing has z = 0.
void ScaleAsLinePoint(gp_Pnt &p_point, const gp_Pnt &p_centre, double p_fx, double p_fy);
// Turned counter-clockwise about the axis through the centre parallel to +Z.
void RotateAboutZ(gp_Pnt &p_point, const gp_Pnt &p_centre, double p_angle);
// A vector (x, y) turned counter-clockwise about +Z; z unchanged.
void TurnVector(double &p_x, double &p_y, double p_angle);

// Where the object coordinate system of an entity with this extrusion
// direction puts the entity.  By the arbitrary-axis rule a system whose
// extrusion is +Z is the drawing's own, and one whose extrusion is -Z is the
// drawing seen from below: its x axis points along -X, its y axis along +Y,
// so the entity lands mirrored in X.  Any other direction tilts the entity
// out of the drawing's plane, and so does a direction of no length.
enum class ObjectPlane { Drawing, MirroredInX, OutOfPlane };
ObjectPlane ObjectPlaneOf(double p_dx, double p_dy, double p_dz);

// The circle about the centre in the drawing plane, starting on +X.  A
// negative radius raises the construction error (checked here, since the
// modelling library checks it only in debug builds).
gp_Circ DrawingCircle(const gp_Pnt &p_centre, double p_radius);

// Makes the edge of the whole curve and adds it to the compound; a curve the
// modelling library cannot make an edge of raises its error.
void AddCurveEdge(const BRep_Builder &p_builder, TopoDS_Compound &p_compound,
                  const opencascade::handle<Geom_Curve> &p_curve);

} // namespace DxfGeometry
