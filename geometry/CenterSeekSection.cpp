/*
 * Computes a tube's rotation centre and work origin from measured edge positions.
 * InitCenterSeekSection comes first: it copies the section and picks the curves and the turning
 * angle, but leaves the two measurements to the caller. ComputeSeekOriginOffset needs only the
 * first measurement, ComputeRotateCenter both. The section's 2D Y is the machine's Z throughout.
 * The record merely points to the tube core, which has to outlive its use here.
 */
#include "geometry/CenterSeekSection.h"

#include "geometry/TubeCore.h"

#include <Geom2dAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>
#include <gp.hxx>
#include <gp_Mat2d.hxx>

namespace {

// In radians; a face closer than this to pointing up counts as needing no turn.
constexpr double MinSectionAngle = 1e-6;

bool IsStraight(const opencascade::handle<Geom2d_Curve> &p_curve)
{
    return Geom2dAdaptor_Curve(p_curve).GetType() == GeomAbs_Line;
}

bool IsCircle(const opencascade::handle<Geom2d_Curve> &p_curve)
{
    // Null is answered first, before an adaptor is built on the handle.
    return !p_curve.IsNull() && Geom2dAdaptor_Curve(p_curve).GetType() == GeomAbs_Circle;
}

gp_Pnt2d Midpoint(const opencascade::handle<Geom2d_Curve> &p_curve)
{
    // Halfway in parameter, which on a line or a circular arc is also halfway in length.
    return p_curve->Value((p_curve->FirstParameter() + p_curve->LastParameter()) / 2.0);
}

// The n-th straight face curve: the opposite face of a rectangle, the other
// straight side of an obround.
opencascade::handle<Geom2d_Curve> NthStraightFace(const CWire2d &p_section,
                                                  const std::vector<int> &p_faces, int p_wanted)
{
    int straightSeen = 0;
    for (int index : p_faces) {
        // The counter moves only for straight curves, because && skips it for the others. With too
        // few straight faces the result is a null handle.
        if (IsStraight(p_section.curves.at(size_t(index))) && ++straightSeen == p_wanted)
            return p_section.curves[size_t(index)];
    }
    return {};
}

// The longest straight outer flat face other than the first curve.
opencascade::handle<Geom2d_Curve> LongestFlatFace(const CWire2d &p_section,
                                                  const std::vector<int> &p_faces)
{
    opencascade::handle<Geom2d_Curve> best;
    double longest = 0.0;
    for (int index : p_faces) {
        // Curve 0 is the one the first measurement sees, so the second needs another face.
        if (index == 0 || !IsStraight(p_section.curves.at(size_t(index))) ||
            !p_section.IsOuterFlatFace(index))
            continue;
        const double length = p_section.CurveLength(index);
        // Of equally long faces the first is kept, and one of zero length is never chosen.
        if (length > longest) {
            longest = length;
            best = p_section.curves[size_t(index)];
        }
    }
    return best;
}

// The signed angle about +Y that turns the face's outward normal up.
double FaceUpAngle(const opencascade::handle<Geom2d_Curve> &p_face)
{
    gp_Pnt2d start;
    gp_Vec2d tangent;
    p_face->D1(p_face->FirstParameter(), start, tangent);
    // Lifted into the XZ plane, a tangent (tx, ty) gives the normal (-ty, 0, tx). A face running
    // along +X thus already points up, with angle 0; one running along +Z points to -X and needs
    // +90 degrees.
    const gp_Dir normal = gp_Vec(tangent.X(), 0, tangent.Y()).Crossed(gp_Vec(0, 1, 0));
    return normal.AngleWithRef(gp_Dir(0, 0, 1), gp_Dir(0, 1, 0));
}

} // namespace

