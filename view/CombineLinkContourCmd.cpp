/*
 * Records the document, hides and shows it again, records it once more and finishes. Nothing is
 * edited between the two recordings. The successor is this same tool and not the idle command.
 */
#include "view/CombineLinkContourCmd.h"

#include "Graph/TubeDocument.h"
#include "view/Graph3DWidget.h"

CCombineLinkContourCmd::CCombineLinkContourCmd(CGraph3DWidget *p_view, bool)
    : CRegroupContourCmd(p_view)
{
    m_name = tr("Combine Link Contour");
}

void CCombineLinkContourCmd::Activate()
{
    m_before.Take(*m_document);
    m_document->DisplayAll(false);
    m_document->DisplayAll(true);
    m_after.Take(*m_document);
    Repaint();
    m_pending = 0;
}

std::shared_ptr<GraphOperateCommand> CCombineLinkContourCmd::NextCommand()
{
    return std::make_shared<CCombineLinkContourCmd>(m_view, false);
}
