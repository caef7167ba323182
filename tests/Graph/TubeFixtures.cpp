/*
 * Builds the tube documents and hole outlines that the graph tests work on. Each maker goes
 * through BuildTube for a solid of a fixed length. A hole fixture then cuts that solid and
 * searches the cut body's own edges for the outlines, so the tests get real modelled edges rather
 * than drawn ones. A build that fails, or an outline that is not one chain, throws
 * std::runtime_error instead of giving a half-made fixture.
 */
#include "TubeFixtures.h"

#include "import/TubeBuilder.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <stdexcept>

namespace {

constexpr double TubeLength = 100.0;
constexpr double HoleY = 50.0;

// Samples nine points along the edge, both ends included. One point off the section's surface by
// more than 1e-4 rules the edge out, and so does one within 1 of a tube end, which drops the end
// outlines and the long edges that run to the ends.
bool LiesOnSection(const TopoDS_Edge &p_edge, const CWire2d &p_section)
{
    const BRepAdaptor_Curve curve(p_edge);
    for (int k = 0; k <= 8; ++k) {
        const gp_Pnt point =
            curve.Value(curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * k / 8);
        if (point.Y() < 1.0 || point.Y() > TubeLength - 1.0)
            return false;
        if (gp_Pnt(p_section.Point2Surface(point.XYZ())).Distance(point) > 1e-4)
            return false;
    }
    return true;
}

CTubeEdgeList OutlineOnSection(const TopoDS_Shape &p_body, const CWire2d &p_section)
{
    // The map holds an edge shared by two faces once, so it enters the chain once. Its indices
    // start at 1.
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(p_body, TopAbs_EDGE, edges);
    CTubeEdgeList loose;
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge &edge = TopoDS::Edge(edges(i));
        if (LiesOnSection(edge, p_section))
            loose.Append(PathSegment(edge));
    }
    std::vector<CTubeEdgeList> chains;
    ChainEdges(loose, chains);
    if (chains.size() != 1)
        throw std::runtime_error("hole outline is not one chain");
    chains.front().UpdateLengths();
    return chains.front();
}

TubeBuilder BuildTube(TubeKind p_kind, double p_thickness)
{
    TubeBuilder builder;
    builder.m_length = TubeLength;
    bool built = false;
    switch (p_kind) {
    case TubeKind::Round:
        built = builder.BuildRoundTube(30, p_thickness);
        break;
    case TubeKind::Rectangle:
        built = builder.BuildRectTube(60, 40, 4, p_thickness);
        break;
    case TubeKind::Obround:
        built = builder.BuildObroundTube(80, 40, p_thickness);
        break;
    }
    if (!built)
        throw std::runtime_error("tube not built");
    return builder;
}

std::shared_ptr<CTubeDocument> DocumentOf(const TubeBuilder &p_builder)
{
    auto document = std::make_shared<CTubeDocument>();
    document->GetTubeCore() = p_builder.m_tubeCore;
    return document;
}

} // namespace

// These heights follow from the sizes in BuildTube and must change with them: 30 for the round
// tube, 40 / 2 = 20 for the other two.
double TopZ(TubeKind p_kind)
{
    return p_kind == TubeKind::Round ? 30.0 : 20.0;
}

std::shared_ptr<CTubeDocument> MakeTubeDocument(TubeKind p_kind, double p_thickness)
{
    return DocumentOf(BuildTube(p_kind, p_thickness));
}

std::shared_ptr<CTubeDocument> MakeBuiltPart(TubeKind p_kind, double p_thickness)
{
    auto document = std::make_shared<CTubeDocument>();
    BuildTube(p_kind, p_thickness).BuildDocument(document.get());
    return document;
}

HoleFixture MakeHoleFixture(TubeKind p_kind, double p_holeRadius, double p_thickness,
                            const gp_Dir &p_drill)
{
    TubeBuilder builder = BuildTube(p_kind, p_thickness);
    const TopoDS_Wire hole =
        BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), p_holeRadius)).Edge())
            .Wire();
    const double above = TopZ(p_kind) + 2.0;
    // The drill axis passes through (0, HoleY, 0) and starts 2 above the tube top. Straight down
    // on the rectangle tube, above is 22, so entry is (0, 50, 22) and a depth of 2 + 2 + 10 = 14
    // ends at z = 8. Dividing by -Z keeps these heights for a slanted drill, which must have a
    // negative Z.
    const gp_Pnt entry = gp_Pnt(0, HoleY, 0).Translated(-gp_Vec(p_drill) * (above / -p_drill.Z()));
    // Through the top wall and 10 beyond it, well short of the bottom wall.
    builder.CutHole(hole, gp_Ax1(entry, p_drill), (2.0 + p_thickness + 10.0) / -p_drill.Z());
    HoleFixture fixture;
    fixture.document = DocumentOf(builder);
    const CTubeCore &tube = fixture.document->GetTubeCore();
    fixture.outer = OutlineOnSection(tube.Shape(), tube.Wire2d());
    fixture.inner = OutlineOnSection(tube.Shape(), tube.InnerWire2d());
    return fixture;
}

CTubeEdgeList RectangleOnTopFace(double p_x, double p_y, double p_width, double p_depth)
{
    const double z = TopZ(TubeKind::Rectangle);
    const gp_Pln plane(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1));
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(plane, -30, 30, 0, 100).Face();
    // The fifth corner repeats the first, so the four edges close.
    const gp_Pnt corners[] = {gp_Pnt(p_x, p_y, z), gp_Pnt(p_x + p_width, p_y, z),
                              gp_Pnt(p_x + p_width, p_y + p_depth, z), gp_Pnt(p_x, p_y + p_depth, z),
                              gp_Pnt(p_x, p_y, z)};
    CTubeEdgeList list;
    for (int i = 1; i < 5; ++i)
        list.Append(PathSegment(BRepBuilderAPI_MakeEdge(corners[i - 1], corners[i]).Edge(), face, false));
    list.UpdateLengths();
    return list;
}
