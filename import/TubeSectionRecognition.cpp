/*
 * Finds the axis an imported tube runs along, moves its section and body together, and measures
 * its wall. The axis is found with probe lines through the bounding box: a line that meets no face
 * can run lengthwise through a hollow or beside an open profile. The other functions take section
 * coordinates as X and Z of the body, so they expect a tube already lying along Y. No state is
 * kept between calls.
 */
#include "import/TubeSectionRecognition.h"

#include "geometry/EdgeCurveHelpers.h"
#include "geometry/TubeCore.h"
#include "geometry/Wire2d.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Tally of one axis, needed only when no round of probes settles the direction.
struct AxisRecord
{
    int axis = 0;
    int freeLines = 0;
    double reach = 0.0;
};

// Probe point p_index (0 the centre, 1 to 4 offset by a quarter of the two
// other extents) of the lines along p_axis.
gp_Pnt ProbePoint(const gp_Pnt &p_centre, const std::array<double, 3> &p_extents, int p_axis,
                  int p_index)
{
    if (p_index == 0)
        return p_centre;
    // For axis 2 (Z), probes 1 and 2 shift along X and probes 3 and 4 along Y, the odd ones in the
    // positive direction. An extent of 80 shifts by 20.
    const int first = (p_axis + 1) % 3, second = (p_axis + 2) % 3;
    const int other = p_index <= 2 ? first : second;
    const double sign = p_index % 2 == 1 ? 1.0 : -1.0;
    gp_XYZ point = p_centre.XYZ();
    point.SetCoord(other + 1, point.Coord(other + 1) + sign * p_extents[size_t(other)] / 4);
    return gp_Pnt(point);
}

gp_Dir AxisDirection(int p_axis)
{
    return p_axis == 0 ? gp::DX() : p_axis == 1 ? gp::DY() : gp::DZ();
}

bool IsAxisLineFree(const TopoDS_Shape &p_shape, const gp_Pnt &p_centre,
                    const std::array<double, 3> &p_extents, int p_axis, int p_index)
{
    const gp_Pnt point = ProbePoint(p_centre, p_extents, p_axis, p_index);
    // Applied both ways from the probe point, so the line overshoots the shape: an extent of 100
    // is probed from -110 to 110 around the centre.
    const gp_Vec reach = gp_Vec(AxisDirection(p_axis)) * (p_extents[size_t(p_axis)] + 10);
    const TopoDS_Edge probe =
        BRepBuilderAPI_MakeEdge(point.Translated(-reach), point.Translated(reach)).Edge();
    return !IsProbeLineBlocked(p_shape, probe);
}

} // namespace

// Cuts the probe with one face at a time. A face that is crossed splits the edge into shorter
// pieces, so any piece whose length differs from the whole probe shows a hit. The comparison is
// exact, without tolerance.
bool IsProbeLineBlocked(const TopoDS_Shape &p_shape, const TopoDS_Edge &p_probe)
{
    const double probeLength = EdgeLength(p_probe);
    for (TopExp_Explorer faces(p_shape, TopAbs_FACE); faces.More(); faces.Next()) {
        BRepAlgoAPI_Cut cut(p_probe, faces.Current());
        for (TopExp_Explorer edges(cut.Shape(), TopAbs_EDGE); edges.More(); edges.Next())
            if (EdgeLength(TopoDS::Edge(edges.Current())) != probeLength)
                return true;
    }
    return false;
}

// Returns 0, 1 or 2 for X, Y or Z. Each round tries the same probe index on all three axes and
// ends the search as soon as exactly one axis is free; for a closed tube this is normally the
// centre line.
int DetectStretchDirection(const TopoDS_Shape &p_shape)
{
    Bnd_Box box;
    BRepBndLib::Add(p_shape, box, true);
    // Without this the box would include its tolerance gap and the extents would come out too
    // large.
    box.SetGap(0);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    const gp_Pnt centre((xmin + xmax) / 2, (ymin + ymax) / 2, (zmin + zmax) / 2);
    const std::array<double, 3> extents{xmax - xmin, ymax - ymin, zmax - zmin};
    std::array<AxisRecord, 3> records{};
    for (int axis = 0; axis < 3; ++axis)
        records[size_t(axis)] = {axis, 0, extents[size_t(axis)] + 10};
    for (int index = 0; index < 5; ++index) {
        int freeCount = 0, freeAxis = 0;
        for (int axis : {2, 0, 1}) {
            if (IsAxisLineFree(p_shape, centre, extents, axis, index)) {
                ++freeCount;
                freeAxis = axis;
                ++records[size_t(axis)].freeLines;
            }
        }
        if (freeCount == 1)
            return freeAxis;
    }
    // Most free lines win, then the longer extent: with 3, 3 and 1 free lines and extents of 50,
    // 600 and 50, the result is Y. On a full tie the stable sort keeps the order X, Y, Z.
    std::stable_sort(records.begin(), records.end(), [](const AxisRecord &a, const AxisRecord &b) {
        if (a.freeLines != b.freeLines)
            return a.freeLines > b.freeLines;
        return a.reach > b.reach;
    });
    return records.front().axis;
}

