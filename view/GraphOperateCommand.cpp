/*
 * Supplies the common part of the commands the 3D view runs: mouse hooks that do nothing by
 * default, switches between picking points and selecting contours, and log lines. The constructor
 * takes the document from the view's graph service, and RequireDocument turns a missing one into
 * an exception for commands that change it. The helpers that reach the view use it without a null
 * test, so they need a command built with one.
 */
#include "view/GraphOperateCommand.h"

#include "Graph/TubeDocument.h"
#include "Tools/MissingService.h"
#include "Tools/SysMessenger.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/ViewConstants.h"

GraphOperateCommand::GraphOperateCommand(CGraph3DWidget *p_view)
    : m_view(p_view)
{
    // Without a view or a graph service the document stays empty and construction still succeeds.
    if (m_view != nullptr && m_view->GraphService() != nullptr)
        m_document = m_view->GraphService()->Document();
}

GraphOperateCommand::GraphOperateCommand() = default;

GraphOperateCommand::~GraphOperateCommand() = default;

void GraphOperateCommand::OnDoubleClick(int, int) {}

void GraphOperateCommand::OnClick(int, int) {}

void GraphOperateCommand::OnRubberBand(int, int, int, int) {}

void GraphOperateCommand::OnMouseMove(int, int) {}

std::shared_ptr<GraphOperateCommand> GraphOperateCommand::NextCommand()
{
    return nullptr;
}

bool GraphOperateCommand::ChangesDocument() const
{
    // Any id but these two counts as changing the document, so a new command that only reads has
    // to be added here.
    const int id = CommandId();
    return id != EmptyCmdId && id != RulerCmdId;
}

void GraphOperateCommand::RequireDocument() const
{
    if (ChangesDocument() && !m_document)
        throw MissingService("The view's graph service");
}

void GraphOperateCommand::Log(const QString &p_text) const
{
    CSysMessenger::GetInstance()->OutputMsg(p_text, CommandLogColour, false, true);
}

void GraphOperateCommand::PickPointsOnClick() const
{
    m_view->EnableVertexSelect(true);
    m_view->EnableContourSelect(false);
}

void GraphOperateCommand::SelectContoursOnClick() const
{
    m_view->EnableVertexSelect(false);
    m_view->EnableContourSelect(true);
}

void GraphOperateCommand::RefreshSortDisplay() const
{
    if (m_view->Document())
        m_view->Document()->RefreshSortDisplay();
    Repaint();
}

void GraphOperateCommand::Repaint() const
{
    m_view->update();
}

void GraphOperateCommand::LogStart() const
{
    // A command with an empty name logs nothing, here and in the other log calls below.
    if (!m_name.isEmpty())
        Log(tr("Command Start: %1").arg(m_name));
}

void GraphOperateCommand::LogPoint(int p_x, int p_y) const
{
    if (!m_name.isEmpty())
        Log(tr("Point: (%1, %2)").arg(p_x).arg(p_y));
}

void GraphOperateCommand::LogDone() const
{
    if (!m_name.isEmpty())
        Log(tr("Command Done: %1").arg(m_name));
}

void GraphOperateCommand::LogUndo() const
{
    if (!m_name.isEmpty())
        Log(tr("Undo Command: %1").arg(m_name));
}

void GraphOperateCommand::LogRedo() const
{
    if (!m_name.isEmpty())
        Log(tr("Redo Command: %1").arg(m_name));
}
