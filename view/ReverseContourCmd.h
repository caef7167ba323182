#pragma once

#include "geometry/NaturaPosition.h"
#include "view/GraphOperateCommand.h"

#include <QString>

#include <map>

class CTubeContour;

// Reverses the cutting direction: in single-contour mode of every selected
// contour (its direction lock does not hold there), in group mode of the
// enabled parent of every selected group (the lock holds).  An open
// contour's start point goes to its other end with the direction, so undo
// keeps it beside the flag.  Groups are found again by guid.
class CReverseContourCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CReverseContourCmd)

public:
    explicit CReverseContourCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return ReverseContourCmdId; }

    // A contour's direction flag with the start point that goes with it.
    struct Direction
    {
        bool reversed = false;
        NaturaPosition start;
    };

private:
    void ReverseContours();
    void ReverseGroupParents();
    void PutBack(const std::map<QString, Direction> &p_groups,
                 const std::map<CTubeContour *, Direction> &p_contours);

    std::map<QString, Direction> m_groupsBefore;
    std::map<QString, Direction> m_groupsAfter;
    std::map<CTubeContour *, Direction> m_contoursBefore;
    std::map<CTubeContour *, Direction> m_contoursAfter;
};
