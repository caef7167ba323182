// What a contour draws beside its edges: markers, stretches, paths and
// helper lines, each in its own colour, width and layer of the view, and
// none of them pickable.

#include "Graph/ContourGroup.h"
#include "Graph/ArrowShapeList.h"
#include "Graph/ELListShape.h"
#include "Graph/EdgeWireframe.h"
#include "Graph/EdgeListShape.h"
#include "Graph/EdgeWireShape.h"
#include "Graph/OffsetShape.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "PolylineFixture.h"
#include "PresentationLook.h"
#include "ViewerFixture.h"

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Point.hxx>
#include <AIS_Shape.hxx>
#include <SelectMgr_Selection.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_BoundBuffer.hxx>
#include <Graphic3d_Buffer.hxx>
#include <OpenGl_Group.hxx>
#include <IMeshTools_Parameters.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <Poly_Polygon3D.hxx>
#include <PrsMgr_Presentation.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <Graphic3d_IndexBuffer.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace {

// The contour of every case: a 20 x 10 rectangle on the top wall from
// (-10, 20) going +X first, 60 round.
const gp_Pnt Corners[] = {gp_Pnt(-10, 20, TopWall), gp_Pnt(10, 20, TopWall), gp_Pnt(10, 30, TopWall),
                          gp_Pnt(-10, 30, TopWall)};

// The point of the rectangle at a natural position, walked side by side.
gp_Pnt OnRectangle(double p_natural)
{
    const double sides[] = {20, 10, 20, 10};
    for (int i = 0; i < 4; ++i) {
        if (p_natural <= sides[i]) {
            const gp_Vec along(Corners[i], Corners[(i + 1) % 4]);
            return Corners[i].Translated(along * (p_natural / sides[i]));
        }
        p_natural -= sides[i];
    }
    return Corners[0];
}

NaturaPosition At(double p_natural)
{
    return NaturaPosition(p_natural, true, Perimeter);
}

NaturaRange Stretch(double p_from, double p_to)
{
    return NaturaRange(At(p_from), At(p_to));
}

gp_Pnt PointOf(const opencascade::handle<AIS_Point> &p_marker)
{
    return p_marker->Component()->Pnt();
}

// The two end points of a straight segment shape.
std::pair<gp_Pnt, gp_Pnt> EndsOf(const opencascade::handle<AIS_Shape> &p_shape)
{
    TopoDS_Vertex first;
    TopoDS_Vertex last;
    TopExp::Vertices(TopoDS::Edge(p_shape->Shape()), first, last);
    return {BRep_Tool::Pnt(first), BRep_Tool::Pnt(last)};
}

template <class Kind>
std::vector<opencascade::handle<Kind>> OfKind(const std::vector<opencascade::handle<AIS_InteractiveObject>> &p_objects)
{
    std::vector<opencascade::handle<Kind>> found;
    for (const auto &object : p_objects) {
        if (opencascade::handle<Kind> kind = opencascade::handle<Kind>::DownCast(object))
            found.push_back(kind);
    }
    return found;
}

using Points = std::vector<gp_Pnt>;

// Calls p_visit with each array of points a group hands to the card.
template <class Visit>
void ForEachDrawnArray(const opencascade::handle<Graphic3d_Group> &p_group, Visit p_visit)
{
    const auto glGroup = opencascade::handle<OpenGl_Group>::DownCast(p_group);
    for (const OpenGl_ElementNode *node = glGroup.IsNull() ? nullptr : glGroup->FirstNode(); node; node = node->next) {
        const auto *array = dynamic_cast<const OpenGl_PrimitiveArray *>(node->elem);
        if (array != nullptr && !array->Attributes().IsNull())
            p_visit(*array);
    }
}

// What a presentation draws before the view first draws it (drawing hands
// the points to the graphics card): the points of each line group, whose
// segments join the points of one polyline after the other.
std::vector<Points> DrawnGroups(const opencascade::handle<AIS_InteractiveObject> &p_object)
{
    std::vector<Points> groups;
    for (const opencascade::handle<PrsMgr_Presentation> &presentation : p_object->Presentations()) {
        for (const opencascade::handle<Graphic3d_Group> &group : presentation->Groups()) {
            Points drawn;
            ForEachDrawnArray(group, [&drawn](const OpenGl_PrimitiveArray &p_array) {
                const opencascade::handle<Graphic3d_Buffer> &points = p_array.Attributes();
                for (int i = 0; i < points->NbElements; ++i) {
                    const Graphic3d_Vec3 &point = points->Value<Graphic3d_Vec3>(i);
                    drawn.emplace_back(point.x(), point.y(), point.z());
                }
            });
            groups.push_back(drawn);
        }
    }
    return groups;
}

