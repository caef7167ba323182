#include "Graph/TubeDocument.h"
#include "import/IGESTubePreviewer.h"
#include "import/TubeBuilder.h"
#include "import/TubeHoleMaker.h"
#include "LitPixels.h"
#include "ShapeMeasures.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <AIS_Point.hxx>
#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Image_AlienPixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Prs3d_LineAspect.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int PreviewWidth = 400;
constexpr int PreviewHeight = 300;

// The named colours the previews are expected to use.
const Quantity_Color Green(Quantity_NOC_GREEN);
const Quantity_Color Gray(Quantity_NOC_GRAY);
const Quantity_Color Red(Quantity_NOC_RED);
const Quantity_Color Yellow(Quantity_NOC_YELLOW);
const Quantity_Color White(Quantity_NOC_WHITE);

bool IsColour(const Quantity_Color &p_a, const Quantity_Color &p_b)
{
    return p_a.Distance(p_b) < 1e-3;
}

std::string LabelText(const opencascade::handle<AIS_TextLabel> &p_label)
{
    return QString::fromUtf16(reinterpret_cast<const ushort *>(p_label->Text().ToExtString()),
                              p_label->Text().Length())
        .toStdString();
}

double EdgesLength(const TopoDS_Shape &p_shape)
{
    GProp_GProps props;
    BRepGProp::LinearProperties(p_shape, props);
    return props.Mass();
}

// The presentations of a view, sorted by kind and colour.
struct Shown
{
    std::vector<opencascade::handle<AIS_Shape>> widerGreen; // contour edges
    std::vector<opencascade::handle<AIS_Shape>> gray;       // axial edges
    std::vector<opencascade::handle<AIS_Shape>> red;        // cutters
    std::vector<opencascade::handle<AIS_Shape>> otherShapes;
    std::vector<opencascade::handle<AIS_TextLabel>> labels;
    std::vector<opencascade::handle<AIS_Point>> points;
    int count = 0;
};

Quantity_Color ShapeColour(const opencascade::handle<AIS_Shape> &p_shape)
{
    Quantity_Color colour;
    p_shape->Color(colour);
    return colour;
}


TubeBuilder BuiltRoundTube(double p_radius, double p_length)
{
    TubeBuilder builder;
    builder.m_length = p_length;
    EXPECT_TRUE(builder.BuildRoundTube(p_radius, 2));
    return builder;
}

class ImportPreviewTest : public ::testing::Test
{
protected:
    // One connection and driver for the whole suite: the X server resets
    // when its last client leaves, and a connection made meanwhile fails.
    static void SetUpTestSuite()
    {
        connection = new Aspect_DisplayConnection();
        driver = new OpenGl_GraphicDriver(connection, true);
    }

    static void TearDownTestSuite()
    {
        driver.Nullify();
        connection.Nullify();
    }

    void SetUp() override
    {
        viewer = new V3d_Viewer(driver);
        viewer->SetDefaultLights();
        viewer->SetLightOn();
        context = new AIS_InteractiveContext(viewer);
    }

    Shown ShownObjects() const
    {
        AIS_ListOfInteractive objects;
        context->DisplayedObjects(objects);
        Shown shown;
        for (const opencascade::handle<AIS_InteractiveObject> &object : objects) {
            ++shown.count;
            if (auto label = opencascade::handle<AIS_TextLabel>::DownCast(object)) {
                shown.labels.push_back(label);
            } else if (auto point = opencascade::handle<AIS_Point>::DownCast(object)) {
                shown.points.push_back(point);
            } else if (auto shape = opencascade::handle<AIS_Shape>::DownCast(object)) {
                const Quantity_Color colour = ShapeColour(shape);
                if (IsColour(colour, Green) && shape->Width() == 1.5)
                    shown.widerGreen.push_back(shape);
                else if (IsColour(colour, Gray))
                    shown.gray.push_back(shape);
                else if (IsColour(colour, Red))
                    shown.red.push_back(shape);
                else
                    shown.otherShapes.push_back(shape);
            }
        }
        return shown;
    }

