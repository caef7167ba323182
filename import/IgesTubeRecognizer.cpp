/*
 * Recognises the tube in an imported model by working from its cross-section. The shape is first
 * oriented along Y; its section points are then fitted to an outer and an inner outline, which are
 * turned, classified and centred, and the result goes into a tube core with its sizes. Turns and
 * moves of the outlines are applied to the shape as well, so the three stay in register.
 * m_isLuhProfile steers both the point extraction and the handling of the inner outline, so it has
 * to be set before a section is recognised.
 */
#include "import/IgesTubeRecognizer.h"

#include "geometry/SectionFitter.h"
#include "geometry/SectionOutlines.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeFaceTopology.h"
#include "import/IgesShapeExchange.h"
#include "import/OutlineTracer.h"
#include "import/SectionPointExtraction.h"
#include "import/TubeSectionRecognition.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <TopExp_Explorer.hxx>
#include <gp.hxx>

namespace {

// Type hints of the "Tube Type" setting.
constexpr int kHintProfile = 1;
constexpr int kHintRevolution = 2;
constexpr int kHintSpecial = 3;
// A wall thinner than this derives no inner section: what the measure finds
// there is the rounding of the model's coordinates on a part with no bore.
constexpr double kLeastWall = 0.01;

// Peels off the trims, because an arc of a circle or ellipse is stored as a trimmed curve and
// would fail a direct DownCast to its basis type.
Handle(Geom2d_Curve) BasisOf(const Handle(Geom2d_Curve) & p_curve)
{
    Handle(Geom2d_Curve) curve = p_curve;
    while (auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(curve))
        curve = trimmed->BasisCurve();
    return curve;
}

// The adaptor looks through a trim, so a bounded piece of a line counts as a line too.
bool IsLine(const Handle(Geom2d_Curve) & p_curve)
{
    return Geom2dAdaptor_Curve(p_curve).GetType() == GeomAbs_Line;
}

double CurveLength(const Handle(Geom2d_Curve) & p_curve)
{
    return GCPnts_AbscissaPoint::Length(Geom2dAdaptor_Curve(p_curve));
}

// The tangent is not normalised; callers use only its direction. On a line it is the direction of
// the whole side.
gp_Vec2d StartTangent(const Handle(Geom2d_Curve) & p_curve)
{
    gp_Pnt2d point;
    gp_Vec2d tangent;
    p_curve->D1(p_curve->FirstParameter(), point, tangent);
    return tangent;
}

// The section wire lies in the XZ plane, so the second coordinate of the outline is read from the
// box as Z. The gap is cleared because Get() would otherwise add it to the sizes.
Bnd_Box SectionBox(const CWire2d &p_section)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(p_section.ToSectionWire(), box, false, false);
    box.SetGap(0);
    return box;
}

// The longest straight outer face, at least 1 long; -1 when there is none.
int LongestFlatFace(const CWire2d &p_section)
{
    int best = -1;
    double bestLength = 1.0;
    for (int i = 0; i < p_section.CurveCount(); ++i) {
        const Handle(Geom2d_Curve) &curve = p_section.curves[size_t(i)];
        if (!IsLine(curve) || !p_section.IsOuterFlatFace(i))
            continue;
        const double length = CurveLength(curve);
        // Among equal lengths the later face wins: sides of 40, 20, 40 and 20, all flat outer
        // faces, give index 2.
        if (length >= bestLength) {
            best = i;
            bestLength = length;
        }
    }
    return best;
}

// Turns the longest flat face parallel to X and on top of the section.
void LayFlatFaceOnTop(CWire2d &p_outer, CWire2d &p_inner, TopoDS_Shape &p_shape)
{
    const int flat = LongestFlatFace(p_outer);
    if (flat < 0)
        return;
    // The angle is measured from X to the face, the same sense CentreSection uses to bring an
    // ellipse axis onto X.
    const double angle = gp_Vec2d(gp::DX2d()).Angle(StartTangent(p_outer.curves[size_t(flat)]));
    if (angle != 0)
        RotateSectionAndShape(p_outer, p_inner, p_shape, angle);
    if (p_outer.CurveCount() <= 1)
        return;
    // Read again only now, because the rotation above changes the curves. The modulo makes the
    // first curve the neighbour of the last one.
    const Handle(Geom2d_Curve) &face = p_outer.curves[size_t(flat)];
    const Handle(Geom2d_Curve) &next = p_outer.curves[size_t((flat + 1) % p_outer.CurveCount())];
    const gp_Pnt2d middle = next->Value((next->FirstParameter() + next->LastParameter()) / 2);
    // The face is level by now, so the height of its end is the height of the whole face. A
    // neighbour that rises above it shows that the face lies at the bottom, and half a turn brings
    // it to the top.
    if (middle.Y() > face->Value(face->LastParameter()).Y())
        RotateSectionAndShape(p_outer, p_inner, p_shape, M_PI);
}