// Every line group of a presentation as it is handed to the card: its
// aspect's colour and width, and each array's draw mode, points (exact
// single precision values) and segment indices.
std::vector<std::string> DrawnArrays(const std::vector<opencascade::handle<Graphic3d_Group>> &p_groups)
{
    std::vector<std::string> arrays;
    for (const opencascade::handle<Graphic3d_Group> &group : p_groups) {
        const opencascade::handle<Graphic3d_Aspects> aspect = group->Aspects();
        char look[128];
        const Quantity_Color &colour = aspect->ColorRGBA().GetRGB();
        std::snprintf(look, sizeof look, "group: colour %a %a %a width %a", colour.Red(), colour.Green(),
                      colour.Blue(), double(aspect->LineWidth()));
        arrays.push_back(look);
        ForEachDrawnArray(group, [&arrays](const OpenGl_PrimitiveArray &p_array) {
            std::string text = "mode " + std::to_string(p_array.DrawMode()) + " points";
            const opencascade::handle<Graphic3d_Buffer> &points = p_array.Attributes();
            for (int i = 0; i < points->NbElements; ++i) {
                const Graphic3d_Vec3 &point = points->Value<Graphic3d_Vec3>(i);
                char value[96];
                std::snprintf(value, sizeof value, " %a %a %a", point.x(), point.y(), point.z());
                text += value;
            }
            text += " indices";
            const opencascade::handle<Graphic3d_IndexBuffer> &indices = p_array.Indices();
            for (int i = 0; !indices.IsNull() && i < indices->NbElements; ++i)
                text += " " + std::to_string(indices->Index(i));
            arrays.push_back(text);
        });
    }
    return arrays;
}

std::vector<opencascade::handle<Graphic3d_Group>> GroupsOf(const opencascade::handle<AIS_InteractiveObject> &p_object)
{
    std::vector<opencascade::handle<Graphic3d_Group>> groups;
    for (const opencascade::handle<PrsMgr_Presentation> &presentation : p_object->Presentations()) {
        for (const opencascade::handle<Graphic3d_Group> &group : presentation->Groups())
            groups.push_back(group);
    }
    return groups;
}

// The points of the polygon an edge carries, placed where the edge is.
Points PolygonOf(const TopoDS_Shape &p_edge)
{
    TopLoc_Location location;
    const opencascade::handle<Poly_Polygon3D> polygon = BRep_Tool::Polygon3D(TopoDS::Edge(p_edge), location);
    Points points;
    for (int i = 1; !polygon.IsNull() && i <= polygon->NbNodes(); ++i)
        points.push_back(polygon->Nodes().Value(i).Transformed(location.Transformation()));
    return points;
}

::testing::AssertionResult SamePoints(const Points &p_drawn, const Points &p_polygons)
{
    if (p_drawn.size() != p_polygons.size())
        return ::testing::AssertionFailure() << p_drawn.size() << " points drawn of " << p_polygons.size();
    for (size_t i = 0; i < p_drawn.size(); ++i) {
        // The card takes single precision.
        if (p_drawn[i].Distance(p_polygons[i]) > 1e-4)
            return ::testing::AssertionFailure() << "point " << i << " drawn elsewhere";
    }
    return ::testing::AssertionSuccess();
}

class DecorationDisplayTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        document->SetDisplayFlags(CTubeDocument::ShowContourFlag);
        group = document->CreateGroupFromEdges(RectangleOnTop(20, 20, 10));
        contour = group->GetParent();
        // The closed form above describes this contour.
        ASSERT_NEAR(contour->EdgeList().Length(), Perimeter, 1e-9);
        for (double s : {0.0, 5.0, 25.0, 40.0, 55.0})
            ASSERT_LT(contour->EdgeList().PointAtNatural(s).Distance(OnRectangle(s)), 1e-9) << s;
    }

    // Everything shown but the contour's own edges.
    std::vector<opencascade::handle<AIS_InteractiveObject>> Decorations() const
    {
        AIS_ListOfInteractive objects;
        context->DisplayedObjects(objects);
        std::vector<opencascade::handle<AIS_InteractiveObject>> decorations;
        for (const auto &object : objects) {
            if (object != contour->EdgesPresentation())
                decorations.push_back(object);
        }
        return decorations;
    }

    std::shared_ptr<CContourGroup> group;
    std::shared_ptr<CTubeContour> contour;
};

