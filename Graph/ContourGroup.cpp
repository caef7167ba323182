/*
 * Turns a list of edges on a tube into a group of contours to cut and passes settings on to its
 * members. Building follows a fixed order: make the parent, place its start point, choose its
 * outside side, split it into children if its profile calls for that, then stamp the guid on
 * parent and children. Setters such as SetContext walk GetContours, while the box and micro-link
 * queries look only at processable contours. Contours are held by shared pointers, so the lists
 * returned here lead to the group's own objects.
 */
#include "Graph/ContourGroup.h"

#include "Graph/ProfileContourBuilders.h"
#include "Graph/SortIdOrdering.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "arvola/SettingsRegistry.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/FaceNearPoints.h"

#include <BRepBndLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <QUuid>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

constexpr double StartEdgeMinLength = 5.0;
constexpr double ThinBoxTolerance = 0.5;
constexpr double OutsideProbeDistance = 0.2;

bool IsLineEdge(const PathSegment &p_edge)
{
    return p_edge.Curve().GetType() == GeomAbs_Line;
}

// A void box has no corners to ask for, so it gets a height far below real ones and comes last
// when edges are sorted from the top down.
double BoxTop(const PathSegment &p_edge)
{
    Bnd_Box box = p_edge.Box();
    return box.IsVoid() ? -1e100 : box.CornerMax().Z();
}

// The outer section curve an edge lies on is a straight line; an index
// beyond the profile's curves is a broken edge record and throws.
bool LiesOnStraightSectionCurve(const PathSegment &p_edge, const CWire2d &p_section)
{
    const int index = p_edge.SectionIndex();
    // A negative index counts as no section curve. It must be caught before the cast to size_t,
    // which would turn it into a huge number and make at() throw.
    if (index < 0)
        return false;
    Geom2dAdaptor_Curve curve(p_section.curves.at(size_t(index)));
    return curve.GetType() == GeomAbs_Line;
}

bool IsThinBox(const PathSegment &p_edge)
{
    const Bnd_Box &box = p_edge.Box();
    return box.IsXThin(ThinBoxTolerance) || box.IsThin(ThinBoxTolerance)
        || box.IsZThin(ThinBoxTolerance);
}

// Returns the edge index itself, not its place in p_order, or -1 when no edge passes. With p_order
// {2, 0, 1} and edges 0 and 1 passing, the result is 0.
template <class Test>
int FirstMeeting(const std::vector<int> &p_order, const CTubeEdgeList &p_edges, Test p_test)
{
    for (int index : p_order) {
        if (p_test(p_edges.Segment(index)))
            return index;
    }
    return -1;
}

// The edge the start point goes on, by the first rule some candidate meets;
// the candidate order may be re-sorted on the way.
int ChooseStartEdge(const CTubeEdgeList &p_edges, const CWire2d &p_section,
                    std::vector<int> &p_order)
{
    // First choice: a straight edge on section curve 0 that is longer than 5.0. An edge of exactly
    // 5.0 is passed over.
    int found = FirstMeeting(p_order, p_edges, [](const PathSegment &e) {
        return IsLineEdge(e) && e.Length() > StartEdgeMinLength && e.SectionIndex() == 0;
    });
    if (found >= 0)
        return found;
    // Second choice: the same length limit, but the edge may lie on whichever section curve is
    // straight.
    found = FirstMeeting(p_order, p_edges, [&](const PathSegment &e) {
        return IsLineEdge(e) && e.Length() > StartEdgeMinLength
            && LiesOnStraightSectionCurve(e, p_section);
    });
    if (found >= 0)
        return found;
    // Third choice: length no longer matters and the edge itself need not be straight, so height
    // decides. The highest edge on a straight section curve wins, and the stable sort keeps the
    // earlier order among equal heights.
    if (!p_section.IsEmpty()) {
        std::stable_sort(p_order.begin(), p_order.end(), [&](int a, int b) {
            return BoxTop(p_edges.Segment(a)) > BoxTop(p_edges.Segment(b));
        });
        found = FirstMeeting(p_order, p_edges, [&](const PathSegment &e) {
            return LiesOnStraightSectionCurve(e, p_section);
        });
        if (found >= 0)
            return found;
    }
    // Last choice, tried only when the section has no more than one curve: the longest edges come
    // first. If nothing is found, the caller falls back on the front of p_order as the latest sort
    // left it, so these sorts matter even when the result is -1.
    if (p_section.CurveCount() <= 1) {
        std::stable_sort(p_order.begin(), p_order.end(), [&](int a, int b) {
            return p_edges.Segment(a).Length() > p_edges.Segment(b).Length();
        });
        found = FirstMeeting(p_order, p_edges,
                             [](const PathSegment &e) { return IsThinBox(e) || IsLineEdge(e); });
    }
    return found;
}

