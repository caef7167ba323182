/*
 * Turns a hole description into cutting axes on a tube body, then either cuts the outline's prism
 * along each axis or displays those prisms. Place() stores the settings and collects positions,
 * each a curve index with a parameter on the outer section. CuttingDirection() and
 * ReferencePoint() turn a position into an axis, and CutDepth() gives one length for all of them.
 * Build() and the preview share these placements and this depth. The outline must be set before
 * positions on flat sides are sought, because its width decides whether a hole fits. Positions are
 * only appended, so a second Place() adds to those of the first.
 */
#include "import/TubeHoleMaker.h"

#include "geometry/Angles.h"
#include "geometry/ColorNumber.h"
#include "import/TubePreviewDisplay.h"
#include "import/TubeBuilder.h"
#include "geometry/ViewLabel.h"

#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>

#include <QString>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Added to the stored tilt about X so that a tilt of 90 degrees stays apart
// from "no tilt".
constexpr double TiltXMark = 1e-16;
// The ray of a position by angle reaches this far beyond the section diagonal.
constexpr double RayScale = 1.1;
// Compared with a squared distance, so it stands for about 31,623 units of length.
constexpr double HoleMaxSquaredProjection = 1e9;
// Side lengths that are whole multiples of pi belong to round sides, where a
// hole edge cannot meet a flat wall.
constexpr double RoundSideTolerance = 1e-4;
constexpr double WallTouchTolerance = 1e-4;
// An untilted cutter starts this far outside the surface.
constexpr double SurfaceClearance = 0.01;
constexpr double LabelHeight = 16.0;
constexpr double LabelDistance = 2.0;
constexpr int LabelColour = 516;
constexpr int CutterColour = 412;

// Arc length, not parameter range, so distances along a side mean the same on lines and arcs.
double HoleCurveLength(const Handle(Geom2d_Curve) & p_curve)
{
    return GCPnts_AbscissaPoint::Length(Geom2dAdaptor_Curve(p_curve));
}

// How many positions round the section the placement asks for: the first
// always, the array's others when it is on.
int PositionAttempts(const HolePositionInfo &p_info)
{
    // An enabled array with a count of 0 or less still gives one attempt, which also keeps the
    // "attempts - 1" of PlacePreview() from going negative.
    return p_info.m_arrayEnabled ? std::max(p_info.m_arrayCount, 1) : 1;
}

Handle(AIS_Shape) ColouredShape(const TopoDS_Shape &p_shape, int p_colour)
{
    Handle(AIS_Shape) shape = new AIS_Shape(p_shape);
    shape->SetColor(ColorFromNumber(p_colour));
    return shape;
}

} // namespace

TubeHoleMaker::TubeHoleMaker(TubeBuilder *p_builder)
    : m_tubeBuilder(p_builder)
{
    // The null test must come first, as the second operand reads through the pointer.
    if (p_builder == nullptr || !p_builder->m_inited)
        throw std::runtime_error("TubeHoleMake need inited TubeBuilder.");
}

TubeHoleMaker::TubeHoleMaker(TubeBuilder &p_builder) : TubeHoleMaker(&p_builder) {}

int TubeHoleMaker::AddPositionAtAngle(double p_angle)
{
    HolePosition position;
    AddPositionAtAngle(p_angle, position);
    // A miss leaves the position unplaced, and here it is dropped, while the circle branch of
    // Place() stores it.
    if (position.IsPlaced())
        AddPosition(position);
    return position.m_curveIndex;
}

bool TubeHoleMaker::AddPositionOnFace(int p_curveIndex, double p_distance)
{
    double parameter = 0.0;
    if (!AddPositionOnFace(p_curveIndex, p_distance, parameter))
        return false;
    AddPosition({p_curveIndex, parameter});
    return true;
}

void TubeHoleMaker::Setup(const HolePositionInfo &p_info)
{
    Place(p_info);
    Build();
}