// A kerf offset path, its round joins and straight stretches, is drawn as
// one line group: each edge as it is drawn alone, meshed on the deflection
// of its own size with the floor on segment lengths.
TEST_F(DecorationDisplayTest, AnOffsetPathIsOneLineGroupOfItsEdgesMeshedEachAlone)
{
    // Outwards, round the corners.
    ASSERT_TRUE(contour->SetOffset(-0.5));
    contour->Display(true);
    const auto paths = OfKind<OffsetShape>(Decorations());
    ASSERT_EQ(paths.size(), 1u);
    const std::vector<TopoDS_Shape> &edges = paths[0]->Edges();
    ASSERT_GT(edges.size(), 4u) << "the joins are edges of their own";
    const opencascade::handle<Prs3d_Drawer> &drawer = paths[0]->Attributes();
    Points alone;
    for (const TopoDS_Shape &edge : edges) {
        // A copy without the mesh the presentation made.
        const TopoDS_Shape copy = BRepBuilderAPI_Copy(edge, true, false).Shape();
        ASSERT_TRUE(PolygonOf(copy).empty());
        IMeshTools_Parameters parameters;
        parameters.Deflection = StdPrs_ToolTriangulatedShape::GetDeflection(edge, drawer);
        parameters.Angle = drawer->DeviationAngle();
        parameters.MinSize = ShortestDrawnSegment;
        BRepMesh_IncrementalMesh(copy, parameters);
        const Points points = PolygonOf(copy);
        ASSERT_GE(points.size(), 2u);
        alone.insert(alone.end(), points.begin(), points.end());
    }
    const std::vector<Points> groups = DrawnGroups(paths[0]);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(SamePoints(groups[0], alone));
}

// A path whose edges all carry their polygons draws exactly the lines the
// general shape wireframe draws from those polygons: the same group, points
// and segments, whichever kind of edges the path has.
TEST_F(DecorationDisplayTest, APathDrawsTheLinesOfTheGeneralWireframe)
{
    struct Case
    {
        const char *what;
        std::function<void(CTubeContour &)> set;
    };
    const Case cases[] = {
        {"offset outwards: straight stretches and round joins", [](CTubeContour &c) { c.SetOffset(-0.5); }},
        {"offset inwards", [](CTubeContour &c) { c.SetOffset(0.5); }},
        {"gap over a corner", [](CTubeContour &c) { c.SetGap(4.0); }},
        {"micro-links", [](CTubeContour &c) { c.AddMicroLinks({Stretch(3, 5), Stretch(12, 13.5)}); }},
    };
    double y = 40.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A contour of its own for each case, the same rectangle further on.
        const std::vector<opencascade::handle<EdgeWireShape>> before = OfKind<EdgeWireShape>(Decorations());
        const std::shared_ptr<CTubeContour> own = document->CreateGroupFromEdges(RectangleOnTop(y, 20, 10))->GetParent();
        y += 20.0;
        c.set(*own);
        own->Display(true);
        std::vector<opencascade::handle<EdgeWireShape>> paths;
        for (const opencascade::handle<EdgeWireShape> &shape : OfKind<EdgeWireShape>(Decorations())) {
            if (std::find(before.begin(), before.end(), shape) == before.end())
                paths.push_back(shape);
        }
        ASSERT_FALSE(paths.empty());
        for (const opencascade::handle<EdgeWireShape> &path : paths) {
            // The general wireframe of the same edges, as one compound, on
            // the deflection of its coarsest edge: the polygons the path
            // made serve it.
            const opencascade::handle<Prs3d_Drawer> &look = path->Attributes();
            opencascade::handle<Prs3d_Drawer> drawer = new Prs3d_Drawer();
            drawer->Link(look);
            drawer->SetTypeOfDeflection(Aspect_TOD_ABSOLUTE);
            double coarsest = 0.0;
            TopoDS_Compound edges;
            BRep_Builder builder;
            builder.MakeCompound(edges);
            for (const TopoDS_Shape &edge : path->Edges()) {
                ASSERT_FALSE(PolygonOf(edge).empty());
                coarsest = std::max(coarsest, StdPrs_ToolTriangulatedShape::GetDeflection(edge, look));
                builder.Add(edges, edge);
            }
            drawer->SetMaximalChordialDeviation(coarsest);
            opencascade::handle<Prs3d_Presentation> general = new Prs3d_Presentation(viewer->StructureManager());
            StdPrs_WFShape::Add(general, edges, drawer, false);
            std::vector<opencascade::handle<Graphic3d_Group>> generalGroups;
            for (const opencascade::handle<Graphic3d_Group> &group : general->Groups())
                generalGroups.push_back(group);
            const std::vector<std::string> drawn = DrawnArrays(GroupsOf(path));
            ASSERT_EQ(drawn.size(), 2u);
            EXPECT_EQ(drawn, DrawnArrays(generalGroups));
            general->Clear();
        }
    }
}

// The handles of the polygons the edges carry, null for an edge without.
std::vector<opencascade::handle<Poly_Polygon3D>> PolygonHandles(const std::vector<TopoDS_Shape> &p_edges)
{
    std::vector<opencascade::handle<Poly_Polygon3D>> polygons;
    for (const TopoDS_Shape &edge : p_edges) {
        TopLoc_Location location;
        polygons.push_back(BRep_Tool::Polygon3D(TopoDS::Edge(edge), location));
    }
    return polygons;
}

