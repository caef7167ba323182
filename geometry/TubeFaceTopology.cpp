/*
 * Sorts the edges of a tube into those that bound a set of faces and those inside it, or into
 * those that follow section curves and those that do not. Faces and edges are compared with 2D
 * wires by dropping Y, so a line along the tube shrinks to a point in XZ. The wire functions pick
 * faces from a graph built once on first use, count how often each edge is used, and then set
 * apart the axial lines at the wire's free ends. The free functions hold the geometric tests and
 * need no topology object, except SplitEdgesByFaceCurves, which reads the core through it.
 */
#include "geometry/TubeFaceTopology.h"

#include "geometry/EdgeCurveHelpers.h"
#include "geometry/TubeCore.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <unordered_map>

namespace {

constexpr int FaceSamples = 20;
constexpr double SameVertexDistance = 1e-5;
constexpr double AxialLineTolerance = 1e-4;
// Compared with the squared distance from ProjectPoint, so it allows a distance of about 0.22.
constexpr double OnFaceCurveSquaredDistance = 0.05;
constexpr double SameEdgeLengthTolerance = 0.01;
constexpr size_t CrossingEdgeFaces = 4;

CSectionProfile *const NoProfile = nullptr;

gp_XY SectionXZ(const gp_Pnt &p_point)
{
    return gp_XY(p_point.X(), p_point.Z());
}

// Append drops the cumulative lengths of p_list, so they must be rebuilt before a length is asked
// of it.
void AppendAll(const std::vector<PathSegment> &p_edges, CTubeEdgeList &p_list)
{
    for (const PathSegment &segment : p_edges)
        p_list.Append(segment);
}

// Moves the axial lines through the vertices from p_edges to p_moved.
void SeparateAxialLines(std::vector<PathSegment> &p_edges, const std::vector<gp_XY> &p_vertices,
                        std::vector<PathSegment> *p_moved)
{
    // A closed wire has no free ends, so there is nothing to separate and the edges stay as they
    // are.
    if (p_vertices.empty())
        return;
    std::vector<PathSegment> kept;
    // With a null p_moved the axial lines are dropped altogether, as CollectEdgesOnWire wants.
    for (PathSegment &segment : p_edges) {
        if (!IsAxialLineThroughVertex(segment.Edge(), p_vertices))
            kept.push_back(std::move(segment));
        else if (p_moved)
            p_moved->push_back(std::move(segment));
    }
    p_edges = std::move(kept);
}

} // namespace

CTubeFaceTopology::CTubeFaceTopology(CTubeCore *p_core)
    : m_core(p_core)
{}

CTubeFaceTopology::~CTubeFaceTopology() = default;

// Builds the graph from the core's shape at the first call and returns the same one afterwards.
// This function does not notice a later change of the shape.
FaceGraph &CTubeFaceTopology::Graph()
{
    if (!m_graph)
        m_graph = BuildFaceGraph(m_core->Shape());
    return *m_graph;
}

void CTubeFaceTopology::SplitEdgesOnSection(bool p_outer, std::vector<PathSegment> &p_boundary,
                                            CTubeEdgeList &p_rest, double p_tolerance)
{
    SplitEdgesOnWire(p_outer ? m_core->Wire2d() : m_core->InnerWire2d(), p_boundary, p_rest,
                     p_tolerance);
}

// Selects the faces that lie on the wire and splits their edges into boundary and inner ones.
// Returns false with both outputs untouched when no face lies on it.
bool CTubeFaceTopology::SplitFacesOnWire(const CWire2d &p_wire, double p_tolerance,
                                         std::vector<PathSegment> &p_boundary,
                                         std::vector<PathSegment> &p_inner)
{
    FaceGraph &graph = Graph();
    std::vector<FaceGraphFace *> selected;
    for (FaceGraphFace *face : graph.Faces()) {
        if (FaceLiesOnWire2d(face->face, p_wire, p_tolerance))
            selected.push_back(face);
    }
    if (selected.empty())
        return false;
    CollectFaceSetBoundary(graph, selected, p_boundary, p_inner);
    // Where an open wire ends, the selected faces end too, at a line along the tube. That line
    // bounds the faces only because the wire stops there, so it goes to the inner edges.
    SeparateAxialLines(p_boundary, Wire2dVertices(p_wire), &p_inner);
    return true;
}

