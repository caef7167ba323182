#pragma once

#include <memory>

class CGraph3DWidget;
class CTubeDocument;
struct HolePositionInfo;
struct HoleShapeInfo;

// The two previews of a hole dialog's page: the flat outline, and the holes
// on the tube where they would be cut.  Each empties its view, draws and
// fits the view to the drawing; a drawing that fails leaves its reason in
// the view instead of half a drawing, so that an edit the geometry cannot
// follow never ends the program.

// The room every part preview of the dialogs leaves round what it shows, as
// a share of the view.
constexpr double PreviewFitMargin = 0.2;

// Makes the view the outline's: seen from above, its plane never turned out
// of the screen (the middle button pans and zooms only).
void SetUpOutlinePreview(CGraph3DWidget &p_view);
void ShowOutlinePreview(CGraph3DWidget &p_view, const HoleShapeInfo &p_outline);
// The holes of the outline at the placement on the tube of the document;
// where no position fits on the chosen side, one hole is still shown at the
// side's nearest end.  Nothing but the fit when the document has no tube.
void ShowPlacementPreview(CGraph3DWidget &p_view, const std::shared_ptr<CTubeDocument> &p_tube,
                          const HoleShapeInfo &p_outline, const HolePositionInfo &p_placement);