// The sign of the turn is dropped, so inward and outward corners both count. The tolerance is in
// radians: a turn of -1.5705 is about 0.0003 off a right angle and passes.
bool IsSquareCorner(const Handle(Geom2d_Curve) & p_a, const Handle(Geom2d_Curve) & p_b)
{
    return std::abs(M_PI / 2 - std::abs(StartTangent(p_a).Angle(StartTangent(p_b)))) <= 0.001;
}

// The section kind from its straight curves; p_type is kept when none applies.
int TypeOfStraightSides(const CWire2d &p_outer, int p_type)
{
    std::vector<Handle(Geom2d_Curve)> lines;
    for (const Handle(Geom2d_Curve) & curve : p_outer.curves)
        if (IsLine(curve))
            lines.push_back(curve);
    // Two parallel lines are enough here; the curves joining them are not examined.
    if (lines.size() == 2 &&
        StartTangent(lines[0]).IsParallel(StartTangent(lines[1]), 1e-4))
        p_type = ObroundTube;
    // Each line is compared with the next line, not the next curve, so corner arcs in between do
    // not matter. A rectangle with four rounded corners has eight curves but four lines, and all
    // four pairs are square.
    size_t square = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (IsSquareCorner(lines[i], lines[(i + 1) % lines.size()]))
            ++square;
    const bool allSquare = !lines.empty() && square == lines.size();
    if (allSquare && lines.size() == 4)
        return RectangleTube;
    if (allSquare && lines.size() == 6)
        return LShapeTube;
    if (allSquare && lines.size() == 12)
        return HShapeTube;
    // Two square pairs suffice for this kind, so its other sides may meet at a slant.
    if (lines.size() == 8 && square >= 2)
        return UShapeTube;
    return p_type;
}

// Takes the first arc in curve order and does not compare it with later ones; 0 stands for a
// section without arcs.
double FirstArcRadius(const CWire2d &p_outer)
{
    for (const Handle(Geom2d_Curve) & curve : p_outer.curves)
        if (auto circle = Handle(Geom2d_Circle)::DownCast(BasisOf(curve)))
            return circle->Radius();
    return 0.0;
}

// A section of one closed curve can only be a circle, an ellipse or the general kind, and p_radius
// is written only for the circle. With several curves the straight sides decide, and the radius is
// that of the first arc.
int DecideSectionType(const CWire2d &p_outer, double &p_radius)
{
    int type = OthersTube;
    if (p_outer.CurveCount() == 1) {
        const Handle(Geom2d_Curve) basis = BasisOf(p_outer.curves.front());
        if (auto circle = Handle(Geom2d_Circle)::DownCast(basis)) {
            type = CircleTube;
            p_radius = circle->Radius();
        } else if (!Handle(Geom2d_Ellipse)::DownCast(basis).IsNull()) {
            type = EllipseTube;
        }
        return type;
    }
    type = TypeOfStraightSides(p_outer, type);
    p_radius = FirstArcRadius(p_outer);
    return type;
}

// p_type must have been decided from this same outline, since the circle and ellipse branches rely
// on the basis curve being of that kind. Kinds without a branch here are not moved.
void CentreSection(int p_type, CWire2d &p_outer, CWire2d &p_inner, TopoDS_Shape &p_shape)
{
    const Handle(Geom2d_Curve) basis = BasisOf(p_outer.curves.front());
    if (p_type == CircleTube) {
        const gp_Pnt2d centre = Handle(Geom2d_Circle)::DownCast(basis)->Location();
        TranslateSectionAndShape(p_outer, p_inner, p_shape, gp_Vec2d(centre.XY()).Reversed());
    } else if (p_type == EllipseTube) {
        const gp_Elips2d ellipse = Handle(Geom2d_Ellipse)::DownCast(basis)->Elips2d();
        TranslateSectionAndShape(p_outer, p_inner, p_shape,
                                 gp_Vec2d(ellipse.Location().XY()).Reversed());
        const double toX = gp_Vec2d(ellipse.XAxis().Direction()).Angle(gp_Vec2d(gp::DX2d()));
        RotateSectionAndShape(p_outer, p_inner, p_shape, -toX);
    } else if (p_type == OthersTube && p_outer.CurveCount() > 1) {
        // A general section has no centre of its own, so the middle of its box serves: X from 10
        // to 50 and Z from -5 to 15 give a shift of (-30, -5).
        const Bnd_Box box = SectionBox(p_outer);
        double xmin, ymin, zmin, xmax, ymax, zmax;
        box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
        TranslateSectionAndShape(p_outer, p_inner, p_shape,
                                 gp_Vec2d(-(xmin + xmax) / 2, -(zmin + zmax) / 2));
    }
}

