#pragma once

#include "Graph/TubeDocument.h"
#include "LitPixels.h"
#include "TubeFixtures.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <Image_AlienPixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Quantity_Color.hxx>
#include <TopoDS_Shape.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

constexpr double TopWall = 20.0; // top of the 60 x 40 rectangle tube
constexpr int ViewWidth = 400;
constexpr int ViewHeight = 300;

// A closed rectangle on the top wall, corner (x, y), going +X first.
CTubeEdgeList RectangleOnTop(double p_y, double p_width, double p_depth, double p_x = -10);
// Round the 20 x 10 rectangle the contour cases draw on.
constexpr double Perimeter = 60.0;

Quantity_Color WireColorOf(const opencascade::handle<AIS_InteractiveObject> &p_object);
double WireWidthOf(const opencascade::handle<AIS_InteractiveObject> &p_object);

// Total length of the edges.
double LengthOfEdges(const std::vector<TopoDS_Shape> &p_edges);

bool SameColor(const Quantity_Color &p_a, const Quantity_Color &p_b);

// The colour of a layer as the operator knows it, 8-bit RGB.
Quantity_Color RgbColor(int p_red, int p_green, int p_blue);

// Colours the view uses: the layer colours by their 8-bit RGB values, the
// others by OpenCASCADE's colour names.
inline const Quantity_Color LayerGreen = RgbColor(0, 255, 0);     // layer 0
inline const Quantity_Color LayerMagenta = RgbColor(225, 5, 225); // layer 2

// How many pixels show about that colour.
int CountPixelsOf(const Image_PixMap &p_image, const Quantity_Color &p_color);

// An OpenGL viewer with an interactive context on the private X server, and a
// document on the 60 x 40 rectangle tube shown in it.
class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The view of the document from above, front and right, on a black
    // background, ViewWidth x ViewHeight pixels.
    bool RenderView(Image_AlienPixMap &p_image);

    int DisplayedCount() const;
    bool IsDisplayed(const opencascade::handle<AIS_InteractiveObject> &p_object) const;

    opencascade::handle<Aspect_DisplayConnection> connection;
    opencascade::handle<OpenGl_GraphicDriver> driver;
    opencascade::handle<V3d_Viewer> viewer;
    opencascade::handle<AIS_InteractiveContext> context;
    opencascade::handle<Xw_Window> window;
    opencascade::handle<V3d_View> view;
    std::shared_ptr<CTubeDocument> document;
};
