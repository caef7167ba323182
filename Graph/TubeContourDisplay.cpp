// How a contour shows itself and its decorations in the 3D view.

#include "Graph/ArrowShapeList.h"
#include "Graph/ContextRemoval.h"
#include "Graph/ELListShape.h"
#include "Graph/EdgeWireframe.h"
#include "Graph/EdgeListShape.h"
#include "Graph/GuideCutCurveShape.h"
#include "Graph/OffsetShape.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "geometry/ColorNumber.h"
#include "geometry/ProfileWires.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Point.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ReplacedColor = 516;
constexpr int GapColor = 0;
constexpr int ColdPointColor = 133;
constexpr int NodePointColor = 359;
constexpr int MotionBoundColor = 510;
constexpr int WeldJointColor = 123;
constexpr int InnerCutColor = 512;
constexpr int SurfaceCorrectColor = 3;
constexpr int EdgeEndColor = 510;
constexpr int XYPlaneStartColor = 412;
constexpr int UnmarkedStartColor = 516;

// These two are bits of m_displayFlags and are tested with a mask, so 0x9 asks for both the start
// marker and the arrows. The masked bit also goes into the key of each, so switching it makes a
// presentation built under the other setting no longer match.
constexpr int StartPointFlag = 0x1;
constexpr int ArrowsFlag = 0x8;

constexpr double ArrowSpacing = 25.0;
constexpr double ArrowStartClearance = 1.5;
constexpr double ArrowShift = 10.0;
constexpr double NormalLength = 10.0;
constexpr double NormalSampleStep = 0.1;

// The seven layer colours, 8-bit RGB, by layer number.
constexpr int LayerPalette[7][3] = {{0, 255, 0},   {0, 255, 255},   {225, 5, 225}, {255, 255, 0},
                                    {0, 162, 232}, {112, 146, 190}, {240, 240, 240}};


// Brings a length along a closed contour back into the range from zero to p_length. fmod keeps the
// sign of its first argument, hence the second step: for a length of 100, 105 gives 5, while -5
// stays -5 after fmod and becomes 95. p_length must not be zero.
double Wrapped(double p_natural, double p_length)
{
    const double wrapped = std::fmod(p_natural, p_length);
    return wrapped < 0.0 ? wrapped + p_length : wrapped;
}

// A kept presentation leaves the view it is in, whichever that is.
template <class Handle>
void DropKept(Handle &p_kept)
{
    // After the call the handle is null in every case, so callers may drop first and then build or
    // store without a further check. The context is asked of the object itself, because the
    // contour's m_context may by then be another one or null.
    if (p_kept.IsNull())
        return;
    const opencascade::handle<AIS_InteractiveContext> home = p_kept->GetContext();
    if (!home.IsNull())
        home->Remove(p_kept, false);
    p_kept.Nullify();
}

// The shown presentation is erased and kept for a later display.
template <class Handle>
void KeepHidden(const opencascade::handle<AIS_InteractiveContext> &p_context, Handle &p_shown, Handle &p_kept)
{
    // With nothing shown, the kept presentation stays as it is, so hiding a contour twice does not
    // lose what the first call put aside. Otherwise the older kept one is dropped first: there is
    // one kept slot for each shown one. Erase, unlike Remove, leaves the object known to the
    // context, which Reuse relies on when it tests for AIS_DS_Erased.
    if (p_shown.IsNull())
        return;
    DropKept(p_kept);
    if (p_context->IsDisplayed(p_shown))
        p_context->Erase(p_shown, false);
    p_kept = p_shown;
    p_shown.Nullify();
}

} // namespace

// Two passes are needed, since GetInteractiveObjects lists the shown presentations but not the
// kept ones. With a null context as argument, ReleaseKeptElsewhere drops each kept presentation
// that still belongs to a view; one that belongs to none has nothing to be removed from.
CTubeContour::~CTubeContour()
{
    // Nothing of a contour that is gone may stay in the view, also what was
    // shown before its presentation was switched off, or kept hidden.
    RemoveEveryPresentation(m_context.IsNull() ? m_savedContext : m_context);
    ReleaseKeptElsewhere(nullptr);
}

