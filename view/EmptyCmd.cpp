/*
 * Puts the view into its idle state: contours selectable, vertices not, plain arrow cursor.
 * Construction alone already does this, and nothing is left pending.
 */
#include "view/EmptyCmd.h"

#include "view/Graph3DWidget.h"

CEmptyCmd::CEmptyCmd(CGraph3DWidget *p_view)
    : GraphOperateCommand(p_view)
{
    BecomeIdle();
}

void CEmptyCmd::Activate()
{
    BecomeIdle();
}

void CEmptyCmd::BecomeIdle()
{
    if (m_view != nullptr) {
        m_view->EnableContourSelect(true);
        m_view->EnableVertexSelect(false);
        m_view->setCursor(Qt::ArrowCursor);
    }
    m_pending = 0;
}

std::shared_ptr<GraphOperateCommand> CEmptyCmd::NextCommand()
{
    // Without a view there is no idle command to fetch.
    if (m_view == nullptr)
        return std::make_shared<CEmptyCmd>(nullptr);
    return m_view->IdleCommand();
}
