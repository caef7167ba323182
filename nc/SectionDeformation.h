#pragma once

#include <Bnd_Box.hxx>
#include <gp_Pnt.hxx>
#include <gp_XY.hxx>

#include <QList>

#include <map>
#include <vector>

class CDeformProbePlan;

namespace NCAlgorithm {

// One contour as the probe planning sees it: the box of its edges and of its
// inner outline, and the middle of that box's Y range.
struct DeformProbeRecord
{
    Bnd_Box box;
    double y = 0.0;
};

// The window of part Y positions in which zero-tail mode must start.
struct ZeroTailWindow
{
    double lo = 0.0;
    double hi = 0.0;
};

// Where zero-tail mode starts: at a contour, or at the jump before one (the
// jump then goes to the window's middle Y).
struct ZeroTailStart
{
    enum Kind { None, AtContour, AtJumpBefore };
    Kind kind = None;
    size_t contour = 0;
    double windowY = 0.0;
};

// Deformation probing and zero-tail placement for the contours of one feed
// position, apart from the dispatcher that queues their items.
class SectionDeformation
{
public:
    // The contours (by index) to probe before, each with its probe Y.  The
    // first is probed when p_probeFirst is set; later ones where the contour
    // Y moved by the spacing, and nearest to every multiple of the spacing
    // over the whole Y range, unless a probe point would land on an earlier
    // contour.
    static std::map<size_t, double> PlanProbes(const std::vector<gp_Pnt> &p_probePoints,
                                               const std::vector<DeformProbeRecord> &p_records,
                                               double p_spacing, bool p_probeFirst);

    // The deformation from the probe's negated heights: the four-point rule
    // on a round tube, the least-squares fit on others.  False, p_deform
    // untouched, when the count does not match the plan's probes.
    static bool DeformationFromHeights(CDeformProbePlan &p_plan, const QList<double> &p_negatedHeights,
                                       bool p_roundTube, gp_XY &p_deform);

    // The fixed deviation of single-sided centring for a face of a
    // rectangle tube (manual values "Single Sided Center Deviation A".."D").
    static gp_XY SingleSidedCentreDeformation(int p_faceIndex);

    // The window for the cut's origin Y from the machine's Y1 length and the
    // short-tail trigger position.
    static ZeroTailWindow ZeroTailWindowFor(double p_originY);
    // Throws std::exception when a contour spans the whole window.
    static ZeroTailStart FindZeroTailStart(const std::vector<Bnd_Box> &p_contourBoxes,
                                           const ZeroTailWindow &p_window);
};

} // namespace NCAlgorithm
