#pragma once

#include "Graph/DocumentSortState.h"
#include "geometry/PathSegment.h"
#include "geometry/TubeCore.h"

#include <Bnd_Box.hxx>
#include <QString>
#include <Standard_Handle.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class AIS_InteractiveContext;
class AIS_InteractiveObject;
class AIS_Shape;
class AIS_TextLabel;
class AIS_Trihedron;
class CContourGroup;
class CTubeContour;
class CTubeEdgeList;

// The part document: the tube body, the cut contours organised in contour
// groups keyed by guid, auxiliary edges ("wires") that are shown but never
// cut, the ordering state and the presentations of the 3D view.  Always held
// through std::shared_ptr.
//
// Beside the groups the document keeps a flat list of all contours in cutting
// order.  It is a cache, rebuilt from the groups (and renumbered) whenever it
// is read after a change; so even the getters of the flat list write to the
// document, its groups and its contours.  The document has no lock: callers
// must not use one document from two threads at once.  A thread that works
// on a document beside the GUI thread (the work planner) takes a copy made
// with CloneForPlanner() on the GUI thread and works on that.
class CTubeDocument
{
public:
    // Bits of the display flags.
    enum DocDisplayFlag : int {
        ShowStartPoints = 0x1,
        ShowSortNumbers = 0x2,
        ShowTravelLines = 0x4,
        ShowDirectionArrows = 0x8,
        ShowSectionOutline = 0x10,
        ShowBodyLabel = 0x20,
        ShowFileNameLabel = 0x40,
        ShowShadedBody = 0x80,
        ShowWireframeBody = 0x100,
        ShowContourFlag = 0x200
    };

    using GroupPtr = std::shared_ptr<CContourGroup>;
    using GroupList = std::vector<GroupPtr>;
    using ContourPtr = std::shared_ptr<CTubeContour>;

    // Life cycle
    CTubeDocument();
    // A copy without presentations whose groups are deep copies with new
    // guids; the flat list of the copy is stale.
    CTubeDocument(const CTubeDocument &p_other);
    CTubeDocument &operator=(const CTubeDocument &) = delete;
    virtual ~CTubeDocument();

    std::shared_ptr<CTubeDocument> Clone() const;
    // A copy for a reader on another thread: the flat list of this document
    // is brought up to date first, so every group and contour of the copy
    // carries its unique place and the copy cuts in the same order.
    std::shared_ptr<CTubeDocument> CloneForPlanner();
    // Removes every presentation and resets the document to an empty body
    // without groups or wires; context and display flags stay.
    void EraseAll();
    void SetContext(const opencascade::handle<AIS_InteractiveContext> &p_context);
    const opencascade::handle<AIS_InteractiveContext> &GetContext() const { return m_context; }

    // Groups
    void AddGroup(GroupPtr p_group);
    GroupPtr RemoveGroup(const QString &p_guid);
    // The editing commands' name for RemoveGroup: the group leaves the map.
    GroupPtr TakeGroup(const QString &p_guid) { return RemoveGroup(p_guid); }
    GroupPtr FindGroup(const QString &p_guid) const;
    void ClearGroups();
    // Stores the groups as they are (undo and redo restore groups that still
    // carry their document, context and flags).
    void SetGroups(const GroupList &p_groups);
    // In guid order.
    GroupList GetContourGroups() const;
    // By ascending group sort id; groups with equal ids come in no fixed order.
    GroupList GetSortedContourGroups() const;
    GroupPtr CreateGroupFromEdges(const CTubeEdgeList &p_edges);
    // Chains loose edges into contours; chains without a processable
    // contour are dropped.  Clears the sorted flag.
    void BuildContoursFromEdges(const CTubeEdgeList &p_edges);
    GroupPtr AddCutOffGroup(double p_y);
    // The cut-off group at p_y, not added (the free CreateCutOffGroup).
    GroupPtr CreateCutOffGroup(double p_y);
    // p_count copies of the groups, each shifted by k * spacing along the
    // axis and numbered after the sorted groups; the wires are copied too
    // when the whole part is arrayed.
    GroupList ArrayGroups(const GroupList &p_groups, double p_spacing, double p_count);
    void SplitCutOffSelection(const GroupList &p_selected, GroupList *p_selectedCutOffs,
                              GroupList *p_others) const;
    void SplitBySelection(const GroupList &p_selected, GroupList *p_selectedOut,
                          GroupList *p_othersOut) const;

