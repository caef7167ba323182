/*
 * Builds test outlines, reads colours, widths and lengths back from shapes, and counts pixels of a
 * colour in a rendered picture. Around these helpers it sets up a viewer, a context and a tube
 * document for each test, on one connection and driver that outlive them. A test renders only
 * after SetUp, because the view comes from the viewer made there.
 */
#include "ViewerFixture.h"

#include "PolylineFixture.h"

#include <AIS_ListOfInteractive.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Prs3d_LineAspect.hxx>

#include <algorithm>

CTubeEdgeList RectangleOnTop(double p_y, double p_width, double p_depth, double p_x)
{
    // The first corner is repeated to close the outline: y 0, width 20, depth 10 and the default x
    // run from (-10, 0) through (10, 0), (10, 10) and (-10, 10) back to (-10, 0).
    return MakePolyline({gp_Pnt(p_x, p_y, TopWall), gp_Pnt(p_x + p_width, p_y, TopWall),
                         gp_Pnt(p_x + p_width, p_y + p_depth, TopWall),
                         gp_Pnt(p_x, p_y + p_depth, TopWall), gp_Pnt(p_x, p_y, TopWall)});
}

Quantity_Color WireColorOf(const opencascade::handle<AIS_InteractiveObject> &p_object)
{
    return p_object->Attributes()->WireAspect()->Aspect()->Color();
}

double WireWidthOf(const opencascade::handle<AIS_InteractiveObject> &p_object)
{
    return p_object->Attributes()->WireAspect()->Aspect()->Width();
}

double LengthOfEdges(const std::vector<TopoDS_Shape> &p_edges)
{
    double length = 0.0;
    for (const TopoDS_Shape &edge : p_edges) {
        // LinearProperties adds to what props already holds, so each edge needs a fresh one;
        // sharing it would count edges of 20 and 10 as 20 + 30.
        GProp_GProps props;
        BRepGProp::LinearProperties(edge, props);
        length += props.Mass();
    }
    return length;
}

bool SameColor(const Quantity_Color &p_a, const Quantity_Color &p_b)
{
    return p_a.Distance(p_b) < 1e-3;
}

Quantity_Color RgbColor(int p_red, int p_green, int p_blue)
{
    return Quantity_Color(p_red / 255.0, p_green / 255.0, p_blue / 255.0, Quantity_TOC_RGB);
}

int CountPixelsOf(const Image_PixMap &p_image, const Quantity_Color &p_color)
{
    // The picture holds the sRGB values of the colours, as they are read.
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    p_color.Values(red, green, blue, Quantity_TOC_sRGB);
    // Tagged as plain RGB so that the converted numbers are kept as they are and not converted a
    // second time.
    const Quantity_Color shown(red, green, blue, Quantity_TOC_RGB);
    int count = 0;
    for (int row = 0; row < int(p_image.SizeY()); ++row) {
        for (int col = 0; col < int(p_image.SizeX()); ++col) {
            // Off by 0.05 in all three channels is a distance of 0.087 and counts; off by 0.06 is
            // 0.104 and does not.
            if (p_image.PixelColor(col, row).GetRGB().Distance(shown) < 0.1)
                ++count;
        }
    }
    return count;
}

namespace {

// One display connection and driver for the whole run, kept until it ends:
// the X server may reset when its last client leaves, and a connection opened
// meanwhile is refused.  Every fixture of the executable shares them.
struct SharedDisplay
{
    // Must stay declared before driver, whose initialiser uses it.
    opencascade::handle<Aspect_DisplayConnection> connection = new Aspect_DisplayConnection();
    opencascade::handle<OpenGl_GraphicDriver> driver = new OpenGl_GraphicDriver(connection, true);
};

const SharedDisplay &TheDisplay()
{
    static const SharedDisplay display;
    return display;
}

} // namespace

void ViewerTest::SetUp()
{
    connection = TheDisplay().connection;
    driver = TheDisplay().driver;
    viewer = new V3d_Viewer(driver);
    viewer->SetDefaultLights();
    viewer->SetLightOn();
    context = new AIS_InteractiveContext(viewer);
    document = MakeTubeDocument(TubeKind::Rectangle, 2.0);
    document->SetContext(context);
}

void ViewerTest::TearDown()
{
    // The document was given the context, so it is let go first.
    document.reset();
    context.Nullify();
}

bool ViewerTest::RenderView(Image_AlienPixMap &p_image)
{
    window = new Xw_Window(connection, "view", 0, 0, ViewWidth, ViewHeight);
    view = viewer->CreateView();
    view->SetWindow(window);
    view->SetBackgroundColor(Quantity_Color(Quantity_NOC_BLACK));
    view->SetProj(V3d_XposYnegZpos);
    // The fit depends on the window size and projection set above; false leaves the drawing to
    // Redraw.
    view->FitAll(0.05, false);
    view->Redraw();
    return view->ToPixMap(p_image, ViewWidth, ViewHeight);
}

int ViewerTest::DisplayedCount() const
{
    AIS_ListOfInteractive objects;
    context->DisplayedObjects(objects);
    return objects.Extent();
}

bool ViewerTest::IsDisplayed(const opencascade::handle<AIS_InteractiveObject> &p_object) const
{
    return !p_object.IsNull() && context->IsDisplayed(p_object);
}