// Adds to both outputs and leaves them alone when no face lies on the wire.
void CTubeFaceTopology::SplitEdgesOnWire(const CWire2d &p_wire,
                                         std::vector<PathSegment> &p_boundary,
                                         CTubeEdgeList &p_rest, double p_tolerance)
{
    std::vector<PathSegment> boundary;
    std::vector<PathSegment> inner;
    if (!SplitFacesOnWire(p_wire, p_tolerance, boundary, inner))
        return;
    p_boundary.insert(p_boundary.end(), boundary.begin(), boundary.end());
    AppendAll(inner, p_rest);
}

// Unlike the overload above, this one replaces p_contourEdges while it adds to p_wireEdges. When
// no face lies on the wire, p_contourEdges keeps its old content.
void CTubeFaceTopology::SplitEdgesOnWire(const CWire2d &p_wire,
                                         std::vector<PathSegment> &p_contourEdges,
                                         std::vector<PathSegment> &p_wireEdges,
                                         double p_tolerance)
{
    std::vector<PathSegment> boundary;
    std::vector<PathSegment> inner;
    if (!SplitFacesOnWire(p_wire, p_tolerance, boundary, inner))
        return;
    p_contourEdges = std::move(boundary);
    p_wireEdges.insert(p_wireEdges.end(), inner.begin(), inner.end());
}

void CTubeFaceTopology::CollectOuterEdges(std::vector<PathSegment> &p_boundary, double p_tolerance)
{
    CollectEdgesOnWire(m_core->Wire2d(), p_boundary, p_tolerance);
}

// Takes all faces of the graph, not just those on the wire; the wire serves only to find the axial
// lines to drop. Inner edges are discarded, and the result is added to p_boundary.
void CTubeFaceTopology::CollectEdgesOnWire(const CWire2d &p_wire,
                                           std::vector<PathSegment> &p_boundary, double)
{
    FaceGraph &graph = Graph();
    std::vector<PathSegment> boundary;
    std::vector<PathSegment> inner;
    CollectFaceSetBoundary(graph, graph.Faces(), boundary, inner);
    SeparateAxialLines(boundary, Wire2dVertices(p_wire), nullptr);
    p_boundary.insert(p_boundary.end(), boundary.begin(), boundary.end());
}

// Works through local lists because the overload below may overwrite its outputs. This way what
// the caller already holds in both vectors is kept.
void CTubeFaceTopology::SplitProfileEdges(const CTubeEdgeList &p_chain,
                                          std::vector<PathSegment> &p_onFaces,
                                          std::vector<PathSegment> &p_rest)
{
    std::vector<PathSegment> onFaces;
    CTubeEdgeList rest;
    SplitProfileEdges(p_chain.Segments(), onFaces, rest);
    p_onFaces.insert(p_onFaces.end(), onFaces.begin(), onFaces.end());
    p_rest.insert(p_rest.end(), rest.Segments().begin(), rest.Segments().end());
}

// For the four listed types every edge counts as lying on the faces, and both outputs are
// replaced. For other types the edges are sorted by the face curves and added to the outputs, so
// pass empty ones to get the same behaviour in both cases.
void CTubeFaceTopology::SplitProfileEdges(const std::vector<PathSegment> &p_in,
                                          std::vector<PathSegment> &p_onFaces,
                                          CTubeEdgeList &p_rest)
{
    const int type = m_core->Type();
    if (type == RectangleTube || type == CircleTube || type == ObroundTube || type == OthersTube) {
        p_onFaces = p_in;
        p_rest = CTubeEdgeList();
        return;
    }
    std::vector<PathSegment> rest;
    SelectEdgesOnFaceCurves(m_core->FaceCurves(), p_in, p_onFaces, rest);
    AppendAll(rest, p_rest);
}

std::unique_ptr<FaceGraph> BuildFaceGraph(const TopoDS_Shape &p_shape)
{
    return std::make_unique<FaceGraph>(p_shape);
}