// An equal-leg angle is brought to one fixed orientation.
void OrientEqualLegAngle(CWire2d &p_outer, CWire2d &p_inner, TopoDS_Shape &p_shape)
{
    const Bnd_Box box = SectionBox(p_outer);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    // Legs of different length leave the angle as it lies.
    if (std::abs((xmax - xmin) - (zmax - zmin)) >= 1e-5)
        return;
    p_outer = p_outer.Normalized();
    if (p_outer.CurveCount() < 2)
        return;
    // The curve order after Normalized() tells the orientations apart. On a 50 by 50 angle, a
    // second curve 50 long is a full leg and causes a quarter turn, while a 5 long end face does
    // not.
    const Handle(Geom2d_Curve) &second = p_outer.curves[1];
    if (IsLine(second) && std::abs(CurveLength(second) - (xmax - xmin)) <= 1e-4)
        RotateSectionAndShape(p_outer, p_inner, p_shape, -M_PI / 2);
}

// Builds the bore from the recognised kind and sizes of the outer section. A 100 by 50 rectangle
// with corner radius 6 and wall 2 gets a 96 by 46 bore with radius 4; a wall as thick as the
// radius or thicker gives sharp corners.
CWire2d DeriveInnerSection(const CTubeCore &p_core, double p_wall)
{
    const double height = p_core.SizeZ(), width = p_core.SizeX(), radius = p_core.CornerRadius();
    switch (p_core.Type()) {
    case CircleTube:
        return MakeCircleWire2d(radius - p_wall).Normalized();
    case RectangleTube: {
        const double corner = radius - p_wall < 1e-6 ? 0.0 : radius - p_wall;
        return MakeRectangleWire2d(width - 2 * p_wall, height - 2 * p_wall, corner).Normalized();
    }
    case ObroundTube:
        // The wall reduces only the height; the straight part keeps its length. For 100 by 40 with
        // wall 2 that is 60 straight and 36 high.
        return MakeObroundWire2d(width - height, height - 2 * p_wall).Normalized();
    default:
        return p_core.Wire2d().Offset(-p_wall, 0.001).Normalized();
    }
}

} // namespace

IgesTubeRecognizer::IgesTubeRecognizer() = default;
IgesTubeRecognizer::~IgesTubeRecognizer() = default;

// The topology is made on the first call and returned by later ones whatever core they pass, so
// the first core has to outlive it.
CTubeFaceTopology &IgesTubeRecognizer::FaceTopologyFor(const CTubeCore &p_core)
{
    // The topology only reads the body; it keeps the pointer for the face graph.
    if (!m_faceTopology)
        m_faceTopology = std::make_unique<CTubeFaceTopology>(const_cast<CTubeCore *>(&p_core));
    return *m_faceTopology;
}

bool IgesTubeRecognizer::RecognizeTubeCore(const TopoDS_Shape &p_shape, int p_direction,
                                           int p_tubeTypeHint, CTubeCore &p_out,
                                           bool p_withInnerSection)
{
    // The null test comes first so that a null shape never reaches the size check.
    if (p_shape.IsNull() || !UnholdableTubeReason(p_shape).isEmpty())
        return false;
    return RecognizeHoldableTubeCore(p_shape, p_direction, p_tubeTypeHint, p_out, p_withInnerSection);
}

