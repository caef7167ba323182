// The import side of IgesTubeRecognizer: the recognised body goes into a
// document and the edges of its surface become contour groups.

#include "import/IgesTubeRecognizer.h"

#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"
#include "geometry/TubeFaceTopology.h"
#include "import/IGESTubePreviewer.h"
#include "import/IgesShapeExchange.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>

#include <algorithm>
#include <exception>

#include <QObject>
#include <Standard_Failure.hxx>

namespace {

constexpr double kSplitTolerance = 0.05;
// The direction setting that finds the tube's axis.
constexpr int kDetectDirection = 3;
// Faces whose edges lie this close meet whatever their file says: writers
// round the coordinates of the edges that loose faces share.
constexpr double kLeastSewingGap = 0.01;

// How far apart the part's faces may lie and still meet: as far as its file
// lets its points stray (its resolution), or as the reader let an edge or a
// vertex stray from its faces (their tolerance), and never less than writers
// round to.  The reader gives loose faces no tolerance for the gaps between
// them, however coarse the file's resolution.
double SewingGap(const TopoDS_Shape &p_shape, double p_fileResolution)
{
    return std::max({kLeastSewingGap, p_fileResolution,
                     BRep_Tool::MaxTolerance(p_shape, TopAbs_EDGE),
                     BRep_Tool::MaxTolerance(p_shape, TopAbs_VERTEX)});
}

// The faces close round a body (a solid, or loose faces that meet edge to
// edge all round, within the part's own tolerance): sewn together, no edge
// bounds only one of them.  The rim of a bare surface lies far off.
bool EnclosesABody(const TopoDS_Shape &p_shape, double p_fileResolution)
{
    BRepBuilderAPI_Sewing sewing(SewingGap(p_shape, p_fileResolution));
    sewing.Add(p_shape);
    sewing.Perform();
    return sewing.NbFreeEdges() == 0;
}

bool IsProfile(int p_type)
{
    return p_type >= LShapeTube && p_type <= HShapeTube;
}

gp_Pnt MiddlePoint(const PathSegment &p_segment)
{
    return p_segment.PointAt((p_segment.FirstParameter() + p_segment.LastParameter()) / 2);
}

// The edge lies on the profile's flat faces and is no axial line through one
// of their ends.
bool LiesOnFaceCurves(const PathSegment &p_segment, const CWire2d &p_faceCurves,
                      const std::vector<gp_XY> &p_vertices)
{
    const gp_Pnt middle = MiddlePoint(p_segment);
    int index = 0;
    double parameter = 0.0;
    return p_faceCurves.ProjectPoint(gp_Pnt2d(middle.X(), middle.Z()), index, parameter) < 0.05 &&
           !IsAxialLineThroughVertex(p_segment.Edge(), p_vertices);
}

CTubeEdgeList LooseEdges(const std::vector<PathSegment> &p_segments)
{
    CTubeEdgeList loose;
    for (const PathSegment &segment : p_segments)
        loose.Append(segment);
    return loose;
}

// The segments joined end to end into chains.
std::vector<CTubeEdgeList> Chains(const std::vector<PathSegment> &p_segments)
{
    std::vector<CTubeEdgeList> chains;
    ChainEdges(LooseEdges(p_segments), chains);
    return chains;
}

std::pair<double, double> YRange(const CTubeEdgeList &p_chain)
{
    Bnd_Box box;
    for (const PathSegment &segment : p_chain.Segments())
        BRepBndLib::Add(segment.Edge(), box, false);
    box.SetGap(0);
    return {box.CornerMin().Y(), box.CornerMax().Y()};
}

std::vector<std::shared_ptr<CContourGroup>>
SortedGroups(const std::vector<std::shared_ptr<CContourGroup>> &p_groups, const CTubeCore &p_core,
             ContourSortRequest::SortModeBit p_direction)
{
    ContourSortRequest request(&p_core, p_groups);
    return p_direction == ContourSortRequest::AscendingY ? request.SortByBoxAscending()
                                                         : request.SortByBoxDescending();
}

// The contour (without an inner outline yet) that lies nearest above the
// chain, within 5 wall thicknesses; null when none does.
std::shared_ptr<CTubeContour>
ContourAboveChain(const CTubeEdgeList &p_chain,
                  const std::vector<std::shared_ptr<CTubeContour>> &p_contours,
                  const CWire2d &p_outer, double p_wall)
{
    // The chain's points on the outer surface, once for all contours.
    std::vector<gp_Pnt> onSurfacePoints;
    for (const PathSegment &segment : p_chain.Segments())
        onSurfacePoints.emplace_back(p_outer.Point2Surface(MiddlePoint(segment).XYZ()));
    std::shared_ptr<CTubeContour> best;
    double nearest = 1e10;
    for (const std::shared_ptr<CTubeContour> &contour : p_contours) {
        if (contour->HasInnerEdgeList())
            continue;
        for (const gp_Pnt &onSurface : onSurfacePoints) {
            std::vector<CurveParam> hits;
            if (FindPointOnEdgeList(contour->EdgeList(), onSurface, &hits, 5 * p_wall)) {
                for (const CurveParam &hit : hits) {
                    const double distance = contour->EdgeList().PointAt(hit).Distance(onSurface);
                    if (distance < nearest) {
                        nearest = distance;
                        best = contour;
                    }
                }
            }
            if (nearest < 1e-4)
                return best;
        }
    }
    return nearest <= 5 * p_wall ? best : nullptr;
}

void AttachInnerOutlines(CTubeDocument &p_document, CTubeFaceTopology &p_topology)
{
    const CTubeCore &core = p_document.GetTubeCore();
    const double wall = core.Thickness();
    std::vector<PathSegment> innerEdges, unused;
    p_topology.SplitEdgesOnWire(core.InnerWire2d(), innerEdges, unused, kSplitTolerance);
    if (wall == 0)
        return;
    std::vector<CTubeEdgeList> chains = Chains(innerEdges);
    const std::vector<std::shared_ptr<CTubeContour>> contours = p_document.GetAllContours();
    for (CTubeEdgeList &chain : chains) {
        chain.UpdateLengths();
        if (!chain.IsClosed())
            continue;
        if (auto contour = ContourAboveChain(chain, contours, core.Wire2d(), wall))
            contour->SetInnerEdgeList(chain);
    }
}

void MarkEndAndLoopCutOffs(CTubeDocument &p_document)
{
    const CTubeCore &core = p_document.GetTubeCore();
    // One request for both ends: the groups' cut paths are found once.
    ContourSortRequest request(&core, p_document.GetContourGroups());
    const auto head = request.SortByBoxAscending().front();
    const auto tail = request.SortByBoxDescending().front();
    head->MarkCutOff();
    tail->MarkCutOff();
    tail->SetPartsEndContour(true);
    for (const std::shared_ptr<CContourGroup> &group : request.groups) {
        const std::shared_ptr<CTubeContour> parent = group->GetParent();
        if (parent && !parent->IsCutOff() && parent->EdgeList().IsLoopAroundAxis())
            group->MarkCutOff();
    }
}

// Going along the tube, consecutive cut-offs cut in opposite senses about the
// axis, starting with the sense of the first.
void AlternateCutOffSenses(CTubeDocument &p_document)
{
    std::vector<std::shared_ptr<CContourGroup>> cutOffs;
    for (const std::shared_ptr<CContourGroup> &group : p_document.GetContourGroups())
        if (group->GetParent() && group->GetParent()->IsCutOff())
            cutOffs.push_back(group);
    if (cutOffs.empty())
        return;
    cutOffs = SortedGroups(cutOffs, p_document.GetTubeCore(), ContourSortRequest::AscendingY);
    bool sense = cutOffs.front()->IsCutOffPositiveAroundAxis();
    for (size_t i = 1; i < cutOffs.size(); ++i) {
        const std::shared_ptr<CTubeContour> parent = cutOffs[i]->GetParent();
        if (cutOffs[i]->IsCutOffPositiveAroundAxis() == sense && parent && parent->IsEnableManu())
            parent->ReverseDirection();
        sense = !sense;
    }
}

} // namespace

