#pragma once

#include "import/HolePositionInfo.h"
#include "import/HoleShapeInfo.h"

// The hole outline and its placement as the contour pages left them in the
// live values ("Contour Shape", "Contour Position", "Contour Hole Info" and
// "Contour Array"): what the dialogs that cut or preview holes hand to the
// outline and hole makers.

// The first and last entries (GUIDs, both included) of a page of the Manual
// table.
struct ContourParaRange
{
    const char *firstGuid;
    const char *lastGuid;
};

// The entries of the outline of that kind: its sizes (and the rotation);
// empty GUIDs for an unknown kind.
ContourParaRange ContourShapeRange(int p_kind);
// The entries of the placement on a tube of that type.
ContourParaRange ContourPlacementRange(int p_tubeType);
// "Contour Position.Add Side Index", whose maximum each dialog sets to the
// sides it offers.
extern const char *const ContourSideIndexGuid;

// The outline of that kind (HoleShapeInfo::Kind, the row of the contour
// list) with its sizes and the rotation.
HoleShapeInfo ContourShapeFromLiveValues(int p_kind);
// The placement on a tube of that type: by angle on a round tube, on a
// numbered side of any other.
HolePositionInfo ContourPlacementFromLiveValues(int p_tubeType);
