#pragma once

#include "Graph/TubeDocument.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"

#include <QPoint>

#include <memory>

// What the view benchmarks share: a part of 2,000 small squares in 200 rows
// of 10 on the flat top wall of a 60 x 40 tube, and a shown view.
namespace ManyContours {

constexpr int Rows = 200;
constexpr int Columns = 10;
constexpr double Pitch = 5.0;
constexpr double Side = 2.0;
constexpr double TubeLength = Rows * Pitch + 10.0;
constexpr double TopZ = 20.0;

std::shared_ptr<CTubeDocument> Part();

// The model point in the middle of the first edge of the square in the row
// and column.
gp_Pnt OnSquare(int p_row, int p_column);

// A shown view with its service; the document's contours are shown.
struct ShownView
{
    ShownView();

    QPoint PixelOf(const gp_Pnt &p_point) const;
    // A left click at the pixel, the cursor moved there first.
    void Click(const QPoint &p_pixel);
    // A click followed by a double-click at the pixel.
    void DoubleClick(const QPoint &p_pixel);

    CGraph3DWidget widget;
    CGraphService service{&widget};
};

} // namespace ManyContours