// A kerf offset path computed and meshed on another thread before it is set
// is drawn straight from that mesh (its polygons stay the very ones), and
// draws, bit for bit, what the same path meshed by its drawing here draws.
// Only a shown contour hands out a drawer to mesh its path with.
TEST_F(DecorationDisplayTest, AnOffsetPathMeshedOnAnotherThreadIsDrawnFromThatMesh)
{
    EXPECT_TRUE(contour->OffsetMeshingDrawer().IsNull()) << "not shown yet";
    contour->Display(true);
    // Outwards with round joins, inwards with straight stretches only.
    for (const double offset : {-0.5, 0.5}) {
        SCOPED_TRACE(offset);
        ASSERT_TRUE(contour->SetOffset(offset));
        const auto meshedHere = OfKind<OffsetShape>(Decorations());
        ASSERT_EQ(meshedHere.size(), 1u);
        const std::vector<std::string> polygonsHere = ExactPolygons(meshedHere[0]->Edges());
        ASSERT_EQ(std::count(polygonsHere.begin(), polygonsHere.end(), "no polygon"), 0);
        const std::vector<std::string> drawnHere = DrawnArrays(GroupsOf(meshedHere[0]));

        const opencascade::handle<Prs3d_Drawer> drawer = contour->OffsetMeshingDrawer();
        ASSERT_FALSE(drawer.IsNull());
        KerfOffsetPath computed;
        std::thread([&computed, &drawer, this, offset] {
            computed = contour->ComputeOffset(offset);
            MeshEdgesForWireframe(EdgeShapesOf(computed.path), drawer);
        }).join();
        ASSERT_EQ(computed.outcome, KerfOffsetPath::Found);
        const std::vector<opencascade::handle<Poly_Polygon3D>> meshedThere = PolygonHandles(EdgeShapesOf(computed.path));
        ASSERT_TRUE(std::none_of(meshedThere.begin(), meshedThere.end(),
                                 [](const opencascade::handle<Poly_Polygon3D> &p_polygon) { return p_polygon.IsNull(); }));

        ASSERT_TRUE(contour->ApplyOffset(std::move(computed)));
        const auto drawn = OfKind<OffsetShape>(Decorations());
        ASSERT_EQ(drawn.size(), 1u);
        ASSERT_NE(drawn[0], meshedHere[0]);
        EXPECT_EQ(PolygonHandles(drawn[0]->Edges()), meshedThere);
        EXPECT_EQ(ExactPolygons(drawn[0]->Edges()), polygonsHere);
        EXPECT_EQ(DrawnArrays(GroupsOf(drawn[0])), drawnHere);
    }
}

