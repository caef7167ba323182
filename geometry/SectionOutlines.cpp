/*
 * Builds 2-D section outlines around the origin from their sizes. Each maker first answers sizes
 * it refuses with an empty wire; the circle and the ellipse are then one closed curve, while the
 * others lead an OutlineBuilder from point to point. The builder keeps the current point and
 * remembers a failure, so a single curve that cannot be made empties the result of Wire.
 */
#include "geometry/SectionOutlines.h"

#include "geometry/Angles.h"
#include "geometry/SizeLimits.h"

#include <GCE2d_MakeArcOfCircle.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <gp_Ax2d.hxx>

#include <cmath>

namespace {

// Appends the curves of an outline one after the other, each starting where
// the previous one ended.
class OutlineBuilder
{
public:
    explicit OutlineBuilder(const gp_Pnt2d &p_start)
        : m_current(p_start)
    {}

    void LineTo(double p_x, double p_y)
    {
        const gp_Pnt2d end(p_x, p_y);
        Add(GCE2d_MakeSegment(m_current, end), end);
    }

    // The tangent is the direction of travel at the start of the arc; with the two end points it
    // fixes the circle.
    void ArcTo(double p_tangentX, double p_tangentY, double p_x, double p_y)
    {
        const gp_Pnt2d end(p_x, p_y);
        Add(GCE2d_MakeArcOfCircle(m_current, gp_Vec2d(p_tangentX, p_tangentY), end), end);
    }

    // For a half circle the end points alone leave two possible arcs, and the middle point picks
    // the side.
    void ArcThrough(double p_midX, double p_midY, double p_x, double p_y)
    {
        const gp_Pnt2d end(p_x, p_y);
        Add(GCE2d_MakeArcOfCircle(m_current, gp_Pnt2d(p_midX, p_midY), end), end);
    }

    // Moves the start of the next curve without drawing.
    void MoveTo(double p_x, double p_y) { m_current = gp_Pnt2d(p_x, p_y); }

    // Empty when a curve could not be made (sizes that collapse a side).
    CWire2d Wire() const { return m_failed ? CWire2d() : m_wire; }

private:
    template <typename Maker> void Add(const Maker &p_maker, const gp_Pnt2d &p_end)
    {
        if (p_maker.IsDone())
            m_wire.curves.push_back(p_maker.Value());
        else
            m_failed = true;
        // Moves on even after a failure, which is harmless because Wire then drops all curves.
        m_current = p_end;
    }

    CWire2d m_wire;
    gp_Pnt2d m_current;
    bool m_failed = false;
};

} // namespace

CWire2d MakeCircleWire2d(double p_radius)
{
    CWire2d wire;
    // Written as a negated comparison so that NaN is refused too.
    if (!(p_radius > 0) || !IsHoldableSize(p_radius))
        return wire;
    wire.curves.push_back(new Geom2d_Circle(gp_Ax2d(gp::Origin2d(), gp::DX2d()), p_radius));
    return wire;
}

CWire2d MakeRectangleWire2d(double p_width, double p_height, double p_cornerRadius)
{
    const double r = p_cornerRadius;
    // A side of exactly twice the radius is refused as well, since the straight part between the
    // corners would have no length.
    if (!AreHoldable({p_width, p_height, r}) || r < 0 || p_width <= 0 || p_height <= 0 ||
        p_width <= 2 * r || p_height <= 2 * r)
        return CWire2d();
    const double x = p_width / 2;
    const double y = p_height / 2;
    if (r == 0) {
        OutlineBuilder outline(gp_Pnt2d(-x, -y));
        outline.LineTo(x, -y);
        outline.LineTo(x, y);
        outline.LineTo(-x, y);
        outline.LineTo(-x, -y);
        return outline.Wire();
    }
    // Runs counter-clockwise from the lower end of the left side. For 40 by 20 with radius 5 it
    // starts at (-20,-5), turns to (-15,-10), runs to (15,-10) and turns up to (20,-5).
    OutlineBuilder outline(gp_Pnt2d(-x, -(y - r)));
    outline.ArcTo(0, -1, -(x - r), -y);
    outline.LineTo(x - r, -y);
    outline.ArcTo(1, 0, x, -(y - r));
    outline.LineTo(x, y - r);
    outline.ArcTo(0, 1, x - r, y);
    outline.LineTo(-(x - r), y);
    outline.ArcTo(-1, 0, -x, y - r);
    outline.LineTo(-x, -(y - r));
    return outline.Wire();
}

