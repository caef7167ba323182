/*
 * Holds one tube's section, sizes and body, and derives from them the curves that count as faces,
 * the cutting normals, the symmetries and a display text. Setting the type or the outer section
 * drops the face data, which the next reader rebuilds under one mutex and shares. Setting a
 * section also rebuilds its profile, and a square chamfer is laid over the cut profile afterwards,
 * so it comes last. For L and H sections the faces depend on where the curve list starts, and the
 * beam's cut profile relies on the same order.
 */
#include "geometry/TubeCore.h"

#include "geometry/ArcLengthSolver.h"
#include "geometry/EdgeCurveHelpers.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Trsf2d.hxx>

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
#include <optional>

std::map<int, QString> g_tubeTypeNames = {
    {RectangleTube, QObject::tr("Rectangle Tube")},
    {CircleTube, QObject::tr("Circle Tube")},
    {ObroundTube, QObject::tr("Obround Tube")},
    {EllipseTube, QObject::tr("Ellipse Tube")},
    {LShapeTube, QObject::tr("L-shape Tube")},
    {UShapeTube, QObject::tr("U-shape Tube")},
    {HShapeTube, QObject::tr("H-shape Tube")},
    {PlaneTube, QObject::tr("Plane")},
    {RevolutionTube, QObject::tr("Revolution Tube")},
    {OthersTube, QObject::tr("Others Tube")},
    {NoneTube, QObject::tr("None")},
};

QMutex g_faceCurveMutex;

namespace {

constexpr double SameSizeTolerance = 1e-5;
constexpr double SymmetryTolerance = 1e-4;
constexpr int MaxRotationalOrder = 20;
constexpr int RoundSymmetryOrder = 360;
constexpr double ChamferMatchTolerance = 1e-4;
constexpr double ChamferReachBeyondArcMiddle = 0.01;
constexpr double FlangeZoneLength = 20.0;
constexpr double ZoneFitTolerance = 1e-9;

bool HasPointNear(const std::vector<gp_Pnt2d> &p_points, const gp_Pnt2d &p_point)
{
    return std::any_of(p_points.begin(), p_points.end(), [&p_point](const gp_Pnt2d &other) {
        return other.Distance(p_point) <= SymmetryTolerance;
    });
}

// Each point moved by the map must land within SymmetryTolerance of a point in the list. The maps
// used here are mirrors and rotations, which keep distances, so this one-way test is enough. Only
// the points enter, not the curves between them.
template <typename Map> bool MapsOntoItself(const std::vector<gp_Pnt2d> &p_points, Map p_map)
{
    return std::all_of(p_points.begin(), p_points.end(),
                       [&](const gp_Pnt2d &point) { return HasPointNear(p_points, p_map(point)); });
}

// The parameter at arc length p_length from the curve's start.
std::optional<double> ParameterAtLength(const opencascade::handle<Geom2d_Curve> &p_curve,
                                        double p_length)
{
    const Geom2dAdaptor_Curve adaptor(p_curve);
    return ArcLengthSolver().Solve(adaptor, p_length, adaptor.FirstParameter());
}

double MiddleCurveParameter(const opencascade::handle<Geom2d_Curve> &p_curve)
{
    return (p_curve->FirstParameter() + p_curve->LastParameter()) / 2.0;
}

} // namespace

CTubeCore::CTubeCore()
{
    Reset();
}

CTubeCore::CTubeCore(const CTubeCore &p_other)
{
    *this = p_other;
}

// Copies member by member, so a member added to the class has to be added here too;
// SetOuterWire2d() passes its result through this operator and would otherwise lose the new value.
CTubeCore &CTubeCore::operator=(const CTubeCore &p_other)
{
    if (this == &p_other)
        return *this;
    m_type = p_other.m_type;
    m_attrs = p_other.m_attrs;
    m_thickness = p_other.m_thickness;
    m_shape = p_other.m_shape;
    m_axis = p_other.m_axis;
    m_wire2d = p_other.m_wire2d;
    m_innerWire2d = p_other.m_innerWire2d;
    m_squareChamfer = p_other.m_squareChamfer;
    m_outerProfile = p_other.m_outerProfile;
    m_cutProfile = p_other.m_cutProfile;
    m_innerProfile = p_other.m_innerProfile;
    m_name = p_other.m_name;
    // Fetched before the lock below, because FaceDataIfBuilt() takes the same non-recursive mutex
    // and would block forever under it. Both tubes then share one set of face data.
    std::shared_ptr<const CTubeFaceData> faceData = p_other.FaceDataIfBuilt();
    QMutexLocker locker(&g_faceCurveMutex);
    m_faceData = std::move(faceData);
    return *this;
}

