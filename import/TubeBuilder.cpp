/*
 * Builds tube and profile bodies along Y from a section in the XZ plane, then cuts holes in them
 * or wraps a drawing round them. The tube and profile builders refuse bad sizes, make a section
 * face, sweep it past both ends, trim the ends by planes and test the solid; only then do they
 * write to m_tubeCore, so a refused build leaves the earlier state. BuildRoundOutline and
 * BuildRectPlate store just a wire. CutHole and CoatWithDxf work on what m_tubeCore holds, so the
 * tube has to be in place first.
 */
#include "import/TubeBuilder.h"

#include "geometry/ProfileWires.h"
#include "geometry/SectionOutlines.h"
#include "geometry/SizeLimits.h"
#include "import/DxfReader.h"
#include "import/TubeCoater.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <Bnd_Box.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf2d.hxx>

#include <vector>

namespace {

constexpr double MinRoundRadius = 1.5;
constexpr double MinSide = 1.0;
constexpr double MinCornerRadius = 0.01;
constexpr double BoxScale = 1.1;
constexpr double EndCutMargin = 10.0;

Bnd_Box BoxOf(const TopoDS_Shape &p_shape)
{
    Bnd_Box box;
    BRepBndLib::Add(p_shape, box, true);
    // The corners of a Bnd_Box include its gap, which carries the shape's tolerance; clearing it
    // keeps that allowance out of the measured sizes.
    box.SetGap(0.0);
    return box;
}

TopoDS_Face FaceWithHole(const TopoDS_Wire &p_outer, const TopoDS_Wire &p_inner)
{
    const TopoDS_Face outer = BRepBuilderAPI_MakeFace(p_outer, false).Face();
    BRepBuilderAPI_MakeFace withHole(outer);
    // The inner wire is reversed so that it bounds a hole; both wires are expected to run the same
    // way round in one plane.
    withHole.Add(TopoDS::Wire(p_inner.Reversed()));
    return withHole.Face();
}

// A body that fails the modelling library's check, or encloses no volume (a
// wall thinner than its tolerance), cannot exist.
bool IsSoundBody(const TopoDS_Shape &p_body)
{
    if (p_body.IsNull() || !BRepCheck_Analyzer(p_body).IsValid())
        return false;
    GProp_GProps properties;
    BRepGProp::VolumeProperties(p_body, properties);
    return properties.Mass() > 0.0;
}

// A body of loose faces (as read from an IGES file) sewn along their shared
// edges: a hole across the seam of a round face cuts loose faces into an
// open, invalid set.  A body with solids is left as it is: what cannot be
// cut out of a solid is no valid hole.
TopoDS_Shape SewnBody(const TopoDS_Shape &p_body)
{
    if (TopExp_Explorer(p_body, TopAbs_SOLID).More())
        return p_body;
    BRepBuilderAPI_Sewing sewing;
    sewing.Add(p_body);
    sewing.Perform();
    const TopoDS_Shape sewn = sewing.SewedShape();
    return sewn.IsNull() ? p_body : sewn;
}

bool IsFinitePoint(const gp_XYZ &p_point)
{
    return std::isfinite(p_point.X()) && std::isfinite(p_point.Y()) && std::isfinite(p_point.Z());
}

// A closed outline of straight segments through the points, in their order.
CWire2d PolygonOutline(const std::vector<gp_Pnt2d> &p_points)
{
    CWire2d outline;
    for (size_t i = 0; i < p_points.size(); ++i) {
        const gp_Pnt2d &next = p_points[(i + 1) % p_points.size()];
        // Two coinciding points give no segment and Value() then throws, so the callers rule out
        // legs of zero length beforehand.
        outline.curves.push_back(GCE2d_MakeSegment(p_points[i], next).Value());
    }
    return outline;
}

bool FilletCorners(CWire2d &p_outline, const std::vector<std::pair<int, double>> &p_corners)
{
    // Each index refers to the outline as the earlier arcs have left it. A refusal leaves the
    // outline partly rounded, and the callers then drop it.
    for (const auto &[index, radius] : p_corners) {
        if (!p_outline.FilletCorner(index, radius))
            return false;
    }
    return true;
}

CWire2d Translated(const CWire2d &p_outline, double p_dx, double p_dy)
{
    gp_Trsf2d move;
    move.SetTranslation(gp_Vec2d(p_dx, p_dy));
    return p_outline.TransformedCurves(move);
}

} // namespace