// Stretches and paths: what each draws, in which colour, width and layer;
// micro-links and motion bounds stay drawn above everything else.
TEST_F(DecorationDisplayTest, StretchesAndPathsHaveTheirOwnLook)
{
    enum class Kind { EdgeList, Offset, WeldShapes };
    struct Case
    {
        const char *what;
        std::function<void(CTubeContour &)> set;
        Kind kind;
        Quantity_Color color;
        double width;
        Graphic3d_ZLayerId layer;
        std::vector<double> lengths; // of each shape, in any order; none for the weld shapes
    };
    const CTubeEdgeList inner = MakePolyline({gp_Pnt(-10, 20, 18), gp_Pnt(10, 20, 18), gp_Pnt(10, 30, 18),
                                              gp_Pnt(-10, 30, 18), gp_Pnt(-10, 20, 18)});
    const CTubeEdgeList weldA = MakePolyline({gp_Pnt(-12, 18, 20), gp_Pnt(12, 18, 20)});
    const CTubeEdgeList weldB = MakePolyline({gp_Pnt(-12, 32, 20), gp_Pnt(12, 32, 20), gp_Pnt(12, 32, 22)});
    const Case cases[] = {
        {"micro-links", [](CTubeContour &c) { c.AddMicroLinks({Stretch(3, 5), Stretch(12, 13.5)}); },
         Kind::EdgeList, Quantity_Color(Quantity_NOC_RED), 3.5, Graphic3d_ZLayerId_Topmost, {2.0, 1.5}},
        {"motion bound", [](CTubeContour &c) { c.AddMotionBounds({{Stretch(2, 6), 10, 100, 1000}}); },
         Kind::EdgeList, Quantity_Color(Quantity_NOC_YELLOW), 3.5, Graphic3d_ZLayerId_Topmost, {4.0}},
        {"inner path", [&](CTubeContour &c) { c.SetInnerCutData(true, inner); },
         Kind::EdgeList, Quantity_Color(Quantity_NOC_YELLOW2), 1.0, Graphic3d_ZLayerId_Default, {60.0}},
        {"offset", [](CTubeContour &c) { c.SetOffset(0.5); },
         Kind::Offset, Quantity_Color(Quantity_NOC_WHITE), 0.5, Graphic3d_ZLayerId_Default, {}},
        {"weld-joint shapes", [&](CTubeContour &c) { c.SetWeldJointData(weldA, false, {weldA, weldB}); },
         Kind::WeldShapes, Quantity_Color(Quantity_NOC_GOLD), 3.5, Graphic3d_ZLayerId_Default, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        group = document->CreateGroupFromEdges(RectangleOnTop(20, 20, 10));
        contour = group->GetParent();
        c.set(*contour);
        contour->Display(true);
        const auto decorations = Decorations();
        ASSERT_FALSE(decorations.empty());
        std::vector<double> lengths;
        for (const auto &decoration : decorations) {
            EXPECT_TRUE(SameColor(WireColorOf(decoration), c.color));
            EXPECT_DOUBLE_EQ(WireWidthOf(decoration), c.width);
            EXPECT_EQ(decoration->ZLayer(), c.layer);
            switch (c.kind) {
            case Kind::EdgeList: {
                auto shape = opencascade::handle<EdgeListShape>::DownCast(decoration);
                ASSERT_FALSE(shape.IsNull());
                lengths.push_back(LengthOfEdges(shape->Edges()));
                break;
            }
            case Kind::Offset: {
                auto shape = opencascade::handle<OffsetShape>::DownCast(decoration);
                ASSERT_FALSE(shape.IsNull());
                // The kerf path, half a millimetre beside the contour.
                EXPECT_NEAR(LengthOfEdges(shape->Edges()), contour->OffsetEdgeList().Length(), 1e-6);
                EXPECT_GT(std::fabs(contour->OffsetEdgeList().Length() - Perimeter), 1.0);
                break;
            }
            case Kind::WeldShapes: {
                ASSERT_FALSE(opencascade::handle<ELListShape>::DownCast(decoration).IsNull());
                // Drawn in gold where nothing else is drawn.
                contour->EraseEdges();
                Image_AlienPixMap image;
                ASSERT_TRUE(RenderView(image));
                EXPECT_GT(CountPixelsOf(image, c.color), 50);
                break;
            }
            }
        }
        if (c.kind == Kind::EdgeList) {
            std::vector<double> expected = c.lengths;
            std::sort(expected.begin(), expected.end());
            std::sort(lengths.begin(), lengths.end());
            ASSERT_EQ(lengths.size(), expected.size());
            for (size_t i = 0; i < lengths.size(); ++i)
                EXPECT_NEAR(lengths[i], expected[i], 1e-6);
        } else {
            EXPECT_EQ(decorations.size(), 1u);
        }
        contour->Display(false);
        EXPECT_TRUE(Decorations().empty());
        document->SetGroups({});
    }
}

// Point markers: kind, colour, size and place on the contour.
TEST_F(DecorationDisplayTest, MarkersSitOnTheContour)
{
    struct Case
    {
        const char *what;
        std::function<void(CTubeContour &)> set;
        Aspect_TypeOfMarker marker;
        Quantity_Color color;
        double scale;
        std::vector<double> at; // natural positions
    };
    const Case cases[] = {
        {"cooling points", [](CTubeContour &c) { c.AddColdPoints({At(7), At(25)}); }, Aspect_TOM_O,
         Quantity_Color(Quantity_NOC_GRAY), 3.0, {7, 25}},
        {"surface-correction point", [](CTubeContour &c) { c.SetSurfaceCorrectPoint(true, At(40)); },
         Aspect_TOM_PLUS, Quantity_Color(Quantity_NOC_ALICEBLUE), 3.0, {40}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.set(*contour);
        contour->Display(true);
        const auto markers = OfKind<AIS_Point>(Decorations());
        ASSERT_EQ(markers.size(), c.at.size());
        EXPECT_EQ(Decorations().size(), c.at.size());
        std::vector<gp_Pnt> expected;
        for (double s : c.at)
            expected.push_back(OnRectangle(s));
        for (const auto &marker : markers) {
            const auto aspect = marker->Attributes()->PointAspect()->Aspect();
            EXPECT_EQ(aspect->Type(), c.marker);
            EXPECT_TRUE(SameColor(aspect->Color(), c.color));
            EXPECT_DOUBLE_EQ(aspect->Scale(), c.scale);
            EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                                    [&](const gp_Pnt &p) { return p.Distance(PointOf(marker)) < 1e-6; }));
        }
        contour->Display(false);
        EXPECT_TRUE(Decorations().empty());
        contour->ClearColdPoints();
        contour->SetSurfaceCorrectPoint(false, At(0));
    }
}

