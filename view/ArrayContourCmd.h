#pragma once

#include "Graph/DocumentSortState.h"
#include "geometry/PathSegment.h"
#include "view/GraphOperateCommand.h"

#include <vector>

class CContourGroup;

// Repeats the selected groups, or all of them, count times at equal steps
// along the tube; an array of the whole part repeats its wires too.  Undo
// takes exactly the copies out again, redo puts the same copies back.
class CArrayContourCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CArrayContourCmd)

public:
    CArrayContourCmd(CGraph3DWidget *p_view, int p_count, double p_spacing, bool p_selectedOnly);

    void Activate() override;
    void OnClick(int, int) override {}
    void OnMouseMove(int, int) override {}
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return ArrayContourCmdId; }

    const std::vector<std::shared_ptr<CContourGroup>> &Copies() const { return m_copies; }

private:
    // Shows the wires anew when the array changed them.
    void ShowWires(const std::vector<PathSegment> &p_wires);
    void RefreshAfterChange(double p_length);
    void SetImmediateUpdate(bool p_on);

    std::vector<std::shared_ptr<CContourGroup>> m_copies;
    DocumentSortState m_before;
    DocumentSortState m_after;
    std::vector<PathSegment> m_wiresBefore;
    std::vector<PathSegment> m_wiresAfter;
    // The tube length follows the contours' extent; undo puts it back.
    double m_lengthBefore = 0.0;
    double m_lengthAfter = 0.0;
    int m_count;
    double m_spacing;
    bool m_selectedOnly;
};
