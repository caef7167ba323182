/*
 * Turns a contour into the path the head follows, with its speed bounds and craft events. The
 * source edges are smoothed if enabled, given their section reference and, on some rectangular
 * tubes, split by normal; then the lead-in is built and the cut is started at the start point,
 * reversed if asked and adjusted for the gap. The contour's marks go through the same scaling,
 * rebasing and reversal as the cut, and are shifted by the lead-in only when they become bounds or
 * events. A change to one of these steps therefore has to be matched on the other side.
 */
#include "nc/NCDispatcherEx.h"

#include "Graph/GuideLineMaker.h"
#include "Graph/TubeContour.h"
#include "geometry/NaturaRange.h"
#include "geometry/TubeCore.h"
#include "nc/ColdPointEvent.h"
#include "nc/CombineVelBounds.h"
#include "nc/CutSectionProfiles.h"
#include "nc/LaserRateEvent.h"
#include "nc/MicroLinkEvent.h"
#include "nc/PathSmoothEngine.h"
#include "nc/SplitSegmentsByNormal.h"
#include "params/ParaLiveValues.h"

#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>

namespace NCAlgorithm {

namespace {

// A square chamfer this close to the corner radius is the rounded corner.
constexpr double ChamferTolerance = 0.0001;

// A stretch of the path, in arc length from its start.
struct Stretch
{
    double start = 0.0;
    double end = 0.0;
};

// The stretches, cooling points and motion bounds of a contour, measured on
// the path the head follows.
struct ContourMarks
{
    std::vector<NaturaRange> laserOff;
    std::vector<NaturaPosition> coolingPoints;
    std::vector<ContourMotionBound> motionBounds;
};

// On a plane tube the segments lose their section profile and all get the normal +Z. On other
// tubes they are given a pointer to the inner or the cut profile, so p_profiles has to outlive the
// returned list.
CTubeEdgeList WithSectionReference(const CTubeEdgeList &p_source, const CTubeCore &p_tube,
                                   CutSectionProfiles &p_profiles, bool p_innerCut)
{
    if (p_tube.Type() != PlaneTube)
        return WithSectionProfile(p_source, p_innerCut ? &p_profiles.inner : &p_profiles.cut);
    CTubeEdgeList flat;
    for (PathSegment segment : p_source.Segments()) {
        segment.SetSectionProfile(nullptr);
        segment.SetNormal(gp_Dir(0.0, 0.0, 1.0));
        flat.Append(segment);
    }
    flat.UpdateLengths();
    return flat;
}

CTubeEdgeList SmoothedSource(const CTubeEdgeList &p_source, const CTubeCore &p_tube, bool p_innerCut)
{
    PathSmoothEngine engine(p_source, p_tube, p_innerCut);
    engine.Perform(GetSysPara()->m_curveSmoothPrecision);
    CTubeEdgeList smoothed = engine.SmoothPath();
    smoothed.UpdateLengths();
    return smoothed;
}

ContourMarks MarksOnLength(const CTubeContour &p_contour, double p_length)
{
    ContourMarks marks;
    // Micro-links and fly-cut intervals are merged before they become events, because leaving one
    // event switches the laser on, which would light it inside another that overlaps.
    std::vector<NaturaRange> off = p_contour.GetMicroLinks();
    const std::vector<NaturaRange> flyCuts = p_contour.GetFlyCutIntervals();
    off.insert(off.end(), flyCuts.begin(), flyCuts.end());
    for (const NaturaRange &range : MergeNaturaRanges(off))
        marks.laserOff.push_back(range.Scaled(p_length));
    for (const NaturaPosition &point : p_contour.GetColdPoints())
        marks.coolingPoints.push_back(point.Scaled(p_length));
    // The loop works on a copy: only the range is scaled to the path, while the velocity,
    // acceleration and jerk limits stay as they are.
    for (ContourMotionBound bound : p_contour.GetMotionBounds()) {
        bound.range = bound.range.Scaled(p_length);
        marks.motionBounds.push_back(bound);
    }
    return marks;
}

// Measures everything from the start point B of a closed path.  A cooling
// point that cannot be measured from there fails the build (std::exception).
void RebaseMarks(ContourMarks &p_marks, double p_start)
{
    for (NaturaRange &range : p_marks.laserOff)
        range = range.Rebased(p_start);
    for (ContourMotionBound &bound : p_marks.motionBounds)
        bound.range = bound.range.Rebased(p_start);
    for (NaturaPosition &point : p_marks.coolingPoints)
        point = point.Rebased(p_start);
}

void ReverseMarks(ContourMarks &p_marks)
{
    for (NaturaRange &range : p_marks.laserOff)
        range = range.Reversed();
    for (ContourMotionBound &bound : p_marks.motionBounds)
        bound.range = bound.range.Reversed();
    for (NaturaPosition &point : p_marks.coolingPoints)
        point = point.Reversed();
}

// A range on the path, moved by the lead-in; a range that runs over the
// seam of a closed path ends past its length.
Stretch OnPath(const NaturaRange &p_range, double p_leadIn)
{
    // On a closed path of length 100 with a lead-in of 5, a range from 90 to 10 ends before it
    // starts, so its end becomes 110 and the stretch runs from 95 to 115.
    double start = p_range.first.Natura();
    double end = p_range.second.Natura();
    if (end < start)
        end += p_range.first.MaxNatura();
    return {start + p_leadIn, end + p_leadIn};
}

// Gives the index of the section edge the point projects to, with Y dropped since the section lies
// in XZ, or -1 when there is no projection.
int ProjectOnSection(const CWire2d &p_wire, const gp_Pnt &p_point)
{
    int index = -1;
    double parameter = 0.0;
    const double distance = p_wire.ProjectPoint(gp_Pnt2d(p_point.X(), p_point.Z()), index, parameter);
    return distance >= CWire2d::NoProjection ? -1 : index;
}

gp_Pnt SegmentMiddle(const PathSegment &p_segment)
{
    return p_segment.PointAt((p_segment.FirstParameter() + p_segment.LastParameter()) / 2.0);
}

// The lead-in is followed at a fixed height over the face the cut begins
// on: the reference is the middle of the cut's leading stretch on that face.
void SetFixedHeight(const CTubeContour &p_contour, const CTubeCore &p_tube,
                    const CTubeEdgeList &p_cut, NCCutPath &p_out)
{
    p_out.fixedHeight = false;
    if (!p_contour.HasGuideLine() || !p_contour.IsGuideLineFixedHeight() || p_cut.IsEmpty())
        return;
    const CWire2d &section = p_tube.Wire2d();
    const int face = ProjectOnSection(section, SegmentMiddle(p_cut.Segment(0)));
    if (face < 0)
        return;
    double length = 0.0;
    // Counting stops at the first segment on another face, so a later return to the first face
    // adds nothing. Segments of 10 and 5 on the face followed by one elsewhere give 15, and the
    // reference is taken at 7.5.
    for (const PathSegment &segment : p_cut.Segments()) {
        if (ProjectOnSection(section, SegmentMiddle(segment)) != face)
            break;
        length += segment.Length();
    }
    if (length <= 0.0)
        return;
    const gp_Pnt middle = p_cut.PointAtNatural(length / 2.0);
    p_out.fixedHeight = true;
    p_out.fixedHeightReference.point = middle;
    p_out.fixedHeightReference.normal =
        p_tube.OuterProfile().NormalAtPoint(gp_Pnt2d(middle.X(), middle.Z()), face);
}

void AppendEdges(CTubeEdgeList &p_to, const CTubeEdgeList &p_from)
{
    for (const PathSegment &segment : p_from.Segments())
        p_to.Append(segment);
    p_to.UpdateLengths();
}

// A gap stops the cut short of its end; a negative gap cuts past the start
// again by its length.
CTubeEdgeList WithGap(const CTubeEdgeList &p_cut, double p_gap)
{
    // On a cut of 100, a gap of 2 keeps 0 to 98, and a gap of -2 appends the first 2 again for a
    // length of 102.
    if (p_gap > 0.0)
        return p_cut.SubList(0.0, p_cut.Length() - p_gap);
    if (p_gap < 0.0) {
        CTubeEdgeList overcut = p_cut;
        AppendEdges(overcut, p_cut.SubList(0.0, -p_gap));
        return overcut;
    }
    return p_cut;
}

std::vector<VelocityBound> PathBounds(const ContourMarks &p_marks, double p_leadIn, double p_length)
{
    std::vector<VelocityBound> bounds;
    // With nothing to limit, the list stays empty instead of holding one bound over the whole
    // path.
    if (p_marks.coolingPoints.empty() && p_marks.motionBounds.empty())
        return bounds;
    VelocityBound base;
    base.start = 0.0;
    base.end = p_length;
    std::vector<VelocityBound> motion;
    for (const ContourMotionBound &limit : p_marks.motionBounds) {
        const Stretch stretch = OnPath(limit.range, p_leadIn);
        VelocityBound bound;
        bound.maxVelocity = bound.startVelocity = bound.endVelocity = limit.vel;
        bound.maxAcceleration = limit.acc;
        bound.maxJerk = limit.jerk;
        bound.start = stretch.start;
        bound.end = stretch.end;
        motion.push_back(bound);
    }
    // Rebasing and reversing can change the order the contour gave, so the limits are sorted by
    // start again before they are combined.
    std::sort(motion.begin(), motion.end(),
              [](const VelocityBound &a, const VelocityBound &b) { return a.start < b.start; });
    CombineVelBounds(bounds, {base}, motion);
    for (const NaturaPosition &point : p_marks.coolingPoints) {
        // The head comes to rest on a cooling point.
        VelocityBound stop;
        stop.startVelocity = stop.endVelocity = 0.0;
        stop.start = stop.end = point.Natura() + p_leadIn;
        // Each stop is merged into the result so far; a separate output list is needed because
        // bounds is also the input.
        std::vector<VelocityBound> combined;
        CombineVelBounds(combined, bounds, {stop});
        bounds = std::move(combined);
    }
    return bounds;
}

// Events are appended by kind, not sorted by their position along the path.
void AddEvents(const CTubeContour &p_contour, const ContourMarks &p_marks, double p_leadIn,
               double p_length, NCCutPath &p_out)
{
    for (const NaturaRange &range : p_marks.laserOff) {
        const Stretch stretch = OnPath(range, p_leadIn);
        p_out.craftEvents.push_back(std::make_shared<CMicroLinkEvent>(stretch.start, stretch.end));
    }
    const double dwell = GetSysPara()->m_coolPointDelay;
    for (const NaturaPosition &point : p_marks.coolingPoints)
        p_out.craftEvents.push_back(std::make_shared<CColdPointEvent>(point.Natura() + p_leadIn, dwell));

    const CLayerPara &layer = *GetLayerPara(p_contour.GetLayer());
    // The stretch is measured from the start of the lead-in. A start length of 3 at 60 percent
    // gives power factor 0.6 from 0 to 3 and leaves the frequency alone; a path of 3 or shorter
    // gets no event.
    const double startLength = layer.m_startLength;
    if (startLength > 0.0 && p_length > startLength)
        p_out.craftEvents.push_back(std::make_shared<CLaserRateEvent>(
            0.0, startLength, layer.m_startPwmPercent * 0.01, 1.0));
    // Measured back from the end of the whole path: with a length of 105 and an end length of 4,
    // the event covers 101 to 105.
    const double endLength = layer.m_endLength;
    // Lowering the power at the end only suits a closed cut that meets its start.
    if (endLength > 0.0 && p_length > endLength && !p_contour.EdgeList().IsEmpty() &&
        p_contour.EdgeList().IsClosed() && p_contour.GetGap() == 0.0)
        p_out.craftEvents.push_back(std::make_shared<CLaserRateEvent>(
            p_length - endLength, p_length, layer.m_endPwmPercent * 0.01, 1.0));
}

// Gives the lead-in as well as the cut one common normal and drops their section profiles, so the
// head keeps a single direction along the path.
void FaceXYPlane(const CTubeContour &p_contour, NCCutPath &p_out)
{
    CTubeEdgeList flat;
    for (PathSegment segment : p_out.path.Segments()) {
        segment.SetSectionProfile(nullptr);
        segment.SetNormal(p_contour.GetXYPlaneCutNormal());
        flat.Append(segment);
    }
    flat.UpdateLengths();
    p_out.path = flat;
}

} // namespace

void NCDispatcherEx::BuildCutPath(CTubeCore *p_tube, std::shared_ptr<CTubeContour> p_contour,
                                  bool p_forward, NCCutPath &p_out)
{
    // Makes new section profiles for this one path; the other overload lets several paths share a
    // set.
    BuildCutPath(p_tube, MakeCutSectionProfiles(*p_tube), std::move(p_contour), p_forward, p_out);
}

void NCDispatcherEx::BuildCutPath(CTubeCore *p_tube, const std::shared_ptr<CutSectionProfiles> &p_profiles,
                                  std::shared_ptr<CTubeContour> p_contour, bool p_forward, NCCutPath &p_out)
{
    // Holding the shared pointer keeps the profiles alive as long as the path whose segments point
    // into them. The resets below let the caller reuse p_out without old bounds or events staying
    // in it.
    p_out.sectionProfiles = p_profiles;
    p_out.path = CTubeEdgeList();
    p_out.velocityBounds.clear();
    p_out.craftEvents.clear();
    p_out.pointOnly = false;
    p_out.fixedHeight = false;
    p_out.leadInLength = 0.0;
    const CTubeContour &contour = *p_contour;

    // A contour replaced by a point takes its position and normal from the replacing axis and
    // leaves the path empty.
    if (contour.IsReplacedByPoint()) {
        p_out.pointOnly = true;
        p_out.point.point = contour.GetReplaceAxis().Location();
        p_out.point.normal = contour.GetReplaceAxis().Direction();
        return;
    }
    if (contour.EdgeList().IsEmpty())
        return;

    const bool innerCut = contour.IsInnerCut();
    CTubeEdgeList source = contour.CutSourceEdges();
    source.UpdateLengths();
    if (GetSysPara()->m_enableCurveSmooth)
        source = SmoothedSource(source, *p_tube, innerCut);
    // Taken after smoothing, which may change the length, so that the marks and the start point
    // are scaled to the path really followed.
    const double u = source.Length();

    CTubeEdgeList b = WithSectionReference(source, *p_tube, *p_profiles, innerCut);
    // Only a rectangular tube whose chamfer differs from the corner radius is split: chamfer 2
    // with radius 3 is, chamfer 3 with radius 3.00005 is not.
    if (p_tube->Type() == RectangleTube && p_tube->SquareChamfer() != 0.0 &&
        std::abs(p_tube->SquareChamfer() - p_tube->CornerRadius()) > ChamferTolerance)
        b = splitSegmentsByNormal(b);

    const NaturaPosition contourStart = contour.GetStartPoint();
    // The start is kept as a ratio of the contour: 0.25 on a path of 400 gives 100.
    const double startNatura = contourStart.Ratio() * u;
    const NaturaPosition start(startNatura, contourStart.IsClosed(), u);
    ContourMarks marks = MarksOnLength(contour, u);

    if (contour.HasGuideLine()) {
        // The maker works on the edges before they are rebased or reversed, which is why it is
        // told about the reversal itself.
        CGuideLineMaker maker(start, &b, contour.IsDirectionReverse(), contour.IsOutSideReverse(),
                              contour.GuideLineAngle(), contour.GuideLineLength(),
                              contour.GuideLineType());
        maker.Build();
        AppendEdges(p_out.path, maker.GetGuideLineEL());
    }
    const double leadIn = p_out.path.IsEmpty() ? 0.0 : p_out.path.Length();
    p_out.leadInLength = leadIn;

    CTubeEdgeList cut = b;
    // Only a closed path can begin at the start point; equal bounds ask for the whole loop from
    // there. An open path keeps its own start and its marks unchanged.
    if (b.IsClosed()) {
        RebaseMarks(marks, startNatura);
        cut = b.SubList(startNatura, startNatura);
    }
    // Reversal has to follow rebasing, since it mirrors positions already counted from the start
    // point: on a loop of 100 started at 30, a mark at 50 becomes 20 and then 80.
    if (contour.IsDirectionReverse()) {
        ReverseMarks(marks);
        cut = cut.Reversed();
    }
    // Done before the gap is applied, so that neither a shortened cut nor an overcut shifts the
    // reference.
    SetFixedHeight(contour, *p_tube, cut, p_out);
    cut = WithGap(cut, contour.GetGap());
    AppendEdges(p_out.path, cut);
    const double length = p_out.path.Length();

    // A backward path carries no bounds or events, and its lead-in edges now lie at the end
    // although leadInLength still holds their length.
    if (!p_forward) {
        p_out.path = p_out.path.Reversed();
    } else {
        p_out.velocityBounds = PathBounds(marks, leadIn, length);
        AddEvents(contour, marks, leadIn, length, p_out);
    }
    // Comes last so that it covers the finished path in either direction.
    if (contour.IsXYPlaneCut())
        FaceXYPlane(contour, p_out);
}

} // namespace NCAlgorithm
