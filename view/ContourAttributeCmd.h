#pragma once

#include "view/GraphOperateCommand.h"

#include <vector>

class CTubeContour;

// What the commands that set one attribute on a set of contours share: the
// selection they work on and the idle successor.
class CContourAttributeCmd : public GraphOperateCommand
{
public:
    std::shared_ptr<GraphOperateCommand> NextCommand() override;

protected:
    explicit CContourAttributeCmd(CGraph3DWidget *p_view);

    std::vector<CTubeContour *> SelectedContours() const;
    // The tube length, which some attributes change with the cut paths'
    // extent: undo and redo put the kept length back.
    double TubeLength() const;
    void SetTubeLength(double p_length) const;
    // The body label names the tube's length: made anew when the length is
    // no longer p_shown, the length it was made with.
    void ShowTubeLength(double p_shown) const;
};
