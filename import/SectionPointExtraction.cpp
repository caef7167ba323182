/*
 * Derives 2-D section outlines from a model lying along Y, by two routes. The first sorts the
 * faces by their normals, samples the outer wires of the axial ones and takes the convex hull; the
 * outer list so gained is then fitted to a section that separates the outer skin from the inner
 * loop. The second projects the faces along the axis by hidden-line removal, keeps the edges
 * common to the whole model and its axial faces, and shrinks a concave hull onto their samples.
 * The projection reads triangulations, so the shape must be meshed before the second route is
 * used.
 */
#include "import/SectionPointExtraction.h"

#include "geometry/ConcaveHull.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/SectionFitter.h"
#include "geometry/TubeEdgeList.h"
#include "geometry/TubeFaceTopology.h"
#include "geometry/Wire2d.h"
#include "import/ConvexHull2d.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAbs_Shape.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <Poly_Triangulation.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>

#include <algorithm>
#include <map>

namespace {

constexpr double kFullTurn = 6.2731853071795864; // 2 pi - 0.01
// Curved edges are sampled every 0.005 of their length, but at most this
// often: the circle of a 2 m tube would give over a million samples (and
// the fits after the hull as many points), where these few thousand already
// follow the largest section a machine holds within a micrometre.
constexpr int kMaxHullSamplesPerEdge = 20000;

// Drops Y, the axis direction, so that points at different places along the tube fall onto one
// section.
gp_Pnt2d SectionPoint(const gp_Pnt &p_point)
{
    return gp_Pnt2d(p_point.X(), p_point.Z());
}

// The projection's coordinates are (world Z, world X): swapped back.
gp_Pnt2d ProjectedToSection(const gp_Pnt &p_point)
{
    return gp_Pnt2d(p_point.Y(), p_point.X());
}

// The five samples are spread over the parameter range of the face, so a surface that is parallel
// to the axis only at its middle is still rejected.
bool IsAxialFace(const TopoDS_Face &p_face)
{
    const BRepAdaptor_Surface surface(p_face, true);
    const double u0 = surface.FirstUParameter(), du = surface.LastUParameter() - u0;
    const double v0 = surface.FirstVParameter(), dv = surface.LastVParameter() - v0;
    const double samples[5][2] = {{0.5, 0.5}, {0.25, 0.25}, {0.25, 0.75}, {0.75, 0.25}, {0.75, 0.75}};
    for (const auto &sample : samples) {
        gp_Pnt point;
        gp_Vec d1u, d1v;
        surface.D1(u0 + du * sample[0], v0 + dv * sample[1], point, d1u, d1v);
        const gp_Vec normal = d1u.Crossed(d1v);
        // A vanishing normal, as at the tip of a cone, cannot be normalized, and such a face
        // counts as not axial.
        if (normal.Magnitude() < gp::Resolution() || std::abs(normal.Normalized().Y()) > 1e-5)
            return false;
    }
    return true;
}

Bnd_Box EdgeListBox(const CTubeEdgeList &p_list)
{
    Bnd_Box box;
    for (const PathSegment &segment : p_list.Segments())
        BRepBndLib::Add(segment.Edge(), box, false);
    // Adding an edge widens the box by a gap for its tolerance; without it the corners compare by
    // the geometry alone.
    box.SetGap(0);
    return box;
}

std::vector<TopoDS_Edge> EdgesOfList(const CTubeEdgeList &p_list)
{
    std::vector<TopoDS_Edge> edges;
    for (const PathSegment &segment : p_list.Segments())
        edges.push_back(segment.Edge());
    return edges;
}

std::vector<TopoDS_Face> AllFaces(const TopoDS_Shape &p_shape)
{
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer it(p_shape, TopAbs_FACE); it.More(); it.Next())
        faces.push_back(TopoDS::Face(it.Current()));
    return faces;
}

void AppendEdges(const TopoDS_Shape &p_compound, std::vector<TopoDS_Edge> &p_edges)
{
    if (p_compound.IsNull())
        return;
    for (TopExp_Explorer it(p_compound, TopAbs_EDGE); it.More(); it.Next())
        p_edges.push_back(TopoDS::Edge(it.Current()));
}