// The edge list must not be empty, because the fallback takes the front of the order.
// BuildContourOnSurface checks this before calling.
void PlaceStartPoint(CTubeContour &p_contour, bool p_keepFirstParameter)
{
    const CTubeEdgeList &edges = p_contour.EdgeList();
    const CWire2d &section = p_contour.Document()->GetTubeCore().Wire2d();
    std::vector<int> order(size_t(edges.Count()));
    std::iota(order.begin(), order.end(), 0);
    if (!p_keepFirstParameter) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const PathSegment &ea = edges.Segment(a);
            const PathSegment &eb = edges.Segment(b);
            // Longest edge first. Lengths are compared exactly, with no tolerance, which keeps the
            // ordering consistent for the sort; height only breaks a true tie.
            if (ea.Length() != eb.Length())
                return ea.Length() > eb.Length();
            return BoxTop(ea) > BoxTop(eb);
        });
    }
    const int start = ChooseStartEdge(edges, section, order);
    if (start >= 0) {
        const PathSegment &edge = edges.Segment(start);
        // For an edge running from parameter 2 to 10 the start lies at 6, or at 2 when the first
        // parameter is kept. The middle is one of parameter, which need not be the middle of the
        // length.
        const double parameter = p_keepFirstParameter
                                     ? edge.FirstParameter()
                                     : (edge.FirstParameter() + edge.LastParameter()) / 2;
        p_contour.SetStartPoint(CurveParam{start, parameter});
        return;
    }
    // No edge qualifies: the highest point of the first candidate.
    const int first = order.front();
    const PathSegment &edge = edges.Segment(first);
    const std::vector<CurveSample> samples = SampleCurveByLength(edge.Curve(), edge.Length(), 1.0);
    // The first of several equally high samples wins. With no samples at all, the contour keeps
    // the start point it was built with.
    const auto top = std::max_element(samples.begin(), samples.end(),
                                      [](const CurveSample &a, const CurveSample &b) {
                                          return a.point.Z() < b.point.Z();
                                      });
    if (top != samples.end())
        p_contour.SetStartPoint(CurveParam{first, top->parameter});
}

// Turns the outside side so that it points away from the face the first
// edge bounds.
void ChooseOutsideSide(CTubeContour &p_contour, CFaceNearPoints &p_faces)
{
    // A contour on a PlaneTube keeps the side it was built with, and so does one whose first edge
    // has no face to test against.
    const CTubeCore &tube = p_contour.Document()->GetTubeCore();
    if (tube.Type() == PlaneTube)
        return;
    const PathSegment &edge = p_contour.EdgeList().Segment(0);
    const double middle = (edge.FirstParameter() + edge.LastParameter()) / 2;
    const gp_Pnt onEdge = edge.PointAt(middle);
    const gp_Dir normal = edge.NormalAt(middle);
    const gp_Dir tangent(SafeTangent(edge.Curve(), middle, 0.01 * edge.Length(), nullptr));
    // The cross product is a unit direction across the edge, so the probe lies 0.2 to one side of
    // the edge's middle.
    gp_Pnt probe = onEdge.Translated(OutsideProbeDistance * gp_Vec(normal.Crossed(tangent)));

    const CWire2d &section = tube.Wire2d();
    if (!section.IsEmpty()) {
        int index = -1;
        double parameter = 0.0;
        // The section is drawn in X and Z, so the probe is projected in that plane and keeps its
        // own Y. This brings a point that stepped off a curved wall back onto it: (30.1, 50, 12)
        // with the nearest section point (30, 12) becomes (30, 50, 12).
        const gp_Pnt2d flat(probe.X(), probe.Z());
        if (section.ProjectPoint(flat, index, parameter) >= CWire2d::FarFromSurface)
            throw std::runtime_error("Point2Surface Error.");
        const gp_Pnt2d onSection = section.curves.at(size_t(index))->Value(parameter);
        probe = gp_Pnt(onSection.X(), probe.Y(), onSection.Y());
    }
    if (edge.Face().IsNull())
        return;
    // Both tolerances are smaller than the probe distance. A probe that stepped off the face at a
    // straight border is about 0.2 away and does not count, while one that landed on the face is
    // close to 0 and turns the side round.
    const double tolerance = tube.Type() == RevolutionTube ? 0.1414 : 0.1;
    if (p_faces.ComesWithin(edge.Face(), probe, tolerance))
        p_contour.ToggleOutSideReverse();
}