    // Flat contour list; every reader rebuilds it first when it is stale.
    void RebuildContourList();
    std::vector<ContourPtr> GetProcessContours();
    std::vector<ContourPtr> GetAllContours();
    std::vector<ContourPtr> GetContours() { return GetAllContours(); }
    std::vector<CTubeContour *> GetContourPointers();
    ContourPtr FindContourPtr(const CTubeContour *p_contour);
    bool IsContourListEmpty();
    bool HasContours() { return !IsContourListEmpty(); }
    // Union of the edge boxes of every contour, gap 0; the origin alone when
    // there is no contour.
    Bnd_Box GetContoursBox();
    // The Y extent of the contours, stored as the body's length.
    double UpdateContoursLength();
    // Layers in use, numbered from 1.
    std::set<int> GetUsedLayers();

    // Body and wires
    CTubeCore &GetTubeCore() { return m_tube; }
    const CTubeCore &GetTubeCore() const { return m_tube; }
    void SetTubeCore(const CTubeCore &p_tube) { m_tube = p_tube; }
    gp_Ax1 GetAxis() const { return m_tube.Axis(); }
    void SetAxis(const gp_Ax1 &p_axis) { m_tube.SetAxis(p_axis); }
    void SetSquareChamfer(double p_value);
    const std::vector<PathSegment> &GetWires() const { return m_wires; }
    void SetWires(const std::vector<PathSegment> &p_wires) { m_wires = p_wires; }
    void Transform(const gp_Trsf &p_trsf, bool p_withBody);
    // Adds copies of the other document's groups and wires; with
    // p_combineShapes the bodies' shapes become one compound.
    void Merge(CTubeDocument *p_other, bool p_combineShapes);
    void SetNestResult(bool p_nestResult) { m_isNestResult = p_nestResult; }
    bool IsNestResult() const { return m_isNestResult; }
    // The contours have been ordered for cutting.
    bool IsSorted() const { return m_bSorted; }
    void SetSorted(bool p_sorted) { m_bSorted = p_sorted; }

    // Ordering
    // Orders the groups with something to cut along the tube (mode bits:
    // 1 ascending, 2 descending, 4 surface by surface); the others become
    // unsorted.  Contour ids follow at the next read of the flat list.
    void AutoSort(int p_sortMode);
    // Makes consecutive selected cut-offs alternate their cut sense.
    void OrderCutOffContours(const GroupList &p_selected);
    // Renumbers first when the flat list is stale.
    DocumentSortState SaveSortState();
    void RestoreSortState(const DocumentSortState &p_state);
    bool MoveGroupToSortId(const GroupPtr &p_group, int p_sortId);

    // Contour rework
    // Replaces every selected cut-off that runs over the cut-off before it
    // (in cutting order) by a group cutting only what that one leaves: each
    // free stretch as one contour (p_singleLead) or as two halves starting in
    // its middle.  A cut-off wholly cut already leaves the document.
    void CombineContours(const GroupList &p_selection, bool p_singleLead);
    // Replaces the selected groups (at least two, on one flat face of a tube
    // that is not round, none of them a cut-off) by one group cutting their
    // straight edges in passes along their lines, the gaps bridged by
    // connection edges that carry the fly-cut flag.  p_taken tells which
    // selected groups (in document order) gave their edges.  False leaves the
    // document unchanged.
    bool StraightLineFlyCut(std::vector<bool> &p_taken, GroupList p_selection, int p_startPosition,
                            double p_deviation, double p_maxGap);
    // The same, telling which selected groups gave their edges by their
    // indexes (ascending) among the selected groups in document order.
    bool StraightLineFlyCut(std::vector<int> &p_takenIndexes, GroupList p_selection,
                            int p_startPosition, double p_deviation, double p_maxGap);
    // Takes the selected fly-cut groups apart into contours chained from their
    // edges without the connections.  False only for an empty document or
    // selection.
    bool ClearFlyCut(GroupList p_selection);

    // Display flags, copied into every contour through the groups.
    void SetDisplayFlags(int p_flags);
    int GetDisplayFlags() const { return m_displayFlags; }

