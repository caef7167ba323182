/*
 * Makes or clears fly cuts on the selected groups as one undoable step. The document's state is
 * taken before the edit, which runs under RestoreOnFault, and again once the groups are sorted. A
 * refused cut is reported but still goes through the sorting and the second state.
 */
#include "view/FlyCutCmd.h"

#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "view/Graph3DWidget.h"
#include "view/ViewConstants.h"

namespace {

// The fly cut always orders along the axis from the tube start.
constexpr int FlyCutSortMode = 1;

} // namespace

CFlyCutCmd::CFlyCutCmd(CGraph3DWidget *p_view, bool p_make, bool, int p_startPosition, double p_deviation,
                       double p_smoothDistance)
    : CRegroupContourCmd(p_view), m_make(p_make), m_startPosition(p_startPosition), m_deviation(p_deviation),
      m_smoothDistance(p_smoothDistance)
{
    m_name = p_make ? tr("Fly Cut") : tr("Clean Fly Cut");
}

void CFlyCutCmd::Activate()
{
    m_before.Take(*m_document);
    const CTubeDocument::GroupList groups = m_view->SelectedContourGroups();
    m_before.RestoreOnFault(*m_document, m_view, [&] {
        // The display is taken down before the groups change and put up again only after sorting,
        // so it shows the new groups.
        m_document->DisplayAll(false);
        if (m_make) {
            std::vector<int> taken;
            if (!m_document->StraightLineFlyCut(taken, groups, m_startPosition, m_deviation, m_smoothDistance))
                ReportRefusal();
        } else {
            m_document->ClearFlyCut(groups);
        }
        m_document->AutoSort(FlyCutSortMode);
        m_document->DisplayAll(true);
    });
    // Taken after a refusal too, since the sorting may have changed the cut order.
    m_after.Take(*m_document);
    Repaint();
    m_pending = 0;
}

void CFlyCutCmd::ReportRefusal()
{
    // The refusal is the last line about this command: no "done" follows.
    m_name.clear();
    CSysMessenger::GetInstance()->OutputMsg(
        tr("Command Error: %1").arg(tr("The contour does not conform to the flycut specifications")),
        WarningColour, false, true);
}