// Returns null for an empty edge list, which leaves the group without a parent.
std::shared_ptr<CTubeContour> BuildContourOnSurface(CTubeDocument *p_document,
                                                   const CTubeEdgeList &p_edges,
                                                   bool p_keepFirstParameter, CFaceNearPoints &p_faces)
{
    if (p_edges.IsEmpty())
        return nullptr;
    auto contour = std::make_shared<CTubeContour>(p_document, p_edges);
    PlaceStartPoint(*contour, p_keepFirstParameter);
    ChooseOutsideSide(*contour, p_faces);
    return contour;
}

QString NewGuid()
{
    return QUuid::createUuid().toString();
}

} // namespace

// Starts without document, parent or children. Accessors that dereference the parent, such as
// IsCutOff, may be called only after SetParent.
CContourGroup::CContourGroup()
    : guid(NewGuid())
{
}

CContourGroup::CContourGroup(CTubeDocument *p_document, const CTubeEdgeList &p_edges)
    : CContourGroup(p_document, p_edges, false)
{
}

CContourGroup::CContourGroup(CTubeDocument *p_document, const CTubeEdgeList &p_edges,
                             bool p_keepFirstParameter)
    : guid(NewGuid())
    , document(p_document)
{
    CFaceNearPoints faces;
    BuildParent(p_edges, p_keepFirstParameter, faces);
}

CContourGroup::CContourGroup(CTubeDocument *p_document, const CTubeEdgeList &p_edges, CFaceNearPoints &p_faces)
    : guid(NewGuid())
    , document(p_document)
{
    BuildParent(p_edges, false, p_faces);
}

// The split takes the parent with its start point and side already set. SetGuid comes last so that
// it also reaches the children the split has made.
void CContourGroup::BuildParent(const CTubeEdgeList &p_edges, bool p_keepFirstParameter, CFaceNearPoints &p_faces)
{
    parent = BuildContourOnSurface(document, p_edges, p_keepFirstParameter, p_faces);
    if (parent)
        SplitOnOpenProfile();
    SetGuid(guid);
}

// Cloning gives the copy contours of its own, so editing one group leaves the other's contours
// alone. SetGuid then puts the new guid on the clones and gives them the document's context.
CContourGroup::CContourGroup(const CContourGroup &p_other)
    : guid(NewGuid())
    , document(p_other.document)
{
    if (p_other.parent)
        parent = p_other.parent->Clone();
    for (const std::shared_ptr<CTubeContour> &child : p_other.children)
        children.push_back(child->Clone());
    SetGuid(guid);
    sortID = p_other.sortID;
}

void CContourGroup::SplitOnOpenProfile()
{
    // When the result is not handled, the group stays as it was, with the parent itself as the
    // contour to cut.
    ProfileContoursResult pieces = BuildProfileContours(parent, GetEdgeCutGuideLength());
    if (!pieces.handled)
        return;
    children = std::move(pieces.contours);
    // The parent stays as the outline; its pieces are what is cut.
    parent->SetEnableManu(false);
}

std::shared_ptr<CContourGroup> CContourGroup::Clone() const
{
    return std::make_shared<CContourGroup>(*this);
}