bool IgesTubeRecognizer::RecognizeHoldableTubeCore(const TopoDS_Shape &p_shape, int p_direction,
                                                   int p_tubeTypeHint, CTubeCore &p_out,
                                                   bool p_withInnerSection)
{
    if (p_tubeTypeHint == kHintRevolution)
        return false;
    const int direction = p_direction == 3 ? DetectStretchDirection(p_shape) : p_direction;
    const TopoDS_Shape oriented = OrientImportedShape(p_shape, direction);
    // Must be set before RecognizeSection, whose point extraction reads it.
    m_isLuhProfile = p_tubeTypeHint == kHintProfile;
    CTubeCore core = RecognizeSection(oriented, 0.001, p_tubeTypeHint == kHintSpecial);
    // Tested before p_out is assigned, which is what leaves the caller's core untouched on
    // failure.
    if (core.Type() == NoneTube)
        return false;
    p_out = core;
    if (!p_withInnerSection)
        return true;
    const double measured = MeasureWallThickness(p_out);
    const double wall = measured < kLeastWall ? 0.0 : measured;
    p_out.SetThickness(wall);
    // A fitted inner outline takes precedence; one is derived only when none was found. With wall
    // 0 the part counts as solid and the inner outline is emptied, while an L-U-H profile keeps
    // what was traced.
    if (wall > 0 && !m_isLuhProfile && p_out.InnerWire2d().IsEmpty())
        p_out.SetInnerWire2d(DeriveInnerSection(p_out, wall));
    else if (wall < 0.05 && !m_isLuhProfile)
        p_out.SetInnerWire2d(CWire2d());
    return true;
}

CTubeCore IgesTubeRecognizer::RecognizeSection(const TopoDS_Shape &p_shape, double p_fitTolerance,
                                               bool p_keepGeneral)
{
    std::vector<gp_Pnt2d> outerPoints, innerPoints;
    ExtractSectionPoints(p_shape, outerPoints, innerPoints);
    if (outerPoints.empty())
        return CTubeCore();
    CWire2d outer = FitSectionToPoints(outerPoints, GeomAbs_C2, p_fitTolerance);
    if (outer.IsEmpty())
        return CTubeCore();
    CWire2d inner = FitSectionToPoints(innerPoints, GeomAbs_C2, p_fitTolerance);
    TopoDS_Shape shape = p_shape;
    // Turning comes before centring because the box of a general section, and so its middle,
    // depends on how the section lies.
    LayFlatFaceOnTop(outer, inner, shape);
    int type = OthersTube;
    double radius = 0.0;
    if (!p_keepGeneral)
        type = DecideSectionType(outer, radius);
    CentreSection(type, outer, inner, shape);
    if (type == LShapeTube)
        OrientEqualLegAngle(outer, inner, shape);

    CTubeCore core;
    core.SetType(type);
    core.SetShape(shape);
    core.SetCornerRadius(radius);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    // Measured after all turns and moves. Only the Y extent of the shape is used; the X and Z
    // sizes come from the outer outline below.
    ShapeEdgeBox(shape).Get(xmin, ymin, zmin, xmax, ymax, zmax);
    core.SetTubeLength(ymax - ymin);
    SectionBox(outer).Get(xmin, ymin, zmin, xmax, ymax, zmax);
    core.SetSizeX(xmax - xmin);
    core.SetSizeZ(zmax - zmin);
    // The fitted rectangle is replaced by an exact one built from its sizes, so all four corners
    // share the one radius.
    if (type == RectangleTube)
        core.SetOuterWire2d(MakeRectangleWire2d(core.SizeX(), core.SizeZ(), radius).Normalized());
    else
        core.SetOuterWire2d(outer.Normalized());
    core.SetInnerWire2d(inner.Normalized());
    return core;
}

void IgesTubeRecognizer::ExtractSectionPoints(const TopoDS_Shape &p_shape,
                                              std::vector<gp_Pnt2d> &p_outer,
                                              std::vector<gp_Pnt2d> &p_inner)
{
    if (!m_isLuhProfile) {
        AxialFaceSectionPoints(p_shape, p_outer, p_inner);
    } else {
        // A profile is traced from its projected edges. If the outer trace fails or stays open,
        // the silhouette hull replaces the outer list alone.
        COutlineTracer tracer(ProjectedEdgeChords(ProjectNonAxialFaces(p_shape)));
        tracer.Trace(p_outer, p_inner);
        if (p_outer.size() < 3 || p_outer.front().Distance(p_outer.back()) > 1e-5) {
            p_outer.clear();
            SilhouetteConcaveHullPoints(p_shape, p_outer);
        }
    }
    // The size is tested first because front() needs a non-empty list. An open list is dropped
    // whole; a closed one may still end up to 1e-5 off, so its exact first point is appended.
    for (std::vector<gp_Pnt2d> *list : {&p_outer, &p_inner}) {
        if (list->size() < 3 || list->front().Distance(list->back()) > 1e-5)
            list->clear();
        else
            list->push_back(list->front());
    }
}