    // Everything in the view except the objects the filter keeps is taken out.
    template <typename Keep>
    void RemoveAllBut(Keep p_keep)
    {
        AIS_ListOfInteractive objects;
        context->DisplayedObjects(objects);
        for (const opencascade::handle<AIS_InteractiveObject> &object : objects)
            if (!p_keep(object))
                context->Remove(object, false);
    }

    // The view on a black background, from p_projection, fitted to what is shown.
    bool Render(V3d_TypeOfOrientation p_projection, Image_AlienPixMap &p_image)
    {
        window = new Xw_Window(connection, "preview", 0, 0, PreviewWidth, PreviewHeight);
        view = viewer->CreateView();
        view->SetWindow(window);
        view->SetBackgroundColor(Quantity_Color(Quantity_NOC_BLACK));
        view->SetProj(p_projection);
        view->FitAll(0.05, false);
        view->Redraw();
        return view->ToPixMap(p_image, PreviewWidth, PreviewHeight);
    }

    static opencascade::handle<Aspect_DisplayConnection> connection;
    static opencascade::handle<OpenGl_GraphicDriver> driver;
    opencascade::handle<V3d_Viewer> viewer;
    opencascade::handle<AIS_InteractiveContext> context;
    opencascade::handle<Xw_Window> window;
    opencascade::handle<V3d_View> view;
};

opencascade::handle<Aspect_DisplayConnection> ImportPreviewTest::connection;
opencascade::handle<OpenGl_GraphicDriver> ImportPreviewTest::driver;

} // namespace

// The shape pages show the outline and its origin through the view's name.
TEST_F(ImportPreviewTest, ShapeViewShowsTheOutlineAndItsOrigin)
{
    HoleWireCreator creator;
    ASSERT_TRUE(creator.CreateObroundHole(30, 10));
    creator.SetContext(context);
    PreviewShapeView &view = creator;
    view.Show();
    const Shown shown = ShownObjects();
    EXPECT_EQ(shown.count, 2);
    EXPECT_EQ(shown.points.size(), 1u);
    ASSERT_EQ(shown.otherShapes.size(), 1u);
    const Bnd_Box box = ExactBox(shown.otherShapes[0]->Shape());
    EXPECT_NEAR(box.CornerMax().X() - box.CornerMin().X(), 40, 1e-6);
}

// The outline is shown as made, turned by the creator's angle through its
// location, with a yellow marker at its origin; seen from above, a 40 x 10
// rectangle turned a quarter stands 10 wide and 40 high.
TEST_F(ImportPreviewTest, HoleOutlinePreviewShowsTheTurnedOutlineAndItsOrigin)
{
    HoleWireCreator creator;
    creator.ShowPreview(); // no view: nothing, and no failure
    ASSERT_TRUE(creator.CreateRectHole(40, 10, 0));
    creator.SetAngle(M_PI / 2);
    creator.SetContext(context);
    creator.ShowPreview();

    const Shown shown = ShownObjects();
    EXPECT_EQ(shown.count, 2);
    ASSERT_EQ(shown.points.size(), 1u);
    Quantity_Color markerColour;
    shown.points[0]->Color(markerColour);
    EXPECT_TRUE(IsColour(markerColour, Yellow));
    EXPECT_LT(shown.points[0]->Component()->Pnt().Distance(gp::Origin()), 1e-12);
    ASSERT_EQ(shown.otherShapes.size(), 1u);
    const opencascade::handle<AIS_Shape> outline = shown.otherShapes[0];
    const Bnd_Box madeBox = ExactBox(outline->Shape());
    EXPECT_NEAR(madeBox.CornerMax().X() - madeBox.CornerMin().X(), 40, 1e-6);
    const gp_Pnt corner = gp_Pnt(20, 5, 0).Transformed(outline->LocalTransformation());
    EXPECT_LT(corner.Distance(gp_Pnt(-5, 20, 0)), 1e-9);

    Image_AlienPixMap image;
    ASSERT_TRUE(Render(V3d_Zpos, image));
    const LitArea lit = LitPixels(image);
    ASSERT_GT(lit.count, 50);
    const double aspect = double(lit.bottom - lit.top) / double(lit.right - lit.left);
    EXPECT_NEAR(aspect, 4.0, 0.6);
}