// Angles are in radians. A NaN angle or length fails its comparison and is refused as well.
bool TubeBuilder::AnglesAreBuildable() const
{
    // The extrusion margin grows with the tangent of the end angles; a tube
    // without length has no body.
    return std::abs(m_startCutAngle) < M_PI / 2.0 && std::abs(m_endCutAngle) < M_PI / 2.0 &&
           m_length > 0.0 && IsHoldableSize(m_length);
}

TopoDS_Shape TubeBuilder::Extrude(const TopoDS_Face &p_section) const
{
    return ExtrudeWithEndCuts(p_section, m_length, m_startCutAngle, m_endCutAngle);
}

TubeBuilder::TubeBuilder(double p_length, double p_leftAngle, double p_rightAngle)
    : m_length(p_length), m_startCutAngle(p_leftAngle), m_endCutAngle(p_rightAngle)
{
}

bool TubeBuilder::BuildRoundTube(double p_radius, double p_thickness)
{
    if (!AreHoldable({p_radius, p_thickness}) || p_radius <= MinRoundRadius ||
        p_radius <= p_thickness || p_thickness <= 0.0 || !AnglesAreBuildable())
        return false;
    const TopoDS_Face section =
        FaceWithHole(MakeCircleWire(p_radius), MakeCircleWire(p_radius - p_thickness));
    const TopoDS_Shape body = Extrude(section);
    if (!IsSoundBody(body))
        return false;
    m_tubeCore.SetCornerRadius(p_radius);
    StoreHollowTube(CircleTube, MakeCircleWire2d(p_radius).Normalized(),
                    MakeCircleWire2d(p_radius - p_thickness).Normalized(), p_thickness, body);
    return true;
}

bool TubeBuilder::BuildRectTube(double p_width, double p_height, double p_cornerRadius,
                                double p_thickness)
{
    if (!AreHoldable({p_width, p_height, p_cornerRadius, p_thickness}) || p_width < MinSide ||
        p_height < MinSide || p_cornerRadius < MinCornerRadius || 2 * p_cornerRadius >= p_width ||
        2 * p_cornerRadius >= p_height || 2 * p_thickness >= std::min(p_width, p_height) ||
        p_thickness <= 0.0 || !AnglesAreBuildable())
        return false;
    // The inner corner shares its centre with the outer one: radius 5 and wall 2 give 3. A wall
    // thicker than the corner, say radius 2 and wall 3, would give -1, so the radius is held at 0.
    const double innerRadius = std::max(p_cornerRadius - p_thickness, 0.0);
    const double innerWidth = p_width - 2 * p_thickness;
    const double innerHeight = p_height - 2 * p_thickness;
    const TopoDS_Face section =
        FaceWithHole(MakeRoundedRectangleWire(p_width, p_height, p_cornerRadius),
                     MakeRoundedRectangleWire(innerWidth, innerHeight, innerRadius));
    const TopoDS_Shape body = Extrude(section);
    if (!IsSoundBody(body))
        return false;
    m_tubeCore.SetCornerRadius(p_cornerRadius);
    StoreHollowTube(
        RectangleTube, MakeRectangleWire2d(p_width, p_height, p_cornerRadius).Normalized(),
        MakeRectangleWire2d(innerWidth, innerHeight, innerRadius).Normalized(), p_thickness, body);
    return true;
}

