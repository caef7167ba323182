/*
 * Converts between a surface point with its cutting normal and a machine position, both ways, for
 * one tube placement. Init() must run first: it stores origin, axis and tube, then applies a zero
 * deformation, which fills the shifted section. Towards the machine, the normal gives the turn,
 * and the shifted point turned by it is added to the origin. On the way back, flat and revolved
 * bodies are computed directly, while other sections are intersected with the head's line. The
 * tube is held as a plain pointer, also by copies, and must outlive them.
 */
#include "geometry/TubeCoordFunction.h"

#include "geometry/TubeCore.h"
#include "geometry/TubeCoordFunctionPrivate.h"

#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <gp_Trsf2d.hxx>

namespace NCAlgorithm {

namespace {

// Half length of the head's line through the section: far beyond any tube.
constexpr double HeadLineReach = 10000.0;
constexpr double LowestHit = -1000000.0;

} // namespace

TubeCoordFunction::TubeCoordFunction()
    : d(std::make_unique<TubeCoordFunctionPrivate>())
{}

TubeCoordFunction::TubeCoordFunction(const TubeCoordFunction &p_other)
    : d(std::make_unique<TubeCoordFunctionPrivate>(*p_other.d))
{}

// A moved-from mapping stays usable: it is left as a new, uninitialised one.
TubeCoordFunction::TubeCoordFunction(TubeCoordFunction &&p_other)
    : TubeCoordFunction()
{
    d.swap(p_other.d);
}

TubeCoordFunction &TubeCoordFunction::operator=(const TubeCoordFunction &p_other)
{
    if (this != &p_other)
        d = std::make_unique<TubeCoordFunctionPrivate>(*p_other.d);
    return *this;
}

TubeCoordFunction &TubeCoordFunction::operator=(TubeCoordFunction &&p_other)
{
    if (this != &p_other) {
        // The replacement state is made before anything moves, so a failed allocation leaves both
        // mappings as they were. Without the self check above, a mapping would overwrite itself
        // with this empty state.
        auto fresh = std::make_unique<TubeCoordFunctionPrivate>();
        d = std::move(p_other.d);
        p_other.d = std::move(fresh);
    }
    return *this;
}

TubeCoordFunction::~TubeCoordFunction() = default;

void TubeCoordFunction::Init(const CAxisCoord &p_origin, const gp_Ax1 &p_axis,
                             const CTubeCore *p_core)
{
    d->core = p_core;
    d->axis = p_axis;
    d->axisDirection = p_axis.Direction();
    d->origin = p_origin;
    d->referenceNormal = gp_Dir(0, 0, 1);
    // Without this marker a second Init() with another tube would meet an unchanged (0, 0) in
    // SetCurrentTubeDeform(), return early and keep the old tube's section.
    d->deformation =
        gp_XY(TubeCoordFunctionPrivate::NoDeformation, TubeCoordFunctionPrivate::NoDeformation);
    SetCurrentTubeDeform(gp_XY(0, 0));
    if (p_core && p_core->Type() != PlaneTube)
        d->maxZHeight = std::hypot(p_core->SizeZ(), p_core->SizeX());
    else
        d->maxZHeight = 0.0;
}

void TubeCoordFunction::SetCurrentTubeDeform(const gp_XY &p_deform)
{
    if (p_deform.X() == d->deformation.X() && p_deform.Y() == d->deformation.Y())
        return;
    d->deformation = p_deform;
    if (d->core) {
        gp_Trsf2d shift;
        shift.SetTranslation(gp_Vec2d(p_deform.X(), p_deform.Y()));
        // Starts from the tube's own section, so deformations replace each other: (1, 0) followed
        // by (3, 0) shifts by 3, not 4.
        d->deformedSection = d->core->Wire2d().TransformedCurves(shift);
    }
    d->deformationOffset = gp_XYZ(p_deform.X(), 0, p_deform.Y());
}

gp_XY TubeCoordFunction::GetCurrentTubeDeform() const
{
    return d->deformation;
}

double TubeCoordFunction::RotationAngle(const TubeCoord &p_coord) const
{
    return d->RotationAngle(p_coord);
}

gp_Pnt TubeCoordFunction::RotatedPoint(const TubeCoord &p_coord) const
{
    return d->RotatedPoint(p_coord);
}

CAxisCoord TubeCoordFunction::TubeCoord2AxisCoord(const TubeCoord &p_coord) const
{
    const double angle = RotationAngle(p_coord);
    const gp_Pnt turned = d->RotatedPoint(p_coord);
    CAxisCoord result = d->origin;
    result[0] += turned.X();
    result[1] += turned.Y();
    result[2] += turned.Z();
    result[CAxisCoord::A] += angle;
    return result;
}

bool TubeCoordFunction::AxisCoord2TubeCoord(const CAxisCoord &p_axisCoord, TubeCoord &p_coord) const
{
    const double dx = p_axisCoord[0] - d->origin[0];
    const double dy = p_axisCoord[1] - d->origin[1];
    const double turn = p_axisCoord[CAxisCoord::A] - d->origin[CAxisCoord::A];
    const int type = d->core ? d->core->Type() : NoneTube;

    if (type == PlaneTube) {
        p_coord.point = gp_Pnt(dx, dy, 0);
        p_coord.normal = d->referenceNormal;
    } else if (type == RevolutionTube) {
        p_coord.point = gp_Pnt(dx, dy, p_axisCoord[2] - d->origin[2]).Rotated(d->axis, -turn);
        p_coord.normal = d->referenceNormal.Rotated(d->axis, -turn);
    } else {
        // The head's vertical line, seen from the tube turned by the angle.
        const gp_Pnt2d centre(d->axis.Location().X(), d->axis.Location().Z());
        opencascade::handle<Geom2d_TrimmedCurve> headLine =
            GCE2d_MakeSegment(gp_Pnt2d(dx, HeadLineReach), gp_Pnt2d(dx, -HeadLineReach)).Value();
        // A positive turn about +Y carries Z towards X, clockwise in the section plane, so +turn
        // here undoes it. After a quarter turn, up becomes (-1, 0): the side facing -X is under
        // the head.
        headLine->Rotate(centre, turn);
        const gp_Dir2d up = gp_Dir2d(0, 1).Rotated(turn);
        const std::vector<gp_Pnt2d> hits = d->deformedSection.Intersect(headLine);
        if (hits.empty())
            return false;
        bool found = false;
        double highest = LowestHit;
        for (const gp_Pnt2d &hit : hits) {
            // Turning the hit back gives its height as the head sees it; the highest hit is the
            // one wanted.
            const double z = hit.Rotated(centre, -turn).Y();
            if (z > highest) {
                highest = z;
                p_coord.point = gp_Pnt(hit.X(), dy, hit.Y());
                found = true;
            }
        }
        if (!found)
            return false;
        p_coord.normal = gp_Dir(up.X(), 0, up.Y());
    }
    // Hits lie on the shifted section, while tube coordinates leave the deformation out;
    // RotatedPoint() adds it again.
    p_coord.point.SetXYZ(p_coord.point.XYZ() - d->deformationOffset);
    return true;
}

CAxisCoord TubeCoordFunction::GetOrigin() const
{
    return d->origin;
}

const CTubeCore *TubeCoordFunction::GetTubeCore() const
{
    return d->core;
}

double TubeCoordFunction::MaxZHeight() const
{
    return d->maxZHeight;
}

} // namespace NCAlgorithm
