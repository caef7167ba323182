/*
 * Turns a hole description or a drawing into one flat wire and hands it out turned and scaled.
 * Create picks the maker by kind: the parametric ones go through StoreOutline, while CreateDxfHole
 * chains the drawing's edges and keeps one closed chain. Both ways write m_wire, which stays
 * unrotated and unscaled, with the angle and the scale held beside it. TransformedWire applies the
 * two afresh on each call, and FitSize measures that result to set the scale, so the outline must
 * exist before it is fitted.
 */
#include "import/HoleWireCreator.h"

#include "geometry/Angles.h"
#include "geometry/ColorNumber.h"
#include "geometry/SectionOutlines.h"
#include "geometry/TubeEdgeList.h"
#include "import/DxfReader.h"

#include <AIS_Point.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Bnd_Box.hxx>
#include <Geom_CartesianPoint.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>

namespace {

// What the cut needs beyond the drawn size so that the kerf does not leave a
// hairline between the outline and its neighbour.
constexpr double SizeAllowance = 0.001;
// Gaps a drawing leaves between the edges of its outline are bridged above this.
constexpr double OutlineGapTolerance = 1e-6;
// Fitting to a size below this would collapse the outline.
constexpr double MinFitSize = 0.01;
constexpr double OriginMarkerWidth = 5.0;
constexpr int OriginMarkerColour = 510;

Bnd_Box BoxWithTolerance(const TopoDS_Shape &p_shape)
{
    Bnd_Box box;
    BRepBndLib::Add(p_shape, box, true);
    return box;
}

// Serves only to rank chains. It is the area of the box, not the area enclosed, so a straight line
// along X or Y counts as about zero.
double XYBoxArea(const CTubeEdgeList &p_chain)
{
    const gp_XYZ size = p_chain.BoxSize();
    return size.X() * size.Y();
}

TopoDS_Wire TransformedCopy(const TopoDS_Wire &p_wire, const gp_Trsf &p_trsf)
{
    return TopoDS::Wire(BRepBuilderAPI_Transform(p_wire, p_trsf, false).Shape());
}

// The wire of a chain, gaps bridged; null when the wire cannot be made.
TopoDS_Wire ChainToWire(const CTubeEdgeList &p_chain)
{
    const CTubeEdgeList joined = JoinEdgesToList(p_chain.Segments(), OutlineGapTolerance);
    BRepBuilderAPI_MakeWire maker;
    // The edges must come in path order, each meeting the wire built so far. The first that does
    // not ends the attempt, so no partial wire gets out; an empty chain gives null too.
    for (const PathSegment &segment : joined.Segments()) {
        maker.Add(segment.Edge());
        if (maker.Error() != BRepBuilderAPI_WireDone)
            return TopoDS_Wire();
    }
    return maker.IsDone() ? maker.Wire() : TopoDS_Wire();
}

} // namespace

double HoleWireCreator::Create(const HoleShapeInfo &p_info)
{
    // Added once to each size it applies to: a width of 10 becomes 10.001, but a circle radius of
    // 5 becomes 5.001 and widens the hole by 0.002. The rectangle's corner radius and the release
    // V-groove's sizes go through unchanged.
    const double a = SizeAllowance;
    switch (p_info.m_kind) {
    case HoleShapeInfo::Circle:
        CreateRoundHole(p_info.m_radius + a);
        break;
    case HoleShapeInfo::Rectangle:
        CreateRectHole(p_info.m_width + a, p_info.m_height + a, p_info.m_radius);
        break;
    case HoleShapeInfo::Obround:
        CreateObroundHole(p_info.m_width + a, p_info.m_height + a);
        break;
    case HoleShapeInfo::Elips:
        CreateEllipseHole(p_info.m_radius + a, p_info.m_minorRadius + a);
        break;
    case HoleShapeInfo::Vgroove:
        CreateVgrooveHole(p_info.m_width + a, p_info.m_height + a);
        break;
    case HoleShapeInfo::ReleaseVgroove:
        CreateReleaseVgrooveHole(p_info.m_height, p_info.m_width, p_info.m_radius, p_info.m_gap,
                                 p_info.m_overallWidth, p_info.m_grooveAngle,
                                 p_info.m_thickness);
        break;
    case HoleShapeInfo::Custom:
        CreateDxfHole(p_info.m_dxfPath);
        // Fitted before the new angle is stored: the drawing as drawn.
        FitSize(p_info.m_zoomType, p_info.m_fixedLength);
        break;
    default:
        break;
    }
    // Stored for every kind, an unknown one included; 90 degrees becomes about 1.5708.
    m_angle = DegreesToRadians(p_info.m_rotateAngle);
    return m_angle;
}

bool HoleWireCreator::StoreOutline(const CWire2d &p_outline)
{
    m_wire = p_outline.ToWire(gp_Pln(gp::XOY()));
    m_hasWire = true;
    return true;
}

bool HoleWireCreator::CreateRoundHole(double p_radius)
{
    return StoreOutline(MakeCircleWire2d(p_radius));
}

bool HoleWireCreator::CreateRectHole(double p_width, double p_height, double p_cornerRadius)
{
    return StoreOutline(MakeRectangleWire2d(p_width, p_height, p_cornerRadius));
}

bool HoleWireCreator::CreateObroundHole(double p_width, double p_height)
{
    return StoreOutline(MakeObroundWire2d(p_width, p_height));
}