// The hole maker's preview: the body's end circles as contour edges, no side
// label but numbered ones on a section of several sides, and a red cutter for
// every placement of the array, each the outline swept to the hole's depth
// from just outside the surface into the tube.
TEST_F(ImportPreviewTest, HoleMakerPreviewShowsBodyCuttersAndSideNumbers)
{
    constexpr double Radius = 30;
    constexpr double Length = 200;
    constexpr double HoleRadius = 5;
    constexpr double Depth = 3;
    TubeBuilder builder = BuiltRoundTube(Radius, Length);
    TubeHoleMaker maker(&builder);
    maker.MakePreview(); // no view: nothing, and no failure
    maker.SetContext(context);
    ASSERT_TRUE(maker.GetHoleWireCreator().CreateRoundHole(HoleRadius));
    maker.SetHoleDepth(Depth);
    maker.SetArrayEnabled(true);
    maker.SetAxialArray(40, 2, 50);
    HolePosition top;
    HolePosition side;
    maker.AddPositionAtAngle(M_PI / 2, top); // up, +Z
    maker.AddPositionAtAngle(M_PI, side);    // towards -X
    maker.AddPosition(top);
    maker.AddPosition(side);
    maker.MakePreview();

    const Shown shown = ShownObjects();
    double circles = 0.0;
    for (const auto &edge : shown.widerGreen) {
        circles += EdgesLength(edge->Shape());
        for (TopExp_Explorer it(edge->Shape(), TopAbs_VERTEX); it.More(); it.Next()) {
            const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(it.Current()));
            EXPECT_NEAR(std::hypot(p.X(), p.Z()), Radius, 1e-6);
        }
    }
    EXPECT_NEAR(circles, 2 * 2 * M_PI * Radius, 1e-6);

    const CWire2d &section = builder.m_tubeCore.Wire2d();
    ASSERT_EQ(int(shown.labels.size()), section.CurveCount());
    std::set<std::string> numbers;
    for (const auto &label : shown.labels) {
        numbers.insert(LabelText(label));
        EXPECT_NEAR(label->Position().Y(), 0, 1e-12);
        EXPECT_NEAR(std::hypot(label->Position().X(), label->Position().Z()), Radius + 2, 1e-6);
    }
    EXPECT_EQ(numbers.size(), shown.labels.size());
    EXPECT_TRUE(numbers.count("1"));

    // Top cutters from z = R + 0.01 down, side cutters from x = -(R + 0.01)
    // inwards; at y = 40 and 90.
    struct Cutter
    {
        gp_Pnt low;
        gp_Pnt high;
    };
    const double from = Radius + 0.01;
    std::vector<Cutter> expected;
    for (double y : {40.0, 90.0}) {
        expected.push_back({gp_Pnt(-HoleRadius, y - HoleRadius, from - Depth),
                            gp_Pnt(HoleRadius, y + HoleRadius, from)});
        expected.push_back({gp_Pnt(-from, y - HoleRadius, -HoleRadius),
                            gp_Pnt(-from + Depth, y + HoleRadius, HoleRadius)});
    }
    ASSERT_EQ(shown.red.size(), expected.size());
    for (const auto &cutter : shown.red) {
        EXPECT_NEAR(ShapeVolume(cutter->Shape()), M_PI * HoleRadius * HoleRadius * Depth, 1e-6);
        const Bnd_Box box = ExactBox(cutter->Shape());
        const auto match = std::find_if(expected.begin(), expected.end(), [&](const Cutter &c) {
            return box.CornerMin().Distance(c.low) < 1e-6 && box.CornerMax().Distance(c.high) < 1e-6;
        });
        EXPECT_NE(match, expected.end());
        if (match != expected.end())
            expected.erase(match);
    }
}

