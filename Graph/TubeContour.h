#pragma once

#include "Graph/KerfOffsetPath.h"
#include "Graph/PresentationKey.h"
#include "Graph/SortableObject.h"
#include "geometry/CurveParam.h"
#include "geometry/NaturaPosition.h"
#include "geometry/NaturaRange.h"
#include "geometry/TubeEdgeList.h"

#include <QString>
#include <Quantity_Color.hxx>
#include <Standard_Handle.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

#include <memory>
#include <utility>
#include <vector>

class AIS_InteractiveContext;
class AIS_InteractiveObject;
class AIS_Point;
class ArrowShapeList;
class CTubeEdgeListInteractiveObject;
class EdgeListShape;
class ELListShape;
class GuideCutCurveShape;
class OffsetShape;
class Prs3d_Drawer;
class CTubeCore;
class CTubeDocument;

// A stretch of a contour with its own velocity, acceleration and jerk limits.
struct ContourMotionBound
{
    NaturaRange range;
    double vel = 0.0;
    double acc = 0.0;
    double jerk = 0.0;
};

// One path on the tube surface that the machine cuts as one piece of work,
// with everything the operator attaches to it: start point and direction,
// lead-in, gap or overlap, kerf offset, inner-surface and weld-joint variants
// of the path, micro-links, cooling points, node points, motion bounds and
// flags.
//
// Positions along the contour are natural positions on its own edge list.
// Setters that an editing command calls refuse silently (no change, no
// message) when a lock or the contour's state forbids the change; the plain
// setters used by undo and by the file reader skip those tests.
//
// Not thread-safe: the document, the editing commands and the views use a
// contour on one thread.
class CTubeContour : public SortableObject
{
public:
    // Layers 0 to 5 are cut; contours on this last layer are shown only.
    static constexpr int BackgroundLayer = 6;

    // The edges are linked to the document's outer profile where the contour
    // keeps them: a list handed over (moved) is not copied.
    CTubeContour(CTubeDocument *p_document, CTubeEdgeList p_edges);
    CTubeContour(const CTubeContour &p_other);
    CTubeContour &operator=(const CTubeContour &) = delete;
    ~CTubeContour() override;

    std::shared_ptr<CTubeContour> Clone() const;

    // Identity and edges
    QString Uuid() const { return m_uuid; }
    const CTubeEdgeList &EdgeList() const { return m_edgeList; }
    const PathSegment *EdgeAt(int p_index) const { return &m_edgeList.Segment(p_index); }
    bool IsClosed() const;
    CTubeDocument *Document() const { return m_document; }
    // Re-links the section profiles of every edge list to the new document's tube.
    void SetDocument(CTubeDocument *p_document);

    // Flags and plain attributes
    // The layer, cut-off and parts-end setters restyle what is shown.
    void SetLayer(int p_layer);
    int GetLayer() const { return m_layerID; }
    void SetCutOff(bool p_cutOff);
    bool IsCutOff() const { return m_isCutOff; }
    void SetPartsEndContour(bool p_end);
    bool IsPartsEndContour() const { return m_isPartsEndContour; }
    // False also hides the contour; true shows nothing by itself.
    void SetEnableManu(bool p_enable);
    bool IsEnableManu() const { return m_bEnableManu; }
    bool IsProcessable() const;
    void SetGroupID(const QString &p_groupID) { m_groupID = p_groupID; }
    const QString &GroupID() const { return m_groupID; }
    void SetDisplayFlags(int p_flags) { m_displayFlags = p_flags; }
    int GetDisplayFlags() const { return m_displayFlags; }
    void SetCoat(bool p_coat) { m_bCoat = p_coat; }
    bool IsCoat() const { return m_bCoat; }
    void SetArray(bool p_array) { m_bArray = p_array; }
    bool IsArray() const { return m_bArray; }
    void SetDirLock(bool p_lock) { m_bDirLock = p_lock; }
    bool IsDirLock() const { return m_bDirLock; }
    void SetGapLock(bool p_lock) { m_bGapLock = p_lock; }
    bool IsGapLock() const { return m_bGapLock; }
    void SetGuideLineLock(bool p_lock) { m_bGuideLineLock = p_lock; }
    bool IsGuideLineLock() const { return m_bGuideLineLock; }

