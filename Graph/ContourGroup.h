#pragma once

#include "Graph/ContourGroupState.h"

#include <Bnd_Box.hxx>
#include <QString>
#include <Standard_Handle.hxx>
#include <gp_Trsf.hxx>

#include <climits>
#include <memory>
#include <vector>

class AIS_InteractiveContext;
class CFaceNearPoints;
class CTubeContour;
class CTubeDocument;
class CTubeEdgeList;

// The unit in which the document keeps and orders its cut contours: a parent
// contour (the outline found on the tube surface) and the child contours that
// belong with it.  The guid keys the group in its document; every contour of
// the group carries it as its group id.
//
// Not thread-safe: built and edited on the GUI thread; a reader on another
// thread must keep it from being edited meanwhile.
class CContourGroup
{
public:
    CContourGroup();
    // A group whose parent is built on the tube surface from the edges, with
    // its start point and outside side chosen.  With keepFirstParameter the
    // edges are tried in their order and the start lies on the first
    // parameter of the chosen edge.
    CContourGroup(CTubeDocument *p_document, const CTubeEdgeList &p_edges);
    CContourGroup(CTubeDocument *p_document, const CTubeEdgeList &p_edges, bool p_keepFirstParameter);
    // The first form, one of many groups built on the faces of one body: the
    // faces asked about for the outside side are prepared once for all.
    CContourGroup(CTubeDocument *p_document, const CTubeEdgeList &p_edges, CFaceNearPoints &p_faces);
    // A deep copy with its own guid and the source's place in the order.
    CContourGroup(const CContourGroup &p_other);
    CContourGroup &operator=(const CContourGroup &) = delete;

    std::shared_ptr<CContourGroup> Clone() const;
    // A copy that ends the part where this group ends it: for the copies
    // that stand for this very cut (the array's, the wrapped part's), since
    // a plain copy ends no part.
    std::shared_ptr<CContourGroup> CloneEndingThePartAsThis() const;

    // Sort id
    int GetSortID() const { return sortID; }
    void SetSortID(int p_sortID) { sortID = p_sortID; }
    bool IsSorted() const { return sortID != INT_MAX; }
    static int UnsortedID() { return INT_MAX; }

    // Contour lists and filters
    std::vector<std::shared_ptr<CTubeContour>> GetContours() const;
    std::vector<std::shared_ptr<CTubeContour>> GetSortedContours() const;
    // The contours that are cut: enabled and not on the background layer.
    std::vector<std::shared_ptr<CTubeContour>> GetProcessContours() const;
    bool HasProcessableContour() const;
    bool HasMicroLinks() const;
    bool MoveContourSortId(const std::shared_ptr<CTubeContour> &p_contour, int p_sortID);

    // Membership and propagation
    void AddChild(const std::shared_ptr<CTubeContour> &p_contour);
    void RemoveContour(const std::shared_ptr<CTubeContour> &p_contour);
    void SetGuid(const QString &p_guid);
    void SetDocument(CTubeDocument *p_document);
    CTubeDocument *Document() const { return document; }
    void SetContext(const opencascade::handle<AIS_InteractiveContext> &p_context);
    void SetDisplayFlags(int p_flags);
    // Shows or hides every contour of the group.
    void Display(bool p_show);
    void Transform(const gp_Trsf &p_trsf);

    // Geometry queries
    Bnd_Box GetBox() const;
    Bnd_Box GetCutPathBox() const;
    // Whether the cut-off parent winds positively about the tube axis in its
    // cutting direction; throws when the parent is not a cut-off.
    bool IsCutOffPositiveAroundAxis() const;

    // Marking
    void MarkCutOff();
    void SetPartsEndContour(bool p_value);
    // Moves the parent's start point backwards by the angle's share (degrees)
    // of the contour length.
    void SetStartPointByAngle(double p_angleDegrees);

    // Undo
    ContourGroupState SaveState() const;
    void RestoreState(const ContourGroupState &p_state);

    // Group and parent accessors; the parent must be present.
    QString GetGuid() const { return guid; }
    std::shared_ptr<CTubeContour> GetParent() const { return parent; }
    std::vector<std::shared_ptr<CTubeContour>> &GetChildren() { return children; }
    const std::vector<std::shared_ptr<CTubeContour>> &GetChildren() const { return children; }
    bool HasChildren() const { return !children.empty(); }
    void SetParent(const std::shared_ptr<CTubeContour> &p_parent) { parent = p_parent; }
    void SetChildren(const std::vector<std::shared_ptr<CTubeContour>> &p_children) { children = p_children; }
    void ReverseParentDirection();
    bool IsParentDirectionReversed() const;
    void SetParentDirectionReversed(bool p_reversed);
    void ToggleParentOutSide();
    bool IsParentOutSideReversed() const;
    void SetParentOutSideReversed(bool p_reversed);
    bool IsCutOff() const;
    bool IsPartsEndContour() const;

private:
    void BuildParent(const CTubeEdgeList &p_edges, bool p_keepFirstParameter, CFaceNearPoints &p_faces);
    void SplitOnOpenProfile();
    Bnd_Box BoxOf(bool p_cutPath) const;

    int sortID = INT_MAX;
    // Kept for the stored form's sake; nothing reads it.
    [[maybe_unused]] int sortID2 = INT_MAX;
    QString guid;
    CTubeDocument *document = nullptr;
    std::shared_ptr<CTubeContour> parent;
    std::vector<std::shared_ptr<CTubeContour>> children;
};

// Left sort id below right sort id: the order of group lists.
bool SortIdLess(const std::shared_ptr<CContourGroup> &p_left,
                const std::shared_ptr<CContourGroup> &p_right);

// The document's display-flag word from the operator's view switches; the
// two label bits are always on.
int ComposeDisplayFlags(bool p_travelLines, bool p_sortNumbers, bool p_startPoints, bool p_arrows,
                        bool p_sectionOutline, bool p_contours, bool p_shadedTube,
                        bool p_wireframeTube);
