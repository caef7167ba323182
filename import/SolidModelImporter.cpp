/*
 * Imports an IGES solid as a round tube and derives its contours. The shape is turned so that its
 * axis lies along Y, shifted so that the axis passes through the origin, and only then searched
 * for outer skin faces, because that search measures circles from x = z = 0. Free edges of the
 * skin become the document's contours and shared ones its wires. The working shape is held in
 * m_shape and replaced at each step, so the steps depend on their order. A failure or a part
 * without contours resets the tube core.
 */
#include "import/SolidModelImporter.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/TubeEdgeList.h"
#include "geometry/TubeFaceTopology.h"
#include "import/IgesShapeExchange.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <GC_MakeCircle.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>

#include <QObject>

#include <algorithm>
#include <exception>
#include <array>
#include <limits>

namespace {

constexpr double ImportFullTurn = 6.2731853071795864; // 2 pi - 0.01

struct SkinFaceRecord
{
    // The extent along Y decides at which stations a face is cut; the circle has a meaning only
    // when circular is set.
    double lowY = 0.0;
    double highY = 0.0;
    TopoDS_Face face;
    gp_Circ circle;
    bool circular = false;
};

// Gives an empty list when the cut fails, so callers treat that like a plane that misses the
// shape.
std::vector<TopoDS_Edge> SectionEdges(const TopoDS_Shape &p_shape, const gp_Pln &p_plane)
{
    std::vector<TopoDS_Edge> edges;
    BRepAlgoAPI_Section section(p_shape, p_plane, true);
    if (!section.IsDone())
        return edges;
    for (TopExp_Explorer it(section.Shape(), TopAbs_EDGE); it.More(); it.Next())
        edges.push_back(TopoDS::Edge(it.Current()));
    return edges;
}

// Mean deviation of the edges' samples from their mean distance to the centre.
double RoundnessScore(const gp_Pnt &p_centre, const std::vector<TopoDS_Edge> &p_edges)
{
    std::vector<double> distances;
    for (const TopoDS_Edge &edge : p_edges) {
        const BRepAdaptor_Curve curve(edge);
        const double first = curve.FirstParameter(), step = (curve.LastParameter() - first) / 20;
        for (int i = 0; i <= 20; ++i)
            distances.push_back(p_centre.Distance(curve.Value(first + i * step)));
    }
    double mean = 0.0;
    for (double distance : distances)
        mean += distance;
    mean /= double(distances.size());
    double score = 0.0;
    for (double distance : distances)
        score += std::abs(distance - mean);
    return score / double(distances.size());
}

struct AxisCandidate
{
    int axis;
    double low;
    double high;
};

bool HasCircle(const SkinFaceRecord &p_record)
{
    return p_record.circular;
}

} // namespace

// Fits through three inner points and then verifies the whole edge. p_circle is written only on
// success.
bool FitEdgeCircle(const TopoDS_Edge &p_edge, gp_Circ &p_circle)
{
    const BRepAdaptor_Curve curve(p_edge);
    if (curve.GetType() == GeomAbs_Line)
        return false;
    const double first = curve.FirstParameter(), range = curve.LastParameter() - first;
    const gp_Pnt start = curve.Value(first), end = curve.Value(first + range);
    const gp_Pnt middle = curve.Value(first + range / 2);
    // An edge whose middle lies on its chord, to within a millionth of the
    // chord, is straight: a circle through it would be larger than any part.
    const gp_XYZ chordMiddle = (start.XYZ() + end.XYZ()) / 2;
    // For a chord of 100 the limit is 0.0001. A closed circle passes, because its start and end
    // coincide and its middle lies a diameter away.
    if ((middle.XYZ() - chordMiddle).Modulus() <= std::max(1e-7, 1e-6 * start.Distance(end)))
        return false;
    gp_Circ circle;
    try {
        // Quarter points are used instead of the ends, which coincide on a closed edge and would
        // define no circle.
        const GC_MakeCircle make(curve.Value(first + range / 4), middle,
                                 curve.Value(first + 3 * range / 4));
        if (!make.IsDone())
            return false;
        circle = make.Value()->Circ();
    } catch (const Standard_Failure &) {
        // Three points too nearly in line for the circle maker.
        return false;
    }
    // An ellipse or a free curve also has a circle through three points; eleven samples within
    // 0.01 of the radius rule it out.
    for (int i = 0; i <= 10; ++i) {
        const double distance = circle.Location().Distance(curve.Value(first + i * range / 10));
        if (std::abs(distance - circle.Radius()) > 0.01)
            return false;
    }
    p_circle = circle;
    return true;
}

