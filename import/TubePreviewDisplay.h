#pragma once

#include "geometry/PathSegment.h"

#include <AIS_InteractiveContext.hxx>
#include <Standard_Handle.hxx>

#include <vector>

class CTubeCore;
class QString;

// The presentations that every tube preview shows (built tubes, hole cutters,
// IGES parts).  Nothing is kept and the viewer is not redrawn; the caller
// clears the view before a new preview.

// The edges of the outer faces that cut contours would follow (wider, in the
// contour colour) and the straight edges along the axis through the
// section's corners.
void DisplayPreviewEdges(const opencascade::handle<AIS_InteractiveContext> &p_context,
                         const std::vector<PathSegment> &p_contourEdges,
                         const std::vector<PathSegment> &p_axialEdges);
// Those two kinds of edges of a tube body, split along its outer section.
void DisplayBodyEdges(const opencascade::handle<AIS_InteractiveContext> &p_context,
                      CTubeCore &p_core);
// The one-line description of the tube in the upper left corner of the view,
// above everything else.
void DisplayPreviewDescription(const opencascade::handle<AIS_InteractiveContext> &p_context,
                               const QString &p_text);
// Any text in that place and style (the preview dialogs' "Loading..." and
// failure notes), in a colour given by number.
void DisplayPreviewLabel(const opencascade::handle<AIS_InteractiveContext> &p_context,
                         const QString &p_text, int p_colourNumber, bool p_redraw);
// The colour of a preview's failure notes.
constexpr int PreviewFaultColour = 412;
// Why a file is refused, in that place and style in the failure colour, on
// as many lines as it takes to read whole in the view.
void DisplayPreviewRefusal(const opencascade::handle<AIS_InteractiveContext> &p_context,
                           const QString &p_reason);