bool IgesTubeRecognizer::OpenIgesTube(QString p_path, int p_direction, int p_tubeType,
                                      CTubeDocument *p_document, QString *p_refusal)
{
    const QString refusal = ImportIgesTube(p_path, p_direction, p_tubeType, *p_document);
    ReportIgesFailure(refusal);
    if (p_refusal)
        *p_refusal = refusal;
    return refusal.isEmpty();
}

QString IgesTubeRecognizer::ImportIgesTube(const QString &p_path, int p_direction, int p_tubeType,
                                           CTubeDocument &p_document)
{
    m_document = &p_document;
    QString error;
    double resolution = 0;
    const TopoDS_Shape shape = readIgesShape(p_path, &error, &resolution);
    if (shape.IsNull())
        return error;
    const QString unholdable = UnholdableTubeReason(shape);
    if (!unholdable.isEmpty())
        return QObject::tr("The IGES file %1 was refused: %2").arg(p_path, unholdable);
    // A file that yields no contours must leave the open document as it was:
    // what the contour building replaces before it can fail is put back.
    const CTubeCore previousCore = p_document.GetTubeCore();
    const std::vector<PathSegment> previousWires = p_document.GetWires();
    QString failure;
    try {
        if (ImportRecognisedTube(shape, resolution, p_path, p_direction, p_tubeType, p_document,
                                 failure))
            return QString();
    } catch (const Standard_Failure &thrown) {
        failure = UnreadableIgesShape(p_path, QString::fromUtf8(thrown.GetMessageString()));
    } catch (const std::exception &thrown) {
        failure = UnreadableIgesShape(p_path, QString::fromUtf8(thrown.what()));
    }
    p_document.GetTubeCore() = previousCore;
    p_document.SetWires(previousWires);
    return failure;
}