// Drops the kept presentations that belong to a context other than p_context, and leaves those of
// p_context to be shown again. A new kept handle must be added to this list, or it can stay behind
// in a view the contour has left.
void CTubeContour::ReleaseKeptElsewhere(const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    const auto release = [&p_context](auto &p_kept) {
        if (!p_kept.IsNull() && p_kept->GetContext() != p_context)
            DropKept(p_kept);
    };
    release(m_keptEdges);
    release(m_keptStartPoint);
    release(m_keptArrows);
    release(m_keptGuideLine);
    release(m_keptGap);
    release(m_keptOffset);
    release(m_keptReplacePoint);
}

// Puts a default key in place of each stored one. The key functions here add at least one value,
// so what they build is meant to differ from it, and the next Display makes the presentations
// anew. Nothing is erased or redrawn by this call itself.
void CTubeContour::MarkPresentationsAltered()
{
    for (PresentationKey *key : {&m_edgesKey, &m_startPointKey, &m_arrowsKey, &m_guideLineKey, &m_gapKey,
                                 &m_offsetKey, &m_keptOffsetKey, &m_replacePointKey})
        *key = PresentationKey();
}

// Answers whether the presentation may stay as it is, and brings a kept one back if that is
// enough. p_made is the key stored when it was built, p_now the key of the contour's present
// state. On false nothing has been changed, and the caller must build anew; the Display methods
// used for that also remove the outdated one. m_context must be set, as it is used without a
// check.
template <class Handle>
bool CTubeContour::Reuse(Handle &p_shown, Handle &p_kept, const PresentationKey &p_made, const PresentationKey &p_now)
{
    if (p_made != p_now)
        return false;
    if (!p_shown.IsNull())
        return p_shown->GetContext() == m_context && m_context->IsDisplayed(p_shown);
    // A kept one the view let go meanwhile (the view cleared) is made anew.
    if (p_kept.IsNull() || p_kept->GetContext() != m_context ||
        m_context->DisplayStatus(p_kept) != AIS_DS_Erased)
        return false;
    p_shown = p_kept;
    p_kept.Nullify();
    ShowInContext(p_shown);
    return true;
}

// Colour and width are left out on purpose of the key: ShowEdges calls StyleEdges after a reuse,
// so a changed layer or cut-off state restyles the same edges instead of rebuilding them.
PresentationKey CTubeContour::EdgesKey() const
{
    return PresentationKey().Add(m_edgeList);
}

// Holds the point in space, not only its position along the contour, so the marker is rebuilt when
// the contour moves beneath an unchanged start position. An empty edge list has no such point, and
// the key then ends after the flag and the colour.
PresentationKey CTubeContour::StartPointKey() const
{
    PresentationKey key;
    key.Add(double(m_displayFlags & StartPointFlag)).Add(m_startPointColor);
    if (!m_edgeList.IsEmpty())
        key.Add(PointAtNatural(m_startPoint.Natura()));
    return key;
}

// The layer colour is not part of this key, because RefreshDirectionArrows sets it on reused
// arrows. What remains is what places and turns the arrows: the edges, the start they keep clear
// of, and the direction.
PresentationKey CTubeContour::ArrowsKey() const
{
    return PresentationKey()
        .Add(double(m_displayFlags & ArrowsFlag))
        .Add(m_edgeList)
        .Add(m_startPoint.Natura())
        .Add(double(m_isDirectionReverse));
}

PresentationKey CTubeContour::GuideLineKey() const
{
    return PresentationKey().Add(m_guideLineEL);
}

// Layer and cut-off state belong here, unlike in EdgesKey, because DisplayGap fixes the colour and
// width while building and nothing restyles a reused gap. Anything new that GapStretch or
// DisplayGap reads must be added too, or an outdated gap would be shown again.
PresentationKey CTubeContour::GapKey() const
{
    return PresentationKey()
        .Add(m_edgeList)
        .Add(m_gap)
        .Add(m_startPoint.Natura())
        .Add(m_startPoint.Ratio())
        .Add(double(m_isDirectionReverse))
        .Add(double(m_layerID))
        .Add(double(m_isCutOff));
}

PresentationKey CTubeContour::OffsetKey() const
{
    return PresentationKey().Add(m_offset).Add(m_offsetEL);
}

PresentationKey CTubeContour::ReplacePointKey() const
{
    return PresentationKey().Add(m_replaceAxis.Location()).Add(LayerColor());
}