// First vertex, points evenly spaced by arc length (about 0.4 apart), last vertex.
void SampleSilhouetteEdge(const TopoDS_Edge &p_edge, std::vector<gp_Pnt2d> &p_points)
{
    const BRepAdaptor_Curve curve(p_edge);
    p_points.push_back(ProjectedToSection(BRep_Tool::Pnt(TopExp::FirstVertex(p_edge))));
    const double length = GCPnts_AbscissaPoint::Length(curve);
    // The added 2 gives at least two intervals and keeps the spacing below 0.4: a length of 1
    // gives int(4.5) = 4 intervals of 0.25. The end points are pushed twice, once as vertices and
    // once as samples.
    const int n = int(length / 0.4 + 2);
    for (int i = 0; i <= n; ++i) {
        const double parameter =
            ComputeParameterFromNaturalEdge(curve, i * length / n, curve.FirstParameter());
        p_points.push_back(ProjectedToSection(curve.Value(parameter)));
    }
    p_points.push_back(ProjectedToSection(BRep_Tool::Pnt(TopExp::LastVertex(p_edge))));
}

} // namespace

std::vector<TopoDS_Face> SelectAxialFaces(const TopoDS_Shape &p_shape, bool p_axial)
{
    std::vector<TopoDS_Face> faces;
    for (const TopoDS_Face &face : AllFaces(p_shape))
        if (IsAxialFace(face) == p_axial)
            faces.push_back(face);
    return faces;
}

// p_outer must be filled before the inner loop is sought, because the inner search fits its
// section to it. Only outer wires are used, so holes inside a face add no samples.
void AxialFaceSectionPoints(const TopoDS_Shape &p_shape, std::vector<gp_Pnt2d> &p_outer,
                            std::vector<gp_Pnt2d> &p_inner)
{
    std::vector<TopoDS_Face> faces = SelectAxialFaces(p_shape, true);
    // A model without any axial face is measured by its other faces instead.
    if (faces.empty())
        faces = SelectAxialFaces(p_shape, false);
    if (faces.empty())
        return;
    std::vector<TopoDS_Edge> edges;
    for (const TopoDS_Face &face : faces) {
        const TopoDS_Wire wire = BRepTools::OuterWire(face);
        if (!wire.IsNull())
            AppendEdges(wire, edges);
    }
    HullOfSampledEdges(edges, p_outer);
    InnerLoopSectionPoints(p_shape, p_outer, p_inner);
}

// The samples are evenly spaced in the curve parameter, not in arc length.
void HullOfSampledEdges(const std::vector<TopoDS_Edge> &p_edges, std::vector<gp_Pnt2d> &p_points)
{
    std::vector<gp_Pnt2d> samples;
    for (const TopoDS_Edge &edge : p_edges) {
        const BRepAdaptor_Curve curve(edge);
        // A straight edge needs only its two ends, since points between them cannot widen a convex
        // hull. A curve of length 10 gets 10 / 0.005 + 2 = 2002 intervals. The minimum is taken as
        // a double, before the conversion, so a huge length cannot overflow the int.
        const int n = curve.GetType() == GeomAbs_Line
                          ? 1
                          : int(std::min(GCPnts_AbscissaPoint::Length(curve) / 0.005 + 2,
                                         double(kMaxHullSamplesPerEdge)));
        const double first = curve.FirstParameter(), step = (curve.LastParameter() - first) / n;
        for (int i = 0; i <= n; ++i)
            samples.push_back(SectionPoint(curve.Value(first + i * step)));
    }
    std::vector<gp_Pnt2d> hull;
    if (samples.size() >= 3)
        ConvexHull2d(samples, hull);
    else
        hull = samples;
    // Fewer than three points enclose no area; returning here leaves the caller's list as it was.
    if (hull.size() < 3)
        return;
    hull.push_back(hull.front());
    p_points = hull;
}