bool IgesTubeRecognizer::ImportRecognisedTube(const TopoDS_Shape &p_shape, double p_fileResolution,
                                              const QString &p_path, int p_direction,
                                              int p_tubeType, CTubeDocument &p_document,
                                              QString &p_failure)
{
    // The operator learns why the part stays empty, in the words of the part.
    if (!TopExp_Explorer(p_shape, TopAbs_FACE).More()) {
        p_failure = QObject::tr("The IGES file %1 holds no solid or surface.").arg(p_path);
        return false;
    }
    const QString notATube = QObject::tr("The part in the IGES file %1 is not a tube.").arg(p_path);
    CTubeCore core;
    if (!RecognizeHoldableTubeCore(p_shape, p_direction, p_tubeType, core, true)) {
        p_failure = notATube;
        return false;
    }
    // A bare surface: its inner and outer section are one, whichever way
    // the surface was written, and there is no wall to cut through.  A solid
    // bar shows no wall either, but its faces close round its body, within
    // the part's own tolerance: it opens as a bar.  A tube read along another
    // axis than its own shows no wall either; along its own axis it does, and
    // it opens as the operator asked.
    if (core.Thickness() == 0 && !EnclosesABody(p_shape, p_fileResolution) &&
        HasNoWallAlongItsAxis(p_shape, p_tubeType)) {
        p_failure = QObject::tr("The part in the IGES file %1 has no wall thickness: it is a bare "
                                "surface, not a tube.")
                        .arg(p_path);
        return false;
    }
    core.SetName(p_path);
    p_document.GetTubeCore() = core;
    if (BuildContours(&p_document))
        return true;
    // No edge of the part lies on the surface of the tube it was taken for.
    p_failure = notATube;
    return false;
}

bool IgesTubeRecognizer::HasNoWallAlongItsAxis(const TopoDS_Shape &p_shape, int p_tubeType)
{
    CTubeCore alongItsAxis;
    return !RecognizeHoldableTubeCore(p_shape, kDetectDirection, p_tubeType, alongItsAxis, true) ||
           alongItsAxis.Thickness() == 0;
}

bool IgesTubeRecognizer::BuildContours(CTubeDocument *p_document)
{
    CTubeCore &core = p_document->GetTubeCore();
    CTubeFaceTopology &topology = FaceTopologyFor(core);
    std::vector<PathSegment> contourEdges, wireEdges;
    topology.SplitEdgesOnWire(topology.Core()->Wire2d(), contourEdges, wireEdges, kSplitTolerance);
    if (IsProfile(core.Type())) {
        std::vector<PathSegment> scratch;
        wireEdges.clear();
        ExtractTubeEdges(core, scratch, wireEdges);
    }
    if (contourEdges.empty() || wireEdges.empty())
        return false;
    p_document->SetWires(wireEdges);
    p_document->BuildContoursFromEdges(LooseEdges(contourEdges));
    AttachInnerOutlines(*p_document, topology);
    if (p_document->IsContourListEmpty())
        return false;
    MarkEndAndLoopCutOffs(*p_document);
    AlternateCutOffSenses(*p_document);
    return true;
}