CTubeCore::~CTubeCore()
{
    // Reset() locks g_faceCurveMutex, as copying does, so a thread holding that mutex must not
    // create, copy or destroy a tube.
    Reset();
}

void CTubeCore::SetType(int p_type)
{
    m_type = p_type;
    DropFaceData();
    if (m_type == RevolutionTube) {
        // Bodies of revolution cut along radial normals.
        m_outerProfile.SetCircular(gp_Pnt2d(0, 0));
        m_cutProfile.SetCircular(gp_Pnt2d(0, 0));
    }
}

bool CTubeCore::IsTubeSection() const
{
    return m_type != LShapeTube && m_type != UShapeTube && m_type != HShapeTube;
}

bool CTubeCore::SetOuterWire2d(const CWire2d &p_wire)
{
    // Everything is built aside first: a section the profiles refuse leaves
    // the body as it was.
    CTubeCore updated(*this);
    updated.m_wire2d = p_wire;
    // The copy shares the old section's face data, and MakeCutProfile() below picks its layout
    // from the face count, so the old data have to go first.
    updated.DropFaceData();
    if (!p_wire.IsEmpty()) {
        updated.m_outerProfile.SetWire2d(p_wire);
        if (m_type == HShapeTube) {
            const std::optional<CSectionProfile> cutProfile = updated.MakeCutProfile();
            if (!cutProfile)
                return false;
            updated.m_cutProfile = *cutProfile;
        } else {
            updated.m_cutProfile.SetWire2d(p_wire);
        }
    }
    *this = updated;
    return true;
}

void CTubeCore::SetInnerWire2d(const CWire2d &p_wire)
{
    m_innerWire2d = p_wire;
    if (m_innerWire2d.IsEmpty())
        return;
    m_innerProfile = CSectionProfile();
    m_innerProfile.SetWire2d(m_innerWire2d);
}

std::shared_ptr<const CTubeFaceData> CTubeCore::FaceData() const
{
    // The lock covers both check and build, so two threads cannot build at once. The shared
    // pointer returned keeps its data alive even if the section is replaced meanwhile.
    QMutexLocker locker(&g_faceCurveMutex);
    if (!m_faceData)
        BuildFaceCurves();
    return m_faceData;
}

// Returns a copy, since the shared pointer ends with this statement and may be the last owner. A
// caller who needs matching curves and indices should take both from one FaceData() call, as the
// section may change between two calls.
CWire2d CTubeCore::FaceCurves() const
{
    return FaceData()->curves;
}

std::vector<int> CTubeCore::FaceCurveIndices() const
{
    return FaceData()->indices;
}

void CTubeCore::EnsureFaceCurves() const
{
    FaceData();
}

void CTubeCore::DropFaceData()
{
    QMutexLocker locker(&g_faceCurveMutex);
    m_faceData.reset();
}

std::shared_ptr<const CTubeFaceData> CTubeCore::FaceDataIfBuilt() const
{
    QMutexLocker locker(&g_faceCurveMutex);
    return m_faceData;
}

bool CTubeCore::IsStraight(int p_index) const
{
    return Geom2dAdaptor_Curve(m_wire2d.curves.at(size_t(p_index))).GetType() == GeomAbs_Line;
}

void CTubeCore::BuildFaceCurves() const
{
    auto data = std::make_shared<CTubeFaceData>();
    data->indices = FaceIndices();
    for (int index : data->indices)
        data->curves.curves.push_back(m_wire2d.curves.at(size_t(index)));
    m_faceData = std::move(data);
}

// A section too small for its kind has no faces.
std::vector<int> CTubeCore::FaceIndices() const
{
    switch (m_type) {
    case LShapeTube:
        return FaceIndicesOfAngle();
    case UShapeTube:
        return FaceIndicesOfChannel();
    case HShapeTube:
        return FaceIndicesOfBeam();
    default: {
        std::vector<int> indices;
        for (int i = 0; i < m_wire2d.CurveCount(); ++i)
            indices.push_back(i);
        return indices;
    }
    }
}