// Cuts the face across Y at the height of the axis point and takes the largest circle centred
// within 1.0 of it. Without one the radius is set to the largest double, so the result must be
// used only when true is returned.
bool FaceSectionCircle(const TopoDS_Face &p_face, const gp_Pnt &p_axisPoint, gp_Circ &p_circle)
{
    const gp_Pln plane(gp_Pnt(0, p_axisPoint.Y(), 0), gp::DY());
    bool found = false;
    gp_Circ best;
    for (const TopoDS_Edge &edge : SectionEdges(p_face, plane)) {
        gp_Circ circle;
        if (!FitEdgeCircle(edge, circle) || circle.Location().Distance(p_axisPoint) > 1.0)
            continue;
        if (!found || circle.Radius() > best.Radius()) {
            best = circle;
            found = true;
        }
    }
    if (found)
        p_circle = best;
    else
        p_circle.SetRadius(std::numeric_limits<double>::max());
    return found;
}

// Each round edge proposes its centre, and the proposal about which all edges of the cut lie most
// evenly wins. The small arc of a rounded corner thus loses to the centre of the section. Without
// any round edge the centre is the origin and the result false.
bool SolidModelImporter::SectionCentre(const gp_Pln &p_plane, gp_Pnt &p_centre)
{
    const std::vector<TopoDS_Edge> edges = SectionEdges(m_shape, p_plane);
    bool found = false;
    double bestScore = 0.0;
    p_centre = gp::Origin();
    for (const TopoDS_Edge &edge : edges) {
        gp_Circ circle;
        if (!FitEdgeCircle(edge, circle))
            continue;
        const double score = RoundnessScore(circle.Location(), edges);
        if (!found || score < bestScore) {
            found = true;
            bestScore = score;
            p_centre = circle.Location();
        }
    }
    return found;
}

// An axis is accepted when the centres of two cuts across it, at a quarter and three quarters of
// the extent, lie within 1.0 of each other sideways. The longest extent is tried first and is also
// the answer when no direction passes.
int SolidModelImporter::DetectAxisBySections()
{
    Bnd_Box box;
    BRepBndLib::Add(m_shape, box, true);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    std::array<AxisCandidate, 3> candidates{
        {{0, xmin, xmax}, {1, ymin, ymax}, {2, zmin, zmax}}};
    // The stable sort keeps the order X, Y, Z among equal extents.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const AxisCandidate &a, const AxisCandidate &b) {
                         return a.high - a.low > b.high - b.low;
                     });
    const gp_Dir directions[3] = {gp::DX(), gp::DY(), gp::DZ()};
    for (const AxisCandidate &candidate : candidates) {
        gp_XYZ stations[2];
        bool both = true;
        for (int i = 0; i < 2 && both; ++i) {
            gp_XYZ origin(0, 0, 0);
            // Coordinates of gp_XYZ count from 1, the axes here from 0.
            origin.SetCoord(candidate.axis + 1,
                            candidate.low + (candidate.high - candidate.low) * (i == 0 ? 0.25 : 0.75));
            gp_Pnt centre;
            both = SectionCentre(gp_Pln(gp_Pnt(origin), directions[candidate.axis]), centre);
            stations[i] = centre.XYZ();
        }
        if (!both)
            continue;
        gp_XYZ difference = stations[1] - stations[0];
        // The stations differ along the axis by design, so that part is removed before comparing.
        difference.SetCoord(candidate.axis + 1, 0);
        if (difference.Modulus() <= 1.0)
            return candidate.axis;
    }
    return candidates.front().axis;
}

