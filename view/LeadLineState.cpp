/*
 * Copies a contour's lead-in out to a plain value and puts it back, so that commands can undo
 * their changes.
 */
#include "view/LeadLineState.h"

#include "Graph/TubeContour.h"

LeadLineState SaveLeadLine(const CTubeContour &p_contour)
{
    LeadLineState state;
    state.has = p_contour.HasGuideLine();
    if (state.has) {
        state.type = p_contour.GuideLineType();
        state.length = p_contour.GuideLineLength();
        state.angle = p_contour.GuideLineAngle();
    }
    state.fixedHeight = p_contour.IsGuideLineFixedHeight();
    return state;
}

void ApplyLeadLine(CTubeContour &p_contour, const LeadLineState &p_state)
{
    // The contour's setters keep a locked lead-in and refuse what cannot be
    // built (a replaced contour, no length).
    if (p_state.length > 0.0)
        p_contour.SetGuideLine(p_state.angle, p_state.length, p_state.type);
    // Set outside the length test, so a state of length 0 still passes its flag on.
    p_contour.SetGuideLineFixedHeight(p_state.fixedHeight);
}

void RestoreLeadLine(CTubeContour &p_contour, const LeadLineState &p_state)
{
    if (p_state.has)
        ApplyLeadLine(p_contour, p_state);
    else {
        // ApplyLeadLine would skip the saved length of 0 and leave the lead-in a command has
        // added, so it is removed here.
        p_contour.RemoveGuideLine();
        p_contour.SetGuideLineFixedHeight(p_state.fixedHeight);
    }
}
