#pragma once

class CTubeContour;

// A contour's lead-in as the lead-line commands keep it for undo.  The lead
// line's values mean something only while it has one; the fixed-height flag
// is kept in any case, since the commands change it on contours without a
// lead-in too.
struct LeadLineState
{
    bool has = false;
    int type = 0;
    double length = 0.0;
    double angle = 0.0;
    bool fixedHeight = false;
};

LeadLineState SaveLeadLine(const CTubeContour &p_contour);
// Gives the contour this lead-in and flag.  A locked contour keeps both, a
// point-replaced one gets no lead-in, nor does a length of 0 or less.
void ApplyLeadLine(CTubeContour &p_contour, const LeadLineState &p_state);
// Puts a saved state back: its lead-in, or none (a lock still holds).
void RestoreLeadLine(CTubeContour &p_contour, const LeadLineState &p_state);
