#pragma once

#include "geometry/TubeCore.h"

#include <AIS_InteractiveContext.hxx>
#include <Standard_Handle.hxx>

// The part document as far as its contours need it: the tube body they lie on
// and the display flags every contour copies.
class CTubeDocument
{
public:
    // Bits of the display flags.
    enum DocDisplayFlag : int {
        ShowStartPoints = 0x1,
        ShowSortNumbers = 0x2,
        ShowTravelLines = 0x4,
        ShowDirectionArrows = 0x8,
        ShowSectionOutline = 0x10,
        ShowBodyLabel = 0x20,
        ShowFileNameLabel = 0x40,
        ShowShadedBody = 0x80,
        ShowWireframeBody = 0x100,
        ShowContours = 0x200
    };

    CTubeCore &TubeCore() { return m_tubeCore; }
    const CTubeCore &TubeCore() const { return m_tubeCore; }

    int DisplayFlags() const { return m_displayFlags; }
    void SetDisplayFlags(int p_flags) { m_displayFlags = p_flags; }

    // The view the document is shown in; empty while it is detached.
    const opencascade::handle<AIS_InteractiveContext> &Context() const { return m_context; }

private:
    CTubeCore m_tubeCore;
    int m_displayFlags = ShowContours;
    opencascade::handle<AIS_InteractiveContext> m_context;
};