// Works by elimination: faces touching the outer section are dropped, and the free edges of the
// rest are chained. p_inner stays unchanged when no chain goes round the axis.
void InnerLoopSectionPoints(const TopoDS_Shape &p_shape, const std::vector<gp_Pnt2d> &p_outer,
                            std::vector<gp_Pnt2d> &p_inner)
{
    const std::vector<TopoDS_Face> axial = SelectAxialFaces(p_shape, true);
    const CWire2d section = FitSectionToPoints(p_outer, GeomAbs_C1, 0.005);
    CTubeEdgeList freeEdges, sharedEdges;
    CollectFreeEdges(SelectFacesOffSection(axial, section), freeEdges, sharedEdges);
    std::vector<CTubeEdgeList> chains;
    ChainEdges(freeEdges, chains);
    const CTubeEdgeList *first = nullptr;
    double firstY = 0.0;
    for (CTubeEdgeList &chain : chains) {
        chain.UpdateLengths();
        // The edge of a hole in the wall closes too, but does not wind round the axis, so closure
        // alone is not enough. The winding may have either sign.
        if (!chain.IsClosed() || std::abs(WindingAngle(chain, 0.1)) < kFullTurn)
            continue;
        const double y = EdgeListBox(chain).CornerMin().Y();
        // The strict comparison keeps the earlier of two chains that start at the same Y. The
        // pointer into chains stays valid because the vector no longer grows.
        if (!first || y < firstY) {
            first = &chain;
            firstY = y;
        }
    }
    if (first)
        HullOfSampledEdges(EdgesOfList(*first), p_inner);
}

// One sample on the section is enough to drop a face, and both loops stop at the first hit. The
// grid covers the parameter rectangle of the face, so samples may lie outside its trimmed outline.
std::vector<TopoDS_Face> SelectFacesOffSection(const std::vector<TopoDS_Face> &p_faces,
                                               const CWire2d &p_section)
{
    std::vector<TopoDS_Face> off;
    for (const TopoDS_Face &face : p_faces) {
        const BRepAdaptor_Surface surface(face, true);
        const double u0 = surface.FirstUParameter(), du = surface.LastUParameter() - u0;
        const double v0 = surface.FirstVParameter(), dv = surface.LastVParameter() - v0;
        bool onSection = false;
        for (int i = 0; i <= 20 && !onSection; ++i) {
            for (int j = 0; j <= 20 && !onSection; ++j) {
                const gp_Pnt point = surface.Value(u0 + du * i / 20, v0 + dv * j / 20);
                int index = 0;
                double parameter = 0.0;
                onSection = p_section.ProjectPoint(SectionPoint(point), index, parameter) < 0.001;
            }
        }
        if (!onSection)
            off.push_back(face);
    }
    return off;
}

std::vector<TopoDS_Edge> ProjectNonAxialFaces(const TopoDS_Shape &p_shape)
{
    // The mesh is stored on the faces of the shape itself, where the projection then finds it.
    BRepMesh_IncrementalMesh(p_shape, 0.01, false, 0.5, false);
    return ProjectFacesAlongAxis(SelectAxialFaces(p_shape, false));
}

// A face without a triangulation is skipped silently, so unmeshed input gives an empty result
// rather than an error.
std::vector<TopoDS_Edge> ProjectFacesAlongAxis(const std::vector<TopoDS_Face> &p_faces)
{
    Handle(HLRBRep_PolyAlgo) algorithm = new HLRBRep_PolyAlgo();
    for (const TopoDS_Face &face : p_faces) {
        TopLoc_Location location;
        if (!BRep_Tool::Triangulation(face, location).IsNull())
            algorithm->Load(face);
    }
    // This frame looks along Y with world Z as its first and world X as its second axis, which is
    // the order ProjectedToSection swaps back. Moving its origin along Y does not change the
    // projected coordinates.
    gp_Ax2 frame = gp::ZOX();
    frame.SetLocation(gp_Pnt(0, -10, 0));
    algorithm->Projector(HLRAlgo_Projector(frame));
    algorithm->Update();
    HLRBRep_PolyHLRToShape toShape;
    toShape.Update(algorithm);
    std::vector<TopoDS_Edge> edges;
    // Sharp edges and outlines of curved faces come in separate compounds; a round tube needs the
    // latter. Either may be null, which AppendEdges accepts.
    AppendEdges(toShape.VCompound(), edges);
    AppendEdges(toShape.OutLineVCompound(), edges);
    return edges;
}

