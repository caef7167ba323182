/*
 * Sets up a complete Open CASCADE display inside a Qt widget: the graphic driver carries the
 * viewer, the viewer makes the view and serves the context, and the view draws into the widget's
 * window. The constructor does all of it in that order, since each object is built from the one
 * before.
 */
#include "nest/ShapePainter.h"

#include "Graph/OcctWindow.h"

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Quantity_Color.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

namespace {

constexpr double PainterBackground = 27.0 / 255.0;

} // namespace

CShapePainter::CShapePainter()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    opencascade::handle<OcctWindow> window = new OcctWindow(this);
    opencascade::handle<Aspect_DisplayConnection> connection = new Aspect_DisplayConnection();
    opencascade::handle<OpenGl_GraphicDriver> driver = new OpenGl_GraphicDriver(connection, true);
    m_shapeViewer = new V3d_Viewer(driver);
    m_shapeView = m_shapeViewer->CreateView();
    m_shapeView->SetWindow(window);
    if (!window->IsMapped())
        window->Map();
    m_shapeContext = new AIS_InteractiveContext(m_shapeViewer);
    m_shapeViewer->SetDefaultLights();
    m_shapeViewer->SetLightOn();
    m_shapeView->SetBackgroundColor(
        Quantity_Color(PainterBackground, PainterBackground, PainterBackground, Quantity_TOC_RGB));
    // Makes the view take over the present size of the window it was given above.
    m_shapeView->MustBeResized();
    m_shapeContext->SetDisplayMode(AIS_Shaded, true);
}

CShapePainter::~CShapePainter() = default;

// The handle shares the painter's own context, so whatever a caller displays stays there until it
// is removed.
opencascade::handle<AIS_InteractiveContext> CShapePainter::ShapeContext() const
{
    return m_shapeContext;
}

opencascade::handle<V3d_View> CShapePainter::ShapeView() const
{
    return m_shapeView;
}

opencascade::handle<V3d_Viewer> CShapePainter::ShapeViewer() const
{
    return m_shapeViewer;
}