    // Direction and start point
    bool IsDirectionReverse() const { return m_isDirectionReverse; }
    void ReverseDirection();
    void SetDirectionReverse(bool p_reverse);
    // {enabled, reversed}: the pair a group keeps in its state snapshot.
    std::pair<bool, bool> GetDirectionState() const { return {m_bEnableManu, m_isDirectionReverse}; }
    void SetDirectionState(const std::pair<bool, bool> &p_state);
    bool IsOutSideReverse() const { return m_isOutSideReverse; }
    void ToggleOutSideReverse();
    void SetOutSideReverse(bool p_reverse);
    NaturaPosition GetStartPoint() const { return m_startPoint; }
    // 0, or the end of the micro-link that refused the position.
    double SetStartPoint(const CurveParam &p_pick);
    double SetStartPoint(const NaturaPosition &p_position);
    void SetStartPointPosition(const NaturaPosition &p_position);
    const Quantity_Color &StartPointColor() const { return m_startPointColor; }

    // Cut path
    // The edges actually cut: the offset path, else the weld joint, else the
    // inner path of an inner cut, else the contour's own edges.
    const CTubeEdgeList &CutSourceEdges() const;
    CTubeEdgeList GetCutPath() const;
    gp_Pnt CutStartPoint() const;
    gp_Pnt CutEndPoint() const;

    // Geometry
    void Transform(const gp_Trsf &p_trsf);
    bool BreakContour(const CurveParam &p_pick, std::shared_ptr<CTubeContour> &p_first,
                      std::shared_ptr<CTubeContour> &p_second) const;

    // View binding
    void SetContext(const opencascade::handle<AIS_InteractiveContext> &p_context);
    void SetPresentationEnabled(bool p_enabled);
    bool IsPresentationEnabled() const { return m_bPrsEnable; }
    const opencascade::handle<AIS_InteractiveContext> &Context() const;

    // Presentations in the 3D view.  Each does nothing without a context;
    // nothing here updates the viewer, the caller redraws once.  The setters
    // above and below redraw what they change only while the contour is
    // shown (its edges are in the view).
    //
    // Hiding keeps the edges, start marker, arrows, lead-in, gap, offset and
    // replacement marker in the view, erased; showing again displays each
    // kept one that was made from the contour's current state and makes the
    // others anew, so that undo, redo and the cut order's refresh redraw only
    // what changed.  The presentation getters below name what is shown.
    void Display(bool p_show);
    bool IsShown() const;
    // Something outside the contour restyled or moved its presentations (the
    // run's view, the custom order's grey): none is shown again as kept, the
    // next display makes each anew.
    void MarkPresentationsAltered();
    // Layer colour (or the replaced colour) and line width of what is shown.
    void UpdateDisplayStyle();
    Quantity_Color LayerColor() const;
    void DisplayEdges();
    void EraseEdges();
    const opencascade::handle<CTubeEdgeListInteractiveObject> &EdgesPresentation() const
    {
        return m_edgesPrs;
    }
    void DisplayStartPoint();
    void EraseStartPoint();
    void ShowStartPoint(bool p_show);
    // The start marker and the arrows as the cut order shows them: those
    // shown or kept stay when they show the current state, else made anew.
    void RefreshStartPoint();
    void UpdateStartPointColor(bool p_shown);
    void DisplayDirectionArrows();
    void EraseDirectionArrows();
    void ShowDirectionArrows(bool p_show);
    void RefreshDirectionArrows();
    void EraseGuideLine();
    void DisplayGap(bool p_show);
    void DisplayOffset(bool p_show);
    void DisplayMotionBounds(bool p_show);
    void DisplayWeldJointShapes(bool p_show);
    void DisplayInnerCut(bool p_show);
    void DisplayReplacePoint(bool p_show);
    void DisplayMicroLinks();
    void EraseMicroLinks();
    void DisplayColdPoints();
    void EraseColdPoints();
    void DisplaySurfaceCorrectPoint();
    void EraseSurfaceCorrectPoint();
    void DisplayNodePoints();
    void EraseNodePoints();
    void DisplayNormals(bool p_show);
    void DisplayEdgeEnds(bool p_show);
    // Every presentation of the contour, empty handles included, refilled.
    std::vector<opencascade::handle<AIS_InteractiveObject>> &GetInteractiveObjects();
    const opencascade::handle<ArrowShapeList> &ArrowsPresentation() const { return m_arrowsPrs; }
    const opencascade::handle<AIS_Point> &StartPointPresentation() const { return m_startPointPrs; }
    const opencascade::handle<EdgeListShape> &GapPresentation() const { return m_gapPrs; }
    const opencascade::handle<AIS_Point> &ReplacePointPresentation() const
    {
        return m_replacePointPrs;
    }
    const std::vector<opencascade::handle<AIS_InteractiveObject>> &NormalPresentations() const
    {
        return m_normalPrs;
    }