bool TubeBuilder::BuildObroundTube(double p_width, double p_height, double p_thickness)
{
    const double straight = p_width - p_height;
    if (!AreHoldable({p_width, p_height, p_thickness}) || straight < MinSide ||
        p_height < MinSide || 2 * p_thickness >= std::min(straight, p_height) ||
        p_thickness <= 0.0 || !AnglesAreBuildable())
        return false;
    // The straight run is the same inside and outside, and only the height shrinks: 60 by 20 with
    // a wall of 2 gives 40 by 20 outside and 40 by 16 inside.
    const double innerHeight = p_height - 2 * p_thickness;
    const TopoDS_Face section =
        FaceWithHole(MakeObroundWire(straight, p_height), MakeObroundWire(straight, innerHeight));
    const TopoDS_Shape body = Extrude(section);
    if (!IsSoundBody(body))
        return false;
    StoreHollowTube(ObroundTube, MakeObroundWire2d(straight, p_height).Normalized(),
                    MakeObroundWire2d(straight, innerHeight).Normalized(), p_thickness, body);
    return true;
}

void TubeBuilder::StoreHollowTube(int p_type, const CWire2d &p_outer, const CWire2d &p_inner,
                                  double p_thickness, const TopoDS_Shape &p_body)
{
    m_tubeCore.SetType(p_type);
    m_tubeCore.SetOuterWire2d(p_outer);
    m_tubeCore.SetThickness(p_thickness);
    m_tubeCore.SetInnerWire2d(p_inner);
    SetShape(p_body);
    m_inited = true;
}

bool TubeBuilder::BuildLTube(double p_a, double p_b, double p_c, double p_d, double p_r)
{
    // Zero-thick legs would leave segments of zero length.
    if (!AreHoldable({p_a, p_b, p_c, p_d, p_r}) || p_c > p_a || p_d > p_b || p_c <= 0.0 ||
        p_c >= p_a || p_d <= 0.0 || p_d >= p_b || !AnglesAreBuildable())
        return false;
    // p_c is the width of the hanging leg and p_b - p_d the depth of the top one, stored as the
    // wall thickness: 50, 40, 5 and 35 make both legs 5 thick.
    CWire2d outline = PolygonOutline({{0, 0},
                                      {p_a, 0},
                                      {p_a, -p_b},
                                      {p_a - p_c, -p_b},
                                      {p_a - p_c, -(p_b - p_d)},
                                      {0, -(p_b - p_d)}});
    if (!FilletCorners(outline, {{1, p_r}}))
        return false;
    outline = Translated(outline, -p_a / 2.0, p_b / 2.0);
    return StoreProfile(LShapeTube, outline, p_b - p_d, true);
}

bool TubeBuilder::BuildUTube(double p_a, double p_b, double p_c, double p_d, double p_e, double p_f,
                             double p_r1, double p_r2)
{
    if (!AreHoldable({p_a, p_b, p_c, p_d, p_e, p_f, p_r1, p_r2}) || p_e > p_a || p_d > p_b ||
        p_c + p_e > p_a || p_c <= 0.0 || p_d <= 0.0 || p_d >= p_b || p_e <= 0.0 ||
        p_c + p_e >= p_a || p_f <= 0.0 || !AnglesAreBuildable())
        return false;
    // The last leg has no width parameter: it gets what p_c and the gap p_e leave of p_a. With p_a
    // 60, p_b 40, p_c 5, p_d 35, p_e 50 and p_f 25 the web is 5 thick, one leg reaches down 40 and
    // the other 30, and the latter is 5 wide.
    const double web = p_b - p_d;
    CWire2d outline = PolygonOutline({{0, 0},
                                      {p_a, 0},
                                      {p_a, -p_b},
                                      {p_a - p_c, -p_b},
                                      {p_a - p_c, -web},
                                      {p_a - p_c - p_e, -web},
                                      {p_a - p_c - p_e, -(web + p_f)},
                                      {0, -(web + p_f)}});
    if (!FilletCorners(outline, {{0, p_r1}, {1, p_r2}}))
        return false;
    outline = Translated(outline, -p_a / 2.0, p_b / 2.0);
    return StoreProfile(UShapeTube, outline, web, false);
}