void TubeHoleMaker::Place(const HolePositionInfo &p_info)
{
    m_arrayEnabled = p_info.m_arrayEnabled;
    SetAxialArray(p_info.m_yDistance, p_info.m_yCount, p_info.m_yStep);
    m_holeDepth = p_info.m_holeDepth;
    m_reverseOffset = p_info.m_reverseOffset;
    m_throughHole = p_info.m_throughHole;
    // A zero angle must not reach the setter: the setter raises the tilt flag whatever the angle,
    // and CuttingDirection() would then use a fixed direction in place of the section normal.
    if (p_info.m_rotateAroundY != 0.0)
        SetRotateAroundY(DegreesToRadians(p_info.m_rotateAroundY));
    if (p_info.m_rotateAroundX != 0.0)
        SetRotateAroundX(DegreesToRadians(p_info.m_rotateAroundX));

    // The first position is always tried, the array adds the others.
    for (int i = 0; i < PositionAttempts(p_info); ++i) {
        // With m_position 10 and m_arrayStep 30, three attempts give 10, 40 and 70: degrees on a
        // round tube, distances from the middle of the side on the others.
        const double step = i * p_info.m_arrayStep + p_info.m_position;
        if (p_info.m_tubeType == CircleTube) {
            // Angle 0 of the operator is the top of the section.
            HolePosition position;
            AddPositionAtAngle(DegreesToRadians(step + 90.0), position);
            // Stored even when the ray met nothing; no axis is made from an unplaced position
            // later.
            AddPosition(position);
            continue;
        }
        // Sides count from 1, as in the preview labels. A side index of 0 becomes -1, which
        // AddPositionOnFace() refuses.
        const int curve = p_info.m_sideIndex - 1;
        double parameter = 0.0;
        if (AddPositionOnFace(curve, step, parameter))
            AddPosition({curve, parameter});
    }
}

void TubeHoleMaker::PlacePreview(const HolePositionInfo &p_info)
{
    Place(p_info);
    if (p_info.m_tubeType == CircleTube ||
        std::any_of(m_positions.begin(), m_positions.end(),
                    [](const HolePosition &p_position) { return p_position.IsPlaced(); }))
        return;
    const int curve = p_info.m_sideIndex - 1;
    const CWire2d &section = m_tubeBuilder->m_tubeCore.Wire2d();
    // Place() passes over a side that does not exist without reporting it, so the index is checked
    // here before it is used on the curves.
    if (curve < 0 || curve >= section.CurveCount())
        return;
    const double halfLength = HoleCurveLength(section.curves[size_t(curve)]) / 2.0;
    // The last array position, for example 2 * 30 + 10 = 70 for three attempts. On a side of
    // length 100 the clamp below brings it to 50, the end of the side.
    const double last = (PositionAttempts(p_info) - 1) * p_info.m_arrayStep + p_info.m_position;
    double parameter = 0.0;
    // Goes straight to ParameterOnCurve(), which accepts both ends of the curve, so the wall test
    // of AddPositionOnFace() cannot refuse the preview's hole.
    if (ParameterOnCurve(curve, std::clamp(last, -halfLength, halfLength), parameter))
        AddPosition({curve, parameter});
}

void TubeHoleMaker::AddPositionAtAngle(double p_angle, HolePosition &p_position)
{
    const CTubeCore &core = m_tubeBuilder->m_tubeCore;
    // A section of 60 by 80 has a diagonal of 100, so the ray is 110 long and passes the corners,
    // 50 away when the section is centred on the origin.
    const double reach = RayScale * std::hypot(core.SizeZ(), core.SizeX());
    const gp_Pnt2d end(reach * std::cos(p_angle), reach * std::sin(p_angle));
    // Written as a negation so that NaN is refused along with zero; a segment between two equal
    // points cannot be built. On every early return p_position keeps its old value.
    if (!(reach > 0.0))
        return;
    const std::vector<gp_Pnt2d> hits =
        core.Wire2d().Intersect(GCE2d_MakeSegment(gp_Pnt2d(0, 0), end).Value());
    if (hits.empty())
        return;
    // The intersection yields bare points, so the first one is projected back onto the section to
    // learn its curve and parameter.
    int index = HolePosition::NoCurve;
    double parameter = 0.0;
    if (core.Wire2d().ProjectPoint(hits.front(), index, parameter) > HoleMaxSquaredProjection)
        return;
    p_position = {index, parameter};
    m_hasPositions = true;
}