// Covers what is shown, not what is kept hidden. Normals and edge ends are removed separately
// because GetInteractiveObjects does not list them. The loop works on the handles copied into that
// list, not on the members they came from.
void CTubeContour::RemoveEveryPresentation(
    const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    if (p_context.IsNull())
        return;
    for (opencascade::handle<AIS_InteractiveObject> &object : GetInteractiveObjects())
        RemoveFromContext(p_context, object);
    RemoveAllFromContext(p_context, m_normalPrs);
    RemoveAllFromContext(p_context, m_edgeEndPrs);
}

bool CTubeContour::IsShown() const
{
    return !m_context.IsNull() && !m_edgesPrs.IsNull();
}

void CTubeContour::ShowInContext(const opencascade::handle<AIS_InteractiveObject> &p_object) const
{
    // The false argument leaves the viewer without an update, so many contours can be shown and
    // the view redrawn once by the caller. The same holds for the Erase and Remove calls above.
    m_context->Display(p_object, false);
}

// Goes from a position along the contour to a segment and its curve parameter, and from there to
// the point. StartPointKey and DisplayStartPoint check for an empty edge list before they call it.
gp_Pnt CTubeContour::PointAtNatural(double p_natural) const
{
    return m_edgeList.PointAt(m_edgeList.ParamAtNatural(p_natural));
}

opencascade::handle<AIS_Point> CTubeContour::MakeMarker(const gp_Pnt &p_point, int p_marker,
                                                        const Quantity_Color &p_color,
                                                        double p_scale) const
{
    opencascade::handle<AIS_Point> marker = MakeAisPoint(p_point);
    opencascade::handle<Prs3d_PointAspect> aspect =
        new Prs3d_PointAspect(Aspect_TypeOfMarker(p_marker), p_color, p_scale);
    marker->Attributes()->SetPointAspect(aspect);
    return marker;
}

Quantity_Color CTubeContour::LayerColor() const
{
    // Layer numbers outside the palette take the nearest end of it: -1 is drawn as layer 0 and 9
    // as layer 6. This keeps the table index valid whatever m_layerID holds.
    const int layer = std::clamp(m_layerID, 0, 6);
    const int *rgb = LayerPalette[layer];
    return Quantity_Color(rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0, Quantity_TOC_RGB);
}

// Brings the view in line with the contour's state, and can be called again at any time.
// Presentations with a key are reused where it still matches; cold points, micro links, motion
// bounds, weld joint and inner cut have none and are rebuilt on each call. A contour that is not
// enabled is hidden even when p_show is true.
void CTubeContour::Display(bool p_show)
{
    if (m_context.IsNull())
        return;
    if (!p_show || !m_bEnableManu) {
        Hide();
        return;
    }
    ShowEdges();
    // The marker's colour first: a kept marker of that colour is shown again.
    UpdateStartPointColor(true);
    if (!m_bReplacedByPoint) {
        RefreshStartPoint();
        RefreshDirectionArrows();
        // The lead-in as it stands: showing a contour changes nothing of
        // it, whatever changed the contour rebuilt it then.
        if (!Reuse(m_guideLinePrs, m_keptGuideLine, m_guideLineKey, GuideLineKey()))
            DisplayGuideLine();
        DisplayColdPoints();
        DisplayMicroLinks();
    }
    DisplaySurfaceCorrectPoint();
    if (m_bReplacedByPoint) {
        // Gap and offset are put aside rather than removed, so a contour that stops being replaced
        // by a point can show them again at once if their keys still match. The other branch does
        // the same with the replacing point.
        KeepHidden(m_context, m_gapPrs, m_keptGap);
        KeepOffsetHidden();
        if (!Reuse(m_replacePointPrs, m_keptReplacePoint, m_replacePointKey, ReplacePointKey()))
            DisplayReplacePoint(true);
    } else {
        if (!Reuse(m_gapPrs, m_keptGap, m_gapKey, GapKey()))
            DisplayGap(true);
        DisplayOffset(true);
        KeepHidden(m_context, m_replacePointPrs, m_keptReplacePoint);
    }
    DisplayMotionBounds(true);
    DisplayWeldJointShapes(true);
    DisplayInnerCut(true);
}

