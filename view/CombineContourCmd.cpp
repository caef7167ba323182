/*
 * Merges the chosen groups, and on request orders their cut-offs, between two recordings of the
 * document. The groups are either the selected ones or the document's sorted list, and the same
 * list serves both steps.
 */
#include "view/CombineContourCmd.h"

#include "Graph/TubeDocument.h"
#include "view/Graph3DWidget.h"

CCombineContourCmd::CCombineContourCmd(CGraph3DWidget *p_view, bool p_selectedOnly, bool p_orderCutOffs,
                                       bool p_combineMode)
    : CRegroupContourCmd(p_view), m_selectedOnly(p_selectedOnly), m_orderCutOffs(p_orderCutOffs),
      m_combineMode(p_combineMode)
{
    m_name = tr("Combine Contour");
}

void CCombineContourCmd::Activate()
{
    m_before.Take(*m_document);
    const CTubeDocument::GroupList groups =
        m_selectedOnly ? m_view->SelectedContourGroups() : m_document->GetSortedContourGroups();
    // Hiding, merging, ordering and showing run as one callback of m_before, which therefore has
    // to be taken first.
    m_before.RestoreOnFault(*m_document, m_view, [&] {
        m_document->DisplayAll(false);
        m_document->CombineContours(groups, m_combineMode);
        if (m_orderCutOffs)
            m_document->OrderCutOffContours(groups);
        m_document->DisplayAll(true);
    });
    m_after.Take(*m_document);
    Repaint();
    m_pending = 0;
}
