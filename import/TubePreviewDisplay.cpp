#include "import/TubePreviewDisplay.h"

#include "geometry/ColorNumber.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeFaceTopology.h"
#include "geometry/ViewLabel.h"

#include <AIS_Shape.hxx>

#include <QString>

namespace {

constexpr double PreviewEdgeSplitTolerance = 0.05;
constexpr int PreviewContourEdgeColour = 229;
constexpr int PreviewAxialEdgeColour = 133;
constexpr int PreviewLabelColour = 516;
constexpr double PreviewContourEdgeWidth = 1.5;
constexpr double PreviewLabelHeight = 16.0;

opencascade::handle<AIS_Shape> PreviewEdgeShape(const PathSegment &p_segment, int p_colour)
{
    opencascade::handle<AIS_Shape> shape = new AIS_Shape(p_segment.Edge());
    shape->SetColor(ColorFromNumber(p_colour));
    return shape;
}

} // namespace

void DisplayPreviewEdges(const opencascade::handle<AIS_InteractiveContext> &p_context,
                         const std::vector<PathSegment> &p_contourEdges,
                         const std::vector<PathSegment> &p_axialEdges)
{
    for (const PathSegment &segment : p_contourEdges) {
        opencascade::handle<AIS_Shape> edge = PreviewEdgeShape(segment, PreviewContourEdgeColour);
        edge->SetWidth(PreviewContourEdgeWidth);
        p_context->Display(edge, false);
    }
    for (const PathSegment &segment : p_axialEdges)
        p_context->Display(PreviewEdgeShape(segment, PreviewAxialEdgeColour), false);
}

void DisplayBodyEdges(const opencascade::handle<AIS_InteractiveContext> &p_context,
                      CTubeCore &p_core)
{
    std::vector<PathSegment> contourEdges;
    std::vector<PathSegment> axialEdges;
    CTubeFaceTopology(&p_core).SplitEdgesOnWire(p_core.Wire2d(), contourEdges, axialEdges,
                                                PreviewEdgeSplitTolerance);
    DisplayPreviewEdges(p_context, contourEdges, axialEdges);
}

void DisplayPreviewDescription(const opencascade::handle<AIS_InteractiveContext> &p_context,
                               const QString &p_text)
{
    DisplayPreviewLabel(p_context, p_text, PreviewLabelColour, false);
}

void DisplayPreviewLabel(const opencascade::handle<AIS_InteractiveContext> &p_context,
                         const QString &p_text, int p_colourNumber, bool p_redraw)
{
    p_context->Display(MakeCornerLabel(p_text, p_colourNumber, PreviewLabelHeight,
                                       Aspect_TOTP_LEFT_UPPER, Graphic3d_Vec2i(5, 21),
                                       Graphic3d_HTA_LEFT),
                       p_redraw);
}
