/*
 * Keeps the state of a contour's path and derives from it what is cut. Start point and direction
 * are stored as positions on the contour's own edges, while the edges actually cut may be the
 * offset, weld-joint or inner path, so positions are carried over by their ratio to the length.
 * Changes to start, direction or side first rebuild the dependent geometry and then redraw what is
 * shown. A contour can also be split into two new ones, and its view can be detached and restored.
 */
#include "Graph/TubeContour.h"

#include "Graph/ArrowShapeList.h"
#include "Graph/ELListShape.h"
#include "Graph/EdgeListShape.h"
#include "Graph/GuideCutCurveShape.h"
#include "Graph/OffsetShape.h"
#include "Graph/TubeEdgeListInteractiveObject.h"

#include "Graph/TubeDocument.h"
#include "geometry/ColorNumber.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Point.hxx>
#include <QUuid>

#include <algorithm>

namespace {

// Pieces of a broken contour stop this far short of the break and the start.
constexpr double BreakClearance = 0.0001;
// Applies both to the path to be broken and to each piece that results.
constexpr double ShortestPiece = 0.1;
constexpr double CornerSmoothRadius = 0.1;
// White, in the program's colour numbers.
constexpr int StartPointColorNumber = 516;

} // namespace

// The document is read before the test for an empty list, so it must not be null even then. An
// empty contour keeps the default start point and colour.
CTubeContour::CTubeContour(CTubeDocument *p_document, CTubeEdgeList p_edges)
    : m_edgeList(std::move(p_edges))
    , m_uuid(QUuid::createUuid().toString())
    , m_document(p_document)
    , m_displayFlags(p_document->GetDisplayFlags())
{
    if (m_edgeList.IsEmpty())
        return;
    // Linked in place: a copy of the edges costs a fresh curve adaptor each.
    m_edgeList.LinkSectionProfile(&p_document->GetTubeCore().OuterProfile(), false);
    m_startPointColor = ColorFromNumber(StartPointColorNumber);
    m_startPoint = NaturaPosition(0.0, IsClosed(), TotalLength());
    m_layerID = 0;
}

// A copy gets a uuid of its own. Fields missing from this list, such as the group id and the
// motion bounds, start at their defaults, so a new field has to be added here to be copied.
CTubeContour::CTubeContour(const CTubeContour &p_other)
    : SortableObject()
    , m_edgeList(p_other.m_edgeList)
    , m_uuid(QUuid::createUuid().toString())
    , m_nodePoints(p_other.m_nodePoints)
    , m_startPoint(p_other.m_startPoint)
    , m_isDirectionReverse(p_other.m_isDirectionReverse)
    , m_bDirLock(p_other.m_bDirLock)
    , m_isOutSideReverse(p_other.m_isOutSideReverse)
    , m_microLinks(p_other.m_microLinks)
    , m_document(p_other.m_document)
    , m_coldPoints(p_other.m_coldPoints)
    , m_gap(p_other.m_gap)
    , m_bGapLock(p_other.m_bGapLock)
    , m_bEdgeGapExist(p_other.m_bEdgeGapExist)
    , m_layerID(p_other.m_layerID)
    , m_hasGuideLine(p_other.m_hasGuideLine)
    , m_guideLineType(p_other.m_guideLineType)
    , m_guideLineLength(p_other.m_guideLineLength)
    , m_guideLineAngle(p_other.m_guideLineAngle)
    , m_guideLineEL(p_other.m_guideLineEL)
    , m_bGuideLineLock(p_other.m_bGuideLineLock)
    , m_guideLineFixedHeight(p_other.m_guideLineFixedHeight)
    , m_offset(p_other.m_offset)
    , m_offsetEL(p_other.m_offsetEL)
    , m_context(p_other.m_context)
    , m_bPrsEnable(p_other.m_bPrsEnable)
    , m_savedContext(p_other.m_savedContext)
    , m_bXYPlnCut(p_other.m_bXYPlnCut)
    , m_XYPlnCutNormal(p_other.m_XYPlnCutNormal)
    , m_bReplacedByPoint(p_other.m_bReplacedByPoint)
    , m_replaceAxis(p_other.m_replaceAxis)
    , m_isCutOff(p_other.m_isCutOff)
    , m_innerEL(p_other.m_innerEL)
    , m_weldJoint(p_other.m_weldJoint)
    , m_bOutWeldJoint(p_other.m_bOutWeldJoint)
    , m_weldJointShape(p_other.m_weldJointShape)
    , m_bInnerCut(p_other.m_bInnerCut)
    , m_bEnableManu(p_other.m_bEnableManu)
    , m_displayFlags(p_other.m_displayFlags)
    , m_bCoat(p_other.m_bCoat)
    , m_bArray(p_other.m_bArray)
    , m_bSurfaceCorrect(p_other.m_bSurfaceCorrect)
    , m_surfaceCorrectPoint(p_other.m_surfaceCorrectPoint)
{
    // The base class is built with its defaults, so the sort id is set here. Original and copy
    // then share one place in the order until one of them is renumbered.
    m_sortID = p_other.m_sortID;
}

