/*
 * Moves contours or whole groups by stored transformations and keeps the tube length in step.
 * TakeSelection must run first, since it records the length and selection used later; the move
 * maps must be filled before Finish, which applies them. Undo applies the inverse of each
 * transformation and Redo the original, and both put back a kept tube length instead of working it
 * out again.
 */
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
    // The size counts and not the sign, so -5 and 5 are judged alike.
    return std::fabs(m_value) >= SmallestMove;
}

void CContourMoveCmd::TakeSelection()
{
    m_lengthBefore = m_document->GetTubeCore().TubeLength();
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
        // For a shift by 5 along an axis the inverse is a shift by -5, which brings the contour
        // back. Hiding and showing it afterwards draws it anew in its changed place.
        entry.first->Transform(p_forward ? entry.second : entry.second.Inverted());
        entry.first->Display(false);
        entry.first->Display(true);
    }
    for (const auto &entry : m_groupMoves) {
        entry.first->Transform(p_forward ? entry.second : entry.second.Inverted());
        entry.first->Display(false);
        entry.first->Display(true);
    }
}

bool CContourMoveCmd::MovedAnything() const
{
    return !m_contourMoves.empty() || !m_groupMoves.empty();
}

void CContourMoveCmd::ShowMoved()
{
    if (MovedAnything())
        m_document->RefreshSortDisplay();
    Repaint();
}

void CContourMoveCmd::Reselect()
{
    // m_groupMode was fixed by TakeSelection, so the same kind of selection comes back even if the
    // view's mode has changed since.
    if (m_groupMode)
        m_view->SelectGroups(m_selectedGroups);
    else
        m_view->SelectContours(m_selectedContours);
}

void CContourMoveCmd::Finish()
{
    // The contours must stand in their new places before UpdateContoursLength is called.
    Move(true);
    // A move that moved nothing leaves the tube length as it is.
    m_lengthAfter = MovedAnything() ? m_document->UpdateContoursLength() : m_lengthBefore;
    ShowMoved();
    Reselect();
    m_pending = 0;
}

void CContourMoveCmd::Undo()
{
    Move(false);
    m_document->GetTubeCore().SetTubeLength(m_lengthBefore);
    ShowMoved();
}

void CContourMoveCmd::Redo()
{
    Move(true);
    m_document->GetTubeCore().SetTubeLength(m_lengthAfter);
    ShowMoved();
}

std::shared_ptr<GraphOperateCommand> CContourMoveCmd::NextCommand()
{
    return std::make_shared<CEmptyCmd>(m_view);
}