std::vector<int> CTubeCore::FaceIndicesOfAngle() const
{
    const int n = m_wire2d.CurveCount();
    std::vector<int> lines;
    for (int i = 0; i < n; ++i) {
        if (IsStraight(i))
            lines.push_back(i);
    }
    if (lines.empty())
        return {};
    // Both results contain curve 0, so the section has to begin with an outer leg. With 8 curves,
    // of which 1 and 5 are fillets, a is 7, a short leg end, b is 2, and the faces are 0, 1, 2. If
    // the last line is instead a long leg 6 followed by fillet 7, the faces are 6, 7, 0.
    const int a = lines.back();
    const int b = lines.at(1 % lines.size());
    // The two legs: the shorter outer face decides which end the list starts from.
    if (m_wire2d.CurveLength(a) <= m_wire2d.CurveLength(b)) {
        std::vector<int> indices{0};
        if (!IsStraight(1))
            indices.push_back(1);
        indices.push_back(b);
        return indices;
    }
    std::vector<int> indices{a};
    if (!IsStraight((a + 1) % n))
        indices.push_back((a + 1) % n);
    indices.push_back(0);
    return indices;
}

std::vector<int> CTubeCore::FaceIndicesOfChannel() const
{
    const int n = m_wire2d.CurveCount();
    std::vector<std::pair<int, double>> faces;
    for (int i = 0; i < n; ++i) {
        if (m_wire2d.IsOuterFlatFace(i))
            faces.emplace_back(i, m_wire2d.CurveLength(i));
    }
    if (faces.size() < 3)
        return {};
    std::stable_sort(faces.begin(), faces.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    const int d = faces.at(0).first;
    const int c = faces.at(1).first;
    const int b = faces.at(2).first;
    // A C++ remainder keeps its sign, so with 8 curves -1 stays -1 until n is added, which gives
    // 7.
    const auto cyclic = [n](int i) { return ((i % n) + n) % n; };
    // The web is the face with the other two on either side, one step away at sharp corners or two
    // steps away across fillets. If neither of the two longest faces passes, the third is taken
    // untested.
    const auto isWeb = [&](int web, int first, int second) {
        const auto samePair = [&](int p, int q) {
            return (p == first && q == second) || (p == second && q == first);
        };
        return samePair(cyclic(web + 1), cyclic(web - 1)) ||
               samePair(cyclic(web + 2), cyclic(web - 2));
    };
    const int web = isWeb(d, c, b) ? d : (isWeb(c, d, b) ? c : b);

    std::vector<int> indices;
    // With the web at 4 between fillets 3 and 5 the list becomes 2, 3, 4, 5, 6; with sharp corners
    // and the web at 3 it is 2, 3, 4.
    const int before = cyclic(web - 1);
    if (!IsStraight(before))
        indices.push_back(cyclic(before - 1));
    indices.push_back(before);
    indices.push_back(web);
    const int after = cyclic(web + 1);
    indices.push_back(after);
    if (!IsStraight(after))
        indices.push_back(cyclic(after + 1));
    return indices;
}

std::vector<int> CTubeCore::FaceIndicesOfBeam() const
{
    // Twelve curves are taken as sharp inner corners with the web at curve 3; otherwise the web is
    // curve 4, between fillets 3 and 5. MakeCutProfile() tells the layouts apart by getting three
    // or five indices.
    if (m_wire2d.CurveCount() == 12)
        return {0, 3, 6};
    if (m_wire2d.CurveCount() < 9)
        return {};
    return {0, 3, 4, 5, 8};
}

std::optional<CSectionProfile> CTubeCore::MakeCutProfile() const
{
    // FaceData() locks g_faceCurveMutex, so the caller must not hold it.
    const size_t faceCount = FaceData()->indices.size();
    CSectionProfile profile;
    profile.SetWire2d(m_wire2d);

    const gp_Dir2d towardsFlangeBelow(1, -1);
    const gp_Dir2d towardsFlangeAbove(1, 1);
    const gp_Dir2d alongWeb(1, 0);
    const auto &curves = m_wire2d.curves;
    if (faceCount == 0)
        return profile;
    if (faceCount == 3) {
        const opencascade::handle<Geom2d_Curve> &web = curves.at(3);
        const double length = m_wire2d.CurveLength(3);
        // A zone reaching beyond the web has no place on the section.
        if (length < FlangeZoneLength - ZoneFitTolerance)
            return std::nullopt;
        // On a web 100 mm long the zones are 0 to 20 and 80 to 100. Each range is tilted at its
        // flange end and square to the web at its inner end.
        const std::optional<double> belowEnd = ParameterAtLength(web, FlangeZoneLength);
        const std::optional<double> aboveStart = ParameterAtLength(web, length - FlangeZoneLength);
        if (!belowEnd || !aboveStart)
            return std::nullopt;
        profile.SetNormalRange({3, web->FirstParameter()}, {3, *belowEnd}, towardsFlangeBelow,
                               alongWeb);
        profile.SetNormalRange({3, *aboveStart}, {3, web->LastParameter()}, alongWeb,
                               towardsFlangeAbove);
        return profile;
    }
    // Curves 3 and 5 are quarter-circle fillets (radius 2 * length / pi), 4 the web.
    // Each zone reaches 20 mm from its flange, the fillet included; a zone
    // ending inside its fillet or beyond the web has no place on the section.
    // A fillet of just 20 mm ends its zone at the web's end, whatever the
    // rounding of its length.
    const auto reach = [this](int p_fillet) {
        // A fillet of radius 8 is 12.57 long, from which the radius is recovered: 20 - 8 leaves 12
        // mm on the web. With a web of 60 the zones then end at 12 and start at 48. A radius of 25
        // leaves -5, which onWeb refuses.
        const double fromWebEnd = FlangeZoneLength - 2.0 * m_wire2d.CurveLength(p_fillet) / M_PI;
        return std::abs(fromWebEnd) <= ZoneFitTolerance ? 0.0 : fromWebEnd;
    };
    const double reachBelow = reach(3);
    const double reachAbove = reach(5);
    const double webLength = m_wire2d.CurveLength(4);
    const auto onWeb = [webLength](double p_reach) {
        return p_reach >= 0.0 && p_reach <= webLength + ZoneFitTolerance;
    };
    if (!onWeb(reachBelow) || !onWeb(reachAbove))
        return std::nullopt;
    const std::optional<double> belowEnd = ParameterAtLength(curves.at(4), reachBelow);
    const std::optional<double> aboveStart =
        ParameterAtLength(curves.at(4), webLength - reachAbove);
    if (!belowEnd || !aboveStart)
        return std::nullopt;
    profile.SetNormalRange({3, MiddleCurveParameter(curves.at(3))}, {4, *belowEnd}, towardsFlangeBelow,
                           alongWeb);
    profile.SetNormalRange({4, *aboveStart}, {5, MiddleCurveParameter(curves.at(5))}, alongWeb,
                           towardsFlangeAbove);
    return profile;
}

// Points run clockwise from the right end of the top edge, two per corner, so p_point must be 0 to
// 7. For a section 100 wide and 60 high, centred on the origin, a chamfer of 5 gives x = 45 and y
// = 25: point 0 is where x = 45 meets the upper outline, point 1 where y = 25 meets the right one.
CurveParam CTubeCore::ChamferPoint(int p_point, double p_chamfer) const
{
    const double x = m_attrs[1] / 2.0 - p_chamfer;
    const double y = m_attrs[0] / 2.0 - p_chamfer;
    enum Keep { Higher, Lower, Right, Left };
    struct Cut
    {
        bool vertical;
        double offset;
        Keep keep;
    };
    static const Cut cuts[8] = {{true, 1, Higher}, {false, 1, Right}, {false, -1, Right},
                                {true, 1, Lower},  {true, -1, Lower}, {false, -1, Left},
                                {false, 1, Left},  {true, -1, Higher}};
    const Cut &cut = cuts[p_point];
    opencascade::handle<Geom2d_Line> line;
    if (cut.vertical)
        line = new Geom2d_Line(gp_Pnt2d(cut.offset * x, 0), gp_Dir2d(0, 1));
    else
        line = new Geom2d_Line(gp_Pnt2d(0, cut.offset * y), gp_Dir2d(1, 0));
    const std::vector<gp_Pnt2d> hits = m_wire2d.Intersect(line);
    // The line has to cross the section twice; fewer hits throw std::out_of_range.
    const gp_Pnt2d &p0 = hits.at(0);
    const gp_Pnt2d &p1 = hits.at(1);
    bool keepFirst = false;
    switch (cut.keep) {
    case Higher:
        keepFirst = p0.Y() > p1.Y();
        break;
    case Lower:
        keepFirst = p0.Y() < p1.Y();
        break;
    case Right:
        keepFirst = p0.X() > p1.X();
        break;
    case Left:
        keepFirst = p0.X() < p1.X();
        break;
    }
    CurveParam param;
    m_wire2d.ProjectPoint(keepFirst ? p0 : p1, param.index, param.parameter);
    return param;
}

void CTubeCore::SetSquareChamfer(double p_size)
{
    if (m_type != RectangleTube || !(p_size > 0.0))
        return;
    const double radius = m_attrs[3];
    // A chamfer equal to the corner radius counts as the round corner itself: the outer profile
    // serves for cutting, and HasSquareChamfer() then answers false.
    if (std::abs(p_size - radius) < ChamferMatchTolerance) {
        m_cutProfile = m_outerProfile;
        m_squareChamfer = radius;
        return;
    }
    // The zone always reaches a little beyond the middle of the corner arc.
    const double smallest = (1.0 - std::sqrt(2.0) / 2.0) * radius + ChamferReachBeyondArcMiddle;
    // The arc's middle lies 0.29 radii in from either side. Below that the two points of a corner
    // would pass each other and their range would run backwards. With radius 10 a request of 1 is
    // raised to 2.94, and that value is stored.
    const double chamfer = p_size > smallest ? p_size : smallest;
    // The points are found before any member changes, so an exception from ChamferPoint() leaves
    // the tube as it was.
    std::array<CurveParam, 8> points;
    for (int i = 0; i < 8; ++i)
        points[size_t(i)] = ChamferPoint(i, chamfer);
    m_squareChamfer = chamfer;

    const gp_Dir2d up(0, 1), right(1, 0), down(0, -1), left(-1, 0);
    m_cutProfile.SetWire2d(m_wire2d);
    // The eight ranges join end to end around the section: flats keep one normal, and each corner
    // turns it by 90 degrees.
    m_cutProfile.SetNormalRange(points[7], points[0], up, up);
    m_cutProfile.SetNormalRange(points[0], points[1], up, right);
    m_cutProfile.SetNormalRange(points[1], points[2], right, right);
    m_cutProfile.SetNormalRange(points[2], points[3], right, down);
    m_cutProfile.SetNormalRange(points[3], points[4], down, down);
    m_cutProfile.SetNormalRange(points[4], points[5], down, left);
    m_cutProfile.SetNormalRange(points[5], points[6], left, left);
    m_cutProfile.SetNormalRange(points[6], points[7], left, up);
}

bool CTubeCore::HasSquareChamfer() const
{
    return m_type == RectangleTube &&
           std::abs(m_squareChamfer - m_attrs[3]) > ChamferMatchTolerance && m_squareChamfer != 0.0;
}

QString CTubeCore::Description() const
{
    const auto found = g_tubeTypeNames.find(m_type);
    const QString source = found != g_tubeTypeNames.end() ? found->second : QString();
    // The map is filled before main(), when no translator is installed yet, so the name is
    // translated here on each call.
    const QString name = QObject::tr(source.toUtf8().constData());
    const double height = m_attrs[0];
    const double width = m_attrs[1];
    const double length = m_attrs[2];
    const double radius = m_attrs[3];
    switch (m_type) {
    case RectangleTube:
        // Each arg() fills the lowest marker still open, so the calls must follow the marker
        // numbers. Width 100, height 60, radius 5 and length 6000 read 100×60, then R5×6000.
        return QString::fromUtf8("  %1   %2×%3   R%4×%5")
            .arg(name)
            .arg(width)
            .arg(height)
            .arg(radius)
            .arg(length);
    case CircleTube:
        return QString::fromUtf8("  %1   R%2×%3").arg(name).arg(radius).arg(length);
    case ObroundTube:
    case EllipseTube:
    case LShapeTube:
    case UShapeTube:
    case HShapeTube:
    case RevolutionTube:
    case OthersTube:
        return QString::fromUtf8("  %1   %2×%3×%4").arg(name).arg(width).arg(height).arg(length);
    case PlaneTube:
        return QString::fromUtf8("  %1   %2×%3").arg(name).arg(width).arg(length);
    default:
        return QString();
    }
}

void CTubeCore::Reset()
{
    m_type = NoneTube;
    m_attrs = {};
    m_thickness = 0.0;
    m_squareChamfer = 0.0;
    m_shape.Nullify();
    m_axis = gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));
    m_wire2d = CWire2d();
    m_innerWire2d = CWire2d();
    if (FaceDataIfBuilt())
        DropFaceData();
    m_outerProfile.Clear();
    m_cutProfile.Clear();
    m_innerProfile.Clear();
    m_name.clear();
}