CWire2d MakeObroundWire2d(double p_straightLength, double p_height)
{
    if (!AreHoldable({p_straightLength, p_height}) || p_straightLength <= 0 || p_height <= 0)
        return CWire2d();
    const double x = p_straightLength / 2;
    const double y = p_height / 2;
    OutlineBuilder outline(gp_Pnt2d(-x, -y));
    outline.LineTo(x, -y);
    // The half circle has radius y, so the whole outline is longer than the straight part: with 30
    // and 20 it goes from (15,-10) through (25,0) to (15,10), and the full width is 50.
    outline.ArcThrough(x + y, 0, x, y);
    outline.LineTo(-x, y);
    outline.ArcThrough(-(x + y), 0, -x, -y);
    return outline.Wire();
}

CWire2d MakeEllipseWire2d(double p_majorRadius, double p_minorRadius)
{
    CWire2d wire;
    // The library's ellipse raises an exception when the major radius is below the minor one;
    // equal radii pass.
    if (!AreHoldable({p_majorRadius, p_minorRadius}) || p_majorRadius <= 0 || p_minorRadius <= 0 ||
        p_majorRadius < p_minorRadius)
        return wire;
    wire.curves.push_back(
        new Geom2d_Ellipse(gp_Ax2d(gp::Origin2d(), gp::DX2d()), p_majorRadius, p_minorRadius));
    return wire;
}

CWire2d MakeVgrooveWire2d(double p_width, double p_height)
{
    if (!AreHoldable({p_width, p_height}) || p_width <= 0 || p_height <= 0)
        return CWire2d();
    const double x = p_width / 2;
    const double y = p_height / 2;
    OutlineBuilder outline(gp_Pnt2d(x, y));
    outline.LineTo(x, -y);
    // The curves do not run head to tail: both slanted lines start at the tip. For 10 by 6 the tip
    // is (-5,0) and the upright side joins (5,3) and (5,-3).
    outline.MoveTo(-x, 0);
    outline.LineTo(x, y);
    outline.MoveTo(-x, 0);
    outline.LineTo(x, -y);
    return outline.Wire();
}

CWire2d MakeReleaseVgrooveWire2d(double p_height, double p_bodyLength, double p_cornerRadius,
                                 double p_neckWidth, double p_length, double p_angleDegrees,
                                 double p_step)
{
    const double H = p_height;
    const double G = p_bodyLength;
    const double r = p_cornerRadius;
    const double F = p_neckWidth;
    const double M = p_length;
    const double A = p_angleDegrees;
    const double L = p_step;
    // A groove opens by less than a straight angle.
    if (!AreHoldable({H, G, r, F, M, L}) || !(A > 0 && A < 180) || r < 0 || H <= 0 || G <= 0 ||
        F <= 0 || L <= 0 || H <= 2 * r || G <= 2 * r || H < F || F / 2 == H / 2 - r)
        return CWire2d();

    // Half-opening of the groove where it meets the step, and the x of its inner end.
    const double a = std::tan(DegreesToRadians(A) / 2) * (M - G - L) + F / 2;
    const double g = G - M / 2;
    const bool rounded = r != 0;

    // With H 20, G 10, r 2, F 4, M 30, A 90 and L 2, g is -5 and a is 1 * 18 + 2 = 20. The lower
    // groove side then runs from (-5,-2) to (13,-20), 18 across and 18 down, which is half of the
    // 90 degrees.
    OutlineBuilder outline(gp_Pnt2d(-M / 2, -(H / 2 - r)));
    // With radius 0 the arc's two ends coincide; trying to draw it would fail and empty the wire.
    if (rounded)
        outline.ArcTo(0, -1, -(M / 2 - r), -H / 2);
    outline.LineTo(g - r, -H / 2);
    if (rounded)
        outline.ArcTo(1, 0, g, -(H / 2 - r));
    outline.LineTo(g, -F / 2);
    outline.LineTo(M / 2 - L, -a);
    outline.LineTo(M / 2 - L, -a - L);
    outline.LineTo(M / 2, -a - L);
    outline.LineTo(M / 2, a);
    outline.LineTo(M / 2 - L, a);
    outline.LineTo(g, F / 2);
    outline.LineTo(g, H / 2 - r);
    if (rounded)
        outline.ArcTo(0, 1, g - r, H / 2);
    outline.LineTo(-(M / 2 - r), H / 2);
    if (rounded)
        outline.ArcTo(-1, 0, -M / 2, H / 2 - r);
    outline.LineTo(-M / 2, -(H / 2 - r));
    return outline.Wire();
}