// Expects the tube along Y already. Averages the centres of cuts at a quarter, the half and three
// quarters of the length, and leaves Y at 0 so that the later shift is sideways only.
void SolidModelImporter::ComputeAxisCentre()
{
    Bnd_Box box;
    BRepBndLib::Add(m_shape, box, true);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    double sumX = 0.0, sumZ = 0.0;
    int found = 0;
    for (double share : {0.25, 0.5, 0.75}) {
        gp_Pnt centre;
        if (!SectionCentre(gp_Pln(gp_Pnt(0, ymin + (ymax - ymin) * share, 0), gp::DY()), centre))
            continue;
        sumX += centre.X();
        sumZ += centre.Z();
        ++found;
    }
    // Only the stations that found a centre count: a missing one must not
    // pull the axis towards the middle of the box.
    m_centre = found == 0 ? gp::Origin() : gp_Pnt(sumX / found, 0, sumZ / found);
}

// Walks along Y from station to station. All faces spanning a station are judged there once and
// then leave the working list, and those on the outermost circle are kept. The result is in the
// order of selection, not of the shape.
std::vector<TopoDS_Face> SolidModelImporter::SelectOuterSkinFaces()
{
    std::vector<SkinFaceRecord> records;
    for (TopExp_Explorer it(m_shape, TopAbs_FACE); it.More(); it.Next()) {
        SkinFaceRecord record;
        record.face = TopoDS::Face(it.Current());
        const Bnd_Box box = ShapeEdgeBox(record.face);
        if (box.IsVoid())
            continue;
        record.lowY = box.CornerMin().Y();
        record.highY = box.CornerMax().Y();
        record.circle.SetRadius(std::numeric_limits<double>::max());
        records.push_back(record);
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const SkinFaceRecord &a, const SkinFaceRecord &b) { return a.lowY < b.lowY; });
    std::vector<SkinFaceRecord> working;
    // Faces almost flat across the axis, such as square tube ends, have no station strictly inside
    // them and are left out. This also ensures that the first face always spans its own middle, so
    // every pass shortens the list and the loop ends.
    for (const SkinFaceRecord &record : records)
        if (record.highY - record.lowY >= 0.01)
            working.push_back(record);

    std::vector<SkinFaceRecord> selection;
    while (!working.empty()) {
        const double station = (working.front().lowY + working.front().highY) / 2;
        const gp_Pnt axisPoint(0, station, 0);
        std::vector<SkinFaceRecord> atStation, rest;
        for (SkinFaceRecord &record : working) {
            if (record.lowY < station && station < record.highY) {
                record.circular = FaceSectionCircle(record.face, axisPoint, record.circle);
                atStation.push_back(record);
            } else {
                rest.push_back(record);
            }
        }
        working = rest;
        // Without a circle about the axis nothing here can be compared, and the faces of this
        // station are dropped.
        if (std::none_of(atStation.begin(), atStation.end(), HasCircle))
            continue;
        double reference = 0.0;
        // A face already accepted that reaches this station sets the radius. Otherwise an inner
        // face found alone here would become its own reference and pass as outer skin.
        const auto covering = std::find_if(selection.begin(), selection.end(), [&](const SkinFaceRecord &r) {
            return r.lowY < station && station < r.highY;
        });
        gp_Circ circle;
        if (covering != selection.end() && FaceSectionCircle(covering->face, axisPoint, circle) &&
            circle.Radius() != 0)
            reference = circle.Radius();
        else
            for (const SkinFaceRecord &record : atStation)
                if (record.circular)
                    reference = std::max(reference, record.circle.Radius());
        if (reference == 0)
            continue;
        // With a reference of 50, a face of radius 49.7 is kept and the inner wall at 47 is not.
        for (const SkinFaceRecord &record : atStation)
            if (record.circular && std::abs(record.circle.Radius() - reference) < 0.5)
                selection.push_back(record);
    }
    std::vector<TopoDS_Face> faces;
    for (const SkinFaceRecord &record : selection)
        faces.push_back(record.face);
    return faces;
}

