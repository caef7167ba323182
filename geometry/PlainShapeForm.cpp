/*
 * Gives the count of reals for a curve kind and builds the library's curve from them; CurveReals
 * has to screen a raw kind before MakeCurve gets it.
 */
#include "geometry/PlainShapeForm.h"

#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>

namespace {

gp_Dir Direction(const double *p_reals)
{
    return gp_Dir(p_reals[0], p_reals[1], p_reals[2]);
}

// Uses reals 0 to 8, which is why the radii start at index 9.
gp_Ax2 Axes(const double *p_reals)
{
    return gp_Ax2(gp_Pnt(p_reals[0], p_reals[1], p_reals[2]), Direction(p_reals + 3), Direction(p_reals + 6));
}

} // namespace

namespace PlainShapeForm {

int CurveReals(uint8_t p_kind)
{
    switch (Curve(p_kind)) {
    case Curve::Line: return 6;
    case Curve::Circle: return 10;
    case Curve::Ellipse: return MaxCurveReals;
    }
    return 0;
}

opencascade::handle<Geom_Curve> MakeCurve(Curve p_kind, const double *p_reals)
{
    switch (p_kind) {
    case Curve::Line: return new Geom_Line(gp_Pnt(p_reals[0], p_reals[1], p_reals[2]), Direction(p_reals + 3));
    case Curve::Circle: return new Geom_Circle(Axes(p_reals), p_reals[9]);
    case Curve::Ellipse: return new Geom_Ellipse(Axes(p_reals), p_reals[9], p_reals[10]);
    }
    return {};
}

} // namespace PlainShapeForm