void CTubeContour::Hide()
{
    KeepHidden(m_context, m_arrowsPrs, m_keptArrows);
    KeepHidden(m_context, m_startPointPrs, m_keptStartPoint);
    KeepHidden(m_context, m_edgesPrs, m_keptEdges);
    KeepHidden(m_context, m_guideLinePrs, m_keptGuideLine);
    EraseColdPoints();
    EraseMicroLinks();
    EraseSurfaceCorrectPoint();
    KeepHidden(m_context, m_gapPrs, m_keptGap);
    KeepOffsetHidden();
    KeepHidden(m_context, m_replacePointPrs, m_keptReplacePoint);
    DisplayMotionBounds(false);
    DisplayWeldJointShapes(false);
    DisplayInnerCut(false);
    // This comes last because the start marker is by now in its kept slot. UpdateStartPointColor
    // then only changes the stored colour, and the next Display sets it back before comparing
    // keys. Called while the marker was still shown, it would rebuild it in the unmarked colour,
    // and the kept marker would not match for a contour with m_bXYPlnCut set.
    UpdateStartPointColor(false);
}

void CTubeContour::ShowEdges()
{
    // Must be read before Reuse, which fills m_edgesPrs when it brings the kept edges back.
    // Afterwards, edges that were shown all along and may be selected could not be told from edges
    // just shown again.
    const bool kept = m_edgesPrs.IsNull();
    if (!Reuse(m_edgesPrs, m_keptEdges, m_edgesKey, EdgesKey())) {
        DisplayEdges();
        return;
    }
    // Erased, the edges left the selection with their dashes: a contour
    // shown again is not selected.
    if (kept)
        m_edgesPrs->ClearSelected();
    StyleEdges();
}

void CTubeContour::UpdateDisplayStyle()
{
    const Quantity_Color layerColor = LayerColor();
    StyleEdges();
    if (!m_arrowsPrs.IsNull())
        m_arrowsPrs->SetColor(layerColor);
    if (!m_replacePointPrs.IsNull())
        m_replacePointPrs->SetColor(layerColor);
}

void CTubeContour::StyleEdges()
{
    if (m_edgesPrs.IsNull())
        return;
    // Being replaced by a point wins over the layer colour, so the edges keep ReplacedColor
    // whatever layer the contour is on. Only the width tells a cut-off contour, 3 against 1.
    m_edgesPrs->SetColor(m_bReplacedByPoint ? ColorFromNumber(ReplacedColor) : LayerColor());
    m_edgesPrs->Attributes()->WireAspect()->SetWidth(m_isCutOff ? 3.0 : 1.0);
}

void CTubeContour::DisplayEdges()
{
    if (m_context.IsNull())
        return;
    EraseEdges();
    m_edgesPrs = new CTubeEdgeListInteractiveObject(m_edgeList, this);
    ShowInContext(m_edgesPrs);
    m_context->Load(m_edgesPrs, -1);
    // Mode 0 is made the one active selection mode of the edges; single concurrency switches off
    // any other that was active on them.
    m_context->SetSelectionModeActive(m_edgesPrs, 0, true, AIS_SelectionModesConcurrency_Single,
                                      false);
    m_edgesKey = EdgesKey();
    // The wider call, not StyleEdges alone, so that arrows and replacing point already shown
    // follow the layer colour together with the new edges.
    UpdateDisplayStyle();
}

void CTubeContour::EraseEdges()
{
    DropKept(m_keptEdges);
    if (!m_context.IsNull())
        RemoveFromContext(m_context, m_edgesPrs);
}

// Builds the marker anew each time, dropping the kept one as well. RefreshStartPoint is the way to
// reuse it. The key is stored only once a marker exists; with an empty edge list both slots are
// left empty, which is enough for Reuse to refuse.
void CTubeContour::DisplayStartPoint()
{
    if (m_context.IsNull() || !(m_displayFlags & StartPointFlag))
        return;
    EraseStartPoint();
    if (m_edgeList.IsEmpty())
        return;
    m_startPointPrs = MakeMarker(PointAtNatural(m_startPoint.Natura()), Aspect_TOM_BALL,
                                 m_startPointColor, 2.0);
    m_startPointKey = StartPointKey();
    ShowInContext(m_startPointPrs);
}

void CTubeContour::EraseStartPoint()
{
    DropKept(m_keptStartPoint);
    if (!m_context.IsNull())
        RemoveFromContext(m_context, m_startPointPrs);
}

void CTubeContour::ShowStartPoint(bool p_show)
{
    if (p_show && m_bEnableManu && (m_displayFlags & StartPointFlag) && !m_bReplacedByPoint)
        DisplayStartPoint();
    else
        EraseStartPoint();
}

void CTubeContour::RefreshStartPoint()
{
    if (!m_context.IsNull() && !Reuse(m_startPointPrs, m_keptStartPoint, m_startPointKey, StartPointKey()))
        DisplayStartPoint();
}