std::shared_ptr<CTubeContour> CTubeContour::Clone() const
{
    return std::make_shared<CTubeContour>(*this);
}

bool CTubeContour::IsClosed() const
{
    // An empty contour counts as open, so the start-point setters that need a closed one refuse
    // it.
    return !m_edgeList.IsEmpty() && m_edgeList.IsClosed();
}

void CTubeContour::SetDocument(CTubeDocument *p_document)
{
    // Has to be compared before m_document is overwritten.
    const bool otherBody = p_document != m_document;
    m_document = p_document;
    RelinkProfiles();
    // The lead-in lies on the body's surface: one built on another document's
    // body is built again on this one.
    if (otherBody)
        UpdateGuideLine();
}

void CTubeContour::RelinkProfiles()
{
    CTubeCore &tube = m_document->GetTubeCore();
    CSectionProfile *outer = &tube.OuterProfile();
    CSectionProfile *inner = &tube.InnerProfile();
    // The offset path lies on the side of the path it belongs to: inside for an inner cut or an
    // inner weld joint, outside otherwise.
    const bool offsetInside = m_bInnerCut || (HasWeldJoint() && !m_bOutWeldJoint);
    m_edgeList.LinkSectionProfile(outer, true);
    m_innerEL.LinkSectionProfile(inner, true);
    m_offsetEL.LinkSectionProfile(offsetInside ? inner : outer, true);
    m_weldJoint.LinkSectionProfile(m_bOutWeldJoint ? outer : inner, true);
}

void CTubeContour::SetLayer(int p_layer)
{
    m_layerID = p_layer;
    UpdateDisplayStyle();
}

void CTubeContour::SetCutOff(bool p_cutOff)
{
    m_isCutOff = p_cutOff;
    UpdateDisplayStyle();
}

void CTubeContour::SetPartsEndContour(bool p_end)
{
    m_isPartsEndContour = p_end;
    UpdateDisplayStyle();
}

void CTubeContour::SetEnableManu(bool p_enable)
{
    m_bEnableManu = p_enable;
    if (!p_enable)
        Display(false);
}

bool CTubeContour::IsProcessable() const
{
    return m_layerID != BackgroundLayer && m_bEnableManu;
}

const CTubeCore *CTubeContour::TubeCore() const
{
    return &m_document->GetTubeCore();
}

int CTubeContour::TubeType() const
{
    return m_document->GetTubeCore().Type();
}

NaturaPosition CTubeContour::PositionOf(const CurveParam &p_pick) const
{
    return m_edgeList.NaturaPositionAt(p_pick);
}

void CTubeContour::ReverseDirection()
{
    if (m_bDirLock || m_bReplacedByPoint)
        return;
    m_isDirectionReverse = !m_isDirectionReverse;
    // An open contour can only start at one of its ends, so the start jumps to the other one: with
    // a length of 100 it goes from 0 to 100 and back. A closed contour keeps its start point.
    if (!IsClosed()) {
        const double total = TotalLength();
        m_startPoint = NaturaPosition(m_isDirectionReverse ? total : 0.0, false, total);
    }
    RedrawAfterStartOrDirection(true);
}