// Each edge of length l is sampled at n + 1 points, n = int(l / 0.1 + 2), at
// equal steps; from each a segment of length 10 runs along the outward normal
// of the top wall, +Z. Sides 6.05 and 4.03 keep l / 0.1 off whole numbers.
TEST_F(DecorationDisplayTest, NormalsStandOnEverySampleOfEveryEdge)
{
    const double width = 6.05;
    const double depth = 4.03;
    auto small = document->CreateGroupFromEdges(RectangleOnTop(50, width, depth))->GetParent();
    const gp_Pnt corners[] = {gp_Pnt(-10, 50, TopWall), gp_Pnt(-10 + width, 50, TopWall),
                              gp_Pnt(-10 + width, 50 + depth, TopWall), gp_Pnt(-10, 50 + depth, TopWall)};
    std::vector<gp_Pnt> samples;
    for (int i = 0; i < 4; ++i) {
        const gp_Vec side(corners[i], corners[(i + 1) % 4]);
        const int n = int(side.Magnitude() / 0.1 + 2);
        for (int k = 0; k <= n; ++k)
            samples.push_back(corners[i].Translated(side * (double(k) / n)));
    }
    ASSERT_EQ(samples.size(), size_t(2 * (63 + 43)));

    document->SetGroups({small->Document()->FindGroup(small->GroupID())});
    ASSERT_EQ(DisplayedCount(), 0);
    small->DisplayNormals(true);
    const auto normals = OfKind<AIS_Shape>(Decorations());
    ASSERT_EQ(normals.size(), samples.size());
    EXPECT_EQ(DisplayedCount(), int(samples.size()));
    std::vector<bool> hit(samples.size(), false);
    for (const auto &normal : normals) {
        const auto ends = EndsOf(normal);
        EXPECT_LT(ends.second.Distance(ends.first.Translated(gp_Vec(0, 0, 10))), 1e-6);
        for (size_t i = 0; i < samples.size(); ++i) {
            if (!hit[i] && samples[i].Distance(ends.first) < 1e-6) {
                hit[i] = true;
                break;
            }
        }
    }
    EXPECT_EQ(std::count(hit.begin(), hit.end(), true), long(samples.size()));

    small->DisplayNormals(false);
    EXPECT_EQ(DisplayedCount(), 0);
}

// Both ends of every edge, in plus-sign markers: each corner of the
// rectangle is the end of two edges.
TEST_F(DecorationDisplayTest, EdgeEndsMarkBothEndsOfEveryEdge)
{
    document->DisplayVertexMarkers(true);
    const auto markers = OfKind<AIS_Point>(Decorations());
    ASSERT_EQ(markers.size(), 8u);
    for (const auto &marker : markers) {
        const auto aspect = marker->Attributes()->PointAspect()->Aspect();
        EXPECT_EQ(aspect->Type(), Aspect_TOM_PLUS);
        EXPECT_TRUE(SameColor(aspect->Color(), Quantity_Color(Quantity_NOC_YELLOW)));
        EXPECT_DOUBLE_EQ(aspect->Scale(), 2.0);
    }
    for (const gp_Pnt &corner : Corners) {
        EXPECT_EQ(std::count_if(markers.begin(), markers.end(),
                                [&](const auto &m) { return PointOf(m).Distance(corner) < 1e-6; }),
                  2);
    }
    document->DisplayVertexMarkers(false);
    EXPECT_EQ(DisplayedCount(), 0);
}

// A pick over a drawn stretch or an arrow finds the contour's edges, or
// nothing once the edges are gone: those decorations are never picked.
TEST_F(DecorationDisplayTest, PickingNeverFindsADecoration)
{
    contour->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowDirectionArrows);
    contour->AddMicroLinks({Stretch(3, 5)});
    contour->AddMotionBounds({{Stretch(22, 26), 10, 100, 1000}});
    contour->Display(true);
    Image_AlienPixMap image;
    ASSERT_TRUE(RenderView(image));
    ASSERT_FALSE(contour->ArrowsPresentation().IsNull());
    const gp_Pnt arrowTip = contour->ArrowsPresentation()->Arrows().front().first;

    auto pickAt = [&](const gp_Pnt &p_point) {
        Standard_Integer x = 0;
        Standard_Integer y = 0;
        view->Convert(p_point.X(), p_point.Y(), p_point.Z(), x, y);
        context->MoveTo(x, y, view, false);
        return context->HasDetected() ? context->DetectedInteractive()
                                      : opencascade::handle<AIS_InteractiveObject>();
    };
    const struct
    {
        const char *what;
        gp_Pnt at;
    } places[] = {{"micro-link", OnRectangle(4)}, {"motion bound", OnRectangle(24)}, {"arrow", arrowTip}};
    for (const auto &place : places) {
        SCOPED_TRACE(place.what);
        EXPECT_EQ(pickAt(place.at), opencascade::handle<AIS_InteractiveObject>(contour->EdgesPresentation()));
    }
    contour->EraseEdges();
    for (const auto &place : places) {
        SCOPED_TRACE(place.what);
        EXPECT_TRUE(pickAt(place.at).IsNull());
    }
}

