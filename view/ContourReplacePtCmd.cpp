/*
 * Runs ReplaceByPoint on each contour of the document and keeps every contour's replacement as it
 * was before and after that call. Activate finishes the command at once, and undo and redo write
 * the kept states back instead of testing sizes again.
 */
#include "view/ContourReplacePtCmd.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

namespace {

CContourReplacePtCmd::Replacement ReplacementOf(const CTubeContour &p_contour)
{
    return {p_contour.IsReplacedByPoint(), p_contour.GetReplaceAxis()};
}

} // namespace

CContourReplacePtCmd::CContourReplacePtCmd(CGraph3DWidget *p_view, bool p_sizeIsRadius, double p_size)
    : GraphOperateCommand(p_view), m_sizeIsRadius(p_sizeIsRadius), m_size(p_size)
{
    m_name = tr("Replact Point");
}

void CContourReplacePtCmd::Activate()
{
    for (CTubeContour *contour : m_document->GetContourPointers()) {
        m_before[contour] = ReplacementOf(*contour);
        contour->ReplaceByPoint(m_sizeIsRadius, m_size);
        // Read back rather than worked out, since ReplaceByPoint itself settles whether this
        // contour ends up replaced.
        m_after[contour] = ReplacementOf(*contour);
    }
    Repaint();
    m_pending = 0;
}

void CContourReplacePtCmd::Restore(const std::map<CTubeContour *, Replacement> &p_states)
{
    for (const auto &entry : p_states) {
        // Written plainly: the setter that redraws a shown contour would draw
        // every contour twice.
        entry.first->SetReplacePointData(entry.second.first, entry.second.second);
        // The plain write draws nothing, so the contour is hidden and shown again to bring the
        // written state on screen.
        entry.first->Display(false);
        entry.first->Display(true);
    }
    Repaint();
}

void CContourReplacePtCmd::Undo()
{
    Restore(m_before);
}

void CContourReplacePtCmd::Redo()
{
    Restore(m_after);
}

std::shared_ptr<GraphOperateCommand> CContourReplacePtCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