    // Presentations in the 3D view.  Nothing happens without a context;
    // showing never removes what is shown, and the viewer is never redrawn
    // here: the caller hides first and redraws once.
    void ShowTubeShaded(bool p_show);
    void ShowTubeWireframe(bool p_show);
    void ShowContours(bool p_show);
    bool IsTubeShaded() const { return m_displayFlags & ShowShadedBody; }
    bool IsTubeWireframe() const { return m_displayFlags & ShowWireframeBody; }
    bool IsContoursShown() const { return m_displayFlags & ShowContourFlag; }
    void DisplayAll(bool p_show);
    // Shows everything the display flags ask for.
    void DisplayAll() { DisplayAll(true); }
    void DisplayContours(bool p_show);
    void DisplayWires(bool p_show);
    void DisplayTravelLines(bool p_show);
    void DisplaySortNumbers(bool p_show);
    void DisplayStartPoints(bool p_show);
    void DisplayDirectionArrows(bool p_show);
    void DisplaySectionOutline(bool p_show);
    void DisplayTubeShaded(bool p_show);
    void DisplayTubeWireframe(bool p_show);
    void DisplayInfoLabel(bool p_show);
    void DisplayChamferLabel(bool p_show);
    void DisplayTrihedron(bool p_show);
    // Shows again what depends on the order, directions and start points.
    void RefreshSortDisplay();
    void RefreshNormalsDisplay(bool p_showNormals);
    // Hides the surface normals when some contour shows them, else shows
    // them on every contour; the on/off switch itself is the view's.
    void ToggleNormalsDisplay();
    void DisplayVertexMarkers(bool p_show);
    const std::vector<opencascade::handle<AIS_InteractiveObject>> &GetWirePresentations() const
    {
        return m_wirePrs;
    }
    const std::vector<opencascade::handle<AIS_InteractiveObject>> &GetSortNumberLabels() const
    {
        return m_sortNumberLabels;
    }
    const std::vector<opencascade::handle<AIS_InteractiveObject>> &GetTravelLines() const
    {
        return m_travelLines;
    }
    opencascade::handle<AIS_Shape> GetSectionOutline() const;
    const opencascade::handle<AIS_Shape> &ShadedPresentation() const { return m_shadedPrs; }
    const opencascade::handle<AIS_Shape> &WireframePresentation() const { return m_wireframePrs; }
    const opencascade::handle<AIS_TextLabel> &GetChamferLabel() const { return m_chamferLabel; }
    const opencascade::handle<AIS_TextLabel> &GetFileNameLabel() const { return m_fileNameLabel; }
    const opencascade::handle<AIS_TextLabel> &GetDescriptionLabel() const
    {
        return m_descriptionLabel;
    }

    static QString NewGuidString();

    // The tube graph file (".tbf"); paths in the local 8-bit encoding.
    // Saving replaces the old file only with a whole new one; loading takes
    // the file's content in place of the document's.  A failure of either
    // leaves the file, or the document, as it was: the first forms throw
    // std::runtime_error with the reason, the second return false and put
    // the reason in p_reason (for callers in slots and worker threads, where
    // an exception would end the program).
    void SaveToFile(const std::string &p_path);
    void LoadFromFile(const std::string &p_path);
    bool SaveToFile(const std::string &p_path, QString &p_reason);
    bool LoadFromFile(const std::string &p_path, QString &p_reason);
    // The file the document was last read from or saved to; empty for a new
    // or imported document.
    const std::string &GetFilePath() const { return m_filePath; }
    void SetFilePath(const std::string &p_path) { m_filePath = p_path; }

private:
    void MarkContoursStale() { m_contoursDirty = true; }
    void EnsureContourList();
    void RemovePresentations();
    void Show(const opencascade::handle<AIS_InteractiveObject> &p_object) const;
    void SetFlag(int p_flag, bool p_on);

    std::map<QString, GroupPtr> m_groups;
    bool m_bSorted = false;
    std::vector<ContourPtr> m_contours;
    bool m_contoursDirty = true;
    std::vector<PathSegment> m_wires;
    std::vector<opencascade::handle<AIS_InteractiveObject>> m_wirePrs;
    opencascade::handle<AIS_InteractiveContext> m_context;
    CTubeCore m_tube;
    opencascade::handle<AIS_Shape> m_sectionPrs;
    std::vector<opencascade::handle<AIS_InteractiveObject>> m_sortNumberLabels;
    std::vector<opencascade::handle<AIS_InteractiveObject>> m_travelLines;
    opencascade::handle<AIS_Trihedron> m_trihedron;
    opencascade::handle<AIS_Shape> m_shadedPrs;
    opencascade::handle<AIS_Shape> m_wireframePrs;
    opencascade::handle<AIS_TextLabel> m_fileNameLabel;
    opencascade::handle<AIS_TextLabel> m_descriptionLabel;
    opencascade::handle<AIS_TextLabel> m_chamferLabel;
    int m_displayFlags = ShowContourFlag;
    bool m_isNestResult = false;
    // The labels are in the view (DisplayChamferLabel with true was last).
    bool m_chamferLabelShown = false;
    std::string m_filePath;
};

// A group cutting the tube off at p_y along the axis: the outer section moved
// there, marked as cut-off; not added to the document.
std::shared_ptr<CContourGroup> CreateCutOffGroup(CTubeDocument *p_document, double p_y);

// Union of the edge boxes of each contour's cut path, gap 0.
Bnd_Box GetCutPathsBox(const std::vector<CTubeContour *> &p_contours);