// The shapes as made, before a contour restyles them: arrows in green with
// the angle 0.2 drawn at their tips; an edge list in red, 3.5 wide, that
// takes a new colour at the next redraw; an empty edge list draws nothing.
TEST_F(DecorationDisplayTest, ShapesAsMadeAndRecoloured)
{
    const gp_Pnt tips[] = {gp_Pnt(-10, 20, TopWall), gp_Pnt(10, 30, TopWall)};
    opencascade::handle<ArrowShapeList> arrows =
        new ArrowShapeList({{tips[0], gp_Dir(1, 0, 0)}, {tips[1], gp_Dir(0, 1, 0)}});
    EXPECT_DOUBLE_EQ(arrows->Attributes()->ArrowAspect()->Angle(), 0.2);
    context->Display(arrows, false);
    Image_AlienPixMap image;
    ASSERT_TRUE(RenderView(image));
    const Quantity_Color green(Quantity_NOC_GREEN);
    EXPECT_GT(CountPixelsOf(image, green), 10);
    for (const gp_Pnt &tip : tips) {
        Standard_Integer x = 0;
        Standard_Integer y = 0;
        view->Convert(tip.X(), tip.Y(), tip.Z(), x, y);
        int near = 0;
        for (int row = y - 3; row <= y + 3; ++row)
            for (int col = x - 3; col <= x + 3; ++col)
                near += image.PixelColor(col, row).GetRGB().Distance(green) < 0.1 ? 1 : 0;
        EXPECT_GT(near, 0) << "no arrow at " << tip.X() << ", " << tip.Y();
    }
    context->Remove(arrows, false);

    opencascade::handle<EdgeListShape> empty = new EdgeListShape(CTubeEdgeList());
    EXPECT_TRUE(empty->Edges().empty());
    context->Display(empty, false);
    view->Redraw();
    ASSERT_TRUE(view->ToPixMap(image, ViewWidth, ViewHeight));
    EXPECT_EQ(LitPixels(image).count, 0);
    context->Remove(empty, false);

    opencascade::handle<EdgeListShape> stretch = new EdgeListShape(contour->EdgeList().SubList(0, 20));
    context->Display(stretch, false);
    view->Redraw();
    ASSERT_TRUE(view->ToPixMap(image, ViewWidth, ViewHeight));
    const Quantity_Color red(Quantity_NOC_RED);
    const Quantity_Color blue(Quantity_NOC_BLUE1);
    EXPECT_GT(CountPixelsOf(image, red), 20);
    stretch->SetColor(blue);
    view->Redraw();
    ASSERT_TRUE(view->ToPixMap(image, ViewWidth, ViewHeight));
    EXPECT_EQ(CountPixelsOf(image, red), 0);
    EXPECT_GT(CountPixelsOf(image, blue), 20);
    EXPECT_DOUBLE_EQ(WireWidthOf(stretch), 3.5);
}

// The contour's own edges: each edge is picked on its own, with its index as
// priority; the highlight hook turns the contour green until its style is
// applied again; selection dashes the line and clearing it makes it solid
// again without touching the colour. An empty contour offers nothing.
TEST_F(DecorationDisplayTest, EdgesArePickedOneByOne)
{
    contour->SetLayer(2);
    contour->Display(true);
    Image_AlienPixMap image;
    ASSERT_TRUE(RenderView(image));
    const auto edges = contour->EdgesPresentation();
    ASSERT_EQ(edges->Edges().size(), 4u);
    EXPECT_EQ(edges->Contour(), contour.get());

    const double middles[] = {10, 25, 40, 55}; // natural positions, one per side
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const gp_Pnt at = OnRectangle(middles[i]);
        Standard_Integer x = 0;
        Standard_Integer y = 0;
        view->Convert(at.X(), at.Y(), at.Z(), x, y);
        context->MoveTo(x, y, view, false);
        ASSERT_TRUE(context->HasDetected());
        EXPECT_EQ(context->DetectedInteractive(), opencascade::handle<AIS_InteractiveObject>(edges));
        auto owner = opencascade::handle<StdSelect_BRepOwner>::DownCast(context->DetectedOwner());
        ASSERT_FALSE(owner.IsNull());
        EXPECT_TRUE(owner->Shape().IsSame(edges->Edges()[size_t(i)]));
        EXPECT_EQ(owner->Priority(), i);
    }
    // The highlight hook of the object (a picked edge's own owner draws the
    // context's hover highlight instead).
    edges->HilightOwnerWithColor(context->MainPrsMgr(), context->HighlightStyle(), context->DetectedOwner());
    EXPECT_TRUE(SameColor(WireColorOf(edges), Quantity_Color(Quantity_NOC_GREEN)));
    contour->UpdateDisplayStyle();
    EXPECT_TRUE(SameColor(WireColorOf(edges), LayerMagenta));

    context->SelectDetected();
    EXPECT_EQ(edges->Attributes()->WireAspect()->Aspect()->Type(), Aspect_TOL_DASH);
    contour->UpdateDisplayStyle();
    context->ClearSelected(false);
    EXPECT_EQ(edges->Attributes()->WireAspect()->Aspect()->Type(), Aspect_TOL_SOLID);
    EXPECT_TRUE(SameColor(WireColorOf(edges), LayerMagenta));

    opencascade::handle<CTubeEdgeListInteractiveObject> empty =
        new CTubeEdgeListInteractiveObject(CTubeEdgeList(), contour.get());
    context->Display(empty, false);
    context->Activate(empty, 0);
    EXPECT_TRUE(empty->Edges().empty());
    ASSERT_FALSE(empty->Selection(0).IsNull());
    EXPECT_TRUE(empty->Selection(0)->Entities().IsEmpty());
    contour->Display(false);
    view->Redraw();
    ASSERT_TRUE(view->ToPixMap(image, ViewWidth, ViewHeight));
    EXPECT_EQ(LitPixels(image).count, 0);
}

