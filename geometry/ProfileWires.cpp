/*
 * Builds closed section outlines as wires in the XZ plane, and two display objects, a point and a
 * direction line. The makers of outlines check their sizes first, then add edges in running order,
 * each starting where the one before ended, because the wire maker joins edges at matching ends.
 * The full sections are centred on the origin, which lets them work with half sizes and mirrored
 * signs.
 */
#include "geometry/ProfileWires.h"

#include "geometry/ColorNumber.h"
#include "geometry/SizeLimits.h"

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Standard_ConstructionError.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <gp.hxx>
#include <gp_Circ.hxx>

#include <string>

namespace {

// Yellow stands out against the body and the contour colours.
constexpr int DirectionLineColor = 510;

// NaN, infinities and sizes no machine holds build wires of no real numbers;
// they fail like the other sizes no section has, with the library's exception.
void RefuseUnlessHoldable(std::initializer_list<double> p_sizes, const char *p_maker)
{
    if (!AreHoldable(p_sizes))
        throw Standard_ConstructionError((std::string(p_maker) + ": size out of range").c_str());
}
constexpr double DirectionLineWidth = 3.0;

gp_Pnt SectionPoint(double p_x, double p_z)
{
    return gp_Pnt(p_x, 0.0, p_z);
}

gp_Vec SectionVector(double p_x, double p_z)
{
    return gp_Vec(p_x, 0.0, p_z);
}

// The two points must differ: the library makes no edge between coinciding points, and Edge() then
// throws. The size checks of the outline makers keep their segments from shrinking to nothing.
TopoDS_Edge MakeSegment(const gp_Pnt &p_from, const gp_Pnt &p_to)
{
    return BRepBuilderAPI_MakeEdge(p_from, p_to).Edge();
}

// The start, the direction there and the end fix the circle, so no radius is passed; only the
// direction of p_tangent counts, not its length.
TopoDS_Edge MakeTangentArc(const gp_Pnt &p_from, const gp_Vec &p_tangent, const gp_Pnt &p_to)
{
    GC_MakeArcOfCircle arc(p_from, p_tangent, p_to);
    return BRepBuilderAPI_MakeEdge(arc.Value()).Edge();
}

TopoDS_Edge MakeThreePointArc(const gp_Pnt &p_from, const gp_Pnt &p_through, const gp_Pnt &p_to)
{
    GC_MakeArcOfCircle arc(p_from, p_through, p_to);
    return BRepBuilderAPI_MakeEdge(arc.Value()).Edge();
}

} // namespace

TopoDS_Wire MakeCircleWire(const double &p_radius)
{
    // A negative radius is left to the modelling library, which refuses it;
    // numbers it would take without complaint are refused here.
    RefuseUnlessHoldable({p_radius}, "MakeCircleWire");
    if (p_radius == 0)
        throw Standard_ConstructionError("MakeCircleWire: radius of 0");
    // The frame's X direction is +Z, so parameter 0 lies at the top of the section.
    opencascade::handle<Geom_Circle> circle = new Geom_Circle(gp_Circ(gp::ZOX(), p_radius));
    // One edge is enough: a full circle starts and ends at the same vertex, so the wire is closed.
    return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
}