// The colour is part of StartPointKey, so it has to be settled before the marker is compared or
// built. A marker on view is redrawn at once; with none shown only the colour is remembered for
// the next one.
void CTubeContour::UpdateStartPointColor(bool p_shown)
{
    const Quantity_Color color =
        ColorFromNumber(p_shown && m_bXYPlnCut ? XYPlaneStartColor : UnmarkedStartColor);
    if (color.IsEqual(m_startPointColor))
        return;
    m_startPointColor = color;
    if (!m_startPointPrs.IsNull())
        DisplayStartPoint();
}

void CTubeContour::DisplayDirectionArrows()
{
    if (m_context.IsNull())
        return;
    EraseDirectionArrows();
    if (!(m_displayFlags & ArrowsFlag))
        return;
    const double total = m_edgeList.IsEmpty() ? 0.0 : m_edgeList.Length();
    // At least two arrows, however short the contour. A length of 100 gives four, at 0, 25, 50 and
    // 75; a length of 30 gives two, at 0 and 15.
    const int count = std::max(2, int(total / ArrowSpacing));
    const double start = m_startPoint.Natura();
    std::vector<ArrowShapeList::Arrow> arrows;
    for (int i = 0; i < count; ++i) {
        // The first arrow is moved in any case, the others only when they lie within 1.5 of the
        // start point. On a length of 100 with the start at 50, the arrows end up at 10, 25, 60
        // and 75. Where a shift of 10 fits in neither direction, as on a contour 8 long, the arrow
        // stays where it was.
        double at = total / count * i;
        // An arrow on the start point would hide the start marker.
        if (i == 0 || std::fabs(at - start) <= ArrowStartClearance) {
            if (at + ArrowShift <= total)
                at += ArrowShift;
            else if (at - ArrowShift >= 0.0)
                at -= ArrowShift;
        }
        if (m_edgeList.IsEmpty())
            continue;
        const CurveParam param = m_edgeList.ParamAtNatural(at);
        gp_Pnt point;
        gp_Vec derivative;
        m_edgeList.Segment(param.index).Curve().D1(param.parameter, point, derivative);
        if (m_isDirectionReverse)
            derivative.Reverse();
        // gp_Dir throws on a vector of no length, so a spot where the curve has no usable
        // derivative gets no arrow.
        if (derivative.Magnitude() <= gp::Resolution())
            continue;
        arrows.emplace_back(point, gp_Dir(derivative));
    }
    m_arrowsPrs = new ArrowShapeList(arrows);
    m_arrowsKey = ArrowsKey();
    ShowInContext(m_arrowsPrs);
    UpdateDisplayStyle();
}

void CTubeContour::EraseDirectionArrows()
{
    DropKept(m_keptArrows);
    if (!m_context.IsNull())
        RemoveFromContext(m_context, m_arrowsPrs);
}

void CTubeContour::ShowDirectionArrows(bool p_show)
{
    if (p_show && m_bEnableManu && (m_displayFlags & ArrowsFlag) && !m_bReplacedByPoint)
        DisplayDirectionArrows();
    else
        EraseDirectionArrows();
}

void CTubeContour::RefreshDirectionArrows()
{
    if (m_context.IsNull())
        return;
    if (Reuse(m_arrowsPrs, m_keptArrows, m_arrowsKey, ArrowsKey()))
        m_arrowsPrs->SetColor(LayerColor());
    else
        DisplayDirectionArrows();
}

void CTubeContour::DisplayGuideLine()
{
    if (m_context.IsNull())
        return;
    EraseGuideLine();
    if (m_guideLineEL.IsEmpty())
        return;
    m_guideLinePrs = new GuideCutCurveShape(m_guideLineEL);
    m_guideLineKey = GuideLineKey();
    ShowInContext(m_guideLinePrs);
}

void CTubeContour::EraseGuideLine()
{
    DropKept(m_keptGuideLine);
    if (!m_context.IsNull())
        RemoveFromContext(m_context, m_guideLinePrs);
}