bool TubeHoleMaker::AddPositionOnFace(int p_curveIndex, double p_distance, double &p_parameter)
{
    const CTubeCore &core = m_tubeBuilder->m_tubeCore;
    if (p_curveIndex < 0 || p_curveIndex >= core.Wire2d().CurveCount())
        return false;
    const Handle(Geom2d_Curve) &curve = core.Wire2d().curves[size_t(p_curveIndex)];
    const double length = HoleCurveLength(curve);

    // A hole whose edge would run exactly along the outer or inner face of the
    // side walls leaves a sliver the cut cannot make.
    if (std::abs(std::fmod(length, M_PI)) >= RoundSideTolerance) {
        const TopoDS_Wire outline = m_holeWireCreator.TransformedWire();
        double halfWidth = 0.0;
        if (!outline.IsNull()) {
            Bnd_Box box;
            BRepBndLib::Add(outline, box, true);
            halfWidth = (box.CornerMax().X() - box.CornerMin().X()) / 2.0;
        }
        // The farthest the hole's edge gets from the middle, on either side. With SizeX 100,
        // thickness 5 and an outline 20 wide, distances of 40 and 35 are refused, as the edge
        // would land on 50 or 45; 38 passes. Without an outline the half width is 0 and the
        // position itself is tested.
        const double reach = std::abs(p_distance) + halfWidth;
        const double outerWall = core.SizeX() / 2.0;
        const double innerWall = outerWall - core.Thickness();
        if (std::abs(reach - outerWall) < WallTouchTolerance ||
            std::abs(reach - innerWall) < WallTouchTolerance)
            return false;
    }
    return ParameterOnCurve(p_curveIndex, p_distance, p_parameter);
}

// p_distance is signed and 0 is the middle of the curve: on a length of 100, -20 lies 30 from the
// start. The index is not checked here, so callers must have done it.
bool TubeHoleMaker::ParameterOnCurve(int p_curveIndex, double p_distance, double &p_parameter) const
{
    const Handle(Geom2d_Curve) &curve = m_tubeBuilder->m_tubeCore.Wire2d().curves[size_t(p_curveIndex)];
    const double length = HoleCurveLength(curve);
    // Both ends are allowed; the negated form also refuses NaN.
    if (!(std::abs(p_distance) <= length / 2.0))
        return false;
    const Geom2dAdaptor_Curve adaptor(curve);
    GCPnts_AbscissaPoint point(adaptor, length / 2.0 + p_distance, adaptor.FirstParameter());
    if (!point.IsDone())
        return false;
    p_parameter = point.Parameter();
    return true;
}

double TubeHoleMaker::CutDepth() const
{
    double depth = m_holeDepth;
    // ReferencePoint() starts the cutter m_reverseOffset further back, so the same amount is added
    // here to keep its far end in place.
    if (!m_throughHole)
        return depth + m_reverseOffset;
    const CTubeCore &core = m_tubeBuilder->m_tubeCore;
    const double height = core.SizeZ();
    const double width = core.SizeX();
    const double length = core.TubeLength();
    const double diagonal = RayScale * std::hypot(height, width);
    bool tiltedAboutY = false;
    // An angle of 0, a tilt of 90 degrees, would divide by zero and is left out. For a section 60
    // high and 80 wide, a tilt of 60 degrees is stored as 30 and gives 60 / 0.5 = 120, capped at
    // 110.
    if (m_hasRotateY && m_rotateY != 0.0) {
        depth += std::min(height / std::sin(m_rotateY), diagonal);
        tiltedAboutY = true;
    }
    // This tilt leans along the tube, so the cap uses the tube length instead of the width. Tilts
    // about both axes add up on top of m_holeDepth; when neither counts, the diagonal replaces it.
    if (m_hasRotateX && m_rotateX != TiltXMark)
        depth += std::min(height / std::sin(m_rotateX), RayScale * std::hypot(length, height));
    else if (!tiltedAboutY)
        depth = diagonal;
    return depth + m_reverseOffset;
}

