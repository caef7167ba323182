#pragma once

#include "Graph/ContourGroupState.h"
#include "Graph/DocumentSortState.h"

#include <functional>
#include <map>
#include <memory>

class CContourGroup;
class CGraph3DWidget;
class CTubeContour;
class CTubeDocument;

// The undo state of an edit that gathers contours into groups anew: the
// state of every group of the document and its cut order.  Taken over all
// groups, not only those the edit touches, so that restoring it brings back
// the groups the edit removed and drops those it made.
class CDocumentGroupsSnapshot
{
public:
    void Take(CTubeDocument &p_document);
    // Puts the groups and the cut order back; the whole document is hidden
    // meanwhile and shown again by its display flags.
    void Restore(CTubeDocument &p_document, CGraph3DWidget *p_view) const;
    bool IsTaken() const { return m_taken; }
    // Runs the document operations of the edit.  When one of them throws,
    // the document is put back to this snapshot and the fault goes on to the
    // view, which reports it and records nothing: a half-done regrouping
    // would otherwise stay in the document out of reach of any undo.
    void RestoreOnFault(CTubeDocument &p_document, CGraph3DWidget *p_view,
                        const std::function<void()> &p_edit) const;

private:
    std::map<std::shared_ptr<CContourGroup>, ContourGroupState> m_groups;
    // Combining marks the contours that end a part; the group states do not
    // keep that mark.
    std::map<CTubeContour *, bool> m_partsEnds;
    DocumentSortState m_sort;
    bool m_taken = false;
};