bool TubeBuilder::BuildHBeam(double p_a, double p_b, double p_c, double p_d, double p_r)
{
    if (!AreHoldable({p_a, p_b, p_c, p_d, p_r}) || 2 * p_c > p_a || p_b <= 0.0 || p_c <= 0.0 ||
        2 * p_c >= p_a || p_d <= 0.0 || !AnglesAreBuildable())
        return false;
    // p_b is the flange depth, p_d the height of the web and p_c the inset on either side of it:
    // 100, 10, 45 and 80 give a section 100 high with a web 10 wide.
    const double top = -p_b;
    const double bottom = -(p_b + p_d);
    const double height = 2 * p_b + p_d;
    // The inner corners are points 3, 4, 9 and 10 of this list, counted from 0; with one, two and
    // three arcs before them the last three become 5, 11 and 13.
    CWire2d outline = PolygonOutline({{0, 0},
                                      {p_a, 0},
                                      {p_a, top},
                                      {p_a - p_c, top},
                                      {p_a - p_c, bottom},
                                      {p_a, bottom},
                                      {p_a, -height},
                                      {0, -height},
                                      {0, bottom},
                                      {p_c, bottom},
                                      {p_c, top},
                                      {0, top}});
    // Each arc shifts the indexes of the corners after it by one.
    if (!FilletCorners(outline, {{3, p_r}, {5, p_r}, {11, p_r}, {13, p_r}}))
        return false;
    outline = Translated(outline, -p_a / 2.0, p_b + p_d / 2.0);
    return StoreProfile(HShapeTube, outline, p_b, true);
}

bool TubeBuilder::StoreProfile(int p_type, const CWire2d &p_outline, double p_thickness,
                               bool p_sizesFromBody)
{
    const TopoDS_Shape body =
        Extrude(BRepBuilderAPI_MakeFace(p_outline.ToSectionWire(), false).Face());
    if (!IsSoundBody(body))
        return false;
    // The section is set aside first: one its cut profile refuses (an H-beam
    // too small for its flange zones) leaves the builder as it was.
    CTubeCore sectioned = m_tubeCore;
    sectioned.SetType(p_type);
    if (!sectioned.SetOuterWire2d(p_outline))
        return false;
    m_tubeCore = sectioned;
    m_tubeCore.SetThickness(p_thickness);
    // One way measures a box round the whole solid; the other leaves it to SetShape, which takes
    // the length from the edges and the rest from the outline. Slanted ends count in the length
    // either way: a centred section 40 high, a length of 100 and both angles at 45 degrees span Y
    // from -20 to 120, so 140.
    if (p_sizesFromBody) {
        const Bnd_Box box = BoxOf(body);
        const gp_XYZ size = box.CornerMax().XYZ() - box.CornerMin().XYZ();
        m_tubeCore.SetShape(body);
        m_tubeCore.SetTubeLength(size.Y());
        m_tubeCore.SetSizeX(size.X());
        m_tubeCore.SetSizeZ(size.Z());
    } else {
        SetShape(body);
    }
    m_inited = true;
    return true;
}

bool TubeBuilder::BuildRoundOutline(double p_radius)
{
    if (!(p_radius > 0.0) || !IsHoldableSize(p_radius))
        return false;
    m_tubeCore.SetOuterWire2d(MakeCircleWire2d(p_radius).Normalized());
    // The shape is a flat wire in the XY plane, so it goes straight to m_tubeCore, past the
    // measuring along Y in TubeBuilder::SetShape.
    m_tubeCore.SetShape(m_tubeCore.Wire2d().ToWire(gp_Pln(gp::XOY())));
    m_inited = true;
    return true;
}