gp_Dir TubeHoleMaker::CuttingDirection(const HolePosition &p_position) const
{
    if (!IsTilted())
        return m_tubeBuilder->m_tubeCore.Wire2d()
            .NormalAt(p_position.m_curveIndex, p_position.m_parameter)
            .Reversed();
    // A tilted cutter has one direction for all positions, whatever the side's normal. A tilt of
    // 30 degrees about Y gives (-0.5, 0, -0.866).
    gp_Trsf aboutY;
    aboutY.SetRotation(gp::OY(), -m_rotateY);
    if (m_hasRotateY && m_hasRotateX) {
        gp_Trsf aboutX;
        aboutX.SetRotation(gp::OX(), -m_rotateX);
        // The product applies aboutY first. The other order would lose the tilt about X, since
        // turning the X direction about the X axis leaves it unchanged.
        return gp::DX().Transformed(aboutX * aboutY).Reversed();
    }
    if (m_hasRotateY)
        return gp::DX().Transformed(aboutY).Reversed();
    gp_Trsf aboutX;
    aboutX.SetRotation(gp::OX(), m_rotateX);
    return gp::DY().Transformed(aboutX).Reversed();
}

gp_Pnt TubeHoleMaker::ReferencePoint(const HolePosition &p_position,
                                     const gp_Dir &p_direction) const
{
    const CWire2d &section = m_tubeBuilder->m_tubeCore.Wire2d();
    const gp_Pnt2d onSection =
        section.curves.at(size_t(p_position.m_curveIndex))->Value(p_position.m_parameter);
    // The section's two coordinates are X and Z of the body; Y runs along the tube.
    gp_XYZ point(onSection.X(), 0.0, onSection.Y());
    if (!IsTilted())
        point -= SurfaceClearance * p_direction.XYZ();
    point -= m_reverseOffset * p_direction.XYZ();
    return gp_Pnt(point);
}

// Takes the first placed position and applies only m_yDistance; the axial count and step are left
// to ArrayPlacements().
gp_Ax1 TubeHoleMaker::SinglePlacement() const
{
    // Positions by angle that met no curve are not placed.
    for (const HolePosition &position : m_positions) {
        if (!position.IsPlaced())
            continue;
        const gp_Dir direction = CuttingDirection(position);
        gp_Pnt point = ReferencePoint(position, direction);
        point.SetY(point.Y() + m_yDistance);
        return gp_Ax1(point, direction);
    }
    throw std::runtime_error("TubeHoleMaker: no position of the hole lies on the tube.");
}

std::vector<gp_Ax1> TubeHoleMaker::ArrayPlacements() const
{
    std::vector<gp_Ax1> placements;
    for (const HolePosition &position : m_positions) {
        if (IsTilted() && position.m_parameter == 0.0)
            break;
        if (!position.IsPlaced())
            continue;
        const gp_Dir direction = CuttingDirection(position);
        const gp_Pnt first = ReferencePoint(position, direction);
        // Each position is repeated along the tube: m_yDistance 50, m_yCount 3 and m_yStep 20 give
        // Y of 50, 70 and 90. A count of 0 or less gives none.
        for (int i = 0; i < m_yCount; ++i)
            placements.emplace_back(first.Translated(gp_Vec(0, m_yDistance + i * m_yStep, 0)),
                                    direction);
    }
    return placements;
}

std::vector<gp_Ax1> TubeHoleMaker::Placements() const
{
    if (m_arrayEnabled)
        return ArrayPlacements();
    return {SinglePlacement()};
}