// Counts how many of the given faces use each edge. For two faces that share one edge and have
// three more each, the shared edge has count 2 and is inner, while the other six have count 1 and
// are boundary. Each record carries the last given face that uses its edge.
void CollectFaceSetBoundary(FaceGraph &p_graph, const std::vector<FaceGraphFace *> &p_faces,
                            std::vector<PathSegment> &p_boundary, std::vector<PathSegment> &p_inner)
{
    struct Use
    {
        int count = 0;
        FaceGraphFace *face = nullptr;
    };
    // First-use order keeps the output stable from run to run.
    std::vector<FaceGraphEdge *> order;
    std::unordered_map<FaceGraphEdge *, Use> uses;
    for (FaceGraphFace *face : p_faces) {
        for (FaceGraphEdge *node : face->edges) {
            Use &use = uses[node];
            if (use.count++ == 0)
                order.push_back(node);
            use.face = face;
        }
    }
    for (FaceGraphEdge *node : order) {
        const Use &use = uses[node];
        // Two uses normally mean an inner edge. It still bounds the set when four faces meet at it
        // and only two of them were given, or when another edge of the graph overlaps it.
        const bool onBoundary = use.count == 1 ||
                                (node->faces.size() == CrossingEdgeFaces && use.count == 2) ||
                                p_graph.OverlapsAnotherEdge(node);
        (onBoundary ? p_boundary : p_inner).emplace_back(node->edge, use.face->face, NoProfile);
    }
}

// Samples a grid of 21 by 21 points over the face's parameter range and gives up at the first one
// too far from the wire. The grid fills the whole range, including spots that the face's trimming
// cuts away. Distances are compared squared, as ProjectPoint returns them.
bool FaceLiesOnWire2d(const TopoDS_Face &p_face, const CWire2d &p_wire, double p_tolerance)
{
    const BRepAdaptor_Surface surface(p_face, true);
    const double ua = surface.FirstUParameter();
    const double ub = surface.LastUParameter();
    const double va = surface.FirstVParameter();
    const double vb = surface.LastVParameter();
    const double limit = p_tolerance * p_tolerance;
    for (int i = 0; i <= FaceSamples; ++i) {
        for (int j = 0; j <= FaceSamples; ++j) {
            const gp_Pnt point =
                surface.Value(ua + (ub - ua) / FaceSamples * i, va + (vb - va) / FaceSamples * j);
            int index = 0;
            double parameter = 0.0;
            if (p_wire.ProjectPoint(gp_Pnt2d(point.X(), point.Z()), index, parameter) >= limit)
                return false;
        }
    }
    return true;
}

// Returns the free ends of the wire. For the curves AB and BC, B is added, met again and erased,
// which leaves A and C. A closed wire, or a single closed curve, leaves nothing.
std::vector<gp_XY> Wire2dVertices(const CWire2d &p_wire)
{
    std::vector<gp_XY> ends;
    for (const opencascade::handle<Geom2d_Curve> &curve : p_wire.curves) {
        for (double u : {curve->FirstParameter(), curve->LastParameter()}) {
            const gp_XY point = curve->Value(u).XY();
            const auto same = std::find_if(ends.begin(), ends.end(), [&point](const gp_XY &end) {
                return (end - point).Modulus() <= SameVertexDistance;
            });
            // A point met twice is a joint of two curves, not a free end.
            if (same != ends.end())
                ends.erase(same);
            else
                ends.push_back(point);
        }
    }
    return ends;
}

// A straight edge is axial when both its ends fall on the same XZ point, so it runs along Y. It
// then needs only its start compared with the vertices.
bool IsAxialLineThroughVertex(const TopoDS_Edge &p_edge, const std::vector<gp_XY> &p_vertices)
{
    const BRepAdaptor_Curve curve(p_edge);
    if (curve.GetType() != GeomAbs_Line)
        return false;
    const gp_XY start = SectionXZ(curve.Value(curve.FirstParameter()));
    const gp_XY end = SectionXZ(curve.Value(curve.LastParameter()));
    if ((start - end).Modulus() > AxialLineTolerance)
        return false;
    return std::any_of(p_vertices.begin(), p_vertices.end(), [&start](const gp_XY &vertex) {
        return (vertex - start).Modulus() <= SameVertexDistance;
    });
}