Quantity_Color MarkerColorOf(const opencascade::handle<AIS_InteractiveObject> &p_marker)
{
    return p_marker->Attributes()->PointAspect()->Aspect()->Color();
}

// A contour replaced by a point shows its edges in white, the point in the
// layer colour, and of its decorations only the motion bounds, the weld-joint
// shapes and the inner path; a new layer recolours the point, not the edges.
// A switched-off contour shows nothing.
TEST_F(DecorationDisplayTest, ReplacedAndSwitchedOffContours)
{
    const CTubeEdgeList inner = MakePolyline({gp_Pnt(-10, 20, 18), gp_Pnt(10, 20, 18), gp_Pnt(10, 30, 18),
                                              gp_Pnt(-10, 30, 18), gp_Pnt(-10, 20, 18)});
    const CTubeEdgeList weld = MakePolyline({gp_Pnt(-12, 18, 20), gp_Pnt(12, 18, 20)});
    contour->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowStartPoints |
                             CTubeDocument::ShowDirectionArrows);
    contour->AddMicroLinks({Stretch(3, 5)});
    contour->AddColdPoints({At(7)});
    contour->AddMotionBounds({{Stretch(22, 26), 10, 100, 1000}});
    contour->SetGap(2.0);
    contour->SetWeldJointData(weld, false, {weld});
    contour->SetInnerCutData(true, inner);
    contour->SetReplacePoint(true, gp_Ax1(gp_Pnt(0, 25, TopWall), gp_Dir(0, 0, 1)));
    contour->Display(true);

    const auto decorations = Decorations();
    EXPECT_EQ(decorations.size(), 4u);
    EXPECT_EQ(OfKind<ELListShape>(decorations).size(), 1u);
    EXPECT_EQ(OfKind<EdgeListShape>(decorations).size(), 2u); // motion bound, inner path
    ASSERT_EQ(OfKind<AIS_Point>(decorations).size(), 1u);
    const auto point = contour->ReplacePointPresentation();
    ASSERT_TRUE(IsDisplayed(point));
    EXPECT_LT(PointOf(point).Distance(gp_Pnt(0, 25, TopWall)), 1e-9);
    EXPECT_EQ(point->Attributes()->PointAspect()->Aspect()->Type(), Aspect_TOM_BALL);
    EXPECT_TRUE(SameColor(MarkerColorOf(point), LayerGreen));
    ASSERT_TRUE(IsDisplayed(contour->EdgesPresentation()));
    EXPECT_TRUE(SameColor(WireColorOf(contour->EdgesPresentation()), Quantity_Color(Quantity_NOC_WHITE)));

    contour->SetLayer(2);
    contour->UpdateDisplayStyle();
    EXPECT_TRUE(SameColor(MarkerColorOf(point), LayerMagenta));
    EXPECT_TRUE(SameColor(WireColorOf(contour->EdgesPresentation()), Quantity_Color(Quantity_NOC_WHITE)));

    contour->SetEnableManu(false);
    contour->Display(true);
    EXPECT_EQ(DisplayedCount(), 0);
}

// The start marker: a ball, red on a contour cut in the XY plane while it is
// shown, white otherwise; a new layer recolours the arrows.
TEST_F(DecorationDisplayTest, StartMarkerAndArrowColours)
{
    contour->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowStartPoints |
                             CTubeDocument::ShowDirectionArrows);
    contour->Display(true);
    ASSERT_TRUE(IsDisplayed(contour->StartPointPresentation()));
    EXPECT_EQ(contour->StartPointPresentation()->Attributes()->PointAspect()->Aspect()->Type(), Aspect_TOM_BALL);
    EXPECT_TRUE(SameColor(MarkerColorOf(contour->StartPointPresentation()), Quantity_Color(Quantity_NOC_WHITE)));
    EXPECT_LT(PointOf(contour->StartPointPresentation())
                  .Distance(OnRectangle(contour->GetStartPoint().Natura())),
              1e-6);

    contour->SetLayer(2);
    contour->UpdateDisplayStyle();
    ASSERT_TRUE(IsDisplayed(contour->ArrowsPresentation()));
    EXPECT_TRUE(SameColor(contour->ArrowsPresentation()->Attributes()->ArrowAspect()->Aspect()->Color(),
                          LayerMagenta));

    contour->SetXYPlaneCutData(true, gp_XYZ(0, 0, 1));
    contour->Display(true);
    EXPECT_TRUE(SameColor(MarkerColorOf(contour->StartPointPresentation()), Quantity_Color(Quantity_NOC_RED)));
    contour->Display(false);
    EXPECT_TRUE(SameColor(contour->StartPointColor(), Quantity_Color(Quantity_NOC_WHITE)));
}

} // namespace