void CTubeContour::SetDirectionReverse(bool p_reverse)
{
    // Unlike ReverseDirection, this leaves m_startPoint as it is; SetStartPointPosition sets that
    // separately.
    m_isDirectionReverse = p_reverse;
    // Only an open contour's start marker can have moved with the direction.
    RedrawAfterStartOrDirection(!IsClosed());
}

void CTubeContour::SetDirectionState(const std::pair<bool, bool> &p_state)
{
    // Comes first because disabling hides the contour, and the redraw below then stops after
    // rebuilding the lead-in.
    SetEnableManu(p_state.first);
    m_isDirectionReverse = p_state.second;
    RedrawAfterStartOrDirection(!IsClosed());
}

void CTubeContour::RedrawAfterStartOrDirection(bool p_startMarker)
{
    // Done even while hidden, because CutStartPoint reads the lead-in's edges whether or not they
    // are drawn.
    UpdateGuideLine();
    if (!IsShown())
        return;
    ShowDirectionArrows(true);
    if (p_startMarker)
        ShowStartPoint(true);
    DisplayGap(!m_bReplacedByPoint);
}

void CTubeContour::ToggleOutSideReverse()
{
    if (m_bReplacedByPoint)
        return;
    SetOutSideReverse(!m_isOutSideReverse);
}

void CTubeContour::SetOutSideReverse(bool p_reverse)
{
    m_isOutSideReverse = p_reverse;
    UpdateGuideLine();
    // Read before the update, which may change the weld joint that HasWeldJoint tests. Without a
    // weld joint, setting the same offset again recomputes its path with the new flag.
    const bool hadWeldJoint = HasWeldJoint();
    UpdateWeldJoint(hadWeldJoint);
    if (!hadWeldJoint)
        SetOffset(m_offset);
}

double CTubeContour::SetStartPoint(const CurveParam &p_pick)
{
    if (!IsClosed() || m_bReplacedByPoint)
        return 0.0;
    return SetStartPoint(PositionOf(p_pick));
}

double CTubeContour::SetStartPoint(const NaturaPosition &p_position)
{
    // A refusal here returns 0 just as success does, so the result tells the caller only about
    // micro-links.
    if (!IsClosed() || m_bReplacedByPoint)
        return 0.0;
    for (const NaturaRange &link : m_microLinks) {
        // With a link from 40 to 45, a start at 42 is refused and 45 is returned.
        if (p_position.IsInRange(link))
            return link.second.Natura();
    }
    m_startPoint = p_position;
    RedrawAfterStartOrDirection(true);
    return 0.0;
}

void CTubeContour::SetStartPointPosition(const NaturaPosition &p_position)
{
    m_startPoint = p_position;
    RedrawAfterStartOrDirection(true);
}

const CTubeEdgeList &CTubeContour::CutSourceEdges() const
{
    // The offset value decides, not its list: a non-zero offset with an empty path gives an empty
    // cut path, without falling back to the other lists. The result refers to a member, so it
    // changes with the contour.
    if (m_offset != 0.0)
        return m_offsetEL;
    if (!m_weldJoint.IsEmpty())
        return m_weldJoint;
    if (m_bInnerCut)
        return m_innerEL;
    return m_edgeList;
}