// On a rectangular tube every side of the section gets its number just
// outside its middle: four flat sides and four corners.
TEST_F(ImportPreviewTest, HoleMakerPreviewNumbersEverySideOfTheSection)
{
    TubeBuilder builder;
    builder.m_length = 100;
    ASSERT_TRUE(builder.BuildRectTube(60, 40, 4, 2));
    TubeHoleMaker maker(&builder);
    maker.SetContext(context);
    maker.MakePreview(); // no outline: body and numbers only

    const double c = std::cos(M_PI / 4) * (4 + 2);
    std::vector<gp_Pnt> expected = {gp_Pnt(32, 0, 0),           gp_Pnt(-32, 0, 0),
                                    gp_Pnt(0, 0, 22),           gp_Pnt(0, 0, -22),
                                    gp_Pnt(26 + c, 0, 16 + c),  gp_Pnt(-26 - c, 0, 16 + c),
                                    gp_Pnt(26 + c, 0, -16 - c), gp_Pnt(-26 - c, 0, -16 - c)};
    const Shown shown = ShownObjects();
    EXPECT_TRUE(shown.red.empty());
    ASSERT_EQ(shown.labels.size(), 8u);
    std::set<std::string> numbers;
    for (const auto &label : shown.labels) {
        numbers.insert(LabelText(label));
        Quantity_Color colour;
        label->Color(colour);
        EXPECT_TRUE(IsColour(colour, White));
        const auto match = std::find_if(expected.begin(), expected.end(), [&](const gp_Pnt &p) {
            return p.Distance(label->Position()) < 1e-6;
        });
        EXPECT_NE(match, expected.end()) << LabelText(label);
        if (match != expected.end())
            expected.erase(match);
    }
    EXPECT_EQ(numbers, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    // The straight edges along the axis where flat sides meet the corners.
    EXPECT_EQ(shown.gray.size(), 8u);
    for (const auto &edge : shown.gray) {
        const Bnd_Box box = ExactBox(edge->Shape());
        EXPECT_NEAR(box.CornerMax().Y() - box.CornerMin().Y(), 100, 1e-6);
        EXPECT_NEAR(box.CornerMax().X() - box.CornerMin().X(), 0, 1e-6);
        EXPECT_NEAR(box.CornerMax().Z() - box.CornerMin().Z(), 0, 1e-6);
    }
}

// The builder's preview: the body's edges and, at the upper left corner of
// the view, the tube's description.
TEST_F(ImportPreviewTest, BuilderPreviewShowsBodyAndDescription)
{
    TubeBuilder unbuilt;
    unbuilt.DisplayPreview(context);
    EXPECT_EQ(ShownObjects().count, 0);

    TubeBuilder builder = BuiltRoundTube(30, 200);
    builder.DisplayPreview(context);
    const Shown shown = ShownObjects();
    double circles = 0.0;
    for (const auto &edge : shown.widerGreen)
        circles += EdgesLength(edge->Shape());
    EXPECT_NEAR(circles, 2 * 2 * M_PI * 30, 1e-6);
    ASSERT_EQ(shown.labels.size(), 1u);
    const QString description = builder.m_tubeCore.Description();
    ASSERT_TRUE(description.endsWith(QString::fromUtf8("R30×200")));
    EXPECT_EQ(QString::fromStdString(LabelText(shown.labels[0])), description);

    RemoveAllBut([](const opencascade::handle<AIS_InteractiveObject> &p_object) {
        return !opencascade::handle<AIS_TextLabel>::DownCast(p_object).IsNull();
    });
    Image_AlienPixMap image;
    ASSERT_TRUE(Render(V3d_XposYnegZpos, image));
    const LitArea lit = LitPixels(image);
    ASSERT_GT(lit.count, 50);
    // Left-aligned 5 pixels from the left edge (the description starts with
    // two spaces), on the line 21 pixels down (the baseline; the 16-pixel
    // glyphs reach at most 16 pixels above it).
    EXPECT_GE(lit.left, 5);
    EXPECT_LE(lit.left, 5 + 14);
    EXPECT_GE(lit.top, 21 - 18);
    EXPECT_LE(lit.bottom, 21 + 6);
    EXPECT_LT(lit.right, PreviewWidth / 2);
}

// The wrapped contours show in the builder's preview as their document's
// display flags say; the wrap document forgets the view afterwards.
TEST_F(ImportPreviewTest, BuilderPreviewShowsTheWrappedContoursByTheirFlags)
{
    TubeBuilder plain = BuiltRoundTube(30, 200);
    plain.DisplayPreview(context);
    const int bodyOnly = ShownObjects().count;
    context->RemoveAll(false);

    TubeBuilder wrapped = BuiltRoundTube(30, 200);
    wrapped.CoatWithDxf(QStringLiteral(PELMORA_TEST_DATA_DIR "/import/wrap_orientation.dxf"), 3, 4,
                        nullptr);
    ASSERT_TRUE(wrapped.m_coatDocument);
    const size_t groups = wrapped.m_coatDocument->GetContourGroups().size();
    ASSERT_EQ(groups, 3u);

    wrapped.m_coatDocument->SetDisplayFlags(0);
    wrapped.DisplayPreview(context);
    EXPECT_EQ(ShownObjects().count, bodyOnly);
    EXPECT_TRUE(wrapped.m_coatDocument->GetContext().IsNull());
    context->RemoveAll(false);

    wrapped.m_coatDocument->SetDisplayFlags(CTubeDocument::ShowContourFlag |
                                           CTubeDocument::ShowShadedBody);
    wrapped.DisplayPreview(context);
    // One presentation per wrapped contour and the shaded body beside the preview's own.
    EXPECT_EQ(ShownObjects().count, bodyOnly + int(groups) + 1);
    EXPECT_TRUE(wrapped.m_coatDocument->GetContext().IsNull());
}

// Rebuilding a part that is shown takes the part's presentations out of the
// view: the rebuilt document takes its place there.
TEST_F(ImportPreviewTest, RebuildHidesTheSourcePart)
{
    TubeBuilder first = BuiltRoundTube(30, 200);
    auto source = std::make_shared<CTubeDocument>();
    first.BuildDocument(source.get());
    ASSERT_FALSE(source->GetContourGroups().empty());
    source->GetTubeCore().SetName(QStringLiteral("/parts/sleeve.tbf"));
    source->SetContext(context);
    source->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowShadedBody |
                            CTubeDocument::ShowWireframeBody | CTubeDocument::ShowSectionOutline |
                            CTubeDocument::ShowFileNameLabel | CTubeDocument::ShowBodyLabel);
    source->DisplayAll(true);
    ASSERT_GT(ShownObjects().count, 5);

    TubeBuilder rebuild;
    rebuild.InitFromDocument(source);
    auto target = std::make_shared<CTubeDocument>();
    rebuild.BuildDocument(target.get());
    EXPECT_EQ(ShownObjects().count, 0);
    EXPECT_EQ(target->GetContourGroups().size(), source->GetContourGroups().size());
}

// An IGES part's preview draws its edges in the same colours as the builders'
// previews: contour edges green and wider, wire edges gray.
TEST_F(ImportPreviewTest, IgesPreviewUsesThePreviewColours)
{
    IGESTubePreviewer previewer;
    previewer.m_contourEdges = {
        PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge()),
        PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(10, 0, 0), gp_Pnt(10, 0, 10)).Edge())};
    previewer.m_wireEdges = {
        PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 50, 0)).Edge())};
    previewer.Display(context, false);
    const Shown shown = ShownObjects();
    EXPECT_EQ(shown.count, 3);
    EXPECT_EQ(shown.widerGreen.size(), 2u);
    EXPECT_EQ(shown.gray.size(), 1u);
}
