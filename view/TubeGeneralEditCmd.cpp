/*
 * Undo and redo exchange whole documents: the shared pointers keep both alive, and Show hands one
 * to the graph service.
 */
#include "view/TubeGeneralEditCmd.h"

#include "view/Graph3DWidget.h"
#include "view/GraphService.h"

CTubeGeneralEditCmd::CTubeGeneralEditCmd(CGraph3DWidget *p_view, std::shared_ptr<CTubeDocument> p_before,
                                         std::shared_ptr<CTubeDocument> p_after, int p_id)
    : GraphOperateCommand(p_view), m_after(std::move(p_after)), m_before(std::move(p_before)), m_id(p_id)
{
    // With another id, m_name is not set here.
    if (p_id == HoleTubeCmdId)
        m_name = tr("Hole Tube");
    else if (p_id == CoatTubeCmdId)
        m_name = tr("Coat Tube");
}

void CTubeGeneralEditCmd::Show(const std::shared_ptr<CTubeDocument> &p_document)
{
    // The selection belongs to the document being replaced, so it is emptied first.
    m_view->ClearSelected();
    if (m_view->GraphService() != nullptr)
        m_view->GraphService()->SetDocument(p_document);
    Repaint();
}

void CTubeGeneralEditCmd::Undo()
{
    Show(m_before);
}

void CTubeGeneralEditCmd::Redo()
{
    Show(m_after);
}