bool HoleWireCreator::CreateEllipseHole(double p_majorRadius, double p_minorRadius)
{
    return StoreOutline(MakeEllipseWire2d(p_majorRadius, p_minorRadius));
}

bool HoleWireCreator::CreateVgrooveHole(double p_width, double p_height)
{
    return StoreOutline(MakeVgrooveWire2d(p_width, p_height));
}

bool HoleWireCreator::CreateReleaseVgrooveHole(double p_height, double p_width,
                                               double p_cornerRadius, double p_gap,
                                               double p_overallWidth, double p_angleDegrees,
                                               double p_thickness)
{
    return StoreOutline(MakeReleaseVgrooveWire2d(p_height, p_width, p_cornerRadius, p_gap,
                                                 p_overallWidth, p_angleDegrees, p_thickness));
}

bool HoleWireCreator::CreateDxfHole(const QString &p_path)
{
    // No drawing chosen yet is no outline, not a file to complain about.
    if (p_path.isEmpty())
        return false;
    TopoDS_Shape drawing;
    if (!LoadDxfShape(p_path, drawing))
        return false;

    CTubeEdgeList loose;
    for (TopExp_Explorer it(drawing, TopAbs_EDGE); it.More(); it.Next())
        loose.Append(PathSegment(TopoDS::Edge(it.Current())));
    std::vector<CTubeEdgeList> chains;
    ChainEdges(loose, chains);
    // Largest box first, ties in chain order, so the first closed chain found has the largest box
    // of the closed ones. With an open chain of 100 x 100 and closed ones of 50 x 40 and 10 x 10,
    // the open one leads with 10000 but is passed over, and 50 x 40 is taken. The other chains are
    // dropped.
    std::stable_sort(chains.begin(), chains.end(),
                     [](const CTubeEdgeList &p_a, const CTubeEdgeList &p_b) {
                         return XYBoxArea(p_a) > XYBoxArea(p_b);
                     });
    const auto outer = std::find_if(chains.begin(), chains.end(),
                                    [](const CTubeEdgeList &p_chain) { return p_chain.IsClosed(); });
    if (outer == chains.end())
        return false;

    m_wire = ChainToWire(*outer);
    if (m_wire.IsNull())
        return false;
    // Brings the box centre to the origin, the point that rotation and scaling leave fixed: a box
    // from (10, 0) to (30, 20) has its centre at (20, 10) and moves by (-20, -10). Z is left
    // alone.
    const Bnd_Box box = BoxWithTolerance(m_wire);
    const gp_XYZ centre = (box.CornerMin().XYZ() + box.CornerMax().XYZ()) / 2.0;
    gp_Trsf toOrigin;
    toOrigin.SetTranslation(gp_Vec(-centre.X(), -centre.Y(), 0.0));
    m_wire = TransformedCopy(m_wire, toOrigin);
    m_hasWire = true;
    return true;
}

TopoDS_Wire HoleWireCreator::TransformedWire() const
{
    if (m_wire.IsNull())
        return TopoDS_Wire();
    // Both transformations work about the origin and the scale is uniform, so their order does not
    // change the result. m_wire itself is not touched, so repeated calls do not add up.
    gp_Trsf rotation;
    rotation.SetRotation(gp::OZ(), m_angle);
    gp_Trsf scale;
    scale.SetScale(gp::Origin(), m_scale);
    return TransformedCopy(TransformedCopy(m_wire, rotation), scale);
}

void HoleWireCreator::FitSize(int p_mode, double p_size)
{
    // The negated comparison refuses a NaN size along with those below the minimum.
    if (p_mode == HoleShapeInfo::ZoomNone || !m_hasWire || !(p_size >= MinFitSize))
        return;
    const TopoDS_Wire outline = TransformedWire();
    if (outline.IsNull())
        return;
    const Bnd_Box box = BoxWithTolerance(outline);
    const gp_XYZ size = box.CornerMax().XYZ() - box.CornerMin().XYZ();
    // One factor serves both directions: an outline measured at 40 x 30 with scale 1 and fitted to
    // a width of 20 gets 0.5 and comes out 20 x 15.
    if (p_mode == HoleShapeInfo::FixedWidth)
        m_scale = p_size / size.X();
    else if (p_mode == HoleShapeInfo::FixedHeight)
        m_scale = p_size / size.Y();
    else
        m_scale = 1.0;
}

void HoleWireCreator::ShowPreview()
{
    if (m_context.IsNull())
        return;
    if (!m_wire.IsNull()) {
        // The false passed to Display holds back the redraw, so the viewer is updated once, after
        // everything is in place.
        m_previewShape = new AIS_Shape(m_wire);
        m_context->Display(m_previewShape, false);
    }

    Handle(AIS_Point) origin = new AIS_Point(new Geom_CartesianPoint(gp::Origin()));
    origin->SetWidth(OriginMarkerWidth);
    origin->SetColor(ColorFromNumber(OriginMarkerColour));
    m_context->Display(origin, false);

    // The scale is the fitting of a drawing and is not shown.
    if (!m_previewShape.IsNull()) {
        // The preview is made from the unrotated wire, so the angle reaches it as a location and
        // needs no new geometry.
        gp_Trsf rotation;
        rotation.SetRotation(gp::OZ(), m_angle);
        m_context->SetLocation(m_previewShape, TopLoc_Location(rotation));
    }
    m_context->UpdateCurrentViewer();
}

void HoleWireCreator::Show()
{
    ShowPreview();
}