void RotateSectionAndShape(CWire2d &p_outer, CWire2d &p_inner, TopoDS_Shape &p_shape,
                           double p_angle)
{
    gp_Trsf2d turn2d;
    // The signs differ because a positive turn about Y carries X towards -Z, while a positive turn
    // in the section carries X towards +Z. At 90 degrees both then take (1, 0) to (0, -1).
    turn2d.SetRotation(gp::Origin2d(), -p_angle);
    p_outer = p_outer.Transformed(turn2d);
    p_inner = p_inner.Transformed(turn2d);
    gp_Trsf turn;
    turn.SetRotation(gp::OY(), p_angle);
    p_shape = BRepBuilderAPI_Transform(p_shape, turn, false).Shape();
}

void TranslateSectionAndShape(CWire2d &p_outer, CWire2d &p_inner, TopoDS_Shape &p_shape,
                              const gp_Vec2d &p_move)
{
    gp_Trsf2d move2d;
    move2d.SetTranslation(p_move);
    p_outer = p_outer.Transformed(move2d);
    p_inner = p_inner.Transformed(move2d);
    gp_Trsf move;
    // The second section coordinate is the body's Z; nothing moves along the tube.
    move.SetTranslation(gp_Vec(p_move.X(), 0, p_move.Y()));
    p_shape = BRepBuilderAPI_Transform(p_shape, move, false).Shape();
}

double MeasureWallThickness(const CTubeCore &p_core)
{
    const CWire2d &outer = p_core.Wire2d();
    const int type = p_core.Type();
    // Relies on the enumeration order of the tube types. In these open profiles the shortest
    // straight side is taken as the wall: an L of 50 by 50 by 5 has sides of 50, 45 and 5, giving
    // 5. Arcs are ignored.
    if (type >= LShapeTube && type <= HShapeTube) {
        double shortest = std::numeric_limits<double>::max();
        for (const Handle(Geom2d_Curve) & curve : outer.curves) {
            const Geom2dAdaptor_Curve adaptor(curve);
            if (adaptor.GetType() == GeomAbs_Line)
                shortest = std::min(shortest, GCPnts_AbscissaPoint::Length(adaptor));
        }
        return shortest == std::numeric_limits<double>::max() ? 0.0 : shortest;
    }
    const double half = std::min(p_core.SizeZ(), p_core.SizeX()) / 2;
    // Distances are compared squared. For a 100 by 60 tube the limit is 30 * 30 = 900; with a wall
    // of 4 the inner edges give 16 and the result is 4. Points at or beyond the limit are not
    // counted as wall.
    const double limit = half * half;
    double largest = -1.0;
    for (TopExp_Explorer edges(p_core.Shape(), TopAbs_EDGE); edges.More(); edges.Next()) {
        const TopoDS_Edge &edge = TopoDS::Edge(edges.Current());
        // A degenerated edge has no 3D curve to take a point from.
        if (BRep_Tool::Degenerated(edge))
            continue;
        const BRepAdaptor_Curve curve(edge);
        const gp_Pnt first = curve.Value(curve.FirstParameter());
        int index = 0;
        double parameter = 0.0;
        const double squared = outer.ProjectPoint(gp_Pnt2d(first.X(), first.Z()), index, parameter);
        if (squared < limit)
            largest = std::max(largest, squared);
    }
    // Still negative when no edge point came within the limit; the thickness is then 0.
    return largest < 0 ? 0.0 : std::sqrt(largest);
}