// The flag is read from the parent only. A source without a parent counts as not ending the part.
std::shared_ptr<CContourGroup> CContourGroup::CloneEndingThePartAsThis() const
{
    std::shared_ptr<CContourGroup> copy = Clone();
    copy->SetPartsEndContour(parent && parent->IsPartsEndContour());
    return copy;
}

// The vector is a copy but its pointers are shared: changing a contour changes the group, while
// adding to or erasing from the vector does not.
std::vector<std::shared_ptr<CTubeContour>> CContourGroup::GetContours() const
{
    std::vector<std::shared_ptr<CTubeContour>> contours;
    contours.reserve(children.size() + 1);
    if (parent)
        contours.push_back(parent);
    contours.insert(contours.end(), children.begin(), children.end());
    return contours;
}

// Contours with equal sort ids come out in no fixed order, since std::sort is not stable.
std::vector<std::shared_ptr<CTubeContour>> CContourGroup::GetSortedContours() const
{
    std::vector<std::shared_ptr<CTubeContour>> contours = GetContours();
    std::sort(contours.begin(), contours.end(),
              [](const std::shared_ptr<CTubeContour> &a, const std::shared_ptr<CTubeContour> &b) {
                  return a->SortID() < b->SortID();
              });
    return contours;
}

// Filtering keeps the sort order. The parent of a split group is left out, because splitting
// disabled it, and the result may be empty.
std::vector<std::shared_ptr<CTubeContour>> CContourGroup::GetProcessContours() const
{
    std::vector<std::shared_ptr<CTubeContour>> contours = GetSortedContours();
    contours.erase(std::remove_if(contours.begin(), contours.end(),
                                  [](const std::shared_ptr<CTubeContour> &c) {
                                      return !c->IsProcessable();
                                  }),
                   contours.end());
    return contours;
}

bool CContourGroup::HasProcessableContour() const
{
    const std::vector<std::shared_ptr<CTubeContour>> contours = GetContours();
    return std::any_of(contours.begin(), contours.end(),
                       [](const std::shared_ptr<CTubeContour> &c) { return c->IsProcessable(); });
}

// Micro-links on a disabled contour, such as the parent of a split group, do not count.
bool CContourGroup::HasMicroLinks() const
{
    const std::vector<std::shared_ptr<CTubeContour>> contours = GetProcessContours();
    return std::any_of(contours.begin(), contours.end(),
                       [](const std::shared_ptr<CTubeContour> &c) {
                           return !c->GetMicroLinks().empty();
                       });
}

// Works on a sorted copy of the list, so the order of the children vector stays as it is. The
// leading :: is needed because this member hides the free function of the same name.
bool CContourGroup::MoveContourSortId(const std::shared_ptr<CTubeContour> &p_contour, int p_sortID)
{
    std::vector<std::shared_ptr<CTubeContour>> contours = GetSortedContours();
    return ::MoveContourSortId(contours, p_contour, p_sortID);
}

// The context is passed on only if the group already has a document, so SetDocument should come
// before AddChild. The child keeps its own sort id.
void CContourGroup::AddChild(const std::shared_ptr<CTubeContour> &p_contour)
{
    children.push_back(p_contour);
    if (document)
        p_contour->SetContext(document->GetContext());
    p_contour->SetPresentationEnabled(true);
    p_contour->SetGroupID(guid);
}

// The parent is never taken out of the group, only disabled, so the outline stays available. A
// child is erased from the list, and a contour that is not in the group changes nothing.
void CContourGroup::RemoveContour(const std::shared_ptr<CTubeContour> &p_contour)
{
    if (parent && parent == p_contour && parent->IsEnableManu())
        parent->SetEnableManu(false);
    const auto found = std::find(children.begin(), children.end(), p_contour);
    if (found != children.end())
        children.erase(found);
}

// Besides the guid this refreshes each contour's context and enables its presentation. Code that
// replaces the parent or children directly can call it to bring them in line with the group.
void CContourGroup::SetGuid(const QString &p_guid)
{
    guid = p_guid;
    for (const std::shared_ptr<CTubeContour> &contour : GetContours()) {
        if (document)
            contour->SetContext(document->GetContext());
        contour->SetPresentationEnabled(true);
        contour->SetGroupID(guid);
    }
}