bool TubeBuilder::BuildRectPlate(double p_width, double p_height, double p_cornerRadius)
{
    if (!AreHoldable({p_width, p_height, p_cornerRadius}) || p_width < MinSide ||
        p_height < MinSide || 2 * p_cornerRadius >= p_width || 2 * p_cornerRadius >= p_height)
        return false;
    m_tubeCore.SetOuterWire2d(MakeRectangleWire2d(p_width, p_height, p_cornerRadius).Normalized());
    m_tubeCore.SetShape(m_tubeCore.Wire2d().ToWire(gp_Pln(gp::XOY())));
    m_inited = true;
    return true;
}

// The outer outline must be stored beforehand, since the X and Z sizes come from it and not from
// p_shape; only the length is measured on the shape's edges.
void TubeBuilder::SetShape(const TopoDS_Shape &p_shape)
{
    m_tubeCore.SetShape(p_shape);
    Bnd_Box edgeBox;
    for (TopExp_Explorer it(p_shape, TopAbs_EDGE); it.More(); it.Next())
        BRepBndLib::Add(it.Current(), edgeBox, true);
    edgeBox.SetGap(0.0);
    // Reading the corners of a void box throws, so a shape without edges keeps the earlier length.
    if (!edgeBox.IsVoid())
        m_tubeCore.SetTubeLength(edgeBox.CornerMax().Y() - edgeBox.CornerMin().Y());
    const TopoDS_Wire section = m_tubeCore.Wire2d().ToSectionWire();
    if (section.IsNull())
        return;
    const Bnd_Box sectionBox = BoxOf(section);
    m_tubeCore.SetSizeX(sectionBox.CornerMax().X() - sectionBox.CornerMin().X());
    m_tubeCore.SetSizeZ(sectionBox.CornerMax().Z() - sectionBox.CornerMin().Z());
}

bool TubeBuilder::CutHole(const TopoDS_Wire &p_outline, const gp_Ax1 &p_placement, double p_depth,
                          std::string *p_why)
{
    const auto refuse = [p_why](const char *p_reason) {
        if (p_why != nullptr)
            *p_why = p_reason;
        return false;
    };
    if (p_outline.IsNull() || !TopExp_Explorer(p_outline, TopAbs_EDGE).More())
        return refuse("The hole outline is empty.");
    if (!IsFinitePoint(p_placement.Location().XYZ()) ||
        !IsFinitePoint(p_placement.Direction().XYZ()) || !(p_depth > 0.0) ||
        !IsHoldableSize(p_depth))
        return refuse("The hole placement or depth is no usable number.");
    if (m_tubeCore.Shape().IsNull())
        return refuse("The tube has no body to cut.");
    const TopoDS_Shape prism = HolePrism(p_outline, p_placement, p_depth);
    TopoDS_Shape cut = BRepAlgoAPI_Cut(m_tubeCore.Shape(), prism).Shape();
    // The first cut is tried on the body as it stands. If that fails, a body of loose faces is
    // sewn and cut again with the same prism; a body with solids comes back from SewnBody as the
    // same shape, and the first result then decides.
    if (!IsSoundBody(cut)) {
        const TopoDS_Shape sewn = SewnBody(m_tubeCore.Shape());
        if (!sewn.IsSame(m_tubeCore.Shape()))
            cut = BRepAlgoAPI_Cut(sewn, prism).Shape();
    }
    if (!IsSoundBody(cut))
        return refuse("Cutting the hole leaves no valid body.");
    // The steps above work on separate shapes, so a refused hole leaves the stored body as it was.
    m_tubeCore.SetShape(cut);
    return true;
}

void TubeBuilder::CoatWithDxf(const QString &p_path, double p_xOffset, double p_yOffset,
                              IProgressWatcher *p_watcher)
{
    TopoDS_Shape drawing;
    if (!LoadDxfShape(p_path, drawing) || drawing.IsNull())
        return;
    TubeCoater coater;
    m_coatDocument = coater.Coat(drawing, m_tubeCore, p_xOffset, p_yOffset, p_watcher);
}

