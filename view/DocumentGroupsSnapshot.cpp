/*
 * Copies the state of every group, the parts-end marks and the cut order in Take, and writes them
 * back in Restore. RestoreOnFault wraps an edit so that a throw triggers the same Restore; Take
 * must have run before.
 */
#include "view/DocumentGroupsSnapshot.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "view/Graph3DWidget.h"

void CDocumentGroupsSnapshot::Take(CTubeDocument &p_document)
{
    m_groups.clear();
    m_partsEnds.clear();
    for (const std::shared_ptr<CContourGroup> &group : p_document.GetContourGroups()) {
        m_groups[group] = group->SaveState();
        for (const std::shared_ptr<CTubeContour> &contour : group->GetContours())
            m_partsEnds[contour.get()] = contour->IsPartsEndContour();
    }
    m_sort = p_document.SaveSortState();
    m_taken = true;
}

void CDocumentGroupsSnapshot::Restore(CTubeDocument &p_document, CGraph3DWidget *p_view) const
{
    // Without a snapshot the group list below would be empty and would clear the document.
    if (!m_taken)
        return;
    p_document.DisplayAll(false);
    CTubeDocument::GroupList groups;
    groups.reserve(m_groups.size());
    for (const auto &entry : m_groups) {
        entry.first->RestoreState(entry.second);
        groups.push_back(entry.first);
    }
    for (const auto &entry : m_partsEnds)
        entry.first->SetPartsEndContour(entry.second);
    p_document.SetGroups(groups);
    // The map is ordered by pointer, so the groups go back in no useful order until the sort state
    // is restored.
    p_document.RestoreSortState(m_sort);
    p_document.DisplayAll(true);
    if (p_view != nullptr)
        p_view->update();
}

void CDocumentGroupsSnapshot::RestoreOnFault(CTubeDocument &p_document, CGraph3DWidget *p_view,
                                             const std::function<void()> &p_edit) const
{
    try {
        p_edit();
    } catch (...) {
        Restore(p_document, p_view);
        // Passed on unchanged, so the caller still learns that the edit failed.
        throw;
    }
}