void CContourGroup::SetDocument(CTubeDocument *p_document)
{
    document = p_document;
    for (const std::shared_ptr<CTubeContour> &contour : GetContours())
        contour->SetDocument(p_document);
}

void CContourGroup::SetContext(const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    for (const std::shared_ptr<CTubeContour> &contour : GetContours())
        contour->SetContext(p_context);
}

void CContourGroup::SetDisplayFlags(int p_flags)
{
    for (const std::shared_ptr<CTubeContour> &contour : GetContours())
        contour->SetDisplayFlags(p_flags);
}

void CContourGroup::Display(bool p_show)
{
    for (const std::shared_ptr<CTubeContour> &contour : GetContours())
        contour->Display(p_show);
}

void CContourGroup::Transform(const gp_Trsf &p_trsf)
{
    for (const std::shared_ptr<CTubeContour> &contour : GetContours())
        contour->Transform(p_trsf);
}

// A group with no processable contour gives a void box, so callers must check for that before
// asking for corners.
Bnd_Box CContourGroup::BoxOf(bool p_cutPath) const
{
    Bnd_Box box;
    for (const std::shared_ptr<CTubeContour> &contour : GetProcessContours()) {
        const CTubeEdgeList edges = p_cutPath ? contour->GetCutPath() : contour->EdgeList();
        for (const PathSegment &segment : edges.Segments())
            BRepBndLib::Add(segment.Edge(), box, true);
    }
    // Adding an edge can widen the box by a gap for the edge's tolerance. Clearing it leaves the
    // bounds of the geometry alone.
    box.SetGap(0.0);
    return box;
}

Bnd_Box CContourGroup::GetBox() const
{
    return BoxOf(false);
}

Bnd_Box CContourGroup::GetCutPathBox() const
{
    return BoxOf(true);
}

bool CContourGroup::IsCutOffPositiveAroundAxis() const
{
    if (!parent || !parent->IsCutOff())
        throw std::runtime_error("Contour is not cut-off.");
    // The path in edge order: the cut path proper is already turned round
    // when the direction is reversed, and the flag would turn it back.
    const double angle = WindingAngle(parent->CutSourceEdges(), 0.5);
    // An edge winding of 6.28 is positive when cut forwards and not when reversed; -6.28 gives the
    // opposite answers. A winding of exactly 0 counts as positive only in the forward direction.
    return parent->IsDirectionReverse() ? angle < 0 : angle >= 0;
}

// A disabled parent is marked too, because IsCutOff asks the parent even when the children are
// what is cut.
void CContourGroup::MarkCutOff()
{
    for (const std::shared_ptr<CTubeContour> &contour : GetContours()) {
        contour->SetCutOff(true);
        contour->UpdateDisplayStyle(); // a cut-off is drawn wider
    }
}

// The parent carries the flag that IsPartsEndContour reads, and the last child carries it among
// the pieces. Last means last in the vector, not highest sort id: of three children only the third
// is changed.
void CContourGroup::SetPartsEndContour(bool p_value)
{
    if (parent) {
        parent->SetPartsEndContour(p_value);
        parent->UpdateDisplayStyle();
    }
    if (!children.empty()) {
        children.back()->SetPartsEndContour(p_value);
        children.back()->UpdateDisplayStyle();
    }
}

void CContourGroup::SetStartPointByAngle(double p_angleDegrees)
{
    // Written as a negated comparison so that a NaN angle is turned away along with zero and
    // negative ones. A split group is left alone as well, since its parent is disabled.
    if (!parent || !parent->IsEnableManu() || !(p_angleDegrees > 0))
        return;
    const NaturaPosition start = parent->GetStartPoint();
    const double shift = start.MaxNatura() * p_angleDegrees / 360.0;
    // A shift beyond the full length means an angle above 360 degrees. This throws, as does an
    // open contour.
    if (shift > start.MaxNatura() || !start.IsClosed())
        throw std::exception();
    // With a length of 200, an angle of 90 gives a shift of 50. A start at 80 moves to 30, while a
    // start at 30 would land on -20 and wraps round to 180.
    double moved = start.Natura() - shift;
    if (shift > start.Natura())
        moved += start.MaxNatura();
    // The contour refuses a position inside a micro-link or on an open path.
    parent->SetStartPoint(NaturaPosition(moved, true, start.MaxNatura()));
}

