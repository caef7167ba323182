#include "Graph/EdgeWireframe.h"

#include "geometry/Tolerances.h"
#include "geometry/TubeEdgeList.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_Group.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Poly_Polygon3D.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Standard_Failure.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <map>

namespace {

static_assert(ShortestDrawnSegment * ShortestDrawnSegment / (8 * SmallestKerfOffset) < CurveFitTolerance / 3,
              "a drawn round join strays from its curve by more than the fit allows");

// An edge to draw and the deflection of its own size.
struct EdgeToDraw
{
    TopoDS_Shape shape;
    double deflection;
};

// Meshes as the wireframe's own tessellation would, with the same deflection
// and angle, but with the floor on segment lengths.
void MeshForDrawing(const TopoDS_Shape &p_shape, double p_deflection, const opencascade::handle<Prs3d_Drawer> &p_drawer)
{
    IMeshTools_Parameters parameters;
    parameters.Deflection = p_deflection;
    parameters.Angle = p_drawer->DeviationAngle();
    parameters.MinSize = ShortestDrawnSegment;
    BRepMesh_IncrementalMesh(p_shape, parameters);
}

// The edges with the deflection of each one's own size, where the drawer
// asks for it.  With p_skipFailures an edge that fails is left out.
std::vector<EdgeToDraw> EdgesToDraw(const std::vector<TopoDS_Shape> &p_shapes,
                                    const opencascade::handle<Prs3d_Drawer> &p_drawer, bool p_skipFailures)
{
    std::vector<EdgeToDraw> edges;
    edges.reserve(p_shapes.size());
    for (const TopoDS_Shape &shape : p_shapes) {
        try {
            StdPrs_ToolTriangulatedShape::ClearOnOwnDeflectionChange(shape, p_drawer, true);
            edges.push_back({shape, StdPrs_ToolTriangulatedShape::GetDeflection(shape, p_drawer)});
        } catch (const Standard_Failure &) {
            // A degenerate edge must not hide the rest of the contour.
            if (!p_skipFailures)
                throw;
        }
    }
    return edges;
}

// Meshes the edges that carry no polygon fine enough for the deflection of
// their own size, where the drawer meshes at all.  Edges of one deflection
// are meshed in one pass: the mesher meshes free edges each on its own, and
// setting it up cost as much as meshing a small edge.
void MeshEdgesForDrawing(const std::vector<EdgeToDraw> &p_edges, const opencascade::handle<Prs3d_Drawer> &p_drawer,
                         bool p_skipFailures)
{
    if (!p_drawer->IsAutoTriangulation())
        return;
    std::map<double, std::vector<TopoDS_Shape>> byDeflection;
    for (const EdgeToDraw &edge : p_edges) {
        if (!BRepTools::Triangulation(edge.shape, edge.deflection, true))
            byDeflection[edge.deflection].push_back(edge.shape);
    }
    for (const auto &[deflection, shapes] : byDeflection) {
        TopoDS_Compound alike;
        BRep_Builder builder;
        builder.MakeCompound(alike);
        for (const TopoDS_Shape &shape : shapes)
            builder.Add(alike, shape);
        try {
            MeshForDrawing(alike, deflection, p_drawer);
        } catch (const Standard_Failure &) {
            // Edge by edge, so that only a failing one stays without mesh.
            for (const TopoDS_Shape &shape : shapes) {
                try {
                    MeshForDrawing(shape, deflection, p_drawer);
                } catch (const Standard_Failure &) {
                    if (!p_skipFailures)
                        throw;
                }
            }
        }
    }
}

// The wireframe of one shape; with p_skipFailures an OpenCASCADE exception
// skips the shape.
void AddShapeWireframe(const opencascade::handle<Prs3d_Presentation> &p_presentation, const TopoDS_Shape &p_shape,
                       const opencascade::handle<Prs3d_Drawer> &p_drawer, bool p_skipFailures)
{
    try {
        StdPrs_WFShape::Add(p_presentation, p_shape, p_drawer, false);
    } catch (const Standard_Failure &) {
        // A degenerate edge must not hide the rest of the contour.
        if (!p_skipFailures)
            throw;
    }
}

// The polygon an edge is drawn from, where the edge lies.
struct DrawnPolygon
{
    opencascade::handle<Poly_Polygon3D> polygon;
    TopLoc_Location location;
};

// The polygons of edges each drawn from its own polygon and nothing else
// (no triangulation, no internal vertex), each edge once as the general
// wireframe takes it; false when some edge needs more.
bool CollectPolygons(const std::vector<TopoDS_Shape> &p_edges, std::vector<DrawnPolygon> &p_polygons)
{
    TopTools_MapOfShape seen;
    for (const TopoDS_Shape &shape : p_edges) {
        if (!seen.Add(shape))
            continue;
        const TopoDS_Edge &edge = TopoDS::Edge(shape);
        if (BRep_Tool::Degenerated(edge))
            continue;
        for (TopoDS_Iterator vertex(edge, false, true); vertex.More(); vertex.Next()) {
            if (vertex.Value().Orientation() == TopAbs_INTERNAL)
                return false;
        }
        opencascade::handle<Poly_PolygonOnTriangulation> onTriangulation;
        opencascade::handle<Poly_Triangulation> triangulation;
        TopLoc_Location triangulationLocation;
        BRep_Tool::PolygonOnTriangulation(edge, onTriangulation, triangulation, triangulationLocation);
        if (!onTriangulation.IsNull())
            return false;
        DrawnPolygon drawn;
        drawn.polygon = BRep_Tool::Polygon3D(edge, drawn.location);
        if (drawn.polygon.IsNull())
            return false;
        if (drawn.polygon->NbNodes() > 0)
            p_polygons.push_back(drawn);
    }
    return true;
}

// The lines the general wireframe draws for edges that all carry their
// polygons, taken straight from the polygons: one group of segments in the
// wire aspect, each polygon a chain of segments, the points in the same
// order.  The general wireframe first copies every point into a list of its
// own, which cost as much as the meshing of a kerf offset path.  False
// (nothing added) where the drawer or an edge asks for more than lines.
bool AddPolygonLines(const opencascade::handle<Prs3d_Presentation> &p_presentation,
                     const std::vector<TopoDS_Shape> &p_edges, const opencascade::handle<Prs3d_Drawer> &p_drawer)
{
    if (!p_drawer->WireDraw() || p_drawer->VertexDrawMode() == Prs3d_VDM_All)
        return false;
    std::vector<DrawnPolygon> polygons;
    if (!CollectPolygons(p_edges, polygons))
        return false;
    if (polygons.empty())
        return true;
    int vertices = 0;
    for (const DrawnPolygon &drawn : polygons)
        vertices += drawn.polygon->NbNodes();
    opencascade::handle<Graphic3d_ArrayOfSegments> segments =
        new Graphic3d_ArrayOfSegments(vertices, (vertices - int(polygons.size())) * 2);
    for (const DrawnPolygon &drawn : polygons) {
        const TColgp_Array1OfPnt &nodes = drawn.polygon->Nodes();
        const bool placed = !drawn.location.IsIdentity();
        const gp_Trsf &placement = drawn.location.Transformation();
        int edge = segments->VertexNumber() + 1;
        for (int i = nodes.Lower(); i <= nodes.Upper(); ++i) {
            segments->AddVertex(placed ? nodes.Value(i).Transformed(placement) : nodes.Value(i));
            if (i > nodes.Lower()) {
                segments->AddEdge(edge);
                segments->AddEdge(++edge);
            }
        }
    }
    const opencascade::handle<Graphic3d_Group> group = p_presentation->NewGroup();
    group->SetPrimitivesAspect(p_drawer->WireAspect()->Aspect());
    group->AddPrimitiveArray(segments);
    return true;
}

// The general wireframe of meshed edges as one compound.
void AddMeshedCompoundWireframe(const opencascade::handle<Prs3d_Presentation> &p_presentation,
                                const std::vector<TopoDS_Shape> &p_edges, double p_coarsest,
                                const opencascade::handle<Prs3d_Drawer> &p_drawer, bool p_skipFailures)
{
    TopoDS_Compound meshed;
    BRep_Builder builder;
    builder.MakeCompound(meshed);
    for (const TopoDS_Shape &edge : p_edges)
        builder.Add(meshed, edge);
    // The compound's deflection only decides that its edges are meshed
    // finely enough: the coarsest of theirs says so without measuring it.
    opencascade::handle<Prs3d_Drawer> drawer = new Prs3d_Drawer();
    drawer->Link(p_drawer);
    drawer->SetTypeOfDeflection(Aspect_TOD_ABSOLUTE);
    drawer->SetMaximalChordialDeviation(p_coarsest);
    try {
        StdPrs_WFShape::Add(p_presentation, meshed, drawer, false);
    } catch (const Standard_Failure &) {
        // Edge by edge, so that only a failing one is left out.
        for (const TopoDS_Shape &edge : p_edges)
            AddShapeWireframe(p_presentation, edge, p_drawer, p_skipFailures);
    }
}

} // namespace