bool InitCenterSeekSection(CenterSeekSection &p_section, const CTubeCore *p_core)
{
    p_section.core = p_core;
    p_section.firstCurve.Nullify();
    p_section.faceCurve.Nullify();
    p_section.faceAngle = 0.0;
    if (!p_core) {
        p_section.section = CWire2d();
        return false;
    }
    p_section.section = p_core->Wire2d();
    const CWire2d &section = p_section.section;
    if (section.IsEmpty())
        return false;
    p_section.firstCurve = section.curves.front();

    const int type = p_core->Type();
    if (type == CircleTube) {
        // A circle has no face to choose, so a fixed quarter turn is used; ComputeRotateCenter
        // picks its second reference point to match.
        p_section.faceAngle = -M_PI / 2.0;
        return true;
    }
    const std::vector<int> faces = p_core->FaceCurveIndices();
    if (type == RectangleTube || type == ObroundTube) {
        p_section.faceCurve = NthStraightFace(section, faces, type == RectangleTube ? 3 : 2);
    } else {
        p_section.faceCurve = LongestFlatFace(section, faces);
        if (p_section.faceCurve.IsNull())
            return false;
    }
    if (!p_section.faceCurve.IsNull())
        p_section.faceAngle = FaceUpAngle(p_section.faceCurve);
    // A rectangle or obround without the wanted face still has angle 0 and so fails here as well.
    return std::abs(p_section.faceAngle) >= MinSectionAngle;
}

bool ComputeSeekOriginOffset(const CenterSeekSection &p_section, CAxisCoord &p_origin)
{
    const CTubeCore *core = p_section.core;
    if (!core || core->Type() == PlaneTube || core->Type() == RevolutionTube)
        return false;
    // For a circular tube the reference is the top of the circle; otherwise it is the middle of
    // the first curve.
    gp_Pnt2d reference(0, core->CornerRadius());
    if (core->Type() != CircleTube) {
        if (p_section.firstCurve.IsNull())
            return false;
        reference = Midpoint(p_section.firstCurve);
    }
    const CenterSeekMeasurement &measured = p_section.measurement1;
    // Measured position minus the same point's place in the section gives the section's origin:
    // measured 102 at section X 2 puts it at 100. Indexes 3 and 5 of p_origin are left as they
    // are.
    p_origin[0] = measured.x - reference.X();
    p_origin[1] = measured.y;
    p_origin[2] = measured.z - reference.Y();
    p_origin[CAxisCoord::A] = measured.b;
    return true;
}

bool ComputeRotateCenter(const CenterSeekSection &p_section, gp_Ax1 &p_centre)
{
    if (!p_section.core)
        return false;
    gp_XY reference1;
    gp_XY reference2;
    if (p_section.core->Type() == CircleTube) {
        if (!IsCircle(p_section.firstCurve))
            return false;
        const double radius = Geom2dAdaptor_Curve(p_section.firstCurve).Circle().Radius();
        // The quarter turn carries (radius, 0) to (0, radius), so both measurements see the top of
        // the circle.
        reference1 = gp_XY(0, radius);
        reference2 = gp_XY(radius, 0);
    } else {
        if (p_section.firstCurve.IsNull() || p_section.faceCurve.IsNull())
            return false;
        reference1 = Midpoint(p_section.firstCurve).XY();
        reference2 = Midpoint(p_section.faceCurve).XY();
    }
    // Measurement 2 sees reference point 2 after the section turned by -angle
    // about the unknown centre c:  P2 = P1 - Q1 + c + M (Q2 - c).
    const double turn = -p_section.faceAngle;
    const gp_Mat2d rotation(gp_XY(std::cos(turn), std::sin(turn)),
                            gp_XY(-std::sin(turn), std::cos(turn)));
    // Gathering c on one side gives (I - M) c = P2 - P1 + Q1 - M Q2, solved below by inverting I -
    // M. Its determinant is 2 - 2 cos(turn): 2 for a quarter turn, 0 for none or a whole one.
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
    const gp_XY p1(p_section.measurement1.x, p_section.measurement1.z);
    const gp_XY p2(p_section.measurement2.x, p_section.measurement2.z);
    const gp_XY rhs = (p2 - p1) - reference2.Multiplied(rotation) + reference1;
    const gp_XY centre = rhs.Multiplied(inverse);
    // The centre is relative to the section's origin: on a circular tube two equal measurements
    // give (0, 0).
    p_centre = gp_Ax1(gp_Pnt(centre.X(), 0, centre.Y()), gp_Dir(0, 1, 0));
    return true;
}