bool CTubeCore::SymmetryAxis(gp_Ax1 &p_axis) const
{
    const gp_Pnt origin(0, 0, 0);
    if (m_type == RectangleTube || m_type == CircleTube || m_type == RevolutionTube) {
        p_axis = gp_Ax1(origin, gp_Dir(0, 0, 1));
        return true;
    }
    const double width = m_attrs[1];
    const double height = m_attrs[0];
    if (m_type == LShapeTube) {
        // An angle section has a mirror line only when its legs are equally long; the first and
        // last curve decide which diagonal it is. A 50 by 50 section where these two match gets
        // the direction (-50, 0, 50).
        if (std::abs(width - height) >= SameSizeTolerance)
            return false;
        const bool sameEnds =
            std::abs(m_wire2d.CurveLength(0) - m_wire2d.CurveLength(m_wire2d.CurveCount() - 1)) <
            SameSizeTolerance;
        p_axis = gp_Ax1(origin, gp_Dir(sameEnds ? -width : width, 0, height));
        return true;
    }
    if (m_wire2d.CurveCount() == 1)
        return false;

    const std::vector<gp_Pnt2d> points = m_wire2d.SectionPoints();
    const gp_Pnt2d centre = Centroid2d(points);
    // A mirror line of a polygon passes through a corner or the middle of a side, so no other
    // directions need trying. Middles come first and win over corners when both fit.
    std::vector<gp_Pnt2d> candidates;
    for (size_t i = 0; i < points.size(); ++i) {
        const gp_Pnt2d &next = points[(i + 1) % points.size()];
        candidates.emplace_back((points[i].XY() + next.XY()) / 2.0);
    }
    candidates.insert(candidates.end(), points.begin(), points.end());
    for (const gp_Pnt2d &candidate : candidates) {
        const gp_Dir2d direction(candidate.XY() - centre.XY());
        const gp_Ax2d mirrorLine(centre, direction);
        if (MapsOntoItself(points, [&](const gp_Pnt2d &p) { return p.Mirrored(mirrorLine); })) {
            p_axis =
                gp_Ax1(gp_Pnt(centre.X(), 0, centre.Y()), gp_Dir(direction.X(), 0, direction.Y()));
            return true;
        }
    }
    return false;
}