// Gives the part of the contour that the gap or overlap concerns. On a closed contour of length
// 100 with the start at 0.25, a gap of 10 gives 15 to 25 and an overlap of -10 gives 25 to 35;
// with the direction reversed the two swap sides. With the start at 0.05 the gap runs from 95 to
// 5, across the point where the list closes. An open contour uses the ends of its list and ignores
// the start point.
CTubeEdgeList CTubeContour::GapStretch() const
{
    const double length = m_edgeList.Length();
    const double gap = std::fabs(m_gap);
    // The cut runs from the start point; a gap leaves its last stretch
    // uncut, an overlap cuts its first stretch twice.
    const bool atCutEnd = m_gap > 0.0;
    if (!IsClosed()) {
        const bool atListEnd = atCutEnd != m_isDirectionReverse;
        return atListEnd ? m_edgeList.SubList(length - gap, length) : m_edgeList.SubList(0.0, gap);
    }
    const double start = m_startPoint.Ratio() * length;
    const bool beforeStart = atCutEnd != m_isDirectionReverse;
    return beforeStart ? m_edgeList.SubList(Wrapped(start - gap, length), start)
                       : m_edgeList.SubList(start, Wrapped(start + gap, length));
}

void CTubeContour::DisplayGap(bool p_show)
{
    if (m_context.IsNull())
        return;
    DropKept(m_keptGap);
    RemoveFromContext(m_context, m_gapPrs);
    // An open contour has no stretch that the cut could pass twice, so a negative gap is drawn on
    // closed ones only. The old presentation is already removed here, so setting the gap to zero
    // also clears the view.
    if (!p_show || m_gap == 0.0 || m_edgeList.IsEmpty() || (m_gap < 0.0 && !IsClosed()))
        return;
    m_gapPrs = new EdgeListShape(GapStretch());
    m_gapPrs->SetColor(m_gap > 0.0 ? ColorFromNumber(GapColor) : LayerColor());
    // A cut-off contour has edges of width 3, so an overlap in the same layer colour needs the
    // greater width to stand out from them.
    if (m_gap < 0.0 && m_isCutOff)
        m_gapPrs->Attributes()->WireAspect()->SetWidth(7.0);
    m_gapKey = GapKey();
    ShowInContext(m_gapPrs);
}

// The offset keeps a path it switched off hidden with its own key, even
// while it shows another: the undo and redo of an offset change swap the two
// instead of meshing 2,000 paths anew.
void CTubeContour::DisplayOffset(bool p_show)
{
    if (m_context.IsNull())
        return;
    if (!p_show || m_offset == 0.0) {
        KeepOffsetHidden();
        return;
    }
    const PresentationKey now = OffsetKey();
    if (!m_offsetPrs.IsNull() && m_offsetKey == now && m_offsetPrs->GetContext() == m_context &&
        m_context->IsDisplayed(m_offsetPrs))
        return;
    if (!m_keptOffset.IsNull() && m_keptOffsetKey == now && m_keptOffset->GetContext() == m_context &&
        m_context->DisplayStatus(m_keptOffset) == AIS_DS_Erased) {
        // The wanted path is taken out of the kept slot first, because KeepOffsetHidden drops
        // whatever lies there before storing the path now shown. The new key is set after that
        // call, which copies the old m_offsetKey to m_keptOffsetKey. Going from offset 1 to 2 and
        // back thus leaves 1 shown and 2 kept, and a redo swaps them again.
        opencascade::handle<OffsetShape> kept = m_keptOffset;
        m_keptOffset.Nullify();
        KeepOffsetHidden();
        m_offsetPrs = kept;
        m_offsetKey = now;
        ShowInContext(m_offsetPrs);
        return;
    }
    // The path shown last is kept; one kept while none was shown has had its
    // chance to be shown again and goes now, not on some later step.
    if (m_offsetPrs.IsNull())
        DropKept(m_keptOffset);
    KeepOffsetHidden();
    m_offsetPrs = new OffsetShape(m_offsetEL);
    m_offsetKey = now;
    ShowInContext(m_offsetPrs);
}

// A path ApplyOffset sets is new, so DisplayOffset draws it anew, with the
// offset shape's drawer, which takes its meshing from the view's.
opencascade::handle<Prs3d_Drawer> CTubeContour::OffsetMeshingDrawer() const
{
    if (!IsShown() || m_bReplacedByPoint)
        return {};
    return OwnMeshingDrawer(m_context->DefaultDrawer());
}

void CTubeContour::KeepOffsetHidden()
{
    if (m_offsetPrs.IsNull())
        return;
    KeepHidden(m_context, m_offsetPrs, m_keptOffset);
    // The key has to move along with the path; otherwise DisplayOffset would compare the kept path
    // with the key of an earlier one.
    m_keptOffsetKey = m_offsetKey;
}