// The middle of an edge decides, since an end may touch a curve that the edge does not follow. An
// axial line through a free end of the curves goes to the rest even though it lies on them. Both
// outputs are added to.
void SelectEdgesOnFaceCurves(const CWire2d &p_faceCurves, const std::vector<PathSegment> &p_in,
                             std::vector<PathSegment> &p_onFaces, std::vector<PathSegment> &p_rest)
{
    const std::vector<gp_XY> vertices = Wire2dVertices(p_faceCurves);
    for (const PathSegment &segment : p_in) {
        const gp_Pnt middle =
            segment.PointAt((segment.FirstParameter() + segment.LastParameter()) / 2.0);
        int index = 0;
        double parameter = 0.0;
        const double squared =
            p_faceCurves.ProjectPoint(gp_Pnt2d(middle.X(), middle.Z()), index, parameter);
        if (squared < OnFaceCurveSquaredDistance &&
            !IsAxialLineThroughVertex(segment.Edge(), vertices))
            p_onFaces.push_back(segment);
        else
            p_rest.push_back(segment);
    }
}

// A tube section takes all edges as lying on faces and replaces both outputs. With no curves in
// the wire the outputs stay untouched, and with no face curves all edges go to the rest.
void SplitEdgesByFaceCurves(const CTubeFaceTopology &p_topology,
                            const std::vector<PathSegment> &p_in,
                            std::vector<PathSegment> &p_onFaces, CTubeEdgeList &p_rest)
{
    const CTubeCore &core = *p_topology.Core();
    if (core.IsTubeSection()) {
        p_onFaces = p_in;
        p_rest = CTubeEdgeList();
        return;
    }
    const int n = core.Wire2d().CurveCount();
    if (n == 0)
        return;
    const std::vector<int> faces = core.FaceCurveIndices();
    if (faces.empty()) {
        AppendAll(p_in, p_rest);
        return;
    }
    const int first = faces.front();
    const int last = faces.back();
    // The run from the first to the last face curve; once round when they coincide.
    const int runLength = first == last ? n : (last - first + n) % n + 1;
    CWire2d run;
    for (int k = 0; k < runLength; ++k)
        run.curves.push_back(core.Wire2d().curves.at(size_t((first + k) % n)));
    std::vector<PathSegment> rest;
    SelectEdgesOnFaceCurves(run, p_in, p_onFaces, rest);
    AppendAll(rest, p_rest);
}

// Finds shared edges by their geometry, so faces need not have common topology. An edge without a
// partner among the faces is free.
void CollectFreeEdges(const std::vector<TopoDS_Face> &p_faces, CTubeEdgeList &p_freeEdges,
                      CTubeEdgeList &p_sharedEdges)
{
    struct Record
    {
        TopoDS_Edge edge;
        TopoDS_Face face;
        bool free = true;
        double length = 0.0;
        Bnd_Box box;
    };
    std::vector<Record> records;
    for (const TopoDS_Face &face : p_faces) {
        for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next()) {
            const TopoDS_Edge edge = TopoDS::Edge(it.Current());
            const double length = EdgeLength(edge);
            Bnd_Box box;
            BRepBndLib::Add(edge, box, true);
            // The cheap tests on length and box come first and spare most overlap tests. Only
            // records still free can match, so a third edge at the same place opens a new record.
            const auto match = std::find_if(records.begin(), records.end(), [&](const Record &r) {
                return r.free && std::abs(r.length - length) < SameEdgeLengthTolerance &&
                       !r.box.IsOut(box) && EdgesOverlap(r.edge, edge);
            });
            // The second edge of a pair is not stored: a shared edge is handed out once, with the
            // face that showed it first.
            if (match != records.end())
                match->free = false;
            else
                records.push_back({edge, face, true, length, box});
        }
    }
    for (const Record &record : records)
        (record.free ? p_freeEdges : p_sharedEdges)
            .Append(PathSegment(record.edge, record.face, NoProfile));
}