// Reading errors and exceptions during the evaluation both end in a report and false. After an
// exception the core is reset first, because it may have been partly filled.
bool SolidModelImporter::Import(const QString &p_path, int p_direction, CTubeDocument *p_document)
{
    m_context = p_document->GetContext();
    QString error;
    const TopoDS_Shape shape = readIgesShape(p_path, &error);
    if (shape.IsNull()) {
        ReportIgesFailure(error);
        return false;
    }
    QString failure;
    try {
        return ImportShape(shape, p_path, p_direction, p_document);
    } catch (const Standard_Failure &thrown) {
        failure = QString::fromUtf8(thrown.GetMessageString());
    } catch (const std::exception &thrown) {
        failure = QString::fromUtf8(thrown.what());
    }
    p_document->GetTubeCore().Reset();
    ReportIgesFailure(UnreadableIgesShape(p_path, failure));
    return false;
}

bool SolidModelImporter::ImportShape(const TopoDS_Shape &p_shape, const QString &p_path,
                                     int p_direction, CTubeDocument *p_document)
{
    m_shape = p_shape;
    // Direction 3 asks for detection; other values are passed on as the axis to orient from.
    const int direction = p_direction == 3 ? DetectAxisBySections() : p_direction;
    m_shape = OrientImportedShape(m_shape, direction);
    ComputeAxisCentre();
    gp_Trsf toAxis;
    toAxis.SetTranslation(gp_Vec(-m_centre.X(), 0, -m_centre.Z()));
    // After this shift the tube axis is the Y axis, which the skin search and the profile centres
    // at (0, 0) rely on.
    m_shape = BRepBuilderAPI_Transform(m_shape, toAxis, false).Shape();
    const std::vector<TopoDS_Face> skin = SelectOuterSkinFaces();

    CTubeCore &core = p_document->GetTubeCore();
    // The box is taken from the oriented shape, so its Y extent is the tube length and the other
    // two are the section sizes.
    BRepBndLib::Add(m_shape, m_box, true);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    m_box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    core.SetShape(m_shape);
    core.SetSizeZ(zmax - zmin);
    core.SetSizeX(xmax - xmin);
    core.SetTubeLength(ymax - ymin);
    core.SetType(RevolutionTube);
    core.OuterProfile().SetCircular(gp_Pnt2d(0, 0));
    core.CutProfile().SetCircular(gp_Pnt2d(0, 0));
    core.SetName(p_path);

    CTubeEdgeList freeEdges, sharedEdges;
    CollectFreeEdges(skin, freeEdges, sharedEdges);
    p_document->BuildContoursFromEdges(freeEdges);
    p_document->SetWires(sharedEdges.Segments());
    const std::vector<std::shared_ptr<CContourGroup>> groups = p_document->GetContourGroups();
    for (const std::shared_ptr<CContourGroup> &group : groups) {
        // Works on a copy, so refreshing the lengths does not alter the contour's own list.
        CTubeEdgeList edges = group->GetParent()->EdgeList();
        edges.UpdateLengths();
        // A closed contour running once round the axis separates the tube and is marked as a
        // cut-off; the contour of a hole in the wall winds by about 0 and is not. The limit lies
        // 0.01 below a full turn to allow for sampling.
        if (edges.IsClosed() && std::abs(WindingAngle(edges, 0.1)) >= ImportFullTurn)
            group->MarkCutOff();
    }
    if (!groups.empty())
        return true;
    // A part without contours gives nothing to cut, so the values set above are withdrawn.
    core.Reset();
    return false;
}