    // Markers
    std::vector<NaturaRange> GetMicroLinks() const { return m_microLinks; }
    void AddMicroLinks(const std::vector<NaturaRange> &p_links);
    void ToggleMicroLink(const CurveParam &p_pick, double p_length);
    void ClearMicroLinks();
    // The names the editing commands use: a pick toggles, a list appends.
    void AddMicroLink(const CurveParam &p_pick, double p_length) { ToggleMicroLink(p_pick, p_length); }
    void SetMicroLinks(const std::vector<NaturaRange> &p_links) { AddMicroLinks(p_links); }
    std::vector<NaturaPosition> GetColdPoints() const { return m_coldPoints; }
    void AddColdPoints(const std::vector<NaturaPosition> &p_points);
    void ToggleColdPoint(const CurveParam &p_pick);
    void ClearColdPoints();
    void AddColdPoint(const CurveParam &p_pick) { ToggleColdPoint(p_pick); }
    void SetColdPoints(const std::vector<NaturaPosition> &p_points) { AddColdPoints(p_points); }
    std::vector<NaturaPosition> GetNodePoints() const { return m_nodePoints; }
    void AddNodePoints(const std::vector<NaturaPosition> &p_points);
    // Removes the node point near the pick, or adds one there.
    void ToggleNodePoint(const CurveParam &p_pick);
    const NaturaPosition *FindNodePoint(const CurveParam &p_pick) const;
    void ClearNodePoints();
    std::vector<ContourMotionBound> GetMotionBounds() const { return m_motionBounds; }
    void AddMotionBounds(const std::vector<ContourMotionBound> &p_bounds);
    void ToggleMotionBound(const CurveParam &p_pick, double p_length, double p_vel, double p_acc,
                           double p_jerk);
    void ClearMotionBounds();
    void AddMotionBound(const CurveParam &p_pick, double p_length, double p_vel, double p_acc,
                        double p_jerk)
    {
        ToggleMotionBound(p_pick, p_length, p_vel, p_acc, p_jerk);
    }
    void SetMotionBounds(const std::vector<ContourMotionBound> &p_bounds) { AddMotionBounds(p_bounds); }
    void ToggleSurfaceCorrectPoint(const CurveParam &p_pick);
    // From a pick: sets, moves or removes the point as the toggle does.
    void SetSurfaceCorrectPoint(const CurveParam &p_pick) { ToggleSurfaceCorrectPoint(p_pick); }
    void SetSurfaceCorrectPoint(bool p_set, const NaturaPosition &p_position);
    bool GetSurfaceCorrectPoint(NaturaPosition &p_position) const;
    std::vector<NaturaRange> GetFlyCutIntervals() const;