void TubeHoleMaker::Build()
{
    if (!m_holeWireCreator.HasWire())
        throw std::runtime_error("TubeHoleMaker::Build need inited m_holeWireCreator");
    const double depth = CutDepth();
    // The list is complete before the first cut, so a failure of SinglePlacement() leaves the body
    // untouched.
    for (const gp_Ax1 &placement : Placements()) {
        std::string why;
        // A hole that could not be cut is a failed build, not a silent gap.
        if (!m_tubeBuilder->CutHole(m_holeWireCreator.TransformedWire(), placement, depth, &why))
            throw std::runtime_error(why);
    }
}

void TubeHoleMaker::SetAxialArray(double p_yDistance, int p_yCount, double p_yStep)
{
    m_yDistance = p_yDistance;
    m_yCount = p_yCount;
    m_yStep = p_yStep;
}

// Stores the complement of the tilt in radians, so an angle of 0 means a cutter running straight
// along -Z.
void TubeHoleMaker::SetRotateAroundY(double p_angle)
{
    m_hasRotateY = true;
    m_rotateY = M_PI / 2.0 - p_angle;
}

void TubeHoleMaker::SetRotateAroundX(double p_angle)
{
    m_hasRotateX = true;
    // An angle of M_PI / 2 leaves exactly TiltXMark, the value CutDepth() compares with before
    // dividing by the sine.
    m_rotateX = M_PI / 2.0 - p_angle + TiltXMark;
}

void TubeHoleMaker::AddPosition(const HolePosition &p_position)
{
    m_positions.push_back(p_position);
    m_hasPositions = true;
}

// Does nothing without a context. Objects are displayed without a redraw, so the caller has to
// update the viewer.
void TubeHoleMaker::MakePreview()
{
    if (m_context.IsNull())
        return;
    DisplayBodyEdges(m_context, m_tubeBuilder->m_tubeCore);
    PreviewSideLabels();
    PreviewCutters();
}

void TubeHoleMaker::PreviewSideLabels()
{
    const CWire2d &section = m_tubeBuilder->m_tubeCore.Wire2d();
    for (int i = 0; i < section.CurveCount(); ++i) {
        const Geom2dAdaptor_Curve curve(section.curves[size_t(i)]);
        const double length = GCPnts_AbscissaPoint::Length(curve);
        // Parameter() raises StdFail_NotDone when the middle cannot be found.
        const double middle =
            GCPnts_AbscissaPoint(curve, length / 2.0, curve.FirstParameter()).Parameter();
        const gp_Pnt2d point = curve.Value(middle);
        const gp_Dir normal = section.NormalAt(i, middle);
        Handle(AIS_TextLabel) label = MakeViewLabel(QString::number(i + 1), LabelColour, LabelHeight);
        label->SetPosition(gp_Pnt(point.X(), 0.0, point.Y()).Translated(LabelDistance * gp_Vec(normal)));
        m_context->Display(label, false);
        m_previewObjects.push_back(label);
    }
}

void TubeHoleMaker::PreviewCutters()
{
    const double depth = CutDepth();
    const TopoDS_Wire outline = m_holeWireCreator.TransformedWire();
    // Where Build() throws for a missing outline, the preview simply shows no cutter.
    if (!(depth > 0.0) || outline.IsNull())
        return;
    std::vector<gp_Ax1> placements;
    // SinglePlacement() throws when nothing is placed, hence the test before it is called.
    if (m_arrayEnabled)
        placements = ArrayPlacements();
    else if (std::any_of(m_positions.begin(), m_positions.end(),
                         [](const HolePosition &p_position) { return p_position.IsPlaced(); }))
        placements.push_back(SinglePlacement());
    for (const gp_Ax1 &placement : placements) {
        Handle(AIS_Shape) cutter =
            ColouredShape(HolePrism(outline, placement, depth), CutterColour);
        m_context->Display(cutter, false);
        m_previewObjects.push_back(cutter);
    }
}
