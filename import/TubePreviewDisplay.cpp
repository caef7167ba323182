#include "import/TubePreviewDisplay.h"

#include "geometry/ColorNumber.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeFaceTopology.h"
#include "geometry/ViewLabel.h"
#include "platform/LabelFont.h"

#include <AIS_Shape.hxx>
#include <Aspect_Window.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <QFont>
#include <QString>
#include <QTextLayout>

namespace {

constexpr double PreviewEdgeSplitTolerance = 0.05;
constexpr int PreviewContourEdgeColour = 229;
constexpr int PreviewAxialEdgeColour = 133;
constexpr int PreviewLabelColour = 516;
constexpr double PreviewContourEdgeWidth = 1.5;
constexpr double PreviewLabelHeight = 16.0;
const Graphic3d_Vec2i PreviewLabelOffset(5, 21);
// The place of the top of a text on several lines: its first line where a
// one-line label stands.
const Graphic3d_Vec2i PreviewRefusalOffset(5, 3);

opencascade::handle<AIS_Shape> PreviewEdgeShape(const PathSegment &p_segment, int p_colour)
{
    opencascade::handle<AIS_Shape> shape = new AIS_Shape(p_segment.Edge());
    shape->SetColor(ColorFromNumber(p_colour));
    return shape;
}

// The width in pixels of the first view of the context that has a window; 0
// when none has.
int ViewWidth(const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    for (V3d_ListOfViewIterator view = p_context->CurrentViewer()->ActiveViewIterator();
         view.More(); view.Next()) {
        if (view.Value()->Window().IsNull())
            continue;
        Standard_Integer width = 0;
        Standard_Integer height = 0;
        view.Value()->Window()->Size(width, height);
        return width;
    }
    return 0;
}

// The text with a line feed wherever the toolkit breaks it into lines no
// wider than p_width in the label font: between words, and inside a word
// (a path) only where the word alone is wider.  Every character is kept.
QString BrokenIntoLines(const QString &p_text, int p_width)
{
    QFont font(QString::fromUtf8(LabelFontName()));
    font.setPixelSize(int(PreviewLabelHeight));
    QTextLayout layout(p_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(p_width);
        lines << p_text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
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
                                       Aspect_TOTP_LEFT_UPPER, PreviewLabelOffset,
                                       Graphic3d_HTA_LEFT),
                       p_redraw);
}

void DisplayPreviewRefusal(const opencascade::handle<AIS_InteractiveContext> &p_context,
                           const QString &p_reason)
{
    // A reason names the file by its whole path: on one line it would run
    // far past the view.
    const int width = ViewWidth(p_context) - 2 * PreviewLabelOffset.x();
    const QString shown = width > 0 ? BrokenIntoLines(p_reason, width) : p_reason;
    opencascade::handle<AIS_TextLabel> label =
        MakeCornerLabel(shown, PreviewFaultColour, PreviewLabelHeight, Aspect_TOTP_LEFT_UPPER,
                        PreviewRefusalOffset, Graphic3d_HTA_LEFT);
    // The lines run down from the corner: a label's own alignment stacks
    // them upwards from its place, out of the view.
    label->SetVJustification(Graphic3d_VTA_TOP);
    p_context->Display(label, false);
}
