#pragma once

#include "Graph/ContourGroupState.h"
#include "Graph/DocumentSortState.h"
#include "view/GraphOperateCommand.h"

class CContourGroup;

// The break tool: each click splits the clicked contour at the clicked
// position into two contours of its group, which take its place in the cut
// order.  The tool stays active for the next break.
class CBreakContourCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CBreakContourCmd)

public:
    explicit CBreakContourCmd(CGraph3DWidget *p_view);

    void Activate() override;
    void OnClick(int p_x, int p_y) override;
    void Undo() override;
    void Redo() override;
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return BreakContourCmdId; }

private:
    void SplitIntoGroup(const std::shared_ptr<CTubeContour> &p_contour,
                        const std::shared_ptr<CTubeContour> &p_first,
                        const std::shared_ptr<CTubeContour> &p_second);
    void Restore(const ContourGroupState &p_group, const DocumentSortState &p_sort);
    void Refresh();

    std::shared_ptr<CContourGroup> m_group;
    ContourGroupState m_groupBefore;
    ContourGroupState m_groupAfter;
    DocumentSortState m_sortBefore;
    DocumentSortState m_sortAfter;
};
