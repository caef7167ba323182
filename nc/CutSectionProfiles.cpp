/*
 * Derives the profiles a cut path follows from a tube that is only read, choosing the source of
 * the cut profile by tube type.
 */
#include "nc/CutSectionProfiles.h"

#include "geometry/TubeCore.h"

#include <Geom2d_Conic.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <gp_Pnt2d.hxx>

namespace NCAlgorithm {

namespace {

// Corners of the profiles the head follows are rounded by this radius, so
// that the cutting normal turns smoothly round them.
constexpr double ProfileCornerRadius = 0.5;

// A trimmed curve is unwrapped first, because the cast to a conic fails on the trim itself. An
// empty wire or a first curve that is no conic gives the origin.
gp_Pnt2d FirstCurveCentre(const CWire2d &p_wire)
{
    if (p_wire.CurveCount() == 0)
        return gp_Pnt2d(0.0, 0.0);
    Handle(Geom2d_Curve) curve = p_wire.curves.front();
    if (Handle(Geom2d_TrimmedCurve) trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(curve))
        curve = trimmed->BasisCurve();
    if (Handle(Geom2d_Conic) conic = Handle(Geom2d_Conic)::DownCast(curve))
        return conic->Location();
    return gp_Pnt2d(0.0, 0.0);
}

} // namespace

std::shared_ptr<CutSectionProfiles> MakeCutSectionProfiles(const CTubeCore &p_tube)
{
    auto profiles = std::make_shared<CutSectionProfiles>();
    const int type = p_tube.Type();
    const gp_Pnt2d centre = FirstCurveCentre(p_tube.Wire2d());
    profiles->cut = p_tube.CutProfile();
    if (type == OthersTube) {
        profiles->cut = p_tube.OuterProfile();
        profiles->cut.SmoothAllCorners(ProfileCornerRadius);
    } else if (type == CircleTube) {
        profiles->cut = p_tube.OuterProfile();
        profiles->cut.SetCircular(centre);
    }
    // Rounded for every type; a circular tube's is then made circular about the same centre as the
    // cut profile, which keeps the two concentric.
    profiles->inner = p_tube.InnerProfile();
    profiles->inner.SmoothAllCorners(ProfileCornerRadius);
    if (type == CircleTube)
        profiles->inner.SetCircular(centre);
    return profiles;
}

} // namespace NCAlgorithm