int CTubeCore::RotationalSymmetry() const
{
    if (m_type == RectangleTube)
        return std::abs(m_attrs[1] - m_attrs[0]) < SameSizeTolerance ? 4 : 2;
    if (m_type == CircleTube)
        return RoundSymmetryOrder;
    if (m_type == LShapeTube || m_wire2d.CurveCount() <= 1)
        return 1;
    const std::vector<gp_Pnt2d> points = m_wire2d.SectionPoints();
    const gp_Pnt2d centre = Centroid2d(points);
    // Counting down finds the highest order first. Orders above 20 are not tried, so 24 evenly
    // spaced points on a circle report 12.
    for (int order = MaxRotationalOrder; order >= 1; --order) {
        const double angle = -2.0 * M_PI / order;
        if (MapsOntoItself(points, [&](const gp_Pnt2d &p) { return p.Rotated(centre, angle); }))
            return order < 2 ? 1 : order;
    }
    return 1;
}

void CTubeCore::Transform(const gp_Trsf &p_trsf)
{
    if (!m_shape.IsNull())
        m_shape = BRepBuilderAPI_Transform(m_shape, p_trsf, false).Shape();

    // The section plane is XZ: keep the X and Z rows and columns of the map.
    gp_Trsf2d sectionMap;
    // A move by (5, 7, 2) shifts the section by (5, 2); the 7 along the tube does not enter. The
    // sizes and the axis stay as they were.
    sectionMap.SetValues(p_trsf.Value(1, 1), p_trsf.Value(1, 3), p_trsf.Value(1, 4),
                         p_trsf.Value(3, 1), p_trsf.Value(3, 3), p_trsf.Value(3, 4));
    m_wire2d = m_wire2d.TransformedCurves(sectionMap).StartingAt(0);
    m_innerWire2d = m_innerWire2d.TransformedCurves(sectionMap).StartingAt(0);
    const CWire2d outer = m_wire2d;
    // Set again so that the profiles follow the moved curves and the old face data are dropped.
    // This also replaces a cut profile given through SetCutProfile().
    SetOuterWire2d(outer);
    const CWire2d inner = m_innerWire2d;
    SetInnerWire2d(inner);
    // Comes last, because the outer section has just rebuilt the cut profile and the chamfer
    // points are looked up on the moved curves. With no chamfer set the size is 0 and the call
    // returns at once.
    SetSquareChamfer(m_squareChamfer);
}