// A curved edge is reduced to the line between its ends, and a closed edge gives a chord of no
// length.
std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> ProjectedEdgeChords(const std::vector<TopoDS_Edge> &p_edges)
{
    std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> chords;
    for (const TopoDS_Edge &edge : p_edges) {
        const BRepAdaptor_Curve curve(edge);
        chords.emplace_back(ProjectedToSection(curve.Value(curve.FirstParameter())),
                            ProjectedToSection(curve.Value(curve.LastParameter())));
    }
    return chords;
}

// Does not mesh: the faces must carry triangulations already. The old content of p_outer is
// discarded whatever is found.
void SilhouetteConcaveHullPoints(const TopoDS_Shape &p_shape, std::vector<gp_Pnt2d> &p_outer)
{
    const std::vector<TopoDS_Edge> edges =
        CommonProjectedEdges(ProjectFacesAlongAxis(AllFaces(p_shape)),
                             ProjectFacesAlongAxis(SelectAxialFaces(p_shape, true)));
    std::vector<gp_Pnt2d> points;
    for (const TopoDS_Edge &edge : edges)
        SampleSilhouetteEdge(edge, points);
    std::vector<gp_Pnt2d> hull, removed;
    // The points the convex hull leaves out are kept, since they are the candidates for pulling
    // the outline inwards.
    if (points.size() >= 3)
        ConvexHull2d(points, hull, &removed);
    else
        hull = points;
    std::vector<ConcavePoint> pointSet;
    std::vector<int> hullIndices;
    // The hull points go in first, so that their indices run from 0 in hull order; the removed
    // points follow without an index in the starting outline.
    for (const gp_Pnt2d &point : hull) {
        hullIndices.push_back(int(pointSet.size()));
        pointSet.push_back({point.X(), point.Y()});
    }
    for (const gp_Pnt2d &point : removed)
        pointSet.push_back({point.X(), point.Y()});
    p_outer.clear();
    // A low concavity value follows the points closely, and a length threshold of 0 lets even
    // short segments be refined.
    for (const ConcavePoint &point : concaveman(pointSet, hullIndices, 0.5, 0))
        p_outer.emplace_back(point[0], point[1]);
    if (!p_outer.empty())
        p_outer.push_back(p_outer.front());
}

std::vector<TopoDS_Edge> CommonProjectedEdges(const std::vector<TopoDS_Edge> &p_all,
                                              const std::vector<TopoDS_Edge> &p_axial)
{
    ShapeAnalysis_Edge analysis;
    std::map<int, TopoDS_Edge> common;
    for (const TopoDS_Edge &p : p_all) {
        Bnd_Box pBox;
        BRepBndLib::Add(p, pBox, true);
        for (const TopoDS_Edge &q : p_axial) {
            Bnd_Box qBox;
            BRepBndLib::Add(q, qBox, true);
            // The cheap box test spares most distant pairs the overlap check.
            if (pBox.IsOut(qBox))
                continue;
            // The check writes the deviation it found back into this variable, so it must be set
            // anew for each pair.
            double tolerance = 0.01;
            if (!analysis.CheckOverlapping(p, q, tolerance, 0))
                continue;
            // On equal lengths the edge of the axial list is taken. An edge that wins several
            // pairs is stored once, and the result follows the order of the map keys, not of the
            // input.
            const TopoDS_Edge &longer = EdgeLength(p) > EdgeLength(q) ? p : q;
            common[longer.HashCode(100000)] = longer;
        }
    }
    std::vector<TopoDS_Edge> edges;
    for (const auto &entry : common)
        edges.push_back(entry.second);
    return edges;
}