// Builds the path in cutting order: the source edges are opened at the start point, turned if the
// direction is reversed, and then shortened by the gap or lengthened by the overlap. A contour
// replaced by a point, or one without edges, gives an empty list.
CTubeEdgeList CTubeContour::GetCutPath() const
{
    const CTubeEdgeList &source = CutSourceEdges();
    if (m_bReplacedByPoint || m_edgeList.IsEmpty() || source.IsEmpty())
        return CTubeEdgeList();

    CTubeCore &tube = m_document->GetTubeCore();
    if (tube.Type() == OthersTube) {
        // Sharp corners of a free-form section have no single cutting normal.
        CSectionProfile smoothed = tube.OuterProfile();
        // Only a copy is smoothed, so the outer profile keeps its corners. The result goes into
        // the document's tube, so this const method still changes shared state.
        smoothed.SmoothAllCorners(CornerSmoothRadius);
        tube.SetCutProfile(smoothed);
    }

    CTubeEdgeList path = source;
    path.UpdateLengths();
    const double length = path.Length();
    if (IsClosed()) {
        // The source can differ in length from the contour's own edges. A start at 50 of 200 has
        // the ratio 0.25 and lands at 45 on an offset path of 180. Passing the seam as both ends
        // asks for the whole loop from there.
        const double seam = m_startPoint.Ratio() * length;
        path = path.SubList(seam, seam);
    }
    // Turned only after the loop is opened, so the path still starts at the seam, and before the
    // gap, so the gap falls where the cut ends.
    if (m_isDirectionReverse)
        path = path.Reversed();
    // On a closed path of 180, a gap of 2 keeps 0 to 178; a gap of -3 cuts the first 3 again at
    // the end, 183 in all.
    if (m_gap > 0.0) {
        path = path.SubList(0.0, path.Length() - m_gap);
    } else if (m_gap < 0.0) {
        const CTubeEdgeList overlap = path.SubList(0.0, -m_gap);
        for (const PathSegment &segment : overlap.Segments())
            path.Append(segment);
    }
    // The appended segments have changed the path, so its lengths are worked out again.
    path.UpdateLengths();
    return path;
}

gp_Pnt CTubeContour::CutStartPoint() const
{
    // The cut begins where the lead-in does, so the lead-in's list must hold at least one segment
    // whenever m_hasGuideLine is set. Without one, the point lies on the contour's own edges, not
    // on the offset path.
    if (m_hasGuideLine) {
        const PathSegment &leadIn = m_guideLineEL.Segment(0);
        return leadIn.PointAt(leadIn.FirstParameter());
    }
    return m_edgeList.PointAtNatural(m_startPoint.Natura());
}

gp_Pnt CTubeContour::CutEndPoint() const
{
    if (!IsClosed()) {
        // The cut of an open contour runs from one end of its list to the
        // other, stopping the gap short of where it is heading.
        const double uncut = std::max(m_gap, 0.0);
        // With a length of 100 and a gap of 2 the cut ends at 98, or at 2 when reversed. A
        // negative gap counts as 0 here.
        const double end = m_isDirectionReverse ? uncut : TotalLength() - uncut;
        return m_edgeList.PointAtNatural(end);
    }
    // The end lies a gap before the start in cutting direction: for a start at 10 and a gap of 2,
    // at 8 forward and at 12 reversed. A negative gap puts it past the start.
    const NaturaPosition end =
        m_isDirectionReverse ? m_startPoint.Add(m_gap) : m_startPoint.Subtract(m_gap);
    return m_edgeList.PointAtNatural(end.Natura());
}

// Every stored path has to move along with the edges. Start point, micro-links and other natural
// positions are measured along the edges and stay valid as long as the transformation keeps
// lengths.
void CTubeContour::Transform(const gp_Trsf &p_trsf)
{
    m_edgeList.Transform(p_trsf);
    if (m_offset != 0.0)
        m_offsetEL.Transform(p_trsf);
    m_innerEL.Transform(p_trsf);
    m_weldJoint.Transform(p_trsf);
    for (CTubeEdgeList &shape : m_weldJointShape)
        shape.Transform(p_trsf);
    if (m_bReplacedByPoint)
        m_replaceAxis.SetLocation(m_replaceAxis.Location().Transformed(p_trsf));
    if (m_bXYPlnCut)
        m_XYPlnCutNormal.Transform(p_trsf);
    // The lead-in follows the surface where the contour now lies, as built
    // for any other change of the contour.
    UpdateGuideLine();
}