void IgesTubeRecognizer::ExtractTubeEdges(const CTubeCore &p_core,
                                          std::vector<PathSegment> &p_contourEdges,
                                          std::vector<PathSegment> &p_wireEdges)
{
    CTubeFaceTopology &topology = FaceTopologyFor(p_core);
    std::vector<PathSegment> local;
    topology.SplitEdgesOnWire(topology.Core()->Wire2d(), local, p_wireEdges, kSplitTolerance);
    if (!IsProfile(topology.Core()->Type())) {
        p_contourEdges = local;
        return;
    }
    std::vector<CTubeEdgeList> chains = Chains(local);
    const CWire2d faceCurves = topology.Core()->FaceCurves();
    const std::vector<gp_XY> vertices = Wire2dVertices(faceCurves);
    for (const PathSegment &segment : local)
        if (LiesOnFaceCurves(segment, faceCurves, vertices))
            p_contourEdges.push_back(segment);
    if (chains.empty())
        return;
    std::vector<std::pair<double, double>> ranges;
    for (const CTubeEdgeList &chain : chains)
        ranges.push_back(YRange(chain));
    std::vector<size_t> order(chains.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const size_t first = *std::min_element(order.begin(), order.end(), [&](size_t a, size_t b) {
        return ranges[a] < ranges[b];
    });
    const size_t last = *std::min_element(order.begin(), order.end(), [&](size_t a, size_t b) {
        return ranges[a].second > ranges[b].second ||
               (ranges[a].second == ranges[b].second && ranges[a].first > ranges[b].first);
    });
    std::vector<PathSegment> onFaces;
    topology.SplitProfileEdges(chains[first], onFaces, p_wireEdges);
    if (last != first)
        topology.SplitProfileEdges(chains[last], onFaces, p_wireEdges);
}

QSharedPointer<IGESTubePreviewer> IgesTubeRecognizer::MakePreviewer(QString p_path, int p_direction,
                                                                    int p_tubeType)
{
    // A preview runs on a worker of its own: what goes wrong there leaves it
    // without a preview, never ends the program.
    try {
        // The preview is the open's verdict: the part the open would show, or
        // the reason it would give for refusing the file.
        QSharedPointer<IGESTubePreviewer> previewer(new IGESTubePreviewer());
        CTubeDocument document;
        previewer->m_refusal = ImportIgesTube(p_path, p_direction, p_tubeType, document);
        if (previewer->m_refusal.isEmpty())
            PreviewImportedTube(document, *previewer);
        return previewer;
    } catch (const Standard_Failure &) {
        return nullptr;
    } catch (const std::exception &) {
        return nullptr;
    }
}

void IgesTubeRecognizer::PreviewImportedTube(const CTubeDocument &p_document,
                                             IGESTubePreviewer &p_previewer)
{
    // The core the import's face topology was made for.
    const CTubeCore &core = p_document.GetTubeCore();
    p_previewer.m_core = core;
    ExtractTubeEdges(core, p_previewer.m_contourEdges, p_previewer.m_wireEdges);
    const int type = core.Type();
    if (m_isLuhProfile && type != RectangleTube && type != CircleTube && type != ObroundTube &&
        type != OthersTube) {
        // Only the edges on the profile's flat faces are drawn as contours;
        // the rest of the outline is shown as wire.
        const CWire2d faceCurves = core.FaceCurves();
        const std::vector<gp_XY> vertices = Wire2dVertices(faceCurves);
        std::vector<PathSegment> onFaces;
        for (const PathSegment &segment : p_previewer.m_contourEdges)
            (LiesOnFaceCurves(segment, faceCurves, vertices) ? onFaces : p_previewer.m_wireEdges)
                .push_back(segment);
        p_previewer.m_contourEdges = onFaces;
    }
}