std::vector<TopoDS_Shape> EdgeShapesOf(const CTubeEdgeList &p_list)
{
    std::vector<TopoDS_Shape> shapes;
    shapes.reserve(size_t(p_list.Count()));
    for (const PathSegment &segment : p_list.Segments())
        shapes.push_back(segment.Edge());
    return shapes;
}

opencascade::handle<Prs3d_Drawer> OwnMeshingDrawer(const opencascade::handle<Prs3d_Drawer> &p_drawer)
{
    opencascade::handle<Prs3d_Drawer> own = new Prs3d_Drawer();
    own->SetTypeOfDeflection(p_drawer->TypeOfDeflection());
    own->SetMaximalChordialDeviation(p_drawer->MaximalChordialDeviation());
    own->SetDeviationCoefficient(p_drawer->DeviationCoefficient());
    own->SetDeviationAngle(p_drawer->DeviationAngle());
    own->SetAutoTriangulation(p_drawer->IsAutoTriangulation());
    // Values just set count as changed until the previous ones follow them,
    // and a change cleans the edges' meshes before the meshing.
    own->UpdatePreviousDeviationCoefficient();
    own->UpdatePreviousDeviationAngle();
    return own;
}

void MeshEdgesForWireframe(const std::vector<TopoDS_Shape> &p_shapes, const opencascade::handle<Prs3d_Drawer> &p_drawer)
{
    // The drawing meshes what is left without mesh, and reports a failure
    // as it is told to.
    MeshEdgesForDrawing(EdgesToDraw(p_shapes, p_drawer, true), p_drawer, true);
}

