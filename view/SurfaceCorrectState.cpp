/*
 * Carries a contour's correction out and back in, flag and position together.
 */
#include "view/SurfaceCorrectState.h"

#include "Graph/TubeContour.h"

SurfaceCorrectState SurfaceCorrectState::Of(const CTubeContour &p_contour)
{
    SurfaceCorrectState state;
    state.present = p_contour.GetSurfaceCorrectPoint(state.position);
    return state;
}

void SurfaceCorrectState::WriteInto(CTubeContour &p_contour) const
{
    // The position is handed over even when the flag is off.
    p_contour.SetSurfaceCorrectPoint(present, position);
}