TopoDS_Wire MakeRoundedRectangleWire(const double &p_width, const double &p_height,
                                     const double &p_radius)
{
    const double r = p_radius;
    RefuseUnlessHoldable({p_width, p_height, r}, "MakeRoundedRectangleWire");
    // Equality is refused too: a width of 40 with a radius of 20 would leave top and bottom
    // segments of length 0.
    if (r < 0 || p_width <= 2 * r || p_height <= 2 * r)
        throw Standard_ConstructionError("MakeRoundedRectangleWire: no straight side is left");
    const double w = p_width / 2.0;
    const double h = p_height / 2.0;
    // Without a radius the ends of neighbouring segments fall together, (w - r, h) and (w, h - r)
    // both being (w, h), so the four segments join directly.
    const bool withArcs = r != 0.0;

    BRepBuilderAPI_MakeWire wire;
    // For 40 x 20 with radius 3, w is 20 and h is 10: the arc leaves (-20, -7) heading down and
    // ends at (-17, -10), which makes its centre (-17, -7) and its radius 3. The other corners
    // follow the same pattern, each tangent continuing the side before it.
    if (withArcs)
        wire.Add(MakeTangentArc(SectionPoint(-w, -(h - r)), SectionVector(0, -1),
                                SectionPoint(-(w - r), -h)));
    wire.Add(MakeSegment(SectionPoint(-(w - r), -h), SectionPoint(w - r, -h)));
    if (withArcs)
        wire.Add(MakeTangentArc(SectionPoint(w - r, -h), SectionVector(1, 0),
                                SectionPoint(w, -(h - r))));
    wire.Add(MakeSegment(SectionPoint(w, -(h - r)), SectionPoint(w, h - r)));
    if (withArcs)
        wire.Add(
            MakeTangentArc(SectionPoint(w, h - r), SectionVector(0, 1), SectionPoint(w - r, h)));
    wire.Add(MakeSegment(SectionPoint(w - r, h), SectionPoint(-(w - r), h)));
    if (withArcs)
        wire.Add(MakeTangentArc(SectionPoint(-(w - r), h), SectionVector(-1, 0),
                                SectionPoint(-w, h - r)));
    // Ends where the first edge began, with or without arcs, and so closes the wire.
    wire.Add(MakeSegment(SectionPoint(-w, h - r), SectionPoint(-w, -(h - r))));
    return wire.Wire();
}

// p_straight is the length of the flat sides alone; the round ends add p_height to it. With 30 and
// 20, a is 15 and b is 10, and the section reaches from -25 to 25 in X.
TopoDS_Wire MakeObroundWire(double p_straight, double p_height)
{
    RefuseUnlessHoldable({p_straight, p_height}, "MakeObroundWire");
    if (p_straight <= 0 || p_height <= 0)
        throw Standard_ConstructionError("MakeObroundWire: sizes must be positive");
    const double a = p_straight / 2.0;
    const double b = p_height / 2.0;
    BRepBuilderAPI_MakeWire wire;
    wire.Add(MakeSegment(SectionPoint(-a, -b), SectionPoint(a, -b)));
    // The ends lie a full diameter apart, so the middle point decides the side: (a + b, 0) makes
    // it a half circle of radius b about (a, 0) that bulges outward.
    wire.Add(MakeThreePointArc(SectionPoint(a, -b), SectionPoint(a + b, 0), SectionPoint(a, b)));
    wire.Add(MakeSegment(SectionPoint(a, b), SectionPoint(-a, b)));
    wire.Add(
        MakeThreePointArc(SectionPoint(-a, b), SectionPoint(-(a + b), 0), SectionPoint(-a, -b)));
    return wire.Wire();
}

// The round end at +X alone, closed by a straight line at x = a. It stays where it lies in the
// full obround and is not centred: with 30 and 20 it covers X from 15 to 25.
TopoDS_Wire MakeObroundHalfWire(double p_straight, double p_height)
{
    RefuseUnlessHoldable({p_straight, p_height}, "MakeObroundHalfWire");
    if (p_straight <= 0 || p_height <= 0)
        throw Standard_ConstructionError("MakeObroundHalfWire: sizes must be positive");
    const double a = p_straight / 2.0;
    const double b = p_height / 2.0;
    BRepBuilderAPI_MakeWire wire;
    wire.Add(MakeThreePointArc(SectionPoint(a, -b), SectionPoint(a + b, 0), SectionPoint(a, b)));
    wire.Add(MakeSegment(SectionPoint(a, b), SectionPoint(a, -b)));
    return wire.Wire();
}

opencascade::handle<AIS_Point> MakeAisPoint(const gp_Pnt &p_point)
{
    return new AIS_Point(new Geom_CartesianPoint(p_point));
}

opencascade::handle<AIS_InteractiveObject>
MakeDirectionLineShape(const gp_Dir &p_direction, const gp_Pnt &p_start, double p_length)
{
    // A gp_Dir has unit length, so p_length is the length of the line itself; a negative one draws
    // it the opposite way, and 0 leaves MakeSegment without an edge.
    const gp_Pnt end = p_start.Translated(gp_Vec(p_direction) * p_length);
    opencascade::handle<AIS_Shape> shape = new AIS_Shape(MakeSegment(p_start, end));
    shape->SetColor(ColorFromNumber(DirectionLineColor));
    shape->SetWidth(DirectionLineWidth);
    return shape;
}
