#include "view/ContourMoveCmd.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

#include <cmath>

CContourMoveCmd::CContourMoveCmd(CGraph3DWidget *p_view, double p_value)
    : GraphOperateCommand(p_view), m_value(p_value)
{
}

bool CContourMoveCmd::IsMove() const
{
    return std::fabs(m_value) >= SmallestMove;
}

void CContourMoveCmd::TakeSelection()
{
    m_groupMode = m_view->GetContourGroupSelectMode() == WholeGroupSelect;
    if (m_groupMode) {
        for (const std::shared_ptr<CContourGroup> &group : m_view->SelectedContourGroups()) {
            if (group)
                m_selectedGroups.push_back(group);
        }
    } else {
        m_selectedContours = m_view->SelectedContours();
    }
}

void CContourMoveCmd::Move(bool p_forward)
{
    for (const auto &entry : m_contourMoves) {
        entry.first->Transform(p_forward ? entry.second : entry.second.Inverted());
        entry.first->Display(false);
        entry.first->Display(true);
    }
    for (const auto &entry : m_groupMoves) {
        entry.first->Transform(p_forward ? entry.second : entry.second.Inverted());
        entry.first->Display(false);
        entry.first->Display(true);
    }
    m_document->UpdateContoursLength();
    if (!m_contourMoves.empty() || !m_groupMoves.empty())
        m_document->RefreshSortDisplay();
    Repaint();
}

void CContourMoveCmd::Reselect()
{
    if (m_groupMode)
        m_view->SelectGroups(m_selectedGroups);
    else
        m_view->SelectContours(m_selectedContours);
}

void CContourMoveCmd::Finish()
{
    Move(true);
    Reselect();
    m_pending = 0;
}

void CContourMoveCmd::Undo()
{
    Move(false);
}

void CContourMoveCmd::Redo()
{
    Move(true);
}

std::shared_ptr<GraphOperateCommand> CContourMoveCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
