#pragma once

#include <QWidget>
#include <Standard_Handle.hxx>

class AIS_InteractiveContext;
class QPaintEngine;
class V3d_View;
class V3d_Viewer;

// The hidden 3-D view in which the thumbnails of nest items are rendered
// off screen: a frameless tool window with a viewer, a view on a dark grey
// background and an interactive context that shows shapes shaded.  The view
// paints the widget, so the widget itself paints nothing.  GUI thread only.
class CShapePainter : public QWidget
{
public:
    CShapePainter();
    ~CShapePainter() override;

    QPaintEngine *paintEngine() const override { return nullptr; }

    opencascade::handle<AIS_InteractiveContext> ShapeContext() const;
    opencascade::handle<V3d_View> ShapeView() const;
    opencascade::handle<V3d_Viewer> ShapeViewer() const;

private:
    opencascade::handle<AIS_InteractiveContext> m_shapeContext;
    opencascade::handle<V3d_View> m_shapeView;
    opencascade::handle<V3d_Viewer> m_shapeViewer;
};