// The contours are shared, not cloned, so only membership, the direction pairs and the group's
// sort id are recorded. The raw pointer keys stay valid because the same snapshot holds the shared
// pointers.
ContourGroupState CContourGroup::SaveState() const
{
    ContourGroupState state;
    state.parent = parent;
    state.children = children;
    for (const std::shared_ptr<CTubeContour> &child : children)
        state.directions[child.get()] = child->GetDirectionState();
    if (parent)
        state.directions[parent.get()] = parent->GetDirectionState();
    state.sortID = sortID;
    return state;
}

// Contours added since the snapshot leave the group, and removed ones come back. Edits to a
// contour other than its direction pair are not undone, and the guid is left as it is.
void CContourGroup::RestoreState(const ContourGroupState &p_state)
{
    parent = p_state.parent;
    children = p_state.children;
    sortID = p_state.sortID;
    for (const auto &entry : p_state.directions)
        entry.first->SetDirectionState(entry.second);
}

// Does nothing for a split group, whose disabled parent no longer sets the cutting direction.
void CContourGroup::ReverseParentDirection()
{
    if (parent && parent->IsEnableManu())
        parent->ReverseDirection();
}

bool CContourGroup::IsParentDirectionReversed() const
{
    return parent->IsDirectionReverse();
}

// With children present the call is ignored without notice, so a caller that needs the result
// should read the flag back.
void CContourGroup::SetParentDirectionReversed(bool p_reversed)
{
    if (!children.empty())
        return;
    parent->SetDirectionReverse(p_reversed);
}

void CContourGroup::ToggleParentOutSide()
{
    parent->ToggleOutSideReverse();
}

bool CContourGroup::IsParentOutSideReversed() const
{
    return parent->IsOutSideReverse();
}

void CContourGroup::SetParentOutSideReversed(bool p_reversed)
{
    parent->SetOutSideReverse(p_reversed);
}

bool CContourGroup::IsCutOff() const
{
    return parent->IsCutOff();
}

bool CContourGroup::IsPartsEndContour() const
{
    return parent->IsPartsEndContour();
}

// Unsorted groups hold INT_MAX and therefore come after the sorted ones. Both pointers must be
// set.
bool SortIdLess(const std::shared_ptr<CContourGroup> &p_left,
                const std::shared_ptr<CContourGroup> &p_right)
{
    return p_left->GetSortID() < p_right->GetSortID();
}

int ComposeDisplayFlags(bool p_travelLines, bool p_sortNumbers, bool p_startPoints, bool p_arrows,
                        bool p_sectionOutline, bool p_contours, bool p_shadedTube,
                        bool p_wireframeTube)
{
    int flags = CTubeDocument::ShowBodyLabel | CTubeDocument::ShowFileNameLabel;
    const std::pair<bool, int> switches[] = {
        {p_travelLines, CTubeDocument::ShowTravelLines},
        {p_sortNumbers, CTubeDocument::ShowSortNumbers},
        {p_startPoints, CTubeDocument::ShowStartPoints},
        {p_arrows, CTubeDocument::ShowDirectionArrows},
        {p_sectionOutline, CTubeDocument::ShowSectionOutline},
        {p_contours, CTubeDocument::ShowContourFlag},
        {p_shadedTube, CTubeDocument::ShowShadedBody},
        {p_wireframeTube, CTubeDocument::ShowWireframeBody},
    };
    // Bits are only ever added to the two label bits, so a switch that is off simply leaves its
    // bit clear. With only p_arrows on, the word holds the label bits and ShowDirectionArrows.
    for (const auto &entry : switches) {
        if (entry.first)
            flags |= entry.second;
    }
    return flags;
}
