/*
 * Builds the tube part with its grid of square contours and drives a shown 3D widget with made-up
 * mouse events. Part and OnSquare both place squares through SquareX and SquareY, so a point from
 * OnSquare lies on an edge of a contour that Part made. ShownView::PixelOf turns such a point into
 * a widget pixel, which Click and DoubleClick then send to the widget.
 */
#include "ManyContoursView.h"

#include "Graph/ContourGroup.h"
#include "geometry/TubeEdgeList.h"
#include "import/TubeBuilder.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <V3d_View.hxx>
#include <gp_Pln.hxx>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace ManyContours {

namespace {

// A small closed square on the flat top wall of the 60 x 40 tube.
CTubeEdgeList SquareOnTop(double p_x, double p_y)
{
    const gp_Pln plane(gp_Pnt(0, 0, TopZ), gp_Dir(0, 0, 1));
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(plane, -30, 30, 0, TubeLength).Face();
    // The first corner is repeated as the fifth, so the four edges between neighbours close the
    // square.
    const gp_Pnt corners[] = {gp_Pnt(p_x, p_y, TopZ), gp_Pnt(p_x + Side, p_y, TopZ),
                              gp_Pnt(p_x + Side, p_y + Side, TopZ), gp_Pnt(p_x, p_y + Side, TopZ),
                              gp_Pnt(p_x, p_y, TopZ)};
    CTubeEdgeList list;
    for (int i = 1; i < 5; ++i)
        list.Append(PathSegment(BRepBuilderAPI_MakeEdge(corners[i - 1], corners[i]).Edge(), face, false));
    list.UpdateLengths();
    return list;
}

// Columns 0 to 9 start at -25 to 20, so the last square ends at 22, inside the face's limit of 30.
double SquareX(int p_column)
{
    return -25 + p_column * Pitch;
}

double SquareY(int p_row)
{
    return 5 + p_row * Pitch;
}

void SendMouse(QWidget &p_widget, QEvent::Type p_type, const QPoint &p_pixel, Qt::MouseButtons p_buttons)
{
    // A move must name no button as its cause; p_buttons is the state after the event, so a
    // release passes none.
    QMouseEvent event(p_type, p_pixel, p_widget.mapToGlobal(p_pixel),
                      p_type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, p_buttons, Qt::NoModifier);
    QApplication::sendEvent(&p_widget, &event);
}

} // namespace

std::shared_ptr<CTubeDocument> Part()
{
    TubeBuilder builder(TubeLength, 0.0, 0.0);
    builder.BuildRectTube(60, 40, 4, 2);
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column)
            document->CreateGroupFromEdges(SquareOnTop(SquareX(column), SquareY(row)));
    }
    return document;
}

gp_Pnt OnSquare(int p_row, int p_column)
{
    // The first edge runs along X, so only X is shifted: row 100, column 5 gives (1, 505, 20).
    return gp_Pnt(SquareX(p_column) + Side / 2, SquareY(p_row), TopZ);
}

ShownView::ShownView()
{
    GetSysPara()->m_processViewMode = true;
    widget.resize(800, 600);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        qWarning("the benchmark view was not shown");
}

QPoint ShownView::PixelOf(const gp_Pnt &p_point) const
{
    Standard_Integer x = 0;
    Standard_Integer y = 0;
    // The projection uses the camera as it stands now, so a pixel goes stale once the view moves.
    widget.View()->Convert(p_point.X(), p_point.Y(), p_point.Z(), x, y);
    return QPoint(x, y);
}

void ShownView::Click(const QPoint &p_pixel)
{
    SendMouse(widget, QEvent::MouseMove, p_pixel, Qt::NoButton);
    SendMouse(widget, QEvent::MouseButtonPress, p_pixel, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, p_pixel, Qt::NoButton);
}

void ShownView::DoubleClick(const QPoint &p_pixel)
{
    Click(p_pixel);
    // Qt reports the second press of a double-click as this event, in place of a plain press.
    SendMouse(widget, QEvent::MouseButtonDblClick, p_pixel, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, p_pixel, Qt::NoButton);
}

} // namespace ManyContours