void AddEdgesWireframe(const opencascade::handle<Prs3d_Presentation> &p_presentation,
                       const std::vector<TopoDS_Shape> &p_shapes,
                       const opencascade::handle<Prs3d_Drawer> &p_drawer, bool p_skipFailures)
{
    const std::vector<EdgeToDraw> edges = EdgesToDraw(p_shapes, p_drawer, p_skipFailures);
    MeshEdgesForDrawing(edges, p_drawer, p_skipFailures);
    // The meshed edges are drawn as one line group: a group per edge cost as
    // much to make and to draw as the lines in it.  The wireframe draws the
    // polygon each edge carries as it is; an edge without one fine enough is
    // drawn from its curve on its own.
    double coarsest = 0.0;
    std::vector<TopoDS_Shape> meshed;
    std::vector<TopoDS_Shape> fromCurves;
    for (const EdgeToDraw &edge : edges) {
        if (BRepTools::Triangulation(edge.shape, edge.deflection, true)) {
            meshed.push_back(edge.shape);
            coarsest = std::max(coarsest, edge.deflection);
        } else {
            fromCurves.push_back(edge.shape);
        }
    }
    if (coarsest > 0.0 && !AddPolygonLines(p_presentation, meshed, p_drawer))
        AddMeshedCompoundWireframe(p_presentation, meshed, coarsest, p_drawer, p_skipFailures);
    for (const TopoDS_Shape &shape : fromCurves)
        AddShapeWireframe(p_presentation, shape, p_drawer, p_skipFailures);
}