// Moves the flat outline from the XY plane to the placement and sweeps it p_depth along the
// placement direction. p_outline must be a wire, and the direction must not be parallel to Y,
// because the cross product below would then have no direction and throw.
TopoDS_Shape HolePrism(const TopoDS_Shape &p_outline, const gp_Ax1 &p_placement, double p_depth)
{
    const gp_Dir inward = p_placement.Direction().Reversed();
    // The outline's own y axis runs along the tube axis, its x axis round the tube.
    const gp_Ax3 target(p_placement.Location(), inward, gp::DY().Crossed(inward));
    gp_Trsf placement;
    placement.SetDisplacement(gp_Ax3(gp::XOY()), target);
    const TopoDS_Wire placed = TopoDS::Wire(BRepBuilderAPI_Transform(p_outline, placement).Shape());
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(placed, true).Face();
    return BRepPrimAPI_MakePrism(face, gp_Vec(p_placement.Direction()) * p_depth).Shape();
}

TopoDS_Shape ExtrudeWithEndCuts(const TopoDS_Face &p_section, double p_length, double p_startAngle,
                                double p_endAngle)
{
    const Bnd_Box box = BoxOf(p_section);
    const gp_XYZ size = box.CornerMax().XYZ() - box.CornerMin().XYZ();
    const double diagonal = BoxScale * std::sqrt(size.X() * size.X() + size.Z() * size.Z());
    // A slanted plane shifts along Y by height times the tangent, so the margin grows with it: a
    // section of 40 by 30 has a diagonal of 50, scaled to 55, and at 45 degrees the margin is 65;
    // a square end needs just the 10.
    const double startMargin = diagonal * std::tan(std::abs(p_startAngle)) + EndCutMargin;
    const double endMargin = diagonal * std::tan(std::abs(p_endAngle)) + EndCutMargin;

    gp_Trsf back;
    // The sweep starts twice the start margin before Y = 0 and ends twice the end margin beyond
    // p_length, so there is material on both sides of either plane. With the margin of 65 it
    // starts at -130.
    back.SetTranslation(gp_Vec(0, -2 * startMargin, 0));
    const TopoDS_Face moved = TopoDS::Face(BRepBuilderAPI_Transform(p_section, back).Shape());
    const gp_Vec sweep(0, p_length + 2 * (startMargin + endMargin), 0);
    TopoDS_Shape body = BRepPrimAPI_MakePrism(moved, sweep).Shape();
    // The normals point away from the part that stays. At angle a the start plane is Y = Z *
    // tan(a), and the end plane follows the same rule from p_length, so equal angles give parallel
    // ends.
    body = CutShapeByPlane(body, gp_Pnt(0, 0, 0),
                           gp_Dir(0, -std::cos(p_startAngle), std::sin(p_startAngle)));
    return CutShapeByPlane(body, gp_Pnt(0, p_length, 0),
                           gp_Dir(0, std::cos(p_endAngle), -std::sin(p_endAngle)));
}

TopoDS_Shape CutShapeByPlane(const TopoDS_Shape &p_shape, const gp_Pnt &p_point,
                             const gp_Dir &p_normal)
{
    // The cutter is a cylinder standing on the plane, its radius and length both equal to the box
    // diagonal. No two points of the box are further apart than that, so with p_point inside the
    // box everything on the side p_normal points to is removed.
    const Bnd_Box box = BoxOf(p_shape);
    const double diagonal = box.CornerMin().Distance(box.CornerMax());
    const gp_Circ rim(gp_Ax2(p_point, p_normal), diagonal);
    const TopoDS_Wire rimWire = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(rim).Edge()).Wire();
    const TopoDS_Face disk = BRepBuilderAPI_MakeFace(rimWire).Face();
    const TopoDS_Shape cutter = BRepPrimAPI_MakePrism(disk, gp_Vec(p_normal) * diagonal).Shape();
    return BRepAlgoAPI_Cut(p_shape, cutter).Shape();
}