bool CTubeContour::BreakContour(const CurveParam &p_pick, std::shared_ptr<CTubeContour> &p_first,
                                std::shared_ptr<CTubeContour> &p_second) const
{
    // The pieces are made from the edges actually cut, so an offset is already part of their own
    // edges and is not set on them again.
    const CTubeEdgeList &source = CutSourceEdges();
    const double length = source.Length();
    if (source.IsEmpty() || length < ShortestPiece)
        return false;

    const NaturaPosition pick = PositionOf(p_pick);
    // The pick was found on the contour's own edges and is scaled to the source's length.
    const NaturaPosition at(pick.Ratio() * length, pick.IsClosed(), length);
    CTubeEdgeList first;
    CTubeEdgeList second;
    if (IsClosed()) {
        // A closed contour needs two cuts to fall into two pieces, so it is opened at its start
        // point as well as at the pick.
        const NaturaPosition start(m_startPoint.Ratio() * length, true, length);
        first = source.SubList(start.Add(BreakClearance).Natura(),
                               at.Subtract(BreakClearance).Natura());
        second = source.SubList(at.Add(BreakClearance).Natura(),
                                start.Subtract(BreakClearance).Natura());
    } else {
        // With a length of 100 and a pick at 40, the pieces run from 0.0001 to 39.9999 and from
        // 40.0001 to 99.9999.
        first = source.SubList(BreakClearance, at.Natura() - BreakClearance);
        second = source.SubList(at.Natura() + BreakClearance, length - BreakClearance);
    }
    // Refuses a pick too near an end: at 0.05 on an open contour the first piece would be shorter
    // than 0.1. The output pointers are still untouched at this point.
    if (first.IsEmpty() || second.IsEmpty() || first.Length() < ShortestPiece ||
        second.Length() < ShortestPiece)
        return false;

    auto firstPiece = std::make_shared<CTubeContour>(m_document, first);
    auto secondPiece = std::make_shared<CTubeContour>(m_document, second);
    // A reversed contour reaches the later stretch first, so the pieces change places and p_first
    // remains the one cut first. New pieces have no direction lock, so ReverseDirection does not
    // refuse.
    if (m_isDirectionReverse) {
        std::swap(firstPiece, secondPiece);
        firstPiece->ReverseDirection();
        secondPiece->ReverseDirection();
    }
    firstPiece->CopyPieceAttributes(*this);
    secondPiece->CopyPieceAttributes(*this);
    p_first = firstPiece;
    p_second = secondPiece;
    return true;
}

// Assigns the fields directly, without the setters' restyling, and then rebuilds what depends on
// them. Gap, lead-in, micro-links, locks and sort id are not taken over, so a new piece is
// unsorted.
void CTubeContour::CopyPieceAttributes(const CTubeContour &p_from)
{
    m_context = p_from.m_context;
    m_savedContext = p_from.m_savedContext;
    m_bPrsEnable = p_from.m_bPrsEnable;
    m_layerID = p_from.m_layerID;
    m_isCutOff = p_from.m_isCutOff;
    m_isPartsEndContour = p_from.m_isPartsEndContour;
    m_isOutSideReverse = p_from.m_isOutSideReverse;
    UpdateGuideLine();
    const bool hasWeldJoint = HasWeldJoint();
    UpdateWeldJoint(hasWeldJoint);
    if (!hasWeldJoint)
        SetOffset(m_offset);
}

void CTubeContour::SetContext(const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    if (!p_context.IsNull())
        ReleaseKeptElsewhere(p_context);
    // Always remembered, but used for drawing only while presentations are enabled; otherwise
    // SetPresentationEnabled picks it up later.
    m_savedContext = p_context;
    if (m_bPrsEnable)
        m_context = p_context;
}

void CTubeContour::SetPresentationEnabled(bool p_enabled)
{
    m_bPrsEnable = p_enabled;
    if (p_enabled) {
        if (m_context.IsNull())
            m_context = m_savedContext;
        return;
    }
    // The context in use is saved before it is cleared. The null test keeps a second disabling
    // from overwriting the saved one with nothing.
    if (m_savedContext != m_context && !m_context.IsNull())
        m_savedContext = m_context;
    m_context.Nullify();
}

const opencascade::handle<AIS_InteractiveContext> &CTubeContour::Context() const
{
    return m_context;
}

bool BreakContour(const std::shared_ptr<CTubeContour> &p_contour, const CurveParam &p_pick,
                  std::shared_ptr<CTubeContour> &p_first, std::shared_ptr<CTubeContour> &p_second)
{
    // A null contour gives false and leaves both outputs unchanged.
    return p_contour && p_contour->BreakContour(p_pick, p_first, p_second);
}