    // Cut-path modifiers
    void SetGap(double p_gap);
    double GetGap() const { return m_gap; }
    void ApplyEdgeGap(double p_distance);
    void SetEdgeGapExist(bool p_exist) { m_bEdgeGapExist = p_exist; }
    bool IsEdgeGapExist() const { return m_bEdgeGapExist; }
    // Angle in radians; an arc lead-in needs an angle in (0, pi].
    void SetGuideLine(double p_angle, double p_length, int p_type);
    // Whether SetGuideLine takes these values.
    static bool IsGuideLineAccepted(double p_angle, double p_length, int p_type);
    void RemoveGuideLine();
    void UpdateGuideLine();
    bool HasGuideLine() const { return m_hasGuideLine; }
    int GuideLineType() const { return m_guideLineType; }
    double GuideLineLength() const { return m_guideLineLength; }
    double GuideLineAngle() const { return m_guideLineAngle; }
    void SetGuideLineFixedHeight(bool p_fixed);
    bool IsGuideLineFixedHeight() const { return m_guideLineFixedHeight; }
    const CTubeEdgeList &GuideLineEdgeList() const { return m_guideLineEL; }
    // False, with the reason in p_reason, when the offset yields no path:
    // the previous offset and its path stay.  Refusals (a revolution tube, a
    // replaced or open contour) return true and change nothing.
    bool SetOffset(double p_offset, QString *p_reason = nullptr);
    // The offset path SetOffset would set, leaving the contour as it is: it
    // reads only the contour's own paths and flags and the tube, so contours
    // of one document may compute theirs on several threads at once while
    // nothing changes the document.
    KerfOffsetPath ComputeOffset(double p_offset) const;
    // Sets a computed offset as SetOffset does, reporting where its pieces
    // did not meet.
    bool ApplyOffset(KerfOffsetPath p_computed, QString *p_reason = nullptr);
    // The drawer to mesh a computed offset path with before ApplyOffset
    // draws it (MeshEdgesForWireframe, on any thread), one of its own, made
    // on the thread that owns the view; null where ApplyOffset would draw no
    // path (no view, the contour hidden or replaced by a point), whose edges
    // stay as computed.
    opencascade::handle<Prs3d_Drawer> OffsetMeshingDrawer() const;
    void SetOffsetData(double p_offset, const CTubeEdgeList &p_offsetEL);
    double GetOffset() const { return m_offset; }
    const CTubeEdgeList &OffsetEdgeList() const { return m_offsetEL; }
    void SetInnerEdgeList(const CTubeEdgeList &p_list);
    void SetInnerCut(bool p_on);
    void SetInnerCutData(bool p_on, const CTubeEdgeList &p_innerEL);
    bool IsInnerCut() const { return m_bInnerCut; }
    bool HasInnerEdgeList() const { return !m_innerEL.IsEmpty(); }
    const CTubeEdgeList &InnerEdgeList() const { return m_innerEL; }
    void UpdateWeldJoint(bool p_build);
    void SetWeldJointData(const CTubeEdgeList &p_weldJoint, bool p_outside,
                          const std::vector<CTubeEdgeList> &p_shapes);
    bool HasWeldJoint() const { return !m_weldJoint.IsEmpty(); }
    const CTubeEdgeList &WeldJoint() const { return m_weldJoint; }
    bool IsOutWeldJoint() const { return m_bOutWeldJoint; }
    const std::vector<CTubeEdgeList> &WeldJointShapes() const { return m_weldJointShape; }
    void SetXYPlaneCut(bool p_on);
    void SetXYPlaneCutData(bool p_on, const gp_XYZ &p_normal);
    bool IsXYPlaneCut() const { return m_bXYPlnCut; }
    const gp_Dir &GetXYPlaneCutNormal() const { return m_XYPlnCutNormal; }
    void ReplaceByPoint(bool p_radiusMode, double p_size);
    void SetReplacePoint(bool p_replaced, const gp_Ax1 &p_axis);
    // The plain form for undo, which redraws the contour itself.
    void SetReplacePointData(bool p_replaced, const gp_Ax1 &p_axis);
    bool IsReplacedByPoint() const { return m_bReplacedByPoint; }
    const gp_Ax1 &GetReplaceAxis() const { return m_replaceAxis; }

private:
    const CTubeCore *TubeCore() const;
    int TubeType() const;
    double TotalLength() const { return m_edgeList.Length(); }
    NaturaPosition PositionOf(const CurveParam &p_pick) const;
    // The list the kerf offset is computed from, and whether it lies outside.
    const CTubeEdgeList &OffsetSource() const;
    bool OffsetSourceIsOuter() const;
    void CopyPieceAttributes(const CTubeContour &p_from);
    void RelinkProfiles();
    void FindXYPlaneCutNormal();
    bool FindReplacePoint(bool p_radiusMode, double p_size, gp_Pnt &p_candidate) const;
    void DisplayGuideLine();
    // After the start point or the direction changed: the lead-in is rebuilt,
    // arrows, gap and (when asked) the start marker are redrawn.
    void RedrawAfterStartOrDirection(bool p_startMarker);
    void RemoveEveryPresentation(const opencascade::handle<AIS_InteractiveContext> &p_context);
    void Hide();
    void KeepOffsetHidden();
    // Kept presentations left in another view go before the contour draws
    // into p_context.
    void ReleaseKeptElsewhere(const opencascade::handle<AIS_InteractiveContext> &p_context);
    // The shown presentation stays, or the kept one is shown again, when it
    // was made from the current state; false when it must be made anew.
    template <class Handle>
    bool Reuse(Handle &p_shown, Handle &p_kept, const PresentationKey &p_made, const PresentationKey &p_now);
    void ShowEdges();
    // Colour and width of the edges by layer, cut-off and replacement.
    void StyleEdges();
    // What each presentation that can be kept is made from.
    PresentationKey EdgesKey() const;
    PresentationKey StartPointKey() const;
    PresentationKey ArrowsKey() const;
    PresentationKey GuideLineKey() const;
    PresentationKey GapKey() const;
    PresentationKey OffsetKey() const;
    PresentationKey ReplacePointKey() const;
    void ShowInContext(const opencascade::handle<AIS_InteractiveObject> &p_object) const;
    gp_Pnt PointAtNatural(double p_natural) const;
    CTubeEdgeList GapStretch() const;
    // Circle markers at the positions, made anew in p_markers.
    void DisplayCircleMarkers(const std::vector<NaturaPosition> &p_points,
                              std::vector<opencascade::handle<AIS_Point>> &p_markers, int p_color,
                              double p_scale);
    opencascade::handle<AIS_Point> MakeMarker(const gp_Pnt &p_point, int p_marker,
                                              const Quantity_Color &p_color, double p_scale) const;