void CTubeContour::DisplayMicroLinks()
{
    if (m_context.IsNull())
        return;
    EraseMicroLinks();
    for (const NaturaRange &link : m_microLinks) {
        m_microLinkPrs.push_back(
            new EdgeListShape(m_edgeList.SubList(link.first.Natura(), link.second.Natura())));
        ShowInContext(m_microLinkPrs.back());
    }
}

void CTubeContour::EraseMicroLinks()
{
    if (!m_context.IsNull())
        RemoveAllFromContext(m_context, m_microLinkPrs);
}

// Replaces all markers of one list, so an empty p_points just clears them. The context is not
// checked here; callers do that.
void CTubeContour::DisplayCircleMarkers(const std::vector<NaturaPosition> &p_points,
                                        std::vector<opencascade::handle<AIS_Point>> &p_markers,
                                        int p_color, double p_scale)
{
    RemoveAllFromContext(m_context, p_markers);
    for (const NaturaPosition &point : p_points) {
        p_markers.push_back(MakeMarker(PointAtNatural(point.Natura()), Aspect_TOM_O,
                                       ColorFromNumber(p_color), p_scale));
        ShowInContext(p_markers.back());
    }
}

void CTubeContour::DisplayColdPoints()
{
    if (!m_context.IsNull())
        DisplayCircleMarkers(m_coldPoints, m_coldPointPrs, ColdPointColor, 3.0);
}

void CTubeContour::EraseColdPoints()
{
    if (!m_context.IsNull())
        RemoveAllFromContext(m_context, m_coldPointPrs);
}

void CTubeContour::DisplayMotionBounds(bool p_show)
{
    if (m_context.IsNull())
        return;
    RemoveAllFromContext(m_context, m_motionBoundPrs);
    if (!p_show)
        return;
    // The stretches are cut from the present edge list by stored positions, so after a change of
    // the contour this has to run again to follow it.
    for (const ContourMotionBound &bound : m_motionBounds) {
        opencascade::handle<EdgeListShape> shape = new EdgeListShape(
            m_edgeList.SubList(bound.range.first.Natura(), bound.range.second.Natura()));
        shape->SetColor(ColorFromNumber(MotionBoundColor));
        m_motionBoundPrs.push_back(shape);
        ShowInContext(shape);
    }
}

void CTubeContour::DisplayWeldJointShapes(bool p_show)
{
    if (m_context.IsNull())
        return;
    RemoveFromContext(m_context, m_weldJointShapesPrs);
    if (!p_show || !HasWeldJoint())
        return;
    m_weldJointShapesPrs = new ELListShape(&m_weldJointShape);
    opencascade::handle<Prs3d_Drawer> drawer = new Prs3d_Drawer();
    drawer->SetWireAspect(
        new Prs3d_LineAspect(ColorFromNumber(WeldJointColor), Aspect_TOL_SOLID, 3.5));
    m_weldJointShapesPrs->SetAttributes(drawer);
    m_weldJointShapesPrs->SetZLayer(Graphic3d_ZLayerId_Default);
    ShowInContext(m_weldJointShapesPrs);
}

void CTubeContour::DisplayInnerCut(bool p_show)
{
    if (m_context.IsNull())
        return;
    RemoveFromContext(m_context, m_innerCutPrs);
    if (!p_show || !m_bInnerCut)
        return;
    m_innerCutPrs = new EdgeListShape(m_innerEL);
    m_innerCutPrs->Attributes()->WireAspect()->SetWidth(1.0);
    m_innerCutPrs->SetZLayer(Graphic3d_ZLayerId_Default);
    m_innerCutPrs->SetColor(ColorFromNumber(InnerCutColor));
    ShowInContext(m_innerCutPrs);
}

void CTubeContour::DisplayReplacePoint(bool p_show)
{
    if (m_context.IsNull())
        return;
    // Dropping the kept point along with the shown one means that a call with false discards it
    // for good, whereas Hide uses KeepHidden to save it for later.
    DropKept(m_keptReplacePoint);
    RemoveFromContext(m_context, m_replacePointPrs);
    if (!p_show)
        return;
    m_replacePointPrs = MakeMarker(m_replaceAxis.Location(), Aspect_TOM_BALL, LayerColor(), 1.0);
    m_replacePointPrs->SetWidth(6.0);
    m_replacePointKey = ReplacePointKey();
    ShowInContext(m_replacePointPrs);
}

