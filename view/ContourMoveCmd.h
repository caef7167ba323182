#pragma once

#include "view/GraphOperateCommand.h"

#include <gp_Trsf.hxx>

#include <map>
#include <vector>

class CContourGroup;
class CTubeContour;

// What the moves of selected contours or groups share: each moved contour or
// group keeps the transform it was moved by, so undo moves it back by the
// inverse and redo again by the transform.  In group mode the selected
// groups move, in single-contour mode the selected contours.  A distance or
// angle too small to see does nothing: the command stays pending and is
// never recorded.
class CContourMoveCmd : public GraphOperateCommand
{
public:
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;

    // Below this a distance or an angle moves nothing.
    static constexpr double SmallestMove = 1e-4;

protected:
    CContourMoveCmd(CGraph3DWidget *p_view, double p_value);

    // Whether the value is large enough to move anything.
    bool IsMove() const;
    // The selection at Activate, in the view's mode.
    void TakeSelection();
    // Applies each kept transform (or its inverse) and redraws what moved.
    void Move(bool p_forward);
    bool MovedAnything() const;
    // Shows the cut order again when anything moved, and repaints.
    void ShowMoved();
    // Selects again what was selected at Activate.
    void Reselect();
    void Finish();

    double m_value;
    bool m_groupMode = false;
    std::vector<CTubeContour *> m_selectedContours;
    std::vector<std::shared_ptr<CContourGroup>> m_selectedGroups;
    std::map<CTubeContour *, gp_Trsf> m_contourMoves;
    std::map<std::shared_ptr<CContourGroup>, gp_Trsf> m_groupMoves;
    // The tube length follows the contours' extent; undo puts it back.
    double m_lengthBefore = 0.0;
    double m_lengthAfter = 0.0;
};