    CTubeEdgeList m_edgeList;
    QString m_uuid;
    std::vector<NaturaPosition> m_nodePoints;
    NaturaPosition m_startPoint;
    Quantity_Color m_startPointColor;
    bool m_isDirectionReverse = false;
    bool m_bDirLock = false;
    bool m_isOutSideReverse = false;
    std::vector<NaturaRange> m_microLinks;
    CTubeDocument *m_document = nullptr;
    std::vector<NaturaPosition> m_coldPoints;
    double m_gap = 0.0;
    bool m_bGapLock = false;
    bool m_bEdgeGapExist = false;
    int m_layerID = 0;
    bool m_hasGuideLine = false;
    int m_guideLineType = 0;
    double m_guideLineLength = 0.0;
    double m_guideLineAngle = 0.0;
    CTubeEdgeList m_guideLineEL;
    bool m_bGuideLineLock = false;
    bool m_guideLineFixedHeight = false;
    double m_offset = 0.0;
    CTubeEdgeList m_offsetEL;
    opencascade::handle<AIS_InteractiveContext> m_context;
    bool m_bPrsEnable = false;
    opencascade::handle<AIS_InteractiveContext> m_savedContext;
    bool m_bXYPlnCut = false;
    gp_Dir m_XYPlnCutNormal{1, 0, 0};
    bool m_bReplacedByPoint = false;
    gp_Ax1 m_replaceAxis{gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)};
    bool m_isCutOff = false;
    bool m_isPartsEndContour = false;
    QString m_groupID;
    std::vector<ContourMotionBound> m_motionBounds;
    CTubeEdgeList m_innerEL;
    CTubeEdgeList m_weldJoint;
    bool m_bOutWeldJoint = true;
    std::vector<CTubeEdgeList> m_weldJointShape;
    bool m_bInnerCut = false;
    bool m_bEnableManu = true;
    int m_displayFlags = 0;
    bool m_bCoat = false;
    bool m_bArray = false;
    bool m_bSurfaceCorrect = false;
    NaturaPosition m_surfaceCorrectPoint;

    // Presentations, none copied with the contour.
    opencascade::handle<CTubeEdgeListInteractiveObject> m_edgesPrs;
    opencascade::handle<AIS_Point> m_startPointPrs;
    opencascade::handle<ArrowShapeList> m_arrowsPrs;
    opencascade::handle<GuideCutCurveShape> m_guideLinePrs;
    opencascade::handle<EdgeListShape> m_gapPrs;
    opencascade::handle<OffsetShape> m_offsetPrs;
    std::vector<opencascade::handle<EdgeListShape>> m_microLinkPrs;
    std::vector<opencascade::handle<AIS_Point>> m_coldPointPrs;
    std::vector<opencascade::handle<AIS_Point>> m_nodePointPrs;
    std::vector<opencascade::handle<EdgeListShape>> m_motionBoundPrs;
    opencascade::handle<ELListShape> m_weldJointShapesPrs;
    opencascade::handle<EdgeListShape> m_innerCutPrs;
    opencascade::handle<AIS_Point> m_replacePointPrs;
    opencascade::handle<AIS_Point> m_surfaceCorrectPrs;
    std::vector<opencascade::handle<AIS_InteractiveObject>> m_normalPrs;
    std::vector<opencascade::handle<AIS_Point>> m_edgeEndPrs;
    std::vector<opencascade::handle<AIS_InteractiveObject>> m_interactiveObjects;
    // Hidden presentations kept in the view, erased, with the keys of the
    // shown or kept ones (a slot has one or the other, but the offset's may
    // have both); none copied either.
    opencascade::handle<CTubeEdgeListInteractiveObject> m_keptEdges;
    opencascade::handle<AIS_Point> m_keptStartPoint;
    opencascade::handle<ArrowShapeList> m_keptArrows;
    opencascade::handle<GuideCutCurveShape> m_keptGuideLine;
    opencascade::handle<EdgeListShape> m_keptGap;
    opencascade::handle<OffsetShape> m_keptOffset;
    opencascade::handle<AIS_Point> m_keptReplacePoint;
    PresentationKey m_edgesKey;
    PresentationKey m_startPointKey;
    PresentationKey m_arrowsKey;
    PresentationKey m_guideLineKey;
    PresentationKey m_gapKey;
    PresentationKey m_offsetKey;
    PresentationKey m_keptOffsetKey;
    PresentationKey m_replacePointKey;
};

// The editing commands' form of CTubeContour::BreakContour.
bool BreakContour(const std::shared_ptr<CTubeContour> &p_contour, const CurveParam &p_pick,
                  std::shared_ptr<CTubeContour> &p_first, std::shared_ptr<CTubeContour> &p_second);