void CTubeContour::DisplayNodePoints()
{
    if (!m_context.IsNull())
        DisplayCircleMarkers(m_nodePoints, m_nodePointPrs, NodePointColor, 2.0);
}

void CTubeContour::EraseNodePoints()
{
    if (!m_context.IsNull())
        RemoveAllFromContext(m_context, m_nodePointPrs);
}

void CTubeContour::DisplaySurfaceCorrectPoint()
{
    if (m_context.IsNull() || !m_bSurfaceCorrect || m_edgeList.IsEmpty())
        return;
    EraseSurfaceCorrectPoint();
    m_surfaceCorrectPrs = MakeMarker(PointAtNatural(m_surfaceCorrectPoint.Natura()),
                                     Aspect_TOM_PLUS, ColorFromNumber(SurfaceCorrectColor), 3.0);
    ShowInContext(m_surfaceCorrectPrs);
}

void CTubeContour::EraseSurfaceCorrectPoint()
{
    if (!m_context.IsNull())
        RemoveFromContext(m_context, m_surfaceCorrectPrs);
}

void CTubeContour::DisplayNormals(bool p_show)
{
    if (m_context.IsNull())
        return;
    RemoveAllFromContext(m_context, m_normalPrs);
    if (!p_show)
        return;
    CSectionProfile *profile = m_document ? &m_document->GetTubeCore().CutProfile() : nullptr;
    // The segment is taken by value because the section profile is set on it: the copy gets the
    // profile of the document, if there is one, and the contour's own segments stay as they are.
    for (PathSegment segment : m_edgeList.Segments()) {
        if (profile)
            segment.SetSectionProfile(profile);
        // The added 2 keeps the count above zero, so the division below is valid even for a
        // segment of no length. A segment 5 long gets 52 steps and, with both ends included, 53
        // lines. The steps are even in the curve parameter, not necessarily in length.
        const int count = int(segment.Length() / NormalSampleStep + 2);
        const double first = segment.Curve().FirstParameter();
        const double step = (segment.Curve().LastParameter() - first) / count;
        for (int i = 0; i <= count; ++i) {
            const double t = first + step * i;
            m_normalPrs.push_back(
                MakeDirectionLineShape(segment.NormalAt(t), segment.PointAt(t), NormalLength));
        }
    }
    for (const opencascade::handle<AIS_InteractiveObject> &normal : m_normalPrs)
        ShowInContext(normal);
}

void CTubeContour::DisplayEdgeEnds(bool p_show)
{
    if (m_context.IsNull())
        return;
    RemoveAllFromContext(m_context, m_edgeEndPrs);
    if (!p_show)
        return;
    for (const PathSegment &segment : m_edgeList.Segments()) {
        // Both ends of each segment are marked, so where two segments meet, two markers lie on the
        // same spot.
        for (double t : {segment.Curve().FirstParameter(), segment.Curve().LastParameter()}) {
            m_edgeEndPrs.push_back(MakeMarker(segment.PointAt(t), Aspect_TOM_PLUS,
                                              ColorFromNumber(EdgeEndColor), 2.0));
            ShowInContext(m_edgeEndPrs.back());
        }
    }
}

// The list is a member refilled on each call, so a reference held from an earlier call sees the
// new content. Presentations that are not shown come in as null handles, which users of the list
// must expect. Kept ones, normals and edge ends are not included.
std::vector<opencascade::handle<AIS_InteractiveObject>> &CTubeContour::GetInteractiveObjects()
{
    m_interactiveObjects.clear();
    auto add = [this](const opencascade::handle<AIS_InteractiveObject> &p_object) {
        m_interactiveObjects.push_back(p_object);
    };
    add(m_weldJointShapesPrs);
    add(m_edgesPrs);
    add(m_arrowsPrs);
    add(m_startPointPrs);
    add(m_guideLinePrs);
    for (const auto &link : m_microLinkPrs)
        add(link);
    for (const auto &bound : m_motionBoundPrs)
        add(bound);
    for (const auto &node : m_nodePointPrs)
        add(node);
    for (const auto &cold : m_coldPointPrs)
        add(cold);
    add(m_gapPrs);
    add(m_offsetPrs);
    add(m_replacePointPrs);
    add(m_innerCutPrs);
    add(m_surfaceCorrectPrs);
    return m_interactiveObjects;
}
